/*
 * Takes three parts of a triangle, has Sankaku::Solve work out the other three and the area, and
 * shows them in four lists. OptionClick sets the kind of calculation, and CalcKind then decides
 * the captions, the entry rule of each box and how each result is formatted. Leaving a box runs
 * field_LostFocus, which tidies the text, and leaving the third box goes on to SolveTriangle. The
 * calculation reads its values back from the boxes, so the text is the only store of the input.
 */
#include "frmSankaku.h"

#include "AngleText.h"
#include "Sankaku.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "Sketch.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace zv::zorvatrine::plane {

using zv::ui::qs;

namespace {

// Indexed by the kind, then by the label: 1 to 3 caption the input boxes, 4 to 6 the results. Row
// 0 and column 0 are fillers because both count from 1. A small letter is a side and a capital an
// angle, which OptionClick relies on when it picks the entry rule; kind 2, for example, takes a,
// B, c and gives A, b, C.
const char* Captions[4][7] = {{},
                              {"", "a =", "b =", "c =", "A =", "B =", "C ="},
                              {"", "a =", "B =", "c =", "A =", "b =", "C ="},
                              {"", "a =", "B =", "C =", "A =", "b =", "c ="}};

}  // namespace

frmSankaku::frmSankaku(QWidget* parent) : zv::ui::Form(parent)
{
    using namespace zv::ui;
    setObjectName("frmSankaku");
    setCaption("三角形の解法");
    setFont(japaneseFont(9));
    const QFont gothic = designFont("ＭＳ ゴシック", 9);

    auto* Frame6 = makeFrame(this, "Frame6", "計算の種類", {120, 60, 2100, 1200});
    const char* kinds[] = {"", "三辺", "二辺夾角", "一辺とその両端の角"};
    auto* group = new QButtonGroup(this);
    for (int k = 1; k <= 3; ++k) {
        Option[k] = makeOption(Frame6, "Option" + std::to_string(k), kinds[k], {120, 255 + (k - 1) * 300, 1920, 285});
        group->addButton(Option[k]);
        connect(Option[k], &QRadioButton::clicked, this, [this, k] { OptionClick(k); });
    }

    auto* Frame5 = makeFrame(this, "Frame5", "", {2310, 60, 1800, 1200});
    auto* area = new QWidget(Frame5);
    area->setObjectName("sketchArea");
    area->setGeometry(4, 4, 110, 72);
    // Each side letter of the sketch stands opposite its corner: "a" at (54, 60) lies under the
    // line from B to C, across from A.
    const QPoint A{60, 12}, B{12, 60}, C{100, 60};
    new SketchLine(area, "Line4", B, A);
    new SketchLine(area, "Line5", A, C);
    new SketchLine(area, "Line6", B, C);
    struct L {
        const char* name;
        const char* text;
        QRect at;
    } marks[] = {{"lblVA", "A", {56, 0, 12, 12}},  {"lblVB", "B", {2, 60, 12, 12}},   {"lblVC", "C", {102, 60, 8, 12}},
                 {"lbla", "a", {54, 60, 10, 12}},  {"lblb", "b", {84, 28, 10, 12}},  {"lblc", "c", {26, 28, 10, 12}}};
    for (const auto& m : marks) {
        auto* label = new QLabel(qs(m.text), area);
        label->setObjectName(m.name);
        label->setFont(japaneseFont(7));
        label->setGeometry(m.at);
    }

    auto* Frame1 = makeFrame(this, "Frame1", "入力データ", {120, 1320, 4020, 1380});
    for (int i = 1; i <= 3; ++i) {
        Lbl[i] = makeLabel(Frame1, "Lbl_" + std::to_string(i), "", {150, 300 + (i - 1) * 345, 540, 255});
        Text[i] = makeTextBox(Frame1, "Text" + std::to_string(i), {720, 255 + (i - 1) * 345, 2000, 315});
        Text[i]->setMaxLength(15);
        Text[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // Shows how an angle is packed into one number: the degrees before the point, then two digits
    // of minutes, two of seconds and the fraction of a second. 12.0456789 is 12° 04′ 56.789″.
    const char* hints[] = {"", "角度入力", "12° 4′56″789", "↓"};
    angleHint[1] = makeLabel(Frame1, "Label5", hints[1], {2820, 255, 1150, 240});
    angleHint[2] = makeLabel(Frame1, "Label6", hints[2], {2820, 510, 1150, 240});
    angleHint[3] = makeLabel(Frame1, "Label8", hints[3], {3240, 765, 400, 240});
    auto* hint4 = makeLabel(Frame1, "Label9", "12.0456789", {2820, 1020, 1150, 240});
    angleHint[0] = hint4;
    for (auto* h : angleHint)
        h->setStyleSheet("color: blue");

    auto* Frame2 = makeFrame(this, "Frame2", "計算結果", {120, 2760, 4020, 1740});
    for (int i = 1; i <= 4; ++i) {
        const int y = 270 + (i - 1) * 360;
        // The first three result rows change their caption with the kind, so their labels are kept
        // as Lbl[4] to Lbl[6]. The area has the same caption for each kind and its label is not
        // kept.
        if (i <= 3)
            Lbl[i + 3] = makeLabel(Frame2, "Lbl_" + std::to_string(i + 3), "", {150, y + 45, 540, 255});
        else
            makeLabel(Frame2, "lblMenseki", "面積", {150, y + 45, 540, 255});
        List[i] = makeList(Frame2, "List" + std::to_string(i), {720, y, 3150, 330});
        List[i]->setFont(gothic);
    }
    cmdEnd = makeButton(this, "cmdEnd", "終了", {2640, 4560, 1500, 390});

    for (int i = 1; i <= 3; ++i) {
        QLineEdit* box = Text[i];
        // Enter goes round the boxes 1, 2, 3 and back to 1 (3 % 3 + 1 = 1). Enter in the third box
        // therefore takes the focus off it, and that starts the calculation.
        QLineEdit* next = Text[i % 3 + 1];
        onGotFocus(box, [box] { zv::ui::selectAll(box); });
        onKeyPress(box, [next](int& key) {
            if (key == 13) {
                key = 0;
                next->setFocus();
            }
        });
        onLostFocus(box, [this, box] { field_LostFocus(box); });
    }
    connect(cmdEnd, &QPushButton::clicked, this, [this] { unload(); });
}

void frmSankaku::Form_Load()
{
    Move(4500, 1100, 4290, 5430);
    Option[1]->setChecked(true);
    // setChecked does not emit clicked, so the captions and entry rules of the first kind have to
    // be set by this call.
    OptionClick(1);
}

void frmSankaku::ClearResults()
{
    for (int i = 1; i <= 4; ++i)
        List[i]->clear();
}

// Also empties the boxes and the results, because the same box may hold a side in one kind and an
// angle in the next: the second box is b for kind 1 and B for kind 2.
void frmSankaku::OptionClick(int kind)
{
    for (int i = 1; i <= 3; ++i)
        Text[i]->clear();
    ClearResults();
    CalcKind = static_cast<int16_t>(kind);
    for (int i = 1; i <= 6; ++i)
        Lbl[i]->setText(qs(Captions[kind][i]));
    // Each box follows the kind: a side a plain number of no less than 0 (a negative side
    // passes the cosine test and gives angles and an area of no triangle), an angle
    // degrees.minutes seconds.
    for (int i = 1; i <= 3; ++i) {
        std::string field = Captions[kind][i];
        // Cuts "B =" down to "B", the name under which the entry rule knows the box.
        field = field.substr(0, field.find(" ="));
        zv::ui::NumberKind number;
        if (field[0] >= 'A' && field[0] <= 'C')  // the angles are the capitals
            number.shape = zv::ui::NumberKind::Shape::PackedAngle;
        else
            number.min = 0;
        zv::ui::numberEntry(Text[i], field, number);
    }
    // Three sides need no angle, so kind 1 hides the hint on typing one.
    for (auto* h : angleHint)
        h->setVisible(kind != 1);
    Text[1]->setFocus();
}

void frmSankaku::field_LostFocus(QLineEdit* box)
{
    // A refused entry stays as typed, with its message, until it is mended.
    if (!zv::ui::entryAccepted(box))
        return;
    // Rewrites the entry as the number that was read from it, so the box shows the value the
    // calculation will use.
    box->setText(qs(zv::text::plainNumber(zv::text::Val(box->text().toStdString()))));
    if (box == Text[1])
        ClearResults();
    if (box == Text[3])
        SolveTriangle();
}

// Solve gets the boxes in their order on the screen together with CalcKind, which tells it what
// each value means. An empty answer leaves the results blank without a message; noTriangle shows a
// box.
void frmSankaku::SolveTriangle()
{
    ClearResults();
    const auto v = [this](int i) { return zv::text::Val(Text[i]->text().toStdString()); };
    try {
        const auto r = Sankaku::Solve(CalcKind, v(1), v(2), v(3));
        if (!r)
            return;
        if (r->noTriangle) {
            zv::ui::MsgBox("三角形が存在しません。", zv::ui::Icon::Critical, zv::ui::Buttons::OK, "入力データ");
            return;
        }
        // part[i] goes to List[i + 1], beside the caption Lbl[i + 4]. For kind 2 the results are
        // A, b, C, so only the middle one is written as a side and the others as degrees, minutes
        // and seconds.
        for (int i = 0; i < 3; ++i)
            List[i + 1]->addItem(qs(Sankaku::isSide(CalcKind, i) ? Sankaku::SideText(r->part[i]) : dmsText(r->part[i])));
        List[4]->addItem(qs(Sankaku::AreaText(r->area)));
    } catch (const zv::text::RuntimeError& e) {
        // Only the area's root fails here: the typed parts make no triangle that has an
        // area (an angle of 0, a third angle of 180°), so the box names the three boxes.
        std::string named;
        // Lists the captions of the current kind, so for kind 3 the message names 「a」「B」「C」.
        for (int i = 1; i <= 3; ++i) {
            const std::string caption = Captions[CalcKind][i];
            named += "「" + caption.substr(0, caption.find(" =")) + "」";
        }
        zv::site::bas_GenbaKanri::ShowError(zv::text::RuntimeError(
            e.number(), e.description() + "\n" + named + " の三角形は面積が求まりません（ヘロンの公式の根が負です）。"));
        zv::site::gs().AbortFlag = 0;
        ClearResults();
        // The third box is the one whose leaving calculates, so a corrected value there is solved
        // again at once.
        Text[3]->setFocus();
    }
}

}  // namespace zv::zorvatrine::plane
