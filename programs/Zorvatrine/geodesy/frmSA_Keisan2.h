#pragma once
// "経緯度による距離・方位角の計算": the geodesic length and both azimuths between two
// typed points (packed latitude and longitude on GRS80). No site, no file; leaving the
// last box computes.
#include "ui/Form.h"

class QLineEdit;
class QPushButton;

namespace zv::zorvatrine::geodesy {

class frmSA_Keisan2 : public zv::ui::Form {
    Q_OBJECT
public:
    explicit frmSA_Keisan2(QWidget* parent = nullptr);

    QLineEdit* txtB1;
    QLineEdit* txtL1;
    QLineEdit* txtB2;
    QLineEdit* txtL2;
    QLineEdit* txtA12;
    QLineEdit* txtS;
    QLineEdit* txtA21;
    QPushButton* cmdClear;
    QPushButton* cmdEnd;

    void boxEnter(QLineEdit* box);
    void boxLostFocus(QLineEdit* box);
    void cmdClear_Click();
    void cmdEnd_Click();

protected:
    void Form_Load() override;

private:
    void Calculate();
};

}  // namespace zv::zorvatrine::geodesy
