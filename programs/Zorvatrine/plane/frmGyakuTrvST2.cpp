/*
 * Calculates distance and direction from a typed base to a typed sight point and shows them
 * without keeping a record. Enter leads through the boxes in coordinateEnter, and the calculation
 * starts when txtY2 loses the focus, not from a button of its own. CalcKind then decides what is
 * typed next: both points again, another sight from the same base, or a chain in which cmdNEXT
 * turns the sight into the next base. The number of decimals is kept in the program-wide
 * CoordDecimals, which other windows use too.
 */
#include "frmGyakuTrvST2.h"

#include "calc/sub_Gyaku.h"
#include "GyakuTrvST.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace zv::zorvatrine::plane {

using zv::ui::qs;

// Builds the controls and connects their events; Form_Load sets the starting kind and decimals.
frmGyakuTrvST2::frmGyakuTrvST2(QWidget* parent) : zv::ui::Form(parent)
{
    using namespace zv::ui;
    setObjectName("frmGyakuTrvST2");
    setCaption("逆座標（Ｓ・Ｔ）計算");
    setFont(japaneseFont(9));

    makeLabel(this, "lblKind", "計算の種類 ：", {120, 150, 1320, 255});
    Option1 = makeOption(this, "Option1", "単独", {1440, 135, 840, 285});
    Option2 = makeOption(this, "Option2", "放射", {2340, 135, 840, 285});
    Option3 = makeOption(this, "Option3", "連続", {3240, 135, 840, 285});
    makeLabel(this, "lblDecimals", "計算桁小数点以下 ：", {120, 540, 1900, 255});
    Opt3 = makeOption(this, "Opt3", "３位", {2100, 525, 840, 285});
    Opt6 = makeOption(this, "Opt6", "６位", {3000, 525, 840, 285});
    // The five options have the same parent, and Qt would treat them as one exclusive set. The two
    // groups let a kind and a number of decimals be chosen independently.
    auto* kinds = new QButtonGroup(this);
    for (auto* o : {Option1, Option2, Option3})
        kinds->addButton(o);
    auto* decimals = new QButtonGroup(this);
    decimals->addButton(Opt3);
    decimals->addButton(Opt6);

    makeLabel(this, "lblXY", "Ｘ                    Ｙ", {1560, 960, 2800, 255});
    makeLabel(this, "lblKiten", "基点 ：", {120, 1290, 800, 255});
    txtX1 = makeTextBox(this, "txtX1", {900, 1245, 1680, 315});
    txtY1 = makeTextBox(this, "txtY1", {2700, 1245, 1680, 315});
    makeLabel(this, "lblSiten", "視点 ：", {120, 1710, 800, 255});
    txtX2 = makeTextBox(this, "txtX2", {900, 1665, 1680, 315});
    txtY2 = makeTextBox(this, "txtY2", {2700, 1665, 1680, 315});
    txtX1->setMaxLength(14);
    txtY1->setMaxLength(14);
    // Entering a box selects its text, so typing replaces the old value. That matters for the
    // radial kind, where txtX2 and txtY2 still hold the previous sight point.
    for (auto* box : {txtX1, txtY1, txtX2, txtY2}) {
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        onGotFocus(box, [box] { zv::ui::selectAll(box); });
        onKeyPress(box, [this, box](int& key) {
            if (key == 13) {
                key = 0;
                coordinateEnter(box);
            }
        });
    }
    zv::ui::numberEntry(txtX1, "基点 Ｘ");
    zv::ui::numberEntry(txtY1, "基点 Ｙ");
    zv::ui::numberEntry(txtX2, "視点 Ｘ");
    zv::ui::numberEntry(txtY2, "視点 Ｙ");
    // txtY1 has no such handler: leaving it neither clears nor calculates anything.
    onLostFocus(txtX1, [this] { txtX1_LostFocus(); });
    onLostFocus(txtX2, [this] { txtX2_LostFocus(); });
    onLostFocus(txtY2, [this] { txtY2_LostFocus(); });

    auto* result = makeFrame(this, "fraResult", "計算結果", {120, 2160, 4260, 1200});
    makeLabel(result, "lblPS", "距  離 =", {120, 345, 900, 255});
    txtPS = makeTextBox(result, "txtPS", {1080, 300, 3000, 315});
    makeLabel(result, "lblPT", "方向角 =", {120, 765, 900, 255});
    txtPT = makeTextBox(result, "txtPT", {1080, 720, 3000, 315});
    const QFont gothic = designFont("ＭＳ ゴシック", 9);
    for (auto* box : {txtPS, txtPT})
        box->setFont(gothic);

    cmdKitenHenkou = makeButton(this, "cmdKitenHenkou", "基点変更", {120, 3600, 1320, 420});
    cmdNEXT = makeButton(this, "cmdNEXT", "次へ", {1590, 3600, 1320, 420});
    cmdEnd = makeButton(this, "cmdEnd", "終了", {3060, 3600, 1320, 420});

    connect(Option1, &QRadioButton::clicked, this, [this] { Option1_Click(); });
    connect(Option2, &QRadioButton::clicked, this, [this] { Option2_Click(); });
    connect(Option3, &QRadioButton::clicked, this, [this] { Option3_Click(); });
    connect(Opt3, &QRadioButton::clicked, this, [this] { Opt3_Click(); });
    connect(Opt6, &QRadioButton::clicked, this, [this] { Opt6_Click(); });
    connect(cmdKitenHenkou, &QPushButton::clicked, this, [this] { cmdKitenHenkou_Click(); });
    connect(cmdNEXT, &QPushButton::clicked, this, [this] { cmdNEXT_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

// setChecked does not emit clicked, so both handlers are called by hand. Opening the window
// therefore also sets the program-wide number of decimals to 3.
void frmGyakuTrvST2::Form_Load()
{
    Move(4500, 1100, 4720, 5190);
    Opt3->setChecked(true);
    Opt3_Click();
    Option1->setChecked(true);
    Option1_Click();
    txtPS->setReadOnly(true);
    txtPT->setReadOnly(true);
}

void frmGyakuTrvST2::Opt3_Click() { zv::site::gs().CoordDecimals = 3; }

// Changes the setting for later calculations; a result already shown keeps its digits until
// ShowResult runs again.
void frmGyakuTrvST2::Opt6_Click()
{
    zv::site::gs().CoordDecimals = 6;
    txtX1->setFocus();
}

// The single kind needs neither extra button, as each calculation starts from a new base. The
// focus is left where it is, unlike in the other two kinds.
void frmGyakuTrvST2::Option1_Click()
{
    CalcKind = 1;
    cmdKitenHenkou->setVisible(false);
    cmdNEXT->setVisible(false);
    ClearInput();
}

void frmGyakuTrvST2::Option2_Click()
{
    CalcKind = 2;
    // Hidden until txtY2_LostFocus shows it, since there is no base to change before the first
    // pair has been entered.
    cmdKitenHenkou->setVisible(false);
    cmdNEXT->setVisible(false);
    ClearInput();
    txtX1->setFocus();
}

void frmGyakuTrvST2::Option3_Click()
{
    CalcKind = 3;
    cmdKitenHenkou->setVisible(false);
    cmdNEXT->setVisible(true);
    ClearInput();
    txtX1->setFocus();
}

// The order is X1, Y1, X2, Y2. From txtY2 the single kind returns to txtX1, the radial kind to
// txtX2 with its base kept, and the chain goes to cmdNEXT. Moving the focus away from txtY2 is
// also what sets off the calculation.
void frmGyakuTrvST2::coordinateEnter(QLineEdit* box)
{
    if (box == txtX1)
        txtY1->setFocus();
    else if (box == txtY1)
        txtX2->setFocus();
    else if (box == txtX2)
        txtY2->setFocus();
    else if (CalcKind == 1)
        txtX1->setFocus();
    else if (CalcKind == 2)
        txtX2->setFocus();
    else
        cmdNEXT->setFocus();
}

// In the single kind leaving this box begins a new pair, so the old result must not stay beside
// it. The other kinds clear it when txtX2 is left.
void frmGyakuTrvST2::txtX1_LostFocus()
{
    if (CalcKind == 1)
        ClearResult();
}

void frmGyakuTrvST2::txtX2_LostFocus() { ClearResult(); }

// Calculates whenever the last box is left, by Enter, Tab or mouse. The base change button appears
// even if ShowResult stopped without a result.
void frmGyakuTrvST2::txtY2_LostFocus()
{
    ShowResult();
    if (CalcKind == 2 || CalcKind == 3)
        cmdKitenHenkou->setVisible(true);
}

void frmGyakuTrvST2::cmdKitenHenkou_Click()
{
    ClearInput();
    txtX1->setFocus();
}

// Moves the chain on by one point. With base (0, 0) and sight (10, 5) the base becomes (10, 5) and
// the sight boxes are empty. The copy has to come before the clearing.
void frmGyakuTrvST2::cmdNEXT_Click()
{
    txtX1->setText(txtX2->text());
    txtY1->setText(txtY2->text());
    txtX2->clear();
    txtY2->clear();
    ClearResult();
    txtX2->setFocus();
}

void frmGyakuTrvST2::cmdEnd_Click() { unload(); }

void frmGyakuTrvST2::ClearInput()
{
    for (auto* box : {txtX1, txtY1, txtX2, txtY2})
        box->clear();
    ClearResult();
}

void frmGyakuTrvST2::ClearResult()
{
    txtPS->clear();
    txtPT->clear();
}

// Calculates sight minus base, so the direction runs from the base: (10, 20) to (16, 28) gives
// differences of 6 and 8 and a distance of 10. If the entries are not accepted it returns before
// touching the result boxes.
void frmGyakuTrvST2::ShowResult()
{
    if (!zv::ui::entriesAccepted(this))
        return;
    const auto value = [](QLineEdit* box) { return zv::text::Val(box->text().toStdString()); };
    try {
        const auto r = zv::calc::sub_Gyaku::Gyaku(value(txtX2) - value(txtX1), value(txtY2) - value(txtY1));
        const auto texts = GyakuTrvST::resultTexts(r.S, r.T, zv::site::gs().CoordDecimals == 3 ? 3 : 6);
        txtPS->setText(qs(texts.S));
        txtPT->setText(qs(texts.T));
    } catch (const zv::text::RuntimeError& e) {
        // A number too large for a distance: the common error box, the input stays.
        ClearResult();
        zv::site::bas_GenbaKanri::ShowError(e);
        // AbortFlag is shared by the whole program; resetting it after the error box keeps this
        // failure from standing as an abort elsewhere.
        zv::site::gs().AbortFlag = 0;
        return;
    }
    // Reached after a successful calculation only, so after an error the chain is not led on to
    // the next point from here.
    if (CalcKind == 3)
        cmdNEXT->setFocus();
}

}  // namespace zv::zorvatrine::plane
