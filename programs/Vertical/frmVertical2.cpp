/*
 * Computes one sight at a time, driven by the focus moving between the boxes. Leaving the
 * target-height box runs Compute(), which fills the results and moves the focus to the next
 * button; leaving that button clears the sight and, in the continuous mode, carries the result
 * over as the new known point. TD2_ and H2_ hold the unrounded result between these two steps. The
 * handlers therefore depend on the order of focus changes, not only on clicks.
 */
#include "frmVertical2.h"

#include "bas_Vertical_Keisan.h"
#include "calc/fun_Dbl_Format.h"
#include "calc/fun_Dbl_Format2.h"
#include "site/bas_GenbaKanri.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace zv::vertical {

namespace {

namespace K = bas_Vertical_Keisan;

// An empty box counts as 0, so a sight can be computed without, for example, a cumulative
// distance.
double valueOf(const QLineEdit* box) { return text::Val(box->text().toStdString()); }
QString grouped(double v) { return ui::qs(text::trimmed(calc::fun_Dbl_Format::Dbl_Format(v, 13, 3))); }

}  // namespace

frmVertical2::frmVertical2(QWidget* parent) : ui::Form(parent)
{
    using namespace ui;
    setObjectName("frmVertical2");
    setCaption("高低計算");
    setFont(japaneseFont(9));
    makeLabel(this, "Label1", "計算の種類 ：", {240, 200, 1400, 255});
    Option1 = makeOption(this, "Option1", "放射（単独）", {1700, 200, 1700, 255});
    Option2 = makeOption(this, "Option2", "連　続", {3500, 200, 1200, 255});

    auto* input = makeFrame(this, "Frame1", "入力データ", {120, 600, 5500, 3500});
    auto* known = makeFrame(input, "Frame2", "既知点データ", {120, 270, 5260, 1440});
    // Labels and their boxes, one under the other in a frame.
    struct Box {
        const char* label;
        const char* labelName;
        // The address of the form's own pointer, so that boxes() can create the control and store
        // it in the member in one step.
        QLineEdit** box;
        const char* name;
    };
    auto boxes = [](QWidget* parent, std::initializer_list<Box> list) {
        int top = 270;
        for (const Box& b : list) {
            makeLabel(parent, b.labelName, b.label, {180, top + 40, 1200, 255});
            *b.box = makeTextBox(parent, b.name, {1450, top, 1900, 315});
            (*b.box)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            top += 380;
        }
    };
    auto* observed = makeFrame(input, "Frame3", "観測データ", {120, 1800, 5260, 1580});
    boxes(known, {{"追加距離 =", "Label2", &txtTD0, "txtTD0"}, {"標　高 =", "Label3", &txtH0, "txtH0"},
                  {"器械高 =", "Label4", &txtI, "txtI"}});
    boxes(observed, {{"高低角 =", "Label5", &txtV, "txtV"}, {"斜距離 =", "Label6", &txtD, "txtD"},
                     {"目標高 =", "Label7", &txtF, "txtF"}});
    cmdKititenClear = makeButton(known, "cmdKititenClear", "クリア", {3800, 1000, 1200, 360});
    cmdClear = makeButton(observed, "cmdClear", "クリア", {3800, 1000, 1200, 360});
    makeLabel(observed, "Label8", "角度入力：（ 35°4′23″→ 35.0423 ）", {180, 1380, 4900, 200});

    auto* result = makeFrame(this, "Frame4", "計算結果", {120, 4200, 5500, 2200});
    boxes(result, {{"水平距離 =", "Label9", &txtS, "txtS"}, {"高低差 =", "Label10", &txtdH, "txtdH"},
                   {"両　差 =", "Label11", &txtZ, "txtZ"}, {"追加距離 =", "Label12", &txtTD2, "txtTD2"},
                   {"標　高 =", "Label13", &txtH2, "txtH2"}});
    cmdNEXT = makeButton(result, "cmdNEXT", "次へ", {3800, 1300, 1200, 360});
    cmdEND = makeButton(result, "cmdEND", "終了", {3800, 1750, 1200, 360});

    connect(Option1, &QRadioButton::clicked, this, [this] { Option1_Click(); });
    connect(Option2, &QRadioButton::clicked, this, [this] { Option2_Click(); });
    connect(cmdKititenClear, &QPushButton::clicked, this, [this] { cmdKititenClear_Click(); });
    connect(cmdClear, &QPushButton::clicked, this, [this] { cmdClear_Click(); });
    connect(cmdNEXT, &QPushButton::clicked, this, [this] { cmdNEXT_Click(); });
    connect(cmdEND, &QPushButton::clicked, this, [this] { cmdEND_Click(); });
    // The order of entry, known point first and then the observation. The loops below use it both
    // for selecting the content on focus and for the Enter key, so a new input box belongs in this
    // list.
    QLineEdit* order[] = {txtTD0, txtH0, txtI, txtV, txtD, txtF};
    for (QLineEdit* box : order)
        onGotFocus(box, [box] { ui::selectAll(box); });
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        enterMovesTo(order[i], order[i + 1]);
    // Enter in the last box moves on to the button; this takes the focus from txtF and so starts
    // the calculation.
    enterMovesTo(txtF, cmdNEXT);
    ui::numberEntry(txtTD0, "既知点の追加距離");
    ui::numberEntry(txtH0, "既知点の標高");
    ui::numberEntry(txtI, "器械高");
    ui::NumberKind angle;
    // Only the angle is entered packed, degrees before the point and minutes and seconds after it:
    // 35.0423 is 35°4′23″. The other boxes use the default kind of number.
    angle.shape = ui::NumberKind::Shape::PackedAngle;
    ui::numberEntry(txtV, "高低角", angle);
    ui::numberEntry(txtD, "斜距離");
    ui::numberEntry(txtF, "目標高");
    onLostFocus(txtF, [this] { txtF_LostFocus(); });
    onLostFocus(cmdNEXT, [this] { cmdNEXT_LostFocus(); });
}

void frmVertical2::Form_Load()
{
    Move(4500, 1100, 5850, 6900);
    ClearAll();
    // setChecked() does not emit clicked(), so Option1_Click() does not run here and ClearAll() is
    // called separately above.
    Option1->setChecked(true);
    // Disabled boxes take no typing or focus, but Compute() can still set their text.
    for (QLineEdit* box : {txtS, txtdH, txtZ, txtTD2, txtH2})
        box->setEnabled(false);
}

// Changing the kind of calculation drops the known point as well as the sight, so nothing is
// carried from one mode into the other. A click on the option already chosen clears too.
void frmVertical2::Option1_Click() { ClearAll(); }

void frmVertical2::Option2_Click()
{
    ClearAll();
    txtTD0->setFocus();
}

void frmVertical2::txtF_LostFocus() { Compute(); }

void frmVertical2::Compute()
{
    // With an entry refused nothing is computed, and the results and the focus stay as they are.
    if (!ui::entriesAccepted(this))
        return;
    try {
        const auto s = K::sight(valueOf(txtV), valueOf(txtD), valueOf(txtI), valueOf(txtF));
        // Kept in full precision in the members, because cmdNEXT_LostFocus() needs both values
        // after this method has ended.
        TD2_ = valueOf(txtTD0) + s.horizontal;
        H2_ = valueOf(txtH0) + s.heightDifference + s.twoDifference;
        // sight() checks only its own values; adding the known point's distance or height can
        // still overflow.
        if (!std::isfinite(TD2_) || !std::isfinite(H2_))
            throw text::RuntimeError::of(text::err::Overflow);
        txtS->setText(grouped(s.horizontal));
        txtdH->setText(grouped(s.heightDifference));
        txtZ->setText(grouped(s.twoDifference));
        txtTD2->setText(grouped(TD2_));
        txtH2->setText(grouped(H2_));
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        return;
    }
    // Needed for the next step, since clearing and carrying over happen when this button loses the
    // focus. An error returns before this line and keeps the entries for correction.
    cmdNEXT->setFocus();
}

void frmVertical2::cmdNEXT_Click()
{
    // Only moves the focus; the clearing follows from cmdNEXT_LostFocus(). The single mode keeps
    // the instrument height and goes on with the angle, the continuous mode has a new station and
    // asks for its instrument height first.
    if (Option1->isChecked())
        txtV->setFocus();
    else
        txtI->setFocus();
}

// Runs however the button is left, by click, Tab or mouse. With a known distance of 100 and a
// horizontal distance of 99.966, the continuous mode goes on from 199.966.
void frmVertical2::cmdNEXT_LostFocus()
{
    if (Option2->isChecked()) {
        // The next sight starts from the shown (3-decimal) result.
        txtTD0->setText(ui::qs(text::trimmed(calc::fun_Dbl_Format2::Dbl_Format2(TD2_, 13, 3))));
        txtH0->setText(ui::qs(text::trimmed(calc::fun_Dbl_Format2::Dbl_Format2(H2_, 13, 3))));
        txtI->clear();
    }
    ClearObservation();
    ClearResults();
}

void frmVertical2::cmdKititenClear_Click() { ClearKnownPoint(); }

void frmVertical2::cmdClear_Click() { ClearObservation(); }

void frmVertical2::cmdEND_Click() { unload(); }

void frmVertical2::ClearAll()
{
    ClearKnownPoint();
    ClearObservation();
    ClearResults();
}

void frmVertical2::ClearKnownPoint()
{
    // The instrument height belongs to the station, so it is cleared with the known point and
    // survives clearing an observation.
    for (QLineEdit* b : {txtTD0, txtH0, txtI})
        b->clear();
}

void frmVertical2::ClearObservation()
{
    for (QLineEdit* b : {txtV, txtD, txtF})
        b->clear();
}

void frmVertical2::ClearResults()
{
    for (QLineEdit* b : {txtS, txtdH, txtZ, txtTD2, txtH2})
        b->clear();
}

}  // namespace zv::vertical
