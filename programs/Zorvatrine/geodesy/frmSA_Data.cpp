/*
 * Collects base points and their radial points in a grid and appends them as one block to the S・A
 * data file. The constructor adapts the shared entry window, Form_Load places it and fills the
 * common fields, and cmdWrite_Click checks, reads, appends and closes in that order.
 */
#include "frmSA_Data.h"

#include "bas_SA_Keisan.h"
#include "ui/Controls.h"
#include "ui/Grid.h"
#include "ui/GridEnd.h"

#include <QLabel>
#include <QLineEdit>

namespace zv::zorvatrine::geodesy {

frmSA_Data::frmSA_Data(QWidget* parent) : EntryWindow(0, bas_SA_Keisan::DataFileName, parent)
{
    setObjectName("frmSA_Data");
    setCaption("Ｓ・A 計算 データ作成");
    const EntryPanel p =
        makeEntryPanel({120, 60, 5010, 1035}, {"Label5", "作業名", {180, 120, 2900, 195}, {180, 360, 2900, 555}},
                       {"lblArea", "", {3200, 120, 10, 195}, {3200, 480, 10, 270}},
                       {"lblFileName", "作成ファイル名", {3300, 120, 1560, 195}, {3300, 480, 1560, 270}});
    // The shared panel creates an area field in any case; this calculation shows none, so label
    // and box are hidden.
    p.areaLabel->hide();
    txtArea->hide();

    makeHintLabel(this, "lblHint1", "* 最初の点が基点になります。", {240, 1200, 3000, 195});
    makeHintLabel(this, "lblHint2", "* ２点目から放射計算点です。", {240, 1410, 3000, 195});
    makeHintLabel(this, "lblHint3", "* 基点の変わりは、１行開けてください。", {240, 1620, 3000, 195});
    SS1 = makePointGrid(this, "SS1", {120, 1860, 5010, 3300}, 3, bas_SA_Keisan::MaxRows, "緯度", "経度");
    SS1->setColWidth(2, 12.5);
    SS1->setColWidth(3, 12.5);
    // Eight decimals hold minutes, seconds and four places of the second: 35.04231846 is
    // 35°04′23.1846″. Longitude needs a third digit before the point, hence its wider range.
    SS1->setNumberCell(2, 8, -99.99999999, 99.99999999);
    SS1->setNumberCell(3, 8, -999.99999999, 999.99999999);
    // Latitude and longitude are packed dd.mmss: 35.6 is no angle.
    for (int c : {2, 3}) {
        // The format is read back after setNumberCell, changed in one member and stored again, so
        // the limits set above are kept.
        zv::ui::Grid::CellFormat f = SS1->cellFormat(c);
        f.shape = zv::ui::NumberKind::Shape::PackedAngle;
        SS1->setCellFormat(c, f);
    }
    makeHintLabel(this, "lblRei", "入力例 （ 35°4′23.″1846 → 35.04231846 ）", {240, 5205, 4000, 195}, 0);
    makeEntryButtons(5520, 960, {120, 1110, 2100, 3090, 4080});
}

void frmSA_Data::Form_Load()
{
    Move(3050, 1100, 5355, 6660);
    loadEntryFields();
}

void frmSA_Data::cmdWrite_Click()
{
    // The points end at two empty names in a row: a row typed below them would be lost.
    if (!zv::ui::gridEndsAtItsTwoEmptyRows(SS1, bas_SA_Keisan::MaxRows, 1, 3))
        return;
    const std::string workName = takeWorkName();
    const auto rows = gridRows<bas_SA_Keisan::Row, 3>(SS1, bas_SA_Keisan::MaxRows + 1);
    // After a failed append the window stays open with its rows, and the writing can be tried
    // again.
    if (!appendToDataFile(bas_SA_Keisan::dataLines(workName, rows)))
        return;
    closeWithPicker();
}

}  // namespace zv::zorvatrine::geodesy
