/*
 * Lays out the geoid height window and adapts the shared coordinate entry to it. Its grids have no
 * height column, and the system box is shown or hidden through showInputKind, which the base class
 * calls from its option handlers. Writing runs in the base class, which gets the block's lines
 * from dataBlock.
 */
#include "geodesy/forms/frmGeoid_Data.h"

#include "geodesy/CoordEntryFiles.h"
#include "ui/Controls.h"
#include "ui/Grid.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zv::geodesy::forms {

frmGeoid_Data::frmGeoid_Data(QWidget* parent) : CoordModeEntryWindow(15, coord_entry::kGeoidFile, parent) {
    setObjectName("frmGeoid_Data");
    setCaption("ジオイド高の計算 データ作成");

    const EntryPanel p = makeEntryPanel({120, 60, 5205, 1575},
                                        {"Label5", "作業名", {180, 120, 2775, 195}, {180, 360, 2775, 315}},
                                        {"lblArea", "座標系", {3060, 120, 615, 195}, {3120, 360, 495, 255}},
                                        {"Label8", "作成ファイル名", {3720, 120, 1425, 195}, {3720, 360, 1425, 255}});
    Label5 = p.workLabel;
    lblArea = p.areaLabel;
    Label8 = p.fileLabel;
    makeModeFrame(p.panel, {180, 780, 3135, 615}, 300, 1620);

    Label2 = makeHintLabel(this, "Label2", "角度入力：（ 35°4′23.″1846 → 35.04231846 ）", {180, 1740, 3600, 195});
    cmdTrvLis = ui::makeButton(this, "cmdTrvLis", "座標ファイルより入力", {3450, 1680, 1875, 315});

    const ui::Twips gridAt{120, 2040, 5205, 3600};
    SS1 = makePointGrid(this, "SS1", gridAt, 3, coord_entry::kRows, "緯  度", "経  度");
    // Eight decimals leave four for the second's fraction, as in the hint: 35.04231846 is
    // 35°4′23.1846″. Negative angles are admitted here.
    SS1->setNumberCell(2, 8, -99.99999999, 99.99999999);
    SS1->setNumberCell(3, 8, -999.99999999, 999.99999999);
    packedAngleCells(SS1);
    SS2 = makePointGrid(this, "SS2", gridAt, 3, coord_entry::kRows, "Ｘ", "Ｙ");
    SS2->setNumberCell(2, 3, -999999.999, 999999.999);
    SS2->setNumberCell(3, 3, -999999.999, 999999.999);

    makeEntryButtons(5760, 1005, {120, 1170, 2220, 3270, 4320});
}

void frmGeoid_Data::Form_Load() { loadCoordMode(3050, 1100, 5565, 6690); }

// loadCoordMode runs Option1_Click, so this is first called with false and the system box starts
// hidden. txtArea keeps its text while hidden, and cmdWrite_Click still passes it to dataBlock.
void frmGeoid_Data::showInputKind(bool plane) {
    lblArea->setVisible(plane);
    txtArea->setVisible(plane);
}

void frmGeoid_Data::cmdOneClear_Click() {
    if (rowGrid() == SS2) lowerInputRow();
    rowGrid()->setCol(1);
    deleteActiveRow();
}

std::vector<std::string> frmGeoid_Data::dataBlock(coord_entry::CoordKind kind, const std::string& workName,
                                                  const std::string& areaText,
                                                  const std::vector<coord_entry::PointRow>& rows) {
    return coord_entry::GeoidBlock(kind, workName, areaText, rows);
}

}  // namespace zv::geodesy::forms
