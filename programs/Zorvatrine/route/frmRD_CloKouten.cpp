/*
 * Runs the dialog that finds where a clothoid crosses a line, a circle or another clothoid. The
 * constructor builds the fields for all three kinds, and Form_Load shows the frame that fits the
 * fixed kind and names the fields for error messages. A click on the calculate button checks the
 * entries, packs them into the element structs, runs the calculation with a progress callback and
 * passes the text lines to a separate result window. That window is kept through a QPointer, is
 * reused while it stays loaded, and is unloaded when a calculation fails or the calculator closes.
 */
#include "frmRD_CloKouten.h"

#include "RouteWindows.h"
#include "site/bas_GenbaKanri.h"
#include "site/forms/frmKaniGosa.h"
#include "site/Globals.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/FixedChild.h"
#include "ui/Fonts.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include <functional>
#include <optional>
#include <vector>

namespace zv::zorvatrine::route {

using zv::ui::qs;
namespace calc = bas_RD_CloKoutenKeisan;

namespace {

// Field i starts at 270 + 330 * i within its frame. The fifth field therefore runs from 1590 to
// 1890 and ends just above the hint at 1950; a further row or a larger step would run into the
// hints.
constexpr int kRowTop = 270;
constexpr int kRowStep = 330;

// One row of a frame: its label and its entry field.
QLineEdit* row(QGroupBox* frame, const std::string& name, const char* label, int index, QLabel** labelOut = nullptr)
{
    // The label's name is the field's with "txt" replaced by "lbl", so txtKA1A gets lblKA1A.
    // Form_Load and the zero-radius message find the label by this pairing, so a field name needs
    // a three-letter prefix. The 45 units of extra top bring the label's text level with that in
    // the taller box.
    QLabel* l = zv::ui::makeLabel(frame, "lbl" + name.substr(3), label, {120, kRowTop + 45 + index * kRowStep, 1900, 240});
    if (labelOut)
        *labelOut = l;
    return zv::ui::makeTextBox(frame, name, {2040, kRowTop + index * kRowStep, 1500, 300});
}

QLabel* hint(QGroupBox* frame, const std::string& name, const char* text, int top, uint32_t color)
{
    QLabel* l = zv::ui::makeLabel(frame, name, text, {120, top, 4300, 240});
    zv::ui::setForeColor(l, color);
    return l;
}

// Leaving a field shows the number read from it. A text beyond the range of a number is
// kept as typed, so that the calculate button can name it instead of computing with 0.
void leaveField(QLineEdit* box)
{
    try {
        box->setText(qs(zv::text::plainNumber(zv::text::Val(box->text().toStdString()))));
    } catch (const std::exception&) {
    }
}

// Raises for a text beyond the range of a number, which is why cmdKeisan_Click calls it inside its
// try block.
double read(const QLineEdit* box) { return zv::text::Val(box->text().toStdString()); }

}  // namespace

frmRD_CloKouten::frmRD_CloKouten(Kind k, zv::ui::MdiFrame* frame, QWidget* parent)
    : zv::ui::Form(parent), kind(k), frame_(frame)
{
    using namespace zv::ui;
    setObjectName("frmRD_CloKouten");
    setFont(japaneseFont(9));
    // The lambda reads txtKA1X when it is called, not when it is passed; the field is created only
    // further down.
    makeDecimalsPanel(this, Option3, Option6, decimals, [this] { return txtKA1X; });

    const uint32_t blue = RGB(0, 0, 255), green = RGB(0, 128, 0);
    const char* signHint = " ＋Ｒ ： 右回り  －Ｒ ： 左回り";
    const char* rangeHint = "計算範囲 ： ＫＡ ～ ＫＥ";

    fraKA1 = makeFrame(this, "fraKA1", "ｸﾛｿｲﾄﾞ曲線KAの要素", {120, 570, 4560, 2490});
    // Only this frame hands its labels back through the last argument, because Form_Load rewords
    // them when there are two clothoids.
    txtKA1A = row(fraKA1, "txtKA1A", "パラメータ（Ａ）：", 0, &lblKA1A);
    txtKA1X = row(fraKA1, "txtKA1X", "KA座標（Ｘ）：", 1, &lblKA1X);
    txtKA1Y = row(fraKA1, "txtKA1Y", "KA座標（Ｙ）：", 2, &lblKA1Y);
    txtKA1T = row(fraKA1, "txtKA1T", "接線方向角（Ｔ）：", 3, &lblKA1T);
    txtKA1R = row(fraKA1, "txtKA1R", "KE半径（±Ｒ）：", 4, &lblKA1R);
    hint(fraKA1, "lblKA1Mawari", signHint, 1950, blue);
    hint(fraKA1, "lblKakudo", " 角度入力：（ 35°4′23.″18 → 35.042318 ）", 2220, blue);
    cmdKA1Clear = makeButton(fraKA1, "cmdKA1Clear", "クリア", {3600, 930, 840, 300});

    // The second element: one of three frames in the same place.
    fraTyoku = makeFrame(this, "fraTyoku", "直線の要素", {120, 3120, 4560, 1890});
    txtTyoX1 = row(fraTyoku, "txtTyoX1", "１点目Ｐ１（Ｘ1）：", 0);
    txtTyoY1 = row(fraTyoku, "txtTyoY1", "１点目Ｐ１（Ｙ1）：", 1);
    txtTyoX2 = row(fraTyoku, "txtTyoX2", "２点目Ｐ２（Ｘ2）：", 2);
    txtTyoY2 = row(fraTyoku, "txtTyoY2", "２点目Ｐ２（Ｙ2）：", 3);
    hint(fraTyoku, "lblTyokuHani", rangeHint, 1620, green);
    cmdTyokuClear = makeButton(fraTyoku, "cmdTyokuClear", "クリア", {3600, 930, 840, 300});

    fraEn = makeFrame(this, "fraEn", "円の要素", {120, 3120, 4560, 1560});
    txtMX = row(fraEn, "txtMX", "中心座標（Ｘ）：", 0);
    txtMY = row(fraEn, "txtMY", "中心座標（Ｙ）：", 1);
    txtMR = row(fraEn, "txtMR", "半径（R）：", 2);
    hint(fraEn, "lblEnHani", rangeHint, 1290, green);
    cmdEnClear = makeButton(fraEn, "cmdEnClear", "クリア", {3600, 600, 840, 300});

    fraKA2 = makeFrame(this, "fraKA2", "ｸﾛｿｲﾄﾞ曲線２の要素", {120, 3120, 4560, 2490});
    txtKA2A = row(fraKA2, "txtKA2A", "パラメータ（Ａ2）：", 0);
    txtKA2X = row(fraKA2, "txtKA2X", "KA座標（Ｘ2）：", 1);
    txtKA2Y = row(fraKA2, "txtKA2Y", "KA座標（Ｙ2）：", 2);
    txtKA2T = row(fraKA2, "txtKA2T", "接線方向角（Ｔ2）：", 3);
    txtKA2R = row(fraKA2, "txtKA2R", "KE半径（±Ｒ2）：", 4);
    hint(fraKA2, "lblKA2Mawari", signHint, 1950, blue);
    hint(fraKA2, "lblKA2Hani", rangeHint, 2220, green);
    cmdKA2Clear = makeButton(fraKA2, "cmdKA2Clear", "クリア", {3600, 930, 840, 300});

    cmdKeisan = makeButton(this, "cmdKeisan", "計算開始", {120, 5700, 1200, 420});
    lblNone = makeLabel(this, "lblNone", "計算書はありません。", {1440, 5790, 1980, 240});
    setForeColor(lblNone, blue);
    // Lies over lblNone and, created after it, is stacked above it: the text is covered while the
    // bar shows and reappears when it is hidden.
    ProgressBar1 = makeProgressBar(this, "ProgressBar1", {1440, 5760, 1980, 300});
    ProgressBar1->setRange(0, 1000);
    cmdEND = makeButton(this, "cmdEND", "終了", {3480, 5700, 1200, 420});

    // Enter walks the fields of each frame and from the clothoid to the second element;
    // the last field of the second element hands over to "計算開始".
    QLineEdit* const chain1[] = {txtKA1A, txtKA1X, txtKA1Y, txtKA1T, txtKA1R};
    // The next field is captured by value, since chain1 is gone when the constructor returns but
    // the handlers live on.
    for (int i = 0; i < 4; ++i)
        enterHabits(chain1[i], [next = chain1[i + 1]] { next->setFocus(); });
    // The way out of the first frame depends on the kind, as only one of the three frames below is
    // visible and can take the focus.
    enterHabits(txtKA1R, [this] {
        (kind == calc::Line ? txtTyoX1 : kind == calc::Circle ? txtMX : txtKA2A)->setFocus();
    });
    auto chainOf = [this](std::initializer_list<QLineEdit*> boxes) {
        const std::vector<QLineEdit*> v(boxes);
        for (size_t i = 0; i < v.size(); ++i) {
            if (i + 1 < v.size())
                enterHabits(v[i], [next = v[i + 1]] { next->setFocus(); });
            else
                enterHabits(v[i], [this] { cmdKeisan->setFocus(); });
        }
    };
    chainOf({txtTyoX1, txtTyoY1, txtTyoX2, txtTyoY2});
    chainOf({txtMX, txtMY, txtMR});
    chainOf({txtKA2A, txtKA2X, txtKA2Y, txtKA2T, txtKA2R});
    // Has to follow the creation of all the fields: findChildren sees only those that exist at
    // this moment.
    for (auto* box : findChildren<QLineEdit*>())
        onLostFocus(box, [box] { leaveField(box); });

    // The first box listed gets the focus, so a list must not be empty. The lambda is copied into
    // each connection because the local one ends with the constructor. Results already listed stay
    // as they are.
    auto clear = [](std::initializer_list<QLineEdit*> boxes) {
        for (auto* box : boxes)
            box->clear();
        (*boxes.begin())->setFocus();
    };
    connect(cmdKA1Clear, &QPushButton::clicked, this,
            [this, clear] { clear({txtKA1A, txtKA1X, txtKA1Y, txtKA1T, txtKA1R}); });
    connect(cmdTyokuClear, &QPushButton::clicked, this,
            [this, clear] { clear({txtTyoX1, txtTyoY1, txtTyoX2, txtTyoY2}); });
    connect(cmdEnClear, &QPushButton::clicked, this, [this, clear] { clear({txtMX, txtMY, txtMR}); });
    connect(cmdKA2Clear, &QPushButton::clicked, this,
            [this, clear] { clear({txtKA2A, txtKA2X, txtKA2Y, txtKA2T, txtKA2R}); });
    connect(cmdKeisan, &QPushButton::clicked, this, [this] { cmdKeisan_Click(); });
    connect(cmdEND, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

// Covers a calculator that is deleted without being unloaded. After a normal unload the test finds
// the list gone or no longer loaded, and nothing happens twice.
frmRD_CloKouten::~frmRD_CloKouten()
{
    if (list_ && list_->isLoaded())
        list_->unload();
}

void frmRD_CloKouten::Form_Load()
{
    Move(3580, 1100, 4965, 6990);
    Option3->setChecked(true);
    // The window's own setting and the shared one are both put to 3, so the number of decimals
    // left over from other work does not carry into this window.
    decimals = 3;
    zv::site::gs().CoordDecimals = 3;
    ProgressBar1->setVisible(false);
    fraTyoku->setVisible(kind == calc::Line);
    fraEn->setVisible(kind == calc::Circle);
    fraKA2->setVisible(kind == calc::Clothoid);
    if (kind == calc::Line) {
        setCaption("ｸﾛｿｲﾄﾞ曲線と直線の交点計算");
    } else if (kind == calc::Circle) {
        setCaption("ｸﾛｿｲﾄﾞ曲線と円の交点計算");
    } else {
        setCaption("ｸﾛｿｲﾄﾞ曲線とｸﾛｿｲﾄﾞ曲線の交点計算");
        // The rewording has to come before the loop below, which reads the frame titles and labels
        // to name the fields; otherwise messages would still use the names for a single clothoid.
        fraKA1->setTitle(qs("ｸﾛｿｲﾄﾞ曲線１の要素"));
        lblKA1A->setText(qs("パラメータ（Ａ1）："));
        lblKA1X->setText(qs("KA座標（Ｘ1）："));
        lblKA1Y->setText(qs("KA座標（Ｙ1）："));
        lblKA1T->setText(qs("接線方向角（Ｔ1）："));
        lblKA1R->setText(qs("KE半径（±Ｒ1）："));
    }
    // Every field is a number named by its frame and label; the tangent directions are
    // packed angles.
    for (QGroupBox* frame : {fraKA1, fraTyoku, fraEn, fraKA2})
        for (QLineEdit* box : frame->findChildren<QLineEdit*>()) {
            // Finds the label through the name pairing made in row(). A missing label gives an
            // empty name instead of a null access.
            const auto* label = frame->findChild<QLabel*>("lbl" + box->objectName().mid(3));
            markNumber(box, frame->title(), label ? label->text() : QString(), box == txtKA1T || box == txtKA2T);
        }
}

void frmRD_CloKouten::Form_Unload(bool& /*cancel*/)
{
    if (list_ && list_->isLoaded())
        list_->unload();
}

void frmRD_CloKouten::cmdEnd_Click() { unload(); }

// Goes from checks to calculation to display, and leaves at the first entry that is refused. After
// the checks every outcome ends in one of two ways: new lines in the result window, or a message
// and no result window at all.
void frmRD_CloKouten::cmdKeisan_Click()
{
    if (!zv::ui::entriesAccepted(this))
        return;
    using Check = std::pair<QLineEdit*, const char*>;
    // The order of this list is the order in which blank fields are reported, one per click, and
    // follows the form from top to bottom. Only the second element in use is added, so blanks in
    // the hidden frames do not count.
    std::vector<Check> checks = {{txtKA1A, "ＫＡ１のパラメータ（Ａ）を入力してください。"},
                                 {txtKA1X, "ＫＡ１の座標（Ｘ）を入力してください。"},
                                 {txtKA1Y, "ＫＡ１の座標（Ｙ）を入力してください。"},
                                 {txtKA1T, "ＫＡ１の接線方向角（Ｔ）を入力してください。"},
                                 {txtKA1R, "ＫＡ１の半径（±Ｒ）を入力してください。"}};
    if (kind == calc::Line)
        checks.insert(checks.end(), {{txtTyoX1, "１点目の座標（Ｘ1）を入力してください。"},
                                     {txtTyoY1, "１点目の座標（Ｙ1）を入力してください。"},
                                     {txtTyoX2, "２点目の座標（Ｘ2）を入力してください。"},
                                     {txtTyoY2, "２点目の座標（Ｙ2）を入力してください。"}});
    else if (kind == calc::Circle)
        checks.insert(checks.end(), {{txtMX, "円の中心座標（Ｘ）を入力してください。"},
                                     {txtMY, "円の中心座標（Ｙ）を入力してください。"},
                                     {txtMR, "円の半径（Ｒ）を入力してください。"}});
    else
        checks.insert(checks.end(), {{txtKA2A, "ＫＡ２のパラメータ（Ａ）を入力してください。"},
                                     {txtKA2X, "ＫＡ２の座標（Ｘ）を入力してください。"},
                                     {txtKA2Y, "ＫＡ２の座標（Ｙ）を入力してください。"},
                                     {txtKA2T, "ＫＡ２の接線方向角（Ｔ）を入力してください。"},
                                     {txtKA2R, "ＫＡ２の半径（±Ｒ）を入力してください。"}});
    for (const auto& [box, message] : checks) {
        if (isBlank(box)) {
            zv::ui::MsgBox(message, zv::ui::Icon::Critical, zv::ui::Buttons::OK, "エラー");
            box->setFocus();
            return;
        }
    }

    // Stays empty when an exception ends the calculation. A run that returns with its failure text
    // set is a different case: that text still has to be shown, while an exception has already
    // been reported in its handler.
    std::optional<calc::CrossingRun> run;
    try {
        // The values are given by position, A, X, Y, T, R, and must keep that order. T goes in as
        // typed, as a packed angle.
        const calc::ClothoidElement first{read(txtKA1A), read(txtKA1X), read(txtKA1Y), read(txtKA1T), read(txtKA1R)};
        calc::SecondElement second;
        if (kind == calc::Line) {
            second.X1 = read(txtTyoX1);
            second.Y1 = read(txtTyoY1);
            second.X2 = read(txtTyoX2);
            second.Y2 = read(txtTyoY2);
        } else if (kind == calc::Circle) {
            // For a circle X1 and Y1 hold the centre; X2 and Y2 are used only by the line.
            second.X1 = read(txtMX);
            second.Y1 = read(txtMY);
            second.R = read(txtMR);
        } else {
            second.clothoid = {read(txtKA2A), read(txtKA2X), read(txtKA2Y), read(txtKA2T), read(txtKA2R)};
        }
        std::function<void(int)> progress;
        // A line gets an empty function and no bar. For the other kinds the callback receives a
        // chord number, which is set directly as the bar's value on its scale of 0 to 1000.
        if (kind != calc::Line) {
            ProgressBar1->setValue(0);
            ProgressBar1->setVisible(true);
            progress = [this](int chord) {
                ProgressBar1->setValue(chord);
                // The calculation runs inside the click handler, so the event loop delivers no
                // paint events meanwhile; the forced repaint at chords 50, 100, 150 and so on
                // keeps the bar visibly moving.
                if (chord % 50 == 0)
                    ProgressBar1->repaint();
            };
        }
        run = calc::ComputeIntersections(kind, first, second, decimals, progress);
    } catch (const zv::text::RuntimeError& e) {
        // The length of a clothoid is A^2 / R: a radius of 0 at its KE is named in the box.
        QLineEdit* zeroRadius = number(txtKA1R) == 0                                   ? txtKA1R
                                : kind == calc::Clothoid && number(txtKA2R) == 0 ? txtKA2R
                                                                               : nullptr;
        // The first clothoid wins when both radii are 0. The second radius is tested only for two
        // clothoids, since its field is hidden otherwise. With no zero radius the general error
        // box reports the fault.
        if (zeroRadius) {
            // row() makes each field a direct child of its frame, so the parent gives the title
            // that goes into the field's name.
            auto* frame = qobject_cast<QGroupBox*>(zeroRadius->parentWidget());
            const auto* label = frame->findChild<QLabel*>("lbl" + zeroRadius->objectName().mid(3));
            showFieldFault(e.number(), zeroRadius, fieldName(frame->title(), label ? label->text() : QString()),
                           "が 0 です。");
        } else {
            zv::site::bas_GenbaKanri::ShowError(e);
        }
    } catch (...) {
        zv::site::bas_GenbaKanri::ShowError();
    }
    // Placed after the handlers so that the bar disappears on success and on every kind of
    // failure.
    ProgressBar1->setVisible(false);
    if (run && run->failure)
        zv::ui::MsgBox(*run->failure, zv::ui::Icon::Critical, zv::ui::Buttons::OK, "エラー");
    if (!run || run->failure) {
        // No crossings of other elements stay on show beside the ones just typed.
        if (list_ && list_->isLoaded())
            list_->unload();
        zv::site::gs().AbortFlag = 0;
        return;
    }
    showResults(run->lines);
}

void frmRD_CloKouten::showResults(const std::vector<std::string>& lines)
{
    // A result window closed with its own button is on its way out: make a new one.
    if (!list_ || !list_->isLoaded()) {
        // Created without a parent and set to delete itself on unload; the QPointer then turns
        // null, so a later call sees that a new window is needed.
        list_ = new zv::site::forms::frmKaniGosa();
        list_->setDeleteOnUnload(true);
    }
    if (frame_)
        zv::ui::showFixedChild(frame_, list_);
    else
        list_->showModeless();
    // Placed anew every time, also when the user has moved it.
    list_->Move(8650, 2100);
    // A reused window still holds the lines of the previous run, so it is emptied before the new
    // ones are added.
    list_->clearList();
    list_->addLines(lines);
}

RouteKindMenu* makeCloKoutenMenu(zv::ui::MdiFrame* frame)
{
    return new RouteKindMenu(
        "frmRD_CloKoutenMenu", "ｸﾛｿｲﾄﾞ曲線の交点計算",
        {"ｸﾛｿｲﾄﾞ曲線と直線の交点", "ｸﾛｿｲﾄﾞ曲線と円の交点", "ｸﾛｿｲﾄﾞとｸﾛｿｲﾄﾞの交点"},
        [frame](Element kind) -> zv::ui::Form* {
            // The cast relies on Element and Kind numbering their values alike: straight and line,
            // arc and circle, clothoid and clothoid. Reordering either enum would open the wrong
            // calculator.
            return new frmRD_CloKouten(static_cast<frmRD_CloKouten::Kind>(kind), frame);
        },
        [](Element kind) -> zv::ui::Form* {
            const char* picture = kind == Element::Straight ? ":/route/clokouten_line.png"
                                  : kind == Element::Arc    ? ":/route/clokouten_circle.png"
                                                            : ":/route/clokouten_clothoid.png";
            return new RouteSketch("frmRD_CloKoutenYouzu", picture, 7125, 4020, 8590);
        });
}

}  // namespace zv::zorvatrine::route
