/*
 * Computes the geodesic between two typed points and shows its length with the azimuth at each
 * end. Enter leads through the four boxes in a ring; leaving a box tidies its text, and leaving
 * the last one with an acceptable value starts Calculate. No button starts the calculation, so the
 * focus events are what drives this window.
 */
#include "frmSA_Keisan2.h"

#include "calc/sub_Hoikaku.h"
#include "calc/sub_Hr.h"
#include "GeodesyData.h"
#include "OnePointBoxes.h"
#include "site/Globals.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zv::zorvatrine::geodesy {

using zv::ui::qs;

frmSA_Keisan2::frmSA_Keisan2(QWidget* parent) : zv::ui::Form(parent)
{
    using namespace zv::ui;
    setObjectName("frmSA_Keisan2");
    setCaption("経緯度による距離・方位角の計算");
    setFont(japaneseFont(9));

    makeLabel(this, "lblSekaiSokuti", "世 界 測 地 系", {120, 60, 1560, 255});
    makeLabel(this, "lblB1", "B1=", {120, 435, 420, 255});
    txtB1 = makeTextBox(this, "txtB1", {540, 390, 1800, 315});
    makeLabel(this, "lblL1", "L1=", {2520, 435, 420, 255});
    txtL1 = makeTextBox(this, "txtL1", {2940, 390, 1800, 315});
    makeLabel(this, "lblB2", "B2=", {120, 795, 420, 255});
    txtB2 = makeTextBox(this, "txtB2", {540, 750, 1800, 315});
    makeLabel(this, "lblL2", "L2=", {2520, 795, 420, 255});
    txtL2 = makeTextBox(this, "txtL2", {2940, 750, 1800, 315});
    for (QLineEdit* box : {txtB1, txtL1, txtB2, txtL2})
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    QGroupBox* result = makeFrame(this, "fraResult", "計算結果", {120, 1140, 5760, 1080});
    makeLabel(result, "lblA12", "方位角12 =", {120, 330, 1000, 255});
    txtA12 = makeTextBox(result, "txtA12", {1140, 285, 1800, 315});
    makeLabel(result, "lblS", "測地線長 =", {3000, 330, 960, 255});
    txtS = makeTextBox(result, "txtS", {3960, 285, 1680, 315});
    makeLabel(result, "lblA21", "方位角21 =", {120, 690, 1000, 255});
    txtA21 = makeTextBox(result, "txtA21", {1140, 645, 1800, 315});
    const QFont gothic = designFont("ＭＳ ゴシック", 9.75);
    for (QLineEdit* box : {txtA12, txtS, txtA21}) {
        box->setFont(gothic);
        box->setReadOnly(true);
    }

    makeLabel(this, "lblHint", "角度入力：（ 35°4′23.″1846 → 35.04231846 ）", {1800, 60, 4080, 255});
    cmdClear = makeButton(this, "cmdClear", "データクリア", {2700, 2280, 1500, 375});
    cmdEnd = makeButton(this, "cmdEnd", "終了", {4380, 2280, 1500, 375});

    hookNumberBoxes({txtB1, txtL1, txtB2, txtL2}, [this](QLineEdit* box) { boxEnter(box); });
    markNumberBoxes({{txtB1, "B1", true}, {txtL1, "L1", true}, {txtB2, "B2", true}, {txtL2, "L2", true}});
    for (QLineEdit* box : {txtB1, txtL1, txtB2, txtL2})
        onLostFocus(box, [this, box] { boxLostFocus(box); });
    connect(cmdClear, &QPushButton::clicked, this, [this] { cmdClear_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

void frmSA_Keisan2::Form_Load() { Move(4500, 1100, 6105, 3270); }

// Only the focus moves here, yet Enter in the last box still computes: sending the focus back to
// B1 makes L2 lose it, which runs boxLostFocus. Enter in B1 clears the results first, so that old
// figures do not stand beside a new first point.
void frmSA_Keisan2::boxEnter(QLineEdit* box)
{
    if (box == txtB1) {
        for (QLineEdit* r : {txtA12, txtS, txtA21})
            r->clear();
        txtL1->setFocus();
    } else if (box == txtL1) {
        txtB2->setFocus();
    } else if (box == txtB2) {
        txtL2->setFocus();
    } else {
        txtB1->setFocus();
    }
}

void frmSA_Keisan2::boxLostFocus(QLineEdit* box)
{
    // The order of the test matters: normaliseBox must run for whichever box is left, while only
    // L2 goes on to the calculation. Leaving L2 by Tab or mouse counts as well as Enter.
    if (normaliseBox(box) && box == txtL2)
        Calculate();
}

void frmSA_Keisan2::cmdClear_Click()
{
    for (QLineEdit* box : {txtB1, txtL1, txtB2, txtL2, txtA12, txtS, txtA21})
        box->clear();
    txtB1->setFocus();
}

void frmSA_Keisan2::cmdEnd_Click() { unload(); }

// Runs on each accepted departure from L2, so the entry rules of all four boxes are checked first:
// an earlier box may still hold a refused value.
void frmSA_Keisan2::Calculate()
{
    if (!zv::ui::entriesAccepted(this))
        return;
    zv::site::gs().AbortFlag = 0;
    calculateShowingErrors([this] {
        // The boxes hold packed angles, the geodesic routine takes plain degrees: 35.04231846
        // stands for 35 + 4/60 + 23.1846/3600, about 35.073107.
        const auto degrees = [](const QLineEdit* box) { return zv::calc::sub_Hr::Hr(boxValue(box)).degrees; };
        const auto r = zv::calc::sub_Hoikaku::Hoikaku(degrees(txtB1), degrees(txtL1), degrees(txtB2), degrees(txtL2));
        // All three texts are made before a box is changed; an error in one of them leaves no
        // mixture of old and new results.
        const std::string S = lengthBoxText(zv::text::checked(r.S));
        const std::string A12 = angleBoxText(r.A12, 4);
        const std::string A21 = angleBoxText(r.A21, 4);
        txtS->setText(qs(S));
        txtA12->setText(qs(A12));
        txtA21->setText(qs(A21));
    });
    txtB1->setFocus();
}

}  // namespace zv::zorvatrine::geodesy
