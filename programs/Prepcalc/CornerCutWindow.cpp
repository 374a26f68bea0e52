/*
 * Builds the window for cutting off a corner, given by three picked points with the vertex in the
 * middle and a typed cut length. Enter in txtL checks the points, normalises the length, runs the
 * inherited Calculate and turns the result labels red; clearing the results turns them black
 * again. The report combines the fields on the window with the angle and distance kept in
 * PrepcalcState.
 */
#include "CornerCutWindow.h"

#include "bas_Z_PrepcalcData.h"
#include "calc/fun_Dbl_Format.h"
#include "PrepcalcState.h"
#include "text/LegacyText.h"
#include "ui/Colors.h"
#include "ui/DialogService.h"

#include <QCheckBox>
#include <QLabel>

#include <cmath>

namespace zv::prepcalc {

frmZ_Sumikiri::frmZ_Sumikiri(PrepcalcState& state)
    : CalcForm(state, "frmZ_Sumikiri", kindInfo(16).menuText, 8430, Registers::Two, "Data1 固定")
{
    addDataFrame("fraData1", "Data1", {slot(1, "１点目"), slot(2, "頂点"), slot(3, "２点目")});
    addDataFrame("fraData2", "Data2", {value("txtL", "L =")});
    addResultFrame({value("txtAngl", "θ =")});
    // The routing and the colouring know the angle's label by this name.
    findChild<QLabel*>("lbl_txtAngl")->setObjectName("lblAngl");
    onEnter("txtL", [this] { txtL_Enter(); });
}

void frmZ_Sumikiri::txtL_Enter()
{
    if (!need("txtNo1", "１点目をリストから選んでください。", false) ||
        !need("txtNo2", "２点目をリストから選んでください。", false) ||
        !need("txtNo3", "３点目をリストから選んでください。", false))
        return;
    // The length of the cut has no side: a typed minus is dropped.
    const double l = std::fabs(text::Val(text("txtL")));
    // The unsigned value is written back because ReportLines prints txtL without dropping a sign
    // itself: a typed -3 becomes 3 in the field and in the report.
    setText("txtL", text::plainNumber(l));
    if (l < 1e-12) {
        ui::MsgBox("隅切長を入力してください。", ui::Icon::Critical, ui::Buttons::OK, "エラー");
        setFocusTo("txtL");
        return;
    }
    Calculate();
    colourResults(ui::vbRed);
}

void frmZ_Sumikiri::colourResults(uint32_t bgr)
{
    // CalcWindow::setForeColor skips a name it cannot find, so a label renamed elsewhere would
    // simply keep its colour.
    for (const char* label : {"lblAngl", "lblX1", "lblY1", "lblX2", "lblY2"})
        setForeColor(label, bgr);
}

void frmZ_Sumikiri::ClearAll()
{
    clearFields({"txtNo1", "txtName1", "txtNo2", "txtName2", "txtNo3", "txtName3", "txtL"});
    ClearResults();
}

void frmZ_Sumikiri::ClearResults()
{
    clear("txtAngl");
    bas_Z_PrepcalcData::ClearResults2(*this);
    colourResults(ui::vbBlack);
}

void frmZ_Sumikiri::ClearAfterRegistration()
{
    // With Check1 ticked the length stays along with the three points, and only the results go.
    if (Check1->isChecked())
        ClearResults();
    else
        ClearAll();
    setFocusTo("txtL");
}

CalcReport::PageHead frmZ_Sumikiri::ReportHead() const { return {text::Space(48) + "隅   切   座   標   計   算"}; }

std::vector<std::string> frmZ_Sumikiri::ReportLines(const std::vector<site::TrvRecord>&)
{
    const PrepcalcState& s = state();
    // The cut length L and the cut-off length l both end in column 94, which keeps their decimal
    // points in line.
    return {text::Space(9) + SlotCell(1) + "          ( 隅切長     ) L =" +
                calc::fun_Dbl_Format::Dbl_Format(text::Val(text("txtL")), 9, 3),
            text::Space(9) + SlotCell(2) + "          ( 交　角     ) θ=" + CalcReport::HmsText(s.ResultAngle[1]),
            text::Space(9) + SlotCell(3) + "          ( 隅切剪除長 ) l =" + calc::fun_Dbl_Format::Dbl_Format(s.ResultDist[1], 9, 3),
            "          [計算点]", CalcReport::TwoCells(ResultCell(1), ResultCell(2))};
}

void frmZ_Sumikiri::DrawSketch()
{
    sketchLine(30, 60, 150, 60);
    sketchLine(150, 60, 150, 6);
    // Both ends of the cut are drawn 40 units from V, at x = 150 - 40 and y = 60 - 40.
    sketchLine(110, 60, 150, 20, ui::vbRed);
    sketchPoint(30, 60, "1");
    sketchPoint(150, 60, "V");
    sketchPoint(150, 6, "2");
    sketchPoint(110, 60, "P1", ui::vbRed);
    sketchPoint(150, 20, "P2", ui::vbRed);
    sketchText(112, 30, "L", ui::vbRed);
    sketchText(136, 50, "θ");
}

}  // namespace zv::prepcalc
