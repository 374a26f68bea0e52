/*
 * Runs the window that works out a block corner from three centre-line points, two half widths and
 * a cut length. There is no calculate button: Enter in txtW2 checks the picks and calls calculate,
 * which gets the geometry from block_points and fills the result boxes with coordinates, numbers
 * and names. Registration is given the window itself, so what stands in the boxes counts, and
 * offered_ tells whether they belong to a finished calculation. NextPointName is shared with the
 * main window and moves on as names are handed out.
 */
#include "frmL_TSumikiri.h"

#include "bas_L_PrepcalcTouroku.h"
#include "BlockPoints.h"
#include "calc/fun_Dbl_Format.h"
#include "calc/sub_Marume.h"
#include "CalcWindowParts.h"
#include "frmGR_Kukaku.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "site/sub_Str_Scan.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"
#include "ui/WaitCursor.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zv::replotting {

namespace {

using namespace calc_window;

// Rounds first and formats afterwards. Adding 0.0 turns a negative zero into a plain zero:
// -0.0000001 rounded to 6 decimals can come out as -0.0, which could otherwise show a minus sign.
std::string coordText(double v, int decimals)
{
    return calc::fun_Dbl_Format::Dbl_Format(calc::sub_Marume::Marume(v, decimals) + 0.0, 16, decimals);
}

}  // namespace

// Builds the controls from small tables and then copies the pointers to the named members, which
// the rest of the class uses.
frmL_TSumikiri::frmL_TSumikiri(frmGR_Kukaku& main, QWidget* parent) : ui::Form(parent), main_(main)
{
    setObjectName("frmL_TSumikiri");
    setCaption("街区点　直線部隅切計算");
    Frame1 = ui::makeFrame(this, "Frame1", "入力データ", {60, 60, 3480, 3000});
    ui::makeLabel(Frame1, "Label1", "登録No　　点名", {1020, 240, 2340, 225});
    const struct {
        const char* caption;
        const char* valueCaption;
        int top;
    } rows[] = {{"中心点 1", "幅員", 540}, {"中心頂点", "隅切長", 1380}, {"中心点 2", "幅員", 2220}};
    // First index is the point row, second is number, name and value box. Each cell is filled in
    // the loop before the members are assigned from it.
    QLineEdit* boxes[3][3];
    for (int i = 0; i < 3; ++i) {
        const std::string k = std::to_string(i + 1);
        const int top = rows[i].top;
        ui::makeLabel(Frame1, "lblPoint" + k, rows[i].caption, {120, top + 40, 880, 225});
        boxes[i][0] = ui::makeTextBox(Frame1, "txtNo" + k, {1020, top, 780, 300});
        boxes[i][1] = ui::makeTextBox(Frame1, "txtName" + k, {1860, top, 1500, 300});
        ui::makeLabel(Frame1, "lblValue" + k, rows[i].valueCaption, {1020, top + 420, 780, 225});
        // The middle row belongs to the centre vertex and takes the cut length, so its value box
        // is txtL; the outer rows take the road widths.
        const char* valueName = i == 0 ? "txtW1" : i == 1 ? "txtL" : "txtW2";
        boxes[i][2] = ui::makeTextBox(Frame1, valueName, {1860, top + 380, 900, 300});
        // The "(1/2)" mark stands beside the two widths only, since half the road width is entered
        // there; the cut length is entered in full.
        if (i != 1) ui::makeLabel(Frame1, "lblHalf" + k, "(1/2)", {2820, top + 420, 540, 225});
    }
    txtNo1 = boxes[0][0];
    txtName1 = boxes[0][1];
    txtW1 = boxes[0][2];
    txtNo2 = boxes[1][0];
    txtName2 = boxes[1][1];
    txtL = boxes[1][2];
    txtNo3 = boxes[2][0];
    txtName3 = boxes[2][1];
    txtW2 = boxes[2][2];

    Frame2 = ui::makeFrame(this, "Frame2", "計算結果", {60, 3120, 3480, 3240});
    const char* captions[] = {"Ｘ1 =", "Ｙ1 =", "Ｘ2 =", "Ｙ2 ="};
    const char* names[] = {"txtPX1", "txtPY1", "txtPX2", "txtPY2"};
    QLineEdit* results[4];
    // Rows are 360 apart, so the boxes start at 260, 620, 980 and 1340, each 40 above its label to
    // line up the text.
    for (int i = 0; i < 4; ++i) {
        ui::makeLabel(Frame2, std::string("lblP") + std::to_string(i + 1), captions[i], {120, 300 + 360 * i, 660, 225});
        results[i] = ui::makeTextBox(Frame2, names[i], {780, 260 + 360 * i, 2580, 300});
        results[i]->setFont(ui::japaneseFont(9, true));
        results[i]->setAlignment(Qt::AlignRight);
    }
    txtPX1 = results[0];
    txtPY1 = results[1];
    txtPX2 = results[2];
    txtPY2 = results[3];
    ui::makeLabel(Frame2, "Label2", "登録No　　点名", {780, 1740, 2580, 225});
    txtPNo1 = ui::makeTextBox(Frame2, "txtPNo1", {780, 2000, 900, 300});
    txtPName1 = ui::makeTextBox(Frame2, "txtPName1", {1740, 2000, 1620, 300});
    txtPNo2 = ui::makeTextBox(Frame2, "txtPNo2", {780, 2360, 900, 300});
    txtPName2 = ui::makeTextBox(Frame2, "txtPName2", {1740, 2360, 1620, 300});
    cmdToroku = ui::makeButton(Frame2, "cmdToroku", "登録", {2160, 2760, 1200, 375});
    lblNote = ui::makeLabel(this, "lblNote", "* 登録したくない点は、登録Noを空欄 にする", {60, 6420, 3480, 225});
    ui::setForeColor(lblNote, ui::vbRed);

    markNumber(txtW1, "中心点 1 の幅員");
    markNumber(txtL, "隅切長");
    markNumber(txtW2, "中心点 2 の幅員");
    markRegistration(txtPNo1, txtPName1, "登録No 1", "点名 1");
    markRegistration(txtPNo2, txtPName2, "登録No 2", "点名 2");
    onEnter(txtW1, [this] { txtL->setFocus(); });
    onEnter(txtL, [this] { txtW2->setFocus(); });
    // The last entry of the chain starts the calculation instead of moving the focus; calculate
    // then sets the focus to the first name.
    onEnter(txtW2, [this] { txtW2_Enter(); });
    onEnter(txtPNo1, [this] { txtPName1->setFocus(); });
    onEnter(txtPName1, [this] { txtPNo2->setFocus(); });
    onEnter(txtPNo2, [this] { txtPName2->setFocus(); });
    onEnter(txtPName2, [this] { cmdToroku->setFocus(); });
    connect(cmdToroku, &QPushButton::clicked, this, [this] { cmdToroku_Click(); });
}

void frmL_TSumikiri::Form_Load()
{
    Move(10750, 1050, 3690, 7170);
    // Uses the position and size read back from the window, so it has to follow Move.
    ui::SetWinPos(this, Left(), Top(), Width(), Height());
    auto& g = site::gs();
    g.PlotTool = 113;
    g.InputRow = 1;
    ClearInputs();
    // calculate reads this for the rounding of all four coordinate boxes.
    g.CoordDecimals = 6;
    // Picked points and computed coordinates are display only; the registration numbers and names
    // stay open for editing.
    for (QLineEdit* b : {txtNo1, txtNo2, txtNo3, txtName1, txtName2, txtName3, txtPX1, txtPY1, txtPX2, txtPY2})
        b->setEnabled(false);
}

// Emptying the boxes and dropping offered_ belong together: with the flag left up, the register
// button would go on to work with blank boxes.
void frmL_TSumikiri::ClearInputs()
{
    for (QLineEdit* b : {txtNo1, txtName1, txtNo2, txtName2, txtNo3, txtName3, txtW1, txtW2, txtL, txtPX1, txtPY1,
                         txtPX2, txtPY2, txtPNo1, txtPName1, txtPNo2, txtPName2})
        b->clear();
    offered_ = false;
}

void frmL_TSumikiri::txtW2_Enter()
{
    // Withdrawn before the first check, so that an earlier result still standing in the boxes
    // cannot be registered after a failed attempt.
    offered_ = false;
    if (!ui::entriesAccepted(this)) return;
    const struct {
        QLineEdit* box;
        const char* text;
    } picks[] = {{txtNo1, "中心点１を展開図から選んでください。"},
                 {txtNo2, "中心頂点を展開図から選んでください。"},
                 {txtNo3, "中心点２を展開図から選んでください。"}};
    // The loop stops at the first point not yet picked, so the user sees one message at a time, in
    // picking order.
    for (const auto& p : picks)
        if (isEmpty(p.box)) {
            ui::MsgBox(p.text, ui::Icon::Critical, ui::Buttons::OK, "データエラー");
            return;
        }
    calculate();
}

// Leaves offered_ alone on failure and relies on txtW2_Enter having lowered it.
void frmL_TSumikiri::calculate()
{
    auto& g = site::gs();
    ui::WaitCursor wait;
    try {
        const calc::PlanePoint p1 = readPoint(txtNo1->text().toStdString());
        const calc::PlanePoint p2 = readPoint(txtNo2->text().toStdString());
        const calc::PlanePoint p3 = readPoint(txtNo3->text().toStdString());
        const auto corner =
            block_points::straightRoadCorner(p1, p2, p3, value(txtW1), value(txtW2), value(txtL));
        // No corner comes back when the three points lie on one line, because the road edges then
        // have no single intersection.
        if (!corner) {
            ui::MsgBox("中心点１・中心頂点・中心点２が一直線上にあるため、街区の角が求まりません。", ui::Icon::Critical,
                       ui::Buttons::OK, "データエラー");
            return;
        }
        // Read once, so that both offered numbers count from the same base: with 40 as the last
        // number they are 41 and 42.
        const int32_t last = lastRegisteredNo();
        const int dec = g.CoordDecimals;
        txtPX1->setText(ui::qs(coordText(corner->cut1.X, dec)));
        txtPY1->setText(ui::qs(coordText(corner->cut1.Y, dec)));
        txtPNo1->setText(ui::qs(std::to_string(last + 1)));
        txtPName1->setText(ui::qs(main_.NextPointName));
        // Decides between one and two result points; cut2 is used only when a cut was made.
        if (corner->cut) {
            txtPX2->setText(ui::qs(coordText(corner->cut2.X, dec)));
            txtPY2->setText(ui::qs(coordText(corner->cut2.Y, dec)));
            txtPNo2->setText(ui::qs(std::to_string(last + 2)));
            // NextPointName is advanced between the two names, so the second box gets the one
            // following the first. Without a cut it is not advanced here.
            site::sub_Str_Scan::Str_Scan(txtPName1->text().toStdString(), 1, main_.NextPointName);
            txtPName2->setText(ui::qs(main_.NextPointName));
        } else {
            // Only the corner: nothing of an earlier second point may be registered with it.
            for (QLineEdit* b : {txtPX2, txtPY2, txtPNo2, txtPName2}) b->clear();
        }
        // Raised after the last box is filled; an error thrown earlier leaves a half-filled result
        // that cannot be registered.
        offered_ = true;
        txtPName1->setFocus();
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        g.AbortFlag = 0;
    }
}

void frmL_TSumikiri::cmdToroku_Click()
{
    if (!offered_) {
        bas_L_PrepcalcTouroku::NothingToRegister();
        return;
    }
    if (!ui::entriesAccepted(this)) return;
    auto& g = site::gs();
    // Cleared before the call so that a nonzero value afterwards can only come from this
    // registration.
    g.AbortFlag = 0;
    const auto written = bas_L_PrepcalcTouroku::Register(this, 113);
    if (g.AbortFlag != 0) {
        // Refused by the capacity of the point file: the window keeps its points.
        g.AbortFlag = 0;
        // With nothing written the result stays on offer. If one of two points was written, the
        // code goes on, takes the next name from that record and empties the window.
        if (written.empty()) return;
    }
    try {
        main_.NextPointName = bas_L_PrepcalcTouroku::nameAfter(written, main_.NextPointName);
    } catch (const text::RuntimeError& e) {
        // The points are already written at this stage, so an error in finding the next name is
        // reported but does not keep the window from being cleared.
        site::bas_GenbaKanri::ShowError(e);
    }
    ClearInputs();
}

}  // namespace zv::replotting
