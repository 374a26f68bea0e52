/*
 * Lays out three detail windows and moves their values to and from the shared site::gs().Drawing
 * settings. Each constructor makes the controls and wires their events, and Form_Load fills them
 * when the window loads. In the height and mark windows, OK checks the entries, reads them into a
 * copy of the settings and hands that copy to storeAndSave; OK closes the window only if this
 * succeeds. The colour window touches no settings itself and passes the clicked colour to the
 * callback it was given.
 */
#include "PointdrafterWindows.h"

#include "calc/fun_Dbl_Format.h"
#include "control/forms/DrawingDetailFields.h"
#include "dxf/bas_DXF_Const.h"
#include "dxf/bas_Pointdrafter.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"
#include "ui/PictureBox.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace zv::pointdrafter {

namespace {

// The OK handlers read this text back, so a value goes through a load and an OK with one decimal.
std::string oneDecimal(double v) { return calc::fun_Dbl_Format::Dbl_Format(v, 3, 1); }

// Called inside the try blocks of the OK handlers, which catch text::RuntimeError and keep the
// window open.
double boxNumber(const QLineEdit* box) { return text::checked(text::Val(box->text().toStdString())); }

// Enter moves the focus to `next` and is swallowed.
void enterTo(QWidget* from, QWidget* next)
{
    // The handler gets the key by reference: writing 0 to it swallows the key, and keys other than
    // 13 (Enter) pass unchanged.
    ui::onKeyPress(from, [next](int& key) {
        if (key == 13) {
            key = 0;
            next->setFocus();
        }
    });
}

}  // namespace

// ---- colour window ----------------------------------------------------------------

frmTrvColor::frmTrvColor(std::function<void(int32_t)> picked, QWidget* parent)
    : ui::Form(parent), picked_(std::move(picked))
{
    setObjectName("frmTrvColor");
    setCaption("色の設定");
    setFont(ui::japaneseFont(9));
    for (int i = 0; i < 16; ++i) {
        // Rows are 330 apart. The last one, i = 15, starts at 240 + 4950 = 5190 and its swatch
        // ends at 5475, just above the CAN button at 5580; a further row would run into the
        // button.
        const int top = 240 + i * 330;
        lblColor[size_t(i)] =
            ui::makeLabel(this, ui::arrayName("lblColor", i), dxf::bas_DXF_Const::pickerColours()[size_t(i)].label, {120, top + 30, 1400, 255});
        lblColor[size_t(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Picture1[size_t(i)] = ui::makePicture(this, ui::arrayName("Picture1", i), {1620, top, 900, 285});
        // i is captured by value, so each swatch keeps its own index after the loop ends.
        Picture1[size_t(i)]->onClick = [this, i] { Picture1_Click(i); };
    }
    cmdCAN = ui::makeButton(this, "cmdCAN", "CAN", {840, 5580, 1200, 375});
    connect(cmdCAN, &QPushButton::clicked, this, [this] { cmdCAN_Click(); });
}

void frmTrvColor::Form_Load()
{
    setHeight(6510);
    setWidth(3060);
    // Label, swatch and click all use the same index into pickerColours(), so the table needs at
    // least 16 entries and its order fixes the order on screen.
    for (int i = 0; i < 16; ++i)
        Picture1[size_t(i)]->setBackColor(uint32_t(dxf::bas_DXF_Const::pickerColours()[size_t(i)].colour));
}

void frmTrvColor::Picture1_Click(int index)
{
    // Calling an empty std::function would throw, so a window made without a callback just closes.
    // The callback runs before unload(), while the window is still open.
    if (picked_)
        picked_(dxf::bas_DXF_Const::pickerColours().at(size_t(index)).colour);
    unload();
}

void frmTrvColor::cmdCAN_Click() { unload(); }

// ---- height window ----------------------------------------------------------------

frmTrvHyoukouSyousai::frmTrvHyoukouSyousai(QWidget* parent) : ui::Form(parent)
{
    setObjectName("frmTrvHyoukouSyousai");
    setCaption("標高データ 詳細設定");
    setFont(ui::japaneseFont(9));
    const auto right = [](QLabel* l) { l->setAlignment(Qt::AlignRight | Qt::AlignVCenter); };
    right(ui::makeLabel(this, "Label1", "文字高 ：", {120, 165, 1300, 255}));
    txtMoziSize = ui::makeTextBox(this, "txtMoziSize", {1500, 120, 700, 315});
    ui::makeLabel(this, "Label2", "㎜", {2260, 165, 400, 255});
    right(ui::makeLabel(this, "Label3", "ﾏｰｸとの離れ ：", {120, 525, 1300, 255}));
    txtMoziSpace = ui::makeTextBox(this, "txtMoziSpace", {1500, 480, 700, 315});
    ui::makeLabel(this, "Label4", "㎜", {2260, 525, 400, 255});
    right(ui::makeLabel(this, "Label5", "表示桁 ：", {120, 885, 1300, 255}));
    Combo1 = ui::makeCombo(this, "Combo1", {1500, 840, 700, 315}, false);
    cmdEND = ui::makeButton(this, "cmdEND", "OK", {1500, 1200, 1200, 330});
    // Plain numbers ("2,5" was 2, "abc" 0, without a word); the digits are a whole number
    // the list then holds to 0 to 3.
    ui::numberEntry(txtMoziSize, "文字高");
    ui::numberEntry(txtMoziSpace, "ﾏｰｸとの離れ");
    // The entry rule lets through the whole 16-bit range, and the limit of 0 to 3 is applied on
    // OK: a typed 7 is stored as 3, a -1 as 0.
    ui::NumberKind digits;
    digits.min = -32768;
    digits.max = 32767;
    // Combo1 has to stay editable, for Qt gives a combo box a line edit only then.
    ui::numberEntry(Combo1->lineEdit(), "表示桁", digits);

    for (QLineEdit* box : {txtMoziSize, txtMoziSpace})
        ui::onGotFocus(box, [box] { ui::selectAll(box); });
    enterTo(txtMoziSize, txtMoziSpace);
    enterTo(txtMoziSpace, Combo1);
    connect(Combo1, qOverload<int>(&QComboBox::activated), this, [this](int) { cmdEND->setFocus(); });
    ui::onKeyPress(Combo1, [this](int& key) {
        if (key == 13)
            key = 0;
        // Runs for each key press, not for Enter alone; only Enter is swallowed first.
        cmdEND->setFocus();
    });
    connect(cmdEND, &QPushButton::clicked, this, [this] { cmdEND_Click(); });
}

void frmTrvHyoukouSyousai::Form_Load()
{
    // Tall enough that the OK button shows inside a window manager's frame.
    setHeight(1980);
    setWidth(3040);
    // Emptied first, so that a second load does not list the digits twice.
    Combo1->clear();
    for (const char* item : {"0", "1", "2", "3"})
        Combo1->addItem(ui::qs(item));
    const auto& h = site::gs().Drawing.Height;
    txtMoziSize->setText(ui::qs(oneDecimal(h.TextHeight)));
    txtMoziSpace->setText(ui::qs(oneDecimal(h.Distance)));
    // Set as text and not as an index, so a stored value outside the list would still be shown as
    // it is.
    Combo1->setEditText(QString::number(h.Decimals));
}

void frmTrvHyoukouSyousai::cmdEND_Click()
{
    // Comes before any reading: refused entries leave both the window and the settings as they
    // were.
    if (!ui::entriesAccepted(this))
        return;
    // A copy, not a reference. The shared settings stay untouched if a number cannot be read, and
    // storeAndSave needs the old and the new values apart.
    auto h = site::gs().Drawing.Height;
    try {
        const double size = boxNumber(txtMoziSize), space = boxNumber(txtMoziSpace);
        // The formatter writes 0 to 3 decimals; anything else is not a choice of the list.
        const int16_t decimals = std::clamp<int16_t>(text::CInt(text::Val(Combo1->currentText().toStdString())), 0, 3);
        // The copy is filled only after all three values have been read.
        h.TextHeight = size;
        h.Distance = space;
        h.Decimals = decimals;
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        return;
    }
    // A file that cannot be written (a full disk) leaves the setting as it was too.
    if (!control::forms::detail_fields::storeAndSave(site::gs().Drawing.Height, h,
                                                     dxf::bas_Pointdrafter::SaveHeightSettings))
        return;
    unload();
}

// ---- mark window ------------------------------------------------------------------

frmTrvMarkSyousai_1::frmTrvMarkSyousai_1(QWidget* parent) : ui::Form(parent)
{
    setObjectName("frmTrvMarkSyousai_1");
    setCaption(" マーク 詳細設定");
    setFont(ui::japaneseFont(9));
    const auto right = [](QLabel* l) { l->setAlignment(Qt::AlignRight | Qt::AlignVCenter); };
    right(ui::makeLabel(this, "Label1", "形状 ：", {120, 165, 900, 255}));
    Combo1 = ui::makeCombo(this, "Combo1", {1080, 120, 900, 315}, true);
    // Label, box and unit of the inner diameter are kept as members because showInner switches
    // them together.
    lblNaikei = ui::makeLabel(this, "lblNaikei", "内径 ：", {120, 525, 900, 255});
    right(lblNaikei);
    txtNaikei = ui::makeTextBox(this, "txtNaikei", {1080, 480, 700, 315});
    lblNaikeiUnit = ui::makeLabel(this, "lblNaikeiUnit", "㎜", {1840, 525, 400, 255});
    right(ui::makeLabel(this, "Label3", "外径 ：", {120, 885, 900, 255}));
    txtGaikei = ui::makeTextBox(this, "txtGaikei", {1080, 840, 700, 315});
    ui::makeLabel(this, "Label4", "㎜", {1840, 885, 400, 255});
    cmdEND = ui::makeButton(this, "cmdEND", "OK", {1080, 1200, 1080, 330});
    ui::numberEntry(txtNaikei, "内径");
    ui::numberEntry(txtGaikei, "外径");

    for (QLineEdit* box : {txtNaikei, txtGaikei})
        ui::onGotFocus(box, [box] { ui::selectAll(box); });
    enterTo(txtNaikei, txtGaikei);
    enterTo(txtGaikei, cmdEND);
    // activated comes only from a choice by the user. The setCurrentIndex in Form_Load therefore
    // does not run Combo1_Click, which would set the stored inner diameter to 0 for a single
    // circle.
    connect(Combo1, qOverload<int>(&QComboBox::activated), this, [this](int) { Combo1_Click(); });
    ui::onKeyPress(Combo1, [this](int& key) {
        if (key != 13)
            return;
        key = 0;
        if (doubleCircle())
            txtGaikei->setFocus();
        else
            cmdEND->setFocus();
    });
    connect(cmdEND, &QPushButton::clicked, this, [this] { cmdEND_Click(); });
}

bool frmTrvMarkSyousai_1::doubleCircle() const
{
    // The list items start with a blank, hence the trimming. Any text other than the single circle
    // counts as the double one, an empty text too.
    return text::trimmed(Combo1->currentText().toStdString()) != "○";
}

void frmTrvMarkSyousai_1::showInner(bool on)
{
    lblNaikei->setVisible(on);
    txtNaikei->setVisible(on);
    lblNaikeiUnit->setVisible(on);
}

void frmTrvMarkSyousai_1::Form_Load()
{
    // Tall enough that the OK button shows inside a window manager's frame.
    setHeight(1980);
    setWidth(2460);
    Combo1->clear();
    Combo1->addItem(ui::qs(" ◎"));
    Combo1->addItem(ui::qs(" ○"));
    const auto& m = site::gs().Drawing.Mark;
    // A stored shape that is not the single circle, such as an empty one, selects the double
    // circle at index 0.
    Combo1->setCurrentIndex(text::trimmed(m.KnownShape) == "○" ? 1 : 0);
    // Has to follow setCurrentIndex, since doubleCircle() reads the text now selected.
    showInner(doubleCircle());
    txtNaikei->setText(ui::qs(oneDecimal(m.KnownInner)));
    txtGaikei->setText(ui::qs(oneDecimal(m.KnownOuter)));
}

void frmTrvMarkSyousai_1::Combo1_Click()
{
    if (doubleCircle()) {
        // Shown before it gets the focus, so that the box is visible by then.
        showInner(true);
        txtNaikei->setFocus();
    } else {
        showInner(false);
        site::gs().Drawing.Mark.KnownInner = 0;
        txtGaikei->setFocus();
    }
}

void frmTrvMarkSyousai_1::cmdEND_Click()
{
    if (!ui::entriesAccepted(this))
        return;
    auto m = site::gs().Drawing.Mark;
    try {
        // With a single circle the hidden box may still hold an old number; it is not read, and 0
        // is stored instead.
        const double inner = doubleCircle() ? boxNumber(txtNaikei) : 0;
        const double outer = boxNumber(txtGaikei);
        // Stored with the leading blank of the list item, so code that compares KnownShape has to
        // trim it, as Form_Load does.
        m.KnownShape = Combo1->currentText().toStdString();
        m.KnownInner = inner;
        m.KnownOuter = outer;
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        return;
    }
    // A file that cannot be written (a full disk) leaves the setting as it was too.
    if (!control::forms::detail_fields::storeAndSave(site::gs().Drawing.Mark, m, dxf::bas_Pointdrafter::SaveMarkSettings))
        return;
    // Reached only when storeAndSave succeeded; after a failure the window stays open with the
    // entries still in it.
    unload();
}

}  // namespace zv::pointdrafter
