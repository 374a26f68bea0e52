/*
 * Collects points for conversion between latitude/longitude and plane coordinates, one direction
 * on each tab. The front tab is the only record of the direction: rowGrid() and cmdWrite_Click
 * both derive the grid from its index, so there is no separate flag to keep in step. The picker
 * fills SS2 on the second tab, and for that reason only work on SS2 touches InputRow. Writing
 * appends the front tab's rows to the data file and, if that succeeds, closes the window together
 * with the picker.
 */
#include "forms/frmLatlonplane_Data.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include "forms/CoordEntryFiles.h"
#include "site/Globals.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/Fonts.h"
#include "ui/Grid.h"

namespace zv::forms {

namespace {

constexpr uint32_t kFieldLabelGreen = 0x00C0FFC0;
constexpr uint32_t kHintBlue = 0x00FF0000;
// One limit serves the number columns of both grids, so it is only an outer bound: it does not
// hold a latitude to 90 or a longitude to 180.
constexpr double kRange = 99999999.99;

QLabel* fieldLabel(QWidget* parent, const char* name, const char* caption, const ui::Twips& at) {
    QLabel* label = ui::makeLabel(parent, name, caption, at);
    label->setAutoFillBackground(true);
    ui::setBackColor(label, kFieldLabelGreen);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// A grid of 200 rows: name (10 characters) and two numbers of `decimals` decimals.
ui::Grid* pointGrid(QWidget* parent, const char* name, const ui::Twips& at, const char* head2, const char* head3,
                    int decimals) {
    ui::Grid* grid = ui::makeGrid(parent, name, at, 3, coord_entry::kRows);
    grid->setColHeader(1, "測点名");
    grid->setColHeader(2, head2);
    grid->setColHeader(3, head3);
    grid->setColWidth(0, 4.12);
    grid->setColWidth(1, 11);
    grid->setColWidth(2, 13);
    grid->setColWidth(3, 13);
    grid->setTextCell(1, 10);
    grid->setNumberCell(2, decimals, -kRange, kRange);
    grid->setNumberCell(3, decimals, -kRange, kRange);
    return grid;
}

}  // namespace

// The code 12 must match this window's entry in the picker's caller table, which sends name, X and
// Y to grid 2.
frmLatlonplane_Data::frmLatlonplane_Data(QWidget* parent) : EntryWindow(12, coord_entry::kLatlonplaneFile, parent) {
    setObjectName("frmLatlonplane_Data");
    setCaption("BL←→XY 変換 データ作成");

    auto* panel = ui::makePanel(this, "SSPanel2", {120, 60, 5685, 1035});
    Label5 = fieldLabel(panel, "Label5", "作業名", {180, 120, 3015, 195});
    txtSagyou = ui::makeMultiLineTextBox(panel, "txtSagyou", {180, 360, 3015, 555});
    lblArea = fieldLabel(panel, "lblArea", "座標系", {3300, 120, 615, 195});
    txtArea = ui::makeTextBox(panel, "txtArea", {3360, 480, 495, 270});
    txtArea->setAlignment(Qt::AlignCenter);
    lblFileName = fieldLabel(panel, "lblFileName", "作成ファイル名", {4020, 120, 1575, 195});
    txtFileName = ui::makeTextBox(panel, "txtFileName", {4020, 480, 1575, 270});

    SSTab = ui::makeTabs(this, "SSTab", {120, 1200, 5685, 4020}, {"BL→XY 変換データ", "ＸＹ→ＢＬ 変換データ"});
    QWidget* latLonPage = ui::tabPage(SSTab, 0);
    Label2 = ui::makeLabel(latLonPage, "Label2", "角度入力：（ 35°4′23.″1846 → 35.04231846 ）", {120, 90, 5000, 195});
    ui::setForeColor(Label2, kHintBlue);
    Label2->setFont(ui::designFont("ＭＳ Ｐゴシック", 8.25));
    // Nine decimals hold two digits of minutes, two of seconds and five decimals of a second. The
    // hint's 35.04231846 uses eight of them, with 04 as minutes and 23.1846 as seconds.
    SS1 = pointGrid(latLonPage, "SS1", {60, 360, 5520, 3240}, "緯  度", "経  度", 9);

    QWidget* planePage = ui::tabPage(SSTab, 1);
    cmdTrvLis = ui::makeButton(planePage, "cmdTrvLis", "座標ファイルより入力", {3645, 30, 1875, 315});
    SS2 = pointGrid(planePage, "SS2", {60, 360, 5520, 3240}, "Ｘ(m)", "Ｙ(m)", 4);
    // Connected only after both grids exist, since the handler gives focus to one of them. Qt
    // sends currentChanged after the switch, so the handler can ask the tab widget for the index;
    // the 0 passed on is not used.
    connect(SSTab, &QTabWidget::currentChanged, this, [this](int) { SSTab_Click(0); });

    cmdWrite = ui::makeButton(this, "cmdWrite", "書き込み", {120, 5340, 1035, 375});
    cmdTuika = ui::makeButton(this, "cmdTuika", "１行追加", {1282, 5340, 1035, 375});
    cmdOneClear = ui::makeButton(this, "cmdOneClear", "１行削除", {2445, 5340, 1035, 375});
    cmdAllClear = ui::makeButton(this, "cmdAllClear", "全行削除", {3607, 5340, 1035, 375});
    cmdEnd = ui::makeButton(this, "cmdEnd", "ＣＡＮ", {4770, 5340, 1035, 375});
    connectButtons();
}

void frmLatlonplane_Data::Form_Load() {
    Move(3050, 1100, 6045, 6270);
    loadEntryFields();
    // If the first tab is already in front, currentChanged is not sent and SSTab_Click does not
    // run.
    SSTab->setCurrentIndex(0);
}

// Index 1 is the plane page; any other index, also the -1 of a tab widget without a current page,
// gives SS1.
ui::Grid* frmLatlonplane_Data::rowGrid() { return SSTab->currentIndex() == 1 ? SS2 : SS1; }

void frmLatlonplane_Data::SSTab_Click(int) { rowGrid()->SetFocus(); }

void frmLatlonplane_Data::cmdTrvLis_Click() { openPicker(true); }

void frmLatlonplane_Data::cmdTuika_Click() {
    ui::Grid* grid = rowGrid();
    // Moves the grid's working row to the user's cell first, because the insert acts on that row
    // and a pick may have left it elsewhere.
    grid->setRow(grid->ActiveRow());
    grid->setAction(ui::Grid::ActionInsertRow);
}

// With SS2 the picker's next row goes down along with the deleted row, and the active cell returns
// to the name column of the same row. A deletion in SS1 must leave InputRow alone, since picks do
// not go there.
void frmLatlonplane_Data::cmdOneClear_Click() {
    ui::Grid* grid = rowGrid();
    grid->setRow(grid->ActiveRow());
    grid->setAction(ui::Grid::ActionDeleteRow);
    if (grid == SS2) {
        lowerInputRow();
        grid->SetActiveCell(1, grid->ActiveRow());
    }
}

void frmLatlonplane_Data::cmdWrite_Click() {
    const std::string workName = takeWorkName();
    const bool plane = SSTab->currentIndex() == 1;
    // Only the front tab is written; rows entered on the other one do not go into the block.
    ui::Grid* grid = plane ? SS2 : SS1;
    std::vector<coord_entry::PointRow> rows;
    rows.reserve(coord_entry::kRows);
    for (int r = 1; r <= coord_entry::kRows; ++r)
        rows.push_back({cellText(grid, 1, r), cellText(grid, 2, r), cellText(grid, 3, r), {}});
    const auto direction = plane ? coord_entry::Direction::PlaneToLatLon : coord_entry::Direction::LatLonToPlane;
    // The coordinate system is taken from the site's AreaNo, not from the text in txtArea. When
    // the append fails, the window stays open with its rows.
    if (!appendToDataFile(coord_entry::LatlonplaneBlock(direction, workName, site::gs().AreaNo, rows))) return;
    closeWithPicker();
}

}  // namespace zv::forms
