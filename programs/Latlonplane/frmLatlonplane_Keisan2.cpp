/*
 * Builds the single-point window and runs it as a loop of two typed values, a result, and the
 * focus back on the first box. Enter only moves the focus; the conversion hangs on the second box
 * losing it. The two options give the same pair of boxes a new meaning, angles or metres, by
 * changing labels and entry rules. The system is a reference to the caller's value, so a choice
 * here reaches the caller at once, and that value must outlive the window.
 */
#include "frmLatlonplane_Keisan2.h"

#include "bas_latlonplane_keisan.h"
#include "site/bas_GenbaKanri.h"
#include "text/Cp932.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"
#include "ui/OpeningFocus.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace zv::latlonplane {

namespace {

// The list entries and the text set by showSystem share this two-column form, as in " 9".
std::string systemText(int system) { return text::padLeft(std::to_string(system), 2); }

// Val can raise RuntimeError, so the handlers call this inside a try block.
double valueOf(const QLineEdit* box) { return text::Val(box->text().toStdString()); }

}  // namespace

frmLatlonplane_Keisan2::frmLatlonplane_Keisan2(std::int16_t& system, QWidget* parent)
    : ui::Form(parent), system_(system)
{
    using namespace ui;
    setObjectName("frmLatlonplane_Keisan2");
    setCaption("BL ←→ XY 変換");
    setFont(japaneseFont(9));

    Frame2 = makeFrame(this, "Frame2", "計算方法", {120, 60, 2700, 900});
    Option1 = makeOption(Frame2, "Option1", "BL → XY 変換", {240, 270, 2300, 285});
    Option2 = makeOption(Frame2, "Option2", "XY → BL 変換", {240, 570, 2300, 285});
    auto* directions = new QButtonGroup(this);
    directions->addButton(Option1);
    directions->addButton(Option2);

    Label8 = makeLabel(this, "Label8", "座標系 =", {3000, 200, 900, 255});
    Combo1 = makeCombo(this, "Combo1", {3960, 150, 900, 330}, false);
    Label1 = makeLabel(this, "Label1", "世 界 測 地 系", {3000, 630, 2800, 255});
    Label1->setFont(japaneseFont(9, false, true));
    setForeColor(Label1, 0xFF0000);

    Frame1 = makeFrame(this, "Frame1", "", {120, 1020, 5760, 600});
    lblB = makeLabel(Frame1, "lblB", "Ｂ=", {120, 225, 500, 255});
    txtB = makeTextBox(Frame1, "txtB", {640, 180, 2000, 315});
    lblL = makeLabel(Frame1, "lblL", "Ｌ=", {2880, 225, 500, 255});
    txtL = makeTextBox(Frame1, "txtL", {3400, 180, 2000, 315});
    lblKAKU = makeLabel(this, "lblKAKU", "角度入力：（ 35°4′23.″1846 → 35.04231846 ）", {240, 1650, 5600, 240});
    lblKAKU->setFont(japaneseFont(8));
    setForeColor(lblKAKU, 0xFF0000);

    Frame3 = makeFrame(this, "Frame3", "計算結果", {120, 1950, 4300, 1650});
    lblX = makeLabel(Frame3, "lblX", "Ｘ =", {120, 315, 1450, 255});
    txtX = makeTextBox(Frame3, "txtX", {1600, 270, 2550, 315});
    lblY = makeLabel(Frame3, "lblY", "Ｙ =", {120, 675, 1450, 255});
    txtY = makeTextBox(Frame3, "txtY", {1600, 630, 2550, 315});
    Label9 = makeLabel(Frame3, "Label9", "真北方向角 =", {120, 1035, 1450, 255});
    txtG = makeTextBox(Frame3, "txtG", {1600, 990, 2550, 315});
    Label7 = makeLabel(Frame3, "Label7", "縮尺係数 =", {120, 1395, 1450, 255});
    txtM = makeTextBox(Frame3, "txtM", {1600, 1320, 2550, 315});
    // The result texts are padded with blanks to fixed widths, which line up only in a fixed-pitch
    // font.
    const QFont fixed = designFont("ＭＳ ゴシック", 9);
    for (QLabel* l : {lblX, lblY, Label9, Label7})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (QLineEdit* box : {txtX, txtY, txtG, txtM}) {
        box->setFont(fixed);
        box->setReadOnly(true);
    }
    for (QLineEdit* box : {txtB, txtL}) {
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        onGotFocus(box, [box] { ui::selectAll(box); });
    }

    cmdClear = makeButton(this, "cmdClear", "データクリア", {4560, 2280, 1380, 420});
    cmdEnd = makeButton(this, "cmdEnd", "終了", {4560, 3060, 1380, 420});

    // clicked comes from the user and not from setChecked, which is why Form_Load calls
    // Option1_Click itself.
    connect(Option1, &QRadioButton::clicked, this, [this] { Option1_Click(); });
    connect(Option2, &QRadioButton::clicked, this, [this] { Option2_Click(); });
    // activated is sent for a choice by the user only; showSystem can set the index without
    // changing the system.
    connect(Combo1, qOverload<int>(&QComboBox::activated), this, [this](int) { Combo1_Click(); });
    // Enter moves on to the first value. The combo loses the focus by this, so a typed system is
    // taken over before a value is entered.
    onKeyPress(Combo1, [this](int& key) {
        if (key == 13) {
            key = 0;
            txtB->setFocus();
        }
    });
    onLostFocus(Combo1, [this] { Combo1_LostFocus(); });
    // A typed system is a whole number of the box's two columns ("12,5" is no system, never
    // its leading 12); one that is not of the list is then passed over as before.
    {
        ui::NumberKind system;
        system.decimals = 0;
        system.min = 0;
        // Wider than the list, because a UTM zone such as 54 can stand in the box.
        // Combo1_LostFocus narrows what is typed to 1 to 19.
        system.max = 99;
        ui::numberEntry(Combo1->lineEdit(), "座標系", system);
    }
    // The window is a loop of two values typed and Enter: it opens on the first of them.
    setOpeningFocus(this, txtB);
    onKeyPress(txtB, [this](int& key) {
        if (key == 13) {
            key = 0;
            ClearResult();
            txtL->setFocus();
        }
    });
    onKeyPress(txtL, [this](int& key) {
        if (key == 13) {
            // No conversion is called here: moving the focus runs txtL_LostFocus, which does it.
            key = 0;
            txtB->setFocus();
        }
    });
    onLostFocus(txtB, [this] { txtB_LostFocus(); });
    onLostFocus(txtL, [this] { txtL_LostFocus(); });
    connect(cmdClear, &QPushButton::clicked, this, [this] { cmdClear_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

void frmLatlonplane_Keisan2::Form_Load()
{
    Move(4500, 1100, 6105, 4230);
    // Written through the reference, so the caller's system changes from 0 to 1 as well.
    if (system_ == 0)
        system_ = 1;
    Combo1->clear();
    // Entry s - 1 holds system s; showSystem and Combo1_Click count on this order.
    for (int s = 1; s <= 19; ++s)
        Combo1->addItem(ui::qs(systemText(s)));
    showSystem();
    Option1->setChecked(true);
    Option1_Click();
}

void frmLatlonplane_Keisan2::showSystem()
{
    // A UTM zone of the site is not in the list but shows in the box.
    const int at = system_ >= 1 && system_ <= 19 ? system_ - 1 : -1;
    // The index goes first because setting it also changes the edit text. For zone 54 the index is
    // -1, which empties the box, and the next line then writes "54".
    Combo1->setCurrentIndex(at);
    Combo1->setEditText(ui::qs(systemText(system_)));
}

void frmLatlonplane_Keisan2::Option1_Click()
{
    lblB->setText("Ｂ=");
    lblL->setText("Ｌ=");
    lblX->setText("Ｘ =");
    lblY->setText("Ｙ =");
    // The old digits would mean something else after the change: 36.3 is 36°30′ as an angle but
    // 36.3 m as a coordinate.
    ClearInput();
    ClearResult();
    lblKAKU->setVisible(true);
    ui::NumberKind angle;
    // The digits after the point are minutes and seconds, not a decimal fraction of a degree.
    angle.shape = ui::NumberKind::Shape::PackedAngle;
    ui::numberEntry(txtB, "緯度（Ｂ）", angle);
    ui::numberEntry(txtL, "経度（Ｌ）", angle);
}

void frmLatlonplane_Keisan2::Option2_Click()
{
    lblB->setText("Ｘ=");
    lblL->setText("Ｙ=");
    lblX->setText("緯度（Ｂ） =");
    lblY->setText("経度（Ｌ） =");
    lblKAKU->setVisible(false);
    ui::numberEntry(txtB, "Ｘ");
    ui::numberEntry(txtL, "Ｙ");
    ClearInput();
    ClearResult();
    txtB->setFocus();
}

void frmLatlonplane_Keisan2::Combo1_Click()
{
    system_ = static_cast<std::int16_t>(Combo1->currentIndex() + 1);
    Combo1->setEditText(ui::qs(systemText(system_)));
    txtB->setFocus();
}

void frmLatlonplane_Keisan2::Combo1_LostFocus()
{
    double typed = 0;
    try {
        typed = text::Val(Combo1->currentText().toStdString());
    } catch (const text::RuntimeError&) {
        // Text that is no number becomes 0, which fails the range test below and so leaves the
        // system alone.
        typed = 0;
    }
    // The range is tested before the cast, which is undefined for a double too large for int. The
    // last test refuses fractions such as 12.5.
    if (typed >= 1 && typed <= 19 && typed == static_cast<int>(typed))
        system_ = static_cast<std::int16_t>(typed);
    showSystem();
}

void frmLatlonplane_Keisan2::txtB_LostFocus()
{
    try {
        // The box is rewritten with the number as read, so it shows what the conversion will use.
        txtB->setText(ui::qs(text::plainNumber(valueOf(txtB))));
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
    // Done after an error too, since the result on show belongs to an earlier first value.
    ClearResult();
}

void frmLatlonplane_Keisan2::txtL_LostFocus()
{
    try {
        txtL->setText(ui::qs(text::plainNumber(valueOf(txtL))));
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        // Going on would read the same text again in the conversion and show the same error twice.
        return;
    }
    // Leaving with Tab converts just as Enter does, because the work is tied to the loss of focus.
    if (Option1->isChecked())
        ConvertBLtoXY();
    else if (Option2->isChecked())
        ConvertXYtoBL();
}

void frmLatlonplane_Keisan2::ConvertBLtoXY()
{
    try {
        // All four texts are made before the first box is set, so an error cannot leave a mixture
        // of old and new results.
        const auto r = bas_latlonplane_keisan::ConvertBLtoXY(system_, valueOf(txtB), valueOf(txtL));
        txtX->setText(ui::qs(r.X));
        txtY->setText(ui::qs(r.Y));
        txtG->setText(ui::qs(r.G));
        txtM->setText(ui::qs(r.M));
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
    // Reached after an error as well, so the loop always goes on from the first box.
    txtB->setFocus();
}

void frmLatlonplane_Keisan2::ConvertXYtoBL()
{
    try {
        const auto r = bas_latlonplane_keisan::ConvertXYtoBL(system_, valueOf(txtB), valueOf(txtL));
        // In this direction X and Y of the result hold latitude and longitude; Option2_Click has
        // set the labels to match.
        txtX->setText(ui::qs(r.X));
        txtY->setText(ui::qs(r.Y));
        txtG->setText(ui::qs(r.G));
        txtM->setText(ui::qs(r.M));
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
    txtB->setFocus();
}

// Direction and system stay as chosen; only values and results go.
void frmLatlonplane_Keisan2::cmdClear_Click()
{
    ClearInput();
    ClearResult();
}

void frmLatlonplane_Keisan2::cmdEnd_Click() { unload(); }

void frmLatlonplane_Keisan2::ClearInput()
{
    txtB->clear();
    txtL->clear();
}

void frmLatlonplane_Keisan2::ClearResult()
{
    for (QLineEdit* box : {txtX, txtY, txtG, txtM})
        box->clear();
}

}  // namespace zv::latlonplane
