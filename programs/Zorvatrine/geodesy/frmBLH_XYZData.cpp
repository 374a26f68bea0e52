/*
 * Builds a two-tab grid form for a batch of points and turns the rows of the tab in view into the
 * lines of its data file. The tab index steers the form: it picks the grid, the column count and
 * the direction handed to dataLines, so the tab order set in the constructor must match the tests
 * for index 1. A write goes from grid check to work name, cell texts, lines and file, and stops
 * with the window open when a step fails.
 */
#include "frmBLH_XYZData.h"

#include "bas_BLH_XYZKeisan.h"
#include "site/bas_GenbaKanri.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/Grid.h"
#include "ui/GridEnd.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace zv::zorvatrine::geodesy {

namespace {

// Size of both grids and the upper bound of the read loop in cmdWrite_Click; rows count from 1.
constexpr int kRows = 200;
const zv::ui::Twips kGridAt{45, 360, 7560, 3240};

}  // namespace

frmBLH_XYZData::frmBLH_XYZData(QWidget* parent) : EntryWindow(0, bas_BLH_XYZKeisan::DataFileName, parent)
{
    setObjectName("frmBLH_XYZData");
    setCaption("BLH ←→ XYZ変換 データ作成");
    const EntryPanel p =
        makeEntryPanel({120, 60, 7965, 1035}, {"Label5", "作業名", {180, 120, 4000, 195}, {180, 360, 4000, 555}},
                       {"lblArea", "", {4300, 120, 10, 195}, {4300, 480, 10, 270}},
                       {"lblFileName", "作成ファイル名", {5400, 120, 1800, 195}, {5400, 480, 1800, 270}});
    p.areaLabel->hide();
    txtArea->hide();

    SSTab = zv::ui::makeTabs(this, "SSTab", {120, 1140, 7965, 4020}, {"BLH → XYZ 変換データ", "ＸＹZ → ＢＬH 変換データ"});
    QWidget* blh = zv::ui::tabPage(SSTab, 0);
    makeHintLabel(blh, "Label2", "角度入力例 （ 35°4′23.″1846 → 35.04231846 ）", {120, 90, 5000, 195});
    SS1 = zv::ui::makeGrid(blh, "SS1", kGridAt, 6, kRows);
    const char* heads1[] = {"測点名", "南北緯", "緯　　度", "東西経", "経  度", "楕円体高"};
    // Narrow enough for the six columns to be seen without scrolling.
    const double widths1[] = {9, 6, 12, 6, 13, 10};
    SS1->setColWidth(0, 4.12);
    for (int c = 1; c <= 6; ++c) {
        SS1->setColHeader(c, heads1[c - 1]);
        SS1->setColWidth(c, widths1[c - 1]);
    }
    SS1->setTextCell(1, 10);
    SS1->setComboCell(2, {"北緯", "南緯"});
    // The limits bound the packed number, not the angle: up to two digits of degrees, then eight
    // decimals for minutes, seconds and 1/10000 seconds, as in 35.04231846.
    SS1->setNumberCell(3, 8, -99.99999999, 99.99999999);
    SS1->setComboCell(4, {"東経", "西経"});
    SS1->setNumberCell(5, 8, -999.99999999, 999.99999999);
    SS1->setNumberCell(6, 3, -9999.999, 9999.999);
    // The latitude and longitude are packed angles (35.6 is no angle); the point name goes
    // unquoted into the comma-separated data rows.
    for (int c : {3, 5}) {
        // Read, changed in one member and put back after setNumberCell, so that the decimals and
        // limits given there are kept.
        zv::ui::Grid::CellFormat f = SS1->cellFormat(c);
        f.shape = zv::ui::NumberKind::Shape::PackedAngle;
        SS1->setCellFormat(c, f);
    }

    QWidget* xyz = zv::ui::tabPage(SSTab, 1);
    SS2 = zv::ui::makeGrid(xyz, "SS2", kGridAt, 4, kRows);
    const char* heads2[] = {"測点名", "Ｘ(m)", "Ｙ(m)", "Ｚ(m)"};
    SS2->setColWidth(0, 4.12);
    for (int c = 1; c <= 4; ++c) {
        SS2->setColHeader(c, heads2[c - 1]);
        SS2->setColWidth(c, c == 1 ? 11 : 16);
    }
    SS2->setTextCell(1, 10);
    for (int c = 2; c <= 4; ++c)
        SS2->setNumberCell(c, 3, -99999999.999, 99999999.999);
    for (zv::ui::Grid* grid : {SS1, SS2}) {
        zv::ui::Grid::CellFormat name = grid->cellFormat(1);
        name.refuseComma = true;
        grid->setCellFormat(1, name);
    }
    connect(SSTab, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == 1)
            SS2->SetFocus();
    });
    makeEntryButtons(5280, 1400, {120, 1700, 3280, 4860, 6440});
}

void frmBLH_XYZData::Form_Load()
{
    Move(3050, 2100, 8340, 6090);
    loadEntryFields();
    txtFileName->setText(bas_BLH_XYZKeisan::DataFileName);
    SSTab->setCurrentIndex(0);
}

zv::ui::Grid* frmBLH_XYZData::rowGrid() { return SSTab->currentIndex() == 1 ? SS2 : SS1; }

// Must agree with rowGrid for the same index: 4 columns belong to SS2, 6 to SS1.
int frmBLH_XYZData::lastDataColumn() const { return SSTab->currentIndex() == 1 ? 4 : 6; }

void frmBLH_XYZData::cmdWrite_Click()
{
    const bool xyz = SSTab->currentIndex() == 1;
    zv::ui::Grid* grid = xyz ? SS2 : SS1;
    const int cols = xyz ? 4 : 6;
    // The points end at the first row without a name: a row typed below it would be lost.
    if (!zv::ui::gridEndsAtItsLastFilledRow(grid, kRows, 1, cols))
        return;
    const std::string workName = takeWorkName();
    std::vector<bas_BLH_XYZKeisan::Row> rows;
    // Takes all rows, blank ones too, with the cells in column order, so element 0 of a row is the
    // point name.
    for (int r = 1; r <= kRows; ++r) {
        bas_BLH_XYZKeisan::Row row;
        for (int c = 1; c <= cols; ++c)
            row.push_back(cellText(grid, c, r));
        rows.push_back(std::move(row));
    }
    std::vector<std::string> lines;
    try {
        // 1 stands for X, Y, Z rows, 0 for latitude, longitude and height. The lines are complete
        // before replaceDataFile is called, so a bad value in row 150 leaves the existing file as
        // it was.
        lines = bas_BLH_XYZKeisan::dataLines(xyz ? 1 : 0, workName, rows);
    } catch (const zv::text::RuntimeError& e) {
        // A value its field would cut: nothing is written, the grid stays to be mended.
        zv::site::bas_GenbaKanri::ShowError(e);
        return;
    }
    // When the file is not replaced, the window stays open with its rows for another try.
    if (!replaceDataFile(lines))
        return;
    closeWithPicker();
}

}  // namespace zv::zorvatrine::geodesy
