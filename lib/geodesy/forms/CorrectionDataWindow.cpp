/*
 * Lays out the entry window shared by two correction data files and hands its rows to
 * CorrectionBlock. The constructor's file argument settles the caller code and the data file, and
 * is kept in file_ for dataBlock. The mode switch, the row buttons and the writing come from
 * CoordModeEntryWindow, which calls back into dataBlock when the user writes.
 */
#include "geodesy/forms/CorrectionDataWindow.h"

#include "ui/Controls.h"
#include "ui/Grid.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zv::geodesy::forms {

namespace {

// The optional height after the two coordinates (3 decimals).
ui::Grid* withHeight(ui::Grid* grid) {
    grid->setColHeader(4, "標　高");
    grid->setColWidth(4, 10);
    grid->setNumberCell(4, 3, -9999.999, 9999.999);
    return grid;
}

}  // namespace

// The base class is built before file_ is set, so its arguments are chosen from the parameter and
// not from the member.
CorrectionDataWindow::CorrectionDataWindow(coord_entry::CorrectionFile file, QWidget* parent)
    : CoordModeEntryWindow(file == coord_entry::CorrectionFile::Patch ? 21 : 20,
                           file == coord_entry::CorrectionFile::Patch ? coord_entry::kPatchFile
                                                                      : coord_entry::kCrustdriftFile,
                           parent),
      file_(file) {
    const EntryPanel p = makeEntryPanel({120, 120, 6135, 1755},
                                        {"Label5", "作業名", {240, 180, 4695, 195}, {240, 360, 4695, 315}},
                                        {"Label1", "座標系", {5220, 240, 495, 195}, {5220, 420, 495, 255}},
                                        {"Label8", "作成ファイル名", {3960, 1080, 1875, 195}, {3960, 1260, 1875, 255}});
    Label5 = p.workLabel;
    Label1 = p.areaLabel;
    ui::shrinkFontToFit(Label1);  // "座標系" in a font lowered as little as its narrow box needs
    Label8 = p.fileLabel;
    makeModeFrame(p.panel, {240, 900, 3135, 615}, 480, 1800);

    // The hint reaches into the free space on its right, so that its text shows whole.
    Label2 = makeHintLabel(this, "Label2", "角度入力：（ 35°4′23.″1846 → 35.04231846 ）", {1860, 2280, 3600, 195});
    cmdTrvLis = ui::makeButton(this, "cmdTrvLis", "座標ファイルより入力", {4380, 2040, 1875, 315});

    // Both grids share one rectangle; the option handlers show one and hide the other.
    const ui::Twips gridAt{120, 2520, 6135, 2880};
    SS1 = withHeight(makePointGrid(this, "SS1", gridAt, 4, coord_entry::kRows, "緯  度", "経  度"));
    // Nine decimals hold two digits of minutes, two of seconds and five of the second's fraction:
    // 35.042318460 is 35°4′23.1846″. The lower limit of 0 admits no negative angle.
    SS1->setNumberCell(2, 9, 0, 99.999999999);
    SS1->setNumberCell(3, 9, 0, 179.999999999);
    packedAngleCells(SS1);
    SS2 = withHeight(makePointGrid(this, "SS2", gridAt, 4, coord_entry::kRows, "Ｘ", "Ｙ"));
    SS2->setNumberCell(2, 4, -999999.9999, 999999.9999);
    SS2->setNumberCell(3, 4, -999999.9999, 999999.9999);
    Label3 = makeHintLabel(this, "Label3", "標高は省略可", {4980, 5460, 1275, 195});

    makeEntryButtons(5700, 855, {120, 1440, 2760, 4080, 5400});
}

void CorrectionDataWindow::Form_Load() { loadCoordMode(3050, 1100, 6465, 6570); }

// Column 4 is the height that withHeight sets up in both grids.
int CorrectionDataWindow::lastDataColumn() const { return 4; }

std::vector<std::string> CorrectionDataWindow::dataBlock(coord_entry::CoordKind kind, const std::string& workName,
                                                         const std::string& areaText,
                                                         const std::vector<coord_entry::PointRow>& rows) {
    return coord_entry::CorrectionBlock(file_, kind, workName, areaText, rows);
}

}  // namespace zv::geodesy::forms
