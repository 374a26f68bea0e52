/*
 * Runs the entry of one check route after another: picks collect in RoutePicks, List1 shows their
 * tail, and cmdWrite_Click turns them into rows of the route file. Form_Load resets the shared
 * site state and registers the window for picks from the plot; Form_Unload takes that registration
 * back. DataAppendFlag tells whether the header is already written, and LineNo carries the running
 * line number from one route to the next. The kind given to the constructor chooses the file, the
 * route types, the wording and part of the layout, while the derived window supplies the grades
 * and the message for a missing one.
 */
#include "RouteEntryWindow.h"

#include "control/files/StepFlags.h"
#include "control/forms/RoutePicks.h"
#include "control/observations/bas_T_KansokuTen.h"
#include "frmT_ErrMsg.h"
#include "plot/bas_Kakuti.h"
#include "plot/frmGR_Kakuti.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "site/sub_FileNot_Kill.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"
#include "ui/MdiFrame.h"
#include "ui/Twips.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace zv::cpsuite {

namespace {

constexpr const char* kGradePrompt = "路線の等級";

std::string routeFileName(control::RouteFileKind kind) {
    return kind == control::RouteFileKind::Height ? control::kHeightRouteFile : control::kHorizontalRouteFile;
}

}  // namespace

// `typeOptions` must hold one number for each entry of routeTypes(kind) and at most five, and
// `orderOptions` at least two. The numbers must lie below 12 and differ, because they index
// Option[]. typeCount_ comes from routeTypes(kind), so a shorter `typeOptions` would leave
// clearTypes and chosenType reading entries that were not filled.
RouteEntryWindow::RouteEntryWindow(control::RouteFileKind kind, ui::MdiFrame* frame, QWidget* parent, int width,
                                   int height, std::initializer_list<int> typeOptions,
                                   std::initializer_list<int> orderOptions)
    : ui::Form(parent),
      kind_(kind),
      plotPickForm_(kind == control::RouteFileKind::Height ? 1 : 3),
      messageOffset_(kind == control::RouteFileKind::Height ? 4400 : 5550),
      width_(width),
      height_(height),
      frame_(frame) {
    setFont(ui::japaneseFont(9));
    const int inner = width - 240;
    ui::makeLabel(this, "Label3", "作業名", {120, 60, 1200, 225});
    txtSagyou = ui::makeTextBox(this, "txtSagyou", {120, 300, inner, 315});
    ui::makeLabel(this, "Label4", "作成ファイル名", {120, 690, 2000, 225});
    txtFileMei = ui::makeTextBox(this, "txtFileMei", {120, 930, 2400, 315});

    fraGrade = ui::makeFrame(this, "fraGrade", "路線の等級", {120, 1320, inner, 1020});
    Option1 = ui::makeOption(fraGrade, "Option1", "公共基準点測量", {120, 270, 1800, 255});
    Option2 = ui::makeOption(fraGrade, "Option2", "地籍図根多角測量", {2040, 270, 1965, 255});
    Combo1 = ui::makeCombo(fraGrade, "Combo1", {120, 600, inner - 240, 315}, false);
    Combo2 = ui::makeCombo(fraGrade, "Combo2", {120, 600, inner - 240, 315}, false);

    const auto& types = control::routeTypes(kind);
    typeCount_ = static_cast<int>(types.size());
    // The frame grows with the number of types, and everything below it moves along: three types
    // give 270 + 855 + 90 = 1215 twips.
    const int typeHeight = 270 + typeCount_ * 285 + 90;
    fraType = ui::makeFrame(this, "fraType", "路線の種類", {120, 2400, inner, typeHeight});
    const int optionWidth = kind == control::RouteFileKind::Height ? 2100 : 2700;
    int i = 0;
    for (int number : typeOptions) {
        typeOptions_[i] = number;
        Option[number] = ui::makeOption(fraType, "Option" + std::to_string(number), types[static_cast<size_t>(i)].caption, {120, 270 + i * 285, optionWidth, 255});
        // The position in routeTypes(kind) is captured by value, not the option number, since
        // typeClicked looks up the guidance by position.
        connect(Option[number], &QRadioButton::clicked, this, [this, i] { typeClicked(i); });
        ++i;
    }
    const int numberLeft = inner - 1320;
    ui::makeLabel(fraType, "Label5", "点検路線", {numberLeft, 300, 1200, 225});
    txtRosen = ui::makeTextBox(fraType, "txtRosen", {numberLeft, 540, 1200, 315});
    // A route number is a whole number: a decimal is refused rather than rounded into
    // the number of another route.
    ui::NumberKind route;
    route.decimals = 0;
    route.min = -32768;
    route.max = 32767;
    ui::numberEntry(txtRosen, "点検路線", route);
    ui::textEntry(txtSagyou, "作業名");
    // A grade is one of the lists' names: a typed one that is none of them is refused by the
    // window's own message of a missing grade.
    ui::freeEntry(Combo1->lineEdit());
    ui::freeEntry(Combo2->lineEdit());

    const int guidanceTop = 2400 + typeHeight + 60;
    Label7 = ui::makeLabel(this, "Label7", "", {120, guidanceTop, inner, 480});
    Label7->setWordWrap(true);

    const int listsTop = guidanceTop + 540;
    // The route list is wide enough for its prompt lines; the station list takes the rest.
    const int half = std::max(2280, (width - 360) / 2);
    // A width of 6000 gives each list 2820 twips. A width of 4500 would give 2070, so the route
    // list keeps 2280 and the station list shrinks to 1860.
    const int right = 120 + half + 120;
    const int rightWidth = width - 120 - right;
    const int listTop = listsTop + 270;
    // The bottom rows are placed from the inside of the window: its height less a title
    // bar and borders as thick as any desktop draws them.
    const int client = height - 510;
    // The lists end 60 twips above Label2, which stands at client - 1200, so the bottom rows and
    // this height must be changed together.
    const int listHeight = client - 1260 - listTop;
    ui::makeLabel(this, "Label6", "入力データ", {120, listsTop, half, 225});
    List1 = ui::makeList(this, "List1", {120, listTop, half, listHeight});
    List1->setFont(ui::designFont("ＭＳ ゴシック", 9));
    if (kind == control::RouteFileKind::Height) {
        cmdSorted = ui::makeButton(this, "cmdSorted", "全観測点", {right, listsTop - 75, rightWidth, 330});
    } else {
        ui::makeLabel(this, "Label8", "全観測点", {right, listsTop, rightWidth / 2 - 60, 225});
        cmdSorted = ui::makeButton(this, "cmdSorted", "観測点ソート",
                                   {right + rightWidth / 2, listsTop - 75, rightWidth - rightWidth / 2, 330});
    }
    List2 = ui::makeList(this, "List2", {right, listTop, rightWidth, listHeight});
    // List2 and List3 share one rectangle; showObservationOrder and showNameOrder keep just one of
    // them visible.
    List3 = ui::makeList(this, "List3", {right, listTop, rightWidth, listHeight});
    for (QListWidget* l : {List2, List3}) l->setFont(ui::designFont("ＭＳ ゴシック", 9));
    fraSort = ui::makeFrame(this, "fraSort", "", {right, listTop, rightWidth, 900});
    const int observationOrder = *orderOptions.begin(), nameOrder = *(orderOptions.begin() + 1);
    orderOptions_[0] = observationOrder;
    orderOptions_[1] = nameOrder;
    // The order options share the Option array with the route types but have fraSort as parent. Qt
    // makes radio buttons exclusive within one parent, so choosing an order does not clear the
    // chosen type.
    Option[observationOrder] =
        ui::makeOption(fraSort, "Option" + std::to_string(observationOrder), "観測順", {120, 240, rightWidth - 240, 255});
    Option[nameOrder] =
        ui::makeOption(fraSort, "Option" + std::to_string(nameOrder), "名前順", {120, 540, rightWidth - 240, 255});

    Label2 = ui::makeLabel(this, "Label2", "＊ 点検路線ごとに書き込んでください。", {120, client - 1200, inner, 225});
    const int third = (inner - 240) / 3;
    cmdMouzu = ui::makeButton(this, "cmdMouzu", "基準点網図", {120, client - 900, third, 375});
    cmdOneClear = ui::makeButton(this, "cmdOneClear", "１行削除", {240 + third, client - 900, third, 375});
    cmdAllClear = ui::makeButton(this, "cmdAllClear", "全行削除", {360 + 2 * third, client - 900, third, 375});
    const int halfButton = (inner - 120) / 2;
    cmdWrite = ui::makeButton(this, "cmdWrite", "書き込み", {120, client - 480, halfButton, 375});
    cmdEnd = ui::makeButton(this, "cmdEnd", "終了", {240 + halfButton, client - 480, halfButton, 375});

    connect(Option1, &QRadioButton::clicked, this, [this] { Option1_Click(); });
    connect(Option2, &QRadioButton::clicked, this, [this] { Option2_Click(); });
    connect(List2, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { AddRoutePoint(item->text().toStdString()); });
    connect(List3, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { AddRoutePoint(item->text().toStdString()); });
    connect(cmdSorted, &QPushButton::clicked, this, [this] { cmdSorted_Click(); });
    connect(Option[observationOrder], &QRadioButton::clicked, this, [this] { showObservationOrder(); });
    connect(Option[nameOrder], &QRadioButton::clicked, this, [this] { showNameOrder(); });
    connect(cmdMouzu, &QPushButton::clicked, this, [this] { cmdMouzu_Click(); });
    connect(cmdOneClear, &QPushButton::clicked, this, [this] { cmdOneClear_Click(); });
    connect(cmdAllClear, &QPushButton::clicked, this, [this] { cmdAllClear_Click(); });
    connect(cmdWrite, &QPushButton::clicked, this, [this] { cmdWrite_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

// Covers a window destroyed without Form_Unload. The message window may have deleted itself on
// unloading; the QPointer is then null, and deleting null does nothing.
RouteEntryWindow::~RouteEntryWindow() {
    plotReg_.clear();
    delete message_.data();
}

void RouteEntryWindow::Form_Load() {
    auto& g = site::gs();
    ui::SetWinPos(this, 9100, 2100, width_, height_);
    // Cleared at opening, so that a plot loaded earlier does not count as one opened for this
    // window.
    g.PlotOpen = 0;
    // If the read fails, the error is shown and loading goes on with the default flags.
    control::StepFlags flags;
    try {
        flags = control::readStepFlags(g.GenbaFolder);
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
    // The plot shows the network only once the approximate coordinates exist.
    cmdMouzu->setVisible(flags.done(control::VerticalAngleStep));
    // Makes the first successful write put the file header before its rows.
    g.DataAppendFlag = 0;
    for (QComboBox* c : {Combo1, Combo2}) {
        c->clear();
        c->setEditText(kGradePrompt);
    }
    // Called after the prompts are set, so a derived window can replace them. It is called on
    // loading because a call from the constructor would not reach the derived class.
    loadGrades();
    txtSagyou->setText(ui::qs(text::trimmed(g.WorkName)));
    txtFileMei->setText(ui::qs(routeFileName(kind_)));
    txtFileMei->setEnabled(false);
    Label7->clear();
    txtRosen->setText("1");
    LineNo = 1;
    // The plot finds this window under this number, so the shared field and the registry must both
    // get the same plotPickForm_.
    g.PlotPickForm = plotPickForm_;
    plotReg_.set(forms::plotPickFormCallers(), plotPickForm_, this);
    // The picks are shared by the whole program, so what another window left there must go before
    // the first pick.
    ClearRoute();
    List2->clear();
    List3->clear();
    try {
        for (const auto& name : control::bas_T_KansokuTen::ListObservedStations(g.GenbaFolder)) {
            List2->addItem(ui::qs(name));
            List3->addItem(ui::qs(name));
        }
        // List2 keeps the order in which the names were read. List3 is sorted as text, which puts
        // T10 before T2.
        List3->sortItems();
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
    fraSort->setVisible(false);
    // Checking a button from code does not emit clicked, so the list has to be switched by the
    // call that follows.
    Option[orderOptions_[0]]->setChecked(true);
    showObservationOrder();
}

// The registration goes first, so that the plot no longer writes picks into the list of a closed
// window. The cancel argument is unused: closing is never refused here.
void RouteEntryWindow::Form_Unload(bool&) {
    plotReg_.clear();
    if (message_) message_->unload();
}

// A pick that RoutePicks does not take leaves the list as it is. After the third pick InputRow is
// 4, so the lines end at row 3.
void RouteEntryWindow::AddRoutePoint(const std::string& name) {
    // The list ends at the station just picked.
    if (control::forms::RoutePicks::add(name)) ui::setLines(List1, control::forms::RoutePicks::recentLines(site::gs().InputRow - 1));
}

// Ends at the row the next pick takes, one row further than after a pick, which shows the user
// where the route goes on.
void RouteEntryWindow::RefreshRouteList() { ui::setLines(List1, control::forms::RoutePicks::recentLines(site::gs().InputRow)); }

// Drops the picks and the chosen type but keeps the grade, the route number and LineNo, so the
// next route of the same file can follow at once.
void RouteEntryWindow::ClearRoute() {
    control::forms::RoutePicks::clear();
    ui::setLines(List1, control::forms::RoutePicks::helpLines());
    clearTypes();
}

// Qt does not let the checked button of an exclusive group be unchecked, so exclusivity is lifted
// for the moment and then restored for the user's next choice.
void RouteEntryWindow::clearTypes() {
    for (int i = 0; i < typeCount_; ++i) {
        QRadioButton* o = Option[typeOptions_[i]];
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
}

// Returns the position in routeTypes(kind), which cmdWrite_Click uses as an index, or -1 when no
// type is checked.
int RouteEntryWindow::chosenType() const {
    for (int i = 0; i < typeCount_; ++i)
        if (Option[typeOptions_[i]]->isChecked()) return i;
    return -1;
}

void RouteEntryWindow::typeClicked(int index) {
    Label7->setText(ui::qs(control::routeTypes(kind_)[static_cast<size_t>(index)].guidance));
}

// cmdWrite_Click passes the texts of both boxes on, the hidden one too. In the Horizontal window
// the hidden box therefore goes back to the prompt, so that a grade picked there earlier does not
// count.
void RouteEntryWindow::Option1_Click() {
    Combo1->setVisible(true);
    Combo2->setVisible(false);
    if (kind_ == control::RouteFileKind::Horizontal) Combo2->setEditText(kGradePrompt);
}

void RouteEntryWindow::Option2_Click() {
    Combo2->setVisible(true);
    Combo1->setVisible(false);
    if (kind_ == control::RouteFileKind::Horizontal) Combo1->setEditText(kGradePrompt);
}

// The frame lies over the top of the station lists, so it is raised to be reachable. It stays
// until one of its two options is clicked.
void RouteEntryWindow::cmdSorted_Click() {
    fraSort->setVisible(true);
    fraSort->raise();
}

void RouteEntryWindow::showObservationOrder() {
    fraSort->setVisible(false);
    List2->setVisible(true);
    List3->setVisible(false);
}

void RouteEntryWindow::showNameOrder() {
    fraSort->setVisible(false);
    List3->setVisible(true);
    List2->setVisible(false);
}

void RouteEntryWindow::cmdOneClear_Click() {
    if (control::forms::RoutePicks::removeLast()) RefreshRouteList();
}

void RouteEntryWindow::erasePickLineIfOurs() { control::forms::RoutePicks::erasePickLine(); }

void RouteEntryWindow::cmdAllClear_Click() {
    ClearRoute();
    erasePickLineIfOurs();
}

void RouteEntryWindow::cmdMouzu_Click() { control::forms::RoutePicks::showPlot(frame_, 30, 1100); }

// From 9000 twips on the message goes to the left of the window, otherwise to its right: a window
// at 9100 puts it at 4800, a Height window at 3000 puts it at 7400. An open message window is used
// again; one that was closed has deleted itself, and a new one is made.
void RouteEntryWindow::showMessage(const std::string& text) {
    const int left = Left() >= 9000 ? Left() - 4300 : Left() + messageOffset_;
    if (!message_) {
        message_ = new frmT_ErrMsg;
        message_->setDeleteOnUnload(true);
    }
    message_->showMessage(text, left, 4280);
}

// Checks the entries, the grade and the type in that order and returns at the first refusal,
// before anything is written. WorkName and GradeCode are already stored by then, since the header
// is made from them.
void RouteEntryWindow::cmdWrite_Click() {
    if (!ui::entriesAccepted(this)) return;
    auto& g = site::gs();
    g.WorkName = txtSagyou->text().toStdString();
    g.GradeCode = static_cast<int16_t>(
        control::routeGradeOf(Combo1->currentText().toStdString(), Combo2->currentText().toStdString()));
    if (g.GradeCode == 0) {
        reportMissingGrade();
        return;
    }
    const int type = chosenType();
    if (type < 0) {
        showMessage(kind_ == control::RouteFileKind::Height ? "点検路線の種類を選んでください。"
                                                            : "点検路線の種類を選択してください。");
        return;
    }
    int routeNo = 0;
    std::vector<std::string> lines;
    // The rows are numbered on a copy. LineNo takes the new value only after the append has
    // succeeded, so a repeated write starts from the same number.
    int lineNo = LineNo;
    try {
        routeNo = control::routeNumberOf(txtRosen->text().toStdString());
        // The header joins the rows of the first route in the same append, so the file does not
        // get a header alone from a failed write.
        if (g.DataAppendFlag == 0) lines = control::routeFileHeader(kind_, g.WorkName, g.GradeCode);
        const auto rows = control::routeRows(lineNo, routeNo, control::routeTypes(kind_)[static_cast<size_t>(type)].fileText,
                                             control::forms::RoutePicks::stations());
        lines.insert(lines.end(), rows.begin(), rows.end());
        // The whole route goes in one write: a failure leaves the file and the route as they were.
        control::appendRouteLines(text::sitePath(g.GenbaFolder, routeFileName(kind_)), lines);
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        return;
    }
    // Reached only after a successful append. Setting the flag earlier would make the retry of a
    // failed first write leave out the header.
    g.DataAppendFlag = 1;
    LineNo = lineNo;
    ClearRoute();
    erasePickLineIfOurs();
    // Steps the mark colour through 1 to 6: 5 becomes 6, and 6 goes back to 1.
    g.PlotMarkColor = g.PlotMarkColor + 1 > 6 ? 1 : g.PlotMarkColor + 1;
    txtRosen->setText(QString::number(routeNo + 1));
    txtRosen->setFocus();
}

// The end line takes the next free line number and is appended even when no route was written; the
// check for a file without a route must therefore come after it. An error is shown but does not
// keep the window open.
void RouteEntryWindow::cmdEnd_Click() {
    auto& g = site::gs();
    const std::string name = routeFileName(kind_);
    try {
        control::appendRouteLines(text::sitePath(g.GenbaFolder, name), {control::routeFileEndLine(LineNo)});
        // A file that holds no route is not left behind.
        site::sub_FileNot_Kill::FileNot_Kill(name);
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
    g.GradeCode = 0;
    plot::bas_Kakuti::UnloadPlotWindows();
    if (message_) message_->unload();
    unload();
}

}  // namespace zv::cpsuite
