/*
 * Calculates points along a curve from three picked points, a radius and a road width, then
 * registers them from a start number. Enter in the width box runs txtW_Enter, which checks the
 * boxes and calls calculate; the result waits in CurvePoints until cmdToroku_Click hands it on.
 * The next point name is kept in the main window, and both the calculation and the registration
 * update it there.
 */
#include "frmL_GaikuKyoku.h"

#include "bas_L_PrepcalcTouroku.h"
#include "BlockPoints.h"
#include "CalcWindowParts.h"
#include "frmGR_Kukaku.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "site/PointStore.h"
#include "site/sub_Str_Scan.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/FixedWindow.h"
#include "ui/Fonts.h"
#include "ui/WaitCursor.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace zv::replotting {

using namespace calc_window;

frmL_GaikuKyoku::frmL_GaikuKyoku(frmGR_Kukaku& main, QWidget* parent) : ui::Form(parent), main_(main)
{
    setObjectName("frmL_GaikuKyoku");
    setCaption("街区点　曲線部ピッチ計算");
    ui::setFixedBorder(this);
    setFont(ui::designFont("ＭＳ Ｐゴシック", 9));
    Frame1 = ui::makeFrame(this, "Frame1", "計算条件", {60, 60, 3780, 960});
    ui::setBackColor(Frame1, 0x00C0FFC0);
    Frame1->setAutoFillBackground(true);
    Option1 = ui::makeOption(Frame1, "Option1", "千鳥型", {180, 270, 1500, 255});
    Option2 = ui::makeOption(Frame1, "Option2", "両側同一型", {1860, 270, 1800, 255});
    ui::makeLabel(Frame1, "Label1", "弧長と弦長との差", {180, 630, 1620, 225});
    txtKakusa = ui::makeTextBox(Frame1, "txtKakusa", {1860, 590, 660, 300});
    txtKakusa->setAlignment(Qt::AlignCenter);
    ui::makeLabel(Frame1, "Label2", "mm以内", {2580, 630, 900, 225});

    Frame2 = ui::makeFrame(this, "Frame2", "入力データ", {60, 1080, 3780, 2040});
    ui::makeLabel(Frame2, "Label3", "登録No　　点名", {900, 240, 2700, 225});
    const char* rows[] = {"起点", "ＩＰ点", "終点"};
    QLineEdit* boxes[3][2];
    // Each row sits 360 units below the one before: for i = 2 the label is at 1260, the boxes at
    // 1220, and the object names end in 3.
    for (int i = 0; i < 3; ++i) {
        const std::string k = std::to_string(i + 1);
        ui::makeLabel(Frame2, "lblPoint" + k, rows[i], {120, 540 + 360 * i, 720, 225});
        boxes[i][0] = ui::makeTextBox(Frame2, "txtNo" + k, {900, 500 + 360 * i, 840, 300});
        boxes[i][1] = ui::makeTextBox(Frame2, "txtName" + k, {1800, 500 + 360 * i, 1860, 300});
    }
    txtNo1 = boxes[0][0];
    txtName1 = boxes[0][1];
    txtNo2 = boxes[1][0];
    txtName2 = boxes[1][1];
    txtNo3 = boxes[2][0];
    txtName3 = boxes[2][1];
    ui::makeLabel(Frame2, "Label4", "半径(Ｒ)", {120, 1640, 780, 225});
    txtR = ui::makeTextBox(Frame2, "txtR", {900, 1600, 840, 300});
    ui::makeLabel(Frame2, "Label5", "道路幅(W)", {1860, 1640, 900, 225});
    txtW = ui::makeTextBox(Frame2, "txtW", {2820, 1600, 840, 300});

    Frame3 = ui::makeFrame(this, "Frame3", "計算結果", {60, 3180, 3780, 3300});
    List1 = ui::makeList(Frame3, "List1", {120, 240, 3540, 2100});
    List1->setFont(ui::designFont("ＭＳ ゴシック", 9));
    ui::makeLabel(Frame3, "Label6", "登録開始No　　点名", {120, 2420, 3000, 225});
    txtPNo = ui::makeTextBox(Frame3, "txtPNo", {120, 2700, 900, 300});
    txtPName = ui::makeTextBox(Frame3, "txtPName", {1080, 2700, 1440, 300});
    cmdToroku = ui::makeButton(Frame3, "cmdToroku", "登録", {2640, 2660, 1020, 375});

    markNumber(txtKakusa, "弧長と弦長との差");
    markNumber(txtR, "半径(Ｒ)");
    markNumber(txtW, "道路幅(W)");
    markRegistration(txtPNo, txtPName, "登録開始No");
    onEnter(txtR, [this] { txtW->setFocus(); });
    onEnter(txtW, [this] { txtW_Enter(); });
    onEnter(txtPNo, [this] { txtPName->setFocus(); });
    onEnter(txtPName, [this] { cmdToroku->setFocus(); });
    connect(cmdToroku, &QPushButton::clicked, this, [this] { cmdToroku_Click(); });
}

void frmL_GaikuKyoku::Form_Load()
{
    Move(10530, 1050, 3975, 6960);
    ui::SetWinPos(this, Left(), Top(), Width(), Height());
    auto& g = site::gs();
    g.PlotTool = 114;
    g.InputRow = 1;
    ClearForm();
    Option1->setChecked(true);
    txtKakusa->setText("5");
    // This setting is shared with the other windows; calculate reads it back and passes it to
    // curvePitch.
    g.CoordDecimals = 6;
    // Disabled boxes take no typing, but setText from code still works, so a pick can fill them.
    for (QLineEdit* b : {txtNo1, txtName1, txtNo2, txtName2, txtNo3, txtName3}) b->setEnabled(false);
}

// The tolerance, the chosen type and CurvePoints are left alone. The last points can therefore be
// registered once more after a registration, as soon as a start number is entered again.
void frmL_GaikuKyoku::ClearForm()
{
    for (QLineEdit* b : {txtNo1, txtName1, txtNo2, txtName2, txtNo3, txtName3, txtR, txtW, txtPNo, txtPName})
        b->clear();
    List1->clear();
}

void frmL_GaikuKyoku::txtW_Enter()
{
    // Whatever stops this calculation, the points of an earlier one are no longer offered.
    CurvePoints.clear();
    if (!ui::entriesAccepted(this)) return;
    // The order here is the order of the messages, and the first empty box ends the check. The
    // three point boxes have focus false because they are disabled and cannot take the keyboard.
    const struct {
        QLineEdit* box;
        const char* text;
        bool focus;
    } checks[] = {{txtNo1, "起点を展開図から選んでください。", false},
                  {txtNo2, "ＩＰ点を展開図から選んでください。", false},
                  {txtNo3, "終点を展開図から選んでください。", false},
                  {txtR, "半径（Ｒ）を入力してください。", true},
                  {txtW, "道路幅（Ｗ）を入力してください。", true}};
    for (const auto& c : checks)
        if (isEmpty(c.box)) {
            ui::MsgBox(c.text, ui::Icon::Critical, ui::Buttons::OK, "データエラー");
            if (c.focus) c.box->setFocus();
            return;
        }
    calculate();
}

void frmL_GaikuKyoku::calculate()
{
    auto& g = site::gs();
    ui::WaitCursor wait;
    List1->clear();
    // Reading the points can fail as well as the calculation. txtW_Enter has emptied CurvePoints
    // by then, so an error leaves nothing to register.
    try {
        const calc::PlanePoint p1 = readPoint(txtNo1->text().toStdString());
        const calc::PlanePoint p2 = readPoint(txtNo2->text().toStdString());
        const calc::PlanePoint p3 = readPoint(txtNo3->text().toStdString());
        // The type is passed as true unless Option2 is chosen, so "千鳥型" gives true. The radius,
        // width and tolerance come straight from their boxes, the tolerance still in millimetres.
        const block_points::CurvePitch curve = block_points::curvePitch(
            p1, p2, p3, value(txtR), value(txtW), value(txtKakusa), !Option2->isChecked(), g.CoordDecimals);
        // The lines are listed before the overflow test, so a stopped calculation still shows what
        // it returned.
        for (const auto& line : curve.lines) List1->addItem(ui::qs(line));
        if (curve.overflow) {
            // A stopped calculation leaves nothing to register, neither new nor old points.
            CurvePoints.clear();
            ui::MsgBox("計算点数をオーバーしました。　　Max = 3000点", ui::Icon::Critical, ui::Buttons::OK, "エラー");
            return;
        }
        CurvePoints = curve.points;
        // Proposes the number after the last registered one: 121 when that is 120. The user can
        // overwrite it.
        txtPNo->setText(ui::qs(std::to_string(lastRegisteredNo() + 1)));
        txtPName->setText(ui::qs(main_.NextPointName));
        // Str_Scan gets NextPointName as its result argument, so the name just proposed is copied
        // first and serves as the input.
        const std::string proposed = main_.NextPointName;
        site::sub_Str_Scan::Str_Scan(proposed, 1, main_.NextPointName);
        txtPName->setFocus();
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        // AbortFlag is shared state; it goes back to 0 so that this failure does not look like a
        // stop to later code.
        g.AbortFlag = 0;
    }
}

void frmL_GaikuKyoku::cmdToroku_Click()
{
    if (CurvePoints.empty()) {
        bas_L_PrepcalcTouroku::NothingToRegister();
        return;
    }
    if (!ui::entriesAccepted(this)) return;
    auto& g = site::gs();
    // A start number below 1 ends the registration without a message. ClearForm empties this box,
    // so a second click right after a registration stops here with 0.
    const int32_t first = text::CLng(text::Val(txtPNo->text().toStdString()));
    if (first < 1) return;
    // Cleared beforehand, so that a value other than 0 after RegisterSeries can only come from
    // this registration.
    g.AbortFlag = 0;
    const auto written = bas_L_PrepcalcTouroku::RegisterSeries(first, txtPName->text().toStdString(), CurvePoints);
    if (g.AbortFlag != 0) {
        // Stopped by the capacity or a fault: the window keeps its contents and the name.
        g.AbortFlag = 0;
        return;
    }
    try {
        // When no names come back, the next name is derived from the typed name in its stored form
        // for the start number; otherwise it follows from the names written.
        if (written.empty()) {
            const std::string name = site::storedPointName(txtPName->text().toStdString(), first);
            std::string next = name;
            site::sub_Str_Scan::Str_Scan(name, 1, next);
            main_.NextPointName = next;
        } else {
            main_.NextPointName = bas_L_PrepcalcTouroku::nameAfter(written, main_.NextPointName);
        }
    } catch (const text::RuntimeError& e) {
        // The registration is already done at this point. An error here concerns only the proposed
        // name, so the form is still cleared below.
        site::bas_GenbaKanri::ShowError(e);
    }
    ClearForm();
}

}  // namespace zv::replotting
