#pragma once
// "逆座標（Ｓ・Ｔ）計算" on the point file: distance and direction between points picked
// in the point list, singly, radially from one base or along a chain, or for ranges of
// point numbers; every result is appended to "GyakuTrvST.txt".
#include "GyakuTrvST.h"
#include "HeldPoint.h"
#include "ReportFrame.h"
#include "ui/Form.h"

#include <cstdint>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zv::plot {
class PointListPanel;
}

namespace zv::zorvatrine::plane {

class frmGyakuTrvST : public zv::ui::Form {
    Q_OBJECT
public:
    explicit frmGyakuTrvST(QWidget* parent = nullptr);
    ~frmGyakuTrvST() override;

    zv::plot::PointListPanel* points;
    QGroupBox* fraKind;
    QRadioButton* Option[6]{};   // 1 to 5
    QGroupBox* fraPoint;         // "入力データ": picked points
    QLineEdit* txtNo1;
    QLineEdit* txtName1;
    QLineEdit* txtNo2;
    QLineEdit* txtName2;
    QGroupBox* fraResult;        // "計算結果"
    QLineEdit* txtPS;
    QLineEdit* txtPT;
    QPushButton* cmdKitenHenkou;
    QCheckBox* Check1;
    QGroupBox* fraHosya;         // radial by ranges
    QLineEdit* txtKiBp;
    QLineEdit* txtKiEp;
    QLineEdit* txtSiBp;
    QLineEdit* txtSiEp;
    QLineEdit* txtR;
    QPushButton* cmdHosyaKeisan;
    QPushButton* cmdHosyaCan;
    QGroupBox* fraRenzoku;       // continuous by range
    QLineEdit* txtRenBp;
    QLineEdit* txtRenEp;
    QPushButton* cmdRenzokuKeisan;
    QPushButton* cmdRenzokuCan;
    QPushButton* cmdPrint;
    QPushButton* cmdClear;
    QPushButton* cmdEnd;

    // Window state.
    int16_t CalcKind = GyakuTrvST::Single;
    int16_t PickStep = 1;
    HeldPoint point1;   // base
    HeldPoint point2;   // sight
    double S = 0, T = 0;
    GyakuTrvST::Report report;
    ReportFrame frame{report.state, 2, GyakuTrvST::ReportName, "逆座標（S・T）計算"};

    void OptionClick(int kind);
    void PickPoint(int32_t number);
    void ResetInput();
    void ShowResult();
    void cmdHosyaKeisan_Click();
    void cmdRenzokuKeisan_Click();
    void cmdPrint_Click();
    void cmdClear_Click();
    void cmdEnd_Click();

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void setBase(const HeldPoint& p);
    void setSight(const HeldPoint& p);
    void writeEntry();
};

}  // namespace zv::zorvatrine::plane
