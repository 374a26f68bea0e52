#pragma once
// "多元一次方程式 データ作成": the counts of unknowns and equations, then every
// coefficient and constant term in turn, written to "MatrixData.dat".
#include "bas_MatrixKeisan.h"
#include "ui/Form.h"

#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zv::zorvatrine::plane {

class frmMatrixData : public zv::ui::Form {
    Q_OBJECT
public:
    explicit frmMatrixData(QWidget* parent = nullptr);

    QLineEdit* txtNretu;   // unknowns
    QLineEdit* txtMgyou;   // equations
    QGroupBox* Frame3;
    QLabel* lblA;
    QLineEdit* txtA;
    QGroupBox* Frame4;
    QLabel* lblL;
    QLineEdit* txtL;
    QPushButton* cmdWrite;
    QPushButton* cmdEnd;

    int n = 0, m = 0;
    int row = 1, column = 1;   // the next value to enter
    std::vector<bas_MatrixKeisan::Equation> table;

    void txtNretu_LostFocus();
    void txtMgyou_Enter();
    void txtMgyou_LostFocus();
    void txtA_Enter();
    void txtL_Enter();
    void cmdWrite_Click();

protected:
    void Form_Load() override;

private:
    // The count typed in a box; 0 (after the box) when it is no usable count.
    int count(QLineEdit* box);
    void restart();
    void nameCoefficient();
};

}  // namespace zv::zorvatrine::plane
