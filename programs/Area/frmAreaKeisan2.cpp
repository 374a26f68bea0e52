/*
 * Lays out the quick area window and runs its buttons. A calculation goes from the grid through
 * two checks, which can each stop it, then as text rows to QuickArea() and as formatted text into
 * the result box, which stays hidden until there is a result.
 */
#include "frmAreaKeisan2.h"

#include "QuickArea.h"
#include "ui/Controls.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"
#include "ui/Grid.h"
#include "ui/GridEnd.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace zv::area {

frmAreaKeisan2::frmAreaKeisan2(QWidget* parent) : ui::Form(parent)
{
    setObjectName("frmAreaKeisan2");
    setCaption("座標面積計算");
    Frame1 = ui::makeFrame(this, "Frame1", "入力データ", {120, 60, 4920, 3660});
    // The grid starts with as many rows as QuickArea() will read.
    SS1 = ui::makeGrid(Frame1, "SS1", {120, 270, 4680, 2760}, 3, QuickAreaRows);
    SS1->setColWidth(0, 4.12);
    SS1->setColHeader(1, "測点名");
    SS1->setColWidth(1, 10);
    SS1->setTextCell(1, 15);
    SS1->setColHeader(2, "Ｘ");
    SS1->setColHeader(3, "Ｙ");
    for (int c = 2; c <= 3; ++c) {
        SS1->setColWidth(c, 11);
        SS1->setNumberCell(c, 3, -999999, 999999);
    }
    cmdTuika = ui::makeButton(Frame1, "cmdTuika", "１行追加", {120, 3120, 1500, 420});
    cmdOneClear = ui::makeButton(Frame1, "cmdOneClear", "１行削除", {1710, 3120, 1500, 420});
    cmdAllClear = ui::makeButton(Frame1, "cmdAllClear", "全行削除", {3300, 3120, 1500, 420});
    cmdAreaKeisan = ui::makeButton(this, "cmdAreaKeisan", "面積", {120, 3840, 1080, 420});
    txtArea = ui::makeTextBox(this, "txtArea", {1260, 3840, 3780, 420});
    txtArea->setReadOnly(true);
    // QuickAreaText() aligns the number with leading blanks, which needs a font whose characters
    // are all equally wide.
    txtArea->setFont(ui::designFont("ＭＳ ゴシック", 9));
    cmdEnd = ui::makeButton(this, "cmdEnd", "終了", {3720, 4320, 1320, 360});
    connect(cmdTuika, &QPushButton::clicked, this, [this] { cmdTuika_Click(); });
    connect(cmdOneClear, &QPushButton::clicked, this, [this] { cmdOneClear_Click(); });
    connect(cmdAllClear, &QPushButton::clicked, this, [this] { cmdAllClear_Click(); });
    connect(cmdAreaKeisan, &QPushButton::clicked, this, [this] { cmdAreaKeisan_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

void frmAreaKeisan2::Form_Load()
{
    Move(4500, 1100, 5280, 5145);
    txtArea->hide();
}

void frmAreaKeisan2::cmdTuika_Click() { SS1->InsertRows(SS1->ActiveRow(), 1); }

void frmAreaKeisan2::cmdOneClear_Click() { SS1->DeleteRows(SS1->ActiveRow(), 1); }

void frmAreaKeisan2::cmdAllClear_Click()
{
    ClearGrid();
    // Hidden so that the area of the deleted corners does not stand beside an empty grid.
    txtArea->hide();
}

void frmAreaKeisan2::ClearGrid()
{
    SS1->ClearRange(1, 1, 3, SS1->MaxRows());
    GoTopLeft();
    SS1->SetFocus();
}

void frmAreaKeisan2::GoTopLeft() { SS1->SetActiveCell(1, 1); }

void frmAreaKeisan2::cmdAreaKeisan_Click()
{
    // Nothing is computed while an entry is not accepted; a result shown earlier stays as it was.
    if (!ui::entriesAccepted(this))
        return;
    // The corners end at the first row with all three cells empty: a corner typed below it
    // would be left out of the area.
    if (!ui::gridEndsAtItsLastFilledRow(SS1, std::min(SS1->MaxRows(), QuickAreaRows), {1, 2, 3}, 3, {},
                                        ui::GridUse::Calculation))
        return;
    std::vector<std::array<std::string, 3>> rows;
    // Rows count from 1 and GetText takes the column first. The smaller of the two limits keeps
    // the loop inside the grid if it has fewer than 200 rows and inside the calculation's limit if
    // it has more.
    for (int r = 1; r <= std::min(SS1->MaxRows(), QuickAreaRows); ++r)
        rows.push_back({SS1->GetText(1, r), SS1->GetText(2, r), SS1->GetText(3, r)});
    txtArea->setText(ui::qs(QuickAreaText(QuickArea(rows))));
    txtArea->show();
}

void frmAreaKeisan2::cmdEnd_Click() { unload(); }

}  // namespace zv::area
