/*
 * Collects the stations of one route at a time and appends each route as rows to a text file;
 * RouteEditorMode decides the file, the hints and the route types offered. Picks are kept by
 * RoutePicks, and List1 only displays them. cmdWrite_Click checks the entries, writes the rows and
 * resets for the next route, while DataAppendFlag tells whether the heading is written and
 * RouteLineNo carries the line count on. endRowDue_ ties a write to the closing: cmdEnd_Click or
 * Form_Unload adds the end row, and the flag keeps them from both doing it.
 */
#include "frmI_KouteiData.h"

#include "control/files/StepFlags.h"
#include "control/forms/RoutePicks.h"
#include "control/observations/bas_T_KansokuTen.h"
#include "plot/bas_Kakuti.h"
#include "PolywalkState.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "site/sub_FileNot_Kill.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "TraverseRouteFile.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"
#include "ui/Twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace zv::polywalk {

namespace picks = control::forms::RoutePicks;

namespace {

constexpr ui::NumberKind kRouteNumber{.decimals = 0, .min = 1, .max = 32767};

// The type must be 1 to 6, as it is used as an index without a check: type 4 reads entry 3, the
// closed route that ends on its starting point. Both tables keep the order of the Option buttons.
const char* orderHint(int mode, int type) {
    static const char* const heights[] = {"＊ 起点、節点、・ ・ ・ 、終点の順に入力してください。",
                                          "＊ 起点、節点、・ ・ ・ 、終点の順に入力してください。",
                                          "＊ 起点、節点、・ ・ ・ 、終点の順に入力してください。",
                                          "＊ 起点、節点、・ ・ ・ 、起点の順に入力してください。",
                                          "＊ 起点、節点、・ ・ ・の順に入力してください。",
                                          "＊ 起点、節点の順に入力してください。"};
    static const char* const traverse[] = {"＊ 後視点、起点、節点、・ ・ ・ 、終点、前視点の順に       入力してください。",
                                           "＊ 後視点、起点、節点、・ ・ ・ 、終点の順に入力して        ください。",
                                           "＊ 起点、節点、・ ・ ・ 、終点の順に入力してください。",
                                           "＊ 後視点、起点、節点、・ ・ ・ 、起点、後視点の順に       入力してください。",
                                           "＊ 後視点、起点、節点、・ ・ ・、の順に入力して              ください。",
                                           "＊ 後視点、起点、節点の順に入力してください。"};
    return (mode == kHeightRouteMode ? heights : traverse)[type - 1];
}

// The work name as one line: a line break would split the file's work line.
std::string oneLine(const std::string& s) {
    // Breaks are dropped with nothing in their place, so "A", a break and "B" give "AB". Testing
    // single bytes cannot cut a Japanese character, since its UTF-8 bytes are never CR or LF.
    std::string out;
    for (char c : s)
        if (c != '\r' && c != '\n') out += c;
    return out;
}

}  // namespace

// Only the controls are built here; the texts that depend on the mode, the station lists and the
// plot registration follow in Form_Load. Option[0] and Option[7] stay null, so a loop over the
// array has to keep to 1 to 6 or to 8 and 9.
frmI_KouteiData::frmI_KouteiData(PolywalkState& state, ui::MdiFrame* frame, QWidget* parent)
    : ui::Form(parent), state_(state), frame_(frame) {
    setObjectName("frmI_KouteiData");
    setFont(ui::japaneseFont(9));
    ui::makeLabel(this, "Label3", "作業名", {120, 60, 1200, 225});
    txtSagyou = new QPlainTextEdit(this);
    txtSagyou->setObjectName("txtSagyou");
    ui::placeTwips(txtSagyou, {120, 280, 4240, 480});
    ui::makeLabel(this, "Label4", "作成ファイル名", {120, 820, 2000, 225});
    txtFileMei = ui::makeTextBox(this, "txtFileMei", {120, 1040, 2400, 315});

    Frame1 = ui::makeFrame(this, "Frame1", "　　　　路線", {120, 1460, 4240, 2040});
    // Made after Frame1 and as its sibling, so that the box lies over the top edge of the frame
    // and not behind it.
    txtRosen = ui::makeTextBox(this, "txtRosen", {240, 1400, 600, 300});
    // The route number is a whole number of the route file's 5 columns that the
    // calculation holds in 16 bits: "12a" is no route number (never its leading 12), and
    // a route numbered 0 would read as the end of the routes.
    ui::numberEntry(txtRosen, "路線", kRouteNumber);
    const char* captions[] = {"１．結合トラバース",   "２．結合方向取付（片方）", "３．結合方向取付（無し）",
                              "４．閉合トラバース",   "５．開放トラバース",       "６．放射トラバース"};
    for (int t = 1; t <= 6; ++t) {
        // Positions are relative to the frame: the first button starts at 300 twips and the sixth
        // at 300 + 5 * 285 = 1725, which ends at 1980 within the frame's 2040.
        Option[t] = ui::makeOption(Frame1, "Option" + std::to_string(t), captions[t - 1], {240, 300 + (t - 1) * 285, 3600, 255});
        connect(Option[t], &QRadioButton::clicked, this, [this, t] { OptionType_Click(t); });
    }
    Label7 = ui::makeLabel(this, "Label7", "", {120, 3540, 4240, 480});
    Label7->setWordWrap(true);
    ui::setForeColor(Label7, ui::RGB(0, 0, 255));

    ui::makeLabel(this, "Label6", "入力データ", {120, 4110, 2040, 225});
    // A little wider than the design's 2040 twips, into the gap before List2: the widest
    // hint takes the whole box.
    List1 = ui::makeList(this, "List1", {120, 4350, 2100, 2040});
    cmdSorted = ui::makeButton(this, "cmdSorted", "全観測点", {2280, 4020, 2080, 300});
    List2 = ui::makeList(this, "List2", {2280, 4350, 2080, 2040});
    // List3 takes the same place as List2, and the sort frame lies over both; Option8_Click and
    // Option9_Click show one list and hide the other.
    List3 = ui::makeList(this, "List3", {2280, 4350, 2080, 2040});
    for (QListWidget* l : {List1, List2, List3}) l->setFont(ui::designFont("ＭＳ ゴシック", 9));
    // The entry list's hints, wrapped by blanks for the design's face, are wider than the
    // list in the suite's: its font is a point lower, so that every hint reads whole.
    List1->setFont(ui::designFont("ＭＳ ゴシック", 8));
    Frame3 = ui::makeFrame(this, "Frame3", "ソート", {2280, 4350, 2080, 900});
    // With Frame3 as their parent these two exclude each other only, so choosing an order does not
    // uncheck the route type in Frame1.
    Option[8] = ui::makeOption(Frame3, "Option8", "観測順", {120, 240, 1800, 255});
    Option[9] = ui::makeOption(Frame3, "Option9", "名前順", {120, 540, 1800, 255});

    ui::makeLabel(this, "Label2", "＊ 路線ごとに 「書き込み」 してください。", {120, 6450, 4240, 225});
    cmdMouzu = ui::makeButton(this, "cmdMouzu", "基準点網図", {120, 6750, 1340, 375});
    cmdOneClear = ui::makeButton(this, "cmdOneClear", "１行削除", {1570, 6750, 1340, 375});
    cmdAllClear = ui::makeButton(this, "cmdAllClear", "全行削除", {3020, 6750, 1340, 375});
    cmdWrite = ui::makeButton(this, "cmdWrite", "書き込み", {120, 7200, 2060, 375});
    cmdEnd = ui::makeButton(this, "cmdEnd", "終了", {2300, 7200, 2060, 375});

    connect(List2, &QListWidget::itemClicked, this, [this](QListWidgetItem* i) { AddStation(i->text().toStdString()); });
    connect(List3, &QListWidget::itemClicked, this, [this](QListWidgetItem* i) { AddStation(i->text().toStdString()); });
    connect(cmdSorted, &QPushButton::clicked, this, [this] { cmdSorted_Click(); });
    connect(Option[8], &QRadioButton::clicked, this, [this] { Option8_Click(); });
    connect(Option[9], &QRadioButton::clicked, this, [this] { Option9_Click(); });
    connect(cmdMouzu, &QPushButton::clicked, this, [this] { cmdMouzu_Click(); });
    connect(cmdOneClear, &QPushButton::clicked, this, [this] { cmdOneClear_Click(); });
    connect(cmdAllClear, &QPushButton::clicked, this, [this] { cmdAllClear_Click(); });
    connect(cmdWrite, &QPushButton::clicked, this, [this] { cmdWrite_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

// Gives up the plot registration also when the window is destroyed without having been unloaded.
frmI_KouteiData::~frmI_KouteiData() { plotReg_.clear(); }

std::string frmI_KouteiData::fileName() const { return routeFileName(state_.RouteEditorMode); }

void frmI_KouteiData::Form_Load() {
    auto& g = site::gs();
    ui::SetWinPos(this, 9100, 2100, 4600, 8190);
    g.PlotOpen = 0;
    // Flags that cannot be read count as not tidied: the error is shown, and loading goes on with
    // the plot button hidden.
    bool tidied = false;
    try {
        tidied = control::readStepFlags(g.GenbaFolder).done(1);
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
    // The plot shows the network only once the tidying has placed the stations.
    cmdMouzu->setVisible(tidied);
    g.DataAppendFlag = 0;
    txtSagyou->setPlainText(ui::qs(text::trimmed(g.WorkName)));
    const bool heights = state_.RouteEditorMode == kHeightRouteMode;
    txtFileMei->setText(ui::qs(fileName()));
    setCaption(heights ? "概算標高の計算 データ作成" : "トラバース計算 データ作成");
    // Height routes have no types 2 and 3. chosenType() passes over hidden buttons, so hiding them
    // is enough to keep them out of the file.
    Option[2]->setVisible(!heights);
    Option[3]->setVisible(!heights);
    if (!heights) Option[1]->setText(ui::qs("１．結合方向取付（両方）"));
    Label7->clear();
    txtFileMei->setEnabled(false);
    txtRosen->setText("1");
    // Starts over together with DataAppendFlag above: the first write after loading puts the
    // heading in and counts its rows from 1.
    RouteLineNo = 1;
    g.PlotPickForm = 6;
    // The key 6 has to agree with PlotPickForm, the number under which the plot knows the window
    // its picks go to.
    plotReg_.set(forms::plotPickFormCallers(), 6, this);
    ResetRoute();
    List2->clear();
    List3->clear();
    try {
        for (const auto& name : control::bas_T_KansokuTen::ListObservedStations(g.GenbaFolder)) {
            List2->addItem(ui::qs(name));
            List3->addItem(ui::qs(name));
        }
        // Sorted as text, not by number: P10 comes before P2. List2 keeps the order in which the
        // stations were returned.
        List3->sortItems();
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
    Frame3->setVisible(false);
    Option[8]->setChecked(true);
    // setChecked() does not emit clicked, so the handler is called directly to bring up List2 and
    // hide List3.
    Option8_Click();
}

void frmI_KouteiData::Form_Unload(bool&) {
    plotReg_.clear();
    // Closed by its close box or by another step after a route was written: the file
    // still gets its end row, which the calculations read up to.
    if (endRowDue_) {
        // Lowered before the attempt, so that a failed append is reported once and not tried again
        // at another unload.
        endRowDue_ = false;
        try {
            append({routeFileEndRow(RouteLineNo)});
        } catch (const text::RuntimeError& e) {
            site::bas_GenbaKanri::ShowError(e);
        }
    }
}

// Adds to what the file already holds. The name is worked out at each call, so RouteEditorMode
// must not change while the window is open, or the end row would go to the other file. Errors pass
// to the caller, which shows them.
void frmI_KouteiData::append(const std::vector<std::string>& lines) {
    text::TextWriter out(std::filesystem::path(site::gs().GenbaFolder) / fileName(), text::TextWriter::Mode::Append);
    for (const auto& l : lines) out.line(l);
    out.close();
}

void frmI_KouteiData::AddStation(const std::string& name) {
    // The list ends with the station just added.
    if (picks::add(name)) ui::setLines(List1, picks::recentLines(site::gs().InputRow - 1));
}

// Takes InputRow itself as the last line, where AddStation takes one less; used after a station
// was removed.
void frmI_KouteiData::ShowRecentStations() { ui::setLines(List1, picks::recentLines(site::gs().InputRow)); }

void frmI_KouteiData::ResetRoute() {
    picks::clear();
    ui::setLines(List1, picks::helpLines());
    for (int t = 1; t <= 4; ++t) {
        // Qt does not let the checked button of an exclusive group be unchecked by itself, so the
        // exclusion is lifted for the moment.
        Option[t]->setAutoExclusive(false);
        Option[t]->setChecked(false);
        Option[t]->setAutoExclusive(true);
    }
}

void frmI_KouteiData::OptionType_Click(int type) { Label7->setText(ui::qs(orderHint(state_.RouteEditorMode, type))); }

void frmI_KouteiData::cmdSorted_Click() {
    Frame3->setVisible(true);
    Frame3->raise();
}

void frmI_KouteiData::Option8_Click() {
    Frame3->setVisible(false);
    List2->setVisible(true);
    List3->setVisible(false);
}

void frmI_KouteiData::Option9_Click() {
    Frame3->setVisible(false);
    List3->setVisible(true);
    List2->setVisible(false);
}

void frmI_KouteiData::cmdMouzu_Click() { picks::showPlot(frame_, 30, 1100); }

void frmI_KouteiData::cmdAllClear_Click() {
    ResetRoute();
    picks::erasePickLine();
}

void frmI_KouteiData::cmdOneClear_Click() {
    // When there was nothing to remove, List1 stays as it is, with its help lines if no station
    // was picked.
    if (picks::removeLast()) ShowRecentStations();
}

// Returns 0 when no offered type is checked, which cmdWrite_Click refuses. isHidden() reports a
// button hidden on its own account, so the answer does not depend on the window being on screen.
int frmI_KouteiData::chosenType() const {
    for (int t = 1; t <= 6; ++t)
        if (!Option[t]->isHidden() && Option[t]->isChecked()) return t;
    return 0;
}

// All checks come before the file is opened, so a refused entry leaves both the file and the
// picked stations as they were. Only after the append has succeeded are the counters moved on and
// the picks cleared; a failed write can be repeated with the same route.
void frmI_KouteiData::cmdWrite_Click() {
    if (!ui::entriesAccepted(this))
        return;
    if (txtRosen->text().trimmed().isEmpty()) {
        // An empty box would write route 0, the end of the routes for every reader.
        ui::EntryCheck empty = ui::checkNumber("0", kRouteNumber);
        // The refusal is obtained by checking 0, which the minimum of 1 rejects; its typed text is
        // emptied because the user entered nothing.
        empty.typed.clear();
        ui::showRefusal(empty, "路線", 0, txtRosen, false);
        txtRosen->setFocus();
        return;
    }
    auto& g = site::gs();
    // Taken over before the type is checked, so the work name is kept even when the write is then
    // refused.
    g.WorkName = oneLine(txtSagyou->toPlainText().toStdString());
    const int type = chosenType();
    if (type == 0) {
        ui::MsgBox("路線の種類を選んでください。", ui::Icon::Exclamation, ui::Buttons::OK, "エラー");
        return;
    }
    // The data files are comma-separated: a name holding a comma or a quote would be read
    // back as other items.
    const std::vector<std::string> stations = picks::stations();
    for (const auto& s : stations)
        if (s.find_first_of(",\"") != std::string::npos) {
            ui::MsgBox("測点名  " + text::trimmed(s) + "  には 「,」 又は 「\"」 が含まれています。\n\n"
                       "観測データの測点名を直してください。",
                       ui::Icon::Exclamation, ui::Buttons::OK, "エラー");
            return;
        }
    try {
        const int routeNo = text::CInt(text::Val(txtRosen->text().toStdString()));
        std::vector<std::string> lines;
        // The heading goes in once, with the first route. A work name changed after that still
        // reaches g.WorkName but not the file.
        if (g.DataAppendFlag == 0) {
            lines.push_back(routeBanner(state_.RouteEditorMode));
            lines.push_back("作業名 ： " + g.WorkName);
        }
        // routeRows() counts on in a local copy, and RouteLineNo takes the result after the
        // append, so a failed write uses up no line numbers.
        int lineNo = RouteLineNo;
        for (auto& row : routeRows(lineNo, routeNo, type, stations)) lines.push_back(std::move(row));
        append(lines);
        g.DataAppendFlag = 1;
        RouteLineNo = lineNo;
        endRowDue_ = true;
        ResetRoute();
        picks::erasePickLine();
        // The mark colour runs from 1 to 6 and starts again: 5 becomes 6, and 6 becomes 1.
        g.PlotMarkColor = g.PlotMarkColor >= 6 ? 1 : g.PlotMarkColor + 1;
        // Proposes the next number, so 3 is followed by 4. After 32767 the box holds 32768, which
        // is above the maximum of kRouteNumber.
        txtRosen->setText(QString::number(routeNo + 1));
        txtRosen->setFocus();
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
}

void frmI_KouteiData::cmdEnd_Click() {
    // Lowered first, because unload() below runs Form_Unload, which would otherwise add a second
    // end row. This row is written even if no route was, and the window closes even if writing it
    // fails.
    endRowDue_ = false;
    try {
        append({routeFileEndRow(RouteLineNo)});
        site::sub_FileNot_Kill::FileNot_Kill(fileName());
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
    plot::bas_Kakuti::UnloadPlotWindows();
    unload();
}

}  // namespace zv::polywalk
