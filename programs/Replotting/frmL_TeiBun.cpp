/*
 * Runs one window for four ways of cutting a polygon with a straight line. Form_Load takes the way
 * from the global PlotTool, 120 to 123, keeps it in mode_ and shows the matching sketch, area box
 * and result rows. The calculate button checks the picks and entries, and calculate reads the
 * corners from the global AreaPickList, calls area_division and fills the result boxes.
 * Registration works on the window's boxes and is open only while offered_ is set. ClearInputs
 * also puts the global InputRow back to 1, so each new cut begins with new picks.
 */
#include "frmL_TeiBun.h"

#include "AreaDivision.h"
#include "bas_L_PrepcalcTouroku.h"
#include "calc/fun_Dbl_Format.h"
#include "calc/sub_Hr.h"
#include "calc/sub_Marume.h"
#include "CalcWindowParts.h"
#include "frmGR_Kukaku.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "site/sub_Str_Scan.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/FixedWindow.h"
#include "ui/Fonts.h"
#include "ui/PictureBox.h"
#include "ui/WaitCursor.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zv::replotting {

namespace {

using namespace calc_window;

// Adding 0.0 after the rounding turns a negative zero into a plain zero, so a tiny negative value
// does not end up as a zero with a minus sign.
std::string coordText(double v, int decimals)
{
    return calc::fun_Dbl_Format::Dbl_Format(calc::sub_Marume::Marume(v, decimals) + 0.0, 16, decimals);
}

// Does not stop anything by itself; each caller returns after it.
void dataError(const char* text)
{
    ui::MsgBox(text, ui::Icon::Critical, ui::Buttons::OK, "データエラー");
}

// The fixed sketch of the polygon: P1 top right, P2 top left, the sides between P2 and
// Pn-1 dashed, Pn bottom right; the division line in green from "2" on the bottom side to
// "1" on the top side (to P1 itself through the fixed point).
ui::PictureBox* sketch(QWidget* parent, const char* name, int kind)
{
    // All three sketches get the same place in the frame, and Form_Load leaves just one of them
    // visible.
    ui::PictureBox* p = ui::makePicture(parent, name, {120, 300, 3240, 2760});
    p->Scale(0, 0, 100, 100);
    p->setBackColor(ui::vbWhite);
    p->Line(82, 18, 20, 14, ui::vbBlack);    // P1-P2
    // Draws six dashes of height 6 with gaps of 6, leaning left and right in turn: i = 0 runs from
    // (20, 14) to (16, 20), i = 1 from (16, 26) to (20, 32). They stand for a run of sides of
    // unknown number.
    for (int i = 0; i < 6; ++i) p->Line(20 - i % 2 * 4, 14 + i * 12, 16 + i % 2 * 4, 20 + i * 12, ui::vbBlack);
    p->Line(20, 86, 86, 80, ui::vbBlack);    // Pn-1-Pn
    p->Line(86, 80, 82, 18, ui::vbBlack);    // Pn-P1
    // Print writes at the current position, so both coordinates are set before each call.
    auto text = [p](double x, double y, const char* t) {
        p->setCurrentX(x);
        p->setCurrentY(y);
        p->Print(t);
    };
    text(80, 6, "P1");
    text(12, 2, "P2");
    text(4, 88, "Pn-1");
    text(82, 84, "Pn");
    if (kind == 1) {   // slanted with the arrowhead at 1
        p->Line(62, 83, 50, 16, ui::vbGreen);
        p->Line(50, 16, 47, 25, ui::vbGreen);
        p->Line(50, 16, 54, 24, ui::vbGreen);
        text(48, 4, "1");
        text(62, 86, "2");
    } else if (kind == 2) {   // upright with the right-angle mark at 2
        p->Line(55, 83, 52, 16, ui::vbGreen);
        p->Line(55, 77, 60, 76, ui::vbRed);
        p->Line(60, 76, 60, 82, ui::vbRed);
        text(50, 4, "1");
        text(55, 86, "2");
    } else {   // from P1 down to 2
        p->Line(82, 18, 50, 83, ui::vbGreen);
        text(50, 86, "2");
    }
    return p;
}

}  // namespace

// Creates the controls for all four modes at once; which of them show is settled in Form_Load,
// when the mode is known.
frmL_TeiBun::frmL_TeiBun(frmGR_Kukaku& main, QWidget* parent) : ui::Form(parent), main_(main)
{
    setObjectName("frmL_TeiBun");
    setCaption("面積分割　定方向分割");
    ui::setFixedBorder(this);
    Frame1 = ui::makeFrame(this, "Frame1", "入力データ", {60, 60, 3480, 3600});
    Picture1 = sketch(Frame1, "Picture1", 1);
    Picture2 = sketch(Frame1, "Picture2", 2);
    Picture3 = sketch(Frame1, "Picture3", 3);
    ui::makeLabel(Frame1, "Label1", "分割面積", {120, 3120, 900, 225});
    // The three area boxes lie on top of each other, one per sketch. Code that needs the current
    // one asks areaBox().
    txtArea1 = ui::makeTextBox(Frame1, "txtArea1", {1020, 3080, 1500, 300});
    txtArea2 = ui::makeTextBox(Frame1, "txtArea2", {1020, 3080, 1500, 300});
    txtArea3 = ui::makeTextBox(Frame1, "txtArea3", {1020, 3080, 1500, 300});
    for (QLineEdit* b : {txtArea1, txtArea2, txtArea3}) b->setAlignment(Qt::AlignRight);
    ui::makeLabel(Frame1, "Label2", "㎡", {2580, 3120, 300, 225});
    // The angle label and box are children of Picture1, so hiding that sketch hides them too, and
    // the modes without a typed angle need no extra step.
    Label4 = ui::makeLabel(Picture1, "Label4", "方向角", {1860, 1620, 1200, 225});
    txtKaku = ui::makeTextBox(Picture1, "txtKaku", {1860, 1880, 1200, 300});
    txtKaku->setAlignment(Qt::AlignRight);
    lblComent = ui::makeLabel(this, "lblComent", "分割する多角形 　  （P1～Pn）を左回りに選択してください。",
                              {60, 3700, 3480, 450});
    lblComent->setWordWrap(true);
    ui::setForeColor(lblComent, ui::vbBlue);
    ui::shrinkFontToFit(lblComent);
    cmdClear = ui::makeButton(this, "cmdClear", "クリア", {60, 4200, 1100, 375});
    cmdKeisan = ui::makeButton(this, "cmdKeisan", "計算開始", {1250, 4200, 1100, 375});
    cmdEND = ui::makeButton(this, "cmdEND", "終了", {2440, 4200, 1100, 375});

    FrameKekka = ui::makeFrame(this, "FrameKekka", "計算結果", {60, 4650, 3480, 2640});
    const char* captions[] = {"Ｘ1 =", "Ｙ1 =", "Ｘ2 =", "Ｙ2 ="};
    const char* labelNames[] = {"Label12", "Label11", "Label13", "Label14"};
    const char* names[] = {"txtPX1", "txtPY1", "txtPX2", "txtPY2"};
    QLineEdit* results[4];
    QLabel* labels[4];
    // The first two labels are kept as members afterwards because the mode through a fixed point
    // hides them; the lower two stay visible in each mode.
    for (int i = 0; i < 4; ++i) {
        labels[i] = ui::makeLabel(FrameKekka, labelNames[i], captions[i], {120, 300 + 340 * i, 660, 225});
        results[i] = ui::makeTextBox(FrameKekka, names[i], {780, 260 + 340 * i, 2580, 300});
        results[i]->setFont(ui::japaneseFont(9, true));
        results[i]->setAlignment(Qt::AlignRight);
    }
    txtPX1 = results[0];
    txtPY1 = results[1];
    txtPX2 = results[2];
    txtPY2 = results[3];
    Label12 = labels[0];
    Label11 = labels[1];
    ui::makeLabel(FrameKekka, "Label5", "登録No　　点名", {780, 1640, 2580, 225});
    txtPNo1 = ui::makeTextBox(FrameKekka, "txtPNo1", {780, 1880, 900, 300});
    txtPName1 = ui::makeTextBox(FrameKekka, "txtPName1", {1740, 1880, 1620, 300});
    txtPNo2 = ui::makeTextBox(FrameKekka, "txtPNo2", {780, 2220, 900, 300});
    txtPName2 = ui::makeTextBox(FrameKekka, "txtPName2", {1740, 2220, 1620, 300});
    txtPNo1->setAlignment(Qt::AlignRight);
    txtPNo2->setAlignment(Qt::AlignRight);
    cmdToroku = ui::makeButton(this, "cmdToroku", "登録", {2340, 7320, 1200, 375});
    QLabel* note = ui::makeLabel(this, "lblNote", "* 登録したくない点は、登録Noを　空欄 にする。", {60, 7740, 3480, 225});
    ui::setForeColor(note, ui::vbBlue);
    ui::shrinkFontToFit(note);

    // Moving into an area box ends the picking, so the pick line in the main window is erased at
    // that moment.
    auto erase = [this] { main_.erasePickLine(); };
    for (QLineEdit* b : {txtArea1, txtArea2, txtArea3}) ui::onGotFocus(b, erase);
    for (QLineEdit* b : {txtArea1, txtArea2, txtArea3}) markNumber(b, "分割面積");
    markNumber(txtKaku, "方向角", true);
    markRegistration(txtPNo1, txtPName1, "登録No 1", "点名 1");
    markRegistration(txtPNo2, txtPName2, "登録No 2", "点名 2");
    // Only this area box leads on to the angle; the other two belong to modes without one and go
    // straight to the calculate button.
    onEnter(txtArea1, [this] { txtKaku->setFocus(); });
    onEnter(txtArea2, [this] { cmdKeisan->setFocus(); });
    onEnter(txtArea3, [this] { cmdKeisan->setFocus(); });
    onEnter(txtKaku, [this] { cmdKeisan->setFocus(); });
    onEnter(txtPNo1, [this] { txtPName1->setFocus(); });
    onEnter(txtPName1, [this] { txtPNo2->setFocus(); });
    onEnter(txtPNo2, [this] { txtPName2->setFocus(); });
    onEnter(txtPName2, [this] { cmdToroku->setFocus(); });
    connect(cmdClear, &QPushButton::clicked, this, [this] { cmdClear_Click(); });
    connect(cmdKeisan, &QPushButton::clicked, this, [this] { cmdKeisan_Click(); });
    connect(cmdToroku, &QPushButton::clicked, this, [this] { cmdToroku_Click(); });
    connect(cmdEND, &QPushButton::clicked, this, [this] { cmdEND_Click(); });
}

void frmL_TeiBun::Form_Load()
{
    auto& g = site::gs();
    Move(12200, 2100, 3700, 8400);
    ui::SetWinPos(this, Left(), Top(), Width(), Height());
    // A PlotTool outside 120 to 123 falls back to 120, and the result is written back so that the
    // main window and this form agree. For example, 113 becomes 120 while 122 stays 122.
    mode_ = g.PlotTool >= 120 && g.PlotTool <= 123 ? g.PlotTool : int16_t{120};
    g.PlotTool = mode_;
    static const char* const captions[] = {"面積分割　定方向分割", "面積分割　１辺に直角分割",
                                           "面積分割　対辺に平行分割", "面積分割　定点を通る分割"};
    // The index relies on the range enforced above: 120 gives entry 0 and 123 gives entry 3.
    setCaption(captions[mode_ - 120]);
    // Modes 120 and 122 both cut along a typed direction and share the first sketch and area box;
    // only the label of the angle differs.
    const bool slanted = mode_ == 120 || mode_ == 122;
    Picture1->setVisible(slanted);
    Picture2->setVisible(mode_ == 121);
    Picture3->setVisible(mode_ == 123);
    txtArea1->setVisible(slanted);
    txtArea2->setVisible(mode_ == 121);
    txtArea3->setVisible(mode_ == 123);
    Label4->setText(ui::qs(mode_ == 122 ? "対辺方向角" : "方向角"));
    // Through the fixed point the line starts at P1, which exists already, so the row for a first
    // new point is hidden.
    for (QWidget* w : std::initializer_list<QWidget*>{txtPX1, txtPY1, Label12, Label11, txtPNo1, txtPName1})
        w->setVisible(mode_ != 123);
    // Has to come after mode_ is set, because ClearInputs picks the area box by mode.
    ClearInputs();
    g.CoordDecimals = 6;
    for (QLineEdit* b : {txtPX1, txtPY1, txtPX2, txtPY2}) b->setEnabled(false);
}

// Must match the visibility set in Form_Load; otherwise the checks would read a box the user
// cannot see.
QLineEdit* frmL_TeiBun::areaBox() const
{
    return mode_ == 121 ? txtArea2 : mode_ == 123 ? txtArea3 : txtArea1;
}

void frmL_TeiBun::ClearInputs()
{
    areaBox()->clear();
    for (QLineEdit* b : {txtKaku, txtPX1, txtPY1, txtPX2, txtPY2, txtPNo1, txtPName1, txtPNo2, txtPName2}) b->clear();
    // An InputRow of 1 is also below the limit in cmdKeisan_Click, so no calculation runs until a
    // polygon has been picked again.
    site::gs().InputRow = 1;
    offered_ = false;
}

void frmL_TeiBun::cmdClear_Click()
{
    main_.erasePickLine();
    ClearInputs();
}

void frmL_TeiBun::cmdKeisan_Click()
{
    // Lowered before the checks; whichever of them fails, a result from an earlier run can no
    // longer be registered.
    offered_ = false;
    if (!ui::entriesAccepted(this)) return;
    auto& g = site::gs();
    // calculate reads rows 2 up to InputRow, so a value of 4 would give three corners and is
    // refused, while 5 gives four and is accepted.
    if (g.InputRow <= 4) {
        dataError("分割する多角形を左回り（P1～Pn）に選択してください。");
        g.InputRow = 1;
        return;
    }
    if (isEmpty(areaBox())) {
        dataError("分割面積を入力してください。");
        areaBox()->setFocus();
        return;
    }
    // Only these two modes need the angle box; for the others its content is neither checked nor
    // read.
    const bool withAngle = mode_ == 120 || mode_ == 122;
    if (withAngle && isEmpty(txtKaku)) {
        dataError("分割する方向角を入力してください。");
        txtKaku->setFocus();
        return;
    }
    try {
        // The entry is converted by Hr, and calculate works with the degrees it returns. Modes
        // without a typed direction pass 0.0 as a filler.
        const double direction = withAngle ? calc::sub_Hr::Hr(value(txtKaku)).degrees : 0.0;
        calculate(value(areaBox()), direction);
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        g.AbortFlag = 0;
    }
}

// Relies on cmdKeisan_Click for the checks, for lowering offered_ and for catching a RuntimeError;
// it has no handler of its own.
void frmL_TeiBun::calculate(double area, double direction)
{
    auto& g = site::gs();
    ui::WaitCursor wait;
    std::vector<calc::PlanePoint> corners;
    // Corners start at row 2 and keep the picking order: with InputRow at 6, rows 2, 3, 4, 5 and 6
    // give five corners.
    for (int row = 2; row <= g.InputRow; ++row) corners.push_back(readPoint(g.AreaPickList.at(static_cast<size_t>(row))));
    // The cast hands over the tool number unchanged, so the values of PolygonMode have to stay in
    // step with 120 to 123.
    const auto d = area_division::dividePolygon(corners, static_cast<area_division::PolygonMode>(mode_), area, direction);
    // The boxes are not touched on a refusal. They may still show an older result, but offered_ is
    // down and it cannot be registered.
    if (d.refusal) {
        ui::MsgBox(*d.refusal, ui::Icon::Critical, ui::Buttons::OK, "エラー");
        return;
    }
    const int dec = g.CoordDecimals;
    const int32_t last = lastRegisteredNo();
    // q2 is filled in for each mode, the point on the bottom side of the sketch; q1 follows only
    // where the line has a second new end.
    txtPX2->setText(ui::qs(coordText(d.q2.X, dec)));
    txtPY2->setText(ui::qs(coordText(d.q2.Y, dec)));
    // The single new point takes the first free number although it stands in the second row: after
    // 40 it gets 41. NextPointName is not advanced here.
    if (mode_ == 123) {
        txtPNo2->setText(ui::qs(std::to_string(last + 1)));
        txtPName2->setText(ui::qs(main_.NextPointName));
        offered_ = true;
        txtPName2->setFocus();
        return;
    }
    txtPX1->setText(ui::qs(coordText(d.q1.X, dec)));
    txtPY1->setText(ui::qs(coordText(d.q1.Y, dec)));
    txtPNo1->setText(ui::qs(std::to_string(last + 1)));
    txtPNo2->setText(ui::qs(std::to_string(last + 2)));
    txtPName1->setText(ui::qs(main_.NextPointName));
    // Advances NextPointName after the first box has taken it, so that the second box gets the
    // following name.
    site::sub_Str_Scan::Str_Scan(txtPName1->text().toStdString(), 1, main_.NextPointName);
    txtPName2->setText(ui::qs(main_.NextPointName));
    // Set once the boxes are complete, so an error on the way leaves the result closed to
    // registration.
    offered_ = true;
    txtPName1->setFocus();
}

void frmL_TeiBun::cmdToroku_Click()
{
    if (!offered_) {
        bas_L_PrepcalcTouroku::NothingToRegister();
        return;
    }
    if (!ui::entriesAccepted(this)) return;
    auto& g = site::gs();
    g.AbortFlag = 0;
    // mode_ is passed along with the window, since in mode 123 only the second row holds a point.
    const auto written = bas_L_PrepcalcTouroku::Register(this, mode_);
    if (g.AbortFlag != 0) {
        g.AbortFlag = 0;
        // When nothing was written, the result stays for another try. When at least one record
        // exists, the code carries on, and the window is cleared as after a full registration.
        if (written.empty()) return;
    }
    try {
        main_.NextPointName = bas_L_PrepcalcTouroku::nameAfter(written, main_.NextPointName);
    } catch (const text::RuntimeError& e) {
        // The records exist by now, so a failure to find the next name is only reported and the
        // clearing below still takes place.
        site::bas_GenbaKanri::ShowError(e);
    }
    ClearInputs();
}

void frmL_TeiBun::cmdEND_Click()
{
    // Releases the plot tool before unloading, so that the main window is not left with a division
    // mode whose window is gone.
    site::gs().PlotTool = 0;
    unload();
}

}  // namespace zv::replotting
