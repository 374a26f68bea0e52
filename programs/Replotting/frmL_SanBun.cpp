/*
 * Runs the window that divides a triangle into three parts. The constructor lays out the controls,
 * Form_Load sets the shared globals, and the calculate button checks the entries before
 * CalculateDivision hands three points and two areas to area_division. The resulting points go
 * both to the list and to ResultPoints, and registration writes ResultPoints, not the list text.
 * That makes calculated_ the gate between the two steps: it is raised only after a calculation
 * that went through. NextPointName in the main window supplies the offered name and is moved on
 * when a result is offered and again after registration.
 */
#include "frmL_SanBun.h"

#include "AreaDivision.h"
#include "bas_L_PrepcalcTouroku.h"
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
#include <QListWidget>
#include <QPushButton>

namespace zv::replotting {

namespace {

using namespace calc_window;

// Shared by the constructor, Form_Load and cmdClear_Click, so the first prompt reads the same in
// all three.
constexpr const char* kPickFirst = "分割する三角形   （P1～P3）を左回りに展開図から選んでください。";

// Only shows the message; the caller has to return by itself to stop the calculation.
void dataError(const char* text)
{
    ui::MsgBox(text, ui::Icon::Critical, ui::Buttons::OK, "データエラー");
}

}  // namespace

// The parent given to each control decides where its position counts from: the name and area boxes
// sit on Picture1, the result controls in FrameKekka. No global is touched before Form_Load.
frmL_SanBun::frmL_SanBun(frmGR_Kukaku& main, QWidget* parent) : ui::Form(parent), main_(main)
{
    setObjectName("frmL_SanBun");
    setCaption("面積分割　三角形の３分割");
    ui::setFixedBorder(this);
    Picture1 = ui::makePicture(this, "Picture1", {60, 60, 5300, 3000});
    // Scale comes before the drawing because the lines and texts below use a 0 to 100 grid: P1 at
    // (50, 10) is halfway across near the top, P2 at (8, 88) near the lower left corner.
    Picture1->Scale(0, 0, 100, 100);
    Picture1->setBackColor(ui::vbWhite);
    Picture1->Line(50, 10, 8, 88, ui::vbBlack);
    Picture1->Line(8, 88, 92, 88, ui::vbBlack);
    Picture1->Line(92, 88, 50, 10, ui::vbBlack);
    Picture1->Line(48, 55, 30, 47, ui::vbGreen);   // 4 - 1
    Picture1->Line(48, 55, 48, 88, ui::vbGreen);   // 4 - 2
    Picture1->Line(48, 55, 69, 49, ui::vbGreen);   // 4 - 3
    // Print writes at the current position, so both coordinates are set anew for each label.
    auto text = [this](double x, double y, const char* t) {
        Picture1->setCurrentX(x);
        Picture1->setCurrentY(y);
        Picture1->Print(t);
    };
    text(47, 2, "P1");
    text(1, 90, "P2");
    text(93, 90, "P3");
    text(26, 40, "1");
    text(49, 90, "2");
    text(71, 42, "3");
    text(50, 56, "4");
    // x = 8000 lies to the right of the window, which Form_Load makes 5550 wide. The calculation
    // reads its points through the numbers in these boxes; the visible name boxes play no part in
    // it.
    txtNo1 = ui::makeTextBox(this, "txtNo1", {8000, 60, 700, 300});
    txtNo2 = ui::makeTextBox(this, "txtNo2", {8000, 400, 700, 300});
    txtNo3 = ui::makeTextBox(this, "txtNo3", {8000, 740, 700, 300});
    txtName1 = ui::makeTextBox(Picture1, "txtName1", {3060, 60, 1500, 300});
    txtName2 = ui::makeTextBox(Picture1, "txtName2", {60, 2280, 1300, 300});
    txtName3 = ui::makeTextBox(Picture1, "txtName3", {3900, 2280, 1300, 300});
    ui::makeLabel(Picture1, "Label1", "分割面積 １", {120, 1500, 1200, 225});
    txtArea1 = ui::makeTextBox(Picture1, "txtArea1", {120, 1760, 1100, 300});
    ui::makeLabel(Picture1, "Label2", "㎡", {1260, 1800, 300, 225});
    ui::makeLabel(Picture1, "Label3", "分割面積 ２", {3900, 1500, 1200, 225});
    txtArea2 = ui::makeTextBox(Picture1, "txtArea2", {3700, 1760, 1100, 300});
    ui::makeLabel(Picture1, "Label4", "㎡", {4840, 1800, 300, 225});
    txtArea1->setAlignment(Qt::AlignRight);
    txtArea2->setAlignment(Qt::AlignRight);
    lblCment = ui::makeLabel(this, "lblCment", kPickFirst, {60, 3120, 5300, 225});
    ui::setForeColor(lblCment, ui::vbBlue);
    cmdClear = ui::makeButton(this, "cmdClear", "データクリア", {60, 3420, 1500, 375});
    cmdKeisan = ui::makeButton(this, "cmdKeisan", "計算開始", {1960, 3420, 1500, 375});
    cmdEND = ui::makeButton(this, "cmdEND", "終了", {3860, 3420, 1500, 375});
    FrameKekka = ui::makeFrame(this, "FrameKekka", "計算結果", {60, 3900, 5300, 2100});
    List1 = ui::makeList(FrameKekka, "List1", {120, 260, 5060, 1200});
    List1->setFont(ui::japaneseFont(9, true));
    ui::makeLabel(FrameKekka, "Label5", "登録開始No　点名", {120, 1560, 1800, 225});
    txtPNo = ui::makeTextBox(FrameKekka, "txtPNo", {1980, 1520, 800, 300});
    txtPNo->setAlignment(Qt::AlignRight);
    txtPName = ui::makeTextBox(FrameKekka, "txtPName", {2840, 1520, 1300, 300});
    cmdToroku = ui::makeButton(FrameKekka, "cmdToroku", "登録", {4200, 1480, 980, 375});

    markNumber(txtArea1, "分割面積 １");
    markNumber(txtArea2, "分割面積 ２");
    markRegistration(txtPNo, txtPName, "登録開始No");
    // Enter leads from area 1 to area 2 to the calculate button, and the prompt follows. Nothing
    // is checked on the way; cmdKeisan_Click does that.
    onEnter(txtArea1, [this] {
        lblCment->setText(ui::qs("分割面積（２）を入力してください。"));
        txtArea2->setFocus();
    });
    onEnter(txtArea2, [this] {
        lblCment->setText(ui::qs("全てを入力したら 「計算開始」して  ください。"));
        cmdKeisan->setFocus();
    });
    onEnter(txtPNo, [this] { txtPName->setFocus(); });
    onEnter(txtPName, [this] { cmdToroku->setFocus(); });
    connect(cmdClear, &QPushButton::clicked, this, [this] { cmdClear_Click(); });
    connect(cmdKeisan, &QPushButton::clicked, this, [this] { cmdKeisan_Click(); });
    connect(cmdToroku, &QPushButton::clicked, this, [this] { cmdToroku_Click(); });
    connect(cmdEND, &QPushButton::clicked, this, [this] { cmdEND_Click(); });
}

void frmL_SanBun::Form_Load()
{
    auto& g = site::gs();
    Move(12200, 2100, 5550, 6480);
    // Uses the position and size read back from the window, so it has to follow Move.
    ui::SetWinPos(this, Left(), Top(), Width(), Height());
    g.PlotTool = 124;
    ClearInputs();
    // CalculateDivision passes this value on to divideTriangle, so it must be set before the first
    // calculation.
    g.CoordDecimals = 6;
    for (QLineEdit* b : {txtNo1, txtNo2, txtNo3}) b->setVisible(false);
    for (QLineEdit* b : {txtName1, txtName2, txtName3}) b->setEnabled(false);
    g.InputRow = 1;
    lblCment->setText(ui::qs(kPickFirst));
}

// Also runs after a complete registration. Dropping calculated_ together with the list keeps a
// second click on the register button from writing the same points again.
void frmL_SanBun::ClearInputs()
{
    for (QLineEdit* b : {txtName1, txtName2, txtName3, txtArea1, txtArea2, txtPNo, txtPName}) b->clear();
    List1->clear();
    calculated_ = false;
}

void frmL_SanBun::cmdClear_Click()
{
    ClearInputs();
    site::gs().InputRow = 1;
    lblCment->setText(ui::qs(kPickFirst));
}

void frmL_SanBun::cmdKeisan_Click()
{
    // Whatever stops this calculation, the points of an earlier one are no longer offered.
    calculated_ = false;
    if (!ui::entriesAccepted(this)) return;
    const struct {
        QLineEdit* box;
        const char* text;
    } picks[] = {{txtNo1, "（Ｐ１）を展開図から選んでください。"},
                 {txtNo2, "（Ｐ２）を展開図から選んでください。"},
                 {txtNo3, "（Ｐ３）を展開図から選んでください。"}};
    // An empty number box means that this corner has not been picked. The focus stays where it is,
    // because the box is hidden and the answer is a pick in the plot.
    for (const auto& p : picks)
        if (isEmpty(p.box)) {
            dataError(p.text);
            return;
        }
    // Here the user can type the missing value, so the focus goes to the first empty area box.
    for (QLineEdit* b : {txtArea1, txtArea2})
        if (isEmpty(b)) {
            dataError(b == txtArea1 ? "分割面積（１）を入力してください。" : "分割面積（２）を入力してください。");
            b->setFocus();
            return;
        }
    CalculateDivision();
}

// Expects the number and area boxes to be filled, which cmdKeisan_Click has checked.
void frmL_SanBun::CalculateDivision()
{
    auto& g = site::gs();
    ui::WaitCursor wait;
    List1->clear();
    calculated_ = false;
    try {
        const auto d = area_division::divideTriangle(readPoint(txtNo1->text().toStdString()),
                                                     readPoint(txtNo2->text().toStdString()),
                                                     readPoint(txtNo3->text().toStdString()), value(txtArea1),
                                                     value(txtArea2), g.CoordDecimals);
        // A refusal is an ordinary result, not an exception: its text is shown, the list stays
        // empty and calculated_ stays false.
        if (d.refusal) {
            ui::MsgBox(*d.refusal, ui::Icon::Critical, ui::Buttons::OK, "エラー");
            return;
        }
        for (const auto& line : d.lines) List1->addItem(ui::qs(line));
        // The points are kept as numbers beside the listed text, so registration need not read
        // them back from the list.
        ResultPoints = d.points;
        calculated_ = true;
        // If the last registered number is 120, the box offers 121 as the start.
        txtPNo->setText(ui::qs(std::to_string(lastRegisteredNo() + 1)));
        txtPName->setText(ui::qs(main_.NextPointName));
        // The box has taken the current name before Str_Scan puts the following one into
        // NextPointName; in the reverse order a name would be skipped.
        site::sub_Str_Scan::Str_Scan(txtPName->text().toStdString(), 1, main_.NextPointName);
        txtPName->setFocus();
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        // The flag is shared by the whole program, so it is not left set for a later operation.
        g.AbortFlag = 0;
    }
}

void frmL_SanBun::cmdToroku_Click()
{
    // Nothing calculated, or the last calculation refused: nothing to register.
    if (!calculated_) {
        bas_L_PrepcalcTouroku::NothingToRegister();
        return;
    }
    if (!ui::entriesAccepted(this)) return;
    auto& g = site::gs();
    const double start = text::Val(txtPNo->text().toStdString());
    // A start number below 1, such as 0, ends the click without a message and keeps the result on
    // offer.
    if (start < 1) return;
    g.AbortFlag = 0;
    std::vector<site::TrvRecord> written;
    try {
        // The cast drops a fraction, so 12.7 would start the series at 12.
        written = bas_L_PrepcalcTouroku::RegisterSeries(static_cast<int32_t>(start), trimmedText(txtPName),
                                                        {ResultPoints.begin(), ResultPoints.end()});
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        g.AbortFlag = 0;
        return;
    }
    // Fewer records than points means the series is incomplete: with three of the four written,
    // calculated_ and NextPointName stay as they are.
    if (written.size() < ResultPoints.size()) {
        // Stopped by the capacity of the point file: the window keeps its points.
        g.AbortFlag = 0;
        return;
    }
    // The name to continue from is taken from the written records, because the user may have
    // replaced the offered name.
    main_.NextPointName = bas_L_PrepcalcTouroku::nameAfter(written, main_.NextPointName);
    ClearInputs();
}

void frmL_SanBun::cmdEND_Click()
{
    // Gives up tool 124 before the window goes, so the plot does not stay in this window's picking
    // mode.
    site::gs().PlotTool = 0;
    unload();
}

}  // namespace zv::replotting
