/*
 * Fills two lists with the same points, one in file order and one by name, and copies a clicked
 * point into the next row of the main window's grid. Form_Load fills both lists at once, so
 * changing the order only swaps which one is visible. A click parses the text of the list row back
 * into name and coordinates, so the row layout made by the loaders must match what ParseListLine
 * expects. The grid row to fill is kept in the shared InputRow, which Form_Load resets and
 * PutPickIntoGrid advances.
 */
#include "frmZahyoList.h"

#include "bas_SimAllList.h"
#include "forms/bas_TrvAllList.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/Fonts.h"
#include "ui/Grid.h"
#include "ui/ListRows.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

namespace zv::simxform {

// The grid is kept as a plain pointer and written to on clicks, so it has to outlive this window.
frmZahyoList::frmZahyoList(int sourceKind, std::string simaFile, ui::Grid* grid, QWidget* parent)
    : ui::Form(parent), sourceKind_(sourceKind), simaFile_(std::move(simaFile)), grid_(grid)
{
    using namespace ui;
    setObjectName("frmZahyoList");
    setFont(japaneseFont(9));
    // A fixed-pitch font keeps the columns of the list rows under those of the two heading labels.
    const QFont fixed = designFont("ＭＳ ゴシック", 9);
    lblTorokuZyun = makeLabel(this, "lblTorokuZyun", "登録No 点名", {60, 420, 2500, 255});
    lblNamaeZyun = makeLabel(this, "lblNamaeZyun", "点名                  登録No", {60, 420, 2500, 255});
    for (QLabel* l : {lblTorokuZyun, lblNamaeZyun})
        l->setFont(fixed);
    cmdSort = makeButton(this, "cmdSort", "ソート", {60, 30, 900, 330});
    fraSort = makeFrame(this, "fraSort", "", {1000, 0, 1540, 400});
    Option8 = makeOption(fraSort, "Option8", "登録順", {60, 100, 720, 270});
    Option9 = makeOption(fraSort, "Option9", "点名順", {790, 100, 720, 270});
    // Both lists take the same rectangle, as do their headings; showOrder keeps just one of each
    // visible.
    List1 = makeList(this, "List1", {60, 700, 2500, 3180});
    List2 = makeList(this, "List2", {60, 700, 2500, 3180});
    for (QListWidget* l : {List1, List2})
        l->setFont(fixed);
    ProgressBar1 = makeProgressBar(this, "ProgressBar1", {60, 3900, 2500, 200});
    // This label overlaps the progress bar, which spans 3900 to 4100, so the bar has to be hidden
    // once loading ends.
    Label1 = makeLabel(this, "Label1", "点名をクリックしてください。", {60, 3960, 2500, 255});
    cmdEnd = makeButton(this, "cmdEnd", "キャンセル", {660, 4260, 1300, 375});

    connect(cmdSort, &QPushButton::clicked, this, [this] { cmdSort_Click(); });
    connect(Option8, &QRadioButton::clicked, this, [this] { Option8_Click(); });
    connect(Option9, &QRadioButton::clicked, this, [this] { Option9_Click(); });
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { List1_Click(List1->row(item)); });
    connect(List2, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { List2_Click(List2->row(item)); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEND_Click(); });
}

void frmZahyoList::Form_Load()
{
    Move(12080, 1100, 2685, 5130);
    auto& g = site::gs();
    g.CoordDecimals = 3;
    g.InputRow = 1;
    setCaption(sourceKind_ == 1 ? "SIMAファイルリスト" : "座標ファイルリスト");
    cmdSort->setVisible(true);
    fraSort->setVisible(false);
    // Setting the option in code does not emit clicked, so Option8_Click does not run and the
    // order is set by a call of its own.
    Option8->setChecked(true);
    showOrder(false);
    ProgressBar1->setVisible(false);
    // A SIMA file that cannot be read throws before either list is filled: the error is shown and
    // the window stays open with empty lists.
    try {
        if (sourceKind_ == 1) {
            const auto lists = bas_SimAllList::readSimaLists(simaFile_, true, g.CoordDecimals);
            ui::setUniformLines(List1, lists.list1);
            ui::setUniformLines(List2, lists.list2);
        } else {
            forms::bas_TrvAllList::TrvAllList(2, List1, List2, ProgressBar1, g.CoordDecimals);
        }
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
    ProgressBar1->setVisible(false);
}

void frmZahyoList::showOrder(bool byName)
{
    List1->setVisible(!byName);
    lblTorokuZyun->setVisible(!byName);
    List2->setVisible(byName);
    lblNamaeZyun->setVisible(byName);
}

void frmZahyoList::cmdSort_Click() { fraSort->setVisible(true); }

void frmZahyoList::Option8_Click()
{
    fraSort->setVisible(false);
    showOrder(false);
}

void frmZahyoList::Option9_Click()
{
    fraSort->setVisible(false);
    showOrder(true);
}

void frmZahyoList::PutPickIntoGrid(const std::string& name, double X, double Y)
{
    auto& g = site::gs();
    // The grid has 20 rows: a pick past the last one has no row to go to.
    if (g.InputRow < 1 || g.InputRow > grid_->MaxRows())
        return;
    const int row = g.InputRow;
    // Kind 1 writes columns 1, 2 and 3; kind 2 writes 4, 5 and 6, and then the weight in 7.
    const int first = sourceKind_ == 1 ? 1 : 4;
    grid_->SetText(first, row, name);
    grid_->SetValue(first + 1, row, X);
    grid_->SetValue(first + 2, row, Y);
    // An empty weight cell would be read as 0 by readPairs, so a picked target gets its weight
    // here.
    if (sourceKind_ == 2)
        grid_->SetText(7, row, "1.0");
    grid_->SetActiveCell(first, std::min(row + 1, grid_->MaxRows()));
    // InputRow may pass the end while the active cell stops at the last row: after a pick into row
    // 20 it becomes 21, and the next pick returns without writing.
    g.InputRow = static_cast<int16_t>(row + 1);
}

void frmZahyoList::List1_Click(int row)
{
    // QListWidget::row gives -1 for an item that is not in the list.
    if (row < 0 || row >= List1->count())
        return;
    const auto pick = bas_SimAllList::ParseListLine(1, List1->item(row)->text().toStdString());
    PutPickIntoGrid(pick.name, pick.X, pick.Y);
}

void frmZahyoList::List2_Click(int row)
{
    if (row < 0 || row >= List2->count())
        return;
    const auto pick = bas_SimAllList::ParseListLine(2, List2->item(row)->text().toStdString());
    PutPickIntoGrid(pick.name, pick.X, pick.Y);
    grid_->SetActiveCell(4, grid_->ActiveRow());
}

void frmZahyoList::cmdEND_Click()
{
    grid_->SetActiveCell(grid_->Col(), grid_->Row());
    grid_->SetFocus();
    unload();
}

}  // namespace zv::simxform
