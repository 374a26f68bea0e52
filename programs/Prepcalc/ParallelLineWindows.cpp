/*
 * Builds the input windows for the two kinds of parallel line and turns their fields into report
 * lines. Enter in the last width field checks the picked points and hands over to the inherited
 * Calculate, which is reached from nowhere else in these classes' own code. After a registration,
 * Check1 decides whether the inputs stay for the next calculation or the whole window is emptied.
 * The report lines are put together from the fields still standing in the window and from points
 * read back from the point file, so they must be made before the fields are cleared.
 */
#include "ParallelLineWindows.h"

#include "PrepcalcState.h"
#include "text/LegacyText.h"
#include "ui/Colors.h"

#include <QCheckBox>
#include <QPushButton>

#include <cmath>

namespace zv::prepcalc {

namespace {

// The side a signed width lies on, and the width without its sign.
std::string sideAndWidth(const std::string& field, const char* right, const char* left)
{
    // A width of 0 takes the right-hand text because the test is >= 0; a field holding "-2.5"
    // takes the left-hand one.
    const double w = text::Val(field);
    return std::string(w >= 0 ? right : left) + CalcReport::Metres(w, 8);
}

}  // namespace

// ---- kind 6 ----

frmZ_3Ten_Hei::frmZ_3Ten_Hei(PrepcalcState& state)
    : CalcForm(state, "frmZ_3Ten_Hei", kindInfo(6).menuText, 8490, Registers::One, "連続計算")
{
    cmdDataClear = addPanelButton("cmdDataClear", "クリア");
    connect(cmdDataClear, &QPushButton::clicked, this, [this] { ClearAll(); });
    addDataFrame("fraData1", "Data1", {slot(1, "１点目"), value("txtW1", "±Ｗ1=")});
    addDataFrame("fraData2", "Data2", {slot(2, "2点目")});
    addDataFrame("fraData3", "Data3", {slot(3, "３点目"), value("txtW2", "±Ｗ2=")});
    addResultFrame();
    onEnter("txtW1", [this] { setFocusTo("txtW2"); });
    onEnter("txtW2", [this] { txtW2_Enter(); });
}

void frmZ_3Ten_Hei::txtW2_Enter()
{
    // The && chain stops at the first missing input, so one message appears at a time and
    // Calculate runs with all five inputs present. Here a blank width is refused, while the kind
    // 15 window accepts it as 0.
    if (need("txtNo1", "１点目をリストから選んでください。", false) &&
        need("txtNo2", "２点目をリストから選んでください。", false) &&
        need("txtNo3", "３点目をリストから選んでください。", false) && need("txtW1", "Ｗ1を入力してください。", true) &&
        need("txtW2", "Ｗ2を入力してください。", true))
        Calculate();
}

void frmZ_3Ten_Hei::ClearAll()
{
    clearFields({"txtNo1", "txtNo2", "txtNo3", "txtName1", "txtName2", "txtName3", "txtW1", "txtW2"});
    ClearResultFields();
}

// Inputs are left alone, which is what lets a chain go on with the same widths.
void frmZ_3Ten_Hei::ClearResultFields() { clearFields({"txtPX", "txtPY", "txtPNo", "txtPName"}); }

void frmZ_3Ten_Hei::ClearAfterRegistration()
{
    // Walking along a chain, the chain and both widths stay for the next pick.
    if (Check1->isChecked())
        ClearResultFields();
    else
        ClearAll();
}

CalcReport::PageHead frmZ_3Ten_Hei::ReportHead() const
{
    // The third "m" stands under the decimal point of the width column.
    return {std::string(44, ' ') + "３ 点 に 平 行 の 交 点 座 標 計 算", CalcReport::StandardHeading,
            std::string(40, ' ') + "m" + std::string(12, ' ') + "m" + std::string(25, ' ') + "m" +
                std::string(10, ' ') + "m" + std::string(12, ' ') + "m"};
}

std::vector<std::string> frmZ_3Ten_Hei::ReportLines(const std::vector<site::TrvRecord>& written)
{
    // The vertex, point 2, stands on its own line between the two outer points, each of which
    // carries its width. The intersection is read back by the number of the last record written,
    // so at least one record must have been registered.
    return {std::string(9, ' ') + SlotCell(1) + std::string(12, ' ') + sideAndWidth(text("txtW1"), "右側へ", "左側へ"),
            std::string(53, ' ') + "頂点  " + SlotCell(2),
            std::string(9, ' ') + SlotCell(3) + std::string(12, ' ') + sideAndWidth(text("txtW2"), "右側へ", "左側へ"),
            CalcReport::ResultLine("[交点]", CalcReport::PointCell(CalcReport::ReadPoint(written.back().No)))};
}

void frmZ_3Ten_Hei::DrawSketch()
{
    // Black is the surveyed chain 1-2-3. The red parallel lies right of 1-2 (+W1) and the blue one
    // is marked -W2; colour values hold blue in the high byte, so 0xFF0000 is the same blue as
    // vbBlue.
    sketchLine(16, 58, 80, 20);
    sketchLine(80, 20, 208, 40);
    sketchLine(36, 62, 96, 30, ui::vbRed);
    sketchLine(96, 30, 206, 48, 0xFF0000);
    sketchPoint(16, 58, "1");
    sketchPoint(80, 20, "2");
    sketchPoint(208, 40, "3");
    sketchPoint(96, 30, "P", ui::vbRed);
    sketchText(50, 50, "+W1", ui::vbRed);
    sketchText(150, 44, "-W2", ui::vbBlue);
}

// ---- kind 15 ----

frmZ_Tyoku_Hei::frmZ_Tyoku_Hei(PrepcalcState& state)
    : CalcForm(state, "frmZ_Tyoku_Hei", kindInfo(15).menuText, 7960, Registers::Two, "Data1 固定")
{
    addDataFrame("fraData1", "Data1", {slot(1, "１点目"), slot(2, "２点目")});
    addDataFrame("fraData2", "Data2", {value("txtW", " ±Ｗ=")});
    addResultFrame();
    onEnter("txtW", [this] { txtW_Enter(); });
}

void frmZ_Tyoku_Hei::txtW_Enter()
{
    // A blank width counts as 0.
    if (!need("txtNo1", "１点目をリストから選んでください。", false) ||
        !need("txtNo2", "２点目をリストから選んでください。", false))
        return;
    Calculate();
    // The colour follows the width field and is set whatever came of Calculate.
    SetResultColor();
}

void frmZ_Tyoku_Hei::SetResultColor()
{
    const double w = text::Val(text("txtW"));
    uint32_t colour;
    // The zero test has to come first: 0 is also below 0.000001, so a blank width would otherwise
    // be coloured as a left-hand parallel.
    if (std::fabs(w) < 1e-12)
        colour = ui::vbBlack;
    else if (w < 0.000001)
        colour = ui::vbBlue;
    else if (w > 0.000001)
        colour = ui::vbRed;
    else
        return;
    for (const char* label : {"lblX1", "lblY1", "lblX2", "lblY2"})
        setForeColor(label, colour);
}

void frmZ_Tyoku_Hei::ClearAll()
{
    clearFields({"txtNo1", "txtName1", "txtNo2", "txtName2", "txtW"});
    ClearResultFields();
}

void frmZ_Tyoku_Hei::ClearResultFields()
{
    clearFields({"txtPX1", "txtPY1", "txtPX2", "txtPY2", "txtPNo1", "txtPName1", "txtPNo2", "txtPName2"});
}

void frmZ_Tyoku_Hei::ClearAfterRegistration()
{
    // With Check1 on, the two points and the width all stay, and the focus goes back to the width
    // to be overtyped.
    if (Check1->isChecked())
        ClearResultFields();
    else
        ClearAll();
    setFocusTo("txtW");
}

CalcReport::PageHead frmZ_Tyoku_Hei::ReportHead() const
{
    return {std::string(46, ' ') + "直 線 の 平 行 線 座 標 計 算"};
}

std::vector<std::string> frmZ_Tyoku_Hei::ReportLines(const std::vector<site::TrvRecord>&)
{
    // A point left out of the registration (number 0 or blank) is not read from the
    // point file: its cell shows the coordinates the window computed, without number
    // and name.
    auto cell = [this](const char* no, const char* X, const char* Y) {
        // A blank number field is read as 0 and so takes the same path as a typed 0.
        const int32_t number = text::CLng(text::Val(text(no)));
        if (number > 0)
            return CalcReport::PointCell(CalcReport::ReadPoint(number));
        return CalcReport::UnregisteredCell(text::Val(text(X)), text::Val(text(Y)));
    };
    // The written records are not used: with one of the two points left out, their position would
    // not tell which result they belong to, whereas txtPNo1 and txtPNo2 do.
    return {CalcReport::TwoCells(SlotCell(1), SlotCell(2)),
            "          [計算点]           " + sideAndWidth(text("txtW"), "右側 W=", "左側 W="),
            CalcReport::TwoCells(cell("txtPNo1", "txtPX1", "txtPY1"), cell("txtPNo2", "txtPX2", "txtPY2"))};
}

void frmZ_Tyoku_Hei::DrawSketch()
{
    // Seen from point 1 towards point 2 the right side is down the sketch, so +W is drawn below
    // the line and -W above it.
    sketchLine(20, 33, 204, 33);
    sketchLine(20, 12, 204, 12, ui::vbBlue);
    sketchLine(20, 54, 204, 54, ui::vbRed);
    sketchPoint(20, 33, "1");
    sketchPoint(204, 33, "2");
    sketchText(100, 2, " －Ｗ", ui::vbBlue);
    sketchText(100, 44, " ＋Ｗ", ui::vbRed);
}

}  // namespace zv::prepcalc
