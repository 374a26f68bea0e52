/*
 * Collects points for the geoid calculation in one of two grids and appends them to the data file
 * as one block. InputGrid names the grid in use: the option handlers set it together with the
 * visible controls, and rowGrid() turns it into the grid that the row buttons, the clearing and
 * the writing work on. Only SS2 is filled by the point picker, so InputRow, the picker's next row,
 * is kept up to date for that grid alone.
 */
#include "forms/frmGeoid_Data.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "forms/CoordEntryFiles.h"
#include "forms/CoordEntryMode.h"
#include "site/Globals.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/Fonts.h"
#include "ui/Grid.h"

namespace zv::forms {

namespace {

constexpr uint32_t kFieldLabelGreen = 0x00C0FFC0;
// Blue sits in the high byte of these colour values and red in the low one, the reverse of the
// usual RRGGBB order.
constexpr uint32_t kHintBlue = 0x00FF0000;

QLabel* fieldLabel(QWidget* parent, const char* name, const char* caption, const ui::Twips& at) {
    QLabel* label = ui::makeLabel(parent, name, caption, at);
    // A QLabel does not fill its own background by default, so the green needs autoFillBackground
    // as well.
    label->setAutoFillBackground(true);
    ui::setBackColor(label, kFieldLabelGreen);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// Both grids are made at the same place and size, so exactly one of them may be visible at a time.
// The number columns are left to the caller, since their decimals and ranges differ. Column 0 is
// the row header, and names take up to 10 characters.
ui::Grid* pointGrid(QWidget* parent, const char* name, const char* head2, const char* head3) {
    ui::Grid* grid = ui::makeGrid(parent, name, {120, 2040, 5205, 3600}, 3, coord_entry::kRows);
    grid->setColHeader(1, "測点名");
    grid->setColHeader(2, head2);
    grid->setColHeader(3, head3);
    grid->setColWidth(0, 4.12);
    grid->setColWidth(1, 11);
    grid->setColWidth(2, 13);
    grid->setColWidth(3, 13);
    grid->setTextCell(1, 10);
    return grid;
}

}  // namespace

// 15 is this window's code in the picker's caller table, where it stands for grid 2 with name, X
// and Y in columns 1 to 3.
frmGeoid_Data::frmGeoid_Data(QWidget* parent) : EntryWindow(15, coord_entry::kGeoidFile, parent) {
    setObjectName("frmGeoid_Data");
    setCaption("ジオイド高の計算 データ作成");

    auto* panel = ui::makePanel(this, "SSPanel2", {120, 60, 5205, 1575});
    Label5 = fieldLabel(panel, "Label5", "作業名", {180, 120, 2775, 195});
    txtSagyou = ui::makeMultiLineTextBox(panel, "txtSagyou", {180, 360, 2775, 315});
    lblArea = fieldLabel(panel, "lblArea", "座標系", {3060, 120, 615, 195});
    txtArea = ui::makeTextBox(panel, "txtArea", {3120, 360, 495, 255});
    txtArea->setAlignment(Qt::AlignCenter);
    Label8 = fieldLabel(panel, "Label8", "作成ファイル名", {3780, 120, 1335, 195});
    txtFileName = ui::makeTextBox(panel, "txtFileName", {3780, 360, 1335, 255});
    Frame1 = ui::makeFrame(panel, "Frame1", "入力データの種類", {180, 780, 3135, 615});
    Frame1->setAutoFillBackground(true);
    ui::setBackColor(Frame1, kFieldLabelGreen);
    Option1 = ui::makeOption(Frame1, "Option1", "経緯度", {300, 240, 1095, 255});
    Option2 = ui::makeOption(Frame1, "Option2", "ＸＹ座標", {1620, 240, 1215, 255});
    connect(Option1, &QRadioButton::clicked, this, [this] { Option1_Click(); });
    connect(Option2, &QRadioButton::clicked, this, [this] { Option2_Click(); });

    Label2 = ui::makeLabel(this, "Label2", "角度入力：（ 35°4′23.″1846 → 35.04231846 ）", {180, 1740, 3600, 195});
    ui::setForeColor(Label2, kHintBlue);
    Label2->setFont(ui::designFont("ＭＳ Ｐゴシック", 8.25));
    cmdTrvLis = ui::makeButton(this, "cmdTrvLis", "座標ファイルより入力", {3450, 1680, 1875, 315});

    SS1 = pointGrid(this, "SS1", "緯  度", "経  度");
    // Angles are packed: degrees before the point, then two digits of minutes, two of seconds and
    // the decimals of the seconds. 35°4′23.1846″ is entered as 35.04231846, which uses all 8
    // decimals. Latitude has room for two digits of degrees, longitude for three.
    SS1->setNumberCell(2, 8, -99.99999999, 99.99999999);
    SS1->setNumberCell(3, 8, -999.99999999, 999.99999999);
    SS2 = pointGrid(this, "SS2", "Ｘ", "Ｙ");
    SS2->setNumberCell(2, 3, -999999.999, 999999.999);
    SS2->setNumberCell(3, 3, -999999.999, 999999.999);

    cmdWrite = ui::makeButton(this, "cmdWrite", "書き込み", {120, 5760, 1005, 375});
    cmdTuika = ui::makeButton(this, "cmdTuika", "１行追加", {1170, 5760, 1005, 375});
    cmdOneClear = ui::makeButton(this, "cmdOneClear", "１行削除", {2220, 5760, 1005, 375});
    cmdAllClear = ui::makeButton(this, "cmdAllClear", "全行削除", {3270, 5760, 1005, 375});
    cmdEnd = ui::makeButton(this, "cmdEnd", "ＣＡＮ", {4320, 5760, 1005, 375});
    connectButtons();
}

void frmGeoid_Data::Form_Load() {
    Move(3050, 1100, 5565, 6690);
    loadEntryFields();
    Option1->setChecked(true);
    // setChecked does not send clicked, the signal the option is connected to, so the handler is
    // called directly to bring InputGrid and the visible controls into step.
    Option1_Click();
    cmdTrvLis->setVisible(false);
    txtSagyou->setEnabled(false);
}

// Any value of InputGrid other than "SS2" means the latitude and longitude grid.
ui::Grid* frmGeoid_Data::rowGrid() { return InputGrid == "SS2" ? SS2 : SS1; }

void frmGeoid_Data::Option1_Click() {
    lblArea->setVisible(false);
    txtArea->setVisible(false);
    InputGrid = "SS1";
    SS1->setVisible(true);
    SS2->setVisible(false);
    Label2->setVisible(true);
    cmdTrvLis->setVisible(false);
}

void frmGeoid_Data::Option2_Click() {
    // The click has already moved the mark to Option2 by now, so a refusal must tick Option1 again
    // and run its handler; otherwise the mark and the grid in use would disagree.
    if (!coord_entry::PlaneInputAllowed(caption(), this)) {
        Option1->setChecked(true);
        Option1_Click();
        return;
    }
    lblArea->setVisible(true);
    txtArea->setVisible(true);
    InputGrid = "SS2";
    SS2->setVisible(true);
    SS1->setVisible(false);
    Label2->setVisible(false);
    cmdTrvLis->setVisible(true);
    // Focus comes last because a hidden widget cannot take it.
    SS2->SetFocus();
}

void frmGeoid_Data::cmdTrvLis_Click() { openPicker(true); }

void frmGeoid_Data::cmdTuika_Click() {
    ui::Grid* grid = rowGrid();
    // The grid's actions work on its current row, which code can move separately from the active
    // cell, so the user's row is set first.
    grid->setRow(grid->ActiveRow());
    grid->setAction(ui::Grid::ActionInsertRow);
}

void frmGeoid_Data::cmdOneClear_Click() {
    ui::Grid* grid = rowGrid();
    // InputRow is the row the next picked point goes to. After three picks into rows 1 to 3 it is
    // 4; deleting one of them makes it 3, so the next pick follows the remaining two without a
    // gap.
    if (grid == SS2) lowerInputRow();
    grid->setRow(grid->ActiveRow());
    grid->setCol(1);
    grid->setAction(ui::Grid::ActionDeleteRow);
}

void frmGeoid_Data::ClearAllRows() {
    ui::Grid* grid = rowGrid();
    // The range is column 1, row 1 to column 3, last row; the headers in row 0 and column 0 stay.
    grid->ClearRange(1, 1, 3, grid->MaxRows());
    grid->DeselectBlock();
    GoToFirstCell();
    grid->SetFocus();
    if (grid == SS2) site::gs().InputRow = 1;
}

void frmGeoid_Data::cmdWrite_Click() {
    const bool plane = InputGrid == "SS2";
    // A block of X/Y points on system 0 would read back as latitude and longitude.
    if (plane && !coord_entry::PlaneInputAllowed(caption(), this)) return;
    const std::string workName = takeWorkName();
    ui::Grid* grid = rowGrid();
    std::vector<coord_entry::PointRow> rows;
    rows.reserve(coord_entry::kRows);
    // Every row is passed on in order, empty ones included; where the data ends is decided by
    // GeoidBlock. Rows count from 1 because row 0 is the header.
    for (int r = 1; r <= coord_entry::kRows; ++r)
        rows.push_back({cellText(grid, 1, r), cellText(grid, 2, r), cellText(grid, 3, r), {}});
    const auto kind = plane ? coord_entry::CoordKind::PlaneXY : coord_entry::CoordKind::LatLon;
    // A failed write returns before the window closes, so the entered rows remain for another try.
    if (!appendToDataFile(coord_entry::GeoidBlock(kind, workName, txtArea->text().toStdString(), rows))) return;
    closeWithPicker();
}

}  // namespace zv::forms
