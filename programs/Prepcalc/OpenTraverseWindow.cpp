/*
 * Calculates a new point from a base point, a backsight, an included angle and a distance. The
 * backsight is either a picked point or a typed direction; the two radio buttons choose, and the
 * checks and the report both follow Option1. The backsight and base form the setup, while angle,
 * distance and result form a leg that ClearLeg empties on its own, so several legs can be run from
 * one setup.
 */
#include "OpenTraverseWindow.h"

#include "calc/fun_Dbl_Format.h"
#include "calc/sub_Gyaku.h"
#include "calc/sub_Hr.h"
#include "PrepcalcState.h"
#include "text/Cp932.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

namespace zv::prepcalc {

namespace {

std::string metres(double value) { return calc::fun_Dbl_Format::Dbl_Format(value, 13, 3); }

// Number and name of a point as the report's columns hold them.
std::string numberAndName(const site::TrvRecord& p)
{
    return text::padLeft(std::to_string(p.No), 6) + "  ( " + text::fun_Str_Format::Str_Format(p.Name, 10, 0) + " )";
}

}  // namespace

frmZ_Open::frmZ_Open(PrepcalcState& state)
    : CalcForm(state, "frmZ_Open", kindInfo(1).menuText, 7650, Registers::One, nullptr)
{
    addOptionRow("pnlBacksight", "後視点 ：", {{"Option1", "点指定"}, {"Option2", "方向角指定"}});
    // Only one of these two frames is visible at a time. The base point is slot 2 in the first and
    // slot 3 in the second, so code that reads it must look at the option first.
    FrameData1 = addDataFrame("FrameData1", "Data1", {slot(1, "後視点"), slot(2, "基　点")});
    FrameData2 = addDataFrame("FrameData2", "Data1", {value("txtT", "方向角"), slot(3, "基　点")}, true);
    addDataFrame("fraData2", "Data2", {value("txtA", "夾　角"), value("txtS", "距　離")});
    addAngleHint();
    addResultFrame();
    connect(findChild<QRadioButton*>("Option1"), &QRadioButton::clicked, this, [this] { Option1_Click(); });
    connect(findChild<QRadioButton*>("Option2"), &QRadioButton::clicked, this, [this] { Option2_Click(); });
    // txtS has no handler that clears on focus: emptying the leg there would wipe the angle just
    // typed.
    onEnter("txtA", [this] { setFocusTo("txtS"); });
    onEnter("txtS", [this] { CheckAndCalculate(); });
    // Every leg is typed into empty fields: coming to an angle empties the leg.
    for (const char* name : {"txtT", "txtA"})
        ui::onGotFocus(findChild<QLineEdit*>(name), [this] { ClearLeg(); });
}

void frmZ_Open::Form_Load()
{
    CalcForm::Form_Load();
    // setChecked does not emit clicked, so Option1_Click does not run and the frames and fields
    // have to be set here.
    findChild<QRadioButton*>("Option1")->setChecked(true);
    showMode();
    ClearAll();
}

void frmZ_Open::showMode()
{
    const bool byPoint = isChecked("Option1");
    FrameData1->setVisible(byPoint);
    FrameData2->setVisible(!byPoint);
}

void frmZ_Open::Option1_Click()
{
    showMode();
    ClearAll();
    state().PickIndex = 1;
}

void frmZ_Open::Option2_Click()
{
    showMode();
    ClearAll();
    state().PickIndex = 1;
    // The focus also triggers ClearLeg, which finds the leg already empty.
    setFocusTo("txtT");
}

void frmZ_Open::CheckAndCalculate()
{
    if (isChecked("Option1")) {
        // A missing backsight empties the entries; a missing base point only stops, leaving what
        // was entered.
        if (!need("txtNo1", "後視点をリストから選んでください。", false)) {
            ClearAll();
            return;
        }
        if (!need("txtNo2", "基点をリストから選んでください。", false))
            return;
    } else {
        if (!need("txtT", "後視方向角を入力してください。", true) ||
            !need("txtNo3", "基点をリストから選んでください。", false))
            return;
    }
    if (need("txtA", "夾角を入力してください。", true) && need("txtS", "距離を入力してください。", true))
        Calculate();
}

void frmZ_Open::ClearAll()
{
    clearFields({"txtNo1", "txtName1", "txtNo2", "txtName2", "txtT"});
    ClearLeg();
}

void frmZ_Open::ClearLeg() { clearFields({"txtA", "txtS", "txtPX", "txtPY", "txtPNo", "txtPName"}); }

void frmZ_Open::ClearAfterRegistration()
{
    // Backsight and base stay, so the next leg needs only a new angle and distance.
    ClearLeg();
    setFocusTo("txtA");
}

CalcReport::PageHead frmZ_Open::ReportHead() const
{
    return {text::Space(46) + "オ  ー  プ  ン  座  標  計  算",
            "          登録No   点 名            夾    角      方 向 角     平面距離         Ｘ座標          Ｙ座標",
            text::Space(38) + "° ′ ″      ° ′ ″       m               m               m"};
}

std::vector<std::string> frmZ_Open::ReportLines(const std::vector<site::TrvRecord>& written)
{
    const bool byPoint = isChecked("Option1");
    const site::TrvRecord base = CalcReport::ReadPoint(SlotNumber(byPoint ? 2 : 3));
    std::string first;
    double backsight = 0;
    if (byPoint) {
        const site::TrvRecord sight = CalcReport::ReadPoint(SlotNumber(1));
        // Sight minus base gives the direction from the base to the backsight: base (100, 100) and
        // sight (100, 150) give differences 0 and 50, thus 90 degrees.
        backsight = calc::sub_Gyaku::Gyaku(text::checked(sight.X - base.X), text::checked(sight.Y - base.Y)).T;
        first = text::Space(9) + numberAndName(sight) + text::Space(16) + CalcReport::HmsColumn(backsight) + text::Space(16) +
                metres(sight.X) + text::Space(3) + metres(sight.Y);
    } else {
        backsight = calc::sub_Hr::Hr(text::Val(text("txtT"))).degrees;
        // 47 is 9 + 22 for number and name + 16, which puts the direction in the same column as in
        // the other branch.
        first = text::Space(47) + CalcReport::HmsColumn(backsight);
    }
    const double angle = calc::sub_Hr::Hr(text::Val(text("txtA"))).degrees;
    double direction = angle + backsight;
    // One subtraction is enough for two angles below 360: 250 + 200 = 450 becomes 90, and a sum of
    // exactly 360 becomes 0.
    if (direction >= 360)
        direction -= 360;
    const site::TrvRecord p = CalcReport::ReadPoint(written.back().No);
    // The 43 spaces fill the angle, direction and distance columns, so the new point's coordinates
    // stand under those of the base.
    return {first,
            text::Space(9) + numberAndName(base) + "  " + CalcReport::HmsColumn(angle) + text::Space(3) +
                CalcReport::HmsColumn(direction) + metres(text::Val(text("txtS"))) + text::Space(3) + metres(base.X) + text::Space(3) +
                metres(base.Y),
            text::Space(9) + numberAndName(p) + text::Space(43) + metres(p.X) + text::Space(3) + metres(p.Y)};
}

void frmZ_Open::DrawSketch()
{
    sketchLine(60, 56, 20, 8);
    sketchLine(60, 56, 190, 24, ui::vbRed);
    sketchPoint(20, 8, "後視点");
    sketchPoint(60, 56, "基点");
    sketchPoint(190, 24, "P", ui::vbRed);
    sketchText(80, 30, "α");
    sketchText(130, 44, "S", ui::vbRed);
}

}  // namespace zv::prepcalc
