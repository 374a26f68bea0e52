/*
 * Computes planned heights on a road's vertical curve from two grades, the chainage and height of
 * their intersection and the curve length. The entry fields lie on a drawn crest curve, show a
 * prompt when entered and are reformatted when left; leaving the curve length also shows the
 * radius. Enter in the chainage field runs Compute, which checks the five curve values, calls
 * ComputePlanHeight and lays out the result rows. Two of those rows appear only for a point on the
 * curve, and the planned height moves up when they are hidden.
 */
#include "frmRoadprofilePlan.h"

#include "bas_RoadprofilePlan.h"
#include "RouteWindows.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"
#include "ui/sub_TextSentaku.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>

namespace zv::zorvatrine::route {

using zv::ui::qs;

namespace {

// Shared by the focus prompt, the message for a blank field and the text shown after clearing, so
// that all three read alike.
const char* const PromptI1 = "起点側 計画勾配（ｉ１）を入力してください。";

// The crest curve behind the fields: grade lines in blue, the planned line in red, the
// ends of the curve with their dimension line, and y above the planned height.
QPixmap crestDrawing(int w, int h)
{
    QPixmap pm(w, h);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Pixel y grows downward, so the intersection at 70 is drawn above the curve's ends at 150.
    const QPointF start(40, 150), ip(w / 2.0, 70), end(w - 40, 150);
    const QPointF before(5, 185), after(w - 5, 185);
    p.setPen(QPen(Qt::blue, 1.5));
    p.drawLine(start, ip);
    p.drawLine(ip, end);
    p.setPen(QPen(Qt::red, 2));
    p.drawLine(before, start);
    p.drawLine(end, after);
    QPainterPath arc(start);
    // A quadratic Bezier curve with the intersection as its control point is a parabola that
    // touches both grade lines at the ends, which is the form of a vertical curve.
    arc.quadTo(ip, end);
    p.drawPath(arc);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(QPointF(start.x(), start.y() - 10), QPointF(start.x(), 215));
    p.drawLine(QPointF(end.x(), end.y() - 10), QPointF(end.x(), 215));
    p.drawLine(QPointF(start.x(), 208), QPointF(end.x(), 208));
    for (double x : {start.x(), end.x()}) {
        // The arrow barbs open toward the middle, so each tip touches its end line: the offset is
        // +6 at the left end and -6 at the right.
        const double d = x < ip.x() ? 6 : -6;
        p.drawLine(QPointF(x, 208), QPointF(x + d, 204));
        p.drawLine(QPointF(x, 208), QPointF(x + d, 212));
    }
    // y and the planned height at one chainage inside the curve.
    const double t = 0.2;
    // The Bezier formula gives the point on the curve, and yGrade is the height of the grade line
    // at the same x. For a width of 300, x is 25.6 + 48 + 10.4 = 84, yCurve is 124.4 and yGrade is
    // 150 - 80 * 44 / 110 = 118, so the y mark runs from 118 down to 124.4.
    const double x = (1 - t) * (1 - t) * start.x() + 2 * t * (1 - t) * ip.x() + t * t * end.x();
    const double yCurve = (1 - t) * (1 - t) * start.y() + 2 * t * (1 - t) * ip.y() + t * t * end.y();
    const double yGrade = start.y() + (ip.y() - start.y()) * (x - start.x()) / (ip.x() - start.x());
    p.setPen(QPen(QColor(0, 160, 0), 2));
    p.drawLine(QPointF(x, yGrade), QPointF(x, yCurve));
    p.setPen(QPen(Qt::red, 2));
    p.drawLine(QPointF(x, yCurve), QPointF(x, 200));
    p.setFont(zv::ui::japaneseFont(9));
    p.setPen(QColor(0, 160, 0));
    p.drawText(QPointF(x + 4, (yGrade + yCurve) / 2 + 5), "y");
    p.setPen(Qt::red);
    p.drawText(QPointF(x - 42, 190), qs("計画高"));
    p.setPen(Qt::black);
    p.drawText(QPointF(ip.x() - 8, ip.y() - 4), "IP");
    return pm;
}

}  // namespace

frmRoadprofilePlan::frmRoadprofilePlan(QWidget* parent) : zv::ui::Form(parent)
{
    using namespace zv::ui;
    setObjectName("frmRoadprofilePlan");
    setCaption("縦断測量 計画高の計算");
    setFont(japaneseFont(9));

    picture = new QLabel(this);
    picture->setObjectName("Picture1");
    placeTwips(picture, {60, 60, 4590, 3450});
    // The drawing takes its size from the label, so the label has to be placed first.
    picture->setPixmap(crestDrawing(picture->width(), picture->height()));
    // The curve fields are children of the picture: their positions count from its corner and they
    // lie on top of the drawing.
    auto* pic = picture;
    makeLabel(pic, "lblTD0", "交点の追加距離 ：", {300, 120, 1800, 240});
    txtTD0 = makeTextBox(pic, "txtTD0", {2100, 75, 1200, 300});
    makeLabel(pic, "lblFH0", "　　〃　　　計画高 ：", {300, 480, 1800, 240});
    txtFH0 = makeTextBox(pic, "txtFH0", {2100, 435, 1200, 300});
    makeLabel(pic, "lbli1", "i1 ：", {120, 870, 500, 240});
    txti1 = makeTextBox(pic, "txti1", {120, 1110, 900, 300});
    makeLabel(pic, "lblPct1", "%", {1050, 1140, 200, 240});
    makeLabel(pic, "lbli2", "i2 ：", {3300, 870, 500, 240});
    txti2 = makeTextBox(pic, "txti2", {3300, 1110, 900, 300});
    makeLabel(pic, "lblPct2", "%", {4230, 1140, 200, 240});
    makeLabel(pic, "lblVCL", "ＶＣＬ ：", {2000, 2700, 800, 240});
    txtVCL = makeTextBox(pic, "txtVCL", {2800, 2655, 1100, 300});
    lblVCR = makeLabel(pic, "lblVCR", "ＶＣR ：", {2000, 3060, 800, 240});
    setForeColor(lblVCR, RGB(0, 0, 255));
    txtVCR = makeTextBox(pic, "txtVCR", {2800, 3015, 1700, 300});
    setForeColor(txtVCR, RGB(0, 0, 255));
    cmdClear = makeButton(pic, "cmdClear", "データクリア", {120, 2970, 1260, 360});

    auto* frame = makeFrame(this, "fraKyuuten", "求点", {60, 3570, 4590, 1380});
    makeLabel(frame, "lblTD", "追加距離 ：", {120, 300, 1100, 240});
    txtTD = makeTextBox(frame, "txtTD", {120, 570, 1100, 300});
    auto* arrow = makeLabel(frame, "lblArrow", "→", {1260, 480, 400, 420});
    arrow->setFont(japaneseFont(16));
    lblSezaru = makeLabel(frame, "lblSezaru", "セザル高 ：", {1700, 300, 1200, 240});
    setForeColor(lblSezaru, RGB(0, 0, 255));
    zv::ui::setBackColor(lblSezaru, RGB(192, 192, 192));
    // A QLabel does not fill its background from the palette unless this is set.
    lblSezaru->setAutoFillBackground(true);
    txtSezaru = makeTextBox(frame, "txtSezaru", {2950, 240, 1400, 300});
    lblY = makeLabel(frame, "lblY", "ｙ ：", {1700, 600, 1200, 240});
    setForeColor(lblY, RGB(0, 160, 0));
    txtY = makeTextBox(frame, "txtY", {2950, 540, 1400, 300});
    lblFH = makeLabel(frame, "lblFH", "計画高 ：", {1700, 900, 1200, 240});
    setForeColor(lblFH, RGB(255, 0, 0));
    txtFH = makeTextBox(frame, "txtFH", {2950, 840, 1400, 300});

    lblCment = makeLabel(this, "lblCment", "", {60, 4980, 3500, 520});
    lblCment->setFont(japaneseFont(8));
    lblCment->setWordWrap(true);
    setForeColor(lblCment, RGB(0, 0, 255));
    cmdEnd = makeButton(this, "cmdEnd", "終了", {3600, 5040, 1000, 400});

    const QFont gothic = designFont("ＭＳ ゴシック", 9);
    for (auto* box : {txti1, txtTD0, txtFH0, txti2, txtVCL, txtVCR, txtTD, txtSezaru, txtY, txtFH})
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (auto* box : {txtSezaru, txtY, txtFH})
        box->setFont(gothic);

    // One step of the Enter path: the field, the field that follows it and the prompt shown while
    // it has the focus. The path is i1, TD0, FH0, i2, VCL and then the chainage.
    struct Entry {
        QLineEdit* box;
        QLineEdit* next;
        const char* prompt;
    };
    for (const Entry& e : {Entry{txti1, txtTD0, PromptI1}, Entry{txtTD0, txtFH0, "交点の追加距離を入力してください。"},
                           Entry{txtFH0, txti2, "交点の計画高を入力してください。"},
                           Entry{txti2, txtVCL, "終点側 計画勾配（ｉ２）を入力してください。"},
                           Entry{txtVCL, txtTD, "縦断曲線長（ＶＣＬ）を入力してください。"}}) {
        // The handlers run long after this loop, so they capture copies of the pointers and the
        // prompt; a reference to e would dangle.
        QLineEdit* next = e.next;
        enterHabits(e.box, [next] { next->setFocus(); });
        const std::string prompt = e.prompt;
        onGotFocus(e.box, [this, prompt] { lblCment->setText(qs(prompt)); });
        QLineEdit* box = e.box;
        onLostFocus(box, [this, box] {
            reformat(box);
            // The curve length comes last on the Enter path, so both grades have normally been
            // typed by then; ShowRadius returns quietly if one is missing.
            if (box == txtVCL)
                ShowRadius();
        });
    }
    // The chainage keeps its text selected by the computation, not by the focus.
    onGotFocus(txtTD, [this] { lblCment->setText(qs("求点の追加距離を入力してください。")); });
    // Enter computes here instead of moving on, so the focus stays and chainage after chainage can
    // be typed.
    onKeyPress(txtTD, [this](int& key) {
        if (key == 13) {
            key = 0;
            Compute();
        }
    });
    markNumber(txtTD0, {}, qs("交点の追加距離"));
    markNumber(txtFH0, {}, qs("交点の計画高"));
    markNumber(txti1, {}, qs("i1"));
    markNumber(txti2, {}, qs("i2"));
    markNumber(txtVCL, {}, qs("ＶＣＬ"));
    markNumber(txtTD, frame->title(), qs("追加距離"));
    connect(cmdClear, &QPushButton::clicked, this, [this] { ClearData(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { unload(); });
}

void frmRoadprofilePlan::Form_Load()
{
    Move(4500, 1100, 4830, 6030);
    ClearData();
    // These four are filled by the program alone; disabling them also keeps them out of the tab
    // order.
    for (auto* box : {txtVCR, txtSezaru, txtY, txtFH})
        box->setEnabled(false);
}

// Moves a control vertically in twips and keeps its left edge, width and height.
void frmRoadprofilePlan::place(QWidget* w, int top)
{
    auto at = zv::ui::twipsOf(w);
    at.top = top;
    zv::ui::placeTwips(w, at);
}

void frmRoadprofilePlan::ClearData()
{
    for (auto* box : {txtTD0, txtFH0, txti1, txti2, txtVCL, txtTD, txtY, txtFH})
        box->clear();
    // The radius and txtSezaru keep their old text, but they are hidden here and shown again only
    // together with a new value.
    for (QWidget* w : {static_cast<QWidget*>(lblVCR), static_cast<QWidget*>(txtVCR), static_cast<QWidget*>(lblSezaru),
                       static_cast<QWidget*>(txtSezaru), static_cast<QWidget*>(lblY), static_cast<QWidget*>(txtY)})
        w->setVisible(false);
    // With the extra rows hidden, the planned height takes the place of the y row. Compute uses
    // the same two positions for a point off the curve, so both places must change together.
    place(lblFH, 600);
    place(txtFH, 540);
    lblCment->setText(qs(PromptI1));
}

void frmRoadprofilePlan::ShowRadius()
{
    // Blank fields are no error at this point; Compute is what asks for them.
    if (isBlank(txti1) || isBlank(txti2) || isBlank(txtVCL))
        return;
    try {
        // Computed before the fields are made visible, so a throw cannot bring up an empty or
        // outdated radius.
        const double vcr = bas_RoadprofilePlan::VerticalRadius(number(txti1), number(txti2), number(txtVCL));
        lblVCR->setVisible(true);
        txtVCR->setVisible(true);
        txtVCR->setText(qs(zv::text::plainNumber(vcr)));
    } catch (const zv::text::RuntimeError& e) {
        // Equal grades: no radius; the field keeps its state, and the box names the grade
        // that makes the division (the focus goes on to the chainage as it was going).
        if (number(txti1) == number(txti2))
            showFieldFault(e.number(), nullptr, "i2", "が i1 と同じです。");
        else
            zv::site::bas_GenbaKanri::ShowError(e);
        zv::site::gs().AbortFlag = 0;
    }
}

void frmRoadprofilePlan::Compute()
{
    if (!zv::ui::entriesAccepted(this))
        return;
    // The chainage field has no handler for losing the focus, so its text is put into the standard
    // form here.
    reformat(txtTD);
    // Listed in the order of the Enter path, so the first blank field along it is named and gets
    // the focus.
    const std::pair<QLineEdit*, const char*> required[] = {
        {txti1, PromptI1},
        {txtTD0, "交点の追加距離を入力してください。"},
        {txtFH0, "交点の計画高を入力してください。"},
        {txti2, "終点側 計画勾配（ｉ２）を入力してください。"},
        {txtVCL, "縦断曲線長（ＶＣＬ）を入力してください。"}};
    for (const auto& [box, message] : required) {
        if (isBlank(box)) {
            zv::ui::MsgBox(message, zv::ui::Icon::Critical, zv::ui::Buttons::OK, "データエラー");
            box->setFocus();
            return;
        }
    }
    zv::site::gs().AbortFlag = 0;
    bas_RoadprofilePlan::PlanHeight h;
    try {
        h = bas_RoadprofilePlan::ComputePlanHeight(
            {number(txti1), number(txti2), number(txtTD0), number(txtFH0), number(txtVCL)}, number(txtTD));
    } catch (const zv::text::RuntimeError& e) {
        // Nothing on screen has changed yet, so the earlier result stays visible. The flag is
        // raised after the message and keeps the value 1 until the next Compute or a radius fault
        // resets it.
        zv::site::bas_GenbaKanri::ShowError(e);
        zv::site::gs().AbortFlag = 1;
        return;
    }
    using bas_RoadprofilePlan::HeightText;
    lblSezaru->setVisible(h.onCurve);
    txtSezaru->setVisible(h.onCurve);
    lblY->setVisible(h.onCurve);
    txtY->setVisible(h.onCurve);
    // On the curve the boxes stand at 240, 540 and 840 with the planned height last; off the curve
    // it moves up to 540. The labels sit 60 twips lower than their boxes.
    place(lblFH, h.onCurve ? 900 : 600);
    place(txtFH, h.onCurve ? 840 : 540);
    if (h.onCurve) {
        txtSezaru->setText(qs(HeightText(h.G)));
        // Only the size of y is shown: -0.125 appears as 0.125. The planned height below comes
        // from h.FH and does not depend on this text.
        txtY->setText(qs(HeightText(std::abs(h.y))));
    }
    txtFH->setText(qs(HeightText(h.FH)));
    lblCment->setText(qs("求点の計画高が求まりました。\n続いて、求点の追加距離を入力してください。"));
    // Selecting the chainage lets the next one be typed straight over it.
    zv::ui::sub_TextSentaku::TextSentaku(txtTD);
}

}  // namespace zv::zorvatrine::route
