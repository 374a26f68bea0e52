#include "ui/EntryRule.h"

#include "ui/EventHooks.h"
#include "ui/Grid.h"
#include "ui/QtString.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QValidator>

#include <algorithm>

namespace zv::ui {

namespace {

// What a marked box takes as it is typed. In a number box full-width digits turn ASCII as
// they are typed (or committed by the input method), and no character is refused, so none
// is dropped from the middle of a number. Qt counts a box's length limit in UTF-16 units,
// and a character beyond the basic plane (𠮷) is two of them: at the limit Qt keeps its
// first half, a broken character. A text box's limit therefore counts characters as the
// user sees them (the box takes two units a character, and a key that would pass the limit
// is not taken, as before), so that such a character is shown whole and refused by the
// rule naming the field; a number box keeps its limit, and the half it was left is not
// taken either (no number holds such a character).
class BoxValidator : public QValidator {
public:
    BoxValidator(bool number, int maxChars, QObject* parent) : QValidator(parent), number_(number), max_(maxChars) {}
    State validate(QString& input, int& pos) const override {
        for (qsizetype i = 0; i < input.size();) {
            const bool pair = input.at(i).isHighSurrogate() && i + 1 < input.size() && input.at(i + 1).isLowSurrogate();
            if (pair) {
                i += 2;
            } else if (input.at(i).isSurrogate()) {
                input.remove(i, 1);
                if (pos > i) --pos;
            } else {
                ++i;
            }
        }
        if (number_) input = qs(asciiDigits(input.toStdString()));
        return max_ > 0 && input.toUcs4().size() > max_ ? Invalid : Acceptable;
    }

private:
    bool number_;
    int max_;
};

constexpr int kNoLimit = 32767;  // QLineEdit's maximum length when none is set

// A page of a tab strip that is not in front is hidden by the strip, not by the window: its
// boxes are still fields of what the window writes.
bool pageOfAStack(const QWidget* w) { return qobject_cast<const QStackedWidget*>(w->parentWidget()) != nullptr; }

// A box inside a part the window has hidden (the frame of an option not chosen) is no field
// of what it writes now, and the focus could not be put back into it.
bool hiddenByTheWindow(const QWidget* box, const QWidget* window) {
    for (const QWidget* w = box; w && w != window; w = w->parentWidget())
        if (w->isHidden() && !pageOfAStack(w)) return true;
    return false;
}

// Brings the tab pages holding `box` to the front, so that a refused box can take the focus.
void bringPagesToFront(QWidget* box) {
    for (QWidget* w = box; w; w = w->parentWidget()) {
        auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget());
        if (!stack) continue;
        if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()))
            tabs->setCurrentWidget(w);
        else
            stack->setCurrentWidget(w);
    }
}

bool clickOnButton() {
    return QApplication::mouseButtons() != Qt::NoButton && qobject_cast<QAbstractButton*>(QApplication::focusWidget());
}

// The rule of one marked text box, living as long as the box.
class BoxRule : public QObject {
public:
    BoxRule(QLineEdit* box) : QObject(box), box_(box) {
        setLeaveCheck(box, [this] { return leave(); });
        // The box of an editable list gets its focus events from the list by hand, past
        // its own hooks: the list is the control that is left.
        if (auto* list = qobject_cast<QComboBox*>(box->parentWidget()); list && list->lineEdit() == box)
            setLeaveCheck(list, [this] { return leave(); });
    }

    void set(std::string field, bool number, NumberKind numberKind, TextKind textKind) {
        field_ = std::move(field);
        number_ = number;
        numberKind_ = numberKind;
        textKind_ = textKind;
        // A text box's limit as the window set it, in characters, taken over once.
        if (maxChars_ < 0 && !number_) {
            maxChars_ = box_->maxLength() < kNoLimit ? box_->maxLength() : 0;
            if (maxChars_ > 0) box_->setMaxLength(std::min(kNoLimit, 2 * maxChars_));
        } else if (number_ && maxChars_ >= 0) {
            // A text box marked a number box again gets its limit back in units.
            if (maxChars_ > 0) box_->setMaxLength(maxChars_);
            maxChars_ = -1;
        }
        // A list completes what is typed from its items as it is typed: "1/250" became
        // "1/2500", "5" became "50". A number is what the user typed, so a number list
        // completes nothing.
        if (auto* list = qobject_cast<QComboBox*>(box_->parentWidget()); number_ && list && list->lineEdit() == box_)
            list->setCompleter(nullptr);
        const QValidator* old = box_->validator();
        box_->setValidator(new BoxValidator(number_, number_ ? 0 : std::max(0, maxChars_), box_));
        delete old;
    }

    bool isNumber() const { return number_; }

    EntryCheck check() const {
        const std::string typed = box_->text().toStdString();
        return number_ ? checkNumber(typed, numberKind_) : checkText(typed, textKind_);
    }

    // Pressing a button: false (message shown, focus back) when refused.
    bool accept() {
        const EntryCheck c = check();
        if (c) return true;
        showRefusal(c, field_, 0, box_, false);
        bringPagesToFront(box_);
        if (box_->isVisible()) {
            putFocusBack(box_);
            box_->selectAll();
        }
        return false;
    }

private:
    bool leave() {
        const EntryCheck c = check();
        if (c) return true;
        // A click on a button takes the focus before the button acts: the button of a write
        // refuses the entry itself (one message), and one that abandons the entry (終了,
        // CAN, an option) is not held up by it.
        if (!clickOnButton()) showRefusal(c, field_, 0, box_, true);
        putFocusBack(box_);
        box_->selectAll();
        return false;
    }

    QLineEdit* box_;
    std::string field_;
    bool number_ = false;
    int maxChars_ = -1;  // -1 until the rule has taken over the box's limit
    NumberKind numberKind_;
    TextKind textKind_;
};

BoxRule* ruleOf(const QLineEdit* box) {
    for (QObject* child : box->children())
        if (auto* r = dynamic_cast<BoxRule*>(child)) return r;
    return nullptr;
}

}  // namespace

namespace {
BoxRule* makeRule(QLineEdit* box) {
    BoxRule* r = ruleOf(box);
    return r ? r : new BoxRule(box);
}
}  // namespace

void numberEntry(QLineEdit* box, std::string field, NumberKind kind) { makeRule(box)->set(std::move(field), true, kind, {}); }

void textEntry(QLineEdit* box, std::string field, TextKind kind) { makeRule(box)->set(std::move(field), false, {}, kind); }

bool entryAccepted(QLineEdit* box) {
    const BoxRule* r = ruleOf(box);
    return !r || static_cast<bool>(r->check());
}

bool entriesAccepted(QWidget* window) {
    if (!window) return true;
    for (auto* grid : window->findChildren<Grid*>())
        if (!grid->acceptEdit()) return false;
    for (auto* box : window->findChildren<QLineEdit*>()) {
        // A box the window has hidden or disabled is no field of what it writes now.
        if (!box->isEnabled() || hiddenByTheWindow(box, window)) continue;
        if (BoxRule* r = ruleOf(box); r && !r->accept()) return false;
    }
    return true;
}

bool textAccepted(QWidget* box, std::string_view text, std::string_view field, TextKind kind) {
    const EntryCheck c = checkText(text, kind);
    if (c) return true;
    showRefusal(c, field, 0, box, false);
    if (box && box->isVisible()) putFocusBack(box);
    return false;
}

namespace {
// The dynamic property a free box carries: no rule object, so that nothing of the rule's
// checks ever sees it.
constexpr const char* kFreeEntry = "zvFreeEntry";

bool insideAGrid(const QWidget* box, const QWidget* window) {
    for (const QWidget* w = box->parentWidget(); w && w != window; w = w->parentWidget())
        if (qobject_cast<const Grid*>(w)) return true;
    return qobject_cast<const Grid*>(window) != nullptr;
}
}  // namespace

void freeEntry(QLineEdit* box) { box->setProperty(kFreeEntry, true); }

EntryMark entryMark(const QLineEdit* box) {
    if (const BoxRule* r = ruleOf(box)) return r->isNumber() ? EntryMark::Number : EntryMark::Text;
    return box->property(kFreeEntry).toBool() ? EntryMark::Free : EntryMark::None;
}

std::vector<QLineEdit*> unmarkedEntries(QWidget* window) {
    std::vector<QLineEdit*> out;
    if (!window) return out;
    for (auto* box : window->findChildren<QLineEdit*>()) {
        if (!box->isEnabled() || box->isReadOnly() || hiddenByTheWindow(box, window) || insideAGrid(box, window)) continue;
        if (entryMark(box) == EntryMark::None) out.push_back(box);
    }
    return out;
}

}  // namespace zv::ui
