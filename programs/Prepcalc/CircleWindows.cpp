/*
 * Builds four input windows for circle problems and turns their contents into report entries. The
 * constructors lay out point slots and typed values; slot n stands behind the fields txtNo and
 * txtName with that number, which the checks and the clearing reach by name. In kinds 8 and 10,
 * Enter in the last typed field checks the inputs in order and then runs Calculate. ReportLines
 * reads those same fields, and for kind 9 also the angles and distance held in the shared
 * PrepcalcState, so it has to run before ClearAfterRegistration empties the window.
 */
#include "CircleWindows.h"

#include "bas_Z_PrepcalcData.h"
#include "calc/fun_Dbl_Format.h"
#include "PrepcalcState.h"
#include "text/LegacyText.h"
#include "ui/Colors.h"
#include "ui/PictureBox.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include <cmath>

namespace zv::prepcalc {

namespace {

// The radius a calculation used: the typed value without its sign.
std::string radiusText(const CalcFields& w, const char* field, int width)
{
    // Reads the field again at report time, so the field must still hold the radius used; a typed
    // -12.5 prints as 12.500.
    return calc::fun_Dbl_Format::Dbl_Format(std::fabs(text::Val(w.text(field))), width, 3);
}

const char* const ResultLabel = "          [交点]";
const char* const ComputedLabel = "          [計算点]";

}  // namespace

// ---- kind 8 ----

frmZ_En_Tyoku::frmZ_En_Tyoku(PrepcalcState& state)
    : CalcForm(state, "frmZ_En_Tyoku", kindInfo(8).menuText, 9210, Registers::Two, "Data1 固定")
{
    addDataFrame("fraData1", "Data1", {slot(1, "円の中心"), value("txtR", "半径")});
    addOptionRow("pnlMode", "直線 ：", {{"Option1", "点指定"}, {"Option2", "方向角指定"}});
    // The two ways of giving the line use separate slots, 2 and 3 against 4, so both frames exist
    // side by side and changing the mode only changes which one is visible.
    Frame2Ten = addDataFrame("Frame2Ten", "Data2　直線", {slot(2, "１点目"), slot(3, "２点目")});
    FrameHoukou = addDataFrame("FrameHoukou", "Data2　直線", {slot(4, "１点目"), value("txtT", "方向角")}, true);
    Label21 = addInputNote("Label21", " 角度入力：（ 35°4′23.″18 → 35.042318 ）");
    addResultFrame();
    // clicked comes from the user's click, also on the option already chosen, but not from
    // setChecked.
    connect(findChild<QRadioButton*>("Option1"), &QRadioButton::clicked, this, [this] { Option1_Click(); });
    connect(findChild<QRadioButton*>("Option2"), &QRadioButton::clicked, this, [this] { Option2_Click(); });
    onEnter("txtT", [this] { txtT_Enter(); });
}

void frmZ_En_Tyoku::Form_Load()
{
    CalcForm::Form_Load();
    // The window stands at the top of the frame: it is the tallest of them.
    Move(3000, 0, 3710, height_);
    // setChecked does not emit clicked, so Option1_Click does not run here and the frames have to
    // be set by showMode.
    findChild<QRadioButton*>("Option1")->setChecked(true);
    showMode();
}

void frmZ_En_Tyoku::showMode()
{
    const bool byPoints = isChecked("Option1");
    Frame2Ten->setVisible(byPoints);
    FrameHoukou->setVisible(!byPoints);
    Label21->setVisible(!byPoints);
}

void frmZ_En_Tyoku::Option1_Click()
{
    // A change of mode starts the input over: the circle goes too, whatever Check1 says, and
    // PickIndex returns to 1 to match the emptied first slot.
    showMode();
    ClearAll();
    state().PickIndex = 1;
}

void frmZ_En_Tyoku::Option2_Click()
{
    showMode();
    ClearAll();
    state().PickIndex = 1;
}

void frmZ_En_Tyoku::txtT_Enter()
{
    if (!need("txtNo1", "円の中心をリストから選んでください。", false))
        return;
    // Without a radius the line entered so far is dropped together with the results, and the input
    // resumes at the radius.
    if (!need("txtR", "円の半径を入力してください。", false)) {
        ClearData2();
        setFocusTo("txtR");
        return;
    }
    if (need("txtNo4", "直線の１点目をリストから選んでください。", false) &&
        need("txtT", "直線の方向角を入力してください。", true))
        Calculate();
}

void frmZ_En_Tyoku::ClearAll()
{
    clearFields({"txtNo1", "txtName1", "txtR"});
    ClearData2();
}

void frmZ_En_Tyoku::ClearData2()
{
    // Empties the fields of both modes, the hidden frame included, so no point or angle from the
    // other mode is left behind.
    clearFields({"txtNo2", "txtName2", "txtNo3", "txtName3", "txtNo4", "txtName4", "txtT"});
    bas_Z_PrepcalcData::ClearResults2(*this);
}

void frmZ_En_Tyoku::ClearAfterRegistration()
{
    if (Check1->isChecked())
        ClearData2();
    else
        ClearAll();
}

CalcReport::PageHead frmZ_En_Tyoku::ReportHead() const
{
    return {text::Space(45) + "円 と 直 線 の 交 点 座 標 計 算"};
}

std::vector<std::string> frmZ_En_Tyoku::ReportLines(const std::vector<site::TrvRecord>&)
{
    std::string line;
    // The direction is printed from the packed text as typed: 35.042318 means 35 degrees, 04
    // minutes, 23.18 seconds, and the seconds appear whole. AngleText takes this form, whereas
    // HmsText takes decimal degrees.
    if (isChecked("Option1"))
        line = CalcReport::TwoCells(SlotCell(2), SlotCell(3));
    else
        line = text::Space(9) + SlotCell(4) + "          ( 方向角     )" + CalcReport::AngleText(text("txtT"));
    // "R=" is one column shorter than the "R =" of the other kinds, so the radius takes 10 columns
    // here instead of 9 and still ends in column 94.
    return {text::Space(9) + SlotCell(1) + "          ( 円中心     ) R=" + radiusText(*this, "txtR", 10), line, ResultLabel,
            CalcReport::TwoCells(ResultCell(1), ResultCell(2))};
}

void frmZ_En_Tyoku::DrawSketch()
{
    // A fixed figure, independent of the input. Marks 1, 2 and P1 lie on the drawn line, which
    // falls by half of x: from y = 62 at x = 30, x = 40 gives 57 and x = 140 gives 7. Move them
    // together with the line.
    picSketch->Circle(80, 33, 26, 0x000000);
    sketchLine(80, 33, 106, 33);
    sketchText(88, 34, "R");
    sketchPoint(80, 33, "C");
    sketchLine(30, 62, 150, 2);
    sketchPoint(40, 57, "1");
    sketchPoint(140, 7, "2");
    sketchPoint(60, 47, "P1", ui::vbRed);
    sketchPoint(97, 28, "P2", ui::vbRed);
}

// ---- kind 9 ----

frmZ_En_Sessen::frmZ_En_Sessen(PrepcalcState& state)
    : CalcForm(state, "frmZ_En_Sessen", kindInfo(9).menuText, 8910, Registers::Two, "Data1 固定")
{
    addDataFrame("fraData1", "Data1", {slot(1, "円の中心"), value("txtR", "半径")});
    addDataFrame("fraData2", "Data2", {slot(2, "任意点")});
    addResultFrame({value("txtPT1", "Ｔ1 ="), value("txtPT2", "Ｔ2 ="), value("txtPS", "Ｌ =")});
}

void frmZ_En_Sessen::ClearAll()
{
    clearFields({"txtNo1", "txtName1", "txtR", "txtNo2", "txtName2"});
    ClearResults();
}

void frmZ_En_Sessen::ClearResults()
{
    // The two directions and the length are extra fields of this window, cleared here in addition
    // to the result points.
    clearFields({"txtPT1", "txtPT2", "txtPS"});
    bas_Z_PrepcalcData::ClearResults2(*this);
}

void frmZ_En_Sessen::ClearAfterRegistration()
{
    if (Check1->isChecked()) {
        // The circle stays: the next pick is the next point and computes at once.
        clearFields({"txtNo2", "txtName2"});
        ClearResults();
    } else {
        ClearAll();
    }
}

CalcReport::PageHead frmZ_En_Sessen::ReportHead() const
{
    // Counting full-width characters as two columns, the three "m" stand in columns 41, 54 and 91,
    // above the decimal points of X, Y and the radius. Changing a cell width means moving them
    // too.
    return {text::Space(45) + "円 と 直 線 の 接 線 座 標 計 算", "          登録No   点 名             Ｘ座標       Ｙ座標",
            text::Space(40) + "m" + text::Space(12) + "m" + text::Space(36) + "m"};
}

std::vector<std::string> frmZ_En_Sessen::ReportLines(const std::vector<site::TrvRecord>&)
{
    const PrepcalcState& s = state();
    // Both tangents from one point are equally long, so a single distance serves both lines; with
    // the centre 5 away and a radius of 3 it is 4.
    const std::string length = calc::fun_Dbl_Format::Dbl_Format(s.ResultDist[1], 11, 3);
    // The label fills 18 columns, so after 85 blanks the "m" falls in column 104, above the
    // decimal point of the 11-column length that ends in column 107. The angles come from the
    // state in decimal degrees, not from the text in txtPT1 and txtPT2.
    return {text::Space(9) + SlotCell(1) + "          ( 円中心     ) R =" + radiusText(*this, "txtR", 9),
            text::Space(9) + SlotCell(2) + "  　　　　( 任意点     )",
            std::string(ComputedLabel) + text::Space(85) + "m",
            text::Space(9) + ResultCell(1) + "          (方向角・距離)" + CalcReport::HmsText(s.ResultAngle[1]) + length,
            text::Space(9) + ResultCell(2) + "          (     〃     )" + CalcReport::HmsText(s.ResultAngle[2]) + length};
}

void frmZ_En_Sessen::DrawSketch()
{
    picSketch->Circle(150, 33, 22, 0x000000);
    sketchPoint(150, 33, "C");
    sketchLine(150, 33, 172, 33);
    sketchText(158, 34, "R");
    sketchLine(30, 33, 145, 11, ui::vbRed);
    sketchLine(30, 33, 145, 55, ui::vbRed);
    sketchPoint(30, 33, "P");
    sketchPoint(145, 11, "1", ui::vbRed);
    sketchPoint(145, 55, "2", ui::vbRed);
}

// ---- kind 10 ----

frmZ_En_En::frmZ_En_En(PrepcalcState& state)
    : CalcForm(state, "frmZ_En_En", kindInfo(10).menuText, 8385, Registers::Two, "Data1 固定")
{
    addDataFrame("fraData1", "Data1", {slot(1, "円中心 1"), value("txtR1", "半径 1")});
    addDataFrame("fraData2", "Data2", {slot(2, "円中心 2"), value("txtR2", "半径 2")});
    addResultFrame();
    // Enter in the first radius only moves on; the checking waits for the second one.
    onEnter("txtR1", [this] { setFocusTo("txtR2"); });
    onEnter("txtR2", [this] { txtR2_Enter(); });
}

void frmZ_En_En::txtR2_Enter()
{
    // The chain stops at the first missing input, so Calculate runs only when both centres and
    // both radii are there.
    if (need("txtNo1", "円の中心１をリストから選んでください。", false) &&
        need("txtR1", "円の半径１を入力してください。", true) &&
        need("txtNo2", "円の中心２をリストから選んでください。", false) &&
        need("txtR2", "円の半径２を入力してください。", true))
        Calculate();
}

void frmZ_En_En::ClearAll()
{
    clearFields({"txtNo1", "txtName1", "txtR1"});
    ClearData2();
}

void frmZ_En_En::ClearData2()
{
    clearFields({"txtNo2", "txtName2", "txtR2"});
    bas_Z_PrepcalcData::ClearResults2(*this);
}

void frmZ_En_En::ClearAfterRegistration()
{
    if (Check1->isChecked())
        ClearData2();
    else
        ClearAll();
}

CalcReport::PageHead frmZ_En_En::ReportHead() const { return {text::Space(46) + "円 と 円 の 交 点 座 標 計 算"}; }

std::vector<std::string> frmZ_En_En::ReportLines(const std::vector<site::TrvRecord>&)
{
    return {text::Space(9) + SlotCell(1) + "          ( 円中心     ) R1=" + radiusText(*this, "txtR1", 9),
            text::Space(9) + SlotCell(2) + "          ( 円中心     ) R2=" + radiusText(*this, "txtR2", 9), ResultLabel,
            CalcReport::TwoCells(ResultCell(1), ResultCell(2))};
}

void frmZ_En_En::DrawSketch()
{
    picSketch->Circle(85, 33, 26, 0x000000);
    picSketch->Circle(135, 33, 30, ui::vbBlue);
    sketchPoint(85, 33, "C1");
    sketchPoint(135, 33, "C2", ui::vbBlue);
    // P1 is on the left of the way from C1 to C2, the order in which
    // CircleConstructions::twoCircles gives its points.
    sketchPoint(108, 12, "P1", ui::vbRed);
    sketchPoint(108, 54, "P2", ui::vbRed);
}

// ---- kind 12 ----

frmZ_3Ten_En::frmZ_3Ten_En(PrepcalcState& state)
    : CalcForm(state, "frmZ_3Ten_En", kindInfo(12).menuText, 6630, Registers::One, nullptr)
{
    addDataFrame("fraData1", "Data1", {slot(1, "１点目"), slot(2, "２点目"), slot(3, "３点目")});
    addResultFrame({value("txtPR", "Ｒ ="), note("* Ｒ は登録されません。")});
    // The note made by addResultFrame is found under its general name and then renamed, so later
    // lookups have to use lblComent.
    lblComent = findChild<QLabel*>("lblResultNote");
    lblComent->setObjectName("lblComent");
    ui::setForeColor(lblComent, ui::vbRed);
}

void frmZ_3Ten_En::Form_Load()
{
    CalcForm::Form_Load();
    lblComent->setVisible(false);
}

void frmZ_3Ten_En::ClearAll()
{
    clearFields({"txtNo1", "txtName1", "txtNo2", "txtName2", "txtNo3", "txtName3", "txtPR"});
    bas_Z_PrepcalcData::ClearResult(*this);
    // The note speaks of the radius, so it disappears together with the value in txtPR.
    lblComent->setVisible(false);
}

// This window passes nullptr where the others pass the "Data1 固定" caption; no input is kept for a
// next calculation.
void frmZ_3Ten_En::ClearAfterRegistration() { ClearAll(); }

CalcReport::PageHead frmZ_3Ten_En::ReportHead() const
{
    return {text::Space(42) + "３ 点 よ り 円 の 中 心 と 半 径 計 算"};
}

std::vector<std::string> frmZ_3Ten_En::ReportLines(const std::vector<site::TrvRecord>& written)
{
    // `written` must hold at least one record, and that point must already be in the point file,
    // because the centre is read back from there. The 59 blanks start the third point at column
    // 60, directly under the second.
    return {CalcReport::TwoCells(SlotCell(1), SlotCell(2)), text::Space(59) + SlotCell(3), ComputedLabel,
            text::Space(9) + CalcReport::PointCell(CalcReport::ReadPoint(written.back().No)) + "          ( 円中心     ) R =" +
                calc::fun_Dbl_Format::Dbl_Format(text::Val(text("txtPR")), 9, 3)};
}

void frmZ_3Ten_En::DrawSketch()
{
    // The numbered marks sit on the circle of radius 28 about (112, 33): mark 2, for instance, at
    // y = 33 + 28 = 61.
    picSketch->Circle(112, 33, 28, 0x000000);
    sketchPoint(112, 33, "O", ui::vbRed);
    sketchLine(112, 33, 140, 33, ui::vbRed);
    sketchText(122, 34, "R", ui::vbRed);
    sketchPoint(88, 18, "1");
    sketchPoint(112, 61, "2");
    sketchPoint(138, 22, "3");
}

}  // namespace zv::prepcalc
