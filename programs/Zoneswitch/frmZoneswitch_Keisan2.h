#pragma once
// "座標系座標変換": one point at a time, without data file and report, from X, Y of a
// source plane rectangular system to X', Y' of a target system, through latitude and
// longitude; the origin of each chosen system is shown. Choose the source system, the
// target system, type X, Enter, Y, Enter: X' and Y' show and the focus is back on X.
#include "ui/Form.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zv::zoneswitch {

class frmZoneswitch_Keisan2 : public ui::Form {
    Q_OBJECT
public:
    explicit frmZoneswitch_Keisan2(QWidget* parent = nullptr);

    QLabel* Label1;  // "世 界 測 地 系"
    QGroupBox* Frame1;  // "元座標系"
    QComboBox* Combo1;
    QLabel* Label3;
    QLineEdit* txtB1;
    QLabel* Label4;
    QLineEdit* txtL1;
    QLabel* Label11;  // "入力座標"
    QLabel* Label2;
    QLineEdit* txtX1;
    QLabel* Label5;
    QLineEdit* txtY1;
    QLabel* lblYazirusi;
    QGroupBox* Frame2;  // "変換座標系"
    QComboBox* Combo2;
    QLabel* Label7;
    QLineEdit* txtB2;
    QLabel* Label9;
    QLineEdit* txtL2;
    QLabel* Label10;  // "変換座標"
    QLabel* Label8;
    QLineEdit* txtX2;
    QLabel* Label6;
    QLineEdit* txtY2;
    QLabel* lblKeisansyo;  // "計算書はありません。"
    QPushButton* cmdEnd;

    void Combo1_Click();
    void Combo2_Click();
    void txtX1_LostFocus();
    void txtY1_LostFocus();
    void cmdEnd_Click();

protected:
    void Form_Load() override;

private:
    void ClearCoordinates();
    void ConvertPoint();
};

}  // namespace zv::zoneswitch
