/*
 * Runs the calculator for points at typed chainages on one straight, arc or clothoid. The
 * base-point fields and their checks come from ElementWindow; this window adds a chainage field
 * and a block of read-only results. Enter in the chainage field, or leaving it, runs
 * CheckAndCompute, which checks the element, computes the point and fills the results. The kind
 * handed to the constructor decides the captions, whether a radius is shown and which size enters
 * the formula.
 */
#include "frmRD_Tyukan.h"

#include "bas_RD_TyukanKeisan.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/Fonts.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zv::zorvatrine::route {

using zv::ui::qs;

frmRD_Tyukan::frmRD_Tyukan(Element k, QWidget* parent) : ElementWindow(k, parent)
{
    using namespace zv::ui;
    setObjectName("frmRD_Tyukan");
    auto* point = makeFrame(this, "fraPoint", "中間点の要素", {120, 3270, 4560, 780});
    makeLabel(point, "lblPTD", "追加距離（TD）：", {120, 345, 1900, 240});
    txtPTD = makeTextBox(point, "txtPTD", {2040, 300, 1500, 300});
    cmdPTDClear = makeButton(point, "cmdPTDClear", "クリア", {3600, 300, 840, 300});

    auto* result = makeFrame(this, "fraResult", "計算結果", {120, 4140, 4560, 2100});
    // These three arrays run in parallel: index i picks the caption, the member pointer and the
    // object name of one row. A new order must be applied to all three and to the made[0] and
    // made[4] uses after the loop.
    const char* labels[5] = {"曲線長（±Ｌ）：", "座標（Ｘ）：", "座標（Ｙ）：", "接線方向角（Ｔ）：", "半径（±Ｒ）："};
    QLineEdit** boxes[5] = {&txtPL, &txtPX, &txtPY, &txtPT, &txtPR};
    const char* names[5] = {"txtPL", "txtPX", "txtPY", "txtPT", "txtPR"};
    QLabel* made[5]{};
    const QFont gothic = designFont("ＭＳ ゴシック", 9);
    for (int i = 0; i < 5; ++i) {
        // Adding 3 skips the "txt" prefix, so "txtPL" gives the label name "lblPL". Rows are 345
        // twips apart: the last box starts at 300 + 4 * 345 = 1680 and ends at 1980, inside the
        // frame's 2100.
        made[i] = makeLabel(result, std::string("lbl") + (names[i] + 3), labels[i], {120, 345 + i * 345, 1900, 240});
        *boxes[i] = makeTextBox(result, names[i], {1980, 300 + i * 345, 2400, 300});
        (*boxes[i])->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        (*boxes[i])->setReadOnly(true);
        (*boxes[i])->setFont(gothic);
    }
    lblPL = made[0];
    lblPR = made[4];

    auto* none = makeLabel(this, "lblNone", "計算書はありません。", {240, 6540, 2400, 240});
    setForeColor(none, RGB(0, 0, 255));
    cmdEnd = makeButton(this, "cmdEnd", "終了", {3480, 6450, 1200, 420});

    enterHabits(txtBCT, [this] { txtPTD->setFocus(); });
    enterHabits(txtPTD, [this] { CheckAndCompute(); });
    // A new size makes the shown point stale, so leaving this field empties the results, and the
    // chainage with them.
    onLostFocus(txtR, [this] {
        reformat(txtR);
        ClearResults();
    });
    // A straight takes no size, so leaving its base chainage does the clearing that txtR does for
    // the curves.
    onLostFocus(txtBCTD, [this] {
        reformat(txtBCTD);
        if (kind == Element::Straight)
            ClearResults();
    });
    onLostFocus(txtPTD, [this] {
        reformat(txtPTD);
        CheckAndCompute();
    });
    connect(cmdBCClear, &QPushButton::clicked, this, [this] { cmdBCClear_Click(); });
    connect(cmdPTDClear, &QPushButton::clicked, this, [this] {
        ClearResults();
        txtPTD->setFocus();
    });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

void frmRD_Tyukan::Form_Load()
{
    Move(3580, 1100, 4965, 7530);
    loadElement();
    if (kind == Element::Straight) {
        setCaption("中心線 直線の中間点計算");
        lblPL->setText(qs("直線長（±Ｌ）："));
    } else if (kind == Element::Arc) {
        setCaption("中心線 単曲線の中間点計算");
    } else {
        setCaption("中心線 クロソイド曲線の中間点計算");
        lblPL->setText(qs("緩和曲線長（±Ｌ）："));
    }
    // The radius changes along a clothoid and is therefore a result there; an arc has the one that
    // was typed and a straight has none.
    lblPR->setVisible(kind == Element::Clothoid);
    txtPR->setVisible(kind == Element::Clothoid);
    markElement();
    markNumber(txtPTD, qs("中間点の要素"), qs("追加距離（TD）"));
}

// Empties the typed chainage as well as the results, so afterwards the window waits for a new
// point on the same element.
void frmRD_Tyukan::ClearResults()
{
    for (auto* box : {txtPTD, txtPL, txtPX, txtPY, txtPT, txtPR})
        box->clear();
}

void frmRD_Tyukan::cmdBCClear_Click()
{
    for (auto* box : {txtR, txtBCTD, txtBCX, txtBCY, txtBCT})
        box->clear();
    ClearResults();
    (kind == Element::Straight ? txtBCTD : txtR)->setFocus();
}

// The checks run from the element to the chainage to the curve size, and each one returns before
// the result boxes are touched, so a refused entry leaves the earlier results on screen.
void frmRD_Tyukan::CheckAndCompute()
{
    if (!CheckElement())
        return;
    if (isBlank(txtPTD)) {
        refuse(txtPTD, "中間点の追加距離を入力してください。");
        return;
    }
    auto& g = zv::site::gs();
    if (!CheckCurveSize()) {
        g.AbortFlag = 0;
        return;
    }
    // The radius at the KA itself is A^2 / 0: the division's box names the chainage.
    if (kind == Element::Clothoid && number(txtPTD) == number(txtBCTD)) {
        showFieldFault(zv::text::err::DivisionByZero, nullptr, "中間点の要素 追加距離（TD）", "が ＫＡ の追加距離と同じです。");
        g.AbortFlag = 0;
        return;
    }
    // The same box holds the radius of an arc and the parameter A of a clothoid; for a straight it
    // is not read and 0 is passed.
    const double size = kind == Element::Straight ? 0 : number(txtR);
    try {
        const auto p = bas_RD_TyukanKeisan::ComputePoint(kind, size, number(txtBCTD), number(txtBCX), number(txtBCY),
                                                         number(txtBCT), number(txtPTD));
        using namespace bas_RD_SuisenKeisan;
        txtPL->setText(qs(LengthText(p.L, decimals)));
        txtPX->setText(qs(LengthText(p.X, decimals)));
        txtPY->setText(qs(LengthText(p.Y, decimals)));
        txtPT->setText(qs(AngleText(p.T, decimals)));
        if (kind == Element::Clothoid)
            txtPR->setText(qs(LengthText(p.R, decimals)));
    } catch (const zv::text::RuntimeError& e) {
        // A number too large: nothing shown.
        zv::site::bas_GenbaKanri::ShowError(e);
    }
    g.AbortFlag = 0;
}

// Hands the menu two factories, one for the calculator and one for the sketch of the chosen kind;
// each call makes a new window without a parent.
RouteKindMenu* makeTyukanMenu()
{
    return new RouteKindMenu(
        "frmRD_TyukanMenu", "中心線　中間点の計算", {"直線の中間点", "単曲線の中間点", "ｸﾛｿｲﾄﾞ曲線の中間点"},
        [](Element kind) -> zv::ui::Form* { return new frmRD_Tyukan(kind); },
        [](Element kind) -> zv::ui::Form* {
            switch (kind) {
            case Element::Straight: return new RouteSketch("frmRD_TyukanYouzu", ":/route/tyukan_straight.png", 12090, 2460);
            case Element::Arc: return new RouteSketch("frmRD_TyukanYouzu", ":/route/tyukan_arc.png", 13380, 8670);
            default: return new RouteSketch("frmRD_TyukanYouzu", ":/route/tyukan_clothoid.png", 14145, 7125);
            }
        });
}

}  // namespace zv::zorvatrine::route
