/*
 * Sets up four windows that each turn two groups of inputs, Data1 and Data2, into one intersection
 * point. Each constructor hands the field names of both groups to LineIntersectionWindow and then
 * builds the frames, so the listed names have to match the fields that slot and value create. The
 * typed-angle windows start Calculate from the Enter key once their checks pass. ReportLines takes
 * the inputs from the fields on screen, so an entry must be built before ClearAfterRegistration
 * empties them.
 */
#include "LineIntersectionWindows.h"

#include "PrepcalcState.h"

#include <QCheckBox>

namespace zv::prepcalc {

namespace {

constexpr const char* DataFixed = "Data1 固定";
// The label of a direction angle in the report; its "(" stands under the "(" of the cell
// of the point the direction belongs to.
constexpr const char* DirectionLabel = "( 方 向 角   )";

}  // namespace

// The lists keep bare pointers to the names, so these must outlive the window, as string literals
// do. title_ is still empty here; each derived constructor sets it.
LineIntersectionWindow::LineIntersectionWindow(PrepcalcState& state, const char* name, int kind, int height,
                                               std::vector<const char*> data1, std::vector<const char*> data2)
    : CalcForm(state, name, kindInfo(kind).menuText, height, Registers::One, DataFixed),
      data1_(std::move(data1)), data2_(std::move(data2))
{
}

void LineIntersectionWindow::ClearAll()
{
    for (const char* name : data1_)
        clear(name);
    ClearData2();
}

// The result fields go together with Data2, so no earlier point stays beside inputs that no longer
// belong to it.
void LineIntersectionWindow::ClearData2()
{
    for (const char* name : data2_)
        clear(name);
    clearFields({"txtPX", "txtPY", "txtPNo", "txtPName"});
}

void LineIntersectionWindow::ClearAfterRegistration()
{
    // With Check1 set in kind 3, txtNo1, txtName1 and txtT1 stay, while the second point, its
    // direction and the result are emptied.
    if (Check1->isChecked())
        ClearData2();
    else
        ClearAll();
}

std::string LineIntersectionWindow::ResultLine(const std::vector<site::TrvRecord>& written)
{
    // Needs at least one record in written. The point is read again by its number, so the line
    // shows it as ReadPoint returns it.
    return CalcReport::ResultLine("[交点]", CalcReport::PointCell(CalcReport::ReadPoint(written.back().No)));
}

// ---- kind 3 ----

frmZ_2Ten_2Hou::frmZ_2Ten_2Hou(PrepcalcState& state)
    : LineIntersectionWindow(state, "frmZ_2Ten_2Hou", 3, 7530, {"txtNo1", "txtName1", "txtT1"},
                             {"txtNo2", "txtName2", "txtT2"})
{
    title_ = std::string(42, ' ') + "２ 点 ２ 方 向 角 の 交 点 座 標 計 算";
    addDataFrame("fraData1", "Data1", {slot(1, "１点目"), value("txtT1", "方向角１")});
    addDataFrame("fraData2", "Data2", {slot(2, "２点目"), value("txtT2", "方向角２")});
    addAngleHint();
    addResultFrame();
    // Enter in the first angle only moves on; the second angle is the last input and starts the
    // calculation.
    onEnter("txtT1", [this] { setFocusTo("txtT2"); });
    onEnter("txtT2", [this] { CheckAndCalculate(); });
}

void frmZ_2Ten_2Hou::CheckAndCalculate()
{
    // The chain stops at the first need that returns false, so the later fields are not checked
    // until that one is filled.
    if (need("txtNo1", "１点目をリストから選んでください。", false) &&
        need("txtNo2", "２点目をリストから選んでください。", false) &&
        need("txtT1", "方向角(1)を入力してください。", true) && need("txtT2", "方向角(2)を入力してください。", true))
        Calculate();
}

std::vector<std::string> frmZ_2Ten_2Hou::ReportLines(const std::vector<site::TrvRecord>& written)
{
    return {CalcReport::TwoCells(SlotCell(1), SlotCell(2)),
            std::string(17, ' ') + DirectionLabel + CalcReport::AngleText(text("txtT1")) + std::string(21, ' ') +
                DirectionLabel + CalcReport::AngleText(text("txtT2")),
            ResultLine(written)};
}

void frmZ_2Ten_2Hou::DrawSketch()
{
    sketchLine(20, 56, 112, 14);
    sketchLine(204, 56, 112, 14);
    sketchPoint(20, 56, "1");
    sketchPoint(204, 56, "2");
    sketchPoint(112, 14, "P", 0x0000FF);
    sketchText(36, 30, "方向角１");
    sketchText(150, 30, "方向角２");
}

// ---- kind 4 ----

frmZ_3Ten_1Hou::frmZ_3Ten_1Hou(PrepcalcState& state)
    : LineIntersectionWindow(state, "frmZ_3Ten_1Hou", 4, 7530, {"txtNo1", "txtName1", "txtNo2", "txtName2"},
                             {"txtNo3", "txtName3", "txtT"})
{
    // The direction belongs to point 3, so both sit in Data2 and change together while the line
    // through 1 and 2 can stay fixed.
    title_ = std::string(42, ' ') + "３ 点 １ 方 向 角 の 交 点 座 標 計 算";
    addDataFrame("fraData1", "Data1", {slot(1, "１点目"), slot(2, "２点目")});
    addDataFrame("fraData2", "Data2", {slot(3, "３点目"), value("txtT", "方向角")});
    addAngleHint();
    addResultFrame();
    onEnter("txtT", [this] { txtT_Enter(); });
}

void frmZ_3Ten_1Hou::txtT_Enter()
{
    if (need("txtNo1", "１点目をリストから選んでください。", false) &&
        need("txtNo2", "２点目をリストから選んでください。", false) &&
        need("txtNo3", "３点目をリストから選んでください。", false) && need("txtT", "方向角を入力してください。", true))
        Calculate();
}

std::vector<std::string> frmZ_3Ten_1Hou::ReportLines(const std::vector<site::TrvRecord>& written)
{
    // Point 2 stands under point 1 and the angle under point 3, so the left column describes one
    // line and the right column the other.
    return {CalcReport::TwoCells(SlotCell(1), SlotCell(3)),
            std::string(9, ' ') + SlotCell(2) + std::string(10, ' ') + DirectionLabel +
                CalcReport::AngleText(text("txtT")),
            ResultLine(written)};
}

void frmZ_3Ten_1Hou::DrawSketch()
{
    sketchLine(16, 56, 130, 12);
    sketchLine(200, 58, 130, 12);
    sketchPoint(16, 56, "1");
    // Point 2 is placed on the line from 1 to P: at x = 70 its height is 56 - 44 * 54 / 114, about
    // 35.
    sketchPoint(70, 35, "2");
    sketchPoint(200, 58, "3");
    sketchPoint(130, 12, "P", 0x0000FF);
    sketchText(168, 22, "方向角");
}

// ---- kind 5 ----

frmZ_3Ten_Tyoku::frmZ_3Ten_Tyoku(PrepcalcState& state)
    : LineIntersectionWindow(state, "frmZ_3Ten_Tyoku", 5, 7050, {"txtNo1", "txtName1", "txtNo2", "txtName2"},
                             {"txtNo3", "txtName3"})
{
    title_ = std::string(45, ' ') + "３ 点 直 交 の 交 点 座 標 計 算";
    // Replaces the default of 9 entries that the other three windows keep.
    entriesPerPage_ = 7;
    addDataFrame("fraData1", "Data1", {slot(1, "１点目"), slot(2, "２点目")});
    addDataFrame("fraData2", "Data2", {slot(3, "３点目")});
    addResultFrame();
}

std::vector<std::string> frmZ_3Ten_Tyoku::ReportLines(const std::vector<site::TrvRecord>& written)
{
    return {CalcReport::TwoCells(SlotCell(1), SlotCell(2)), std::string(53, ' ') + "頂点  " + SlotCell(3),
            ResultLine(written)};
}

void frmZ_3Ten_Tyoku::DrawSketch()
{
    sketchLine(16, 52, 208, 52);
    sketchLine(110, 52, 110, 12, 0x0000FF);
    // These two strokes of 6 units close a small square at the foot P, marking the right angle.
    sketchLine(110, 46, 116, 46);
    sketchLine(116, 46, 116, 52);
    sketchPoint(16, 52, "1");
    sketchPoint(208, 52, "2");
    sketchPoint(110, 12, "3 (頂点)");
    sketchPoint(110, 52, "P", 0x0000FF);
}

// ---- kind 7 ----

frmZ_4Ten::frmZ_4Ten(PrepcalcState& state)
    : LineIntersectionWindow(state, "frmZ_4Ten", 7, 7290, {"txtNo1", "txtName1", "txtNo2", "txtName2"},
                             {"txtNo3", "txtName3", "txtNo4", "txtName4"})
{
    title_ = std::string(46, ' ') + "４  点  交  点  座  標  計  算";
    addDataFrame("fraData1", "Data1", {slot(1, "１点目"), slot(2, "２点目")});
    addDataFrame("fraData2", "Data2", {slot(3, "３点目"), slot(4, "４点目")});
    addResultFrame();
}

std::vector<std::string> frmZ_4Ten::ReportLines(const std::vector<site::TrvRecord>& written)
{
    // Each column holds the two points of one line: 1 above 2 on the left, 3 above 4 on the right.
    return {CalcReport::TwoCells(SlotCell(1), SlotCell(3)), CalcReport::TwoCells(SlotCell(2), SlotCell(4)),
            ResultLine(written)};
}

void frmZ_4Ten::DrawSketch()
{
    sketchLine(16, 56, 208, 12);
    sketchLine(16, 12, 208, 56);
    sketchPoint(16, 56, "1");
    sketchPoint(64, 45, "2");
    sketchPoint(16, 12, "3");
    sketchPoint(64, 23, "4");
    // Both lines pass here: at x = 112, halfway from 16 to 208, each has the height (56 + 12) / 2
    // = 34.
    sketchPoint(112, 34, "P", 0x0000FF);
}

}  // namespace zv::prepcalc
