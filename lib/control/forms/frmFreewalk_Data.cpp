/*
 * Takes in open-traverse routes one at a time and appends each as a block to the freewalk data
 * file. Form_Load resets the window, the operator enters the back-sight and starting points and
 * fills the grid, and cmdWrite_Click checks the route, writes it and clears the entries for the
 * next one. Two values carry over between writes: DataAppendFlag, which keeps the header to the
 * first block, and running_, the record number to continue from. Form_Unload uses running_ to tell
 * whether anything was written, and then asks for confirmation and adds the end record.
 */
#include "control/forms/frmFreewalk_Data.h"

#include "calc/fun_Dbl_Format2.h"
#include "control/files/FreewalkDataFile.h"
#include "forms/frmT_TrvLis.h"
#include "site/bas_GenbaKanri.h"
#include "site/EntryData.h"
#include "site/Globals.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"
#include "ui/Grid.h"
#include "ui/GridEnd.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

namespace zv::control::forms {

namespace {

constexpr uint32_t kHintPurple = 0x00800080;
// Used both to create the grid and to scan it when writing, so the two stay in step.
constexpr int kRows = 101;
constexpr const char* kTitle = "オープントラバース データ作成";
// The columns the file keeps of a station name (a full-width character takes two).
constexpr int kNameColumns = 10;

QLineEdit* knownBox(QWidget* parent, const char* name, int left, int top, int maxLength, bool right) {
    QLineEdit* box = ui::makeTextBox(parent, name, {left, top, 1215, 270});
    box->setMaxLength(maxLength);
    if (right) box->setAlignment(Qt::AlignRight);
    return box;
}

std::string textOf(const QLineEdit* box) { return box->text().toStdString(); }

// A coordinate box is shown rewritten in 12 columns with 3 decimals, and the direction
// angle in 8 with 4: a value wider than that would be cut to another number as the box
// is left.
ui::NumberKind coordinateKind() {
    // Both limits fill the 12 columns exactly: -9999999.999 is a sign, seven digits, the point and
    // three decimals, while 99999999.999 has room for eight digits because it needs no sign.
    ui::NumberKind k;
    k.min = -9999999.999;
    k.max = 99999999.999;
    return k;
}
ui::NumberKind directionAngleKind() {
    ui::NumberKind k;
    // The number is packed degrees, minutes and seconds, not decimal degrees: 35.0423 means 35
    // degrees 4 minutes 23 seconds. Both limits are eight characters long, the width of the
    // rewritten box.
    k.shape = ui::NumberKind::Shape::PackedAngle;
    k.min = -99.9999;
    k.max = 999.9999;
    return k;
}

}  // namespace

frmFreewalk_Data::frmFreewalk_Data(QWidget* parent) : EntryWindow(18, freewalk_data::FileName, parent) {
    setObjectName("frmFreewalk_Data");
    setCaption(kTitle);

    // The file-name box reaches the panel's right edge: "FreewalkData.dat" reads whole.
    const EntryPanel p = makeEntryPanel({120, 60, 5715, 1035},
                                        {"Label5", "作業名", {180, 120, 2835, 195}, {180, 360, 2835, 495}},
                                        {"Label6", "座標系", {3180, 120, 675, 195}, {3300, 480, 435, 270}},
                                        {"Label8", "作成ファイル名", {3900, 120, 1695, 195}, {3900, 480, 1695, 255}});
    Label5 = p.workLabel;
    Label6 = p.areaLabel;
    Label8 = p.fileLabel;

    Frame2 = ui::makeFrame(this, "Frame2", "既知点データ", {120, 1260, 5715, 2355});
    Frame3 = ui::makeFrame(Frame2, "Frame3", "後視点", {120, 240, 3255, 615});
    Option1 = ui::makeOption(Frame3, "Option1", "方向角入力", {360, 240, 1335, 255});
    Option2 = ui::makeOption(Frame3, "Option2", "座標入力", {1920, 240, 1155, 255});
    cmdTrvLis = ui::makeButton(Frame2, "cmdTrvLis", "座標ファイルより入力", {3660, 540, 1875, 315});
    Frame4 = ui::makeFrame(Frame2, "Frame4", "        路線", {120, 1080, 5475, 1155});
    // The box is a child of Frame2, not of Frame4, because it starts 60 units above the top of
    // Frame4.
    txtRosen = ui::makeTextBox(Frame2, "txtRosen", {240, 1020, 435, 270});
    txtRosen->setAlignment(Qt::AlignCenter);
    txtRosen->raise();  // it sits in the caption gap of Frame4
    // The caption's leading blanks are narrower in the suite's font than the box they
    // leave room for: the caption moves right by the difference, so "路線" stays clear.
    {
        const QFontMetrics fm(Frame4->font());
        const int gap = fm.horizontalAdvance(QStringLiteral("        "));
        // Both widgets have Frame2 as parent, so subtracting Frame4's left edge gives the box's
        // right edge measured inside Frame4.
        const int boxRight = txtRosen->geometry().right() - Frame4->geometry().left();
        const int titleLeft = Frame4->style()->pixelMetric(QStyle::PM_LayoutLeftMargin) + gap;
        // The style positions the caption with its leading blanks, hence the subtraction of their
        // width. If the box ends at 40 and the blanks are 24 wide, left becomes 20 and the visible
        // text starts at 44, four pixels clear of the box. A caption that is already clear is left
        // as it is.
        if (boxRight + 4 > titleLeft)
            Frame4->setStyleSheet(QStringLiteral("QGroupBox#Frame4::title { subcontrol-origin: margin; left: %1px; }")
                                      .arg(boxRight + 4 - gap));
    }
    Label3 = ui::makeLabel(Frame4, "Label3", "後視点 ：", {120, 420, 855, 195});
    Label4 = ui::makeLabel(Frame4, "Label4", "出発点 ：", {120, 660, 855, 195});
    Label3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label4->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The limit of 10 here counts characters. The entry rule set at the end of the constructor
    // counts columns, so a name of full-width characters reaches its limit at five.
    txtName0 = knownBox(Frame4, "txtName0", 1020, 360, 10, false);
    txtX0 = knownBox(Frame4, "txtX0", 2220, 360, 13, true);
    txtY0 = knownBox(Frame4, "txtY0", 3420, 360, 13, true);
    txtName1 = knownBox(Frame4, "txtName1", 1020, 600, 10, false);
    txtX1 = knownBox(Frame4, "txtX1", 2220, 600, 13, true);
    txtY1 = knownBox(Frame4, "txtY1", 3420, 600, 13, true);
    cmdClear = ui::makeButton(Frame4, "cmdClear", "ｸﾘｱ", {4740, 720, 615, 315});
    // This label and the next occupy the same place and head the same row, so the mode handlers
    // show one and hide the other.
    lblAT = ui::makeLabel(Frame4, "lblAT", "測点名               T", {1320, 180, 3000, 195});
    lblAXY = ui::makeLabel(Frame4, "lblAXY", "測点名               X                   Y", {1320, 180, 3000, 195});
    lblXY = ui::makeLabel(Frame4, "lblXY", "X                   Y", {2760, 900, 2000, 195});

    Frame1 = ui::makeFrame(this, "Frame1", "観測データ", {480, 3780, 4995, 3495});
    SS1 = ui::makeGrid(Frame1, "SS1", {240, 300, 4515, 2895}, 3, kRows);
    SS1->setColWidth(-1, 11);
    SS1->setRowHeightUnits(-1, 10.91);
    SS1->setRowHeightUnits(0, 13.64);
    SS1->setColHeader(1, "測点名");
    SS1->setColHeader(2, "夾　　角");
    SS1->setColHeader(3, "平面距離");
    SS1->setColWidth(1, 11);
    SS1->setColWidth(2, 10);
    SS1->setColWidth(3, 10);
    SS1->setTextCell(1, 10);
    SS1->setNumberCell(2, 4, -999.99, 999.99);
    SS1->setNumberCell(3, 3, -99999.99, 99999.99);
    // The file is comma-separated: a station name keeps no comma; the included angle is
    // packed degrees-minutes-seconds.
    {
        // The format is read back, changed in one property and set again, so the length and number
        // limits given just above are kept. It has to come after setTextCell and setNumberCell for
        // that reason.
        ui::Grid::CellFormat name = SS1->cellFormat(1);
        name.refuseComma = true;
        SS1->setCellFormat(1, name);
        ui::Grid::CellFormat angle = SS1->cellFormat(2);
        angle.shape = ui::NumberKind::Shape::PackedAngle;
        SS1->setCellFormat(2, angle);
    }
    Label1 = makeHintLabel(Frame1, "Label1", "最後は測点名のみ", {600, 3240, 1335, 195}, kHintPurple);
    Label2 = makeHintLabel(Frame1, "Label2", "角度入力：（ 35°4′23″→ 35.0423 ）", {2040, 3240, 2715, 195});
    Label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    makeEntryButtons(7500, 915, {120, 1380, 2640, 3660, 4920}, "終了");

    // Filled once the boxes exist, because it takes their current pointers.
    boxes_ = {txtName0, txtX0, txtY0, txtName1, txtX1, txtY1, Option1, kNameColumns};
    // The toggled signal comes for both buttons on a switch, once with false and once with true.
    // The test lets just the newly chosen mode act, so the boxes are set up and cleared once. The
    // signal also comes when code changes the choice, which Form_Load relies on.
    connect(Option1, &QRadioButton::toggled, this, [this](bool on) { if (on) Option1_Click(); });
    connect(Option2, &QRadioButton::toggled, this, [this](bool on) { if (on) Option2_Click(); });
    connect(cmdClear, &QPushButton::clicked, this, [this] { cmdClear_Click(); });
    for (QLineEdit* box : {txtRosen, txtName0, txtX0, txtY0, txtName1, txtX1, txtY1}) {
        ui::onGotFocus(box, [box] { ui::selectAll(box); });
        // The key is passed by reference so that the handler can swallow it by setting it to 0.
        ui::onKeyPress(box, [this, box](int& k) { KnownPoint_KeyPress(box, k); });
    }
    // Names and the route number are left out: the handler rewrites its box as a number with
    // decimals, which would destroy a name.
    for (QLineEdit* box : {txtX0, txtY0, txtX1, txtY1})
        ui::onLostFocus(box, [this, box] { KnownPoint_LostFocus(box); });
    SS1->onGotFocus = [this] { SS1_GotFocus(); };

    // What the boxes hold is read as a number when they are left and written: one that is
    // none is refused naming its box, rather than read for its leading digits.
    ui::NumberKind route;
    route.decimals = 0;
    ui::numberEntry(txtRosen, "路線番号", route);
    // A name goes into the file fitted to 10 columns: one wider (a full-width character
    // takes two) would be stored cut, other than the box shows it.
    const ui::TextKind name{.refuseComma = true, .maxBytes = kNameColumns};
    ui::textEntry(txtName0, "後視点の測点名", name);
    ui::textEntry(txtName1, "出発点の測点名", name);
    // This is the rule for coordinate entry. The two option handlers replace it on this box
    // whenever the mode changes.
    ui::numberEntry(txtX0, "後視点のＸ", coordinateKind());
    ui::numberEntry(txtY0, "後視点のＹ", coordinateKind());
    ui::numberEntry(txtX1, "出発点のＸ", coordinateKind());
    ui::numberEntry(txtY1, "出発点のＹ", coordinateKind());
}

void frmFreewalk_Data::Form_Load() {
    Move(3050, 1100, 6045, 8370);
    loadEntryFields();
    // Setting a button that is already checked sends no signal, so in that case the handler is
    // called directly. Either way the window opens in coordinate mode with the known points
    // cleared.
    if (Option2->isChecked())
        Option2_Click();
    else
        Option2->setChecked(true);
    txtY0->setVisible(true);
    lblAXY->setVisible(true);
    lblAT->setVisible(false);
    lblXY->setVisible(false);
    txtRosen->setText("1");
    // The first write after loading puts the header lines ahead of its route.
    site::gs().DataAppendFlag = 0;
    // The value 1 also stands for "nothing written yet": Form_Unload compares against it.
    running_ = 1;
}

void frmFreewalk_Data::ClearKnownPoints() {
    // The route number and the grid are left alone, so the clear button does not cost the operator
    // the observations already typed.
    for (QLineEdit* box : {txtName0, txtX0, txtY0, txtName1, txtX1, txtY1}) box->clear();
    site::gs().InputRow = 1;
}

void frmFreewalk_Data::Option1_Click() {
    // In this mode the X box of the back-sight point holds its direction angle. The rule is
    // changed before the boxes are cleared, and the clearing keeps an old coordinate from being
    // taken for an angle.
    ui::numberEntry(txtX0, "後視点の方向角", directionAngleKind());
    txtY0->setVisible(false);
    lblAXY->setVisible(false);
    lblAT->setVisible(true);
    lblXY->setVisible(true);
    ClearKnownPoints();
    txtName0->setFocus();
}

void frmFreewalk_Data::Option2_Click() {
    // Undoes the angle rule on the shared box. Unlike the other mode this handler does not move
    // the focus; it also runs from Form_Load.
    ui::numberEntry(txtX0, "後視点のＸ", coordinateKind());
    txtY0->setVisible(true);
    lblAXY->setVisible(true);
    lblAT->setVisible(false);
    lblXY->setVisible(false);
    ClearKnownPoints();
}

void frmFreewalk_Data::cmdClear_Click() { ClearKnownPoints(); }

void frmFreewalk_Data::KnownPoint_KeyPress(QWidget* box, int& keyAscii) {
    if (keyAscii != 13) return;
    // Enter is consumed here and serves just to move on to the next box.
    keyAscii = 0;
    // The order is route number, back-sight point, starting point, grid. After the back-sight X
    // the Y box is skipped in angle mode, because it is hidden then.
    if (box == txtRosen) txtName0->setFocus();
    else if (box == txtName0) txtX0->setFocus();
    else if (box == txtX0) (Option1->isChecked() ? static_cast<QWidget*>(txtName1) : txtY0)->setFocus();
    else if (box == txtY0) txtName1->setFocus();
    else if (box == txtName1) txtX1->setFocus();
    else if (box == txtX1) txtY1->setFocus();
    else if (box == txtY1) SS1->SetFocus();
}

void frmFreewalk_Data::KnownPoint_LostFocus(QLineEdit* box) {
    const double value = text::Val(textOf(box));
    // The same box needs two formats: as an angle it gets 4 decimals in 8 columns, as a coordinate
    // 3 decimals in 12.
    const bool angle = box == txtX0 && Option1->isChecked();
    box->setText(ui::qs(calc::fun_Dbl_Format2::Dbl_Format2(value, angle ? 8 : 12, angle ? 4 : 3)));
}

// The first observation row belongs to the starting point, so its name is copied from the box on
// every entry into the grid and replaces whatever was typed in that cell.
void frmFreewalk_Data::SS1_GotFocus() { SS1->SetText(1, 1, textOf(txtName1)); }

void frmFreewalk_Data::cmdTrvLis_Click() { openPicker(true); }

void frmFreewalk_Data::cmdTuika_Click() { insertActiveRow(); }

void frmFreewalk_Data::cmdOneClear_Click() { deleteActiveRow(); }

void frmFreewalk_Data::cmdWrite_Click() {
    auto& g = site::gs();
    const std::string workName = takeWorkName();
    freewalk_data::KnownPoints known;
    known.directionAngle = Option1->isChecked();
    known.name0 = textOf(txtName0);
    known.x0 = textOf(txtX0);
    // The Y box is hidden in angle mode, so it is passed on as empty instead of being read.
    known.y0 = known.directionAngle ? std::string() : textOf(txtY0);
    known.name1 = textOf(txtName1);
    known.x1 = textOf(txtX1);
    known.y1 = textOf(txtY1);

    const freewalk_data::Check check = freewalk_data::CheckRoute(known, cellText(SS1, 1, 1), textOf(txtRosen));
    if (check.problem != freewalk_data::Problem::None) {
        ui::MsgBox(check.message, ui::Icon::Exclamation, ui::Buttons::OK, "データ入力");
        // The focus goes to the box at fault, with the starting point's name as the place for the
        // remaining problems. Nothing has been written at this stage, so the entries stay for
        // correction.
        switch (check.problem) {
        case freewalk_data::Problem::Backsight: txtName0->setFocus(); break;
        case freewalk_data::Problem::RouteNumber: txtRosen->setFocus(); break;
        default: txtName1->setFocus(); break;
        }
        return;
    }
    // The observations end at the first row without a name: a row typed below it would be lost.
    if (!ui::gridEndsAtItsLastFilledRow(SS1, kRows, 1, 3)) return;
    // Taking the value without a test counts on CheckRoute, given the same text above, having
    // refused one that yields no number.
    const int route = *freewalk_data::RouteNumber(textOf(txtRosen));

    std::vector<std::string> lines;
    if (g.DataAppendFlag == 0) lines = freewalk_data::HeaderLines(workName, g.AreaNo);
    const auto rows = gridRows<freewalk_data::Observation, 3>(SS1, kRows);
    // The numbering runs on a copy, which RouteBlock advances. If the append fails, running_ and
    // DataAppendFlag still hold their old values, and a second try produces the same numbers and,
    // for a first route, the header again.
    int number = running_;
    for (auto& line : freewalk_data::RouteBlock(route, known, rows, number)) lines.push_back(std::move(line));
    if (!appendToDataFile(lines)) return;
    g.DataAppendFlag = 1;
    running_ = number;

    // The next route number is offered ready to use, 4 after route 3. This and the clearing wait
    // for a successful write, so that a failed one loses no typing.
    txtRosen->setText(QString::number(route + 1));
    ClearKnownPoints();
    ClearAllRows();
    txtName0->setFocus();
}

void frmFreewalk_Data::Form_Unload(bool& cancel) {
    // If nothing was written, the window closes without a question and without an end record.
    if (running_ != 1) {
        if (ui::MsgBox("オープントラバースデータ作成 を終了しますか ？", ui::Icon::Question, ui::Buttons::YesNo, kTitle) !=
            ui::Answer::Yes) {
            // Any answer but yes keeps the window open, and returning here leaves the file without
            // its end record so that more routes can follow.
            cancel = true;
            txtName0->setFocus();
            return;
        }
        // The end record takes the number after the last one written. It is added once closing is
        // confirmed, since a route appended after it would stand behind the end of the data.
        appendToDataFile({freewalk_data::EndLine(running_)});
    }
    ::zv::forms::frmT_TrvLis::closeOpen();
    EntryWindow::Form_Unload(cancel);
}

}  // namespace zv::control::forms
