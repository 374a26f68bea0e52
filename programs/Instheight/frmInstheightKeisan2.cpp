/*
 * Computes a single levelling run held in a six-column grid and shows the results in that grid.
 * The grid is the only store: each calculation reads stations, sights and known heights from its
 * cells into a list of LevelRow, passes the list to computeRun, and writes the outcome back by the
 * role each row was given. Column 6 carries both the known heights that are read and the computed
 * heights that are written. Loading fills in a worked sample, and the row buttons edit the grid
 * directly without recalculating.
 */
#include "frmInstheightKeisan2.h"

#include "bas_InstheightKeisan.h"
#include "InstheightDataFile.h"
#include "site/bas_GenbaKanri.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"
#include "ui/Grid.h"
#include "ui/GridEnd.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace zv::instheight {

namespace {

namespace K = bas_InstheightKeisan;
using Role = K::RunRowResult::Role;

// The grid offers rows beyond those the calculation reads, for rows inserted in between.
constexpr int kGridRows = 250;

// Cell texts of one sample row; an empty string leaves the cell blank, and only the first and last
// rows carry a height. The sample's back sights sum to 13.233 and its turning and end fore sights
// to 8.845, so 4.388 is observed against a known 4.392: -4 mm, spread over the seven setups as 1,
// 0, 1, 0, 1, 0, 1.
struct SampleRow {
    const char* station;
    const char* bs;
    const char* fs;
    const char* height;
};

// A closed run from BM.1 to BM.2: seven setups, six of them from turning points (two
// without a name), with intermediate sights on chainages, curve points and plus-distances.
const SampleRow kSample[] = {
    {"BM.1", "1.236", "", "1504.689"}, {"NO.0G", "", "1.450", ""},   {"+0.5", "", "1.612", ""},
    {"+5.00", "", "1.803", ""},        {"+10.00", "", "2.010", ""},  {"+15.00", "", "1.954", ""},
    {"NO.1G", "", "1.732", ""},        {"NO.1GT", "2.105", "1.102", ""}, {"+5.00", "", "0.985", ""},
    {"+10.00", "", "0.874", ""},       {"NO.2G", "", "0.931", ""},   {"+8.40", "", "1.240", ""},
    {"+12.60", "", "1.515", ""},       {"NO.3G", "", "1.688", ""},   {"", "1.874", "1.356", ""},
    {"NO.3+10G", "", "1.402", ""},     {"BC1G", "", "1.377", ""},    {"+4.20", "", "1.298", ""},
    {"NO.4G", "", "1.185", ""},        {"+6.00", "", "1.071", ""},   {"+12.00", "", "1.263", ""},
    {"EC1T", "2.331", "1.487", ""},    {"NO.5G", "", "2.014", ""},   {"+5.00", "", "1.876", ""},
    {"+10.00", "", "1.702", ""},       {"KA1G", "", "1.655", ""},    {"NO.6G", "", "1.590", ""},
    {"+7.50", "", "1.432", ""},        {"", "1.502", "1.224", ""},   {"+12.50", "", "1.118", ""},
    {"NO.7G", "", "0.987", ""},        {"KA2-1G", "", "0.864", ""},  {"+6.00", "", "0.905", ""},
    {"+17.24", "", "1.046", ""},       {"NO.8G", "", "1.377", ""},   {"SP1GT", "2.218", "1.593", ""},
    {"+5.00", "", "1.820", ""},        {"NO.9G", "", "1.766", ""},   {"+4.00", "", "1.642", ""},
    {"+11.00", "", "1.531", ""},       {"NO.10G", "", "1.470", ""},  {"+9.00", "", "1.388", ""},
    {"NO.11T", "1.967", "1.490", ""},  {"+3.00", "", "1.201", ""},   {"+8.00", "", "1.054", ""},
    {"NO.12G", "", "0.962", ""},       {"+6.00", "", "0.880", ""},   {"+12.00", "", "0.795", ""},
    {"NO.13G", "", "0.702", ""},       {"+5.00", "", "0.655", ""},   {"BM.2", "", "0.593", "1509.081"},
};

}  // namespace

frmInstheightKeisan2::frmInstheightKeisan2(QWidget* parent) : ui::Form(parent)
{
    using namespace ui;
    setObjectName("frmInstheightKeisan2");
    setCaption("器高式レベル計算");
    setFont(japaneseFont(9));
    SS1 = makeGrid(this, "SS1", {120, 120, 7300, 5400}, 6, kGridRows);
    // LoadSampleData and cmdKeisan_Click address these columns by number, so a change of order
    // here has to be made there too.
    const char* heads[] = {"測　点", "Bs", "Fs", "器械高", "補正㎜", "真　高"};
    const double widths[] = {9, 7, 7, 9, 6, 10};
    for (int c = 1; c <= 6; ++c) {
        SS1->setColHeader(c, heads[c - 1]);
        SS1->setColWidth(c, widths[c - 1]);
    }
    SS1->setTextCell(1, 8);
    for (int c : {2, 3})
        SS1->setNumberCell(c, 3, -9999.999, 9999.999);
    // Heights accumulate sights and need a wider range than one sight: 200 rows with a back sight
    // of 9999.999 and a fore sight of -9999.999 already climb about 4,000,000 m.
    SS1->setNumberCell(4, 3, -9999999.999, 9999999.999);
    // Corrections are whole millimetres, hence no decimals.
    SS1->setNumberCell(5, 0, -99999, 99999);
    SS1->setNumberCell(6, 3, -9999999.999, 9999999.999);

    auto* note = makeLabel(this, "Label1", "計算書はありません。", {7600, 120, 3000, 255});
    setForeColor(note, 0xFF0000);
    makeLabel(this, "Label2", "表示データはサンプルデータです。「計算開始」で計算結果が表示されます。", {120, 5600, 7300, 255});
    makeLabel(this, "Label3", "「全行削除」してから新しいデータを入力してください。", {120, 5880, 7300, 255});
    makeLabel(this, "Label4", "測点：半角８文字　省略可", {7600, 600, 3000, 255});
    makeLabel(this, "Label5", "Bs：後視", {7600, 900, 3000, 255});
    makeLabel(this, "Label6", "Fs：前視", {7600, 1200, 3000, 255});
    makeLabel(this, "Label7", "真高：起・終点入力　結合計算", {7600, 1500, 3000, 255});
    makeLabel(this, "Label8", "真高：起点のみ入力　開放計算", {7600, 1800, 3000, 255});
    makeLabel(this, "Label9", "入力データ数　Max=200点", {7600, 2100, 3000, 255});

    cmdKeisan = makeButton(this, "cmdKeisan", "計算開始", {7600, 3000, 1500, 400});
    cmdTuika = makeButton(this, "cmdTuika", "１行追加", {7600, 3550, 1500, 400});
    cmdOneClear = makeButton(this, "cmdOneClear", "１行削除", {7600, 4000, 1500, 400});
    cmdAllClear = makeButton(this, "cmdAllClear", "全行削除", {7600, 4450, 1500, 400});
    cmdEnd = makeButton(this, "cmdEnd", "終了", {7600, 5100, 1500, 400});
    connect(cmdKeisan, &QPushButton::clicked, this, [this] { cmdKeisan_Click(); });
    connect(cmdTuika, &QPushButton::clicked, this, [this] { cmdTuika_Click(); });
    connect(cmdOneClear, &QPushButton::clicked, this, [this] { cmdOneClear_Click(); });
    connect(cmdAllClear, &QPushButton::clicked, this, [this] { cmdAllClear_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

void frmInstheightKeisan2::Form_Load()
{
    Move(3050, 1100, 10800, 6700);
    LoadSampleData();
}

void frmInstheightKeisan2::LoadSampleData()
{
    // The loop below fills only columns 1, 2, 3 and 6, so results of an earlier calculation in
    // columns 4 and 5 have to be cleared here.
    SS1->ClearRange(1, 1, 6, SS1->MaxRows());
    int r = 1;
    for (const SampleRow& s : kSample) {
        SS1->SetText(1, r, s.station);
        SS1->SetText(2, r, s.bs);
        SS1->SetText(3, r, s.fs);
        SS1->SetText(6, r, s.height);
        ++r;
    }
}

void frmInstheightKeisan2::GoToFirstCell() { SS1->SetActiveCell(1, 1); }

// Empties inputs and results alike, over every grid row and not just those the calculation reads,
// then leaves the focus on the first station cell for new entries.
void frmInstheightKeisan2::ClearGrid()
{
    SS1->ClearRange(1, 1, 6, SS1->MaxRows());
    GoToFirstCell();
    SS1->SetFocus();
}

// The lower bound of 1 keeps the row number valid if the grid reports no active row.
void frmInstheightKeisan2::cmdTuika_Click() { SS1->InsertRows(std::max(1, SS1->ActiveRow()), 1); }

void frmInstheightKeisan2::cmdOneClear_Click() { SS1->DeleteRows(std::max(1, SS1->ActiveRow()), 1); }

void frmInstheightKeisan2::cmdAllClear_Click() { ClearGrid(); }

void frmInstheightKeisan2::cmdEnd_Click() { unload(); }

// Every check that refuses the run returns before the first result is written, so a refused run
// leaves the earlier results standing.
void frmInstheightKeisan2::cmdKeisan_Click()
{
    // A cell still being edited is entered first, or refused: the run is computed from
    // what the surveyor sees, never from the text the cell held before.
    if (!ui::entriesAccepted(this))
        return;
    // Only a blank cell is refused: a start height typed as 0 is a valid datum.
    if (text::trimmed(SS1->GetText(6, 1)).empty()) {
        ui::MsgBox("起点の真高を入力してください。", ui::Icon::Critical, ui::Buttons::OK, "データエラー");
        SS1->SetActiveCell(6, 1);
        return;
    }
    std::vector<LevelRow> rows;
    // Grid row r becomes rows[r - 1]. The run ends where both sights are blank, whatever the
    // station cell holds, so an unnamed turning point such as row 15 of the sample still counts.
    for (int r = 1; r <= kMaxRows; ++r) {
        const std::string bs = SS1->GetText(2, r), fs = SS1->GetText(3, r);
        if (text::trimmed(bs).empty() && text::trimmed(fs).empty())
            break;
        rows.push_back({SS1->GetText(1, r), text::Val(bs), text::Val(fs), ""});
    }
    // A run without one back sight has no setup to spread its misclosure over: the box of
    // that division names the column to fill, and the cell is made active for it.
    if (std::none_of(rows.begin(), rows.end(), [](const LevelRow& row) { return std::fabs(row.bs) > kNoSight; })) {
        // An empty list also lands here, because none_of is true for it. Past this point there is
        // at least one row, which the lookup of the last row's height relies on.
        site::bas_GenbaKanri::ShowError(text::RuntimeError(
            text::err::DivisionByZero, text::RuntimeError::describe(text::err::DivisionByZero) + "\n「Bs」に後視が入力されていません。"));
        SS1->SetActiveCell(2, 1);
        SS1->SetFocus();
        return;
    }
    // The run ends at the first row without a back or a fore sight: a row typed below it
    // would be left out of the calculation.
    if (!ui::gridEndsAtItsLastFilledRow(SS1, kMaxRows, {2, 3}, 6, {}, ui::GridUse::Calculation))
        return;
    try {
        const int last = static_cast<int>(rows.size());
        const double S = text::Val(SS1->GetText(6, 1));
        const double E = text::Val(SS1->GetText(6, last));
        // With a single row, the end cell would be the start cell, so such a run is open. A blank
        // end height reads as 0 and also means open, as does a typed 0.000; computeRun then finds
        // the end height itself.
        const bool closed = last > 1 && std::fabs(E) >= kNoSight;
        const K::RunResult run = K::computeRun(rows, S, E, closed ? K::Unknown::None : K::Unknown::End);
        for (int r = 1; r <= last; ++r) {
            const K::RunRowResult& o = run.rows[static_cast<size_t>(r - 1)];
            switch (o.role) {
            // The start height in column 6 is an input and is left as typed.
            case Role::Start:
                SS1->SetValue(4, r, o.instrumentHeight);
                break;
            case Role::Intermediate:
                SS1->SetValue(6, r, o.height);
                break;
            case Role::Turning:
            case Role::End:
                // No instrument is set up beyond the end point, so its cell is emptied in case the
                // row was a turning point in an earlier calculation.
                if (o.role == Role::Turning)
                    SS1->SetValue(4, r, o.instrumentHeight);
                else
                    SS1->SetText(4, r, "");
                // An open run has no corrections; clearing the cell removes one left by an earlier
                // closed run.
                if (o.hasCorrection)
                    SS1->SetValue(5, r, o.correction);
                else
                    SS1->SetText(5, r, "");
                // The height already includes the corrections. In the sample, NO.1GT is 1504.689 +
                // 1.236 - 1.102 = 1504.823, plus 1 mm gives 1504.824, and its instrument height is
                // 1506.929.
                SS1->SetValue(6, r, o.height);
                break;
            case Role::Unused:
                break;
            }
        }
    } catch (const text::RuntimeError& e) {
        // computeRun finishes before any cell is written, so an error it raises leaves the grid
        // unchanged.
        site::bas_GenbaKanri::ShowError(e);
    }
}

}  // namespace zv::instheight
