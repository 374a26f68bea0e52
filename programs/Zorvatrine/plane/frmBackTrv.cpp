/*
 * Builds a window that takes known points, angles and distances and lists the result of the
 * resection. Slots 1 to 3 of the box arrays hold the known points; the two-point method hides slot
 * 2 and relabels slot 3, so slot 3 serves there as the second point. Enter walks the boxes in the
 * order of nextField(), and leaving a box reduces its text to a number. Leaving the last distance
 * runs ComputeResection(), which reads the boxes, calls BackTrv and fills the list or shows an
 * error. The option handlers change titles and labels first and then call nameFields(), which
 * reads them.
 */
#include "frmBackTrv.h"

#include "BackTrv.h"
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

// The known points and P in the sketch, in pixels of the sketch area.
const QPoint K1{10, 118}, K2{45, 28}, K3{94, 62}, P{55, 142};

// The two strokes of an arrowhead at `tip` on the line from `tail`.
std::pair<QPoint, QPoint> arrowhead(QPoint tail, QPoint tip)
{
    // d is the unit vector along the line and n the one across it, so the strokes start 8 pixels
    // back from the tip and 4 to either side. From P (55,142) to K1 (10,118) the length is 51, d
    // is about (-0.88,-0.47), and the strokes start at (19,118) and (15,125). The two points must
    // differ, or the length divided by is 0.
    const QPointF d = QPointF(tip - tail) / std::hypot(tip.x() - tail.x(), tip.y() - tail.y());
    const QPointF n{-d.y(), d.x()};
    const QPointF base = QPointF(tip) - 8 * d;
    return {(base + 4 * n).toPoint(), (base - 4 * n).toPoint()};
}

}  // namespace

frmBackTrv::frmBackTrv(QWidget* parent) : zv::ui::Form(parent)
{
    using namespace zv::ui;
    setObjectName("frmBackTrv");
    setCaption("後方交会法 座標計算");
    setFont(japaneseFont(9));

    Frame3 = makeFrame(this, "Frame3", "計算方法", {120, 60, 2850, 600});
    Option3 = makeOption(Frame3, "Option3", "３点法", {240, 255, 1100, 285});
    Option2 = makeOption(Frame3, "Option2", "２点法", {1500, 255, 1100, 285});
    auto* methods = new QButtonGroup(this);
    methods->addButton(Option3);
    methods->addButton(Option2);
    makeLabel(this, "Label3", "角度入力：", {3150, 150, 1100, 255});
    makeLabel(this, "Label4", "（ 35°4′23″→ 35.0423 ）", {3150, 420, 3000, 255});

    const char* kCaptions[] = {"", "既知点１", "既知点２", "既知点３"};
    const char* dCaptions[] = {"", "入力ﾃﾞｰﾀ １", "入力ﾃﾞｰﾀ ２", "入力ﾃﾞｰﾀ ３"};
    const char* xLabels[] = {"", "Ｘ１=", "Ｘ２=", "Ｘ３="};
    const char* yLabels[] = {"", "Ｙ１=", "Ｙ２=", "Ｙ３="};
    for (int k = 1; k <= 3; ++k) {
        const std::string n = std::to_string(k);
        // The tops come to 780, 1800 and 2820; with frames 960 high, 60 is left between them.
        const int top = 780 + (k - 1) * 1020;
        fraK[k] = makeFrame(this, "fraK" + n, kCaptions[k], {120, top, 2850, 960});
        auto* lx = makeLabel(fraK[k], "lblX" + n, xLabels[k], {150, 285, 660, 255});
        txtX[k] = makeTextBox(fraK[k], "txtX" + n, {810, 240, 1900, 315});
        auto* ly = makeLabel(fraK[k], "lblY" + n, yLabels[k], {150, 630, 660, 255});
        txtY[k] = makeTextBox(fraK[k], "txtY" + n, {810, 585, 1900, 315});
        // The labels of slot 3 are kept in members because the two-point method renumbers them.
        if (k == 3) {
            lblX3 = lx;
            lblY3 = ly;
        }
        fraD[k] = makeFrame(this, "fraD" + n, dCaptions[k], {3150, top, 3000, 960});
        makeLabel(fraD[k], "lblA" + n, "観測角=", {150, 285, 780, 255});
        txtA[k] = makeTextBox(fraD[k], "txtA" + n, {960, 240, 1900, 315});
        makeLabel(fraD[k], "lblS" + n, "距　離=", {150, 630, 780, 255});
        txtS[k] = makeTextBox(fraD[k], "txtS" + n, {960, 585, 1900, 315});
    }
    for (int k = 1; k <= 3; ++k)
        for (QLineEdit* box : {txtX[k], txtY[k], txtA[k], txtS[k]}) {
            box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            onGotFocus(box, [box] { zv::ui::selectAll(box); });
            // Enter is set to 0 before the focus moves, so the caller gets no key back. Moving the
            // focus also sets off the lost-focus handling of the box being left.
            onKeyPress(box, [this, box](int& key) {
                if (key != 13)
                    return;
                key = 0;
                if (QLineEdit* next = nextField(box))
                    next->setFocus();
            });
            onLostFocus(box, [this, box] { field_LostFocus(box); });
        }

    auto* Frame2 = makeFrame(this, "Frame2", "新点 計算結果", {120, 3900, 4200, 2760});
    List1 = makeList(Frame2, "List1", {90, 270, 4020, 2400});
    List1->setFont(designFont("ＭＳ ゴシック", 9));

    Frame5 = makeFrame(this, "Frame5", "略　　図", {4410, 3900, 1740, 2820});
    auto* area = new QWidget(Frame5);
    area->setObjectName("sketchArea");
    area->setGeometry(twipsToPixels(60), twipsToPixels(240), 104, 165);
    struct L {
        const char* name;
        QPoint a, b;
    };
    std::vector<L> lines = {{"lin1", K1, K2}, {"lin2", K2, K3}, {"lin3", K1, K3}};
    const QPoint known[] = {{}, K1, K2, K3};
    for (int k = 1; k <= 3; ++k) {
        // Each arrow is three lines, the shaft from P and two strokes, named lin, the slot and 1
        // to 3. Slot 2 thus has lin21 to lin23, the names the option handlers hide and show.
        const auto [h1, h2] = arrowhead(P, known[k]);
        static const char* names[4][3] = {{}, {"lin11", "lin12", "lin13"}, {"lin21", "lin22", "lin23"},
                                          {"lin31", "lin32", "lin33"}};
        lines.push_back({names[k][0], P, known[k]});
        lines.push_back({names[k][1], h1, known[k]});
        lines.push_back({names[k][2], h2, known[k]});
    }
    // No member keeps these lines; sketch() finds them again by object name.
    for (const auto& l : lines)
        new SketchLine(area, l.name, l.a, l.b);
    const QPoint marks[] = {K1, K2, K3, P};
    for (int i = 0; i < 4; ++i) {
        auto* mark = new QLabel("●", area);
        mark->setObjectName(QString("ten%1").arg(i + 1));
        mark->setFont(japaneseFont(5));
        mark->setAlignment(Qt::AlignCenter);
        mark->setGeometry(marks[i].x() - 5, marks[i].y() - 5, 10, 10);
    }
    const QFont small = japaneseFont(7);
    for (int k = 1; k <= 3; ++k) {
        lblK[k] = new QLabel(qs(kCaptions[k]), area);
        lblK[k]->setObjectName(QString("lblK%1").arg(k));
        lblK[k]->setFont(small);
    }
    lblK[1]->setGeometry(0, 126, 48, 14);
    lblK[2]->setGeometry(26, 8, 48, 14);
    lblK[3]->setGeometry(56, 70, 48, 14);
    auto* label12 = new QLabel(qs("新点Ｐ"), area);
    label12->setObjectName("Label12");
    label12->setFont(small);
    label12->setGeometry(62, 148, 42, 14);

    cmdClear = makeButton(this, "cmdClear", "データクリア", {4410, 6840, 1740, 420});
    cmdEnd = makeButton(this, "cmdEnd", "終了", {4410, 7350, 1740, 420});
    Label7 = makeLabel(this, "Label7",
                       "表示データはサンプルデータです。 「データクリア」してから新しいデータを入力してください。",
                       {120, 6780, 4200, 900});
    Label7->setWordWrap(true);
    Label7->setStyleSheet("color: blue");

    // A radio button's clicked signal comes from the user and not from setChecked(), so Form_Load
    // calls the handler itself.
    connect(Option2, &QRadioButton::clicked, this, [this] { Option2_Click(); });
    connect(Option3, &QRadioButton::clicked, this, [this] { Option3_Click(); });
    connect(cmdClear, &QPushButton::clicked, this, [this] { ClearInputs(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { unload(); });
    // This comes last because it reads the frame titles and labels made above.
    nameFields();
}

// A name that no child has gives null, and the option handlers use the result unchecked, so their
// names must match those set in the constructor.
QWidget* frmBackTrv::sketch(const char* name) const { return Frame5->findChild<QWidget*>(name); }

void frmBackTrv::nameFields()
{
    zv::ui::NumberKind angle;
    angle.shape = zv::ui::NumberKind::Shape::PackedAngle;
    for (int k = 1; k <= 3; ++k) {
        // The titles are read at the time of the call. In the two-point method slot 3 is therefore
        // named as the second point, as the user sees it.
        const std::string known = fraK[k]->title().toStdString() + " ";
        const std::string data = fraD[k]->title().toStdString() + " ";
        for (QLineEdit* box : {txtX[k], txtY[k]}) {
            auto* label = fraK[k]->findChild<QLabel*>(box == txtX[k] ? "lblX" + QString::number(k) : "lblY" + QString::number(k));
            std::string name = label->text().toStdString();
            // The label's closing "=" is cut off: "Ｘ１=" gives "Ｘ１", and the field is named "既知点１
            // Ｘ１". A label without "=" would be used whole.
            name = name.substr(0, name.rfind('='));
            zv::ui::numberEntry(box, known + name);
        }
        zv::ui::numberEntry(txtA[k], data + "観測角", angle);
        // A distance is a length: a negative one gives a triangle of no such sides.
        zv::ui::numberEntry(txtS[k], data + "距離", {.min = 0});
    }
}

bool frmBackTrv::twoPoint() const { return Option2->isChecked(); }

void frmBackTrv::Form_Load()
{
    Move(4500, 500, 6280, 8730);
    const char* sample[4][4] = {{}, {"200", "200", "0.0005", "134.531"}, {"250", "300", "45.4745", "150.338"},
                                {"220", "380", "78.5145", "150.001"}};
    for (int k = 1; k <= 3; ++k) {
        txtX[k]->setText(sample[k][0]);
        txtY[k]->setText(sample[k][1]);
        txtA[k]->setText(sample[k][2]);
        txtS[k]->setText(sample[k][3]);
    }
    Option3->setChecked(true);
    Option3_Click();
    List1->clear();
}

// Slot 2 is hidden but not emptied, so its numbers are there again when the three-point method
// returns.
void frmBackTrv::Option2_Click()
{
    fraK[2]->hide();
    fraD[2]->hide();
    fraK[3]->setTitle(qs("既知点２"));
    lblK[3]->setText(qs("既知点２"));
    lblX3->setText(qs("Ｘ２="));
    lblY3->setText(qs("Ｙ２="));
    fraD[3]->setTitle(qs("入力ﾃﾞｰﾀ ２"));
    // The dot of the second point goes, with its arrow and the two sides that meet there. The side
    // from K1 to K3 takes their place, as those are the two points left.
    for (const char* name : {"lin1", "lin2", "lin21", "lin22", "lin23", "ten2"})
        sketch(name)->hide();
    lblK[2]->hide();
    sketch("lin3")->show();
    nameFields();
    txtX[1]->setFocus();
}

// Undoes what Option2_Click() changed, and also serves as the starting state set by Form_Load.
void frmBackTrv::Option3_Click()
{
    fraK[2]->show();
    fraK[3]->show();
    fraD[2]->show();
    fraK[3]->setTitle(qs("既知点３"));
    lblK[3]->setText(qs("既知点３"));
    lblX3->setText(qs("Ｘ３="));
    lblY3->setText(qs("Ｙ３="));
    fraD[3]->setTitle(qs("入力ﾃﾞｰﾀ ３"));
    for (const char* name : {"lin1", "lin2", "lin21", "lin22", "lin23", "ten2"})
        sketch(name)->show();
    lblK[2]->show();
    sketch("lin3")->hide();
    nameFields();
}

// The order is all coordinates first, then angle and distance for each point, ending back at the
// first box. The two-point method jumps over slot 2: X1, Y1, X3, Y3, A1, S1, A3, S3. Enter in S3
// moves the focus away, and that starts the calculation.
QLineEdit* frmBackTrv::nextField(QLineEdit* box) const
{
    const bool two = twoPoint();
    if (box == txtX[1]) return txtY[1];
    if (box == txtY[1]) return two ? txtX[3] : txtX[2];
    if (box == txtX[2]) return txtY[2];
    if (box == txtY[2]) return txtX[3];
    if (box == txtX[3]) return txtY[3];
    if (box == txtY[3]) return txtA[1];
    if (box == txtA[1]) return txtS[1];
    if (box == txtS[1]) return two ? txtA[3] : txtA[2];
    if (box == txtA[2]) return txtS[2];
    if (box == txtS[2]) return txtA[3];
    if (box == txtA[3]) return txtS[3];
    if (box == txtS[3]) return txtX[1];
    return nullptr;
}

void frmBackTrv::field_LostFocus(QLineEdit* box)
{
    // A refused entry keeps its text as typed and neither clears the list nor calculates.
    if (!zv::ui::entryAccepted(box))
        return;
    if (box == txtX[1] || box == txtA[1])
        List1->clear();
    // The text is rewritten before the calculation below, which reads the boxes again.
    box->setText(qs(zv::text::plainNumber(zv::text::Val(box->text().toStdString()))));
    if (box == txtS[3])
        ComputeResection();
}

// Stops without touching the list while an entry on the form is refused. Otherwise the old lines
// go first, so a failed calculation can't leave them standing beside new input.
void frmBackTrv::ComputeResection()
{
    if (!zv::ui::entriesAccepted(this))
        return;
    zv::site::gs().AbortFlag = 0;
    List1->clear();
    BackTrv::Input in;
    const auto value = [](QLineEdit* box) { return zv::text::Val(box->text().toStdString()); };
    // Slot 2 is read in the two-point method too, with whatever its hidden boxes hold; the method
    // passed to BackTrv tells the cases apart. Angles go in as typed, still packed: 45.4745 stands
    // for 45°47′45″.
    for (int k = 1; k <= 3; ++k) {
        in.X[k] = value(txtX[k]);
        in.Y[k] = value(txtY[k]);
        in.A[k] = value(txtA[k]);
        in.S[k] = value(txtS[k]);
    }
    try {
        const auto result = BackTrv::ComputeResection(in, twoPoint() ? BackTrv::TwoPoint : BackTrv::ThreePoint);
        for (const auto& line : BackTrv::ResultLines(result))
            List1->addItem(qs(line));
    } catch (const zv::text::RuntimeError& e) {
        // A triangle with a side of 0 (a distance of 0, two known points at one place)
        // divides by it: the box names the boxes that make it.
        const std::vector<int> used = twoPoint() ? std::vector<int>{1, 3} : std::vector<int>{1, 2, 3};
        // A distance of 0 is looked for first and the first one found is named. Just when there is
        // none are the points compared in pairs, and that search also stops at its first hit.
        std::string named;
        for (int k : used)
            if (named.empty() && in.S[k] == 0)
                named = "「" + fraD[k]->title().toStdString() + " 距離」が 0 です。";
        // Coordinates are compared exactly, so points that lie close together but differ are not
        // named. In the two-point method the one pair is slots 1 and 3.
        for (size_t i = 0; i < used.size() && named.empty(); ++i)
            for (size_t j = i + 1; j < used.size() && named.empty(); ++j)
                if (in.X[used[i]] == in.X[used[j]] && in.Y[used[i]] == in.Y[used[j]])
                    named = "「" + fraK[used[i]]->title().toStdString() + "」と「" + fraK[used[j]]->title().toStdString() +
                            "」が同じ点です。";
        // With no cause found the error is shown as it came; otherwise the number stays and the
        // cause is added on a second line.
        zv::site::bas_GenbaKanri::ShowError(named.empty() ? e : zv::text::RuntimeError(e.number(), e.description() + "\n" + named));
        zv::site::gs().AbortFlag = 0;
        List1->clear();
    }
    // The focus goes to the first box after success and failure alike. The results stay in view
    // until that box is left, when field_LostFocus() clears the list.
    txtX[1]->setFocus();
}

void frmBackTrv::ClearInputs()
{
    for (int k = 1; k <= 3; ++k)
        for (QLineEdit* box : {txtX[k], txtY[k], txtA[k], txtS[k]})
            box->clear();
    List1->clear();
    txtX[1]->setFocus();
}

}  // namespace zv::zorvatrine::plane
