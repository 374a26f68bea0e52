/*
 * Collects one network's data in six grids and appends it to a text file, one tab at a time. A
 * write takes the visible grid through gridRows and checkRows, has the entry functions turn the
 * rows into numbered lines, and appends them; only then does LineNo advance and the grid clear.
 * Closing the form adds the end lines, numbered from the same counter. The tab index links
 * captions, row counts, grids and file sections, so all of them must keep the same order.
 */
#include "frmGenmituData.h"

#include "control/files/AdjustmentKindFile.h"
#include "control/forms/bas_Rigornet.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "site/sub_FileNot_Kill.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"
#include "ui/Grid.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

namespace zv::rigornet {

namespace {

namespace entry = control::bas_T_GenmituData::entry;

constexpr int kTabs = 6;
const char* const kTabCaptions[kTabs] = {"既知点データ", "新点データ", "測距データ", "固定データ", "測角データ", "高低データ"};
// Row counts the grids start with. cmdTuika_Click can enlarge a grid, and the number of rows one
// write accepts is a separate limit, entry::maxRows, tested in checkRows.
constexpr int kGridRows[kTabs] = {100, 600, 600, 100, 1000, 3000};

// Describes one grid column. A negative decimals value makes a text column, for which bound is not
// used.
struct Column {
    const char* header;
    int decimals;   // -1: a point number or name, 10 display columns
    double bound;   // numbers from -bound to bound
    double width;   // grid width units
};

const Column kPointColumns[] = {{"既知点番号", -1, 0, 11}, {"既知点名称", -1, 0, 11}, {"Ｘ", 3, 999999, 13},
                                {"Ｙ", 3, 999999, 13},     {"Ｈ", 3, 9999, 10}};
const Column kNewPointColumns[] = {{"新点番号", -1, 0, 11}, {"新点名称", -1, 0, 11}, {"仮定Ｘ", 3, 999999, 13},
                                   {"仮定Ｙ", 3, 999999, 13}, {"仮定Ｈ", 3, 9999, 10}};
const Column kDistanceColumns[] = {{"器械点番号", -1, 0, 11}, {"反射点番号", -1, 0, 11}, {"球面距離", 3, 999999, 13}};
const Column kFixedColumns[] = {{"固定点番号", -1, 0, 11}, {"視準点番号", -1, 0, 11}, {"固定方向角", 6, 999, 13}};
const Column kAngleColumns[] = {{"観測点番号", -1, 0, 11}, {"視準点番号", -1, 0, 11}, {"観  測  角", 6, 999, 13}};
const Column kHeightColumns[] = {{"観測点番号", -1, 0, 10}, {"視準点番号", -1, 0, 10}, {"高低角", 4, 99, 9},
                                 {"目標高", 3, 999, 8},      {"器械高", 3, 999, 8},     {"基準面上の距離", 3, 999999, 14}};

// The cast relies on entry::Section numbering its values in tab order from 0. Moving a tab without
// its section would file the grid's rows under the wrong heading.
entry::Section sectionOf(int tab) { return static_cast<entry::Section>(tab); }

// count must match the length of cols, such as 5 for kPointColumns; a larger one would read past
// the end of the table.
ui::Grid* makeEntryGrid(QWidget* page, int tab, const Column* cols, int count, int width)
{
    ui::Grid* g = ui::makeGrid(page, "SS" + std::to_string(tab + 1), {60, 60, width, 2160}, count, kGridRows[tab]);
    g->setColWidth(0, 5);
    g->setRowHeightUnits(-1, 12);
    for (int i = 0; i < count; ++i) {
        // Data columns count from 1 in the grid but from 0 in cols; column 0 was sized apart
        // above.
        const int c = i + 1;
        g->setColHeader(c, cols[i].header);
        g->setColWidth(c, cols[i].width);
        if (cols[i].decimals < 0)
            g->setTextCell(c, 10);
        else
            g->setNumberCell(c, cols[i].decimals, -cols[i].bound, cols[i].bound);
    }
    return g;
}

// Red hints under the grid, one a line; a hint wider than the page lowers its font as
// little as it needs.
void hints(QWidget* page, int tab, int top, std::initializer_list<const char*> lines)
{
    int n = 0;
    for (const char* l : lines) {
        // Lines are 255 units apart and 240 high, so they do not overlap: with top at 2280 they
        // start at 2280, 2535 and 2790.
        QLabel* hint = ui::makeLabel(page, ui::arrayName("lblHint" + std::to_string(tab) + "_", n), l, {60, top + n * 255, 9240, 240});
        ui::setForeColor(hint, ui::vbRed);
        ui::shrinkFontToFit(hint);
        ++n;
    }
}

QLabel* headLabel(QWidget* parent, const char* name, const char* caption, const ui::Twips& at)
{
    QLabel* l = ui::makeLabel(parent, name, caption, at);
    l->setAlignment(Qt::AlignCenter);
    // A QLabel leaves its background unpainted by default, so a palette colour would not show
    // without this.
    l->setAutoFillBackground(true);
    ui::setBackColor(l, ui::RGB(192, 255, 192));
    return l;
}

// A cell holding only blanks counts as empty. gridRows uses this to find the end of the data, and
// cmdTuika_Click to see whether the last row is taken.
bool rowHasText(ui::Grid* g, int row)
{
    for (int c = 1; c <= g->MaxCols(); ++c)
        if (!text::trimmed(g->GetText(c, row)).empty())
            return true;
    return false;
}

}  // namespace

frmGenmituData::frmGenmituData(QWidget* parent) : ui::Form(parent)
{
    setObjectName("frmGenmituData");
    setCaption(Title);
    setFont(ui::japaneseFont(9));
    // A dialog of its own, outside the frame and the task bar.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    headLabel(this, "Label1", "作業名", {60, 60, 900, 300});
    // The box wraps long names over several display lines. Since it is a multi-line box it can
    // also take in real line breaks, by pasting for instance, which cmdWrite_Click refuses.
    txtSagyou = ui::makeMultiLineTextBox(this, "txtSagyou", {1020, 60, 3600, 600});
    txtSagyou->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    headLabel(this, "Label2", "座標系", {4740, 60, 900, 300});
    txtArea = ui::makeTextBox(this, "txtArea", {5700, 60, 540, 300});
    txtArea->setAlignment(Qt::AlignCenter);
    headLabel(this, "Label3", "作成ファイル名", {6360, 60, 1380, 300});
    txtFileName = ui::makeTextBox(this, "txtFileName", {7800, 60, 1680, 300});

    Combo1 = ui::makeCombo(this, "Combo1", {60, 750, 2700, 330});
    Combo1->setPlaceholderText(ui::qs("計算の等級"));
    for (const auto& grade : control::forms::bas_Rigornet::rigorousGrades())
        Combo1->addItem(ui::qs(grade.name));
    // box points to the form's member pointer, so the loop below can store each new text box in
    // its member.
    struct Accuracy {
        QLineEdit** box;
        const char* name;
        const char* label;
        const char* unit;
        int left;
    };
    // Each group is 1800 units wide. For mt the heading spans 2940 to 3420, the box 3480 to 4200,
    // and the unit starts at 4260, which leaves gaps of 60.
    const Accuracy accuracies[] = {{&txtMt, "txtMt", "mt", "″", 2940},
                                   {&txtMs, "txtMs", "ms", "㎝", 4740},
                                   {&txtMg, "txtMg", "γ", "×10^-6", 6540}};
    // Label1 to Label3 are taken by the headings above. The increment in the heading's name comes
    // before the unit's name is made, so the first pass uses 4 for the heading and 5 for the unit.
    int n = 4;
    for (const auto& a : accuracies) {
        headLabel(this, ui::arrayName("Label", n++).c_str(), a.label, {a.left, 765, 480, 300});
        *a.box = ui::makeTextBox(this, a.name, {a.left + 540, 765, 720, 300});
        (*a.box)->setAlignment(Qt::AlignCenter);
        (*a.box)->setMaxLength(5);
        ui::numberEntry(*a.box, a.label);
        ui::makeLabel(this, ui::arrayName("lblUnit", n), a.unit, {a.left + 1320, 795, 840, 255});
    }

    SSTab = ui::makeTabs(this, "SSTab", {60, 1200, 9420, 3660},
                         {kTabCaptions[0], kTabCaptions[1], kTabCaptions[2], kTabCaptions[3], kTabCaptions[4], kTabCaptions[5]});
    const char* const writePerTab = "タブごとに　「書き込み」をしてください。";
    // Degrees stand before the point, then two digits each for minutes, seconds and hundredths of
    // a second. The 4 minutes therefore need their zero: 12.045678, not 12.45678.
    const char* const example = "角度の入力例　12° 4′56″78 → 12.045678";
    SS1 = makeEntryGrid(ui::tabPage(SSTab, 0), 0, kPointColumns, 5, 9240);
    hints(ui::tabPage(SSTab, 0), 0, 2280, {writePerTab});
    SS2 = makeEntryGrid(ui::tabPage(SSTab, 1), 1, kNewPointColumns, 5, 9240);
    hints(ui::tabPage(SSTab, 1), 1, 2280, {writePerTab});
    SS3 = makeEntryGrid(ui::tabPage(SSTab, 2), 2, kDistanceColumns, 3, 5400);
    hints(ui::tabPage(SSTab, 2), 2, 2280, {writePerTab, "測距データがない場合は「空書き込み」をしてください。"});
    SS4 = makeEntryGrid(ui::tabPage(SSTab, 3), 3, kFixedColumns, 3, 5400);
    hints(ui::tabPage(SSTab, 3), 3, 2280, {writePerTab, "固定データがない場合は「空書き込み」をしてください。"});
    SS5 = makeEntryGrid(ui::tabPage(SSTab, 4), 4, kAngleColumns, 3, 5400);
    hints(ui::tabPage(SSTab, 4), 4, 2280,
          {writePerTab, "測角データがない場合は「空書き込み」をしてください。", "測点が変わるごとに１行開けてください。",
           "同測点で複数に分けて観測した場合、　測点を変えてそのまま入力してください。"});
    SS6 = makeEntryGrid(ui::tabPage(SSTab, 5), 5, kHeightColumns, 6, 9240);
    hints(ui::tabPage(SSTab, 5), 5, 2280, {"測点が変わるごとに１行開けてください。", example});
    // The angle tabs show the input example beside their narrower grids.
    for (int tab : {3, 4}) {
        // The grids on these two pages end at 60 + 5400 = 5460, so labels starting at 5640 stand
        // clear of them.
        QWidget* page = ui::tabPage(SSTab, tab);
        ui::makeLabel(page, "lblExample" + std::to_string(tab) + "_0", "角度の入力例 ", {5640, 120, 3600, 255});
        ui::makeLabel(page, "lblExample" + std::to_string(tab) + "_1", "12° 4′56″78 → 12.045678", {5640, 420, 3600, 255});
    }

    cmdWrite = ui::makeButton(this, "cmdWrite", "書き込み", {120, 5010, 1680, 420});
    cmdTuika = ui::makeButton(this, "cmdTuika", "１行追加", {1980, 5010, 1680, 420});
    cmdOneClear = ui::makeButton(this, "cmdOneClear", "１行削除", {3840, 5010, 1680, 420});
    cmdAllClear = ui::makeButton(this, "cmdAllClear", "全行削除", {5700, 5010, 1680, 420});
    cmdEnd = ui::makeButton(this, "cmdEnd", "終了", {7740, 5010, 1680, 420});

    // activated fires only for a choice by the user, even of the same grade again. Form_Load can
    // thus reset the index without running the handler, which would write the grade file.
    connect(Combo1, qOverload<int>(&QComboBox::activated), this, [this](int) { Combo1_Click(); });
    // Connected after all six grids exist, because the handler gives one of them the focus and
    // currentChanged also fires when code changes the tab.
    connect(SSTab, &QTabWidget::currentChanged, this, [this](int tab) { SSTab_Click(tab); });
    connect(cmdWrite, &QPushButton::clicked, this, [this] { cmdWrite_Click(); });
    connect(cmdTuika, &QPushButton::clicked, this, [this] { cmdTuika_Click(); });
    connect(cmdOneClear, &QPushButton::clicked, this, [this] { cmdOneClear_Click(); });
    connect(cmdAllClear, &QPushButton::clicked, this, [this] { cmdAllClear_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });

    // Enter moves on: mt → ms → γ → the known points. In the work name it moves on too,
    // so that the name stays on one line.
    ui::enterMovesTo(txtSagyou, Combo1);
    ui::enterMovesTo(txtMt, txtMs);
    ui::enterMovesTo(txtMs, txtMg);
    ui::enterMovesTo(txtMg, SS1);
}

void frmGenmituData::Form_Load()
{
    Move(3050, 2100, 9720, 6300);
    // Numbering starts at 1 because the form does not look at what the file already holds. The
    // step panel deletes an earlier data file before it opens this form; otherwise the numbers
    // would repeat.
    LineNo = 1;
    const auto& g = site::gs();
    txtSagyou->setPlainText(ui::qs(text::trimmed(g.WorkName)));
    txtArea->setText(QString::number(g.AreaNo));
    txtFileName->setText(ui::qs(control::bas_T_GenmituData::kDataFile));
    // No grade is preselected, so the combo shows its placeholder until the user chooses.
    Combo1->setCurrentIndex(-1);
    // Closed to typing at the start, yet cmdWrite_Click still reads the area and the accuracies
    // from these boxes.
    for (QLineEdit* box : {txtArea, txtMt, txtMs, txtMg, txtFileName})
        box->setEnabled(false);
    SSTab->setCurrentIndex(0);
}

ui::Grid* frmGenmituData::grid(int tab) const
{
    ui::Grid* grids[kTabs] = {SS1, SS2, SS3, SS4, SS5, SS6};
    // An index outside 0 to 5 falls back to the first grid; QTabWidget reports -1 when it has no
    // current page.
    return grids[tab < 0 || tab >= kTabs ? 0 : tab];
}

ui::Grid* frmGenmituData::currentGrid() const { return grid(SSTab->currentIndex()); }

void frmGenmituData::Combo1_Click()
{
    auto& g = site::gs();
    // Comes first because GradeCode is read from the shared settings below, once for the file and
    // once for the focus.
    control::forms::bas_Rigornet::SetGradeAccuracies({Combo1, txtMt, txtMs, txtMg});
    g.AdjustKind = 1;
    try {
        control::writeAdjustmentKind(g.GenbaFolder, {1, g.GradeCode});
    } catch (const text::RuntimeError& e) {
        // A failed write is shown but undoes nothing: the choice and its accuracies stay in force
        // for this session.
        site::bas_GenbaKanri::ShowError(e);
    }
    // For grade code 5 the focus is not moved on to the known points.
    if (g.GradeCode != 5)
        SS1->SetFocus();
}

void frmGenmituData::SSTab_Click(int tab) { grid(tab)->SetFocus(); }

void frmGenmituData::GoToFirstCell() { currentGrid()->SetActiveCell(1, 1); }

// Empties the visible grid without asking. Lines already in the file and LineNo are untouched, so
// it serves both after a write and for the button that clears all rows.
void frmGenmituData::ClearGrid()
{
    ui::Grid* g = currentGrid();
    g->ClearRange(-1, -1, -1, -1);
    g->SetFocus();
    GoToFirstCell();
}

// Turns a grid into rows of cell text, with grid row r at index r - 1. Blank rows between filled
// ones are kept, since they separate stations: text in rows 1, 2 and 4 gives four rows, the third
// with empty cells. A grid without text gives no rows at all, which is how an empty section is
// written.
entry::Rows frmGenmituData::gridRows(ui::Grid* grid) const
{
    // Rows after the last one holding text are left out: they read as empty rows.
    int last = grid->MaxRows();
    while (last > 0 && !rowHasText(grid, last))
        --last;
    entry::Rows rows(static_cast<size_t>(last));
    for (int r = 1; r <= last; ++r)
        for (int c = 1; c <= grid->MaxCols(); ++c)
            rows[static_cast<size_t>(r - 1)].push_back(grid->GetText(c, r));
    return rows;
}

bool frmGenmituData::checkRows(int tab, const entry::Rows& rows)
{
    // Both checks below report rows counted from 1, with 0 for no objection. As gridRows starts at
    // grid row 1, the number in the message is the one the user sees.
    const entry::Section section = sectionOf(tab);
    // Items are separated by commas and a double quote opens a quoted item: a name holding
    // either would shift every later item of its line for the adjustment.
    if (const auto bad = entry::unsafeNameCell(section, rows); bad.row != 0) {
        ui::MsgBox(std::to_string(bad.row) + " 行目の 「" + grid(tab)->colHeader(bad.col) + "」 に 「,」 又は 「\"」 が含まれています。\n\n"
                       "「,」 「\"」 を使わない番号・名称に直してから 「書き込み」 してください。",
                   ui::Icon::Exclamation, ui::Buttons::OK, "データエラー");
        return false;
    }
    // The grid is cleared after a write: rows it would not write must not go with it.
    if (const int row = entry::firstUnwrittenRow(section, rows); row != 0) {
        // The row number tells the two causes apart. With a limit of 100, row 101 means too many
        // rows, and the user is told to delete from 101 on; row 7 means that a blank row before it
        // ends the data.
        const int limit = entry::maxRows(section);
        const std::string why =
            row > limit ? "一回に書き込めるのは " + std::to_string(limit) + " 行までです。\n\n" + std::to_string(limit + 1) +
                              " 行目以降を削除してください。"
                        : std::to_string(row) + " 行目からのデータは書き込まれません。\n\n途中の空白行を削除してください。";
        ui::MsgBox(why, ui::Icon::Exclamation, ui::Buttons::OK, "データエラー");
        return false;
    }
    return true;
}

// Every refusal returns before the append, leaving the file, LineNo and the grid as they were, so
// the user can correct the entry and press again.
void frmGenmituData::cmdWrite_Click()
{
    if (!ui::entriesAccepted(this))
        return;
    auto& g = site::gs();
    const std::string workName = txtSagyou->toPlainText().toStdString();
    if (workName.find_first_of("\r\n") != std::string::npos) {
        // The work name is one line of the file; its readers take the next line for data.
        ui::MsgBox("作業名に改行が含まれています。\n\n作業名は１行で入力してください。", ui::Icon::Exclamation, ui::Buttons::OK,
                   "データエラー");
        txtSagyou->setFocus();
        return;
    }
    // The work name heads the CP932 data file: a character it cannot hold would be "?".
    if (!ui::textAccepted(txtSagyou, workName, "作業名"))
        return;
    // Stored in the shared settings at this point, so the new name stays even if a later check or
    // the append stops the write.
    g.WorkName = workName;
    const entry::Head head{workName, txtArea->text().toStdString(), txtMt->text().toStdString(), txtMs->text().toStdString(),
                           txtMg->text().toStdString()};
    // The test is on the sum: one accuracy of 0.1 with the other two at 0 is enough, while three
    // boxes left empty are refused.
    if (text::Val(head.mt) + text::Val(head.ms) + text::Val(head.gamma) < 0.1) {
        ui::MsgBox("・計算の等級を選択してください。\n・平均計算の重量（mt）（ms）（γ）を入力してください。", ui::Icon::Critical,
                   ui::Buttons::OK, "データエラー");
        return;
    }
    // One index picks both the grid and the section, so the rows cannot end up under another tab's
    // heading.
    const int tab = std::clamp(SSTab->currentIndex(), 0, kTabs - 1);
    const entry::Rows rows = gridRows(grid(tab));
    if (!checkRows(tab, rows))
        return;
    // The line builders count on in this copy. LineNo takes it over only after the append, so a
    // write repeated after a failure uses the same numbers.
    int lineNo = LineNo;
    std::vector<std::string> lines;
    // The head with work name, area and accuracies goes out only with the known points. Sections
    // land in the file in the order they are written, so this tab has to come first.
    if (tab == 0)
        lines = entry::headLines(head, lineNo);
    for (auto& l : entry::sectionLines(sectionOf(tab), rows, lineNo))
        lines.push_back(std::move(l));
    try {
        entry::appendLines(g.GenbaFolder, lines);
    } catch (const text::RuntimeError& e) {
        // Nothing counts as written: the grid keeps its data.
        site::bas_GenbaKanri::ShowError(e);
        return;
    }
    LineNo = lineNo;
    ClearGrid();
}

void frmGenmituData::cmdTuika_Click()
{
    ui::Grid* g = currentGrid();
    // A full grid grows by a row rather than push its last row out.
    if (rowHasText(g, g->MaxRows()))
        g->setMaxRows(g->MaxRows() + 1);
    // The lower bound of 1 covers a grid that reports no active row.
    g->InsertRows(std::max(1, g->ActiveRow()), 1);
}

void frmGenmituData::cmdOneClear_Click()
{
    ui::Grid* g = currentGrid();
    g->DeleteRows(std::max(1, g->ActiveRow()), 1);
}

void frmGenmituData::cmdAllClear_Click() { ClearGrid(); }

void frmGenmituData::cmdEnd_Click() { unload(); }

// Asks before closing; cmdEnd_Click gets here through unload(). On Yes the end lines go in even if
// no tab was written, and the check after them removes a file left without data.
void frmGenmituData::Form_Unload(bool& cancel)
{
    if (ui::MsgBox("厳密網平均データ作成 を終了しますか ？", ui::Icon::Question, ui::Buttons::YesNo, "厳密網データ作成") !=
        ui::Answer::Yes) {
        // The user goes on writing: grids and line numbers stay.
        cancel = true;
        return;
    }
    const std::filesystem::path site = site::gs().GenbaFolder;
    try {
        int lineNo = LineNo;
        entry::appendLines(site, entry::endLines(lineNo));
        LineNo = lineNo;
        // A file that holds no more than its end lines and one other line is no data.
        if (text::findFile(site, control::bas_T_GenmituData::kDataFile))
            site::sub_FileNot_Kill::FileNot_Kill(control::bas_T_GenmituData::kDataFile);
    } catch (const text::RuntimeError& e) {
        // cancel stays unset, so the form closes even when the end lines could not be added.
        site::bas_GenbaKanri::ShowError(e);
    }
}

}  // namespace zv::rigornet
