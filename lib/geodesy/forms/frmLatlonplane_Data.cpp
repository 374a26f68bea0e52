/*
 * Builds a window with one point grid per tab and writes the showing grid as one block to the data
 * file. The tab index decides everything: rowGrid() turns it into SS1 or SS2 for focus and row
 * deletion, while cmdWrite_Click() reads it itself because it also needs the direction of the
 * conversion. A write checks the grid, takes the work name, collects the rows and appends the
 * block, and the window closes only after the append has succeeded.
 */
#include "geodesy/forms/frmLatlonplane_Data.h"

#include "geodesy/CoordEntryFiles.h"
#include "site/Globals.h"
#include "ui/Controls.h"
#include "ui/Grid.h"
#include "ui/GridEnd.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

namespace zv::geodesy::forms {

namespace {

constexpr double kRange = 99999999.99;

// The two numbers of a point grid with `decimals` decimals.
ui::Grid* withNumbers(ui::Grid* grid, int decimals) {
    // Column 1 holds the point name and keeps its text format. The grid is handed back so that the
    // constructor can wrap the call that makes it.
    grid->setNumberCell(2, decimals, -kRange, kRange);
    grid->setNumberCell(3, decimals, -kRange, kRange);
    return grid;
}

}  // namespace

frmLatlonplane_Data::frmLatlonplane_Data(QWidget* parent) : EntryWindow(12, coord_entry::kLatlonplaneFile, parent) {
    setObjectName("frmLatlonplane_Data");
    setCaption("BL←→XY 変換 データ作成");

    const EntryPanel p =
        makeEntryPanel({120, 60, 5685, 1035}, {"Label5", "作業名", {180, 120, 3015, 195}, {180, 360, 3015, 555}},
                       {"lblArea", "座標系", {3300, 120, 615, 195}, {3360, 480, 495, 270}},
                       {"lblFileName", "作成ファイル名", {4020, 120, 1575, 195}, {4020, 480, 1575, 270}});
    Label5 = p.workLabel;
    lblArea = p.areaLabel;
    lblFileName = p.fileLabel;

    SSTab = ui::makeTabs(this, "SSTab", {120, 1200, 5685, 4020}, {"BL→XY 変換データ", "ＸＹ→ＢＬ 変換データ"});
    QWidget* latLonPage = ui::tabPage(SSTab, 0);
    Label2 = makeHintLabel(latLonPage, "Label2", "角度入力：（ 35°4′23.″1846 → 35.04231846 ）", {120, 90, 5000, 195});
    const ui::Twips gridAt{60, 360, 5520, 3240};
    // Nine decimals leave five for the fraction of a second: in 35.04231846 the digits 04 are
    // minutes, 23 seconds and 1846 the fraction.
    SS1 = withNumbers(makePointGrid(latLonPage, "SS1", gridAt, 3, coord_entry::kRows, "緯  度", "経  度"), 9);

    QWidget* planePage = ui::tabPage(SSTab, 1);
    cmdTrvLis = ui::makeButton(planePage, "cmdTrvLis", "座標ファイルより入力", {3645, 30, 1875, 315});
    SS2 = withNumbers(makePointGrid(planePage, "SS2", gridAt, 3, coord_entry::kRows, "Ｘ(m)", "Ｙ(m)"), 4);
    // Connected after both grids exist, because the handler sets the focus to one of them. Qt
    // passes the new index here, not the previous one, so it is dropped; SSTab_Click() ignores its
    // argument.
    connect(SSTab, &QTabWidget::currentChanged, this, [this](int) { SSTab_Click(0); });

    makeEntryButtons(5340, 1035, {120, 1282, 2445, 3607, 4770});
}

void frmLatlonplane_Data::Form_Load() {
    Move(3050, 1100, 6045, 6270);
    loadEntryFields();
    SSTab->setCurrentIndex(0);
}

ui::Grid* frmLatlonplane_Data::rowGrid() { return SSTab->currentIndex() == 1 ? SS2 : SS1; }

void frmLatlonplane_Data::SSTab_Click(int) { rowGrid()->SetFocus(); }

void frmLatlonplane_Data::cmdTrvLis_Click() { openPicker(true); }

void frmLatlonplane_Data::cmdTuika_Click() { insertActiveRow(); }

void frmLatlonplane_Data::cmdOneClear_Click() {
    // Only the X/Y tab has the picker button, so only there do InputRow and the cursor need moving
    // after the deletion.
    ui::Grid* grid = rowGrid();
    deleteActiveRow();
    if (grid == SS2) {
        lowerInputRow();
        grid->SetActiveCell(1, grid->ActiveRow());
    }
}

void frmLatlonplane_Data::cmdWrite_Click() {
    const bool plane = SSTab->currentIndex() == 1;
    ui::Grid* grid = plane ? SS2 : SS1;
    // The points end at the first row without a name: a row typed below it would be lost.
    if (!ui::gridEndsAtItsLastFilledRow(grid, coord_entry::kRows, 1, 3)) return;
    // Taken only once the grid has passed the check, and before the block is built from it.
    const std::string workName = takeWorkName();
    const auto rows = gridRows<coord_entry::PointRow, 3>(grid, coord_entry::kRows);
    const auto direction = plane ? coord_entry::Direction::PlaneToLatLon : coord_entry::Direction::LatLonToPlane;
    if (!appendToDataFile(coord_entry::LatlonplaneBlock(direction, workName, site::gs().AreaNo, rows))) return;
    closeWithPicker();
}

}  // namespace zv::geodesy::forms
