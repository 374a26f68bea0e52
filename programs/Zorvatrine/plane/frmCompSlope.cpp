/*
 * Builds a window that computes the composite slope of two slopes from the horizontal angle
 * between them. The boxes are filled in the order θ, i1, i2; leaving i2 runs Compute(), which
 * shows α, β and γ in three one-line lists. SlopeUnit decides how i1 and i2 are read and is set by
 * the option buttons, which then call nameFields() to give the boxes the matching entry rule.
 * Leaving θ clears the results, so a new round starts without the old values.
 */
#include "frmCompSlope.h"

#include "AngleText.h"
#include "calc/sub_Hr.h"
#include "CompSlope.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "Sketch.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace zv::zorvatrine::plane {

using zv::ui::qs;

namespace {

double value(QLineEdit* box) { return zv::text::Val(box->text().toStdString()); }

// The lists serve as one-line displays, so the old line is removed before the new one is added.
void setOne(QListWidget* list, const std::string& text)
{
    list->clear();
    list->addItem(qs(text));
}

}  // namespace

frmCompSlope::frmCompSlope(QWidget* parent) : zv::ui::Form(parent)
{
    using namespace zv::ui;
    setObjectName("frmCompSlope");
    setCaption("合成勾配の計算");
    setFont(japaneseFont(9));
    const QFont gothic = designFont("ＭＳ ゴシック", 9);

    auto* input = makeFrame(this, "Frame1", "入力データ", {120, 60, 3000, 1440});
    const char* inLabels[] = {"θ =", "i1 =", "i2 ="};
    // The addresses of the members are listed so that the loop can fill them; their order must
    // match the labels.
    QLineEdit** boxes[] = {&Text1, &Text2, &Text3};
    for (int i = 0; i < 3; ++i) {
        makeLabel(input, "lblIn" + std::to_string(i + 1), inLabels[i], {150, 315 + i * 360, 600, 255});
        *boxes[i] = makeTextBox(input, "Text" + std::to_string(i + 1), {780, 270 + i * 360, 2040, 315});
        (*boxes[i])->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    auto* unit = makeFrame(this, "Frame2", "勾配の単位", {120, 1560, 3000, 900});
    Option1 = makeOption(unit, "Option1", "角度勾配（°′″）", {150, 255, 2700, 285});
    Option2 = makeOption(unit, "Option2", "分 勾 配 （割分厘）", {150, 555, 2700, 285});
    auto* units = new QButtonGroup(this);
    units->addButton(Option1);
    units->addButton(Option2);

    auto* result = makeFrame(this, "Frame3", "計算結果", {120, 2520, 3000, 1500});
    const char* outLabels[] = {"α =", "β =", "γ ="};
    QListWidget** lists[] = {&List1, &List2, &List3};
    for (int i = 0; i < 3; ++i) {
        makeLabel(result, "lblOut" + std::to_string(i + 1), outLabels[i], {150, 330 + i * 390, 600, 255});
        *lists[i] = makeList(result, "List" + std::to_string(i + 1), {780, 270 + i * 390, 2040, 345});
        (*lists[i])->setFont(gothic);
    }

    auto* example = makeFrame(this, "Frame4", "入力例", {3240, 60, 3360, 1440});
    // In the packed form the degrees stand before the point, then two digits of minutes, two of
    // seconds and the decimals of a second. 4′ is therefore written 04, and 12°4′56″789 becomes
    // 12.0456789.
    makeLabel(example, "lblEx1", "角度勾配", {150, 300, 1300, 255});
    makeLabel(example, "lblEx2", "12°4′56″789", {150, 600, 1400, 255});
    makeLabel(example, "lblEx3", "↓", {600, 870, 400, 255});
    makeLabel(example, "lblEx4", "12.0456789", {150, 1110, 1400, 255});
    // The digit before the point counts tenths, so 1.54032 means a slope of 0.154032.
    makeLabel(example, "lblEx5", "分勾配　", {1740, 300, 1300, 255});
    makeLabel(example, "lblEx6", "1割 5分 4厘 032", {1740, 600, 1560, 255});
    makeLabel(example, "lblEx7", "↓", {2190, 870, 400, 255});
    makeLabel(example, "lblEx8", "1.54032", {1740, 1110, 1400, 255});

    auto* sketch = makeFrame(this, "Frame5", "略　図", {3240, 1560, 3360, 2460});
    auto* area = new QWidget(sketch);
    area->setObjectName("sketchArea");
    area->setGeometry(6, 18, 210, 90);
    // Two slopes from a common top point, theta between their directions in plan.
    const QPoint top{105, 20}, left{25, 80}, right{185, 80}, mid{105, 80};
    new SketchLine(area, "linI1", top, left);
    new SketchLine(area, "linI2", top, right);
    new SketchLine(area, "linGamma", top, mid);
    new SketchLine(area, "linBase", left, right);
    const QFont small = japaneseFont(8);
    struct L {
        const char* name;
        const char* text;
        QRect at;
    } labels[] = {{"lblI1", "i1", {48, 38, 20, 14}},   {"lblI2", "i2", {148, 38, 20, 14}},
                  {"lblG", "γ", {108, 52, 14, 14}},    {"lblTheta", "θ", {100, 2, 14, 14}},
                  {"lblA", "α", {60, 66, 14, 14}},     {"lblB", "β", {140, 66, 14, 14}}};
    for (const auto& l : labels) {
        auto* label = new QLabel(qs(l.text), area);
        label->setObjectName(l.name);
        label->setFont(small);
        label->setGeometry(l.at);
    }
    makeLabel(sketch, "lblLegend1", "i1,i2,  ：勾　配", {150, 1740, 3000, 240});
    makeLabel(sketch, "lblLegend2", "θ,     ：水平角", {150, 1980, 3000, 240});
    makeLabel(sketch, "lblLegend3", "α,β", {150, 1500, 900, 240});
    makeLabel(sketch, "lblLegend4", "γ", {1200, 1500, 600, 240});

    cmdEnd = makeButton(this, "cmdEnd", "終了", {5100, 4050, 1500, 375});

    for (QLineEdit* box : {Text1, Text2, Text3}) {
        onGotFocus(box, [box] { zv::ui::selectAll(box); });
        // Enter is set to 0 and the focus moves on, which runs the lost-focus handler of the box
        // being left. Enter in the third box therefore calculates.
        onKeyPress(box, [this, box](int& key) {
            if (key == 13) {
                key = 0;
                nextField(box)->setFocus();
            }
        });
    }
    onLostFocus(Text1, [this] { Text1_LostFocus(); });
    onLostFocus(Text2, [this] { Text2_LostFocus(); });
    onLostFocus(Text3, [this] { Text3_LostFocus(); });
    // Changing the unit leaves the typed numbers as they are; they are not converted, just read
    // differently by the next calculation. The handler doesn't recalculate.
    connect(Option1, &QRadioButton::clicked, this, [this] {
        SlopeUnit = CompSlope::Angle;
        nameFields();
    });
    connect(Option2, &QRadioButton::clicked, this, [this] {
        SlopeUnit = CompSlope::Ratio;
        nameFields();
        Text1->setFocus();
    });
    nameFields();
    connect(cmdEnd, &QPushButton::clicked, this, [this] { unload(); });
}

void frmCompSlope::nameFields()
{
    // θ is a packed angle; the slopes are packed angles or ratios as the unit says.
    zv::ui::NumberKind angle;
    angle.shape = zv::ui::NumberKind::Shape::PackedAngle;
    // A ratio takes the default number rule, while θ keeps the angle rule in both units.
    const zv::ui::NumberKind slope = SlopeUnit == CompSlope::Angle ? angle : zv::ui::NumberKind{};
    zv::ui::numberEntry(Text1, "θ", angle);
    zv::ui::numberEntry(Text2, "i1", slope);
    zv::ui::numberEntry(Text3, "i2", slope);
}

// setChecked() doesn't send clicked, so the unit and the entry rules are set here by hand to match
// the button.
void frmCompSlope::Form_Load()
{
    Move(4500, 1100, 6825, 4890);
    Option1->setChecked(true);
    SlopeUnit = CompSlope::Angle;
    nameFields();
    ClearAll();
}

QLineEdit* frmCompSlope::nextField(QLineEdit* box) const
{
    // The third box leads back to the first, ready for another round.
    return box == Text1 ? Text2 : box == Text2 ? Text3 : Text1;
}

void frmCompSlope::ClearResults()
{
    for (auto* list : {List1, List2, List3})
        list->clear();
}

void frmCompSlope::ClearAll()
{
    for (auto* box : {Text1, Text2, Text3})
        box->clear();
    ClearResults();
}

// The results belong to the old θ, so they go as soon as this box is left, even if its number is
// unchanged.
void frmCompSlope::Text1_LostFocus()
{
    ClearResults();
    Text1->setText(qs(zv::text::plainNumber(value(Text1))));
}

// The sign is dropped, so -12.5 becomes 12.5. Results are neither cleared nor recomputed here; a
// new i1 takes effect when the third box is left.
void frmCompSlope::Text2_LostFocus() { Text2->setText(qs(zv::text::plainNumber(std::fabs(value(Text2))))); }

void frmCompSlope::Text3_LostFocus()
{
    // The number without its sign must be back in the box before Compute() runs, since that reads
    // the text again.
    Text3->setText(qs(zv::text::plainNumber(std::fabs(value(Text3)))));
    Compute();
}

// Does nothing while an entry on the form is refused, so any results shown stay. Past that check
// the old results are cleared before CompSlope is called.
void frmCompSlope::Compute()
{
    if (!zv::ui::entriesAccepted(this))
        return;
    ClearResults();
    try {
        const auto r = CompSlope::Compute(value(Text1), value(Text2), value(Text3), SlopeUnit);
        // γ is a slope and follows the chosen unit, while α and β are angles and are shown in
        // degrees, minutes and seconds in both cases. The texts are made before the first list is
        // filled, so an error in making them leaves no half-filled result.
        const std::string gamma = Option1->isChecked() ? dmsText(r.gamma) : CompSlope::WariText(r.gamma);
        const std::string alpha = dmsText(r.alpha), beta = dmsText(r.beta);
        setOne(List1, alpha);
        setOne(List2, beta);
        setOne(List3, gamma);
    } catch (const zv::text::RuntimeError& e) {
        // Slopes in a straight line (θ 180°) or a level slope have no composite: the box
        // names the field that makes the division.
        std::string named;
        // θ is tested before the slopes, so one cause is named even if several hold. The distance
        // from 180 picks the wording: a θ of 180 gives 0, which is under 90, and names 180°; a θ
        // of 0 gives 180 and names 0°.
        if (CompSlope::inOneLine(value(Text1)))
            named = std::fabs(zv::calc::sub_Hr::Hr(value(Text1)).degrees - 180) < 90 ? "「θ」が 180° です。" : "「θ」が 0° です。";
        else if (value(Text2) == 0)
            named = "「i1」が 0 です。";
        else if (value(Text3) == 0)
            named = "「i2」が 0 です。";
        // The error number is kept and the named field goes on a second line; with no field found
        // the error is shown unchanged.
        zv::site::bas_GenbaKanri::ShowError(
            named.empty() ? e : zv::text::RuntimeError(e.number(), e.description() + "\n" + named));
        zv::site::gs().AbortFlag = 0;
        ClearResults();
    }
    // Back to θ after success and failure alike. The results remain readable until the user leaves
    // that box.
    Text1->setFocus();
}

}  // namespace zv::zorvatrine::plane
