/*
 * Builds the table of a linear system one value at a time and hands it to
 * bas_MatrixKeisan::WriteDataFile. The counts come first: leaving a count box rereads n or m, and
 * Enter in the equation box opens the entry at (1,1). From there txtA_Enter fills the coefficients
 * of a row, and txtL_Enter fills its constant and moves on to the next row. Both share the 1-based
 * row and column, while the table is indexed from 0 with the constant after the n coefficients.
 * The constant of the last row enables the write button.
 */
#include "frmMatrixData.h"

#include "site/bas_GenbaKanri.h"
#include "site/GenbaKanriFile.h"
#include "site/Globals.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace zv::zorvatrine::plane {

using zv::ui::qs;

namespace {

void matrixCritical(const char* text) { zv::ui::MsgBox(text, zv::ui::Icon::Critical, zv::ui::Buttons::OK, "エラー"); }

// A coefficient or constant is written as its shortest text, cut after 10 characters: a
// plain decimal of the box's 10 characters always fits, an exponent form may not.
zv::ui::NumberKind valueKind()
{
    // The bounds are ten digits wide, like the box. A minus sign takes one of the ten characters,
    // so the lowest plain whole number that can be typed is -999999999, well inside the minimum.
    zv::ui::NumberKind kind;
    kind.min = -9999999999.0;
    kind.max = 9999999999.0;
    return kind;
}

}  // namespace

frmMatrixData::frmMatrixData(QWidget* parent) : zv::ui::Form(parent)
{
    using namespace zv::ui;
    setObjectName("frmMatrixData");
    setCaption("多元一次方程式 データ作成");
    setFont(japaneseFont(9));

    auto* Label1 = makeLabel(this, "Label1", "多元一次方程式の計算", {120, 90, 2600, 255});
    auto* Label2 = makeLabel(this, "Label2", "[最小２乗法]", {2760, 90, 1500, 255});
    for (auto* l : {Label1, Label2})
        l->setStyleSheet("color: blue");
    makeLabel(this, "Label6", "未知数の数 ：", {120, 450, 1400, 255});
    txtNretu = makeTextBox(this, "txtNretu", {1560, 405, 800, 315});
    makeLabel(this, "Label5", "方程式の数 ：", {120, 810, 1400, 255});
    txtMgyou = makeTextBox(this, "txtMgyou", {1560, 765, 800, 315});
    for (auto* box : {txtNretu, txtMgyou}) {
        box->setMaxLength(5);
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    auto* Frame2 = makeFrame(this, "Frame2", "方程式", {2520, 330, 3660, 1080});
    auto* Label8 = makeLabel(Frame2, "Label8",
                             "(1,1)X +(1,2)Y + (1,3)Z + ・・・ + L1 = 0 (2,1)X +(2,2)Y + (2,3)Z + ・・・ + L2 = 0",
                             {90, 210, 3480, 480});
    Label8->setWordWrap(true);
    makeLabel(Frame2, "Label9", "：：", {90, 660, 600, 195});
    makeLabel(Frame2, "Label10", "(n,1)X +(n,2)Y + (n,3)Z + ・・・ + Ln = 0 ", {90, 840, 3480, 210});
    for (auto* l : Frame2->findChildren<QLabel*>())
        shrinkFontToFit(l);
    auto* Label3 = makeLabel(this, "Label3",
                             "X , Y , Z  ・・・ = 未知数(1,1)(1,2)  ・・・ = 係数    L1, L2, L3 ・・・ = 定数項",
                             {120, 1470, 6060, 480});
    Label3->setWordWrap(true);
    shrinkFontToFit(Label3);

    Frame3 = makeFrame(this, "Frame3", "係数入力", {120, 2010, 3300, 750});
    lblA = makeLabel(Frame3, "lblA", "", {120, 330, 1300, 255});
    txtA = makeTextBox(Frame3, "txtA", {1440, 285, 1740, 315});
    // Lies on the same rectangle as Frame3. The entry handlers hide one frame when they show the
    // other, so the user sees a single input place that changes its meaning.
    Frame4 = makeFrame(this, "Frame4", "定数項入力", {120, 2010, 3300, 750});
    lblL = makeLabel(Frame4, "lblL", "", {120, 330, 1300, 255});
    txtL = makeTextBox(Frame4, "txtL", {1440, 285, 1740, 315});
    for (auto* box : {txtA, txtL}) {
        box->setMaxLength(10);
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    zv::ui::NumberKind counts;
    counts.decimals = 0;
    zv::ui::numberEntry(txtNretu, "未知数の数", counts);
    zv::ui::numberEntry(txtMgyou, "方程式の数", counts);
    cmdWrite = makeButton(this, "cmdWrite", "データを書き込む", {3600, 2130, 1500, 420});
    cmdEnd = makeButton(this, "cmdEnd", "キャンセル", {5160, 2130, 1020, 420});

    // Going back to a count puts the coefficient box away; Enter in txtMgyou brings it back with
    // the entry restarted at (1,1).
    onGotFocus(txtNretu, [this] { Frame3->hide(); });
    onGotFocus(txtMgyou, [this] { Frame3->hide(); });
    onKeyPress(txtNretu, [this](int& key) {
        if (key == 13) {
            key = 0;
            txtMgyou->setFocus();
        }
    });
    onKeyPress(txtMgyou, [this](int& key) {
        if (key == 13) {
            key = 0;
            txtMgyou_Enter();
        }
    });
    onKeyPress(txtA, [this](int& key) {
        if (key == 13) {
            key = 0;
            txtA_Enter();
        }
    });
    onKeyPress(txtL, [this](int& key) {
        if (key == 13) {
            key = 0;
            txtL_Enter();
        }
    });
    onLostFocus(txtNretu, [this] { txtNretu_LostFocus(); });
    onLostFocus(txtMgyou, [this] { txtMgyou_LostFocus(); });
    connect(cmdWrite, &QPushButton::clicked, this, [this] { cmdWrite_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { unload(); });
}

// Reads the work name again because cmdWrite_Click writes it into the data file. Both value frames
// stay hidden until the counts are entered.
void frmMatrixData::Form_Load()
{
    Move(3050, 2100, 6345, 3315);
    auto& g = zv::site::gs();
    try {
        g.WorkName = zv::site::readGenbaInfo(g.GenbaFolder, 5).WorkName;
    } catch (const zv::text::RuntimeError&) {
        // The work name known at start stays.
    }
    Frame3->hide();
    Frame4->hide();
    cmdWrite->setEnabled(false);
}

int frmMatrixData::count(QLineEdit* box)
{
    const double v = zv::text::Val(box->text().toStdString());
    // With the default rounding mode a half goes to the even neighbour: 2.5 counts as 2, 1.5 as 2,
    // and 0.5 as 0, which is no usable count. The largest count accepted is 999.
    const double rounded = std::nearbyint(v);
    if (rounded >= 1000) {
        matrixCritical("Data Over Flow  Max = 1000");
        return 0;
    }
    // A count below 1 (or no number) lets no entry begin.
    return rounded >= 1 ? static_cast<int>(rounded) : 0;
}

void frmMatrixData::txtNretu_LostFocus() { n = count(txtNretu); }

// Throws away the values entered so far and sizes the table from n and m. With n = 2 and m = 3 it
// gets 3 rows of 3 zeros: two coefficients and the constant. Needs n and m read beforehand.
void frmMatrixData::restart()
{
    row = 1;
    column = 1;
    table.assign(static_cast<size_t>(m), bas_MatrixKeisan::Equation(static_cast<size_t>(n) + 1, 0.0));
    cmdWrite->setEnabled(false);
    nameCoefficient();
}

// Puts the current position on the label and into the field name given to the entry rule, so both
// name the same coefficient, such as "(2,1)". Has to run after each change of row or column.
void frmMatrixData::nameCoefficient()
{
    const std::string name = "(" + std::to_string(row) + "," + std::to_string(column) + ")";
    lblA->setText(qs(name + " ="));
    zv::ui::numberEntry(txtA, "係数 " + name, valueKind());
}

void frmMatrixData::txtMgyou_LostFocus()
{
    m = count(txtMgyou);
    if (m == 0)
        return;
    if (n > 0 && m < n) {
        matrixCritical("未知数が多いか、方程式が少なすぎます。");
        txtNretu->setFocus();
    }
    restart();
}

// Reads both counts again instead of relying on the lost-focus handlers, since Enter arrives while
// txtMgyou still has the focus. Moving the focus to txtA then leaves txtMgyou, and
// txtMgyou_LostFocus compares m with n.
void frmMatrixData::txtMgyou_Enter()
{
    if (!zv::ui::entriesAccepted(this))
        return;
    n = count(txtNretu);
    m = count(txtMgyou);
    // The coefficients begin only with usable counts.
    if (n == 0 || m == 0)
        return;
    restart();
    Frame4->hide();
    Frame3->show();
    txtA->setFocus();
}

void frmMatrixData::txtA_Enter()
{
    // After the last coefficient of a row column is n + 1, and after the last constant row is m +
    // 1; neither has a coefficient cell in the table.
    if (row > m || column > n)
        return;
    if (!zv::ui::entriesAccepted(this))
        return;
    table[static_cast<size_t>(row - 1)][static_cast<size_t>(column - 1)] = zv::text::Val(txtA->text().toStdString());
    txtA->clear();
    ++column;
    // With n = 2, storing (1,2) makes column 3, so the constant L1 is asked next. row stays as it
    // is until txtL_Enter has stored that constant.
    if (column > n) {
        Frame3->hide();
        Frame4->show();
        lblL->setText(qs("L" + std::to_string(row) + " = "));
        zv::ui::numberEntry(txtL, "定数項 L" + std::to_string(row), valueKind());
        txtL->setFocus();
    }
    nameCoefficient();
}

void frmMatrixData::txtL_Enter()
{
    if (row > m)
        return;
    if (!zv::ui::entriesAccepted(this))
        return;
    // Index n is the cell behind the n coefficients, the one that restart adds with its n + 1.
    table[static_cast<size_t>(row - 1)][static_cast<size_t>(n)] = zv::text::Val(txtL->text().toStdString());
    txtL->clear();
    ++row;
    Frame4->hide();
    // The last constant ends the entry: with m = 3, row is now 4. Otherwise column goes back to 1
    // before the name is made, so the label shows the first coefficient of the new row.
    if (row == m + 1) {
        Frame3->hide();
        cmdWrite->setEnabled(true);
        cmdWrite->setFocus();
        return;
    }
    Frame3->show();
    column = 1;
    nameCoefficient();
    txtA->setFocus();
}

void frmMatrixData::cmdWrite_Click()
{
    if (!zv::ui::entriesAccepted(this))
        return;
    try {
        bas_MatrixKeisan::WriteDataFile(zv::site::gs().GenbaFolder, zv::site::gs().WorkName, n, table);
    } catch (const zv::text::RuntimeError& e) {
        // After a failed write the window stays open with its table, so the button can be pressed
        // again. The shared abort flag is put back to 0 so that this error does not linger in it.
        zv::site::bas_GenbaKanri::ShowError(e);
        zv::site::gs().AbortFlag = 0;
        return;
    }
    unload();
}

}  // namespace zv::zorvatrine::plane
