/*
 * Sets up the windows for a point at a distance along a line and for a line's midpoint, and writes
 * their report entries. The first computes when Enter is pressed in its distance field; the second
 * has no typed input and sets no Enter handler of its own. In both, the two picked points survive
 * a registration. Report entries mix window fields with the new point as it stands in the point
 * file, so the fields must still be filled when the lines are made.
 */
#include "PointOnLineWindows.h"

#include "calc/fun_Dbl_Format.h"
#include "PrepcalcState.h"
#include "text/Cp932.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"

namespace zv::prepcalc {

namespace {

std::string registeredCell(const std::vector<site::TrvRecord>& written)
{
    // The list must not be empty, since back() has no meaning then. Reading by number prints the
    // point as stored, not as typed in the window.
    return CalcReport::PointCell(CalcReport::ReadPoint(written.back().No));
}

}  // namespace

// ---- kind 13 ----

frmZ_Tyoku_Zyou::frmZ_Tyoku_Zyou(PrepcalcState& state)
    : CalcForm(state, "frmZ_Tyoku_Zyou", kindInfo(13).menuText, 6750, Registers::One, "Data1 固定")
{
    addDataFrame("fraData1", "Data1", {slot(1, "基　点"), slot(2, "方向点")});
    addDataFrame("fraData2", "Data2", {value("txtS", " ±Ｓ=")});
    addResultFrame();
    onEnter("txtS", [this] { txtS_Enter(); });
}

void frmZ_Tyoku_Zyou::txtS_Enter()
{
    // A blank distance counts as 0.
    if (need("txtNo1", "基点をリストから選んでください。", false) &&
        need("txtNo2", "方向点をリストから選んでください。", false))
        Calculate();
}

// The result goes together with the distance, so no old coordinates stand beside an empty distance
// field.
void frmZ_Tyoku_Zyou::ClearData2() { clearFields({"txtS", "txtPX", "txtPY", "txtPNo", "txtPName"}); }

void frmZ_Tyoku_Zyou::ClearAfterRegistration()
{
    // The two points stay whatever Check1 says: the next distance gives the next point.
    ClearData2();
    setFocusTo("txtS");
}

CalcReport::PageHead frmZ_Tyoku_Zyou::ReportHead() const
{
    return {std::string(46, ' ') + "直 線 の 線 上 点 座 標 計 算"};
}

std::vector<std::string> frmZ_Tyoku_Zyou::ReportLines(const std::vector<site::TrvRecord>& written)
{
    // Read once and used twice: as the left cell of the first line and as the name on the second.
    const site::TrvRecord base = CalcReport::ReadPoint(SlotNumber(1));
    // The "(" before the base point's name stands under the "(" of the first line's
    // left cell: the line names the point S is measured from.
    return {CalcReport::TwoCells(CalcReport::PointCell(base), SlotCell(2)),
            std::string(17, ' ') + "( " + text::fun_Str_Format::Str_Format(base.Name, 10, 0) + " ) より        S=" +
                calc::fun_Dbl_Format::Dbl_Format(text::Val(text("txtS")), 11, 3) + "  " + registeredCell(written)};
}

void frmZ_Tyoku_Zyou::DrawSketch()
{
    // +S is drawn beyond D and -S behind B, showing that the sign is counted from B towards D and
    // that the point need not lie between them.
    sketchLine(10, 40, 214, 40);
    sketchPoint(60, 40, "B");
    sketchPoint(140, 40, "D");
    sketchPoint(186, 40, "P", 0x0000FF);
    sketchPoint(24, 40, "P", 0x0000FF);
    sketchText(154, 46, " +S", 0x0000FF);
    sketchText(28, 46, " -S", 0x0000FF);
    sketchText(52, 6, "基点", 0x000000);
    sketchText(130, 6, "方向点", 0x000000);
}

// ---- kind 14 ----

frmZ_Tyoku_Tyukan::frmZ_Tyoku_Tyukan(PrepcalcState& state)
    : CalcForm(state, "frmZ_Tyoku_Tyukan", kindInfo(14).menuText, 6510, Registers::One, nullptr)
{
    addDataFrame("fraData1", "Data1", {slot(1, "１点目"), slot(2, "２点目")});
    addResultFrame({value("txtPS", "S/2 ="), note("* S/2 は登録されません。")});
}

// Half the distance is a result too and is emptied with the point.
void frmZ_Tyoku_Tyukan::ClearResultFields() { clearFields({"txtPX", "txtPY", "txtPS", "txtPNo", "txtPName"}); }

void frmZ_Tyoku_Tyukan::ClearAfterRegistration() { ClearResultFields(); }

CalcReport::PageHead frmZ_Tyoku_Tyukan::ReportHead() const
{
    return {std::string(46, ' ') + "直 線 の 中 間 点 座 標 計 算"};
}

std::vector<std::string> frmZ_Tyoku_Tyukan::ReportLines(const std::vector<site::TrvRecord>& written)
{
    // S/2 is taken from its field because the point file does not hold it; the midpoint itself
    // comes from the file.
    return {CalcReport::TwoCells(SlotCell(1), SlotCell(2)),
            std::string(28, ' ') + "S/2 =" + calc::fun_Dbl_Format::Dbl_Format(text::Val(text("txtPS")), 11, 3) +
                "      [中間点] " + registeredCell(written)};
}

void frmZ_Tyoku_Tyukan::DrawSketch()
{
    sketchLine(20, 40, 204, 40);
    // P at 112 is halfway between 20 and 204.
    sketchPoint(20, 40, "1");
    sketchPoint(204, 40, "2");
    sketchPoint(112, 40, "P", 0x0000FF);
    sketchText(56, 46, "S/2");
    sketchText(148, 46, "S/2");
}

}  // namespace zv::prepcalc
