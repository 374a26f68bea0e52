#pragma once
// "縦断測量 計画高の計算": the grades, IP and curve length once, then chainage after
// chainage; each point's grade-line height, curve correction and planned height.
#include "ui/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace zv::zorvatrine::route {

class frmRoadprofilePlan : public zv::ui::Form {
    Q_OBJECT
public:
    explicit frmRoadprofilePlan(QWidget* parent = nullptr);

    QLabel* picture;
    QLineEdit* txti1;
    QLineEdit* txtTD0;
    QLineEdit* txtFH0;
    QLineEdit* txti2;
    QLineEdit* txtVCL;
    QLineEdit* txtVCR;
    QLabel* lblVCR;
    QPushButton* cmdClear;
    QLineEdit* txtTD;
    QLabel* lblSezaru;
    QLineEdit* txtSezaru;
    QLabel* lblY;
    QLineEdit* txtY;
    QLabel* lblFH;
    QLineEdit* txtFH;
    QLabel* lblCment;
    QPushButton* cmdEnd;

    void ClearData();
    void ShowRadius();
    void Compute();

protected:
    void Form_Load() override;

private:
    void place(QWidget* w, int top);
};

}  // namespace zv::zorvatrine::route
