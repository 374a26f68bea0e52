/*
 * Collects known points as rows of name and height and hands the whole grid to
 * route::writeKnownPoints in one call. The constructor sets the limits of each cell;
 * cmdWrite_Click makes two more checks before it touches shared state, and a successful write
 * clears the grid and unloads the window. The work name passes both ways through site::gs():
 * Form_Load shows it and the write stores it back.
 */
#include "frmTS_JyuKititenData.h"

#include "route/ProfileFiles.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/LegacyText.h"
#include "ui/Controls.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"
#include "ui/Grid.h"
#include "ui/GridEnd.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zv::indiprofile {

frmTS_JyuKititenData::frmTS_JyuKititenData(QWidget* parent) : ui::Form(parent)
{
    setObjectName("frmTS_JyuKititenData");
    setCaption("間接縦断測量 既知点データ作成");
    setFont(ui::japaneseFont(9));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    SSPanel2 = ui::makePanel(this, "SSPanel2", {60, 60, 5085, 780});
    Label5 = ui::makeLabel(SSPanel2, "Label5", "作業名 ：", {120, 105, 1560, 255});
    txtSagyou = ui::makeTextBox(SSPanel2, "txtSagyou", {1740, 60, 3225, 315});
    Label8 = ui::makeLabel(SSPanel2, "Label8", "作成ファイル名 ：", {120, 435, 1560, 255});
    txtFileName = ui::makeTextBox(SSPanel2, "txtFileName", {1740, 390, 3225, 315});

    Frame1 = ui::makeFrame(this, "Frame1", "", {60, 900, 5085, 3720});
    // Grid calls take the column before the row: column 1 is the name, column 2 the height.
    SS1 = ui::makeGrid(Frame1, "SS1", {120, 240, 3000, 3360}, 2, kRows);
    SS1->setColHeader(1, "既知点名");
    SS1->setColHeader(2, "標　高");
    SS1->setColWidth(1, 10);
    SS1->setColWidth(2, 10);
    SS1->setTextCell(1, 10);
    // The name goes unquoted into the comma-separated rows.
    ui::Grid::CellFormat name = SS1->cellFormat(1);
    // Changed on a copy of the cell's present format, so that what setTextCell set above is kept
    // when the copy is put back.
    name.refuseComma = true;
    SS1->setCellFormat(1, name);
    SS1->setNumberCell(2, 3, -9999, 9999);
    Label2 = ui::makeLabel(Frame1, "Label2", "* 既知点名 ：              半角１０文字", {3240, 300, 1740, 1020});
    Label1 = ui::makeLabel(Frame1, "Label1", "* 計算に使用する　既知点全てを入　力してください。", {3240, 1500, 1740, 1500});
    for (QLabel* l : {Label2, Label1}) {
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }

    cmdWrite = ui::makeButton(this, "cmdWrite", "書き込み", {60, 4740, 960, 420});
    cmdTuika = ui::makeButton(this, "cmdTuika", "１行追加", {1080, 4740, 960, 420});
    cmdOneClear = ui::makeButton(this, "cmdOneClear", "１行削除", {2100, 4740, 960, 420});
    cmdAllClear = ui::makeButton(this, "cmdAllClear", "全行削除", {3120, 4740, 960, 420});
    cmdCAN = ui::makeButton(this, "cmdCAN", "ＣＡＮ", {4140, 4740, 1005, 420});
    connect(cmdWrite, &QPushButton::clicked, this, [this] { cmdWrite_Click(); });
    connect(cmdTuika, &QPushButton::clicked, this, [this] { cmdTuika_Click(); });
    connect(cmdOneClear, &QPushButton::clicked, this, [this] { cmdOneClear_Click(); });
    connect(cmdAllClear, &QPushButton::clicked, this, [this] { cmdAllClear_Click(); });
    connect(cmdCAN, &QPushButton::clicked, this, [this] { cmdCAN_Click(); });
}

void frmTS_JyuKititenData::Form_Load()
{
    Move(6070, 2100, 5325, 5850);
    txtSagyou->setText(ui::qs(text::trimmed(site::gs().WorkName)));
    txtFileName->setText(route::kKnownPointFile);
    // Both boxes are for display. The write reads the work name back from its box, but the file
    // name shown is not passed on: changing that text would not change the file written.
    txtSagyou->setEnabled(false);
    txtFileName->setEnabled(false);
    GoFirstCell();
}

void frmTS_JyuKititenData::GoFirstCell() { SS1->SetActiveCell(1, 1); }

void frmTS_JyuKititenData::ClearGrid()
{
    // The corners are column 1, row 1 and column 2, row kRows, so the range covers the whole grid.
    SS1->ClearRange(1, 1, 2, kRows);
    SS1->SetFocus();
    GoFirstCell();
}

void frmTS_JyuKititenData::cmdWrite_Click()
{
    if (!ui::entriesAccepted(this))
        return;
    // The known points end at the first row without a name: a row typed below it would
    // never reach the file.
    if (!ui::gridEndsAtItsLastFilledRow(SS1, kRows, 1, 2))
        return;
    auto& g = site::gs();
    // Stored before the write is tried, so the shared work name is set even when the write fails.
    // Form_Load trimmed it, so the trimmed form is what goes back.
    g.WorkName = txtSagyou->text().toStdString();
    std::vector<route::KnownPointEntry> rows;
    // Empty rows are passed on too: with points in rows 1 to 3, the list has 100 entries, the last
    // 97 of them blank. The check above has made sure that no filled row follows a gap.
    for (int r = 1; r <= kRows; ++r)
        rows.push_back({SS1->GetText(1, r), SS1->GetText(2, r)});
    try {
        route::writeKnownPoints(g.GenbaFolder, g.WorkName, rows);
    } catch (const text::RuntimeError& e) {
        // Nothing was written: the rows stay for another try.
        site::bas_GenbaKanri::ShowError(e);
        return;
    }
    ClearGrid();
    unload();
}

void frmTS_JyuKititenData::cmdTuika_Click()
{
    // Read before the insertion, so that the cursor can be put back by number: from column 2, row
    // 5 it ends at column 2, row 5 again.
    const int row = SS1->ActiveRow();
    SS1->InsertRows(row, 1);
    SS1->SetActiveCell(SS1->ActiveCol(), row);
}

void frmTS_JyuKititenData::cmdOneClear_Click()
{
    // The same row number is made active after the deletion, so repeated clicks go on deleting at
    // the same place.
    const int row = SS1->ActiveRow();
    SS1->DeleteRows(row, 1);
    SS1->SetActiveCell(SS1->ActiveCol(), row);
}

// Empties the grid without asking; the file on disk is not touched.
void frmTS_JyuKititenData::cmdAllClear_Click() { ClearGrid(); }

// Leaves without writing, so a known-point file already there stays as it was and the typed rows
// are dropped.
void frmTS_JyuKititenData::cmdCAN_Click() { unload(); }

}  // namespace zv::indiprofile
