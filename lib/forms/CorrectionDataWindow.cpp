/*
 * Builds and runs an entry form with two grids, of which one is in use at a time. InputGrid names
 * that grid, and rowGrid() turns the name into the pointer on which the insert, delete, clear and
 * write commands work. The option handlers change InputGrid together with the visibility of the
 * grids, the hint and the picker button, so these must stay in step. Writing copies the cells into
 * PointRow values, has CorrectionBlock build the lines and closes the window only once they have
 * been appended.
 */
#include "forms/CorrectionDataWindow.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "forms/CoordEntryMode.h"
#include "site/Globals.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/Fonts.h"
#include "ui/Grid.h"

namespace zv::forms {

namespace {

constexpr uint32_t kFieldLabelGreen = 0x00C0FFC0;
// Colour values hold blue in the high byte and red in the low one, so 00FF0000 is pure blue.
constexpr uint32_t kHintBlue = 0x00FF0000;

QLabel* fieldLabel(QWidget* parent, const char* name, const char* caption, const ui::Twips& at) {
    QLabel* label = ui::makeLabel(parent, name, caption, at);
    // A QLabel does not fill its background by default; without this a palette background colour
    // would not show.
    label->setAutoFillBackground(true);
    ui::setBackColor(label, kFieldLabelGreen);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QLabel* hint(QWidget* parent, const char* name, const char* text, const ui::Twips& at) {
    QLabel* label = ui::makeLabel(parent, name, text, at);
    ui::setForeColor(label, kHintBlue);
    label->setFont(ui::designFont("ＭＳ Ｐゴシック", 8.25));
    return label;
}

// 200 rows: name (10 characters), two coordinates, the height (3 decimals).
ui::Grid* pointGrid(QWidget* parent, const char* name, const char* head2, const char* head3) {
    // Both grids get the same rectangle, so one must be hidden whenever the other is shown. Number
    // formats for columns 2 and 3 are left to the caller, since they differ between angles and
    // metres.
    ui::Grid* grid = ui::makeGrid(parent, name, {120, 2520, 6135, 2880}, 4, coord_entry::kRows);
    grid->setColHeader(1, "測点名");
    grid->setColHeader(2, head2);
    grid->setColHeader(3, head3);
    grid->setColHeader(4, "標　高");
    grid->setColWidth(0, 4.12);
    grid->setColWidth(1, 11);
    grid->setColWidth(2, 13);
    grid->setColWidth(3, 13);
    grid->setColWidth(4, 10);
    grid->setTextCell(1, 10);
    grid->setNumberCell(4, 3, -9999.999, 9999.999);
    return grid;
}

}  // namespace

// The file kind decides the caller code and file name handed to the base class, and is kept in
// file_ because the banner is chosen only at writing.
CorrectionDataWindow::CorrectionDataWindow(coord_entry::CorrectionFile file, QWidget* parent)
    : EntryWindow(file == coord_entry::CorrectionFile::Patch ? 21 : 20,
                  file == coord_entry::CorrectionFile::Patch ? coord_entry::kPatchFile : coord_entry::kCrustdriftFile,
                  parent),
      file_(file) {
    auto* panel = ui::makePanel(this, "SSPanel2", {120, 120, 6135, 1755});
    Label5 = fieldLabel(panel, "Label5", "作業名", {240, 180, 4695, 195});
    txtSagyou = ui::makeMultiLineTextBox(panel, "txtSagyou", {240, 360, 4695, 315});
    Label1 = fieldLabel(panel, "Label1", "座標系", {5220, 240, 495, 195});
    txtArea = ui::makeTextBox(panel, "txtArea", {5220, 420, 495, 255});
    txtArea->setAlignment(Qt::AlignCenter);
    Frame1 = ui::makeFrame(panel, "Frame1", "入力データの種類", {240, 900, 3135, 615});
    Frame1->setAutoFillBackground(true);
    ui::setBackColor(Frame1, kFieldLabelGreen);
    Option1 = ui::makeOption(Frame1, "Option1", "経緯度", {480, 240, 1095, 255});
    Option2 = ui::makeOption(Frame1, "Option2", "ＸＹ座標", {1800, 240, 1215, 255});
    connect(Option1, &QRadioButton::clicked, this, [this] { Option1_Click(); });
    connect(Option2, &QRadioButton::clicked, this, [this] { Option2_Click(); });
    Label8 = fieldLabel(panel, "Label8", "作成ファイル名", {3960, 1080, 1875, 195});
    txtFileName = ui::makeTextBox(panel, "txtFileName", {3960, 1260, 1875, 255});

    Label2 = hint(this, "Label2", "角度入力：（ 35°4′23.″1846 → 35.04231846 ）", {1860, 2280, 2475, 195});
    cmdTrvLis = ui::makeButton(this, "cmdTrvLis", "座標ファイルより入力", {4380, 2040, 1875, 315});

    SS1 = pointGrid(this, "SS1", "緯  度", "経  度");
    // Nine decimals hold two digits of minutes, two of whole seconds and five of the fraction:
    // 35.042318460 is 35°4′23.1846″.
    SS1->setNumberCell(2, 9, 0, 99.999999999);
    SS1->setNumberCell(3, 9, 0, 179.999999999);
    SS2 = pointGrid(this, "SS2", "Ｘ", "Ｙ");
    SS2->setNumberCell(2, 4, -999999.9999, 999999.9999);
    SS2->setNumberCell(3, 4, -999999.9999, 999999.9999);
    Label3 = hint(this, "Label3", "標高は省略可", {4980, 5460, 1275, 195});

    cmdWrite = ui::makeButton(this, "cmdWrite", "書き込み", {120, 5700, 855, 375});
    cmdTuika = ui::makeButton(this, "cmdTuika", "１行追加", {1440, 5700, 855, 375});
    cmdOneClear = ui::makeButton(this, "cmdOneClear", "１行削除", {2760, 5700, 855, 375});
    cmdAllClear = ui::makeButton(this, "cmdAllClear", "全行削除", {4080, 5700, 855, 375});
    cmdEnd = ui::makeButton(this, "cmdEnd", "ＣＡＮ", {5400, 5700, 855, 375});
    // Must follow the creation of the buttons, which it connects.
    connectButtons();
}

void CorrectionDataWindow::Form_Load() {
    Move(3050, 1100, 6465, 6570);
    loadEntryFields();
    Option1->setChecked(true);
    // setChecked() does not emit clicked(), the signal the handler is connected to, so the handler
    // is called directly to bring InputGrid and the visible controls in line.
    Option1_Click();
    cmdTrvLis->setVisible(false);
    txtSagyou->setEnabled(false);
}

// Any value other than "SS2" selects SS1.
ui::Grid* CorrectionDataWindow::rowGrid() { return InputGrid == "SS2" ? SS2 : SS1; }

int CorrectionDataWindow::lastDataColumn() const { return 4; }

void CorrectionDataWindow::Option1_Click() {
    InputGrid = "SS1";
    SS1->setVisible(true);
    SS2->setVisible(false);
    Label2->setVisible(true);
    cmdTrvLis->setVisible(false);
}

void CorrectionDataWindow::Option2_Click() {
    // The click has already checked Option2, so a refusal has to check Option1 again and rerun its
    // handler before leaving.
    if (!coord_entry::PlaneInputAllowed(caption(), this)) {
        Option1->setChecked(true);
        Option1_Click();
        return;
    }
    InputGrid = "SS2";
    SS2->setVisible(true);
    SS1->setVisible(false);
    Label2->setVisible(false);
    cmdTrvLis->setVisible(true);
    SS2->SetFocus();
}

void CorrectionDataWindow::cmdTrvLis_Click() { openPicker(true); }

void CorrectionDataWindow::cmdTuika_Click() {
    ui::Grid* grid = rowGrid();
    // The action works on the grid's current row, which is separate from the active cell, so it is
    // set from the active row first.
    grid->setRow(grid->ActiveRow());
    grid->setAction(ui::Grid::ActionInsertRow);
}

void CorrectionDataWindow::cmdOneClear_Click() {
    ui::Grid* grid = rowGrid();
    // InputRow belongs to the X/Y grid that the picker fills; deleting a row of SS1 must leave it
    // alone. It is lowered before the row goes.
    if (grid == SS2) lowerInputRow();
    grid->setRow(grid->ActiveRow());
    grid->setAction(ui::Grid::ActionDeleteRow);
}

void CorrectionDataWindow::ClearAllRows() {
    ui::Grid* grid = rowGrid();
    // The arguments run column, row, column, row: columns 1 to 4 over all rows.
    grid->ClearRange(1, 1, 4, grid->MaxRows());
    grid->DeselectBlock();
    GoToFirstCell();
    if (grid == SS2) site::gs().InputRow = 1;
    grid->SetFocus();
}

void CorrectionDataWindow::cmdWrite_Click() {
    const bool plane = InputGrid == "SS2";
    // A block of X/Y points on system 0 would read back as latitude and longitude.
    if (plane && !coord_entry::PlaneInputAllowed(caption(), this)) return;
    const std::string workName = takeWorkName();
    ui::Grid* grid = rowGrid();
    std::vector<coord_entry::PointRow> rows;
    rows.reserve(coord_entry::kRows);
    for (int r = 1; r <= coord_entry::kRows; ++r)
        rows.push_back({cellText(grid, 1, r), cellText(grid, 2, r), cellText(grid, 3, r), cellText(grid, 4, r)});
    const auto kind = plane ? coord_entry::CoordKind::PlaneXY : coord_entry::CoordKind::LatLon;
    // A failed append leaves the window and its grid open, so the entries are not lost.
    if (!appendToDataFile(coord_entry::CorrectionBlock(file_, kind, workName, txtArea->text().toStdString(), rows)))
        return;
    closeWithPicker();
}

}  // namespace zv::forms
