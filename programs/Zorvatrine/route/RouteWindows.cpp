/*
 * Runs the entry windows for the three kinds of route element. The menu opens a calculator and a
 * sketch as a pair and holds them by plain pointers; the windows delete themselves on unload, and
 * their signals clear those pointers. ElementWindow collects the values of the starting point:
 * loadElement fits the labels to the kind, markElement then names the fields from them, and
 * CheckElement goes before CheckCurveSize ahead of a calculation. Field text is turned into a
 * value by number(), and the chosen decimals are kept both in the window and in the globals.
 */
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

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

// The sketches live in this static library: their resources are registered once here.
static void initRouteSketches() { Q_INIT_RESOURCE(route_sketches); }

namespace zv::zorvatrine::route {

using zv::ui::qs;

void enterHabits(QLineEdit* box, std::function<void()> enter)
{
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    zv::ui::onGotFocus(box, [box] { zv::ui::selectAll(box); });
    zv::ui::onKeyPress(box, [enter](int& key) {
        // Enter arrives as 13. It is cleared before enter() runs, because enter() may move the
        // focus to another box.
        if (key == 13) {
            key = 0;
            enter();
        }
    });
}

// Replaces the typed text with the number read from it, so a value too large for number() comes
// back as the text for 0.
void reformat(QLineEdit* box) { box->setText(qs(zv::text::plainNumber(number(box)))); }

bool isBlank(const QLineEdit* box) { return zv::text::trimmed(box->text().toStdString()).empty(); }

// A result of 0 can mean a typed 0 or a value that could not be held; use isBlank to tell an empty
// box from a zero.
double number(const QLineEdit* box)
{
    try {
        return zv::text::Val(box->text().toStdString());
    } catch (const std::exception&) {
        return 0;  // a number beyond the double range reads as nothing
    }
}

RouteSketch::RouteSketch(const std::string& name, const std::string& resource, int width, int height, int left)
    : width_(width), height_(height), left_(left)
{
    // Must run before the pixmap is loaded, since an unregistered resource path gives an empty
    // picture. The helper stands outside the namespace because Q_INIT_RESOURCE cannot be used
    // inside one.
    initRouteSketches();
    setObjectName(qs(name));
    setCaption("要図");
    picture = new QLabel(this);
    picture->setObjectName("OLE");
    picture->setPixmap(QPixmap(qs(resource)));
    picture->move(0, 0);
    picture->adjustSize();
    zv::ui::setBackColor(this, zv::ui::RGB(255, 255, 255));
}

void RouteSketch::Form_Load() { Move(left_, 1100, width_, height_); }

RouteKindMenu::RouteKindMenu(const std::string& name, const std::string& caption,
                             const std::array<std::string, 3>& captions, Make calculator, Make sketch)
    : makeCalculator_(std::move(calculator)), makeSketch_(std::move(sketch))
{
    using namespace zv::ui;
    setObjectName(qs(name));
    setCaption(caption);
    setFont(japaneseFont(9));
    QPushButton** buttons[4] = {&cmdTyokusen, &cmdTankyoku, &cmdKurosoidoH, &cmdEnd};
    const char* names[4] = {"cmdTyokusen", "cmdTankyoku", "cmdKurosoidoH", "cmdEnd"};
    // Panels are numbered from 1, as MarkChoice expects. Their tops are 120, 810, 1500 and 2190,
    // which leaves 90 between panels 600 high. captions has three entries, so the fourth button
    // takes its fixed text.
    for (int i = 0; i < 4; ++i) {
        SSPanel[i + 1] = makePanel(this, arrayName("SSPanel", i + 1), {120, 120 + i * 690, 2610, 600});
        *buttons[i] = makeButton(SSPanel[i + 1], names[i], i < 3 ? captions[i] : "終了", {90, 90, 2430, 420});
    }
    connect(cmdTyokusen, &QPushButton::clicked, this, [this] { ChooseKind(Element::Straight); });
    connect(cmdTankyoku, &QPushButton::clicked, this, [this] { ChooseKind(Element::Arc); });
    connect(cmdKurosoidoH, &QPushButton::clicked, this, [this] { ChooseKind(Element::Clothoid); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
    showChild = [](zv::ui::Form* form) { form->showModeless(); };
}

// Closes the pair while calc_ and sketch_ still exist, because the signals of those windows run
// handlers that read them.
RouteKindMenu::~RouteKindMenu() { closeWindows(); }

void RouteKindMenu::Form_Load() { Move(30, 1100, 2955, 3285); }

void RouteKindMenu::closeWindows()
{
    for (zv::ui::Form** w : {&calc_, &sketch_}) {
        if (*w) {
            // The member is cleared before unload(), so the unloaded handler no longer finds its
            // calculator in calc_ and does not start a second closing from inside this one.
            zv::ui::Form* form = *w;
            *w = nullptr;
            form->unload();
        }
    }
}

// Colours the chosen panel green, gives the others the palette's button colour, and closes the
// open pair, so ChooseKind starts with both pointers null.
void RouteKindMenu::MarkChoice(int panel)
{
    for (int i = 1; i <= 4; ++i)
        zv::ui::setBackColor(SSPanel[i], i == panel ? zv::ui::RGB(0, 255, 0) : zv::ui::fromQColor(palette().button().color()));
    closeWindows();
}

void RouteKindMenu::ChooseKind(Element kind)
{
    // The cast needs the Element values to match the panel numbers in button order: Straight 1,
    // Arc 2, Clothoid 3.
    MarkChoice(static_cast<int>(kind));
    calc_ = makeCalculator_(kind);
    calc_->setDeleteOnUnload(true);
    // Closing the calculator takes its sketch along; either forgets itself here.
    connect(calc_, &QObject::destroyed, this, [this](QObject* gone) {
        // The old window may be destroyed after a new one has been stored, so the pointer is
        // cleared only if it still names the window that is going.
        if (gone == calc_)
            calc_ = nullptr;
    });
    // The calculator's own end (or its close box) takes the sketch along.
    connect(calc_, &zv::ui::Form::unloaded, this, [this, calc = calc_] {
        // calc is the window this handler was connected for. A late signal from a replaced
        // calculator differs from calc_ and leaves the new pair open.
        if (calc == calc_)
            closeWindows();
    });
    sketch_ = makeSketch_(kind);
    sketch_->setDeleteOnUnload(true);
    // The sketch has no unloaded handler, so closing it alone leaves the calculator open.
    connect(sketch_, &QObject::destroyed, this, [this](QObject* gone) {
        if (gone == sketch_)
            sketch_ = nullptr;
    });
    showChild(calc_);
    showChild(sketch_);
    // The calculator is where the surveyor types: it stays the frame's active child, the
    // sketch beside it (which takes no keys).
    if (QMdiSubWindow* sub = calc_->subWindow(); sub && sub->mdiArea())
        sub->mdiArea()->setActiveSubWindow(sub);
    // Needed also when there is no MDI area: the sketch was shown last and could otherwise keep
    // the activation.
    calc_->activateWindow();
}

void RouteKindMenu::cmdEnd_Click()
{
    MarkChoice(4);
    unload();
}

// decimals is held by reference in the click handlers, so it must live as long as the window, as a
// member of it does. firstField is a function because the box may not exist yet: ElementWindow
// calls this before it creates txtBCTD.
void makeDecimalsPanel(zv::ui::Form* window, QRadioButton*& three, QRadioButton*& six, int& decimals,
                       std::function<QWidget*()> firstField)
{
    using namespace zv::ui;
    auto* digits = makePanel(window, "pnlDigits", {120, 90, 4560, 420});
    setBackColor(digits, RGB(192, 255, 255));
    makeLabel(digits, "lblDigits", "計算桁 小数点以下 ：", {120, 105, 2000, 240});
    three = makeOption(digits, "Option3", "３位", {2250, 75, 900, 270});
    six = makeOption(digits, "Option6", "６位", {3300, 75, 900, 270});
    auto* group = new QButtonGroup(window);
    group->addButton(three);
    group->addButton(six);
    // Uses clicked, which setChecked does not send, so code that selects an option itself must
    // also set decimals and CoordDecimals.
    QObject::connect(three, &QRadioButton::clicked, window, [&decimals] {
        decimals = 3;
        zv::site::gs().CoordDecimals = 3;
    });
    QObject::connect(six, &QRadioButton::clicked, window, [&decimals, firstField = std::move(firstField)] {
        decimals = 6;
        zv::site::gs().CoordDecimals = 6;
        firstField()->setFocus();
    });
}

ElementWindow::ElementWindow(Element k, QWidget* parent) : zv::ui::Form(parent), kind(k)
{
    using namespace zv::ui;
    setFont(japaneseFont(9));
    makeDecimalsPanel(this, Option3, Option6, decimals, [this] { return txtBCTD; });

    fraBC = makeFrame(this, "fraBC", "基点の要素", {120, 600, 4560, 2580});
    lblBCR = makeLabel(fraBC, "lblBCR", "半径（±Ｒ）：", {120, 330, 1900, 240});
    txtR = makeTextBox(fraBC, "txtR", {2040, 285, 1500, 300});
    lblBCMawari = makeLabel(fraBC, "lblBCMawari", "", {120, 630, 4300, 240});
    setForeColor(lblBCMawari, RGB(0, 0, 255));
    const char* labels[4] = {"追加距離（ＴＤ）：", "座標（Ｘ）：", "座標（Ｙ）：", "接線方向角（Ｔ）："};
    QLineEdit** boxes[4] = {&txtBCTD, &txtBCX, &txtBCY, &txtBCT};
    const char* names[4] = {"txtBCTD", "txtBCX", "txtBCY", "txtBCT"};
    for (int i = 0; i < 4; ++i) {
        // names[i] + 3 skips the "txt" prefix, so "txtBCTD" gives the label "lblBCTD".
        makeLabel(fraBC, std::string("lbl") + (names[i] + 3), labels[i], {120, 915 + i * 345, 1900, 240});
        *boxes[i] = makeTextBox(fraBC, names[i], {2040, 870 + i * 345, 1500, 300});
    }
    auto* hint = makeLabel(fraBC, "lblKakudo", "角度入力：（ 35°4′23.″18 → 35.042318 ）", {120, 2280, 4300, 240});
    setForeColor(hint, RGB(0, 0, 255));
    cmdBCClear = makeButton(fraBC, "cmdBCClear", "クリア", {3600, 1905, 840, 300});
    enterHabits(txtR, [this] { txtBCTD->setFocus(); });
    enterHabits(txtBCTD, [this] { txtBCX->setFocus(); });
    enterHabits(txtBCX, [this] { txtBCY->setFocus(); });
    enterHabits(txtBCY, [this] { txtBCT->setFocus(); });
    // The radius and the added distance are not in this list and keep their text as typed.
    for (auto* box : {txtBCX, txtBCY, txtBCT})
        onLostFocus(box, [box] { reformat(box); });
}

// Sets the decimals by hand as well, since checking the option from code does not run its click
// handler. The window always starts with 3, whatever the globals held before.
void ElementWindow::loadElement()
{
    Option3->setChecked(true);
    decimals = 3;
    zv::site::gs().CoordDecimals = 3;
    if (kind == Element::Straight) {
        lblBCR->setVisible(false);
        txtR->setVisible(false);
        lblBCMawari->setVisible(false);
    } else if (kind == Element::Arc) {
        lblBCR->setText(qs("半径（±Ｒ）："));
        lblBCMawari->setText(qs("＋Ｒ ： 右回り  －Ｒ ： 左回り"));
    } else {
        fraBC->setTitle(qs("ＫＡの要素"));
        lblBCR->setText(qs("パラメータ（±Ａ）："));
        lblBCMawari->setText(qs("＋Ａ ： 右回り  －Ａ ： 左回り"));
    }
}

// Builds the name used in messages: frame "基点の要素" and label "半径（±Ｒ）：" give "基点の要素 半径（±Ｒ）". The
// second trim removes a space that stood before the colon, and an empty frame leaves the label
// alone.
std::string fieldName(const QString& frame, const QString& label)
{
    QString name = label.trimmed();
    while (name.endsWith(QChar(0xFF1A)) || name.endsWith(':'))  // "：" or ":"
        name.chop(1);
    name = name.trimmed();
    if (!frame.isEmpty())
        name = frame + " " + name;
    return name.toStdString();
}

// The error number supplies the first line of the message, the field and why the second. With a
// null box the message is shown and the focus stays where it is.
void showFieldFault(int error, QLineEdit* box, const std::string& field, const std::string& why)
{
    zv::site::bas_GenbaKanri::ShowError(
        zv::text::RuntimeError(error, zv::text::RuntimeError::describe(error) + "\n「" + field + "」" + why));
    if (!box)
        return;
    box->setFocus();
    zv::ui::selectAll(box);
}

void markNumber(QLineEdit* box, const QString& frame, const QString& label, bool angle)
{
    zv::ui::NumberKind kind;
    // A packed angle holds degrees, minutes and seconds in one number: 35.042318 stands for
    // 35°04′23.18″, not for a decimal fraction of a degree.
    if (angle)
        kind.shape = zv::ui::NumberKind::Shape::PackedAngle;
    zv::ui::numberEntry(box, fieldName(frame, label), kind);
}

// Call it after loadElement, which changes the frame title and the radius label for a clothoid;
// the names are taken from them here. The radius box is left unmarked for a straight, where it is
// hidden.
void ElementWindow::markElement()
{
    const QString frame = fraBC->title();
    if (kind != Element::Straight)
        markNumber(txtR, frame, lblBCR->text());
    const char* labels[4] = {"追加距離（ＴＤ）", "座標（Ｘ）", "座標（Ｙ）", "接線方向角（Ｔ）"};
    QLineEdit* boxes[4] = {txtBCTD, txtBCX, txtBCY, txtBCT};
    for (int i = 0; i < 4; ++i)
        markNumber(boxes[i], frame, qs(labels[i]), boxes[i] == txtBCT);
}

// Used for empty boxes, so unlike showFieldFault it has no text to select.
void ElementWindow::refuse(QLineEdit* box, const std::string& message)
{
    zv::ui::MsgBox(message, zv::ui::Icon::Critical, zv::ui::Buttons::OK, "エラー");
    box->setFocus();
}

// Stops at the first fault, so one message appears at a time and the focus goes to that box. An
// arc with an empty X, for example, gives "ＢＣのＸ座標を入力してください。"
bool ElementWindow::CheckElement()
{
    if (!zv::ui::entriesAccepted(this))
        return false;
    const std::string prefix = kind == Element::Straight ? "ＢＰ" : (kind == Element::Arc ? "ＢＣ" : "ＫＡ");
    if (kind != Element::Straight && isBlank(txtR)) {
        refuse(txtR, kind == Element::Arc ? "単曲線の±半径を入力してください。" : "クロソイド曲線の±パラメータを入力してください。");
        return false;
    }
    const std::pair<QLineEdit*, const char*> fields[] = {{txtBCTD, "の追加距離を入力してください。"},
                                                         {txtBCX, "のＸ座標を入力してください。"},
                                                         {txtBCY, "のＹ座標を入力してください。"},
                                                         {txtBCT, "の接線方向角を入力してください。"}};
    for (const auto& [box, text] : fields) {
        if (isBlank(box)) {
            refuse(box, prefix + text);
            return false;
        }
    }
    return true;
}

// An empty box also reads as 0, so CheckElement must come first for the user to be told that the
// value is missing. A straight passes without its hidden box being read.
bool ElementWindow::CheckCurveSize()
{
    if (kind == Element::Straight || number(txtR) != 0)
        return true;
    showFieldFault(zv::text::err::DivisionByZero, nullptr, fieldName(fraBC->title(), lblBCR->text()), "が 0 です。");
    return false;
}

void ElementWindow::cmdEnd_Click() { unload(); }

}  // namespace zv::zorvatrine::route
