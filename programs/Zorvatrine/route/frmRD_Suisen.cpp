/*
 * Drops a perpendicular from a typed point onto a straight, an arc or a clothoid and shows its
 * foot. The base class ElementWindow supplies the fields of the element and their checks; this
 * class adds the point, the read-only results and the menu. There is no calculate button: leaving
 * the point's Y field starts CheckAndCompute, which ends by returning the focus to X, so one point
 * after another can be entered against the same element.
 */
#include "frmRD_Suisen.h"

#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/Fonts.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zv::zorvatrine::route {

using zv::ui::qs;

frmRD_Suisen::frmRD_Suisen(Element k, QWidget* parent) : ElementWindow(k, parent)
{
    using namespace zv::ui;
    setObjectName("frmRD_Suisen");
    auto* nini = makeFrame(this, "fraNini", "任意点座標", {120, 3270, 4560, 1200});
    makeLabel(nini, "lblNiniX", "座標（Ｘ）：", {120, 345, 1900, 240});
    txtNiniX = makeTextBox(nini, "txtNiniX", {2040, 300, 1500, 300});
    makeLabel(nini, "lblNiniY", "座標（Ｙ）：", {120, 720, 1900, 240});
    txtNiniY = makeTextBox(nini, "txtNiniY", {2040, 675, 1500, 300});
    cmdNiniClear = makeButton(nini, "cmdNiniClear", "クリア", {3600, 675, 840, 300});

    auto* result = makeFrame(this, "fraResult", "計算結果", {120, 4560, 4560, 2340});
    const char* labels[5] = {"追加距離（ＴＤ）：", "座標（Ｘ）：", "座標（Ｙ）：", "接線方向角（Ｔ）：", "シフト量（Ｗ）："};
    // Addresses of the member pointers, so that the loop can create each box and store it in its
    // member.
    QLineEdit** boxes[5] = {&txtPTD, &txtPX, &txtPY, &txtPT, &txtPW};
    const char* names[5] = {"txtPTD", "txtPX", "txtPY", "txtPT", "txtPW"};
    // A fixed-pitch font keeps the digits of the results in columns.
    const QFont gothic = designFont("ＭＳ ゴシック", 9);
    for (int i = 0; i < 5; ++i) {
        // Adding 3 skips "txt", so txtPTD gets the label lblPTD.
        makeLabel(result, std::string("lbl") + (names[i] + 3), labels[i], {120, 345 + i * 345, 1900, 240});
        *boxes[i] = makeTextBox(result, names[i], {1800, 300 + i * 345, 2100, 300});
        (*boxes[i])->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        (*boxes[i])->setReadOnly(true);
        (*boxes[i])->setFont(gothic);
    }
    // The offset box is made narrower than the 2100 given to the others in the loop.
    zv::ui::placeTwips(txtPW, {1800, 300 + 4 * 345, 1500, 300});
    auto* side = makeLabel(result, "lblSide", " Ｒ ： 右側   Ｌ ： 左側", {1800, 345 + 5 * 345, 2600, 240});
    setForeColor(side, RGB(0, 0, 255));

    auto* none = makeLabel(this, "lblNone", "計算書はありません。", {240, 7080, 2400, 240});
    setForeColor(none, RGB(0, 0, 255));
    cmdEnd = makeButton(this, "cmdEnd", "終了", {3480, 6990, 1200, 420});

    enterHabits(txtBCT, [this] { txtNiniX->setFocus(); });
    enterHabits(txtNiniX, [this] { txtNiniY->setFocus(); });
    // Moving the focus to X makes Y lose it, which is what triggers the calculation; Enter in Y
    // therefore works as the command to compute.
    enterHabits(txtNiniY, [this] { txtNiniX->setFocus(); });
    for (auto* box : {txtR, txtBCTD, txtNiniX})
        onLostFocus(box, [box] { reformat(box); });
    // The field is rewritten first, so the calculation reads the same number that the user then
    // sees.
    onLostFocus(txtNiniY, [this] {
        reformat(txtNiniY);
        CheckAndCompute();
    });
    connect(cmdBCClear, &QPushButton::clicked, this, [this] { cmdBCClear_Click(); });
    connect(cmdNiniClear, &QPushButton::clicked, this, [this] { cmdNiniClear_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

void frmRD_Suisen::Form_Load()
{
    Move(3580, 1100, 4965, 7830);
    loadElement();
    // The straight and the arc rename the base frame; a clothoid keeps the title it already has.
    if (kind == Element::Straight) {
        setCaption("任意点より中心線の直線に垂線を下ろす");
        fraBC->setTitle(qs("基点の要素"));
    } else if (kind == Element::Arc) {
        setCaption("任意点より中心線の単曲線に垂線を下ろす");
        fraBC->setTitle(qs("ＢＣの要素"));
    } else {
        setCaption("任意点より中心線のクロソイド曲線に垂線を下ろす");
    }
    markElement();
    markNumber(txtNiniX, qs("任意点座標"), qs("座標（Ｘ）"));
    markNumber(txtNiniY, qs("任意点座標"), qs("座標（Ｙ）"));
}

void frmRD_Suisen::ClearResults()
{
    for (auto* box : {txtPTD, txtPX, txtPY, txtPT, txtPW})
        box->clear();
}

// Clears the point and the results along with the element, since a foot belongs to the element it
// was computed on. On a straight the focus goes to the chainage, because no radius is read there.
void frmRD_Suisen::cmdBCClear_Click()
{
    for (auto* box : {txtR, txtBCTD, txtBCX, txtBCY, txtBCT, txtNiniX, txtNiniY})
        box->clear();
    ClearResults();
    (kind == Element::Straight ? txtBCTD : txtR)->setFocus();
}

// Keeps the element, so only a new point has to be typed.
void frmRD_Suisen::cmdNiniClear_Click()
{
    txtNiniX->clear();
    txtNiniY->clear();
    ClearResults();
    txtNiniX->setFocus();
}

// Checks the element first, then the two coordinates, then the curve's size, and stops at the
// first refusal. Results are written only when a foot was found.
void frmRD_Suisen::CheckAndCompute()
{
    if (!CheckElement())
        return;
    if (isBlank(txtNiniX)) {
        refuse(txtNiniX, "任意点のＸ座標を入力してください。");
        return;
    }
    if (isBlank(txtNiniY)) {
        refuse(txtNiniY, "任意点のＹ座標を入力してください。");
        return;
    }
    if (!CheckCurveSize()) {
        zv::site::gs().AbortFlag = 0;
        return;
    }
    // A straight has neither radius nor parameter, so 0 is passed and txtR is not read.
    const double size = kind == Element::Straight ? 0 : number(txtR);
    try {
        // The arguments go by position: size, the base point's chainage, X, Y and tangent
        // direction, then the free point.
        const auto foot = bas_RD_SuisenKeisan::ComputeFoot(kind, size, number(txtBCTD), number(txtBCX), number(txtBCY),
                                                           number(txtBCT), number(txtNiniX), number(txtNiniY));
        if (!foot.found) {
            // A point for which the projection along the clothoid does not settle.
            zv::ui::MsgBox("垂線の足が求まりませんでした。\r\n\r\n任意点がクロソイド曲線から離れすぎています。",
                           zv::ui::Icon::Critical, zv::ui::Buttons::OK, "エラー");
        } else {
            using namespace bas_RD_SuisenKeisan;
            txtPTD->setText(qs(LengthText(foot.TD, decimals)));
            txtPX->setText(qs(LengthText(foot.X, decimals)));
            txtPY->setText(qs(LengthText(foot.Y, decimals)));
            txtPT->setText(qs(AngleText(foot.T, decimals)));
            txtPW->setText(qs(OffsetText(foot.W, decimals)));
        }
    } catch (const zv::text::RuntimeError& e) {
        zv::site::bas_GenbaKanri::ShowError(e);
    }
    // Reached after a result, a missing foot and a run-time fault alike, so the flag is reset and
    // the next point can be typed in each case.
    zv::site::gs().AbortFlag = 0;
    // Leaving X later only reformats it, so this jump does not start another calculation by
    // itself.
    txtNiniX->setFocus();
}

RouteKindMenu* makeSuisenMenu()
{
    return new RouteKindMenu(
        "frmRD_SuisenMenu", "中心線に垂線を下ろす", {"直線へ垂線を下ろす", "単曲線へ垂線を下ろす", "ｸﾛｿｲﾄﾞ曲線ﾍ垂線を下ろす"},
        [](Element kind) -> zv::ui::Form* { return new frmRD_Suisen(kind); },
        [](Element kind) -> zv::ui::Form* {
            // The three sketches share one object name and differ in picture and measurements; the
            // default branch serves the clothoid.
            switch (kind) {
            case Element::Straight: return new RouteSketch("frmRD_SuisenYouzu", ":/route/suisen_straight.png", 13380, 5025);
            case Element::Arc: return new RouteSketch("frmRD_SuisenYouzu", ":/route/suisen_arc.png", 10635, 8325);
            default: return new RouteSketch("frmRD_SuisenYouzu", ":/route/suisen_clothoid.png", 14100, 7725);
            }
        });
}

}  // namespace zv::zorvatrine::route
