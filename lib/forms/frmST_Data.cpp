/*
 * Collects a base point and the points radiating from it, in groups within a single grid, and
 * appends them to the data file as one block. An empty row separates two groups, so the position
 * of each row carries meaning on its way from the grid to stBlock. Rows are typed in or come from
 * the point picker, which knows this window by the code 13 and fills SS1 with name, X and Y.
 */
#include "forms/frmST_Data.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "forms/EntryData.h"
#include "site/Globals.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/Fonts.h"
#include "ui/Grid.h"

namespace zv::forms {

namespace {

constexpr uint32_t kFieldLabelGreen = 0x00C0FFC0;
constexpr uint32_t kHintBlue = 0x00FF0000;

QLabel* fieldLabel(QWidget* parent, const char* name, const char* caption, const ui::Twips& at) {
    QLabel* label = ui::makeLabel(parent, name, caption, at);
    // Qt leaves a label's background unpainted unless this is set, and the colour below would not
    // show.
    label->setAutoFillBackground(true);
    ui::setBackColor(label, kFieldLabelGreen);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

}  // namespace

frmST_Data::frmST_Data(QWidget* parent) : EntryWindow(13, entry::kStDataFile, parent) {
    setObjectName("frmST_Data");
    setCaption("Ｓ・Ｔ 計算 データ作成");

    auto* panel = ui::makePanel(this, "SSPanel2", {120, 60, 4755, 1035});
    Label5 = fieldLabel(panel, "Label5", "作業名", {180, 120, 2355, 195});
    txtSagyou = ui::makeMultiLineTextBox(panel, "txtSagyou", {180, 360, 2355, 555});
    lblArea = fieldLabel(panel, "lblArea", "座標系", {2640, 120, 615, 195});
    txtArea = ui::makeTextBox(panel, "txtArea", {2700, 480, 495, 270});
    txtArea->setAlignment(Qt::AlignCenter);
    lblFileName = fieldLabel(panel, "lblFileName", "作成         ファイル名", {3360, 120, 1275, 315});
    txtFileName = ui::makeTextBox(panel, "txtFileName", {3360, 480, 1275, 270});

    // The three hints differ only in name, text and height; they stand 210 twips apart, at 1200,
    // 1410 and 1620.
    const auto hint = [this](const char* name, const char* text, int top) {
        QLabel* label = ui::makeLabel(this, name, text, {240, top, 2775, 195});
        ui::setForeColor(label, kHintBlue);
        label->setFont(ui::designFont("ＭＳ Ｐゴシック", 8.25));
        return label;
    };
    lblHint1 = hint("lblHint1", "* 最初の点が基点になります。", 1200);
    lblHint2 = hint("lblHint2", "* ２点目から放射計算点です。", 1410);
    lblHint3 = hint("lblHint3", "* 基点の変わりは、１行開けてください。", 1620);
    cmdTrvLis = ui::makeButton(this, "cmdTrvLis", "座標ファイルより入力", {3000, 1380, 1875, 315});

    // The first row of a group is the base point. With A, B, C, an empty row, D and E, A is the
    // base of B and C, and D is the base of E. Column order has to stay name, X, Y, because both
    // the picker and cmdWrite_Click count on it.
    SS1 = ui::makeGrid(this, "SS1", {120, 1860, 4755, 3300}, 3, entry::kStRows);
    SS1->setColHeader(1, "測点名");
    SS1->setColHeader(2, "Ｘ(m)");
    SS1->setColHeader(3, "Ｙ(m)");
    SS1->setColWidth(0, 4.12);
    SS1->setColWidth(1, 11);
    SS1->setColWidth(2, 13);
    SS1->setColWidth(3, 13);
    SS1->setTextCell(1, 10);
    SS1->setNumberCell(2, 3, -99999999.999, 99999999.999);
    SS1->setNumberCell(3, 3, -99999999.999, 99999999.999);

    cmdWrite = ui::makeButton(this, "cmdWrite", "書き込み", {120, 5280, 915, 375});
    cmdTuika = ui::makeButton(this, "cmdTuika", "１行追加", {1080, 5280, 915, 375});
    cmdOneClear = ui::makeButton(this, "cmdOneClear", "１行削除", {2040, 5280, 915, 375});
    cmdAllClear = ui::makeButton(this, "cmdAllClear", "全行削除", {3000, 5280, 915, 375});
    cmdEnd = ui::makeButton(this, "cmdEnd", "ＣＡＮ", {3960, 5280, 915, 375});
    // Takes no arguments and so depends on the button members; it has to come after the buttons
    // are made.
    connectButtons();
}

void frmST_Data::Form_Load() {
    Move(3050, 1100, 5100, 6330);
    loadEntryFields();
}

void frmST_Data::cmdWrite_Click() {
    const std::string workName = takeWorkName();
    std::vector<entry::NamedRow> rows;
    rows.reserve(entry::kStRows);
    // Empty rows are handed over as well. Skipping them here would join neighbouring groups, and
    // the second base point would turn into a radiating point of the first.
    for (int r = 1; r <= entry::kStRows; ++r)
        rows.push_back({cellText(SS1, 1, r), cellText(SS1, 2, r), cellText(SS1, 3, r)});
    // On failure nothing is closed, so the user keeps the entered groups.
    if (!appendToDataFile(entry::stBlock(workName, site::gs().AreaNo, rows))) return;
    closeWithPicker();
}

}  // namespace zv::forms
