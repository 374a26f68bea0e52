/*
 * Takes known points and their heights from a two-column grid and writes them, under the work
 * name, as the known-point file. Loading fills in the shared work name and the fixed file name.
 * Writing checks the entries, stores the work name back in the shared site data, gathers the named
 * rows and replaces the file. Success clears the grid and closes the window, while a failed write
 * leaves both as they are.
 */
#include "frmIndiheightKititenData.h"

#include "IndiheightKititenFile.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/EntryRule.h"
#include "ui/Grid.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <vector>

namespace zv::indiheight {

frmIndiheightKititenData::frmIndiheightKititenData(QWidget* parent) : ui::Form(parent)
{
    setObjectName("frmIndiheightKititenData");
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setCaption("間接水準測量 既知点データ作成");
    SSPanel2 = ui::makePanel(this, "SSPanel2", {120, 60, 4995, 900});
    Label1 = ui::makeLabel(SSPanel2, "Label1", "作業名", {120, 120, 1380, 255});
    txtSagyou = ui::makeMultiLineTextBox(SSPanel2, "txtSagyou", {1560, 60, 3315, 330});
    Label2 = ui::makeLabel(SSPanel2, "Label2", "作成ファイル名", {120, 540, 1380, 255});
    txtFileName = ui::makeTextBox(SSPanel2, "txtFileName", {1560, 480, 3315, 330});

    Frame1 = ui::makeFrame(this, "Frame1", "", {120, 1020, 4995, 3660});
    SS1 = ui::makeGrid(Frame1, "SS1", {120, 240, 3060, 3300}, 2, kMaxKnownPoints);
    SS1->setColHeader(1, "既知点名");
    SS1->setColHeader(2, "標　高");
    SS1->setColWidth(0, 4);
    SS1->setColWidth(-1, 10);
    SS1->setTextCell(1, 10);
    SS1->setNumberCell(2, 3, -9999, 9999);
    // The format is fetched after setTextCell so that the name column's text settings survive. The
    // change is made to a local copy, and setCellFormat has to hand it back.
    ui::Grid::CellFormat name = SS1->cellFormat(1);
    name.refuseComma = true;
    SS1->setCellFormat(1, name);
    // The file's records are split at commas and know no quoting: a name may hold neither.
    SS1->onKeyPress = [this](int& keyAscii) {
        // keyAscii is a reference, so setting it to 0 drops the key. The column test leaves typing
        // in the height column alone.
        if ((keyAscii == ',' || keyAscii == '"') && SS1->ActiveCol() == 1)
            keyAscii = 0;
    };
    Label3 = ui::makeLabel(Frame1, "Label3", "* 既知点名 ：\n    半角１０文字", {3300, 360, 1575, 600});
    Label4 = ui::makeLabel(Frame1, "Label4", "* 計算に使用する\n  既知点全てを入\n  力してください。",
                           {3300, 1200, 1575, 900});

    cmdWrite = ui::makeButton(this, "cmdWrite", "書き込み", {120, 4800, 915, 420});
    cmdTuika = ui::makeButton(this, "cmdTuika", "１行追加", {1140, 4800, 915, 420});
    cmdOneClear = ui::makeButton(this, "cmdOneClear", "１行削除", {2160, 4800, 915, 420});
    cmdAllClear = ui::makeButton(this, "cmdAllClear", "全行削除", {3180, 4800, 915, 420});
    cmdCAN = ui::makeButton(this, "cmdCAN", "ＣＡＮ", {4200, 4800, 915, 420});

    connect(cmdWrite, &QPushButton::clicked, this, [this] { cmdWrite_Click(); });
    connect(cmdTuika, &QPushButton::clicked, this, [this] { cmdTuika_Click(); });
    connect(cmdOneClear, &QPushButton::clicked, this, [this] { cmdOneClear_Click(); });
    connect(cmdAllClear, &QPushButton::clicked, this, [this] { cmdAllClear_Click(); });
    connect(cmdCAN, &QPushButton::clicked, this, [this] { cmdCAN_Click(); });
}

void frmIndiheightKititenData::Form_Load()
{
    Move(6070, 2100, 5325, 5850);
    txtSagyou->setPlainText(ui::qs(text::trimmed(site::gs().WorkName)));
    // For display only: the box is disabled, and cmdWrite_Click takes the name from kKititenFile,
    // not from here.
    txtFileName->setText(kKititenFile);
    txtFileName->setEnabled(false);
    GoToFirstCell();
}

void frmIndiheightKititenData::GoToFirstCell() { SS1->SetActiveCell(1, 1); }

// Shared by "全行削除" and a successful write. It empties both columns over the full row range, not
// just the filled part, then puts the cursor back at row 1.
void frmIndiheightKititenData::ClearAllRows()
{
    SS1->ClearRange(1, 1, 2, kMaxKnownPoints);
    SS1->SetFocus();
    GoToFirstCell();
}

void frmIndiheightKititenData::cmdWrite_Click()
{
    // The work name is the head line of the known-point file.
    if (!ui::entriesAccepted(this) ||
        !ui::textAccepted(txtSagyou, txtSagyou->toPlainText().toStdString(), "作業名"))
        return;
    auto& g = site::gs();
    g.WorkName = txtSagyou->toPlainText().toStdString();
    // Every named row is written, also one below a row left empty: the grid is cleared
    // after the write, and a point typed further down would otherwise be lost unseen.
    std::vector<KititenRecord> records;
    // The record number is the grid row, not a running count: names in rows 1 and 4 are written as
    // 1 and 4. A row with a height but no name is skipped, and a name without a height is kept
    // with its height text empty.
    for (int i = 1; i <= kMaxKnownPoints; ++i) {
        const std::string name = text::trimmed(SS1->GetText(1, i));
        if (!name.empty())
            records.push_back({i, name, SS1->GetText(2, i)});
    }
    try {
        writeKititenFile(text::sitePath(g.GenbaFolder, kKititenFile), g.WorkName, records);
    } catch (const text::RuntimeError& e) {
        // Nothing was written: the grid keeps the points for another try.
        site::bas_GenbaKanri::ShowError(e);
        return;
    }
    ClearAllRows();
    unload();
}

// The new row goes in at the active row. The lower bound of 1 covers an active row of 0, which
// would otherwise address a row above the first point.
void frmIndiheightKititenData::cmdTuika_Click() { SS1->InsertRows(std::max(1, SS1->ActiveRow()), 1); }

void frmIndiheightKititenData::cmdOneClear_Click() { SS1->DeleteRows(std::max(1, SS1->ActiveRow()), 1); }

void frmIndiheightKititenData::cmdAllClear_Click() { ClearAllRows(); }

// Closes without writing. The menu deletes the old file before it opens this grid, so cancelling
// does not bring the earlier list back.
void frmIndiheightKititenData::cmdCAN_Click() { unload(); }

}  // namespace zv::indiheight
