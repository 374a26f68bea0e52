/*
 * Switches a coordinate entry window between its latitude/longitude grid SS1 and its plane grid
 * SS2, and writes the grid in use. InputGrid holds the choice: the two option handlers set it, and
 * rowGrid() turns it into the grid to work on. Subclasses build the widgets in their constructors,
 * call loadCoordMode from Form_Load and supply dataBlock, which cmdWrite_Click calls for the lines
 * to append.
 */
#include "geodesy/forms/CoordModeEntryWindow.h"

#include "geodesy/CoordEntryMode.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/Grid.h"
#include "ui/GridEnd.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace zv::geodesy::forms {

void CoordModeEntryWindow::makeModeFrame(QWidget* panel, const ui::Twips& at, int option1Left, int option2Left) {
    Frame1 = ui::makeFrame(panel, "Frame1", "入力データの種類", at);
    Frame1->setAutoFillBackground(true);
    ui::setBackColor(Frame1, kFieldLabelGreen);
    Option1 = ui::makeOption(Frame1, "Option1", "経緯度", {option1Left, 240, 1095, 255});
    Option2 = ui::makeOption(Frame1, "Option2", "ＸＹ座標", {option2Left, 240, 1215, 255});
    connect(Option1, &QRadioButton::clicked, this, [this] { Option1_Click(); });
    connect(Option2, &QRadioButton::clicked, this, [this] { Option2_Click(); });
}

void CoordModeEntryWindow::loadCoordMode(int left, int top, int width, int height) {
    Move(left, top, width, height);
    loadEntryFields();
    Option1->setChecked(true);
    // setChecked() does not emit clicked(), so the handler is called by hand to set InputGrid and
    // the visible widgets.
    Option1_Click();
    cmdTrvLis->setVisible(false);
    txtSagyou->setEnabled(false);
}

void CoordModeEntryWindow::packedAngleCells(ui::Grid* grid) {
    for (int col : {2, 3}) {
        // The format is read back and only its shape changed, so decimals and limits must be set
        // before this call.
        ui::Grid::CellFormat f = grid->cellFormat(col);
        f.shape = ui::NumberKind::Shape::PackedAngle;
        grid->setCellFormat(col, f);
    }
}

void CoordModeEntryWindow::showInputKind(bool) {}

ui::Grid* CoordModeEntryWindow::rowGrid() { return InputGrid == "SS2" ? SS2 : SS1; }

void CoordModeEntryWindow::Option1_Click() {
    showInputKind(false);
    InputGrid = "SS1";
    SS1->setVisible(true);
    SS2->setVisible(false);
    Label2->setVisible(true);
    cmdTrvLis->setVisible(false);
}

void CoordModeEntryWindow::Option2_Click() {
    if (!coord_entry::PlaneInputAllowed(caption(), this)) {
        // The user's click has already checked Option2, so the check mark is moved back and the
        // latitude/longitude state restored; InputGrid never becomes "SS2" on this path.
        Option1->setChecked(true);
        Option1_Click();
        return;
    }
    showInputKind(true);
    InputGrid = "SS2";
    SS2->setVisible(true);
    SS1->setVisible(false);
    Label2->setVisible(false);
    cmdTrvLis->setVisible(true);
    SS2->SetFocus();
}

void CoordModeEntryWindow::cmdTrvLis_Click() { openPicker(true); }

void CoordModeEntryWindow::cmdTuika_Click() { insertActiveRow(); }

void CoordModeEntryWindow::cmdOneClear_Click() {
    if (rowGrid() == SS2) lowerInputRow();
    deleteActiveRow();
}

void CoordModeEntryWindow::cmdWrite_Click() {
    const bool plane = InputGrid == "SS2";
    // A block of X/Y points on system 0 would read back as latitude and longitude.
    if (plane && !coord_entry::PlaneInputAllowed(caption(), this)) return;
    // The points end at two empty names in a row: a row typed below them would be lost.
    if (!ui::gridEndsAtItsTwoEmptyRows(rowGrid(), coord_entry::kRows, 1, 4)) return;
    // The work name is taken only after both checks have passed, so a refused write leaves it
    // alone.
    const std::string workName = takeWorkName();
    const auto rows = gridRows<coord_entry::PointRow, 4>(rowGrid(), coord_entry::kRows);
    const auto kind = plane ? coord_entry::CoordKind::PlaneXY : coord_entry::CoordKind::LatLon;
    if (!appendToDataFile(dataBlock(kind, workName, txtArea->text().toStdString(), rows))) return;
    closeWithPicker();
}

}  // namespace zv::geodesy::forms
