/*
 * Lays out five tabs of entry grids and turns the cells of the current tab into lines appended to
 * the level data file. The cells pass as text through gridRows to LevelDataEntry, which forms the
 * lines, and the control functions write them; the line number moves on and the grid is cleared
 * once the write has succeeded. DataLineNo and closedData_ carry the state of the file between
 * writes, CSV imports and the end line added on closing. Tabs 0 and 1 hold known points and
 * junctions, tabs 2 to 4 the routes of kinds 1 to 3, so a kind is its tab index minus 1.
 */
#include "frmLevelData.h"

#include "bas_Level_CSVData.h"
#include "control/files/LevelDataFile.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "site/sub_FileNot_Kill.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/FixedWindow.h"
#include "ui/Grid.h"
#include "ui/GridEnd.h"
#include "ui/OpeningFocus.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <string_view>

namespace zv::heightnet {

namespace {

// Recipe for one grid column. A negative `decimals` makes a text cell and leaves `bound` unused;
// otherwise the cell accepts numbers from -bound to +bound.
struct Column {
    const char* header;
    int decimals;      // -1: a text cell of 10 columns
    double bound;
    double width;
};

// The layouts share these columns. The header is more than a caption: makeEntryGrid finds the date
// and latitude columns by comparing its text, so another column given the same header would get
// the same entry format.
const Column kName{"測点名", -1, 0, 10};
const Column kHeight{"標　高", 4, 9999.9999, 11};
const Column kAssumed{"仮定標高", 4, 9999.9999, 11};
const Column kLat{"緯　度", 1, 9999.9, 8};
const Column kDist{"距 離km", 3, 999.999, 9};
const Column kDh1{"高低差(1)", 4, 999.9999, 10};
const Column kDh2{"高低差(2)", 4, 999.9999, 10};
const Column kRod{"標尺 mm", 1, 999.9, 8};
const Column kObserver{"観測者", -1, 0, 10};
const Column kObsDate{"観測日", 4, 9999.9999, 10};
const Column kOldDate{"旧観測日", 4, 9999.9999, 10};
const Column kOldDh{"旧高低差", 4, 999.9999, 10};

// Grid column 0 holds the row headers, so cols[i] becomes grid column i + 1, and the column
// numbers used elsewhere in the editor count from 1.
ui::Grid* makeEntryGrid(QWidget* page, const char* name, int rows, std::vector<Column> cols, int width,
                        int height = 3900)
{
    ui::Grid* g = ui::makeGrid(page, name, {60, 60, width, height}, static_cast<int>(cols.size()), rows);
    g->setColWidth(0, 4);
    for (size_t i = 0; i < cols.size(); ++i) {
        const int c = static_cast<int>(i) + 1;
        g->setColHeader(c, cols[i].header);
        g->setColWidth(c, cols[i].width);
        if (cols[i].decimals < 0)
            g->setTextCell(c, 10);
        else
            g->setNumberCell(c, cols[i].decimals, -cols[i].bound, cols[i].bound);
        // Observation dates are year.month day: a month 13 or a day 45 is refused.
        if (std::string_view(cols[i].header) == kObsDate.header || std::string_view(cols[i].header) == kOldDate.header) {
            // The format is read back and changed in its shape alone, which keeps the decimals and
            // bounds set just above.
            ui::Grid::CellFormat f = g->cellFormat(c);
            f.shape = ui::NumberKind::Shape::PackedDate;
            g->setCellFormat(c, f);
        }
        // A latitude is degrees and minutes (3504.6 is 35°04.6′): 60 minutes is refused.
        if (std::string_view(cols[i].header) == kLat.header) {
            ui::Grid::CellFormat f = g->cellFormat(c);
            f.shape = ui::NumberKind::Shape::DegreesMinutes;
            g->setCellFormat(c, f);
        }
    }
    return g;
}

// The notes reach to the page's right edge; a note longer than that in the suite's font
// (the observation date on the first observation page) lowers its font as little as it needs.
void notes(QWidget* page, int left, int top, std::initializer_list<const char*> lines)
{
    // Lines are 250 apart for labels 240 high, so they do not overlap. With left = 4740 a note is
    // 9900 - 4740 = 5160 wide.
    int y = top;
    int n = 0;
    for (const char* l : lines) {
        QLabel* note = ui::makeLabel(page, ui::arrayName("lblNote", n++), l, {left, y, 9900 - left, 240});
        ui::shrinkFontToFit(note);
        y += 250;
    }
}

}  // namespace

frmLevelData::frmLevelData(HeightnetState& state, QWidget* parent) : ui::Form(parent), state_(state)
{
    setObjectName("frmLevelData");
    setCaption("水準網 観測データ作成");
    ui::setFixedBorder(this);

    ui::makeLabel(this, "lblSagyou", "作業名", {120, 150, 700, 255});
    txtSagyou = ui::makeTextBox(this, "txtSagyou", {840, 90, 3000, 330});
    ui::makeLabel(this, "lblNote1", "観測データは３種類あります。", {3960, 60, 3200, 240});
    ui::makeLabel(this, "lblNote2", "計算目的にあわせて選択してください。", {3960, 300, 3200, 240});
    ui::makeLabel(this, "lblFile", "作成ファイル名", {7200, 150, 1400, 255});
    txtFileName = ui::makeTextBox(this, "txtFileName", {8600, 90, 1480, 330});
    // The file name is fixed, so the box displays it and takes no entry.
    txtFileName->setEnabled(false);

    SSTab = ui::makeTabs(this, "SSTab", {60, 540, 10020, 4560},
                         {"既知点データ", "交点データ", "観測データ ①", "観測データ ②", "観測データ ③"});

    QWidget* p0 = ui::tabPage(SSTab, 0);
    SS1 = makeEntryGrid(p0, "SS1", 100, {kName, kHeight, kLat}, 4500);
    ui::makeLabel(p0, "lblKijunbi", "観測の基準日 ：", {4740, 120, 1500, 255});
    txtKijunbi = ui::makeTextBox(p0, "txtKijunbi", {6300, 60, 1200, 330});
    txtKijunbi->setAlignment(Qt::AlignCenter);
    // Nine characters are just enough for a date such as 1997.0806.
    txtKijunbi->setMaxLength(9);
    {
        ui::NumberKind date;
        date.shape = ui::NumberKind::Shape::PackedDate;
        ui::numberEntry(txtKijunbi, "観測の基準日", date);
    }
    notes(p0, 4740, 600,
          {"* 観測の基準日　1997年8月6日 → 1997.0806", "* 観測の基準日は変動補正に必要（観測データ③）",
           "* 観測データ①②で入力する場合、観測の基準日は", "　入力しないでください。", "* 測点名  半角１０文字",
           "* 緯度は、楕円補正に必要（観測データ②③）", "* 緯度 35°4.6′→  3504.6",
           "* タブごとに「書き込み」してください。"});

    QWidget* p1 = ui::tabPage(SSTab, 1);
    SS2 = makeEntryGrid(p1, "SS2", 300, {kName, kAssumed, kLat}, 4500);
    notes(p1, 4740, 120,
          {"* 測点名  半角１０文字", "* 緯度は、楕円補正に必要（観測データ②③）", "* 緯度 35°4.6′→  3504.6",
           "* 開放路線の末端点は交点扱いにしてください。", "* 交点がない場合は 「空書き込み」 してください。"});

    // This and the following arrays are indexed by kind minus 1. They hold the addresses of the
    // members so that one loop can fill in all three route tabs.
    const char* kindNotes[3] = {"※ 高低差のみ入力", "※ 標尺・楕円補正有り", "※ 標尺・楕円・変動補正有り"};
    QLineEdit** boxes[3] = {&Text1, &Text2, &Text3};
    QPushButton** csv[3] = {&cmdCSVData_1, &cmdCSVData_2, &cmdCSVData_3};
    ui::Grid** grids[3] = {&SS3, &SS4, &SS5};
    // The column order is a contract with LevelDataEntry, which receives the cells by position.
    // The point name is column 1 in kinds 1 and 2 but column 2 in kind 3, where the observation
    // date comes first; cmdWrite_Click asks nameColumn for it.
    const std::vector<Column> layouts[3] = {
        {kName, kDist, kDh1, kDh2, kObserver},
        {kName, kDist, kDh1, kDh2, kRod, kLat, kObserver},
        {kObsDate, kName, kDist, kDh1, kDh2, kRod, kLat, kOldDate, kOldDh, kObserver}};
    const int gridWidths[3] = {6900, 9900, 9900};
    for (int k = 0; k < 3; ++k) {
        QWidget* p = ui::tabPage(SSTab, k + 2);
        const std::string gridName = "SS" + std::to_string(k + 3);
        // The wider layouts take the whole page; their notes go under the grid, which leaves
        // them room enough that the route box and the button stay inside the page.
        const bool wide = k >= 1;
        // For kind 1 the controls stand beside the grid, at 6900 + 180 = 7080. For kinds 2 and 3
        // they stand at the left edge from 3510 down, since the grid ends at 60 + 3390 = 3450.
        const int right = wide ? 60 : gridWidths[k] + 180;
        const int top = wide ? 3510 : 60;
        *grids[k] = makeEntryGrid(p, gridName.c_str(), 200, layouts[k], gridWidths[k], wide ? 3390 : 3900);
        ui::makeLabel(p, ui::arrayName("lblKind", k), kindNotes[k], {right, top, 2800, 255});
        ui::makeLabel(p, ui::arrayName("lblRoute", k), "路線", {right, top + 330, 500, 255});
        *boxes[k] = ui::makeTextBox(p, "Text" + std::to_string(k + 1), {right + 540, top + 270, 900, 330});
        (*boxes[k])->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        (*boxes[k])->setMaxLength(6);
        // The route line holds 6 columns of the name; the box counts characters, the file
        // columns (a full-width character takes two).
        ui::textEntry(*boxes[k], "路線", {.refuseComma = true, .maxBytes = 6});
        *csv[k] = ui::makeButton(p, "cmdCSVData_" + std::to_string(k + 1), "観測成果表より作成",
                                 {wide ? right + 1560 : right, wide ? top + 240 : top + 720, 2200, 390});
        if (k == 0)
            notes(p, right, top + 1200,
                  {"* 路線名　半角６文字", "* 距 離 ( km )", "* 高低差(1),(2)は同符号", "* 標尺補正(mm)",
                   "* 緯度 35°4.6′→  3504.6", "* 観測日 1997年8月6日 → 1997.0806", "* 観測者　全角５文字",
                   "* 路線ごとに「書き込み」してください。"});
        else
            notes(p, wide ? right + 3900 : right, wide ? top + 330 : top + 1200,
                  {"* 路線ごとに「書き込み」してください。"});
        // The click handler captures this copy by value, because the loop variable is gone when
        // the button is pressed.
        const int kind = k + 1;
        connect(*csv[k], &QPushButton::clicked, this, [this, kind] { cmdCSVData_Click(kind); });
    }

    cmdWrite = ui::makeButton(this, "cmdWrite", "書き込み", {120, 5220, 1800, 450});
    cmdTuika = ui::makeButton(this, "cmdTuika", "１行追加", {2100, 5220, 1800, 450});
    cmdOneClear = ui::makeButton(this, "cmdOneClear", "１行削除", {4080, 5220, 1800, 450});
    cmdAllClear = ui::makeButton(this, "cmdAllClear", "全行削除", {6060, 5220, 1800, 450});
    cmdEnd = ui::makeButton(this, "cmdEnd", "終了", {8040, 5220, 1800, 450});
    connect(cmdWrite, &QPushButton::clicked, this, [this] { cmdWrite_Click(); });
    connect(cmdTuika, &QPushButton::clicked, this, [this] { cmdTuika_Click(); });
    connect(cmdOneClear, &QPushButton::clicked, this, [this] { cmdOneClear_Click(); });
    connect(cmdAllClear, &QPushButton::clicked, this, [this] { cmdAllClear_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
    // Connected after the route boxes and grids exist, since focusTab uses them as soon as the tab
    // changes.
    connect(SSTab, &QTabWidget::currentChanged, this, [this](int tab) { focusTab(tab); });

    // Enter (13) moves from a box to its grid; setting the key to 0 uses it up. The grid pointer
    // is copied at the call, so the grid must have been made before.
    auto enterTo = [](QWidget* box, ui::Grid* grid) {
        ui::onKeyPress(box, [grid](int& key) {
            if (key == 13) {
                key = 0;
                grid->SetFocus();
            }
        });
    };
    enterTo(txtSagyou, SS1);
    // The work name heads the data file.
    ui::textEntry(txtSagyou, "作業名");
    enterTo(txtKijunbi, SS1);
    enterTo(Text1, SS3);
    enterTo(Text2, SS4);
    enterTo(Text3, SS5);
    // The work name comes filled in: the window opens in the grid's first cell, the one
    // it shows as active, so that the first point typed lands there.
    ui::setOpeningFocus(this, SS1);
}

// closedData_ is left untouched here, because it is set before the editor is shown; the line
// number starts at 1.
void frmLevelData::Form_Load()
{
    Move(3050, 2100, 10245, 6330);
    DataLineNo = 1;
    txtSagyou->setText(ui::qs(text::trimmed(site::gs().WorkName)));
    txtFileName->setText(ui::qs(control::kLevelDataFile));
    for (QLineEdit* b : {Text1, Text2, Text3})
        b->setText("1");
    SelectFirstCell();
}

// QTabWidget reports -1 when no page is current; that and an index above 4 fall back to the first
// grid.
ui::Grid* frmLevelData::currentGrid() const
{
    ui::Grid* grids[] = {SS1, SS2, SS3, SS4, SS5};
    const int tab = SSTab->currentIndex();
    return grids[tab < 0 || tab > 4 ? 0 : tab];
}

// Known points and junctions have no route name, hence nullptr for tabs 0 and 1; callers must test
// it or be on tab 2 or higher.
QLineEdit* frmLevelData::routeBox(int tab) const
{
    switch (tab) {
    case 2: return Text1;
    case 3: return Text2;
    case 4: return Text3;
    default: return nullptr;
    }
}

void frmLevelData::SelectFirstCell() { currentGrid()->SetActiveCell(1, 1); }

// On a route tab the route name comes first, and Enter then leads on to the grid.
void frmLevelData::focusTab(int tab)
{
    if (QLineEdit* box = routeBox(tab))
        box->setFocus();
    else
        currentGrid()->SetFocus();
}

// Serves both the button that deletes all rows and the end of a successful write. It asks no
// question and leaves the route box as it is.
void frmLevelData::ClearGrid()
{
    ui::Grid* g = currentGrid();
    g->ClearRange(-1, -1, -1, -1);
    focusTab(SSTab->currentIndex());
    SelectFirstCell();
}

// Copies every row, blank ones included. The grid counts from 1 and takes the column first, the
// vectors count from 0: the cell in column 2 of row 1 becomes rows[0][1].
LevelDataEntry::Rows frmLevelData::gridRows(ui::Grid* grid) const
{
    LevelDataEntry::Rows rows(static_cast<size_t>(grid->MaxRows()));
    for (int r = 1; r <= grid->MaxRows(); ++r)
        for (int c = 1; c <= grid->MaxCols(); ++c)
            rows[static_cast<size_t>(r - 1)].push_back(grid->GetText(c, r));
    return rows;
}

// Writes the current tab in three stages: check the entries, form the lines, append them. A
// failure at any of them returns before the grid is cleared, so the typed rows remain for another
// try.
void frmLevelData::cmdWrite_Click()
{
    if (!ui::entriesAccepted(this))
        return;
    const int tab = SSTab->currentIndex();
    // Each tab's rows end at the first row without a point name: a row typed below it would
    // be lost.
    ui::Grid* grid = tab == 0 ? SS1 : tab == 1 ? SS2 : currentGrid();
    // The name column decides where the data end; for tab 4 it is that of kind 3.
    const int nameCol = tab >= 2 ? LevelDataEntry::nameColumn(tab - 1) : 1;
    if (!ui::gridEndsAtItsLastFilledRow(grid, grid->MaxRows(), nameCol, grid->MaxCols()))
        return;
    auto& g = site::gs();
    // The work name becomes the program's current one here and stays so even if the write below
    // fails.
    g.WorkName = txtSagyou->text().toStdString();
    // The lines are numbered with a copy. DataLineNo takes it over after the write, so a failed
    // try does not use up numbers and the next one starts from the same line.
    int lineNo = DataLineNo;
    std::vector<std::string> lines;
    std::string nextRoute;
    try {
        if (tab == 0) {
            lines = LevelDataEntry::knownPointLines(g.WorkName, gridRows(SS1), lineNo);
        } else if (tab == 1) {
            // The reference date is typed on the first tab but written with the junctions, so its
            // box must be filled in before this tab is written, not just before the routes.
            lines = LevelDataEntry::junctionLines(gridRows(SS2), txtKijunbi->text().toStdString(), lineNo);
        } else {
            auto w = LevelDataEntry::routeLines(tab - 1, routeBox(tab)->text().toStdString(), gridRows(currentGrid()),
                                                lineNo);
            lines = std::move(w.lines);
            nextRoute = w.nextRouteName;
        }
        // The first block added to closed data has to replace their end line, otherwise the new
        // lines would stand behind the end of the data. Later blocks are plainly appended.
        if (closedData_)
            control::appendLevelDataAfterEndLine(g.GenbaFolder, lines);
        else
            control::appendLevelData(g.GenbaFolder, lines);
    } catch (...) {
        site::bas_GenbaKanri::ShowError();
        return;
    }
    // Reset only after the write has succeeded: after a failure the old end line is still in the
    // file and the next try must again take it out.
    closedData_ = false;
    DataLineNo = lineNo;
    // The next route name goes into all three boxes, so the routes continue from it even when the
    // user changes to another data kind.
    if (tab >= 2)
        for (QLineEdit* b : {Text1, Text2, Text3})
            b->setText(ui::qs(text::trimmed(nextRoute)));
    ClearGrid();
}

// The new row goes in at the active row. The lower limit of 1 keeps the header row out when no
// data row is active.
void frmLevelData::cmdTuika_Click()
{
    ui::Grid* g = currentGrid();
    g->InsertRows(std::max(1, g->ActiveRow()), 1);
}

// Removes the active row without asking, with the same lower limit of 1.
void frmLevelData::cmdOneClear_Click()
{
    ui::Grid* g = currentGrid();
    g->DeleteRows(std::max(1, g->ActiveRow()), 1);
}

void frmLevelData::cmdAllClear_Click() { ClearGrid(); }

void frmLevelData::cmdEnd_Click() { unload(); }

// One successful import disables the buttons of all three kinds for as long as this window lives;
// a cancelled or stopped one leaves them ready for another try.
void frmLevelData::cmdCSVData_Click(int kind)
{
    ImportCsvFile(kind);
    if (site::gs().AbortFlag == 0)
        for (QPushButton* b : {cmdCSVData_1, cmdCSVData_2, cmdCSVData_3})
            b->setEnabled(false);
}

// The outcome is reported through the shared AbortFlag, not a return value: 0 means imported.
// cmdCSVData_Click reads it after the call.
void frmLevelData::ImportCsvFile(int kind)
{
    auto& g = site::gs();
    const std::string path = ui::DialogService::instance().openFile(
        "CSVデータファイル名を指定してください。", g.GenbaFolder,
        {{"CSVデータ (*.csv)", "*.csv"}, {"全てのファイル (*.*)", "*.*"}}, this);
    if (path.empty()) {
        // Cancelled: nothing imported, the buttons stay.
        g.AbortFlag = 1;
        return;
    }
    // The import gets the line number and the closed-data flag because its lines go into the same
    // file as the typed blocks and have to fit in behind them.
    bas_Level_CSVData::ImportCsv(DataLineNo, path, kind, state_, closedData_);
    // A successful import counts as the first block added, so the next write appends and closing
    // adds a new end line.
    if (g.AbortFlag == 0)
        closedData_ = false;
}

// Finishes the file when the user confirms closing. The end line comes first, then the test for a
// file without data, which therefore sees the file in its final form.
void frmLevelData::Form_Unload(bool& cancel)
{
    if (ui::MsgBox("水準網 観測データ作成 を終了します。", ui::Icon::Question, ui::Buttons::YesNo,
                   "水準網データ作成") != ui::Answer::Yes) {
        // The data stays as it is: the user goes on writing into it.
        cancel = true;
        return;
    }
    // The local variable may share its name with the namespace: in front of `::` the language
    // looks up namespaces and types and ignores variables, so the later `site::` calls still work.
    const std::filesystem::path site = site::gs().GenbaFolder;
    // An error here is shown but leaves `cancel` as it was, so a full disk, for example, does not
    // keep the user from closing the window.
    try {
        // Closed data that nothing was added to still end with their own end line.
        if (!closedData_)
            control::appendLevelData(site, {control::levelEndLine(DataLineNo)});
        // A file that holds no more than the end line and a header is no data.
        if (text::findFile(site, control::kLevelDataFile))
            site::sub_FileNot_Kill::FileNot_Kill(control::kLevelDataFile);
    } catch (...) {
        site::bas_GenbaKanri::ShowError();
    }
}

}  // namespace zv::heightnet
