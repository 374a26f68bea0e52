/*
 * Shows a grid for typing ranges of point numbers and writes them to the range file. Form_Load
 * fetches the highest registered point number, and cmdWrite_Click uses it to check the file it has
 * just written. The window closes itself only after a write that passes the check, or on cancel;
 * after a fault or an error it stays open with its entries.
 */
#include "contour/forms/frmHyoukouDataIn.h"

#include "contour/SpotHeightRanges.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "site/TrvFile.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/Grid.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <vector>

namespace zv::contour::forms {

namespace {
constexpr int RangeRows = 20;
}

frmHyoukouDataIn::frmHyoukouDataIn(QWidget* parent) : ui::Form(parent)
{
    setObjectName("frmHyoukouDataIn");
    setCaption("標高点データ選択");
    Label1 = ui::makeLabel(this, "Label1", "作業名", {120, 150, 1500, 255});
    txtSagyou = ui::makeTextBox(this, "txtSagyou", {1680, 90, 2880, 330});
    Label2 = ui::makeLabel(this, "Label2", "作成ファイル名 ：", {120, 570, 1500, 255});
    txtFileMei = ui::makeTextBox(this, "txtFileMei", {1680, 510, 2880, 330});
    // Both boxes are for display; cmdWrite_Click still reads the work name back from txtSagyou.
    txtSagyou->setEnabled(false);
    txtFileMei->setEnabled(false);

    Frame1 = ui::makeFrame(this, "Frame1", "標高点データの使用範囲", {120, 960, 3000, 3450});
    SS1 = ui::makeGrid(Frame1, "SS1", {120, 300, 2760, 2700}, 2, RangeRows);
    SS1->setColHeader(1, "自  ～");
    SS1->setColHeader(2, "至");
    SS1->setColWidth(0, 4);
    SS1->setColWidth(-1, 8);
    SS1->setRowHeightUnits(-1, 11.2);
    SS1->setRowHeightUnits(0, 12.95);
    SS1->setNumberCell(-1, 0, 1, 999999);
    lblTouroku = ui::makeLabel(Frame1, "lblTouroku", "", {120, 3060, 2760, 255});
    ui::setForeColor(lblTouroku, ui::RGB(0, 0, 255));

    cmdWrite = ui::makeButton(this, "cmdWrite", "書き込み", {3240, 1080, 1320, 450});
    cmdTuika = ui::makeButton(this, "cmdTuika", "１行追加", {3240, 1680, 1320, 450});
    cmdOneClear = ui::makeButton(this, "cmdOneClear", "１行削除", {3240, 2220, 1320, 450});
    cmdAllClear = ui::makeButton(this, "cmdAllClear", "全行削除", {3240, 2760, 1320, 450});
    cmdCAN = ui::makeButton(this, "cmdCAN", "ＣＡＮ", {3240, 3840, 1320, 450});

    connect(cmdWrite, &QPushButton::clicked, this, [this] { cmdWrite_Click(); });
    connect(cmdTuika, &QPushButton::clicked, this, [this] { cmdTuika_Click(); });
    connect(cmdOneClear, &QPushButton::clicked, this, [this] { cmdOneClear_Click(); });
    connect(cmdAllClear, &QPushButton::clicked, this, [this] { cmdAllClear_Click(); });
    connect(cmdCAN, &QPushButton::clicked, this, [this] { cmdCAN_Click(); });
}

void frmHyoukouDataIn::Form_Load()
{
    Move(6070, 1100, 4785, 4905);
    auto& g = site::gs();
    txtSagyou->setText(ui::qs(g.WorkName));
    txtFileMei->setText(ui::qs(contour::kSpotHeightRangeFile));
    try {
        site::TrvFile file = site::TrvFile::openCurrent(false);
        // If opening or reading throws, g.TrvLastNo keeps its earlier value, and the label and the
        // check then work with that.
        g.TrvLastNo = file.lastNo();
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
    // A copy of its own, so that a later change of the global while the grid is open does not
    // alter the limit.
    lastRegistered_ = g.TrvLastNo;
    lblTouroku->setText(ui::qs(std::to_string(g.TrvLastNo) + " 番まで登録済み"));
}

void frmHyoukouDataIn::cmdWrite_Click()
{
    // A cell still being typed is part of the selection: it is refused or entered before
    // the file is written, never left out unseen.
    if (!ui::entriesAccepted(this))
        return;
    auto& g = site::gs();
    g.WorkName = txtSagyou->text().toStdString();
    std::vector<contour::RangeRow> rows;
    // Cell rows count from 1. Blank rows are passed on too; spotHeightRangeLines drops them and
    // numbers the rest.
    for (int r = 1; r <= SS1->MaxRows(); ++r)
        rows.push_back({SS1->GetText(1, r), SS1->GetText(2, r)});
    std::optional<std::string> fault;
    try {
        contour::writeSpotHeightRanges(g.GenbaFolder, g.WorkName, rows);
        // The check reads the file, so its row number is that of the written record. With 500
        // points registered and grid rows 1 and 2 blank, 501 to 600 in row 3 is reported as row 1.
        // A blank last cell reads 0 and fails as below the first. A last number above 500 passes,
        // since loadPointRange cuts it.
        fault = contour::checkSpotHeightRanges(g.GenbaFolder, lastRegistered_);
    } catch (const text::RuntimeError& e) {
        // The grid keeps what was typed; the user may try again.
        site::bas_GenbaKanri::ShowError(e);
        return;
    }
    // The faulty rows are already in the file at this point; the next write replaces them whole.
    if (fault) {
        ui::MsgBox(*fault, ui::Icon::Critical, ui::Buttons::OK, "エラー");
        return;
    }
    unload();
}

// The lower bound of 1 keeps the heading row 0 from being taken as the place to insert.
void frmHyoukouDataIn::cmdTuika_Click() { SS1->InsertRows(std::max(1, SS1->ActiveRow()), 1); }

void frmHyoukouDataIn::cmdOneClear_Click() { SS1->DeleteRows(std::max(1, SS1->ActiveRow()), 1); }

void frmHyoukouDataIn::cmdAllClear_Click()
{
    // Empties both columns in the grid alone; the file changes only through cmdWrite_Click.
    SS1->ClearRange(1, 1, 2, SS1->MaxRows());
    SS1->SetActiveCell(1, 1);
    SS1->SetFocus();
}

// Writes nothing. The menu removed the old file before opening this window, so cancelling without
// a write leaves the site with no range file.
void frmHyoukouDataIn::cmdCAN_Click() { unload(); }

}  // namespace zv::contour::forms
