/*
 * Takes a curve type and its parameters in an entry window and shows the computed elements in one
 * of two read-only tables, one for circular curves and one for clothoids. The type decides which
 * fields are visible and where Enter leads. The start button passes the typed values to
 * ComputeCurveElements, then fills the matching table, making a new one if none is loaded. The
 * tables are held through QPointer because they are set to delete themselves on unload. Changing
 * the type, clearing or ending closes them, and only a successful computation advances the IP
 * number.
 */
#include "frmRD_YousoData.h"

#include "bas_RD_YousoKeisan.h"
#include "calc/Numeric.h"
#include "calc/sub_Hr.h"
#include "RouteWindows.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/EntryRule.h"
#include "ui/FixedWindow.h"
#include "ui/Fonts.h"
#include "ui/sub_TextSentaku.h"

#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace zv::zorvatrine::route {

namespace ui = zv::ui;
using bas_RD_YousoKeisan::CurveElements;
using bas_RD_YousoKeisan::LengthText;

namespace {

// A read-only value cell of a table.
QLineEdit* cell(QWidget* parent, const std::string& name, const ui::Twips& at, Qt::Alignment align = Qt::AlignRight)
{
    QLineEdit* box = ui::makeTextBox(parent, name, at);
    box->setReadOnly(true);
    box->setAlignment(align | Qt::AlignVCenter);
    return box;
}

QLabel* captionCell(QWidget* parent, const std::string& text, const ui::Twips& at)
{
    // The caption is also part of the object name, so "IA" makes lblIA; captions within one table
    // must differ to keep the names distinct.
    QLabel* l = ui::makeLabel(parent, "lbl" + text, text, at);
    l->setAlignment(Qt::AlignCenter);
    l->setFrameShape(QFrame::Box);
    return l;
}

double typed(const QLineEdit* box)
{
    return zv::text::Val(box->text().toStdString());
}

}  // namespace

// ---- the circular-curve table ----

frmRD_YousoTan::frmRD_YousoTan(QWidget* parent) : ui::Form(parent)
{
    setObjectName("frmRD_YousoTan");
    setCaption("中心線 単曲線要素");
    ui::setFixedBorder(this);
    setFont(ui::designFont("ＭＳ ゴシック", 9));
    QGroupBox* frame = ui::makeFrame(this, "Frame1", "", {60, 0, 2880, 2040});
    const char* names[] = {"IPNo", "IA", "R", "TL", "CL", "SL"};
    QLineEdit** cells[] = {&txtIPNo, &txtIA, &txtR, &txtTL, &txtCL, &txtSL};
    for (int k = 0; k < 6; ++k) {
        // Six rows of 300 twips: the last starts at 150 + 5 * 300 = 1650 and its cell ends at
        // 1920, inside the frame's 2040.
        const int top = 150 + k * 300;
        captionCell(frame, names[k], {60, top, 600, 270});
        *cells[k] = cell(frame, std::string("txt") + names[k], {720, top, 2100, 270},
                         k < 2 ? Qt::AlignHCenter : Qt::AlignRight);
        // Only the R value stays selectable (it can be copied).
        (*cells[k])->setEnabled(k == 2);
    }
    cmdCAN = ui::makeButton(this, "cmdCAN", "CAN", {1980, 2100, 960, 315});
    connect(cmdCAN, &QPushButton::clicked, this, [this] {
        // The lambda still reads onCancel after unload, so the table has to survive that call; its
        // deletion may only come later.
        unload();
        if (onCancel)
            onCancel();
    });
}

void frmRD_YousoTan::Form_Load() { Move(8720, 1100, 3105, 2805); }

void frmRD_YousoTan::fill(int ipNo, const CurveElements& e)
{
    txtIPNo->setText(QString::number(ipNo));
    txtIA->setText(ui::qs(bas_RD_YousoKeisan::IaText(e.IAdeg)));
    // The cells are right-aligned, so the trailing spaces hold the figures away from the right
    // edge.
    const std::string pad(7, ' ');
    txtR->setText(ui::qs(LengthText(e.R, 11) + pad));
    txtTL->setText(ui::qs(LengthText(e.TL, 11) + pad));
    txtCL->setText(ui::qs(LengthText(e.CL, 11) + pad));
    txtSL->setText(ui::qs(LengthText(e.SL, 11) + pad));
}

// ---- the clothoid table ----

frmRD_YousoKuro::frmRD_YousoKuro(QWidget* parent) : ui::Form(parent)
{
    setObjectName("frmRD_YousoKuro");
    setCaption("中心線 クロソイド曲線要素");
    setFont(ui::designFont("ＭＳ ゴシック", 9));
    QGroupBox* frame = ui::makeFrame(this, "Frame1", "", {60, 0, 5580, 2460});
    // Left: the quantities of each clothoid, two cells; right: those of the curve.
    const struct {
        const char* name;
        QLineEdit** one;
        QLineEdit** two;
    } pairs[] = {{"KNo", &txtKNo1, &txtKNo2}, {"A", &txtA1, &txtA2},   {"L", &txtL1, &txtL2},
                 {"dR", &txtdR1, &txtdR2},   {"Xm", &txtXm1, &txtXm2}, {"x", &txtX1, &txtX2},
                 {"y", &txtY1, &txtY2},      {"Tc", &txtTc1, &txtTc2}, {"S0", &txtS01, &txtS02}};
    int top = 120;
    for (const auto& p : pairs) {
        captionCell(frame, p.name, {60, top, 540, 240});
        // The caption is the stem of both cell names: "A" gives txtA1 and txtA2. Its case is kept,
        // so "x" gives the object name txtx1 although the member is txtX1; look the cell up by the
        // former.
        const std::string base = std::string("txt") + p.name;
        *p.one = cell(frame, base + "1", {630, top, 1260, 240}, p.one == &txtKNo1 ? Qt::AlignHCenter : Qt::AlignRight);
        *p.two = cell(frame, base + "2", {1920, top, 1260, 240}, p.two == &txtKNo2 ? Qt::AlignHCenter : Qt::AlignRight);
        top += 255;
    }
    const struct {
        const char* name;
        QLineEdit** box;
    } singles[] = {{"IPNo", &txtIPNo}, {"IA", &txtIA}, {"R", &txtR}, {"W", &txtW}, {"Lc", &txtLc}, {"CL", &txtCL}};
    // The right column starts again at the top. Its six values and three blank cells make nine
    // rows, matching the nine pairs on the left; the last row starts at 120 + 8 * 255 = 2160 and
    // ends at 2400, inside the frame's 2460.
    top = 120;
    for (const auto& s : singles) {
        captionCell(frame, s.name, {3300, top, 540, 240});
        *s.box = cell(frame, std::string("txt") + s.name, {3870, top, 1650, 240},
                      s.box == &txtIPNo || s.box == &txtIA ? Qt::AlignHCenter : Qt::AlignRight);
        top += 255;
    }
    // Three cells stay blank.
    for (int k = 0; k < 3; ++k) {
        ui::makeLabel(frame, "lblBlank" + std::to_string(k + 1), "", {3300, top, 540, 240})->setFrameShape(QFrame::Box);
        cell(frame, "txtBlank" + std::to_string(k + 1), {3870, top, 1650, 240});
        top += 255;
    }
    // Only the R value stays selectable (it can be copied).
    for (QLineEdit* box : frame->findChildren<QLineEdit*>())
        box->setEnabled(box == txtR);
    cmdCAN = ui::makeButton(this, "cmdCAN", "CAN", {4620, 2520, 1020, 315});
    connect(cmdCAN, &QPushButton::clicked, this, [this] {
        unload();
        if (onCancel)
            onCancel();
    });
}

void frmRD_YousoKuro::Form_Load() { Move(8720, 1100, 5805, 3285); }

void frmRD_YousoKuro::fill(int ipNo, const CurveElements& e)
{
    auto set = [](QLineEdit* box, double v) { box->setText(ui::qs(LengthText(v, 9))); };
    txtIPNo->setText(QString::number(ipNo));
    // The two clothoids of one curve are told apart by a suffix: IP 3 gives 3-1 and 3-2.
    txtKNo1->setText(QString::number(ipNo) + "-1");
    txtKNo2->setText(QString::number(ipNo) + "-2");
    txtIA->setText(ui::qs(bas_RD_YousoKeisan::IaText(e.IAdeg)));
    txtR->setText(ui::qs(LengthText(e.R, 11)));
    set(txtA1, e.A1), set(txtA2, e.A2), set(txtL1, e.L1), set(txtL2, e.L2);
    set(txtdR1, e.dR1), set(txtdR2, e.dR2), set(txtXm1, e.Xm1), set(txtXm2, e.Xm2);
    set(txtX1, e.x1), set(txtX2, e.x2), set(txtY1, e.y1), set(txtY2, e.y2);
    set(txtTc1, e.Tc1), set(txtTc2, e.Tc2), set(txtS01, e.S01), set(txtS02, e.S02);
    set(txtW, e.W), set(txtLc, e.Lc), set(txtCL, e.CL);
}

// ---- the entry window ----

frmRD_YousoData::frmRD_YousoData(QWidget* parent) : ui::Form(parent)
{
    setObjectName("frmRD_YousoData");
    setCaption("中心線の要素");
    setFont(ui::japaneseFont(9));
    Frame1 = ui::makeFrame(this, "Frame1", "曲線の型", {120, 60, 4695, 1710});
    Option1 = ui::makeOption(Frame1, "Option1", "単曲線", {180, 300, 1140, 255});
    Option2 = ui::makeOption(Frame1, "Option2", "ｸﾛｿｲﾄﾞ曲線　基本対称", {1500, 300, 3060, 255});
    Option3 = ui::makeOption(Frame1, "Option3", "ｸﾛｿｲﾄﾞ曲線　基本非対称", {1500, 645, 3060, 255});
    Option4 = ui::makeOption(Frame1, "Option4", "ｸﾛｿｲﾄﾞ曲線　凸型対称", {1500, 990, 3060, 255});
    Option5 = ui::makeOption(Frame1, "Option5", "ｸﾛｿｲﾄﾞ曲線　凸型非対称", {1500, 1335, 3060, 255});
    Frame2 = ui::makeFrame(this, "Frame2", "入力データ", {120, 1860, 4695, 2100});
    ui::makeLabel(Frame2, "lblIA", "ＩＡ ：", {180, 360, 780, 255})->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Qt's default tab order follows creation, so making the boxes in the order IA, A1, R, A2 lets
    // Tab run through them in the same sequence as Enter does in eventFilter.
    txtIA = ui::makeTextBox(Frame2, "txtIA", {1020, 300, 1380, 315});
    lblA1 = ui::makeLabel(Frame2, "lblA1", "Ａ1 ：", {180, 780, 780, 255});
    txtA1 = ui::makeTextBox(Frame2, "txtA1", {1020, 720, 1380, 315});
    lblR = ui::makeLabel(Frame2, "lblR", "Ｒ ：", {180, 1200, 780, 255});
    txtR = ui::makeTextBox(Frame2, "txtR", {1020, 1140, 1380, 315});
    lblA2 = ui::makeLabel(Frame2, "lblA2", "Ａ2 ：", {180, 1620, 780, 255});
    txtA2 = ui::makeTextBox(Frame2, "txtA2", {1020, 1560, 1380, 315});
    for (QLabel* l : {lblA1, lblR, lblA2})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The packed form has the degrees before the point, then two digits of minutes, two of seconds
    // and the decimals of the seconds. In the sample, 4 minutes become 04 and 23.18 seconds become
    // 2318, which gives 35.042318.
    const char* hint[] = {"角度入力：（ 35°4′23.″18 )", "↓", "( 35.042318 )"};
    const int hintTops[] = {300, 540, 780};
    for (int k = 0; k < 3; ++k) {
        QLabel* l = ui::makeLabel(Frame2, "lblHint" + std::to_string(k + 1), hint[k], {2460, hintTops[k], 2160, 255});
        l->setAlignment(Qt::AlignCenter);
        ui::setForeColor(l, 0xFF0000);
        // The angle hint is wider in our font than the room beside the fields.
        ui::shrinkFontToFit(l);
    }
    cmdClear = ui::makeButton(Frame2, "cmdClear", "データクリア", {2760, 1500, 1680, 435});
    cmdStart = ui::makeButton(this, "cmdStart", "計算開始", {120, 4080, 1320, 435});
    QLabel* none = ui::makeLabel(this, "lblNone", "計算書はありません。", {1500, 4170, 1980, 255});
    none->setAlignment(Qt::AlignCenter);
    ui::setForeColor(none, 0xFF0000);
    cmdEnd = ui::makeButton(this, "cmdEnd", "終了", {3540, 4080, 1275, 435});
    // The position in this array plus one is the type number used throughout: 1 circular, 2 and 3
    // basic clothoid (symmetric, asymmetric), 4 and 5 convex clothoid (symmetric, asymmetric). The
    // order must therefore stay as it is.
    const QRadioButton* options[] = {Option1, Option2, Option3, Option4, Option5};
    for (int k = 0; k < 5; ++k)
        connect(options[k], &QRadioButton::clicked, this, [this, k] { Option_Click(k + 1); });
    for (QLineEdit* box : {txtIA, txtA1, txtR, txtA2})
        box->installEventFilter(this);
    connect(cmdStart, &QPushButton::clicked, this, [this] { cmdStart_Click(); });
    connect(cmdClear, &QPushButton::clicked, this, [this] { cmdClear_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

frmRD_YousoData::~frmRD_YousoData()
{
    // The tables are created without a parent, so one shown on its own would outlive this window,
    // and its onCancel would still point here. A table that sits in a sub window is left to that
    // window.
    for (zv::ui::Form* t : {static_cast<zv::ui::Form*>(tan_.data()), static_cast<zv::ui::Form*>(kuro_.data())})
        if (t && !t->subWindow())
            delete t;
}

void frmRD_YousoData::Form_Load()
{
    Move(3580, 1100, 5040, 5040);
    Option1->setChecked(true);
    // The buttons are connected to clicked, which setChecked does not emit, so the handler has to
    // be called by hand to set up the fields for type 1.
    Option_Click(1);
    NextIPNo_ = 1;
}

bool frmRD_YousoData::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    // Selects the text on entry so that typing replaces it; the event then goes on to the field as
    // usual.
    if (box && event->type() == QEvent::FocusIn)
        ui::sub_TextSentaku::TextSentaku(box);
    if (box && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Enter skips the hidden fields, and the start button is the fallback. Type 1 goes IA,
            // R, start; types 2 and 5 go IA, A1, R, start; type 3 goes IA, A1, R, A2, start; type
            // 4 goes IA, A1, start. A change to the visibility rules in Option_Click needs the
            // same change here.
            QWidget* next = cmdStart;
            if (box == txtIA)
                next = CurveType_ == 1 ? txtR : txtA1;
            else if (box == txtA1)
                next = CurveType_ == 4 ? static_cast<QWidget*>(cmdStart) : txtR;
            else if (box == txtR)
                next = CurveType_ == 3 ? static_cast<QWidget*>(txtA2) : cmdStart;
            next->setFocus();
            return true;
        }
    }
    return ui::Form::eventFilter(watched, event);
}

// A table that has been unloaded but not yet deleted counts as absent, so cmdStart_Click makes a
// new one instead of filling one that is going away.
frmRD_YousoTan* frmRD_YousoData::circleTable() const { return tan_ && tan_->isLoaded() ? tan_.data() : nullptr; }
frmRD_YousoKuro* frmRD_YousoData::clothoidTable() const { return kuro_ && kuro_->isLoaded() ? kuro_.data() : nullptr; }

void frmRD_YousoData::CloseTables()
{
    if (tan_ && tan_->isLoaded())
        tan_->unload();
    if (kuro_ && kuro_->isLoaded())
        kuro_->unload();
}

void frmRD_YousoData::ClearInputs()
{
    for (QLineEdit* box : {txtIA, txtA1, txtR, txtA2})
        box->clear();
    txtIA->setFocus();
}

void frmRD_YousoData::Option_Click(int type)
{
    // An open table shows elements of the earlier type, so it is closed before the type changes.
    CloseTables();
    CurveType_ = type;
    // A1 belongs to every type but the circular one, R to every type but the symmetric convex one,
    // and A2 to the basic asymmetric one alone.
    const bool a1 = type != 1, r = type != 4, a2 = type == 3;
    lblA1->setVisible(a1), txtA1->setVisible(a1);
    lblR->setVisible(r), txtR->setVisible(r);
    lblA2->setVisible(a2), txtA2->setVisible(a2);
    if (type == 2 || type == 4)
        lblA1->setText("Ａ ：");
    else if (type == 3 || type == 5)
        lblA1->setText("Ａ1 ：");
    // The fields are numbers named by their labels (the first parameter's follows the
    // type); the intersection angle is a packed angle.
    const QString frame = Frame2->title();
    markNumber(txtIA, frame, "ＩＡ", true);
    // Has to follow the caption change above, because the field's name in messages is taken from
    // the label as it reads now.
    markNumber(txtA1, frame, lblA1->text());
    markNumber(txtR, frame, lblR->text());
    markNumber(txtA2, frame, lblA2->text());
    // Type 1 empties only its own two fields and leaves the focus alone, which also suits the call
    // from Form_Load. The other types empty all four and move the focus to IA.
    if (type == 1) {
        txtIA->clear();
        txtR->clear();
    } else {
        ClearInputs();
    }
}

void frmRD_YousoData::showTable(zv::ui::Form* table)
{
    // The caller has already filled the table, so one that is on screen needs nothing more and
    // keeps its place.
    if (table->isLoaded() && table->isVisible())
        return;
    table->setDeleteOnUnload(true);
    // A host that sets showChild decides where the table appears; without one the table opens as a
    // modeless window.
    if (showChild)
        showChild(table);
    else
        table->showModeless();
}

void frmRD_YousoData::cmdStart_Click()
{
    if (!ui::entriesAccepted(this))
        return;
    auto& g = zv::site::gs();
    try {
        // All four fields are read whatever the type, hidden ones included. After a switch to type
        // 1 the A fields may still hold earlier text, so the type passed along has to decide which
        // values count.
        const CurveElements e = bas_RD_YousoKeisan::ComputeCurveElements(CurveType_, typed(txtIA), typed(txtA1),
                                                                          typed(txtR), typed(txtA2));
        auto back = [this] { txtIA->setFocus(); };
        if (CurveType_ == 1) {
            if (!circleTable()) {
                tan_ = new frmRD_YousoTan();
                tan_->onCancel = back;
            }
            // Filling comes before showing, so a new table does not appear empty.
            tan_->fill(NextIPNo_, e);
            showTable(tan_);
        } else {
            if (!clothoidTable()) {
                kuro_ = new frmRD_YousoKuro();
                kuro_->onCancel = back;
            }
            kuro_->fill(NextIPNo_, e);
            showTable(kuro_);
        }
        // Reached only when nothing was thrown: if the second computation fails, the next
        // successful one is still IP 2.
        ++NextIPNo_;
    } catch (const zv::text::RuntimeError& e) {
        // A curve the typed values cannot build: the box names the value that stopped it.
        const double ia = zv::calc::sub_Hr::Hr(typed(txtIA)).degrees, A1 = typed(txtA1), R = typed(txtR);
        const QString frame = Frame2->title();
        // These are the clothoid types with a radius field; type 4 has none, so an R of 0 must not
        // be blamed there.
        const bool byRadius = CurveType_ == 2 || CurveType_ == 3 || CurveType_ == 5;
        // The turn of the first clothoid of an asymmetric pair, A1^2 / (2 R^2), in degrees.
        const double tau1 = R != 0 ? A1 * A1 / (2 * R * R) * zv::calc::Rho : 0;
        // The first matching cause is the one named, so the zero tests come before the comparison
        // with tau1, which needs a nonzero R. Both angles are in degrees: A1 = 100 and R = 200
        // give 10000 / 80000 = 0.125 rad, about 7.16 degrees, so for type 5 an IA of 7 degrees
        // falls in the last named case. A failure that fits none of them gets the general message.
        if (byRadius && R == 0)
            showFieldFault(e.number(), txtR, fieldName(frame, lblR->text()), "が 0 です。");
        else if (CurveType_ >= 4 && A1 == 0)
            showFieldFault(e.number(), txtA1, fieldName(frame, lblA1->text()), "が 0 です。");
        else if (CurveType_ >= 3 && ia == 0)
            showFieldFault(e.number(), txtIA, fieldName(frame, "ＩＡ"), "が 0 です。");
        else if (CurveType_ == 4 && ia < 0)
            showFieldFault(e.number(), txtIA, fieldName(frame, "ＩＡ"), "が負の角度です。");
        else if (CurveType_ == 5 && ia <= tau1)
            showFieldFault(e.number(), txtIA, fieldName(frame, "ＩＡ"), "が第１クロソイドの回転角以下です。");
        else
            zv::site::bas_GenbaKanri::ShowError(e);
    }
    g.AbortFlag = 0;
}

void frmRD_YousoData::cmdClear_Click()
{
    // Clearing does not reset NextIPNo_; the numbering goes on until the form is loaded again.
    CloseTables();
    ClearInputs();
}

void frmRD_YousoData::cmdEnd_Click()
{
    // The tables are windows of their own and would not close with this one, so they go first.
    CloseTables();
    unload();
}

}  // namespace zv::zorvatrine::route
