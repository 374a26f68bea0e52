/*
 * Computes the corrected vertical angle and the height difference for both ends of a measured
 * line, from values typed into nine boxes. The distance data are read into three fields that both
 * sides share, and each side then adds its own instrument height, target height and angle. Focus
 * drives the work: Enter walks through the boxes, Enter in txt_V1 calculates the meter's side, and
 * losing focus in txt_V2 calculates the reflector's side. The distance fields must be read before
 * either side is calculated, since the calculations take them from the fields and not from the
 * boxes.
 */
#include "frmKoutei_Hosei.h"

#include "KouteiHosei.h"
#include "OnePointBoxes.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"
#include "ui/PictureBox.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zv::zorvatrine::geodesy {

using zv::ui::qs;

namespace {

// Shows the number a box begins with in `decimals` decimals; false (after the error box)
// for a number beyond any double.
bool rewrite(QLineEdit* box, int decimals)
{
    // A refused entry is left as typed, so that it can be corrected.
    if (!zv::ui::entryAccepted(box))
        return false;
    return calculateShowingErrors([box, decimals] { box->setText(qs(KouteiHosei::boxText(boxValue(box), decimals))); });
}

}  // namespace

frmKoutei_Hosei::frmKoutei_Hosei(QWidget* parent) : zv::ui::Form(parent)
{
    using namespace zv::ui;
    setObjectName("frmKoutei_Hosei");
    setCaption("高低角補正計算");
    setFont(japaneseFont(9));

    // Holds the address of a form field, so that one table both lays out the boxes and fills in
    // the field pointers.
    struct Row {
        QLineEdit** box;
        const char* name;
        const char* label;
    };
    // Builds a titled group of input rows 360 units apart; three rows stand at 300, 660 and 1020.
    // Each created box is stored through its row's pointer, so the fields are usable once the
    // group is built.
    const auto frame = [this](const char* name, const char* caption, int top, std::initializer_list<Row> rows) {
        QGroupBox* f = makeFrame(this, name, caption, {120, top, 3000, 1380});
        int y = 300;
        for (const Row& r : rows) {
            makeLabel(f, std::string("lbl") + r.name, r.label, {120, y + 30, 1300, 255});
            *r.box = makeTextBox(f, r.name, {1440, y, 1380, 315});
            (*r.box)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            y += 360;
        }
    };
    frame("fraKyori", "測距データ", 60,
          {{&txt_g, "txt_g", "測距儀高(g)："}, {&txt_m, "txt_m", "反射鏡高(m)："}, {&txt_D, "txt_D", "測定距離(D)："}});
    frame("fraSokkyogi", "測距儀側データ", 1500,
          {{&txt_i1, "txt_i1", "器械高(i1)："}, {&txt_f2, "txt_f2", "目標高(f2)："}, {&txt_V1, "txt_V1", "高低角(V1)："}});
    frame("fraHansyakyo", "反射鏡側データ", 2940,
          {{&txt_i2, "txt_i2", "器械高(i2)："}, {&txt_f1, "txt_f1", "目標高(f1)："}, {&txt_V2, "txt_V2", "高低角(V2)："}});
    makeLabel(this, "lblHint", "角度入力：（ +5°4′23″→  5.0423 )", {120, 4380, 3000, 255});
    makeLabel(this, "lblNoReport", "計算書はありません。", {120, 4710, 3000, 255});

    QGroupBox* sketch = makeFrame(this, "fraYouzu", "要　図", {3240, 60, 3120, 2820});
    picSketch = makePicture(sketch, "picSketch", {60, 240, 3000, 2520});

    QGroupBox* result = makeFrame(this, "fraResult", "計算結果", {3240, 2940, 3120, 2520});
    const Row results[] = {{&txt_x1, "txt_x1", "補正量(x1) ："},   {&txt_V12, "txt_V12", "高低角(V1')："},
                           {&txt_dh1, "txt_dh1", "高低差(dh1)："}, {&txt_x2, "txt_x2", "補正量(x2) ："},
                           {&txt_V22, "txt_V22", "高低角(V2')："}, {&txt_dh2, "txt_dh2", "高低差(dh2)："}};
    int y = 300;
    for (const Row& r : results) {
        makeLabel(result, std::string("lbl") + r.name, r.label, {120, y + 30, 1300, 255});
        *r.box = makeTextBox(result, r.name, {1440, y, 1560, 315});
        (*r.box)->setReadOnly(true);
        (*r.box)->setFont(designFont("ＭＳ ゴシック", 9));
        // The larger step after txt_dh1 sets the two sides apart: the rows stand at 300, 630 and
        // 960, then at 1380, 1710 and 2040.
        y += r.box == &txt_dh1 ? 420 : 330;
    }

    cmdDataClear = makeButton(this, "cmdDataClear", "データクリア", {120, 5100, 1440, 420});
    cmdEnd = makeButton(this, "cmdEnd", "終了", {1680, 5100, 1440, 420});

    // This must come after the groups are built, because the lists copy the field pointers as they
    // are now.
    hookNumberBoxes({txt_g, txt_m, txt_D, txt_i1, txt_f2, txt_V1, txt_i2, txt_f1, txt_V2},
                    [this](QLineEdit* box) { boxEnter(box); });
    markNumberBoxes({{txt_g, "測距儀高(g)"},
                     {txt_m, "反射鏡高(m)"},
                     {txt_D, "測定距離(D)"},
                     {txt_i1, "器械高(i1)"},
                     {txt_f2, "目標高(f2)"},
                     {txt_V1, "高低角(V1)", true},
                     {txt_i2, "器械高(i2)"},
                     {txt_f1, "目標高(f1)"},
                     {txt_V2, "高低角(V2)", true}});
    // Entering the first box of a side starts that side again.
    onGotFocus(txt_i1, [this] { ClearEdmSideResults(); });
    onGotFocus(txt_i2, [this] { ClearReflectorSideResults(); });
    // The two angle boxes are left out: they are shown with 4 decimals, txt_V1 on Enter and txt_V2
    // in its own handler below.
    for (QLineEdit* box : {txt_g, txt_m, txt_D, txt_i1, txt_f2, txt_i2, txt_f1})
        onLostFocus(box, [this, box] { lengthLostFocus(box); });
    // Enter in txt_V2 merely moves the focus to txt_g. The calculation hangs on the loss of focus,
    // so leaving the box with Tab or the mouse starts it as well.
    onLostFocus(txt_V2, [this] { txt_V2_LostFocus(); });
    connect(cmdDataClear, &QPushButton::clicked, this, [this] { cmdDataClear_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

void frmKoutei_Hosei::Form_Load()
{
    Move(4500, 1100, 6585, 6510);
    ClearAll();
    DrawSketch();
}

void frmKoutei_Hosei::DrawSketch()
{
    // Station 1 low on the left, station 2 high on the right; the distance line from the
    // meter (g) to the reflector (m), the two sight lines from the theodolites (i1, i2)
    // to the targets (f2, f1).
    zv::ui::PictureBox& p = *picSketch;
    p.Cls();
    // The second coordinate grows downwards, so station 1 at 71 lies lower than station 2 at 45.
    p.Scale(0, 0, 100, 84);
    const auto label = [&p](double x, double y, const char* text) {
        p.setCurrentX(x);
        p.setCurrentY(y);
        p.Print(text);
    };
    p.Line(8, 74, 92, 42);   // the ground between the stations
    p.Line(15, 71, 15, 38);  // over station 1
    p.Line(85, 45, 85, 12);  // over station 2
    // From top to bottom the marks over station 1 are g at 44, i1 at 54 and f1 at 62; over station
    // 2 they are m at 18, f2 at 26 and i2 at 34. The three lines join these heights, and the
    // labels beside the stations follow the same order.
    p.Line(15, 44, 85, 18, 0x0000FF);  // D: meter to reflector
    p.Line(15, 54, 85, 26, 0xFF0000);  // V1: theodolite 1 to target f2
    p.Line(85, 34, 15, 62, 0x008000);  // V2: theodolite 2 to target f1
    label(10, 72, "1");
    label(87, 44, "2");
    label(3, 40, "g");
    label(3, 51, "i1");
    label(3, 60, "f1");
    label(88, 14, "m");
    label(88, 24, "f2");
    label(88, 32, "i2");
    label(44, 22, "D");
    label(30, 44, "V1");
    label(62, 34, "V2");
    label(40, 56, "V1'");
    label(62, 44, "V2'");
    label(86, 52, "dh1");
    label(20, 76, "dh2");
}

void frmKoutei_Hosei::boxEnter(QLineEdit* box)
{
    if (box == txt_V1) {
        // Enter here computes the meter's side: every box must pass its rule first.
        if (!zv::ui::entriesAccepted(this) || !rewrite(txt_V1, 4))
            return;
        // CorrectEdmSide works with the fields g_, m_ and D_, so they are refreshed from the boxes
        // first.
        ReadDistanceData();
        CorrectEdmSide();
        (zv::site::gs().AbortFlag != 0 ? txt_g : txt_i2)->setFocus();
        return;
    }
    // The closing txt_g makes Enter in txt_V2 wrap round to the start. The loop stops one short of
    // the end, so that order[k + 1] stays inside the array. txt_V1 is here as the successor of
    // txt_f2; its own Enter was handled above.
    QLineEdit* const order[] = {txt_g, txt_m, txt_D, txt_i1, txt_f2, txt_V1, txt_i2, txt_f1, txt_V2, txt_g};
    for (size_t k = 0; k + 1 < std::size(order); ++k)
        if (order[k] == box) {
            order[k + 1]->setFocus();
            return;
        }
}

void frmKoutei_Hosei::lengthLostFocus(QLineEdit* box) { rewrite(box, 3); }

void frmKoutei_Hosei::txt_V2_LostFocus()
{
    if (!zv::ui::entriesAccepted(this))
        return;
    // If the angle cannot be rewritten the calculation is skipped, but the focus still returns to
    // the first box.
    if (rewrite(txt_V2, 4)) {
        ReadDistanceData();
        CorrectReflectorSide();
    }
    txt_g->setFocus();
}

void frmKoutei_Hosei::cmdDataClear_Click()
{
    ClearAll();
    txt_g->setFocus();
}

void frmKoutei_Hosei::cmdEnd_Click() { unload(); }

void frmKoutei_Hosei::ReadDistanceData()
{
    calculateShowingErrors([this] {
        g_ = boxValue(txt_g);
        m_ = boxValue(txt_m);
        D_ = boxValue(txt_D);
    });
}

void frmKoutei_Hosei::CorrectEdmSide()
{
    // Reset first, so that boxEnter, which reads the flag afterwards to choose the next box, sees
    // the outcome of this calculation and not of an earlier one.
    zv::site::gs().AbortFlag = 0;
    try {
        // The side is calculated before the first box is written, so an error in the calculation
        // leaves all three result boxes as they were.
        const auto s = KouteiHosei::correctSide(g_, m_, D_, boxValue(txt_i1), boxValue(txt_f2), boxValue(txt_V1));
        txt_x1->setText(qs(KouteiHosei::angleText(s.x)));
        txt_V12->setText(qs(KouteiHosei::angleText(s.V)));
        txt_dh1->setText(qs(KouteiHosei::heightText(s.dh)));
    } catch (const zv::text::RuntimeError& e) {
        // The abort flag stays set, so the focus goes back to the distance data.
        zv::site::bas_GenbaKanri::ShowError(e);
    }
}

void frmKoutei_Hosei::CorrectReflectorSide()
{
    zv::site::gs().AbortFlag = 0;
    calculateShowingErrors([this] {
        // Seen from the reflector's station the two ends change places: m_ is now the height at
        // the near end and g_ the one at the far end. The instrument is i2 and its target f1,
        // which stands over station 1.
        const auto s = KouteiHosei::correctSide(m_, g_, D_, boxValue(txt_i2), boxValue(txt_f1), boxValue(txt_V2));
        txt_x2->setText(qs(KouteiHosei::angleText(s.x)));
        txt_V22->setText(qs(KouteiHosei::angleText(s.V)));
        txt_dh2->setText(qs(KouteiHosei::heightText(s.dh)));
    });
}

void frmKoutei_Hosei::ClearAll()
{
    // The fields g_, m_ and D_ keep their values here; they are read from the boxes again before
    // the next calculation.
    ClearInputs();
    ClearEdmSideResults();
    ClearReflectorSideResults();
}

void frmKoutei_Hosei::ClearInputs()
{
    for (QLineEdit* box : {txt_g, txt_m, txt_D, txt_i1, txt_f2, txt_V1, txt_i2, txt_f1, txt_V2})
        box->clear();
}

void frmKoutei_Hosei::ClearEdmSideResults()
{
    for (QLineEdit* box : {txt_x1, txt_V12, txt_dh1})
        box->clear();
}

void frmKoutei_Hosei::ClearReflectorSideResults()
{
    for (QLineEdit* box : {txt_x2, txt_V22, txt_dh2})
        box->clear();
}

}  // namespace zv::zorvatrine::geodesy
