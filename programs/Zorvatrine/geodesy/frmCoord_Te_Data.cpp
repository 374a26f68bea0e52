#include "frmCoord_Te_Data.h"

#include "bas_CoordCnge.h"
#include "site/Globals.h"
#include "site/ItemParsing.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/Grid.h"
#include "ui/GridEnd.h"

#include <QLabel>
#include <QTabWidget>

namespace zv::zorvatrine::geodesy {

namespace C = bas_CoordCnge;

namespace {

constexpr int kTeRows = 200;

// The coordinates are written as typed into their 14 columns: they are numbers kept as
// typed (full-width digits as ASCII), plane coordinates as decimals and latitudes and
// longitudes as packed angles, so that "12,5" or "35.6" is refused rather than written.
zv::ui::Grid* makeGrid(QWidget* parent, const char* name, const char* head1, const char* head2,
                       zv::ui::NumberKind::Shape shape)
{
    zv::ui::Grid* grid = zv::ui::makeGrid(parent, name, {60, 360, 5220, 3480}, 3, kTeRows);
    grid->setColHeader(1, head1);
    grid->setColHeader(2, head2);
    grid->setColHeader(3, "測点名");
    grid->setColWidth(0, 4.12);
    grid->setColWidth(1, 13);
    grid->setColWidth(2, 13);
    grid->setColWidth(3, 11);
    grid->setTextCell(1, 14);
    grid->setTextCell(2, 14);
    grid->setTextCell(3, 10);
    // The name is written unquoted into the comma-separated data rows.
    zv::ui::Grid::CellFormat nameCell = grid->cellFormat(3);
    nameCell.refuseComma = true;
    grid->setCellFormat(3, nameCell);
    for (int c = 1; c <= 2; ++c) {
        zv::ui::Grid::CellFormat f = grid->cellFormat(c);
        f.numberAsTyped = true;
        f.shape = shape;
        grid->setCellFormat(c, f);
    }
    return grid;
}

}  // namespace

frmCoord_Te_Data::frmCoord_Te_Data(QWidget* parent) : EntryWindow(0, C::InputFileName, parent)
{
    setObjectName("frmCoord_Te_Data");
    setCaption("日本測地系 → 世界測地系 座標変換データ作成");
    makeEntryPanel({120, 60, 5400, 1035}, {"Label5", "作業名", {180, 120, 2800, 195}, {180, 360, 2800, 555}},
                   {"lblArea", "座標系", {3060, 120, 615, 195}, {3120, 480, 495, 270}},
                   {"lblFileName", "作成ファイル名", {3780, 120, 1500, 195}, {3780, 480, 1500, 270}});
    SSTab = zv::ui::makeTabs(this, "SSTab", {120, 1200, 5400, 4260}, {"ＸＹ座標 入力", "経緯度 入力"});
    SS1 = makeGrid(zv::ui::tabPage(SSTab, 0), "SS1", "Ｘ(m)", "Ｙ(m)", zv::ui::NumberKind::Shape::Decimal);
    QWidget* latLon = zv::ui::tabPage(SSTab, 1);
    makeHintLabel(latLon, "Label2", "入力例 （ 35°4′23.″1846 → 35.04231846 ）", {120, 90, 5000, 195});
    SS2 = makeGrid(latLon, "SS2", "緯度", "経度", zv::ui::NumberKind::Shape::PackedAngle);
    connect(SSTab, &QTabWidget::currentChanged, this, [this](int tab) {
        if (tab == 1)
            SS2->SetFocus();
    });
    makeEntryButtons(5580, 1000, {120, 1200, 2280, 3360, 4440});
}

void frmCoord_Te_Data::Form_Load()
{
    Move(6070, 2100, 5750, 6390);
    loadEntryFields();
    SSTab->setCurrentIndex(0);
}

zv::ui::Grid* frmCoord_Te_Data::rowGrid() { return SSTab->currentIndex() == 1 ? SS2 : SS1; }

void frmCoord_Te_Data::cmdWrite_Click()
{
    const bool latLon = SSTab->currentIndex() == 1;
    zv::ui::Grid* grid = rowGrid();
    // The points end at the first row with all three cells empty: a row typed below it would be lost.
    if (!zv::ui::gridEndsAtItsLastFilledRow(grid, kTeRows, {1, 2, 3}, 3))
        return;
    const std::string workName = takeWorkName();
    std::vector<std::string> lines =
        C::headLines(C::TypedTitle, workName, zv::site::gs().AreaNo, latLon ? C::TypedLatLonColumns : C::TypedPlaneColumns);
    for (int r = 1; r <= kTeRows; ++r) {
        const std::string a = cellText(grid, 1, r), b = cellText(grid, 2, r), name = cellText(grid, 3, r);
        if (zv::text::trimmed(a).empty() && zv::text::trimmed(b).empty() && zv::text::trimmed(name).empty())
            break;
        // A line the converter would misread (a name with a blank, a Y running on from X)
        // is refused at its cell: nothing is written.
        const auto refused = [&](const zv::text::RuntimeError& e, int column) {
            zv::ui::MsgBox(e.description(), zv::ui::Icon::Critical, zv::ui::Buttons::OK, "入力データ");
            grid->SetActiveCell(column, r);
        };
        if (!latLon) {
            try {
                lines.push_back(C::typedPlaneLine(a, b, name, r));
            } catch (const zv::text::RuntimeError& e) {
                refused(e, zv::text::trimmed(b).size() >= 14 ? 2 : 3);
                return;
            }
            continue;
        }
        double latitude = 0, longitude = 0;
        try {
            if (zv::text::trimmed(a).empty() || zv::text::trimmed(b).empty())
                throw zv::text::RuntimeError::of(zv::text::err::TypeMismatch);
            latitude = zv::site::itemToDouble(a);
            longitude = zv::site::itemToDouble(b);
        } catch (const zv::text::RuntimeError&) {
            // The converter would read a wrong position: nothing is written.
            zv::ui::MsgBox(std::to_string(r) + " 行目の緯度・経度が数値ではありません。", zv::ui::Icon::Critical,
                           zv::ui::Buttons::OK, "入力データ");
            grid->SetActiveCell(1, r);
            return;
        }
        try {
            lines.push_back(C::typedLatLonLine(latitude, longitude, name, r));
        } catch (const zv::text::RuntimeError& e) {
            refused(e, 3);
            return;
        }
    }
    if (!appendToDataFile(lines))
        return;
    C::paths().input = dataFilePath().string();
    ClearAllRows();
    closeWithPicker();
}

}  // namespace zv::zorvatrine::geodesy
