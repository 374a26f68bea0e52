/*
 * Computes direction angles and distances between two typed plane points in the coordinate system
 * held in the shared state. Enter leads through the four boxes in a ring, and leaving the last one
 * with an acceptable value starts Calculate. The system is chosen in a combo box whose choice is
 * written to AreaNo at once; Calculate reads it from there and not from the combo's text.
 */
#include "frmST_Keisan2.h"

#include "control/adjust/bas_ST_Keisan.h"
#include "GeodesyData.h"
#include "OnePointBoxes.h"
#include "site/Globals.h"
#include "text/Cp932.h"
#include "text/LegacyText.h"
#include "ui/Controls.h"
#include "ui/EntryRule.h"
#include "ui/EventHooks.h"
#include "ui/Fonts.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zv::zorvatrine::geodesy {

using zv::ui::qs;

frmST_Keisan2::frmST_Keisan2(QWidget* parent) : zv::ui::Form(parent)
{
    using namespace zv::ui;
    setObjectName("frmST_Keisan2");
    setCaption("座標による距離・方向角の計算");
    setFont(japaneseFont(9));

    makeLabel(this, "lblArea", "座標系 =", {120, 165, 900, 255});
    Combo1 = makeCombo(this, "Combo1", {1020, 120, 900, 330}, false);
    lblSekaiSokuti = makeLabel(this, "lblSekaiSokuti", "", {2280, 120, 2400, 330});
    lblSekaiSokuti->setFont(designFont("ＭＳ ゴシック", 12, true));

    makeLabel(this, "lblX1", "X1=", {120, 585, 420, 255});
    txtX1 = makeTextBox(this, "txtX1", {540, 540, 1800, 315});
    makeLabel(this, "lblY1", "Y1=", {2520, 585, 420, 255});
    txtY1 = makeTextBox(this, "txtY1", {2940, 540, 1800, 315});
    makeLabel(this, "lblX2", "X2=", {120, 945, 420, 255});
    txtX2 = makeTextBox(this, "txtX2", {540, 900, 1800, 315});
    makeLabel(this, "lblY2", "Y2=", {2520, 945, 420, 255});
    txtY2 = makeTextBox(this, "txtY2", {2940, 900, 1800, 315});

    QGroupBox* result = makeFrame(this, "fraResult", "計算結果", {120, 1320, 5760, 1080});
    makeLabel(result, "lblT12", "方向角12 =", {120, 330, 1000, 255});
    txtT12 = makeTextBox(result, "txtT12", {1140, 285, 1800, 315});
    makeLabel(result, "lblS1", "平面距離 =", {3000, 330, 960, 255});
    txtS1 = makeTextBox(result, "txtS1", {3960, 285, 1680, 315});
    makeLabel(result, "lblT21", "方向角21 =", {120, 690, 1000, 255});
    txtT21 = makeTextBox(result, "txtT21", {1140, 645, 1800, 315});
    makeLabel(result, "lblS2", "球面距離 =", {3000, 690, 960, 255});
    txtS2 = makeTextBox(result, "txtS2", {3960, 645, 1680, 315});
    const QFont gothic = designFont("ＭＳ ゴシック", 9.75);
    for (QLineEdit* box : {txtT12, txtS1, txtT21, txtS2}) {
        box->setFont(gothic);
        box->setReadOnly(true);
    }
    for (QLineEdit* box : {txtX1, txtY1, txtX2, txtY2})
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    cmdClear = makeButton(this, "cmdClear", "データクリア", {2700, 2520, 1500, 375});
    cmdEnd = makeButton(this, "cmdEnd", "終了", {4380, 2520, 1500, 375});

    hookNumberBoxes({txtX1, txtY1, txtX2, txtY2}, [this](QLineEdit* box) { boxEnter(box); });
    markNumberBoxes({{txtX1, "X1"}, {txtY1, "Y1"}, {txtX2, "X2"}, {txtY2, "Y2"}});
    zv::ui::NumberKind system;
    // The typed system is a whole number from 0 to 19, the same range that Form_Load puts in the
    // list.
    system.decimals = 0;
    system.min = 0;
    system.max = 19;
    zv::ui::numberEntry(Combo1->lineEdit(), "座標系", system);
    onLostFocus(txtX1, [this] { txtX1_LostFocus(); });
    onLostFocus(txtY1, [this] { txtY1_LostFocus(); });
    onLostFocus(txtX2, [this] { txtX2_LostFocus(); });
    onLostFocus(txtY2, [this] { txtY2_LostFocus(); });
    onLostFocus(Combo1, [this] { Combo1_LostFocus(); });
    // Enter in the system box goes on to X1 without choosing anything; AreaNo changes only in
    // Combo1_Click.
    onKeyPress(Combo1, [this](int& key) {
        if (key == 13) {
            key = 0;
            txtX1->setFocus();
        }
    });
    // QComboBox emits activated only for a choice by the user, so filling the list and setting its
    // text in Form_Load do not write AreaNo. The overload taking the index is picked explicitly.
    connect(Combo1, qOverload<int>(&QComboBox::activated), this, [this](int index) { Combo1_Click(index); });
    connect(cmdClear, &QPushButton::clicked, this, [this] { cmdClear_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

void frmST_Keisan2::Form_Load()
{
    Move(4500, 1100, 6105, 3465);
    ShowDatumLabel();
    Combo1->clear();
    // Twenty entries, 0 to 19, each padded to two columns (\" 9\", \"10\"). The line after the
    // loop adds 0 once more at the end, which makes index 20 a second way to choose system 0.
    for (int n = 0; n <= 19; ++n)
        Combo1->addItem(qs(zv::text::padLeft(std::to_string(n), 2)));
    Combo1->addItem(" 0");
    // The selection is dropped first, then the system in use is put in as plain text, so the box
    // shows it without any entry being chosen.
    Combo1->setCurrentIndex(-1);
    Combo1->setEditText(qs(zv::text::padLeft(std::to_string(zv::site::gs().AreaNo), 2)));
}

// System 0 stands for an arbitrary plane; any other number shows the world datum. Must be called
// again after each change of AreaNo.
void frmST_Keisan2::ShowDatumLabel()
{
    lblSekaiSokuti->setText(zv::site::gs().AreaNo != 0 ? "世 界 測 地 系" : "任 意 座 標 系");
}

void frmST_Keisan2::Combo1_Click(int index)
{
    // The number is read from the entry's text, not taken from its index: the last entry, index
    // 20, gives 0 and not 20.
    const double number = zv::text::Val(Combo1->itemText(index).toStdString());
    zv::site::gs().AreaNo = static_cast<int16_t>(number);
    ShowDatumLabel();
    txtX1->setFocus();
}

void frmST_Keisan2::Combo1_LostFocus()
{
    // The text is tidied; only a choice from the list changes the system in use.
    // A refused system has had its message as the list was left, and stays as typed.
    if (!zv::ui::entryAccepted(Combo1->lineEdit()))
        return;
    calculateShowingErrors([this] {
        Combo1->setEditText(qs(zv::text::plainNumber(zv::text::Val(Combo1->currentText().toStdString()))));
    });
}

// Enter in X1 starts a new pair, so the old results go first. Enter in Y2 returns to X1, and the
// loss of focus this causes in Y2 triggers the calculation.
void frmST_Keisan2::boxEnter(QLineEdit* box)
{
    if (box == txtX1) {
        ClearResults();
        txtY1->setFocus();
    } else if (box == txtY1) {
        txtX2->setFocus();
    } else if (box == txtX2) {
        txtY2->setFocus();
    } else {
        txtX1->setFocus();
    }
}

void frmST_Keisan2::txtX1_LostFocus() { normaliseBox(txtX1); }
void frmST_Keisan2::txtY1_LostFocus() { normaliseBox(txtY1); }
void frmST_Keisan2::txtX2_LostFocus() { normaliseBox(txtX2); }

// The only box whose departure computes. A value that normaliseBox does not accept leaves the
// results untouched.
void frmST_Keisan2::txtY2_LostFocus()
{
    if (normaliseBox(txtY2))
        Calculate();
}

// Clears points and results but not the coordinate system, which stays chosen for the next pair.
void frmST_Keisan2::cmdClear_Click()
{
    for (QLineEdit* box : {txtX1, txtY1, txtX2, txtY2})
        box->clear();
    ClearResults();
    txtX1->setFocus();
}

void frmST_Keisan2::cmdEnd_Click() { unload(); }

void frmST_Keisan2::ClearResults()
{
    for (QLineEdit* box : {txtT12, txtS1, txtS2, txtT21})
        box->clear();
}

// Works from the boxes and the shared system number, after the entry rules of the whole window,
// the system box included, have been met.
void frmST_Keisan2::Calculate()
{
    if (!zv::ui::entriesAccepted(this))
        return;
    zv::site::gs().AbortFlag = 0;
    calculateShowingErrors([this] {
        const auto line = zv::control::bas_ST_Keisan::stLine(zv::site::gs().AreaNo, boxValue(txtX1), boxValue(txtY1),
                                                             boxValue(txtX2), boxValue(txtY2));
        // Both angles are turned into text before the first result box is set, so an error there
        // leaves all four as they were.
        const std::string T12 = angleBoxText(line.T12, 3);
        const std::string T21 = angleBoxText(line.T21, 3);
        txtS1->setText(qs(lengthBoxText(line.S)));
        txtS2->setText(qs(lengthBoxText(line.S2)));
        txtT12->setText(qs(T12));
        txtT21->setText(qs(T21));
    });
    // Back to the first box for the next pair; the results stay readable until Enter is pressed in
    // X1.
    txtX1->setFocus();
}

}  // namespace zv::zorvatrine::geodesy
