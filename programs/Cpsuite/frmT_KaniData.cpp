/*
 * Collects picked station names in shared rows and turns the current tab's rows into one block of
 * the entry file. A click in either station list goes to AddPickedPoint, which stores the name at
 * InputRow and PlotPickSlot and redraws the tab's list. The three tabs use the same rows, so a
 * block has to be written before the tab is changed. Command1_Click builds the block and appends
 * it, and after a successful write it moves LineNo on and empties the rows. Closing by the button
 * or by the frame leads to endEntryFile, which adds the end line once per load.
 */
#include "frmT_KaniData.h"

#include "control/files/KnownPointData.h"
#include "control/files/SimpleNetworkFiles.h"
#include "control/forms/RoutePicks.h"
#include "control/observations/bas_T_KansokuTen.h"
#include "plot/bas_Kakuti.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "site/sub_FileNot_Kill.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"
#include "ui/Twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <algorithm>

namespace zv::cpsuite {

namespace {

// One more than the largest tab limit: after the 300th junction row InputRow stands at 301, and
// that blank row must still exist to be shown and cleared.
constexpr int kLastRow = 301;
constexpr int kShownRows = 13;
// Serves both as the value of the global PlotPickForm and as the key this form registers under, so
// the plot finds the form only while the two agree.
constexpr int kPlotPickForm = 4;

// The rows each tab takes: known points, junctions, route names.
constexpr int kTabRows[3] = {100, 300, 100};
// Indexed by tab like kTabRows. The maximum is spelled out in the text, so a new limit has to be
// entered here too.
const char* const kOverflow[3] = {"既知点 Over Flow Max=100点", "交点 Over Flow Max=300点", "測点数 Over Flow Max=100点"};
const char* const kOrder[3] = {"既知点  視点  ・ ・ ・", "交点  視点  ・ ・ ・", "視点 起点 測点・・ 終点 視点"};

// Returns a reference into the program-wide table, so assigning or clearing through it also
// changes what the plot works with. The row is used as the index without a range check here;
// callers have to keep it within 1 to kLastRow.
std::string& picked(int row, int column) {
    return site::gs().PlotPickStations[static_cast<size_t>(row)][static_cast<size_t>(column)];
}

std::string field10(const std::string& name) { return text::fun_Str_Format::Str_Format(name, 10, 0); }

}  // namespace

frmT_KaniData::frmT_KaniData(ui::MdiFrame* frame, QWidget* parent) : ui::Form(parent), frame_(frame) {
    setObjectName("frmT_KaniData");
    setCaption("トータルシステム 簡易網平均データ作成");
    setFont(ui::japaneseFont(9));
    ui::makeLabel(this, "Label1", "作業名", {120, 60, 1200, 225});
    txtSagyou = ui::makeTextBox(this, "txtSagyou", {120, 300, 3360, 315});
    ui::makeLabel(this, "Label2", "座標系", {3600, 60, 800, 225});
    txtArea = ui::makeTextBox(this, "txtArea", {3600, 300, 720, 315});
    ui::makeLabel(this, "Label3", "路線", {4440, 60, 800, 225});
    txtRosen = ui::makeTextBox(this, "txtRosen", {4440, 300, 1080, 315});
    // A route number is a whole number: a decimal is refused rather than rounded into
    // the number of another route.
    ui::NumberKind route;
    route.decimals = 0;
    route.min = -32768;
    route.max = 32767;
    ui::numberEntry(txtRosen, "路線", route);
    ui::textEntry(txtSagyou, "作業名");
    ui::makeLabel(this, "Label4", "作成ファイル名", {120, 720, 1560, 225});
    txtFileName = ui::makeTextBox(this, "txtFileName", {1680, 675, 2400, 315});

    SSTab = ui::makeTabs(this, "SSTab", {120, 1080, 3660, 3300}, {"与点データ", "交点データ", "観測データ"});
    // Pointers to the members let one loop create the lists and store each in its own field. The
    // order is the tab order, which tabList repeats.
    QListWidget** lists[3] = {&List1, &List4, &List5};
    const char* names[3] = {"List1", "List4", "List5"};
    for (int t = 0; t < 3; ++t) {
        *lists[t] = ui::makeList(ui::tabPage(SSTab, t), names[t], {60, 60, 3480, 2760});
        (*lists[t])->setFont(ui::designFont("ＭＳ ゴシック", 9));
    }

    cmdSorted = ui::makeButton(this, "cmdSorted", "全観測点", {3900, 1080, 1620, 330});
    // Both lists take the same rectangle and hold the same names. The option buttons show one and
    // hide the other, so changing the order needs no refill.
    List2 = ui::makeList(this, "List2", {3900, 1440, 1620, 2940});
    List3 = ui::makeList(this, "List3", {3900, 1440, 1620, 2940});
    for (QListWidget* l : {List2, List3}) l->setFont(ui::designFont("ＭＳ ゴシック", 9));
    fraSort = ui::makeFrame(this, "fraSort", "ソート", {3900, 1440, 1620, 900});
    Option8 = ui::makeOption(fraSort, "Option8", "観測順", {120, 270, 1380, 255});
    Option9 = ui::makeOption(fraSort, "Option9", "名前順", {120, 570, 1380, 255});

    Label14 = ui::makeLabel(this, "Label14", "", {120, 4470, 3660, 225});
    ui::makeLabel(this, "Label15", "の順に入力してください。", {120, 4710, 3660, 225});
    ui::makeLabel(this, "Label16", "* 路線ごとに「書き込み」", {120, 4950, 2160, 225});
    ui::makeLabel(this, "Label17", "してください。", {2280, 4950, 1500, 225});

    cmdMouzu = ui::makeButton(this, "cmdMouzu", "基準点網図", {120, 5250, 1720, 375});
    cmdOneClear = ui::makeButton(this, "cmdOneClear", "１行削除", {1960, 5250, 1720, 375});
    cmdAllClear = ui::makeButton(this, "cmdAllClear", "全行削除", {3800, 5250, 1720, 375});
    Command1 = ui::makeButton(this, "Command1", "書き込み", {120, 5670, 2640, 375});
    cmdEnd = ui::makeButton(this, "cmdEnd", "終了", {2880, 5670, 2640, 375});

    connect(List2, &QListWidget::itemClicked, this, [this](QListWidgetItem* i) { AddPickedPoint(i->text().toStdString()); });
    connect(List3, &QListWidget::itemClicked, this, [this](QListWidgetItem* i) { AddPickedPoint(i->text().toStdString()); });
    connect(SSTab, &QTabWidget::currentChanged, this, [this] { SSTab_Click(); });
    connect(cmdSorted, &QPushButton::clicked, this, [this] { cmdSorted_Click(); });
    connect(Option8, &QRadioButton::clicked, this, [this] { Option8_Click(); });
    connect(Option9, &QRadioButton::clicked, this, [this] { Option9_Click(); });
    connect(cmdMouzu, &QPushButton::clicked, this, [this] { cmdMouzu_Click(); });
    connect(cmdOneClear, &QPushButton::clicked, this, [this] { cmdOneClear_Click(); });
    connect(cmdAllClear, &QPushButton::clicked, this, [this] { cmdAllClear_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

// A form destroyed without being unloaded would still be registered with the plot, so the
// registration is dropped here as well as in Form_Unload.
frmT_KaniData::~frmT_KaniData() { plotReg_.clear(); }

QListWidget* frmT_KaniData::tabList(int tab) const { return tab == 0 ? List1 : tab == 1 ? List4 : List5; }

// The numbers are those in the list names, not tab indexes: 4 gives the junction list, which is
// tab 1. List2 and List3 are sources of picks rather than targets, so 2 and 3 give null like any
// other number.
QListWidget* frmT_KaniData::plotPickList(int number) {
    switch (number) {
        case 1: return List1;
        case 4: return List4;
        case 5: return List5;
        default: return nullptr;
    }
}

int frmT_KaniData::plotPickTab() { return SSTab->currentIndex(); }

void frmT_KaniData::Form_Load() {
    auto& g = site::gs();
    ui::SetWinPos(this, 9100, 2100, 5775, 6480);
    g.PlotOpen = 0;
    g.PlotPickForm = kPlotPickForm;
    plotReg_.set(forms::plotPickFormCallers(), kPlotPickForm, this);
    // A form loaded again starts a new run: an end line is due once more and the line numbers
    // begin at 1.
    ended_ = false;
    LineNo = 1;
    txtSagyou->setText(ui::qs(text::trimmed(g.WorkName)));
    txtFileName->setText(control::kSimpleEntryFile);
    txtFileName->setEnabled(false);
    txtArea->setEnabled(false);
    txtRosen->setText("1");
    // The tab widget signals a change only if another tab was showing, so the label and the rows
    // are set explicitly below instead of relying on SSTab_Click.
    SSTab->setCurrentIndex(0);
    Label14->setText(ui::qs(kOrder[0]));
    ResetPickList();
    fraSort->setVisible(false);
    // setChecked does not raise clicked, so the handler is called directly to bring the list in
    // observation order to view.
    Option8->setChecked(true);
    Option8_Click();
    try {
        // The known-point file is read before the stations: if that fails, both station lists stay
        // unfilled and the form still opens after the box.
        txtArea->setText(QString::number(control::readKnownPointDataFile(g.GenbaFolder).areaNo));
        for (const auto& name : control::bas_T_KansokuTen::ListObservedStations(g.GenbaFolder)) {
            List2->addItem(ui::qs(name));
            List3->addItem(ui::qs(name));
        }
        // List2 keeps the order in which the names were returned. This sort compares text, so
        // "P10" comes before "P2".
        List3->sortItems();
    } catch (const text::RuntimeError& e) {
        // Without the known-point data the build cannot run either; the box says why.
        site::bas_GenbaKanri::ShowError(e);
    }
}

void frmT_KaniData::Form_Unload(bool&) {
    // Closed by its menu or its frame: the entry still gets its end line, so that the
    // blocks written so far can be built.
    endEntryFile();
    plotReg_.clear();
}

// The limit is tested before anything is stored. On the known-point tab picks for row 100 are
// still taken; its second column moves InputRow to 101, and the next pick gets the box and leaves
// the rows unchanged.
void frmT_KaniData::AddPickedPoint(const std::string& name) {
    if (text::trimmed(name).empty()) return;
    auto& g = site::gs();
    const int tab = plotPickTab();
    if (g.InputRow < 1 || g.InputRow > kTabRows[tab]) {
        ui::MsgBox(kOverflow[tab], ui::Icon::Critical, ui::Buttons::OK, "エラー");
        return;
    }
    // A route is a single chain of names, so column 1 is enough and each pick moves on a row.
    if (tab == 2) {
        picked(g.InputRow, 1) = field10(name);
        g.InputRow = static_cast<int16_t>(g.InputRow + 1);
    } else {
        // Two picks make a row. From row 1, picks A, B and C give row 1 = A and B, and row 2 = C
        // with PlotPickSlot at 2, waiting for its partner.
        const int column = g.PlotPickSlot == 2 ? 2 : 1;
        picked(g.InputRow, column) = field10(name);
        if (column == 1) {
            g.PlotPickSlot = 2;
        } else {
            g.PlotPickSlot = 1;
            g.InputRow = static_cast<int16_t>(g.InputRow + 1);
        }
    }
    ShowEnteredRows();
}

// Lists up to 13 rows ending at the row that is filled next, so the newest picks stay in view.
// With InputRow 20 these are rows 8 to 20; with InputRow 5 the start would be -7 and is raised to
// 1.
void frmT_KaniData::ShowEnteredRows() {
    const int tab = plotPickTab();
    const int last = std::clamp<int>(site::gs().InputRow, 1, kLastRow);
    std::vector<std::string> lines;
    for (int r = std::max(1, last - (kShownRows - 1)); r <= last; ++r)
        lines.push_back(tab == 2 ? field10(picked(r, 1)) : field10(picked(r, 1)) + "| " + field10(picked(r, 2)));
    ui::setLines(tabList(tab), lines);
}

// Drops whatever was picked but not written and puts the instructions back into the three lists;
// the file is not touched. The rows must really be emptied, because Command1_Click reads up to the
// first blank name and would otherwise take old names into the next block.
void frmT_KaniData::ResetPickList() {
    auto& g = site::gs();
    for (int r = 1; r <= kLastRow; ++r)
        for (int c = 0; c < 3; ++c) picked(r, c).clear();
    g.InputRow = 1;
    g.PlotPickSlot = 1;
    ui::setLines(List1, {"", "", "", " 右のリスト、又は", "", "   基準点網図から", "", "     観測点を選んで", "",
                     "              ください。"});
    ui::setLines(List4, {"", " 右のリスト、又は", "", "   基準点網図から", "", "     観測点を選んで", "", "              ください。",
                     "", " 交点がない場合、", "", " 空書き込み」してください。"});
    ui::setLines(List5, {"", "", "", "右のリスト、又は", "", " 基準点網図から", "", " 観測点を選んで", "", "       ください。"});
}

// Has to run after ResetPickList, which writes its own instructions into the same lists and would
// overwrite these.
void frmT_KaniData::ShowWrittenHint() {
    const std::vector<std::string> blank(4, "");
    auto hint = [&](std::initializer_list<const char*> texts) {
        std::vector<std::string> lines = blank;
        bool first = true;
        for (const char* t : texts) {
            if (!first) lines.push_back("");
            lines.push_back(t);
            first = false;
        }
        return lines;
    };
    ui::setLines(List1, hint({"  書き込み終了", "    交点データのタブを", "           選んでください。"}));
    ui::setLines(List4, hint({"  書き込み終了", "    観測データのタブを", "           選んでください。"}));
    ui::setLines(List5, hint({"書き込み終了", " 次の路線を", "入力してください。"}));
}

void frmT_KaniData::SSTab_Click() {
    ResetPickList();
    Label14->setText(ui::qs(kOrder[std::clamp(plotPickTab(), 0, 2)]));
}

void frmT_KaniData::cmdSorted_Click() {
    // The frame lies over the upper part of the station lists, so it is also raised above them.
    // Choosing an order hides it again.
    fraSort->setVisible(true);
    fraSort->raise();
}

void frmT_KaniData::Option8_Click() {
    fraSort->setVisible(false);
    List2->setVisible(true);
    List3->setVisible(false);
}

void frmT_KaniData::Option9_Click() {
    fraSort->setVisible(false);
    List3->setVisible(true);
    List2->setVisible(false);
}

void frmT_KaniData::cmdMouzu_Click() { control::forms::RoutePicks::showPlot(frame_, 30, 1100); }

void frmT_KaniData::cmdAllClear_Click() {
    ResetPickList();
    control::forms::RoutePicks::erasePickLine();
}

void frmT_KaniData::cmdOneClear_Click() {
    auto& g = site::gs();
    if (g.InputRow <= 1) return;
    if (g.PlotPickSlot == 2) {
        // A half-entered row goes.
        picked(g.InputRow, 1).clear();
        picked(g.InputRow, 2).clear();
        g.PlotPickSlot = 1;
    } else {
        // Between rows, InputRow points at the empty row after the last complete one. With
        // InputRow 5, row 4 is cleared and InputRow becomes 4, so the next pick fills it again.
        g.InputRow = static_cast<int16_t>(std::min<int>(g.InputRow, kLastRow) - 1);
        picked(g.InputRow, 1).clear();
        picked(g.InputRow, 2).clear();
    }
    ShowEnteredRows();
}

void frmT_KaniData::Command1_Click() {
    if (!ui::entriesAccepted(this)) return;
    auto& g = site::gs();
    g.WorkName = txtSagyou->text().toStdString();
    const int tab = plotPickTab();
    // The block builders get a copy of the number. LineNo takes it over only after the append has
    // succeeded, so a failed write can be repeated with the same line numbers.
    int lineNo = LineNo;
    int routeNo = 0;
    std::vector<std::string> lines;
    try {
        if (tab == 2) {
            routeNo = text::CInt(text::Val(txtRosen->text().toStdString()));
            std::vector<std::string> names;
            // The first blank name ends the route: names in rows 1 to 6 and nothing in row 7 give
            // six names, whatever stands further down.
            for (int r = 1; r <= kTabRows[2] && !text::trimmed(picked(r, 1)).empty(); ++r)
                names.push_back(text::trimmed(picked(r, 1)));
            lines = control::entryRouteBlock(lineNo, routeNo, names);
        } else {
            std::vector<control::NamePair> pairs;
            // Without picks the list of pairs is empty and a block is still built and appended.
            // The instructions on the junction tab ask for just that when there are no junctions.
            for (int r = 1; r <= kTabRows[tab] && !text::trimmed(picked(r, 1)).empty(); ++r)
                pairs.push_back({text::trimmed(picked(r, 1)), text::trimmed(picked(r, 2))});
            lines = tab == 0 ? control::entryKnownPointBlock(lineNo, control::simpleWorkNameLine(g.WorkName), pairs)
                             : control::entryJunctionBlock(lineNo, pairs);
        }
        // The block goes in one write: a failure leaves the file and the entry as they were.
        control::appendEntryData(g.GenbaFolder, lines);
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        return;
    }
    LineNo = lineNo;
    if (tab == 2) txtRosen->setText(QString::number(routeNo + 1));
    ResetPickList();
    control::forms::RoutePicks::erasePickLine();
    ShowWrittenHint();
    // The colour runs from 1 to 6 and starts again: 5 becomes 6, and 6 would become 7 and goes
    // back to 1.
    g.PlotMarkColor = g.PlotMarkColor + 1 > 6 ? 1 : g.PlotMarkColor + 1;
}

void frmT_KaniData::endEntryFile() {
    if (ended_) return;
    // Set before the write, so that the unload following cmdEnd_Click cannot add a second end line
    // through Form_Unload. An end line that failed is not tried again either.
    ended_ = true;
    try {
        control::appendEntryData(site::gs().GenbaFolder, {control::entryEndLine(LineNo)});
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
    // A separate try lets the removal check run even when the end line could not be appended.
    try {
        // A file that holds no block is not left behind.
        site::sub_FileNot_Kill::FileNot_Kill(control::kSimpleEntryFile);
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
}

void frmT_KaniData::cmdEnd_Click() {
    endEntryFile();
    plot::bas_Kakuti::UnloadPlotWindows();
    unload();
}

}  // namespace zv::cpsuite
