/*
 * Edits shape and diameters of two kinds of survey mark side by side, group 1 for the known points
 * and group 2 for the new ones. Both groups are built by one lambda, and the handlers tell them
 * apart by the number 1 or 2. The inner diameter exists only for the double circle, so choosing a
 * shape shows or hides its row and decides where the focus goes. OK collects everything in a copy
 * of the shared mark settings before storing and saving it.
 */
#include "control/forms/frmTrvMarkSyousai_2.h"

#include "control/forms/DrawingDetailFields.h"
#include "dxf/bas_Pointdrafter.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zv::control::forms {

using namespace detail_fields;

namespace {

// Trimming lets the list entry " ◎", with its leading blank, and a stored "◎" compare equal.
bool isDouble(const std::string& shape) { return text::trimmed(shape) == "◎"; }

}  // namespace

frmTrvMarkSyousai_2::frmTrvMarkSyousai_2(QWidget* parent) : ui::Form(parent)
{
    setObjectName("frmTrvMarkSyousai_2");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setCaption(" マーク 詳細設定");
    setFont(ui::japaneseFont(9));

    // Builds group n and hands its widgets back through the pointer references. The left edge is
    // 60 + (n - 1) * 2220, so 60 for group 1 and 2280 for group 2. The connected handlers copy n,
    // because they outlive this lambda's arguments.
    const auto frame = [&](int n, QGroupBox*& box, QComboBox*& shape, QLabel*& innerLabel, QLineEdit*& inner,
                           QLabel*& innerUnit, QLineEdit*& outer) {
        const std::string k = std::to_string(n);
        box = ui::makeFrame(this, "Frame" + k, "", {60 + (n - 1) * 2220, 30, 2160, 1200});
        ui::makeLabel(box, "lblKeijyou_" + k, "形状 ：", {120, 255, 780, 255});
        shape = ui::makeCombo(box, "Combo" + k, {900, 210, 840, 330});
        innerLabel = ui::makeLabel(box, "lblNaikei_" + k, "内径 ：", {120, 585, 780, 255});
        inner = ui::makeTextBox(box, "txtNaikei_" + k, {900, 540, 600, 300});
        innerUnit = ui::makeLabel(box, "lblNaikeitani_" + k, "㎜", {1560, 585, 300, 255});
        ui::makeLabel(box, "lblGaikei_" + k, "外径 ：", {120, 885, 780, 255});
        outer = ui::makeTextBox(box, "txtGaikei_" + k, {900, 840, 600, 300});
        ui::makeLabel(box, "lblGaikeitani_" + k, "㎜", {1560, 885, 300, 255});
        shape->addItem(ui::qs(" ◎"));
        shape->addItem(ui::qs(" ○"));
        // activated answers to the user's choice only; setCurrentIndex() in Form_Load neither
        // moves the focus nor resets a diameter.
        connect(shape, qOverload<int>(&QComboBox::activated), this, [this, n] { Combo_Click(n); });
        ui::onKeyPress(shape, [this, n](int& key) {
            if (key == 13) {
                key = 0;
                focusAfterShape(n);
            }
        });
    };
    frame(1, Frame1, Combo1, lblNaikei_1, txtNaikei_1, lblNaikeitani_1, txtGaikei_1);
    frame(2, Frame2, Combo2, lblNaikei_2, txtNaikei_2, lblNaikeitani_2, txtGaikei_2);
    lengthEntry(txtNaikei_1, "既知点の内径");
    lengthEntry(txtGaikei_1, "既知点の外径");
    lengthEntry(txtNaikei_2, "新点の内径");
    lengthEntry(txtGaikei_2, "新点の外径");
    cmdEND = ui::makeButton(this, "cmdEND", "OK", {3300, 1260, 1140, 360});
    connect(cmdEND, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
    // The shape boxes are not the start of a chain, because Enter there leads to different fields
    // depending on the shape; focusAfterShape() decides that.
    enterChain({txtNaikei_1, txtGaikei_1, Combo2});
    enterChain({txtNaikei_2, txtGaikei_2, cmdEND});
    selectOnFocus({txtNaikei_1, txtGaikei_1, txtNaikei_2, txtGaikei_2});
}

void frmTrvMarkSyousai_2::Form_Load()
{
    Move(Left(), Top(), 4660, 2130);
    const auto& m = site::gs().Drawing.Mark;
    const auto show = [&](int n, QComboBox* box, const std::string& shape, QLineEdit* inner, double innerValue,
                          QLineEdit* outer, double outerValue) {
        // Index 0 is the double circle and 1 the plain one, in the order the items were added; any
        // other stored text leaves the box without a selection.
        box->setCurrentIndex(isDouble(shape) ? 0 : (text::trimmed(shape) == "○" ? 1 : -1));
        showInner(n, isDouble(shape));
        inner->setText(isDouble(shape) ? ui::qs(mmText(innerValue)) : QString());
        outer->setText(ui::qs(mmText(outerValue)));
    };
    show(1, Combo1, m.KnownShape, txtNaikei_1, m.KnownInner, txtGaikei_1, m.KnownOuter);
    show(2, Combo2, m.NewShape, txtNaikei_2, m.NewInner, txtGaikei_2, m.NewOuter);
}

// Label, field and unit are switched together, so that no part of the row is left standing alone.
void frmTrvMarkSyousai_2::showInner(int mark, bool on)
{
    QWidget* const first[] = {lblNaikei_1, txtNaikei_1, lblNaikeitani_1};
    QWidget* const second[] = {lblNaikei_2, txtNaikei_2, lblNaikeitani_2};
    for (QWidget* w : mark == 1 ? first : second)
        w->setVisible(on);
}

void frmTrvMarkSyousai_2::focusAfterShape(int mark)
{
    QComboBox* box = mark == 1 ? Combo1 : Combo2;
    if (isDouble(box->currentText().toStdString()))
        (mark == 1 ? txtNaikei_1 : txtNaikei_2)->setFocus();
    else
        (mark == 1 ? txtGaikei_1 : txtGaikei_2)->setFocus();
}

void frmTrvMarkSyousai_2::Combo_Click(int mark)
{
    QComboBox* box = mark == 1 ? Combo1 : Combo2;
    const bool inner = isDouble(box->currentText().toStdString());
    showInner(mark, inner);
    if (!inner) {
        // A plain circle has no inner circle, at once.
        auto& m = site::gs().Drawing.Mark;
        (mark == 1 ? m.KnownInner : m.NewInner) = 0;
    }
    focusAfterShape(mark);
}

void frmTrvMarkSyousai_2::cmdEnd_Click()
{
    if (!ui::entriesAccepted(this))
        return;
    auto m = site::gs().Drawing.Mark;
    m.KnownShape = Combo1->currentText().toStdString();
    m.NewShape = Combo2->currentText().toStdString();
    // The pointers lead into the copy m, so numberOf() fills it directly. The order of the pairs
    // decides which of several bad fields is reported first.
    const std::pair<QLineEdit*, double*> fields[] = {
        {txtNaikei_1, &m.KnownInner}, {txtGaikei_1, &m.KnownOuter}, {txtNaikei_2, &m.NewInner}, {txtGaikei_2, &m.NewOuter}};
    for (const auto& [box, value] : fields)
        if (!numberOf(box, *value)) {
            refuse(OutOfRange, box);
            return;
        }
    // Hiding the inner field does not empty it: a 1.5 typed before changing to " ○" is still read
    // above, and is put back to 0 here.
    if (!isDouble(m.KnownShape))
        m.KnownInner = 0;
    if (!isDouble(m.NewShape))
        m.NewInner = 0;
    if (storeAndSave(site::gs().Drawing.Mark, m, dxf::bas_Pointdrafter::SaveMarkSettings))
        unload();
}

}  // namespace zv::control::forms
