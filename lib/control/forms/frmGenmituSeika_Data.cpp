/*
 * Collects station names into rows that an S・T data file is built from, route by route, with a
 * blank row between routes. The rows and the input position InputRow live in the global site
 * state, because the plot hands its picks to the same place as the lists here. Form_Load resets
 * that state and fills the lists, AddStation takes a pick, and cmdWrite_Click turns the rows into
 * numbered lines, appends them to the file and empties the rows for the next block. endDataFile
 * closes the file with its end line once per showing, whichever way the window goes.
 */
#include "control/forms/frmGenmituSeika_Data.h"

#include "control/files/RigorousResultFiles.h"
#include "control/files/StDataFile.h"
#include "control/forms/RoutePicks.h"
#include "plot/frmGR_Kakuti.h"
#include "plot/PlotPicking.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/Fonts.h"
#include "ui/Twips.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <vector>

namespace zv::control::forms {

namespace {

// Rows run from 1 to 301 and row 0 stays unused. InputRow can step to 302 (kLastEntryRow + 1),
// which means that the entry is full.
constexpr int kLastEntryRow = 301;

// Returns a reference into the shared pick table, so assigning or clearing through it changes what
// the plot and the lists work on. The row is not checked here: callers keep it within 1 to
// kLastEntryRow.
std::string& stEntry(int row) { return site::gs().PlotPickStations[static_cast<size_t>(row)][1]; }

}  // namespace

frmGenmituSeika_Data::frmGenmituSeika_Data(ui::MdiFrame* frame, QWidget* parent) : ui::Form(parent), frame_(frame)
{
    setObjectName("frmGenmituSeika_Data");
    setCaption("成果表 Ｓ・Ｔデータ作成");
    setFont(ui::japaneseFont(9));
    ui::makeLabel(this, "Label1", "作業名", {120, 60, 1200, 225});
    txtSagyou = ui::makeTextBox(this, "txtSagyou", {120, 300, 4200, 315});
    ui::makeLabel(this, "Label2", "作成ファイル名", {120, 720, 1440, 225});
    txtFileMei = ui::makeTextBox(this, "txtFileMei", {1560, 675, 2760, 315});
    for (QLineEdit* box : {txtSagyou, txtFileMei})
        box->setReadOnly(true);

    ui::makeLabel(this, "Label3", "入力データ", {120, 1080, 1560, 225});
    // A little wider than the design's 2040 twips, into the gap before List2: the widest
    // hint takes the whole box.
    List1 = ui::makeList(this, "List1", {120, 1320, 2100, 2760});
    cmdSorted = ui::makeButton(this, "cmdSorted", "全観測点", {2280, 1050, 2040, 330});
    // List2 and List3 fill the same rectangle and only one is visible at a time. fraSort is made
    // after them and so lies on top when cmdSorted opens it.
    List2 = ui::makeList(this, "List2", {2280, 1440, 2040, 2640});
    List3 = ui::makeList(this, "List3", {2280, 1440, 2040, 2640});
    for (QListWidget* l : {List1, List2, List3})
        l->setFont(ui::designFont("ＭＳ ゴシック", 9));
    // The entry list's hints, wrapped by blanks for the design's face, are wider than the
    // list in the suite's: its font is a point lower, so that every hint reads whole.
    List1->setFont(ui::designFont("ＭＳ ゴシック", 8));
    fraSort = ui::makeFrame(this, "fraSort", "ソート", {2280, 1440, 2040, 900});
    Option8 = ui::makeOption(fraSort, "Option8", "観測順", {120, 270, 1680, 255});
    Option9 = ui::makeOption(fraSort, "Option9", "名前順", {120, 570, 1680, 255});

    ui::makeLabel(this, "Label4", "＊ 路線の変りは「１行開け」てください。", {120, 4170, 4200, 225});
    cmdMouzu = ui::makeButton(this, "cmdMouzu", "基準点網図", {120, 4440, 1320, 375});
    cmdSpace = ui::makeButton(this, "cmdSpace", "１行開け", {1560, 4440, 1320, 375});
    cmdOneClear = ui::makeButton(this, "cmdOneClear", "１行削除", {3000, 4440, 1320, 375});
    cmdAllClear = ui::makeButton(this, "cmdAllClear", "全行削除", {120, 4860, 1320, 375});
    cmdWrite = ui::makeButton(this, "cmdWrite", "書き込み", {1560, 4860, 1320, 375});
    cmdEND = ui::makeButton(this, "cmdEND", "終了", {3000, 4860, 1320, 375});

    // itemClicked also fires for an item that is already current, so clicking the same name again
    // reaches AddStation again.
    connect(List2, &QListWidget::itemClicked, this, [this](QListWidgetItem* i) { AddStation(i->text().toStdString()); });
    connect(List3, &QListWidget::itemClicked, this, [this](QListWidgetItem* i) { AddStation(i->text().toStdString()); });
    connect(cmdSorted, &QPushButton::clicked, this, [this] { cmdSorted_Click(); });
    connect(Option8, &QRadioButton::clicked, this, [this] { Option8_Click(); });
    connect(Option9, &QRadioButton::clicked, this, [this] { Option9_Click(); });
    connect(cmdMouzu, &QPushButton::clicked, this, [this] { cmdMouzu_Click(); });
    connect(cmdSpace, &QPushButton::clicked, this, [this] { cmdSpace_Click(); });
    connect(cmdOneClear, &QPushButton::clicked, this, [this] { cmdOneClear_Click(); });
    connect(cmdAllClear, &QPushButton::clicked, this, [this] { cmdAllClear_Click(); });
    connect(cmdWrite, &QPushButton::clicked, this, [this] { cmdWrite_Click(); });
    connect(cmdEND, &QPushButton::clicked, this, [this] { cmdEND_Click(); });
}

// Form_Unload clears the registration too; doing it here covers a window deleted without being
// unloaded, which would leave the plot's caller table pointing at a dead object.
frmGenmituSeika_Data::~frmGenmituSeika_Data() { plotReg_.clear(); }

bool frmGenmituSeika_Data::standAlone() { return site::gs().SolutionMode == 1 || site::gs().SolutionMode == 2; }

void frmGenmituSeika_Data::Form_Load()
{
    auto& g = site::gs();
    ui::SetWinPos(this, 9100, 2100, 4560, 5730);
    g.PlotOpen = 0;
    // The stand-alone rigorous adjustment, known points fixed or free, has no control-point
    // plot.
    cmdMouzu->setEnabled(!standAlone());
    headWritten_ = false;
    ended_ = false;
    dataLineNo_ = 2;
    txtSagyou->setText(ui::qs(text::trimmed(g.WorkName)));
    txtFileMei->setText(control::kStDataFile);
    // Picks made in the plot find this window through its form code and the caller registered
    // under it, so both are set before the user can open the plot.
    g.PlotPickForm = kPlotPickForm;
    plotReg_.set(::zv::forms::plotPickFormCallers(), kPlotPickForm, this);
    ClearInput();
    List2->clear();
    List3->clear();
    try {
        const auto points = control::readAdjustedPoints(g.GenbaFolder);
        for (const auto* part : {&points.known, &points.fresh})
            for (const auto& r : *part) {
                const std::string second = text::trimmed(r.SecondName);
                // Only mode 1 prefers the second name, and only where a point has one; mode 2
                // counts as stand-alone as well but keeps PointName.
                const std::string name = g.SolutionMode == 1 && !second.empty() ? second : text::trimmed(r.PointName);
                List2->addItem(ui::qs(name));
                List3->addItem(ui::qs(name));
            }
        // List2 keeps the file's points in reading order, known points before new ones; only List3
        // is sorted by text.
        List3->sortItems();
    } catch (const text::RuntimeError& e) {
        // Without the adjusted points the tables cannot be made either; the box says why.
        site::bas_GenbaKanri::ShowError(e);
    }
    fraSort->setVisible(false);
    Option8->setChecked(true);
    // setChecked does not emit clicked, so the handler is called directly to bring up List2 and
    // hide List3.
    Option8_Click();
}

void frmGenmituSeika_Data::Form_Unload(bool&)
{
    // Closed by its menu or its frame: the routes written so far still get their end line.
    endDataFile();
    plotReg_.clear();
}

void frmGenmituSeika_Data::AddStation(const std::string& name)
{
    if (text::trimmed(name).empty())
        return;
    auto& g = site::gs();
    // PlotPickForm is shared and may have changed since Form_Load, so it is set again before each
    // pick.
    g.PlotPickForm = kPlotPickForm;
    const auto handOver = plot::pickStation(g, name, 0);
    // The list shows the entry as the plot's hand-over does.
    ShowInputList();
    if (handOver.message)
        ui::MsgBox(handOver.message->text, handOver.message->warning ? ui::Icon::Exclamation : ui::Icon::Critical,
                   ui::Buttons::OK, handOver.message->title);
}

// Shows at most 13 rows, ending at InputRow: with InputRow 20 rows 8 to 20, with 5 rows 1 to 5,
// and with 302 rows 289 to 301.
void frmGenmituSeika_Data::ShowInputList()
{
    List1->clear();
    const int last = std::min<int>(site::gs().InputRow, kLastEntryRow);
    for (int r = std::max(1, last - 12); r <= last; ++r)
        List1->addItem(ui::qs(stEntry(r)));
}

// Empties all 301 rows, not just those up to InputRow, because cmdWrite_Click passes on every row.
// The guide text goes into List1 alone, so it is never written, and the next ShowInputList
// replaces it.
void frmGenmituSeika_Data::ClearInput()
{
    List1->clear();
    for (int r = 1; r <= kLastEntryRow; ++r)
        stEntry(r).clear();
    site::gs().InputRow = 1;
    const std::vector<std::string> guide =
        standAlone()
            ? std::vector<std::string>{"", "", "", "右のリストから", "", "  観測点を選んで", "", "              ください。"}
            : RoutePicks::helpLines();
    for (const auto& l : guide)
        List1->addItem(ui::qs(l));
}

// Cycles through 1 to 6: 3 becomes 4, 6 becomes 1. It is called after a blank row and after a
// write, so that the next route is marked in another colour.
void frmGenmituSeika_Data::advanceMarkColour()
{
    auto& g = site::gs();
    g.PlotMarkColor = g.PlotMarkColor >= 6 ? 1 : g.PlotMarkColor + 1;
}

void frmGenmituSeika_Data::cmdSorted_Click() { fraSort->setVisible(true); }

// Runs on a click even when the option is already checked, so choosing the current order again
// still closes the sort frame.
void frmGenmituSeika_Data::Option8_Click()
{
    fraSort->setVisible(false);
    List2->setVisible(true);
    List3->setVisible(false);
}

void frmGenmituSeika_Data::Option9_Click()
{
    fraSort->setVisible(false);
    List2->setVisible(false);
    List3->setVisible(true);
}

void frmGenmituSeika_Data::cmdMouzu_Click()
{
    if (plotOpener_)
        plotOpener_();
    else
        RoutePicks::showPlot(frame_, 30, 1100);
}

void frmGenmituSeika_Data::cmdSpace_Click()
{
    auto& g = site::gs();
    if (g.InputRow < 1 || g.InputRow > kLastEntryRow)
        return;
    stEntry(g.InputRow).clear();
    ShowInputList();
    // Advanced after the list is drawn, so the blank row shows as its last line. From row 301 this
    // gives 302, and further calls return at the check above.
    g.InputRow = static_cast<int16_t>(g.InputRow + 1);
    advanceMarkColour();
}

void frmGenmituSeika_Data::cmdOneClear_Click()
{
    auto& g = site::gs();
    if (g.InputRow <= 1)
        return;
    // Steps back to the last filled row, which becomes the next input row: InputRow 5 becomes 4
    // and row 4 is cleared. A value above 302 is first cut to 302, so the index never passes 301.
    g.InputRow = static_cast<int16_t>(std::min<int>(g.InputRow, kLastEntryRow + 1) - 1);
    stEntry(g.InputRow).clear();
    ShowInputList();
}

void frmGenmituSeika_Data::cmdAllClear_Click()
{
    ClearInput();
    RoutePicks::erasePickLine();
}

// Head and block go out in a single append, and headWritten_, dataLineNo_ and the rows change only
// after it succeeds. After a failure the next attempt therefore builds the same lines with the
// same numbers, head included.
void frmGenmituSeika_Data::cmdWrite_Click()
{
    auto& g = site::gs();
    std::vector<std::string> lines;
    if (!headWritten_)
        lines = control::stDataHeadLines(text::trimmed(g.WorkName));
    // One element more than there are rows, so that index and row number agree; element 0 stays
    // empty.
    std::vector<std::string> names(kLastEntryRow + 1);
    for (int r = 1; r <= kLastEntryRow; ++r)
        names[static_cast<size_t>(r)] = stEntry(r);
    int next = headWritten_ ? dataLineNo_ : 2;
    const auto block = control::stWriteLines(names, next, next);
    lines.insert(lines.end(), block.begin(), block.end());
    try {
        control::appendStDataLines(g.GenbaFolder, lines);
    } catch (const text::RuntimeError& e) {
        // The entry stays as it is, to be written again.
        site::bas_GenbaKanri::ShowError(e);
        return;
    }
    headWritten_ = true;
    dataLineNo_ = next;
    ClearInput();
    RoutePicks::erasePickLine();
    advanceMarkColour();
}

void frmGenmituSeika_Data::endDataFile()
{
    if (ended_)
        return;
    // Set before the append, since cmdEND_Click calls this and then unload() brings Form_Unload
    // here again: a second end line would follow otherwise. A failed append is likewise reported
    // once and not retried.
    ended_ = true;
    auto& g = site::gs();
    try {
        control::appendStDataLines(g.GenbaFolder, {control::stEndLine(dataLineNo_)});
        // A file without a single data line is no S・T data.
        if (text::readLines(text::sitePath(g.GenbaFolder, control::kStDataFile)).size() < 4)
            text::removeFile(text::sitePath(g.GenbaFolder, control::kStDataFile));
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
}

// The file is ended before the plot and the window close; the call repeated by Form_Unload then
// returns at once.
void frmGenmituSeika_Data::cmdEND_Click()
{
    endDataFile();
    if (plot::frmGR_Kakuti* plot = plot::frmGR_Kakuti::current(); plot && plot->isLoaded())
        plot->unload();
    unload();
}

}  // namespace zv::control::forms
