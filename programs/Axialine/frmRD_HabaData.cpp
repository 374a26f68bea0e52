/*
 * Builds the stake entry window around two five-column grids, one shown at a time, and writes the
 * shown one behind the centreline part of the data file. Form_Load has to obtain that part first:
 * without it the window closes, and the write step also refuses to run. Filling from the results
 * and clearing act on both grids, but typed widths are not carried from one to the other, so the
 * grid showing when the write button is pressed decides what is saved.
 */
#include "frmRD_HabaData.h"

#include "route/AxialineDataFile.h"
#include "route/AxialineResults.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/FixedWindow.h"
#include "ui/Fonts.h"
#include "ui/Grid.h"
#include "ui/GridEnd.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace zv::axialine {

namespace {

constexpr const char* kLinkTitle = "ﾌﾟﾗｽ杭ﾃﾞｰﾀ・幅杭ﾃﾞｰﾀ作成";

// Builds one grid with the chainage in column 3 and the widths in columns 1, 2, 4 and 5.
// rightFirst changes just the headings, so code that works on column 3 serves both grids.
ui::Grid* makeStakeGrid(QWidget* parent, const char* name, bool rightFirst)
{
    ui::Grid* grid = ui::makeGrid(parent, name, {120, 540, 5550, 3480}, 5, route::kAxialineStakeGridRows);
    const char* heads[] = {rightFirst ? "Ｒ２" : "Ｌ２", rightFirst ? "Ｒ１" : "Ｌ１", "追加距離",
                           rightFirst ? "Ｌ１" : "Ｒ１", rightFirst ? "Ｌ２" : "Ｒ２"};
    const double widths[] = {7, 7, 12, 7, 7};
    grid->setColWidth(0, 4.12);
    for (int c = 1; c <= 5; ++c) {
        grid->setColHeader(c, heads[c - 1]);
        grid->setColWidth(c, widths[c - 1]);
        if (c == 3)
            grid->setNumberCell(c, 4, -999999.0, 999999.0);
        else
            grid->setNumberCell(c, 3, -999.0, 999.0);
    }
    return grid;
}

}  // namespace

frmRD_HabaData::frmRD_HabaData(QWidget* parent) : ui::Form(parent)
{
    setObjectName("frmRD_HabaData");
    setCaption("プラス杭及び幅杭データ作成");
    ui::setFixedBorder(this);
    setFont(ui::japaneseFont(9));
    QLabel* rosen = ui::makeLabel(this, "Label1", "路線名", {120, 120, 900, 315});
    QLabel* file = ui::makeLabel(this, "Label2", "作成ファイル名", {4560, 120, 1440, 315});
    for (QLabel* l : {rosen, file}) {
        l->setAlignment(Qt::AlignCenter);
        l->setFrameShape(QFrame::Box);
        ui::setBackColor(l, 0xC0FFC0);
    }
    txtRosen = ui::makeTextBox(this, "txtRosen", {1080, 120, 3360, 315});
    txtFileName = ui::makeTextBox(this, "txtFileName", {6060, 120, 2100, 315});
    SS1 = makeStakeGrid(this, "SS1", false);
    SS2 = makeStakeGrid(this, "SS2", true);
    SS2->setVisible(false);
    QWidget* links = ui::makeFrame(this, "Frame1", "", {5790, 480, 2370, 735});
    Check1 = ui::makeCheck(links, "Check1", "中心線データと連結", {120, 150, 2160, 255});
    Check2 = ui::makeCheck(links, "Check2", "左・右表示入れ替え", {120, 420, 2160, 255});
    QWidget* hints = ui::makeFrame(this, "Frame2", "", {5790, 1260, 2370, 2820});
    // The hints, one label per line, a small gap between hints.
    const std::vector<std::vector<const char*>> hintLines = {{"＊ 追加距離の小さい順に", "    入力してください 。"},
                                                             {"    入力点数", "     MAX = 3000 点"},
                                                             {"＊ プラス杭は、追加距離", "       のみ入力してください。"},
                                                             {"＊ 折れ点の幅杭計算は", "    できません。"},
                                                             {"＊ 終点の幅杭計算は", "    できません。"},
                                                             {"＊ 既存の中心線データの", "    後に書き込まれます。"}};
    // Label numbers go on from 3 because Label1 and Label2 are taken above. Lines step by 215 and
    // hints by 15 more, so the first hint sits at 120 and 335 and the second starts at 565. The
    // twelfth line ends at 2770 in a frame 2820 high, which leaves no room for another.
    int k = 3, top = 120;
    for (const auto& hint : hintLines) {
        for (const char* line : hint) {
            QLabel* l = ui::makeLabel(hints, "Label" + std::to_string(k++), line, {90, top, 2220, 210});
            ui::setForeColor(l, 0xFF0000);
            top += 215;
        }
        top += 15;
    }
    cmdWrite = ui::makeButton(this, "cmdWrite", "書き込み", {120, 4140, 1440, 435});
    cmdTuika = ui::makeButton(this, "cmdTuika", "１行追加", {1740, 4140, 1440, 435});
    cmdOneClear = ui::makeButton(this, "cmdOneClear", "１行削除", {3360, 4140, 1440, 435});
    cmdAllClear = ui::makeButton(this, "cmdAllClear", "全行削除", {4980, 4140, 1440, 435});
    cmdEnd = ui::makeButton(this, "cmdEnd", "ＣＡＮ", {6600, 4140, 1440, 435});
    // The boxes are connected through clicked, which setChecked does not emit, so Form_Load and
    // Check1_Click can change a box without running its handler.
    connect(Check1, &QCheckBox::clicked, this, [this] { Check1_Click(); });
    connect(Check2, &QCheckBox::clicked, this, [this] { Check2_Click(); });
    connect(cmdWrite, &QPushButton::clicked, this, [this] { cmdWrite_Click(); });
    connect(cmdTuika, &QPushButton::clicked, this, [this] { cmdTuika_Click(); });
    connect(cmdOneClear, &QPushButton::clicked, this, [this] { cmdOneClear_Click(); });
    connect(cmdAllClear, &QPushButton::clicked, this, [this] { cmdAllClear_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

void frmRD_HabaData::Form_Load()
{
    Move(3050, 2100, 8430, 5115);
    // Dropped before reading, so that a failed load cannot leave an earlier part behind for
    // cmdWrite_Click.
    part_.reset();
    try {
        part_ = route::readAxialineCentrelinePart(site::gs().GenbaFolder);
    } catch (const text::RuntimeError& e) {
        // Without the whole centreline part a write would cut the data file short.
        site::bas_GenbaKanri::ShowError(e);
        unload();
        return;
    }
    // Reached when the read raised no error but gave no part; this case has its own message, which
    // sends the user back to the centreline data.
    if (!part_) {
        ui::MsgBox("「中心線ﾃﾞｰﾀ」の並びがおかしい ？\n\n"
                   "「ﾌﾟﾗｽ杭ﾃﾞｰﾀ・幅杭ﾃﾞｰﾀ」を入力する前に「中心線ﾃﾞｰﾀ」をチェックしてください。",
                   ui::Icon::Critical, ui::Buttons::OK, "エラー");
        unload();
        return;
    }
    txtRosen->setText(ui::qs(text::trimmed(part_->routeName)));
    txtFileName->setText(ui::qs(route::kAxialineDataFile));
    Check1->setChecked(false);
    Check2->setChecked(false);
    txtRosen->setEnabled(false);
    txtFileName->setEnabled(false);
}

// Goes by the check box and not by isVisible(), which is also false for both grids while the
// window itself is hidden.
ui::Grid* frmRD_HabaData::visibleGrid() const { return Check2->isChecked() ? SS2 : SS1; }

// Ticking the box fills the chainages, and a result of zero rows unticks it again. Unticking
// empties both grids completely, typed widths included, not just the column that was filled.
void frmRD_HabaData::Check1_Click()
{
    if (Check1->isChecked()) {
        if (LoadChainages() == 0) {
            ui::MsgBox("中心線座標が計算されていません。\n\n「中心線座標計算」を行ってからデータ作成を行ってください。",
                       ui::Icon::Exclamation, ui::Buttons::OK, kLinkTitle);
            Check1->setChecked(false);
            ClearGrids();
        }
        visibleGrid()->setFocus();
    } else {
        ClearGrids();
    }
}

void frmRD_HabaData::Check2_Click()
{
    SS1->setVisible(!Check2->isChecked());
    SS2->setVisible(Check2->isChecked());
    visibleGrid()->setFocus();
}

// Gives 0 for a missing result file, for an unreadable one and for one without chainages. After a
// read error the user therefore sees that error first and then the caller's message. The grids are
// not touched until the whole list has been read.
int frmRD_HabaData::LoadChainages()
{
    const auto& folder = site::gs().GenbaFolder;
    if (!text::findFile(folder, route::kAxialineResultFile))
        return 0;
    std::vector<double> chainages;
    try {
        chainages = route::axialineStakeChainages(route::readAxialinePoints(folder));
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        return 0;
    }
    int row = 1;
    for (double td : chainages) {
        SS1->SetValue(3, row, td);
        SS2->SetValue(3, row, td);
        ++row;
    }
    // row stands one past the last row filled: three chainages go to rows 1 to 3, leave row at 4
    // and return 3.
    return row - 1;
}

void frmRD_HabaData::ClearGrids()
{
    for (ui::Grid* g : {SS1, SS2}) {
        g->ClearRange(1, 1, 5, g->MaxRows());
        g->SetActiveCell(1, 1);
        // The hidden grid has its cursor put back too, but the focus goes to the grid on screen.
        if (g->isVisible())
            g->setFocus();
    }
}

// Copies the rows from the top through the first one with a blank chainage, and that blank row is
// included as the end. Three filled rows give four entries; a grid filled to the bottom gives
// MaxRows entries and no blank one. The columns keep their grid order, so the caller has to pass
// on which side comes first.
std::vector<route::AxialineStakeRow> frmRD_HabaData::gridRows(const ui::Grid* grid) const
{
    std::vector<route::AxialineStakeRow> rows;
    for (int r = 1; r <= grid->MaxRows(); ++r) {
        route::AxialineStakeRow row{grid->GetText(1, r), grid->GetText(2, r), grid->GetText(3, r),
                                      grid->GetText(4, r), grid->GetText(5, r)};
        // Decided before the move below, after which row.chainage can no longer be relied on.
        const bool end = text::trimmed(row.chainage).empty();
        rows.push_back(std::move(row));
        if (end)
            break;
    }
    return rows;
}

void frmRD_HabaData::cmdWrite_Click()
{
    if (!part_)
        return;   // nothing whole to write back
    // The stakes end at the first row without a chainage: a row typed below it would be lost.
    ui::Grid* grid = visibleGrid();
    if (!ui::gridEndsAtItsLastFilledRow(grid, grid->MaxRows(), 3, 5))
        return;
    try {
        // Check2 also selects the grid that gridRows reads, so the flag and the column order of
        // the rows agree.
        const bool rightFirst = Check2->isChecked();
        route::writeAxialineStakeBlock(site::gs().GenbaFolder, *part_, rightFirst, gridRows(visibleGrid()));
    } catch (const text::RuntimeError& e) {
        // The window stays open after a failed write, so the entries are still there for another
        // try.
        site::bas_GenbaKanri::ShowError(e);
        return;
    }
    unload();
}

void frmRD_HabaData::cmdTuika_Click()
{
    for (ui::Grid* g : {SS1, SS2})
        g->InsertRows(g->ActiveRow(), 1);
}

void frmRD_HabaData::cmdOneClear_Click()
{
    for (ui::Grid* g : {SS1, SS2})
        g->DeleteRows(g->ActiveRow(), 1);
}

void frmRD_HabaData::cmdAllClear_Click() { ClearGrids(); }

// Closes without writing, so the data file keeps the stake block it had.
void frmRD_HabaData::cmdEnd_Click() { unload(); }

}  // namespace zv::axialine
