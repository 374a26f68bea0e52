/*
 * Edits the coordinate grid of the network diagram: its interval, tick marks or full lines, and
 * the labels. Fields that do not apply to the current choice are hidden, and the Enter key skips
 * them as well. Form_Load copies the shared mesh settings into the fields; cmdEnd_Click checks
 * them one after the other into a copy and stores it only when all have passed.
 */
#include "control/forms/frmTrvMeshSyousai.h"

#include "control/forms/DrawingDetailFields.h"
#include "dxf/bas_Pointdrafter.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace zv::control::forms {

using namespace detail_fields;

frmTrvMeshSyousai::frmTrvMeshSyousai(QWidget* parent) : ui::Form(parent)
{
    setObjectName("frmTrvMeshSyousai");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setCaption("メッシュ 詳細設定");
    setFont(ui::japaneseFont(9));

    ui::makeLabel(this, "lblKankaku", "メッシュ間隔 ：", {120, 165, 1380, 255});
    // Built as an editable box: an interval missing from the list can be typed, and its line edit
    // gets an entry rule below.
    Combo1 = ui::makeCombo(this, "Combo1", {1500, 120, 1200, 330}, false);
    ui::makeLabel(this, "lblKankakuTani", "m", {2760, 165, 300, 255});

    Frame1 = ui::makeFrame(this, "Frame1", "メッシュの種類", {120, 570, 1800, 1020});
    Option1 = ui::makeOption(Frame1, "Option1", "トンボ", {240, 300, 1400, 300});
    Option2 = ui::makeOption(Frame1, "Option2", "方眼", {240, 630, 1400, 300});
    fraTonbo = ui::makeFrame(this, "fraTonbo", "", {2040, 570, 2040, 1020});
    // The picture of a tick mark beside its length.
    auto* tick = ui::makeLabel(fraTonbo, "picTonbo", "┼", {120, 300, 600, 600});
    tick->setFont(ui::japaneseFont(20));
    ui::makeLabel(fraTonbo, "lblTonbo", "L ：", {780, 465, 420, 255});
    txtTonbo = ui::makeTextBox(fraTonbo, "txtTonbo", {1200, 420, 540, 315});
    ui::makeLabel(fraTonbo, "lblTonboTani", "㎜", {1770, 465, 240, 255});

    Check1 = ui::makeCheck(this, "Check1", "座標値", {120, 1710, 1000, 300});
    Frame2 = ui::makeFrame(this, "Frame2", "", {120, 2070, 3960, 1080});
    ui::makeLabel(Frame2, "lblTaka", "文字高 ：", {120, 330, 960, 255});
    txtZahyoutaka = ui::makeTextBox(Frame2, "txtZahyoutaka", {1080, 285, 540, 315});
    ui::makeLabel(Frame2, "lblTakaTani", "㎜", {1650, 330, 300, 255});
    ui::makeLabel(Frame2, "lblHanare", "文字離れ ：", {2010, 330, 1080, 255});
    txtZahyouHanare = ui::makeTextBox(Frame2, "txtZahyouHanare", {3090, 285, 540, 315});
    ui::makeLabel(Frame2, "lblHanareTani", "㎜", {3660, 330, 270, 255});
    ui::makeLabel(Frame2, "lblKeisiki", "表示形式 ：", {120, 720, 960, 255});
    Combo2 = ui::makeCombo(Frame2, "Combo2", {1080, 675, 1560, 330});
    cmdEND = ui::makeButton(this, "cmdEND", "OK", {2880, 1650, 1200, 390});

    for (const char* s : {"   5", "  10", "  20", "  25", "  50", " 100", " 200", " 250", " 500", "1000"})
        Combo1->addItem(ui::qs(s));
    // The position in this list is the value stored as LabelForm, 0 to 2, so the order must not
    // change.
    for (const char* s : {"座標のみ", "X 付き", "X= 付き"})
        Combo2->addItem(ui::qs(s));

    connect(Combo1, qOverload<int>(&QComboBox::activated), this, [this] { Combo1_Click(); });
    // toggled, unlike clicked, also follows changes made by code and by the other option, so
    // choosing Option2 hides the tick length too.
    connect(Option1, &QRadioButton::toggled, this, [this](bool on) { fraTonbo->setVisible(on); });
    connect(Check1, &QCheckBox::clicked, this, [this] { Check1_Click(); });
    wholeEntry(Combo1->lineEdit(), "メッシュ間隔");
    lengthEntry(txtTonbo, "トンボの長さ");
    lengthEntry(txtZahyoutaka, "座標値の文字高");
    lengthEntry(txtZahyouHanare, "座標値の文字離れ");
    connect(cmdEND, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
    ui::onKeyPress(txtTonbo, [this](int& key) {
        if (key == 13) {
            // With the labels switched off their fields are hidden, and Enter goes straight to OK.
            // The cast gives both branches one pointer type.
            key = 0;
            (Check1->isChecked() ? static_cast<QWidget*>(txtZahyoutaka) : cmdEND)->setFocus();
        }
    });
    enterChain({txtZahyoutaka, txtZahyouHanare, Combo2});
}

void frmTrvMeshSyousai::Form_Load()
{
    Move(Left(), Top(), 4300, 3810);
    const auto& m = site::gs().Drawing.Mesh;
    // Set as text and not as an index, so a stored interval that is not in the list, such as 30,
    // is shown too.
    Combo1->setEditText(QString::number(m.Interval));
    // A stored form outside 0 to 2 leaves the list without a selection.
    Combo2->setCurrentIndex(m.LabelForm >= 0 && m.LabelForm <= 2 ? m.LabelForm : -1);
    if (m.Kind == 0) {
        Option1->setChecked(true);
        txtTonbo->setText(ui::qs(mmText(m.ArmLength)));
    } else {
        Option2->setChecked(true);
        txtTonbo->clear();
    }
    // toggled is sent only on a change. When Option2 is chosen in a new window, Option1 was never
    // checked and sends nothing, so the tick frame is set here.
    fraTonbo->setVisible(Option1->isChecked());
    Check1->setChecked(m.LabelFlag == 1);
    Check1_Click();
    txtZahyoutaka->setText(ui::qs(mmText(m.LabelHeight)));
    txtZahyouHanare->setText(ui::qs(mmText(m.LabelGap)));
}

// Goes to the first visible field after the interval: the tick length, else the label height, else
// OK.
void frmTrvMeshSyousai::focusAfterInterval()
{
    if (Option1->isChecked())
        txtTonbo->setFocus();
    else if (Check1->isChecked())
        txtZahyoutaka->setFocus();
    else
        cmdEND->setFocus();
}

void frmTrvMeshSyousai::Combo1_Click() { focusAfterInterval(); }

void frmTrvMeshSyousai::Check1_Click()
{
    const bool on = Check1->isChecked();
    Check1->setText(ui::qs(on ? "座標値" : "座標値 ： 変換しない"));
    QRect r = Check1->geometry();
    // The longer caption of the unticked state needs the wider box, 2100 twips instead of 1000.
    r.setWidth(ui::twipsToPixels(on ? 1000 : 2100));
    Check1->setGeometry(r);
    Frame2->setVisible(on);
}

void frmTrvMeshSyousai::cmdEnd_Click()
{
    if (!ui::entriesAccepted(this))
        return;
    // Every return below leaves the shared settings untouched, since only this copy has been
    // changed.
    auto m = site::gs().Drawing.Mesh;
    double interval = 0;
    try {
        interval = text::Val(Combo1->currentText().toStdString());
        m.Interval = text::CInt(interval);
    } catch (const text::RuntimeError&) {
        // Combo1 is no line edit like the other refused fields, so none is passed and the focus is
        // set here.
        refuse(OutOfRange, nullptr);
        Combo1->setFocus();
        return;
    }
    // An interval of 0 or less gives no grid, or one without end.
    if (m.Interval <= 0) {
        refuse(dxf::bas_Pointdrafter::IntervalRefused, nullptr);
        Combo1->setFocus();
        return;
    }
    if (Option1->isChecked()) {
        m.Kind = 0;
        if (!numberOf(txtTonbo, m.ArmLength)) {
            refuse(OutOfRange, txtTonbo);
            return;
        }
    } else {
        // The arm length is not read for grid lines; the copy keeps the stored one. The label
        // values are treated alike when the labels are off.
        m.Kind = 1;
    }
    if (Check1->isChecked()) {
        m.LabelFlag = 1;
        if (!numberOf(txtZahyoutaka, m.LabelHeight)) {
            refuse(OutOfRange, txtZahyoutaka);
            return;
        }
        if (!numberOf(txtZahyouHanare, m.LabelGap)) {
            refuse(OutOfRange, txtZahyouHanare);
            return;
        }
        // Without a selection the last form, 2 (\"X= 付き\"), is stored.
        m.LabelForm = int16_t(Combo2->currentIndex() >= 0 ? Combo2->currentIndex() : 2);
    } else {
        m.LabelFlag = 0;
    }
    if (storeAndSave(site::gs().Drawing.Mesh, m, dxf::bas_Pointdrafter::SaveMeshSettings))
        unload();
}

}  // namespace zv::control::forms
