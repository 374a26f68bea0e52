/*
 * Computes one point at a time from a backsight, a known station, an angle and a distance, and can
 * carry the result on as the next station. Focus drives the work: leaving txtKY derives the back
 * direction when the backsight is given by coordinates, leaving txtS computes the point and moves
 * to cmdNEXT, and leaving cmdNEXT prepares the next observation. The boxes hold the input, while
 * lastDirection_, PX_ and PY_ carry the last result from ComputePoint to AdvanceStation. The
 * arithmetic itself is done in bas_FreewalkKeisan.
 */
#include "frmFreewalk2.h"

#include "bas_FreewalkKeisan.h"
#include "calc/fun_Dbl_Format.h"
#include "calc/sub_Hms.h"
#include "calc/sub_Marume.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace zv::freewalk {

namespace {

namespace K = bas_FreewalkKeisan;
using calc::fun_Dbl_Format::Dbl_Format;

double valueOf(const QLineEdit* box) { return text::Val(box->text().toStdString()); }

void badInput() { ui::MsgBox("入力データ　？", ui::Icon::Critical, ui::Buttons::OK, "エラー"); }

}  // namespace

frmFreewalk2::frmFreewalk2(QWidget* parent) : ui::Form(parent)
{
    using namespace ui;
    setObjectName("frmFreewalk2");
    setCaption("オープントラバース座標計算");
    setFont(japaneseFont(9));

    SSPanel1 = makePanel(this, "SSPanel1", {120, 60, 4380, 420});
    Label1 = makeLabel(SSPanel1, "Label1", "計算の種類 ：", {120, 90, 1260, 240});
    Option1 = makeOption(SSPanel1, "Option1", "放射（単独）", {1440, 75, 1560, 270});
    Option2 = makeOption(SSPanel1, "Option2", "連　続", {3120, 75, 1140, 270});
    // A button group is exclusive by default, so exactly one of the two kinds stays chosen once
    // Form_Load has checked the first.
    auto* kinds = new QButtonGroup(this);
    kinds->addButton(Option1);
    kinds->addButton(Option2);

    Frame1 = makeFrame(this, "Frame1", "入力データ", {120, 540, 4380, 3900});
    Frame2 = makeFrame(Frame1, "Frame2", "後視点", {120, 240, 4140, 1380});
    Check1 = makeCheck(Frame2, "Check1", "座標入力", {120, 300, 1260, 270});
    fraBackXY = makeFrame(Frame2, "fraBackXY", "", {1440, 150, 2580, 780});
    makeLabel(fraBackXY, "lblBackX", "Ｘ =", {60, 195, 480, 240});
    txtBackX = makeTextBox(fraBackXY, "txtBackX", {600, 150, 1860, 285});
    makeLabel(fraBackXY, "lblBackY", "Ｙ =", {60, 495, 480, 240});
    txtBackY = makeTextBox(fraBackXY, "txtBackY", {600, 450, 1860, 285});
    lblBackT = makeLabel(Frame2, "lblBackT", "後視方向角（Ｔ） =", {120, 1020, 1920, 240});
    txtBackT = makeTextBox(Frame2, "txtBackT", {2040, 975, 1980, 285});

    Frame3 = makeFrame(Frame1, "Frame3", "既知点座標", {120, 1680, 4140, 840});
    makeLabel(Frame3, "lblKX", "Ｘ =", {120, 255, 600, 240});
    txtKX = makeTextBox(Frame3, "txtKX", {780, 210, 3240, 285});
    makeLabel(Frame3, "lblKY", "Ｙ =", {120, 555, 600, 240});
    txtKY = makeTextBox(Frame3, "txtKY", {780, 510, 3240, 285});

    Frame4 = makeFrame(Frame1, "Frame4", "観測データ", {120, 2580, 4140, 840});
    makeLabel(Frame4, "lblA", "夾角 =", {120, 255, 660, 240});
    txtA = makeTextBox(Frame4, "txtA", {780, 210, 3240, 285});
    makeLabel(Frame4, "lblS", "距離 =", {120, 555, 660, 240});
    txtS = makeTextBox(Frame4, "txtS", {780, 510, 3240, 285});

    cmdClear = makeButton(Frame1, "cmdClear", "クリア", {120, 3480, 960, 330});
    lblKAKU = makeLabel(Frame1, "lblKAKU", "角度入力：（ 35°4′23″→ 35.0423 ）", {1200, 3525, 3060, 240});
    lblKAKU->setFont(japaneseFont(8));
    setForeColor(lblKAKU, 0xFF0000);

    Frame5 = makeFrame(this, "Frame5", "計算結果", {120, 4500, 3000, 1260});
    makeLabel(Frame5, "lblPT", "Ｔ =", {120, 285, 480, 240});
    txtPT = makeTextBox(Frame5, "txtPT", {660, 240, 2220, 285});
    makeLabel(Frame5, "lblPX", "Ｘ =", {120, 615, 480, 240});
    txtPX = makeTextBox(Frame5, "txtPX", {660, 570, 2220, 285});
    makeLabel(Frame5, "lblPY", "Ｙ =", {120, 945, 480, 240});
    txtPY = makeTextBox(Frame5, "txtPY", {660, 900, 2220, 285});

    cmdNEXT = makeButton(this, "cmdNEXT", "次へ", {3300, 4620, 1200, 420});
    cmdEND = makeButton(this, "cmdEND", "終了", {3300, 5280, 1200, 420});

    const QFont fixed = designFont("ＭＳ ゴシック", 9);
    for (QLineEdit* box : {txtBackX, txtBackY, txtBackT, txtKX, txtKY, txtA, txtS, txtPT, txtPX, txtPY}) {
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        box->setFont(fixed);
    }
    for (QLineEdit* box : {txtBackX, txtBackY, txtBackT, txtKX, txtKY, txtA, txtS})
        onGotFocus(box, [box] { ui::selectAll(box); });

    // Directions and angles are packed dd.mmss; leaving a box that holds no number of its
    // kind is refused, so that no box is read by its leading number.
    const NumberKind angle{.shape = NumberKind::Shape::PackedAngle};
    numberEntry(txtBackX, "後視点のＸ");
    numberEntry(txtBackY, "後視点のＹ");
    numberEntry(txtBackT, "後視方向角（Ｔ）", angle);
    numberEntry(txtKX, "既知点のＸ");
    numberEntry(txtKY, "既知点のＹ");
    numberEntry(txtA, "夾角", angle);
    numberEntry(txtS, "距離");

    connect(Option1, &QRadioButton::clicked, this, [this] { Option1_Click(); });
    connect(Option2, &QRadioButton::clicked, this, [this] { Option2_Click(); });
    connect(Check1, &QCheckBox::clicked, this, [this] { Check1_Click(); });
    // Enter follows one of two paths that meet at txtKX: from the typed direction, or from the two
    // backsight coordinates. The second passes over txtBackT, because that box is filled in when
    // txtKY is left.
    enterMovesTo(txtBackT, txtKX);
    enterMovesTo(txtBackX, txtBackY);
    enterMovesTo(txtBackY, txtKX);
    enterMovesTo(txtKX, txtKY);
    enterMovesTo(txtKY, txtA);
    enterMovesTo(txtA, txtS);
    // Enter in the last box computes at once instead of moving on. Entries are checked first, so a
    // refused box stops the calculation. ComputePoint then moves the focus, and leaving txtS
    // computes again from the same boxes with the same result.
    onKeyPress(txtS, [this](int& key) {
        if (key != 13) return;
        key = 0;
        if (!ui::entriesAccepted(this)) return;
        rewrite(txtS);
        ComputePoint();
    });
    // txtKY and txtS are missing from this list because leaving them also starts a calculation;
    // each has its own handler, which calls rewrite first.
    for (QLineEdit* box : {txtBackT, txtBackX, txtBackY, txtKX, txtA})
        onLostFocus(box, [this, box] { Field_LostFocus(box); });
    onLostFocus(txtKY, [this] { txtKY_LostFocus(); });
    onLostFocus(txtS, [this] { txtS_LostFocus(); });
    connect(cmdClear, &QPushButton::clicked, this, [this] { cmdClear_Click(); });
    connect(cmdNEXT, &QPushButton::clicked, this, [this] { cmdNEXT_Click(); });
    // The advance hangs on losing focus, not on the click: the click only sends the focus to txtA,
    // and that departure runs AdvanceStation. Leaving the button with Tab therefore advances in
    // the same way.
    onLostFocus(cmdNEXT, [this] { cmdNEXT_LostFocus(); });
    connect(cmdEND, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

void frmFreewalk2::Form_Load()
{
    Move(4500, 1100, 4710, 6450);
    // setChecked does not emit clicked, so none of the click handlers runs here. The coordinate
    // frame must be hidden and the boxes cleared explicitly to match the starting choice.
    Option1->setChecked(true);
    Check1->setChecked(false);
    fraBackXY->setVisible(false);
    ClearAll();
    // The results are for display only; disabled boxes also drop out of the Tab order.
    for (QLineEdit* box : {txtPT, txtPX, txtPY})
        box->setEnabled(false);
}

void frmFreewalk2::ClearAll()
{
    for (QLineEdit* box : {txtBackX, txtBackY, txtBackT, txtKX, txtKY})
        box->clear();
    ClearObservation();
}

// Leaves the backsight and the station alone, so that further points can be observed from the same
// station.
void frmFreewalk2::ClearObservation()
{
    for (QLineEdit* box : {txtA, txtS, txtPT, txtPX, txtPY})
        box->clear();
}

void frmFreewalk2::Option1_Click()
{
    ClearAll();
    if (Check1->isChecked())
        txtBackX->setFocus();
}

void frmFreewalk2::Option2_Click()
{
    ClearAll();
    (Check1->isChecked() ? txtBackX : txtBackT)->setFocus();
}

void frmFreewalk2::Check1_Click()
{
    // Changing the way the backsight is given discards all entries, so a typed direction is never
    // left beside coordinates it does not belong to.
    ClearAll();
    fraBackXY->setVisible(Check1->isChecked());
    if (Check1->isChecked()) {
        txtBackT->clear();
        txtBackX->setFocus();
    } else {
        txtBackT->setFocus();
    }
}

void frmFreewalk2::rewrite(QLineEdit* box)
{
    try {
        // Shows the number that the calculation will read from this box. If the conversion raises
        // an error, setText is not reached and the text stays as typed.
        box->setText(ui::qs(text::plainNumber(valueOf(box))));
    } catch (const text::RuntimeError&) {
        badInput();
    }
}

void frmFreewalk2::Field_LostFocus(QLineEdit* box) { rewrite(box); }

void frmFreewalk2::txtKY_LostFocus()
{
    rewrite(txtKY);
    // A typed direction is left alone. With coordinates, txtKY is the last box needed: station
    // (100, 100) and backsight (100, 200) differ by 0 and 100, which puts 90.0000 into txtBackT.
    // Changing a backsight coordinate later has no effect on the direction until txtKY is left
    // again.
    if (!Check1->isChecked())
        return;
    try {
        const double packed = K::PackedBackDirection(valueOf(txtBackX), valueOf(txtBackY), valueOf(txtKX), valueOf(txtKY));
        txtBackT->setText(ui::qs(Dbl_Format(packed, 9, 4)));
    } catch (const text::RuntimeError&) {
        badInput();
    }
}

void frmFreewalk2::txtS_LostFocus()
{
    rewrite(txtS);
    ComputePoint();
    cmdNEXT->setFocus();
}

void frmFreewalk2::ComputePoint()
{
    // Everything is worked out in local variables first. If any step raises an error, the result
    // boxes and the three members keep their earlier values together instead of a mixture of old
    // and new.
    std::string pt, px, py;
    double direction = 0, PX = 0, PY = 0;
    try {
        const auto p = K::ComputePoint(valueOf(txtBackT), valueOf(txtKX), valueOf(txtKY), valueOf(txtA), valueOf(txtS));
        direction = p.direction;
        pt = K::DirectionText(p.direction);
        // Coordinates are rounded to three decimals before they are kept, so a following station
        // starts from the figures on display: 1234.56789 goes on as 1234.568. The direction is
        // kept unrounded.
        PX = calc::sub_Marume::Marume(p.X, 3);
        PY = calc::sub_Marume::Marume(p.Y, 3);
        px = Dbl_Format(PX, 13, 3);
        py = Dbl_Format(PY, 13, 3);
    } catch (const text::RuntimeError&) {
        badInput();
        return;
    }
    txtPT->setText(ui::qs(pt));
    txtPX->setText(ui::qs(px));
    txtPY->setText(ui::qs(py));
    lastDirection_ = direction;
    PX_ = PX;
    PY_ = PY;
    cmdNEXT->setFocus();
}

void frmFreewalk2::AdvanceStation()
{
    // Empties the result boxes too, which is why the next station is taken from PX_ and PY_ and
    // not from the text on display. With Option1 chosen nothing more changes, and the next point
    // is taken from the same station and backsight.
    ClearObservation();
    if (Option2->isChecked()) {
        if (Check1->isChecked()) {
            // The old station becomes the backsight, so it must be copied before txtKX and txtKY
            // are overwritten below.
            txtBackX->setText(txtKX->text());
            txtBackY->setText(txtKY->text());
        }
        // Looking back along the last leg is its direction turned by half a circle: 250 gives 430,
        // brought down to 70, while 10.5 gives 190.5, shown packed as 190.3000.
        double back = lastDirection_ + 180;
        if (back >= 360)
            back -= 360;
        try {
            txtBackT->setText(ui::qs(Dbl_Format(calc::sub_Hms::PackWholeSeconds(back), 8, 4)));
        } catch (const text::RuntimeError&) {
            badInput();
        }
        txtKX->setText(ui::qs(Dbl_Format(PX_, 13, 3)));
        txtKY->setText(ui::qs(Dbl_Format(PY_, 13, 3)));
    }
    // The focus goes straight to the angle, past txtKY, so the direction just written stands
    // unless the user visits txtKY again in coordinate mode.
    txtA->setFocus();
}

void frmFreewalk2::cmdClear_Click()
{
    ClearAll();
    (Check1->isChecked() ? txtBackX : txtBackT)->setFocus();
}

void frmFreewalk2::cmdNEXT_Click() { txtA->setFocus(); }

void frmFreewalk2::cmdNEXT_LostFocus() { AdvanceStation(); }

void frmFreewalk2::cmdEnd_Click() { unload(); }

}  // namespace zv::freewalk
