/*
 * Turns three grids, one per tab, into numbered text lines and appends them to the simple-network
 * data file one tab at a time. cmdKakikomi_Click checks the entries, tabLines builds the lines of
 * the current tab, and only after the append has succeeded do the counters move on and the grid
 * empty, so a failed write can be repeated. LineNo and RouteNo carry the numbering from one write
 * to the next, and closing the window uses LineNo for the end line. The column tables fix the
 * order in which cells reach the file, so they and the column numbers in tabLines must change
 * together.
 */
#include "frmKaniData.h"

#include "control/files/SimpleNetworkFiles.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "site/sub_FileNot_Kill.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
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

namespace zv::quicknet {

namespace {

constexpr const char* kTitle = "簡易網データ作成";
// The four decimals of the angle columns hold two digits of minutes and two of seconds: 12.0456 is
// 12 degrees, 04 minutes, 56 seconds, so 4 minutes has to be typed as 04.
constexpr const char* kAngleExample = "角度の入力例　12° 4′56″→ 12.0456 ";
constexpr const char* kPerTab = "* タブごとに「書き込み」してください。";
constexpr const char* kPerRoute = "* 路線ごとに「書き込み」してください。";

// One grid column. For a name column only the title, the flag and the width are used; decimals,
// min and max are read just for number columns, which is why the name entries carry zeros there.
struct Column {
    const char* title;
    bool name;
    int decimals;
    double min, max;
    double width;
};

// Every number a column takes fits its field of the file: the distances, whose field
// has room for 9 characters, take no negative value of more than 4 digits.
const Column kPointColumns[] = {{"既知点名", true, 0, 0, 0, 10},       {"既知視点名", true, 0, 0, 0, 10},
                                {"T", false, 4, -999, 999, 9},        {"X", false, 3, -999999, 999999, 11},
                                {"Y", false, 3, -999999, 999999, 11}, {"H", false, 3, -9999, 9999, 9}};
// Same layout as the known points, two names and then four numbers, which lets tabLines handle
// tabs 0 and 1 with one branch and the same column ranges.
const Column kJunctionColumns[] = {{"交点名", true, 0, 0, 0, 10},        {"平均視点名", true, 0, 0, 0, 10},
                                   {"仮T", false, 4, -999, 999, 9},      {"仮X", false, 3, -999999, 999999, 11},
                                   {"仮Y", false, 3, -999999, 999999, 11}, {"仮H", false, 3, -9999, 9999, 9}};
const Column kStationColumns[] = {{"測点名", true, 0, 0, 0, 10},          {"器械高", false, 3, -999, 999, 7.5},
                                  {"水平角", false, 4, -999, 999, 8.5},   {"高低角", false, 4, -999, 999, 8.5},
                                  {"平面距離", false, 3, -9999.999, 99999.999, 9}, {"目標高", false, 3, -999, 999, 7.5},
                                  {"(球面距離)", false, 3, -9999.999, 99999.999, 9}};

// Taking the array by reference lets the compiler supply N, so the loop always fits its table. The
// column count given to makeGrid is a separate number and has to be kept equal to the table by
// hand.
template <size_t N>
void setColumns(ui::Grid* grid, const Column (&columns)[N])
{
    for (size_t i = 0; i < N; ++i) {
        // Grid columns count from 1 and the array from 0, so entry 0 describes column 1.
        const int col = static_cast<int>(i) + 1;
        const Column& c = columns[i];
        grid->setColHeader(col, c.title);
        grid->setColWidth(col, c.width);
        if (c.name)
            grid->setTextCell(col, 10);
        else
            grid->setNumberCell(col, c.decimals, c.min, c.max);
    }
}

// Collects the cell texts as they stand, both end columns included: 3 to 6 gives four values for a
// point row, 2 to 7 gives six for a station row. An empty cell still yields an entry, so the
// values after it keep their positions.
std::vector<std::string> rowValues(const ui::Grid* grid, int row, int firstCol, int lastCol)
{
    std::vector<std::string> values;
    for (int c = firstCol; c <= lastCol; ++c)
        values.push_back(grid->GetText(c, row));
    return values;
}

}  // namespace

frmKaniData::frmKaniData(QWidget* parent) : ui::Form(parent)
{
    setObjectName("frmKaniData");
    setCaption("簡易網平均データ作成");
    ui::setFixedBorder(this);

    ui::makeLabel(this, "Label1", "作業名", {120, 165, 660, 255});
    txtSagyou = ui::makeTextBox(this, "txtSagyou", {780, 120, 3735, 330});
    ui::makeLabel(this, "Label2", "座標系", {4680, 165, 600, 255});
    txtArea = ui::makeTextBox(this, "txtArea", {5280, 120, 495, 330});
    txtArea->setAlignment(Qt::AlignCenter);
    ui::makeLabel(this, "Label3", "作成ファイル名", {5940, 165, 1320, 255});
    txtFileName = ui::makeTextBox(this, "txtFileName", {7260, 120, 1500, 330});

    SSTab = ui::makeTabs(this, "SSTab", {120, 540, 8640, 4680}, {"既知点データ", "交点データ", "観測データ"});
    QWidget* page0 = ui::tabPage(SSTab, 0);
    QWidget* page1 = ui::tabPage(SSTab, 1);
    QWidget* page2 = ui::tabPage(SSTab, 2);

    ui::makeLabel(page0, "Label4", kAngleExample, {4800, 60, 3600, 255});
    SS1 = ui::makeGrid(page0, "SS1", {60, 360, 8400, 3420}, 6, kKnownRows);
    setColumns(SS1, kPointColumns);
    ui::makeLabel(page0, "Label5", kPerTab, {120, 3840, 4200, 255});

    ui::makeLabel(page1, "Label6", "交点がない場合は 「空書き込み」してください。", {120, 60, 4560, 255});
    ui::makeLabel(page1, "Label7", kAngleExample, {4800, 60, 3600, 255});
    SS2 = ui::makeGrid(page1, "SS2", {60, 360, 8400, 3420}, 6, kJunctionRows);
    setColumns(SS2, kJunctionColumns);
    ui::makeLabel(page1, "Label8", kPerTab, {120, 3840, 4200, 255});

    ui::makeLabel(page2, "Label9", "路線", {120, 60, 480, 255});
    txtRosen = ui::makeTextBox(page2, "txtRosen", {600, 15, 735, 315});
    txtRosen->setAlignment(Qt::AlignCenter);
    txtRosen->setMaxLength(5);
    // A whole route number of the route head's columns: "12a" or "12,5" is no route number
    // (never its leading 12), and 0 would read as the end of the routes.
    ui::numberEntry(txtRosen, "路線", {.decimals = 0, .min = 1, .max = 999});
    // The work name heads the data file.
    ui::textEntry(txtSagyou, "作業名");
    QLabel* red = ui::makeLabel(page2, "Label10", kPerRoute, {1440, 60, 3300, 255});
    ui::setForeColor(red, ui::RGB(255, 0, 0));
    ui::makeLabel(page2, "Label11", kAngleExample, {4800, 60, 3600, 255});
    SS3 = ui::makeGrid(page2, "SS3", {60, 360, 8400, 3420}, 7, kStationRows);
    setColumns(SS3, kStationColumns);
    ui::makeLabel(page2, "Label12", kPerRoute, {120, 3840, 4200, 255});

    cmdKakikomi = ui::makeButton(this, "cmdKakikomi", "書き込み", {120, 5340, 1455, 375});
    cmdTuika = ui::makeButton(this, "cmdTuika", "１行追加", {1800, 5340, 1455, 375});
    cmdOneClear = ui::makeButton(this, "cmdOneClear", "１行削除", {3480, 5340, 1455, 375});
    cmdAllClear = ui::makeButton(this, "cmdAllClear", "全行削除", {5160, 5340, 1455, 375});
    cmdEnd = ui::makeButton(this, "cmdEnd", "終了", {7305, 5340, 1455, 375});

    // Connected only now that the three grids exist: SSTab_Click goes through currentGrid, and a
    // QTabWidget already emits currentChanged when its first page is added.
    connect(SSTab, &QTabWidget::currentChanged, this, [this] { SSTab_Click(); });
    // Enter in the route box goes on into the observation grid.
    connect(txtRosen, &QLineEdit::returnPressed, this, [this] { SS3->SetFocus(); });
    connect(cmdKakikomi, &QPushButton::clicked, this, [this] { cmdKakikomi_Click(); });
    connect(cmdTuika, &QPushButton::clicked, this, [this] { cmdTuika_Click(); });
    connect(cmdOneClear, &QPushButton::clicked, this, [this] { cmdOneClear_Click(); });
    connect(cmdAllClear, &QPushButton::clicked, this, [this] { cmdAllClear_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEND_Click(); });
    // The work name comes filled in: the window opens in the grid's first cell, the one
    // it shows as active, so that the first point typed lands there.
    ui::setOpeningFocus(this, SS1);
}

void frmKaniData::Form_Load()
{
    Move(3050, 2100, 8970, 6255);
    const auto& g = site::gs();
    // The numbering starts from 1 for a new file. The step panel removes an existing data file
    // before it opens this window; the counters would not fit a file that already held lines.
    LineNo = 1;
    RouteNo = 1;
    txtSagyou->setText(ui::qs(text::trimmed(g.WorkName)));
    txtArea->setText(QString::number(g.AreaNo));
    txtFileName->setText(control::kSimpleNetworkFile);
    txtRosen->setText("1");
    txtArea->setEnabled(false);
    txtFileName->setEnabled(false);
    SSTab->setCurrentIndex(0);
}

// The write, insert, delete and clear commands all go through here, so they act on the tab in
// view. Index 0 falls to the default, as does the -1 that Qt gives for a tab widget without pages.
ui::Grid* frmKaniData::currentGrid() const
{
    switch (SSTab->currentIndex()) {
    case 1:
        return SS2;
    case 2:
        return SS3;
    default:
        return SS1;
    }
}

void frmKaniData::SSTab_Click() { currentGrid()->SetFocus(); }

// The blank row comes in at the active row. If it stays blank with filled rows below it, tabLines
// refuses the write.
void frmKaniData::cmdTuika_Click()
{
    ui::Grid* grid = currentGrid();
    grid->InsertRows(grid->ActiveRow(), 1);
}

void frmKaniData::cmdOneClear_Click()
{
    ui::Grid* grid = currentGrid();
    grid->DeleteRows(grid->ActiveRow(), 1);
}

void frmKaniData::cmdAllClear_Click() { ClearGrid(); }

// Serves both the clear button and the end of a successful write. It empties the current tab only,
// leaves the file, LineNo and RouteNo alone, and puts the cursor where the next list begins.
void frmKaniData::ClearGrid()
{
    ui::Grid* grid = currentGrid();
    grid->ClearRange(1, 1, grid->MaxCols(), grid->MaxRows());
    grid->SetFocus();
    GoToFirstCell();
}

void frmKaniData::GoToFirstCell() { currentGrid()->SetActiveCell(1, 1); }

// The whole section is built in memory first, so a refusal at row 50 leaves the file untouched. As
// an example of the numbering, three known points take 5 to 7 and leave 8; an empty junction write
// takes 8 and 9; a route of two stations takes 10 for its head, 11 and 12 for its rows and 13 for
// its end, leaving 14 for the next line.
bool frmKaniData::tabLines(std::vector<std::string>& lines, int& lineNo, int routeNo)
{
    const int tab = SSTab->currentIndex();
    ui::Grid* grid = currentGrid();
    // Only the name columns need the check for separator characters, since the remaining columns
    // are number cells: one name on the observation tab, two on the point tabs.
    const int nameCols = tab == 2 ? 1 : 2;
    // The list ends at the first row without a name: a row typed below it would be lost.
    if (!ui::gridEndsAtItsLastFilledRow(grid, grid->MaxRows(), 1, grid->MaxCols()))
        return false;
    if (tab == 0) {
        lines = control::editorHeadLines(site::gs().WorkName, site::gs().AreaNo);
        // The head restarts the numbering: the first point row is number 5 whatever number came
        // in.
        lineNo = 5;
    } else if (tab == 1) {
        lines.push_back(control::networkJunctionSeparator(lineNo++));
    } else {
        lines.push_back(control::networkRouteHead(lineNo++, routeNo));
    }
    // The list ends at the first row without a name (the grid holds no more rows than a
    // write takes).
    for (int row = 1; row <= grid->MaxRows(); ++row) {
        // Because of the trimming, a name made of blanks alone also ends the list.
        if (text::trimmed(grid->GetText(1, row)).empty())
            break;
        for (int col = 1; col <= nameCols; ++col) {
            if (!control::editorTextFits(grid->GetText(col, row))) {
                ui::MsgBox(SSTab->tabText(tab).toStdString() + " の " + std::to_string(row) + " 行目の「" +
                               grid->colHeader(col) + "」に 「,」 や 「\"」 があります。\n\n"
                               "ファイルの区切りと読まれるので、名前には使えません。",
                           ui::Icon::Exclamation, ui::Buttons::OK, kTitle);
                SSTab->setCurrentIndex(tab);
                grid->SetActiveCell(col, row);
                return false;
            }
        }
        if (tab == 2)
            lines.push_back(control::editorStationRow(lineNo++, grid->GetText(1, row), rowValues(grid, row, 2, 7)));
        else
            lines.push_back(control::editorPointRow(lineNo++, grid->GetText(1, row), grid->GetText(2, row),
                                                    rowValues(grid, row, 3, 6)));
    }
    // The junction section gets its closing separator even without rows, so an empty write still
    // yields two lines. The known points have no closing line of their own.
    if (tab == 1)
        lines.push_back(control::networkObservationSeparator(lineNo++));
    else if (tab == 2)
        lines.push_back(control::networkRouteEnd(lineNo++));
    return true;
}

// The order matters: the entries are checked, then the route number, then the lines are built and
// appended, and the counters move last. Every early return leaves LineNo, RouteNo and the typed
// rows as they were.
void frmKaniData::cmdKakikomi_Click()
{
    if (!ui::entriesAccepted(this))
        return;
    auto& g = site::gs();
    // The entry rule has refused a work name with a line break.
    const std::string workName = txtSagyou->text().toStdString();
    int routeNo = RouteNo;
    if (SSTab->currentIndex() == 2) {
        // The entry rule has refused what is no whole number of 1 to 999; an empty box is
        // still no route number.
        const double typed = text::Val(txtRosen->text().toStdString());
        // The value is bounded before the conversion, so a huge number never reaches CInt.
        // Whatever lies outside becomes 0 and is caught by the next test.
        routeNo = typed > -1 && typed < 1000 ? text::CInt(typed) : 0;
        if (routeNo < 1 || routeNo > 999) {
            ui::MsgBox("路線番号は 1 ～ 999 で入力してください。", ui::Icon::Exclamation, ui::Buttons::OK, kTitle);
            txtRosen->setFocus();
            return;
        }
    }
    // tabLines takes the work name of the head lines from the global settings, so the edited name
    // must be stored there before the call.
    g.WorkName = workName;
    std::vector<std::string> lines;
    // A copy is counted up, so a refused or failed write leaves no gap in the numbering.
    int lineNo = LineNo;
    if (!tabLines(lines, lineNo, routeNo))
        return;
    try {
        control::appendNetworkLines(g.GenbaFolder, lines);
    } catch (const text::RuntimeError& e) {
        // Nothing is cleared: the rows can be written again.
        site::bas_GenbaKanri::ShowError(e);
        return;
    }
    LineNo = lineNo;
    if (SSTab->currentIndex() == 2) {
        // The next route is proposed from the number typed, not from a count: after route 12 the
        // box shows 13. After 999 it shows 1000, which the range check refuses until another
        // number is typed.
        RouteNo = routeNo + 1;
        txtRosen->setText(QString::number(RouteNo));
    }
    ClearGrid();
}

void frmKaniData::cmdEND_Click() { unload(); }

// Runs for the end button and also when the step panel unloads the window. Any answer but Yes sets
// cancel and keeps the window open. After Yes an error is shown but does not set cancel, so the
// close goes on.
void frmKaniData::Form_Unload(bool& cancel)
{
    if (ui::MsgBox("簡易網平均データ作成 を終了しますか ？", ui::Icon::Question, ui::Buttons::YesNo, kTitle) !=
        ui::Answer::Yes) {
        cancel = true;
        return;
    }
    try {
        // The end line goes in before FileNot_Kill looks at the file, so what it judges is the
        // finished file. LineNo is the number after the last line written.
        control::appendNetworkLines(site::gs().GenbaFolder, {control::networkEndLine(LineNo)});
        // A file with nothing but its head lines (or an empty junction write) goes.
        site::sub_FileNot_Kill::FileNot_Kill(control::kSimpleNetworkFile);
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
}

}  // namespace zv::quicknet
