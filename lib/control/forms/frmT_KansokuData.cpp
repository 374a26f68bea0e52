/*
 * Builds a seven-column entry grid for survey observations and turns its rows into lines appended
 * to the site's observation file. A write runs the entry checks, copies the grid into plain rows,
 * has them formatted and numbered, and appends them in one call. The shared DataAppendFlag decides
 * whether a header goes in front, and counter_ carries the numbering from one write to the next.
 * Both change only after the append has succeeded, so a failed write can be repeated, and
 * Form_Load has to reset them before the first write.
 */
#include "control/forms/frmT_KansokuData.h"

#include "control/files/ObservationData.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"
#include "ui/Grid.h"
#include "ui/GridEnd.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace zv::control::forms {

namespace {
constexpr int kColumns = 7;
}

frmT_KansokuData::frmT_KansokuData(QWidget* parent) : ui::Form(parent)
{
    setObjectName("frmT_KansokuData");
    setCaption("基準点測量 観測データ作成");
    setFont(ui::japaneseFont(9));
    ui::makeLabel(this, "lblSagyou", "作業名", {120, 150, 900, 255});
    txtSagyou = ui::makeTextBox(this, "txtSagyou", {1080, 100, 5400, 315});
    ui::makeLabel(this, "lblArea", "座標系", {6720, 150, 700, 255});
    txtArea = ui::makeTextBox(this, "txtArea", {7440, 100, 600, 315});
    ui::makeLabel(this, "lblFileName", "作成ファイル名", {120, 540, 1500, 255});
    txtFileName = ui::makeTextBox(this, "txtFileName", {1680, 490, 2400, 315});
    Label1 = ui::makeLabel(this, "Label1", "＊ 測点の変わり目は１行開けてください。", {4320, 540, 4200, 255});
    Label1->setStyleSheet("color: red;");
    SS1 = ui::makeGrid(this, "SS1", {120, 900, 9600, 6000}, kColumns, control::kManualEntryRows);
    const char* titles[kColumns] = {"測点名", "器械高", "視準点名", "水平角", "高低角", "目標高", "斜距離"};
    const double widths[kColumns] = {12, 8, 12, 10, 10, 8, 10};
    const int lengths[kColumns] = {10, 6, 10, 10, 10, 8, 10};
    // Grid columns count from 1 and the arrays from 0, hence c - 1.
    for (int c = 1; c <= kColumns; ++c) {
        SS1->setColHeader(c, titles[c - 1]);
        SS1->setColWidth(c, widths[c - 1]);
        // The limit leaves ten characters beyond the column's own length: 器械高 with length 6 gets
        // 16.
        SS1->setTextCell(c, lengths[c - 1] + 10);   // longer texts are cut when written
        // Every cell goes unquoted into the comma-separated observation rows: the names
        // refuse a comma, the heights, angles and distance are numbers kept as typed.
        ui::Grid::CellFormat f = SS1->cellFormat(c);
        // f is a copy of the column's format, so a change reaches the grid only through
        // setCellFormat below.
        if (c == 1 || c == 3)
            f.refuseComma = true;
        else
            f.numberAsTyped = true;
        SS1->setCellFormat(c, f);
    }
    cmdWrite = ui::makeButton(this, "cmdWrite", "書き込み", {120, 7020, 1500, 400});
    cmdTuika = ui::makeButton(this, "cmdTuika", "１行追加", {1800, 7020, 1500, 400});
    cmdOneClear = ui::makeButton(this, "cmdOneClear", "１行削除", {3480, 7020, 1500, 400});
    cmdAllClear = ui::makeButton(this, "cmdAllClear", "全行削除", {5160, 7020, 1500, 400});
    cmdEnd = ui::makeButton(this, "cmdEnd", "終了", {8220, 7020, 1500, 400});
    // The work name heads the observation file.
    ui::textEntry(txtSagyou, "作業名");
    connect(cmdWrite, &QPushButton::clicked, this, [this] { cmdWrite_Click(); });
    connect(cmdTuika, &QPushButton::clicked, this, [this] { cmdTuika_Click(); });
    connect(cmdOneClear, &QPushButton::clicked, this, [this] { cmdOneClear_Click(); });
    connect(cmdAllClear, &QPushButton::clicked, this, [this] { cmdAllClear_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

void frmT_KansokuData::Form_Load()
{
    Move(0, 0, 9960, 7920);
    // Zero means that no header has been written since the window opened. The flag is shared site
    // data, and the known-point entry window uses it as well, so its earlier value says nothing
    // about this window.
    site::gs().DataAppendFlag = 0;
    counter_ = 1;
    txtSagyou->setText(QString::fromStdString(text::trimmed(site::gs().WorkName)));
    txtArea->setText(QString::number(site::gs().AreaNo));
    txtFileName->setText(control::kObservationDataFile);
    // These two fields are for display only: the write takes the file name from the constant, not
    // from the text box.
    txtArea->setEnabled(false);
    txtFileName->setEnabled(false);
}

void frmT_KansokuData::cmdWrite_Click()
{
    if (!ui::entriesAccepted(this))
        return;
    // The input ends at two rows in a row without a sighted point: a row typed below them
    // would be lost.
    if (!ui::gridEndsAtItsTwoEmptyRows(SS1, control::kManualEntryRows, 3, 7))
        return;
    auto& g = site::gs();
    g.WorkName = txtSagyou->text().toStdString();
    std::vector<control::ManualObservationRow> grid;
    grid.reserve(control::kManualEntryRows);
    // Empty rows are copied too, because they carry meaning: they mark the change of station and
    // the end of the input.
    for (int r = 1; r <= control::kManualEntryRows; ++r)
        grid.push_back({SS1->GetText(1, r), SS1->GetText(2, r), SS1->GetText(3, r), SS1->GetText(4, r),
                        SS1->GetText(5, r), SS1->GetText(6, r), SS1->GetText(7, r)});
    std::vector<std::string> lines;
    // The numbering runs on a local copy, so an exception below leaves counter_ at the value the
    // next attempt needs.
    int counter = counter_;
    const bool header = g.DataAppendFlag == 0;
    if (header) {
        lines = control::observationHeader(control::ObservationBanner::Manual, g.WorkName);
        // A new block numbers its rows from 1. If that write leaves the counter at 13, the next
        // one adds no header and goes on with 13.
        counter = 1;
    }
    try {
        // A typed number its column would cut to another one is refused here as well.
        for (auto& row : control::manualObservationRows(grid, counter))
            lines.push_back(std::move(row));
        // Header and rows go out in the same call, after all rows have been formatted, so a
        // refused row leaves no header behind in the file.
        control::appendObservationLines(g.GenbaFolder, control::kObservationDataFile, lines);
    } catch (const text::RuntimeError& e) {
        // Nothing was written: the grid keeps what was typed.
        site::bas_GenbaKanri::ShowError(e);
        return;
    }
    if (header)
        g.DataAppendFlag = 1;
    counter_ = counter;
    ClearGrid();
}

void frmT_KansokuData::cmdTuika_Click()
{
    // Grid rows start at 1, so a smaller active row is taken as the first.
    const int row = std::max(1, SS1->ActiveRow());
    // The grid keeps its 500 rows: the one pushed past the end goes.
    SS1->InsertRows(row, 1);
}

void frmT_KansokuData::cmdOneClear_Click()
{
    const int row = std::max(1, SS1->ActiveRow());
    SS1->DeleteRows(row, 1);
}

// Only the cells are emptied. DataAppendFlag and counter_ stay, so the next write continues the
// same block and its numbers.
void frmT_KansokuData::cmdAllClear_Click() { ClearGrid(); }

void frmT_KansokuData::ClearGrid()
{
    SS1->ClearRange(1, 1, kColumns, SS1->MaxRows());
    GoTopLeft();
    SS1->SetFocus();
}

void frmT_KansokuData::GoTopLeft() { SS1->SetActiveCell(1, 1); }

void frmT_KansokuData::cmdEnd_Click() { unload(); }

}  // namespace zv::control::forms
