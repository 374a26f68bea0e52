#pragma once
// "逆座標（Ｓ・A）計算" on the point file: for a back point, a base and a fore point
// picked in the point list, the distances and directions back -> base and base -> fore
// and the included angle at the base; singly or along a chain, appended to
// "GyakuTrvSA.txt".
#include "GyakuTrvSA.h"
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

class frmGyakuTrvSA : public zv::ui::Form {
    Q_OBJECT
public:
    explicit frmGyakuTrvSA(QWidget* parent = nullptr);
    ~frmGyakuTrvSA() override;

    zv::plot::PointListPanel* points;
    QGroupBox* fraKind;
    QRadioButton* Option1;   // "単独"
    QRadioButton* Option2;   // "連続"
    QGroupBox* fraPoint;
    QLineEdit* txtNo[4]{};     // 1 back, 2 base, 3 fore
    QLineEdit* txtName[4]{};
    QGroupBox* fraResult;
    QLineEdit* txtPS1;
    QLineEdit* txtPT1;
    QLineEdit* txtPA;
    QLineEdit* txtPS2;
    QLineEdit* txtPT2;
    QPushButton* cmdKitenHenkou;   // "起点変更"
    QCheckBox* Check1;             // "計算書作成"
    QPushButton* cmdPrint;
    QPushButton* cmdClear;
    QPushButton* cmdEnd;

    int16_t CalcKind = GyakuTrvSA::Single;
    int16_t PickStep = 1;
    HeldPoint point[4];   // 1 back, 2 base, 3 fore
    GyakuTrvSA::Result result;
    GyakuTrvSA::Report report;
    ReportFrame frame{report.state, 3, GyakuTrvSA::ReportName, "逆座標（S・A）計算"};

    void Option1_Click();
    void Option2_Click();
    void cmdKitenHenkou_Click();
    void cmdPrint_Click();
    void cmdClear_Click();
    void cmdEnd_Click();
    void PickPoint(int32_t number);
    void Compute();
    void FinishChain();
    void ClearDisplay();
    bool chainOpen() const { return CalcKind == GyakuTrvSA::Chain && PickStep == 4; }

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void setPoint(int slot, const HeldPoint& p);
};

}  // namespace zv::zorvatrine::plane
