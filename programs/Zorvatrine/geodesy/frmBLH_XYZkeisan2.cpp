/*
 * Converts one point at a time between latitude, longitude, height and geocentric X, Y, Z, with no
 * calculate button. The direction option enables the boxes of one side for input and leaves the
 * other side for the result. Enter walks the three input boxes in a ring, and leaving the last
 * one, txt_H or txt_Z, starts the computation. Leaving the first box wipes the old result, so a
 * new point does not stand beside the answer to the previous one.
 */
#include "frmBLH_XYZkeisan2.h"

#include "bas_BLH_XYZKeisan.h"
#include "calc/sub_Hr.h"
#include "OnePointBoxes.h"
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

namespace zv::zorvatrine::geodesy {

namespace {

using zv::ui::qs;

void uncheckAll(QButtonGroup* group)
{
    // An exclusive group keeps one button checked; the window starts a side with none.
    group->setExclusive(false);
    for (QAbstractButton* b : group->buttons())
        b->setChecked(false);
    // Restored last, so that from here on checking one word of a pair unchecks the other again.
    group->setExclusive(true);
}

}  // namespace

frmBLH_XYZkeisan2::frmBLH_XYZkeisan2(QWidget* parent) : zv::ui::Form(parent)
{
    using namespace zv::ui;
    setObjectName("frmBLH_XYZkeisan2");
    setCaption("ＢＬＨ ←→ 地心直交座標 変換");
    setFont(japaneseFont(9));

    Option1 = makeOption(this, "Option1", "ＢＬＨ → 地心直交座標", {360, 120, 2700, 300});
    Option2 = makeOption(this, "Option2", "ＢＬＨ ← 地心直交座標", {3600, 120, 2700, 300});
    auto* directions = new QButtonGroup(this);
    directions->addButton(Option1);
    directions->addButton(Option2);
    makeLabel(this, "lblSokutikei", "世 界 測 地 系", {2520, 540, 1560, 255})->setAlignment(Qt::AlignCenter);

    QGroupBox* blh = makeFrame(this, "fraBLH", "経緯度及び楕円体高", {120, 900, 2880, 2760});
    opt_N = makeOption(blh, "opt_N", "北緯", {180, 300, 900, 285});
    opt_S = makeOption(blh, "opt_S", "南緯", {1200, 300, 900, 285});
    txt_B = makeTextBox(blh, "txt_B", {180, 615, 2520, 315});
    opt_E = makeOption(blh, "opt_E", "東経", {180, 1080, 900, 285});
    opt_W = makeOption(blh, "opt_W", "西経", {1200, 1080, 900, 285});
    txt_L = makeTextBox(blh, "txt_L", {180, 1395, 2520, 315});
    makeLabel(blh, "lblH", "楕円体高", {180, 1860, 900, 255});
    makeLabel(blh, "lblH2", "（標高＋ｼﾞｵｲﾄﾞ高）", {1080, 1860, 1680, 255});
    txt_H = makeTextBox(blh, "txt_H", {180, 2175, 2520, 315});
    // The four hemisphere buttons share one parent, and Qt makes radio buttons of one parent
    // exclude each other. Without a group for each pair, choosing east would uncheck north.
    latitudeWords_ = new QButtonGroup(this);
    latitudeWords_->addButton(opt_N);
    latitudeWords_->addButton(opt_S);
    longitudeWords_ = new QButtonGroup(this);
    longitudeWords_->addButton(opt_E);
    longitudeWords_->addButton(opt_W);

    lbl_Yazirusi = makeLabel(this, "lbl_Yazirusi", "→", {3060, 2040, 480, 420});
    lbl_Yazirusi->setAlignment(Qt::AlignCenter);
    lbl_Yazirusi->setFont(japaneseFont(14, false, true));

    QGroupBox* xyz = makeFrame(this, "fraXYZ", "地心直交座標", {3600, 900, 2880, 2760});
    makeLabel(xyz, "lblX", "Ｘ 座標", {180, 315, 1200, 255});
    txt_X = makeTextBox(xyz, "txt_X", {180, 615, 2520, 315});
    makeLabel(xyz, "lblY", "Ｙ 座標", {180, 1095, 1200, 255});
    txt_Y = makeTextBox(xyz, "txt_Y", {180, 1395, 2520, 315});
    makeLabel(xyz, "lblZ", "Ｚ 座標", {180, 1875, 1200, 255});
    txt_Z = makeTextBox(xyz, "txt_Z", {180, 2175, 2520, 315});

    const QFont fixed = designFont("ＭＳ ゴシック", 9);
    for (QLineEdit* box : {txt_B, txt_L, txt_H, txt_X, txt_Y, txt_Z}) {
        box->setFont(fixed);
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // Enter only moves the focus through boxEnter; the checks and the computation hang on the
    // lost-focus handlers below, which that move sets off.
    hookNumberBoxes({txt_B, txt_L, txt_H, txt_X, txt_Y, txt_Z}, [this](QLineEdit* box) { boxEnter(box); });
    markNumberBoxes({{txt_B, "緯度", true},
                     {txt_L, "経度", true},
                     {txt_H, "楕円体高"},
                     {txt_X, "Ｘ 座標"},
                     {txt_Y, "Ｙ 座標"},
                     {txt_Z, "Ｚ 座標"}});
    onLostFocus(txt_B, [this] { txt_B_LostFocus(); });
    onLostFocus(txt_L, [this] { txt_L_LostFocus(); });
    onLostFocus(txt_H, [this] { txt_H_LostFocus(); });
    onLostFocus(txt_X, [this] { txt_X_LostFocus(); });
    onLostFocus(txt_Y, [this] { txt_Y_LostFocus(); });
    onLostFocus(txt_Z, [this] { txt_Z_LostFocus(); });

    makeLabel(this, "lblHint", "角度入力：（ 35°4′23.″1846 → 35.04231846 ) ", {120, 3780, 4200, 255});
    cmdDataClear = makeButton(this, "cmdDataClear", "データクリア", {2940, 4140, 1680, 420});
    cmdEnd = makeButton(this, "cmdEnd", "終了", {4800, 4140, 1680, 420});

    connect(Option1, &QRadioButton::clicked, this, [this] { Option1_Click(); });
    connect(Option2, &QRadioButton::clicked, this, [this] { Option2_Click(); });
    connect(cmdDataClear, &QPushButton::clicked, this, [this] { cmdDataClear_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

void frmBLH_XYZkeisan2::Form_Load()
{
    Move(4500, 1100, 6720, 5190);
    // Checked before Option1_Click, because EnableByDirection reads this button. setChecked does
    // not emit clicked, so the handler has to be called by hand.
    Option1->setChecked(true);
    Option1_Click();
    ClearAll();
    // Chosen again because the ClearAll just above took away the words Option1_Click had set.
    opt_N->setChecked(true);
    opt_E->setChecked(true);
}

void frmBLH_XYZkeisan2::Option1_Click()
{
    ClearAll();
    EnableByDirection();
    lbl_Yazirusi->setText("→");
    // Latitude and longitude are typed with a hemisphere word, so north and east are put back as
    // defaults after ClearAll has unchecked both pairs.
    opt_N->setChecked(true);
    opt_E->setChecked(true);
}

void frmBLH_XYZkeisan2::Option2_Click()
{
    ClearAll();
    // Has to come before the setFocus below: txt_X is disabled in the other direction, and Qt
    // gives no focus to a disabled widget.
    EnableByDirection();
    lbl_Yazirusi->setText("←");
    ClearHemispheres();
    txt_X->setFocus();
}

// The rings are B, L, H and back to B, and X, Y, Z and back to X. Only the first box of each ring
// clears the opposite side, since a new point begins there.
void frmBLH_XYZkeisan2::boxEnter(QLineEdit* box)
{
    if (box == txt_B) {
        ClearXyzTexts();
        txt_L->setFocus();
    } else if (box == txt_L) {
        txt_H->setFocus();
    } else if (box == txt_H) {
        txt_B->setFocus();
    } else if (box == txt_X) {
        ClearBlhTexts();
        txt_Y->setFocus();
    } else if (box == txt_Y) {
        txt_Z->setFocus();
    } else if (box == txt_Z) {
        txt_X->setFocus();
    }
}

void frmBLH_XYZkeisan2::txt_B_LostFocus()
{
    normaliseBox(txt_B);
    // The result stays readable while the focus rests in txt_B after a computation, and goes when
    // the box is left for the next point.
    ClearXyzTexts();
}

void frmBLH_XYZkeisan2::txt_L_LostFocus() { normaliseBox(txt_L); }

// A text that normaliseBox turns down skips the computation, yet the focus returns to txt_B in
// either case, ready for the next point.
void frmBLH_XYZkeisan2::txt_H_LostFocus()
{
    if (normaliseBox(txt_H))
        ComputeXyz();
    txt_B->setFocus();
}

void frmBLH_XYZkeisan2::txt_X_LostFocus()
{
    normaliseBox(txt_X);
    ClearBlhTexts();
}

void frmBLH_XYZkeisan2::txt_Y_LostFocus() { normaliseBox(txt_Y); }

void frmBLH_XYZkeisan2::txt_Z_LostFocus()
{
    if (normaliseBox(txt_Z))
        ComputeBlh();
    txt_X->setFocus();
}

// Keeps the direction. With latitude and longitude as input the chosen hemisphere words stay for
// the next point; in the other direction they belong to the result and are cleared with it.
void frmBLH_XYZkeisan2::cmdDataClear_Click()
{
    ClearTexts();
    if (Option1->isChecked()) {
        txt_B->setFocus();
    } else {
        ClearHemispheres();
        txt_X->setFocus();
    }
}

void frmBLH_XYZkeisan2::cmdEnd_Click() { unload(); }

void frmBLH_XYZkeisan2::ComputeXyz()
{
    if (!zv::ui::entriesAccepted(this))
        return;
    auto& g = zv::site::gs();
    // The flag lives in the site-wide globals. It is zeroed before the work and again after an
    // error has been shown, so a failed point leaves no abort mark behind.
    g.AbortFlag = 0;
    try {
        // The box holds a packed angle and Hr gives decimal degrees: 35.04231846 is 35° 4′
        // 23.1846″, or 35 + 4/60 + 23.1846/3600 = 35.0731068.
        const double B = zv::calc::sub_Hr::Hr(boxValue(txt_B)).degrees;
        const double L = zv::calc::sub_Hr::Hr(boxValue(txt_L)).degrees;
        // The side is passed as a word beside the angle. Only a checked opt_S or opt_W counts;
        // with no button checked the point is taken as north and east.
        const auto c = bas_BLH_XYZKeisan::toCartesian(B, L, boxValue(txt_H), opt_S->isChecked() ? "南緯" : "北緯",
                                                      opt_W->isChecked() ? "西経" : "東経");
        txt_X->setText(qs(bas_BLH_XYZKeisan::lengthBoxText(c.X)));
        txt_Y->setText(qs(bas_BLH_XYZKeisan::lengthBoxText(c.Y)));
        txt_Z->setText(qs(bas_BLH_XYZKeisan::lengthBoxText(c.Z)));
    } catch (const zv::text::RuntimeError& e) {
        // Also removes results already set if a later step raised the error, so the boxes never
        // show part of an answer.
        ClearXyzTexts();
        zv::site::bas_GenbaKanri::ShowError(e);
        g.AbortFlag = 0;
    }
}

void frmBLH_XYZkeisan2::ComputeBlh()
{
    if (!zv::ui::entriesAccepted(this))
        return;
    auto& g = zv::site::gs();
    g.AbortFlag = 0;
    try {
        const double X = boxValue(txt_X);
        const double Y = boxValue(txt_Y);
        const double Z = boxValue(txt_Z);
        const auto p = bas_BLH_XYZKeisan::toGeodetic(X, Y, Z);
        txt_B->setText(qs(bas_BLH_XYZKeisan::angleBoxText(p.B)));
        // The hemisphere comes from the sign of the typed Z, and below from that of Y. Zero falls
        // to north and east: Z = 0 checks opt_N, and Y = 0 checks opt_E whatever X is.
        const bool south = Z < 0;
        // EnableByDirection has greyed all four words in this direction. Only the word that
        // applies is enabled, so the user cannot switch the result to the other hemisphere.
        opt_N->setEnabled(!south);
        opt_S->setEnabled(south);
        (south ? opt_S : opt_N)->setChecked(true);
        txt_L->setText(qs(bas_BLH_XYZKeisan::angleBoxText(p.L)));
        const bool west = Y < 0;
        opt_E->setEnabled(!west);
        opt_W->setEnabled(west);
        (west ? opt_W : opt_E)->setChecked(true);
        txt_H->setText(qs(bas_BLH_XYZKeisan::lengthBoxText(p.H)));
    } catch (const zv::text::RuntimeError& e) {
        ClearBlhTexts();
        zv::site::bas_GenbaKanri::ShowError(e);
        g.AbortFlag = 0;
    }
}

void frmBLH_XYZkeisan2::ClearAll()
{
    ClearHemispheres();
    ClearTexts();
}

void frmBLH_XYZkeisan2::ClearHemispheres()
{
    uncheckAll(latitudeWords_);
    uncheckAll(longitudeWords_);
}

void frmBLH_XYZkeisan2::ClearTexts()
{
    ClearBlhTexts();
    ClearXyzTexts();
}

// Leaves the hemisphere words alone; callers that want those gone as well use ClearHemispheres.
void frmBLH_XYZkeisan2::ClearBlhTexts()
{
    for (QLineEdit* box : {txt_B, txt_L, txt_H})
        box->clear();
}

void frmBLH_XYZkeisan2::ClearXyzTexts()
{
    for (QLineEdit* box : {txt_X, txt_Y, txt_Z})
        box->clear();
}

// Sets all four hemisphere buttons alike, which also undoes the one-sided enabling left by
// ComputeBlh. It looks at Option1 alone, so the option must already be switched when this runs.
void frmBLH_XYZkeisan2::EnableByDirection()
{
    const bool blh = Option1->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{opt_N, opt_S, opt_E, opt_W, txt_B, txt_L, txt_H})
        w->setEnabled(blh);
    for (QLineEdit* box : {txt_X, txt_Y, txt_Z})
        box->setEnabled(!blh);
}

}  // namespace zv::zorvatrine::geodesy
