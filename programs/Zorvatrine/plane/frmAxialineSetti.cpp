/*
 * Sets up and starts a run that takes a range of base points, a range of points to set out and a
 * radius, and writes a report. cmdList_Click fills the list, a click on a row goes through
 * List1_Click to PickPoint, and four picks fill the range boxes in turn. The start button leads
 * through the entry check to calculate, which reads the boxes again, loads the geoid model where
 * the site needs one and hands everything to AxialineSetti::Run. Site data such as AreaNo, Trvmax
 * and the last point number is shared through gs(). The report's page number is loaded in
 * Form_Load, passed to each run and saved in Form_Unload.
 */
#include "frmAxialineSetti.h"

#include "control/adjust/sub_Geoid.h"
#include "PointPick.h"
#include "site/bas_GenbaKanri.h"
#include "site/bas_TrvAllList3.h"
#include "site/GenbaKanriFile.h"
#include "site/Globals.h"
#include "site/InstallationSettings.h"
#include "site/TrvFile.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

#include <cmath>
#include <memory>

namespace zv::zorvatrine::plane {

using zv::ui::qs;

namespace {

constexpr const char* Title = "中心線等測設計算";

// Clears the shared AbortFlag once the message has been shown, so the fault does not carry over
// into a later operation.
void showSettiFault(const zv::text::RuntimeError& e)
{
    zv::site::bas_GenbaKanri::ShowError(e);
    zv::site::gs().AbortFlag = 0;
}

// The typed number taken as the nearest integer; 0 for what is no usable number.
int32_t rangeNumber(QLineEdit* box)
{
    // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
    const double v = std::nearbyint(zv::text::Val(box->text().toStdString()));
    // The bounds are tested before the cast, because converting a double outside the int32_t range
    // is undefined. A value that is not a number fails both comparisons and also gives 0.
    return v >= -2147483647.0 && v <= 2147483647.0 ? static_cast<int32_t>(v) : 0;
}

}  // namespace

frmAxialineSetti::frmAxialineSetti(QWidget* parent) : zv::ui::Form(parent)
{
    using namespace zv::ui;
    setObjectName("frmAxialineSetti");
    setCaption(Title);
    setFont(japaneseFont(9));

    makeLabel(this, "lblSagyou", "作業名", {120, 150, 700, 255});
    txtSagyou = makeMultiLineTextBox(this, "txtSagyou", {840, 90, 3300, 480});
    makeLabel(this, "lblArea", "座標系", {4320, 150, 700, 255});
    txtArea = makeTextBox(this, "txtArea", {5040, 120, 540, 315});
    txtArea->setAlignment(Qt::AlignCenter);
    lblTrvmax = makeLabel(this, "lblTrvmax", "", {5760, 150, 3000, 255});

    auto* input = makeFrame(this, "fraInput", "入力データ", {120, 660, 8700, 1620});
    makeLabel(input, "lblH", "作業地域の基準標高 ：", {120, 330, 2200, 255});
    txtH = makeTextBox(input, "txtH", {2340, 285, 1200, 315});
    makeLabel(input, "lblHm", "m", {3600, 330, 300, 255});
    auto* ki = makeFrame(input, "fraKi", "基準点", {120, 750, 3060, 720});
    txtKiBp = makeTextBox(ki, "txtKiBp", {120, 285, 720, 315});
    makeLabel(ki, "lblKiKara", "番から", {900, 330, 650, 255});
    txtKiEp = makeTextBox(ki, "txtKiEp", {1560, 285, 720, 315});
    makeLabel(ki, "lblKiMade", "番まで", {2340, 330, 650, 255});
    auto* si = makeFrame(input, "fraSi", "測設点", {3300, 750, 3060, 720});
    txtSiBp = makeTextBox(si, "txtSiBp", {120, 285, 720, 315});
    makeLabel(si, "lblSiKara", "番から", {900, 330, 650, 255});
    txtSiEp = makeTextBox(si, "txtSiEp", {1560, 285, 720, 315});
    makeLabel(si, "lblSiMade", "番まで", {2340, 330, 650, 255});
    makeLabel(input, "lblR", "計算範囲（半径） =", {4200, 330, 1900, 255});
    txtR = makeTextBox(input, "txtR", {6120, 285, 1200, 315});
    makeLabel(input, "lblRm", "m", {7380, 330, 300, 255});
    cmdHosyaKeisan = makeButton(input, "cmdHosyaKeisan", "計算開始", {6480, 810, 1020, 420});
    cmdHosyaCan = makeButton(input, "cmdHosyaCan", "CAN", {7590, 810, 960, 420});
    for (auto* box : {txtH, txtKiBp, txtKiEp, txtSiBp, txtSiEp, txtR})
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    makeLabel(this, "lblListNo", "登録No", {120, 2400, 700, 240});
    makeLabel(this, "lblListName", "点名", {840, 2400, 600, 240});
    makeLabel(this, "lblListX", "Ｘ", {2160, 2400, 300, 240});
    makeLabel(this, "lblListY", "Ｙ", {3330, 2400, 300, 240});
    makeLabel(this, "lblListH", "Ｈ", {4320, 2400, 300, 240});
    List1 = makeList(this, "List1", {120, 2670, 6500, 2340});
    List1->setFont(designFont("ＭＳ ゴシック", 9));
    cmdList = makeButton(this, "cmdList", "ファイルリスト", {120, 5100, 1560, 360});
    txtMax = makeTextBox(this, "txtMax", {1800, 5100, 900, 315});
    txtMax->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // It shows the last registered number after a fill; the window never reads it.
    zv::ui::freeEntry(txtMax);
    makeLabel(this, "lblMax", "番まで　　登録済み", {2760, 5145, 1800, 255});
    ProgressBar1 = makeProgressBar(this, "ProgressBar1", {4620, 5145, 2000, 240});

    cmdPrint = makeButton(this, "cmdPrint", "計算書の出力", {6780, 3600, 2040, 420});
    cmdClear = makeButton(this, "cmdClear", "計算書のクリア", {6780, 4110, 2040, 420});
    cmdEnd = makeButton(this, "cmdEnd", "終了", {6780, 4680, 2040, 420});
    frame.cmdPrint = cmdPrint;
    frame.cmdClear = cmdClear;

    // Height and radius are the two inputs typed by hand, hence the selection on focus and the
    // number rules; the range boxes are filled by picks.
    for (auto* box : {txtH, txtR})
        onGotFocus(box, [box] { zv::ui::selectAll(box); });
    zv::ui::numberEntry(txtH, "作業地域の基準標高");
    zv::ui::numberEntry(txtR, "計算範囲（半径）");
    // Enter is swallowed and the focus stays, as the ranges are to be picked from the list next.
    // In the radius box, the last input, Enter moves on to the start button.
    onKeyPress(txtH, [](int& key) {
        if (key == 13)
            key = 0;
    });
    onKeyPress(txtR, [this](int& key) {
        if (key == 13) {
            key = 0;
            cmdHosyaKeisan->setFocus();
        }
    });
    connect(cmdList, &QPushButton::clicked, this, [this] { cmdList_Click(); });
    // The clicked item is turned into its row index, so List1_Click works from a row number and
    // needs no item pointer.
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { List1_Click(List1->row(item)); });
    // Cancelling clears the ranges and the radius but leaves the typed height.
    connect(cmdHosyaCan, &QPushButton::clicked, this, [this] { ClearRanges(); });
    connect(cmdHosyaKeisan, &QPushButton::clicked, this, [this] { cmdHosyaKeisan_Click(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdClear, &QPushButton::clicked, this, [this] { cmdClear_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

void frmAxialineSetti::Form_Load()
{
    Move(2385, 1100, 8985, 6270);
    frame.load();
    auto& g = zv::site::gs();
    txtSagyou->setPlainText(qs(zv::text::trimmed(g.WorkName)));
    txtArea->setText(QString::number(g.AreaNo));
    ProgressBar1->setVisible(false);
    PickStep = 1;
    // Read before the label below is built from Trvmax. If the read fails, the value already in
    // gs() stays in use.
    try {
        // The capacity as the site's identity file gives it now.
        const auto site = zv::site::readGenbaInfo(g.GenbaFolder, 3);
        g.Trvmax = site.Trvmax;
    } catch (const zv::text::RuntimeError&) {
        // The window opens with what is known.
    }
    // Trvmax is an exclusive limit: 1000 is shown as numbers up to 999.
    lblTrvmax->setText(qs("登録可能点番 = " + std::to_string(g.Trvmax - 1) + " 番まで"));
    frame.enableButtons(zv::text::findFile(frame.folder(), AxialineSetti::ReportName).has_value());
    // Area number 0 stands for a local system, where no height is needed: the box is fixed at 0
    // and locked, and calculate skips the geoid model for the same case.
    if (g.AreaNo == 0) {
        txtH->setText("0");
        txtH->setEnabled(false);
    }
    // Disabled boxes still accept setText, so picks can fill them while typing cannot. The list
    // type is spelled out because the work name box is of another class than the line edits, and a
    // plain braced list would not deduce a common type.
    for (QWidget* w : std::initializer_list<QWidget*>{txtSagyou, txtArea, txtKiBp, txtKiEp, txtSiBp, txtSiEp})
        w->setEnabled(false);
    List1->clear();
    std::vector<std::string> hints{""};
    // The two lines about the height appear where it can be entered; a local site gets one blank
    // line instead.
    if (g.AreaNo != 0) {
        hints.push_back("* 作業地域の基準標高を入力してください。");
        hints.push_back("　                  基準点に標高がある場合「省略可」");
    } else {
        hints.push_back("");
    }
    for (const char* line : {"", "* 基準点の使用範囲をリストの中から選んでください。", "",
                             "* 測設点の範囲をリストの中から選んでください。。", "",
                             "* 測設する計算範囲（半径）を入力してください。", "", "", "",
                             "        [ ファイルリスト ]をクリックして", "",
                             "              リストの中から座標を選んでください。"})
        hints.push_back(line);
    // Hint lines sit in the same list as the points later do. They do not begin with a number, so
    // a click on one reads as 0 and List1_Click ignores it.
    for (const auto& line : hints)
        List1->addItem(qs(line));
}

void frmAxialineSetti::Form_Unload(bool&)
{
    // The page is kept however the window is closed, so that the next run goes on with it.
    frame.save();
}

void frmAxialineSetti::cmdList_Click()
{
    try {
        // If the list cannot be filled the method ends here, and the count below keeps its old
        // text.
        zv::site::bas_TrvAllList3::TrvAllList3(List1, ProgressBar1);
    } catch (const zv::text::RuntimeError& e) {
        showSettiFault(e);
        return;
    }
    // The last number is refreshed from the file separately. Should this fail, the list is still
    // usable and the number known so far is shown without a message.
    try {
        auto file = zv::site::TrvFile::openCurrent(false);
        zv::site::gs().TrvLastNo = file.lastNo();
    } catch (const zv::text::RuntimeError&) {
    }
    txtMax->setText(QString::number(zv::site::gs().TrvLastNo));
}

void frmAxialineSetti::List1_Click(int row)
{
    // QListWidget::row gives -1 for an item it does not hold.
    if (row < 0)
        return;
    const std::string line = List1->item(row)->text().toStdString();
    // The registered number is taken from the start of the line's text: a row beginning with 12
    // picks point 12, wherever it stands in the list.
    const double v = std::nearbyint(zv::text::Val(zv::text::trimmed(line)));
    // Zero, negative and too large values are dropped before the cast.
    if (v > 0 && v < 2147483647.0)
        PickPoint(static_cast<int32_t>(v));
}

// Fills the four boxes in the order base from, base to, set-out from, set-out to. Picking 3, 20,
// 101 and 140 gives base points 3 to 20 and set-out points 101 to 140.
void frmAxialineSetti::PickPoint(int32_t number)
{
    const auto picked = readPickedPoint(number);
    if (!picked)
        return;
    // The null entry at index 0 lets PickStep, which starts at 1, index the array directly; the
    // range test below keeps it from being used.
    QLineEdit* fields[] = {nullptr, txtKiBp, txtKiEp, txtSiBp, txtSiEp};
    if (PickStep >= 1 && PickStep <= 4) {
        fields[PickStep]->setText(QString::number(picked->No));
        // With the last range filled, the radius is the input still to be typed.
        if (PickStep == 4)
            txtR->setFocus();
    }
    // The step also moves past 4, so further clicks change nothing until ClearRanges sets it back
    // to 1. An unreadable point has returned earlier and leaves the step as it was.
    ++PickStep;
}

// Step and boxes are reset together; otherwise the next pick would land in the wrong box or be
// ignored.
void frmAxialineSetti::ClearRanges()
{
    PickStep = 1;
    for (auto* box : {txtKiBp, txtKiEp, txtSiBp, txtSiEp, txtR})
        box->clear();
}

void frmAxialineSetti::cmdHosyaKeisan_Click()
{
    if (!zv::ui::entriesAccepted(this))
        return;
    // Override cursors are stacked, so one restore must follow each set. Keeping the pair here,
    // around the call, covers the many early returns inside calculate.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    calculate();
    QApplication::restoreOverrideCursor();
}

// Works in stages: geoid model, inputs, run, messages. Until the run has succeeded, the ranges
// stay in their boxes, so the user can correct one value and start again.
void frmAxialineSetti::calculate()
{
    auto& g = zv::site::gs();
    g.AbortFlag = 0;
    // Stays null for a local site. Being owned by a unique_ptr, the grid is released on the early
    // returns too.
    std::unique_ptr<zv::control::geoid::GeoidGrid> grid;
    // A local-system site reduces nothing to the ground and needs no geoid model.
    if (g.AreaNo != 0) {
        try {
            // A missing setting is thrown as the same kind of error as a failed read, so one
            // handler reports both.
            const auto setting = zv::site::readGeoidPathFile();
            if (!setting)
                throw zv::text::fileNotFound("GeoidPath.sav");
            grid = std::make_unique<zv::control::geoid::GeoidGrid>(geoidRows, geoidColumns);
            // A false result ends the run with no message from this window.
            if (!zv::control::sub_Geoid::LoadModel(setting->GeoidFile3, *grid))
                return;
        } catch (const zv::text::RuntimeError& e) {
            showSettiFault(e);
            return;
        }
    }
    AxialineSetti::Inputs in;
    in.baseFrom = rangeNumber(txtKiBp);
    in.baseTo = rangeNumber(txtKiEp);
    in.setFrom = rangeNumber(txtSiBp);
    in.setTo = rangeNumber(txtSiEp);
    in.radius = zv::text::Val(txtR->text().toStdString());
    in.typedHeight = zv::text::Val(txtH->text().toStdString());
    in.areaNo = g.AreaNo;
    // An empty text means the inputs are accepted; otherwise it is the message to show.
    const std::string problem = AxialineSetti::CheckInputs(in);
    if (!problem.empty()) {
        zv::ui::MsgBox(problem, zv::ui::Icon::Critical, zv::ui::Buttons::OK, "エラー");
        // The focus moves to the radius when it is the input left to blame: with 3, 20, 101 and
        // 140 picked and a radius of 0, the cursor goes there. With a range number missing it
        // stays, since those boxes are filled from the list.
        if (in.radius < 0.001 && in.baseFrom >= 1 && in.baseTo >= 1 && in.setFrom >= 1 && in.setTo >= 1)
            txtR->setFocus();
        return;
    }
    AxialineSetti::RunResult result;
    try {
        auto points = zv::site::TrvFile::openCurrent(false);
        // The callback captures this plain pointer by value, so the grid has to outlive Run. For a
        // local site it is null, and the callback answers NoData for any position. Its arguments
        // are longitude first, then latitude.
        const zv::control::geoid::GeoidGrid* model = grid.get();
        result = AxialineSetti::Run(
            points, in,
            [model](double lon, double lat) {
                return model ? zv::control::geoid::GeoidHeight(*model, lon, lat) : zv::control::geoid::NoData;
            },
            frame.file(), report.PageNo);
    } catch (const zv::text::RuntimeError& e) {
        showSettiFault(e);
        // Whether a report exists is asked again after a fault, because the run was given the
        // report file and may have stopped at any stage.
        frame.enableButtons(zv::text::findFile(frame.folder(), AxialineSetti::ReportName).has_value());
        return;
    }
    // The grid is no longer needed once Run has returned; freeing it here avoids holding it while
    // the message boxes wait for the user.
    grid.reset();
    if (!result.outsideModel.empty()) {
        std::string numbers;
        // At most 20 numbers are listed to keep the message short: with 25 base points outside the
        // model, the first 20 appear, followed by ", ...".
        for (size_t i = 0; i < result.outsideModel.size() && i < 20; ++i)
            numbers += (i ? ", " : "") + std::to_string(result.outsideModel[i]);
        if (result.outsideModel.size() > 20)
            numbers += ", ...";
        zv::ui::MsgBox("ジオイド・モデルの範囲外の基準点は計算しませんでした。\n\n基準点 : " + numbers,
                       zv::ui::Icon::Exclamation, zv::ui::Buttons::OK, Title);
    }
    zv::ui::MsgBox("**  計算 終了  **", zv::ui::Icon::Information, zv::ui::Buttons::OK, Title);
    // Emptying the ranges also sets PickStep to 1, so the next click starts a new set; the height
    // is kept for it.
    ClearRanges();
    frame.enableButtons(true);
}

void frmAxialineSetti::cmdPrint_Click() { frame.print(); }

void frmAxialineSetti::cmdClear_Click() { frame.clear(); }

void frmAxialineSetti::cmdEnd_Click() { unload(); }

}  // namespace zv::zorvatrine::plane
