/*
 * Keeps the handlers of a control in one event filter, created at the first registration and owned
 * by the control. Focus events reach them only for moves inside one form and while no focus is
 * being put back; on a focus-out the leave check runs first and can stop the lost-focus handlers.
 * Key handlers share one character code, which each may change or zero. The flag putFocusBack sets
 * is shared by all controls, so neither side of the move back is notified.
 */
#include "ui/EventHooks.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <vector>

namespace zv::ui {

namespace {

// The form a control belongs to: its nearest enclosing form, else its window. Form is
// built on these hooks (it detaches them as it goes), so it is known here by its class
// name rather than by its header.
const QWidget* formOf(const QWidget* w) {
    // inherits() compares the class name as text, so after a rename of Form or its namespace this
    // would quietly find the window instead.
    for (const QWidget* p = w; p; p = p->parentWidget())
        if (p->inherits("zv::ui::Form") || p->isWindow()) return p;
    return nullptr;
}

bool restoringFocus = false;

// The handlers of one control, kept in an object that lives as long as the control.
class EventHooks : public QObject {
public:
    explicit EventHooks(QWidget* control) : QObject(control) { control->installEventFilter(this); }

    // Reusing the object found keeps a control to one filter; dynamic_cast finds it because the
    // class has no Q_OBJECT macro for qobject_cast.
    static EventHooks* of(QWidget* control) {
        for (QObject* child : control->children())
            if (auto* hooks = dynamic_cast<EventHooks*>(child)) return hooks;
        return new EventHooks(control);
    }

    std::vector<std::function<void()>> gotFocus, lostFocus;
    std::vector<std::function<void(int&)>> keyPress;
    std::function<bool()> leaveCheck;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut: {
            if (restoringFocus) break;
            auto& handlers = event->type() == QEvent::FocusIn ? gotFocus : lostFocus;
            const bool checked = event->type() == QEvent::FocusOut && leaveCheck;
            if (handlers.empty() && !checked) break;
            // At a focus-out the application already names the control that takes the
            // focus; at a focus-in the one that had it is gone from view.
            const QWidget* other = event->type() == QEvent::FocusOut ? QApplication::focusWidget() : nullptr;
            if (!focusMovesWithinForm(static_cast<QWidget*>(watched), *static_cast<QFocusEvent*>(event), other))
                break;
            // Qt has already moved the focus by now, so the check must put it back itself;
            // returning true also keeps the focus-out from the control.
            if (checked && !leaveCheck()) return true;
            for (auto& h : handlers) h();
            break;
        }
        case QEvent::KeyPress: {
            if (keyPress.empty()) break;
            auto* key = static_cast<QKeyEvent*>(event);
            int code = 0;
            switch (key->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter: code = 13; break;
            case Qt::Key_Backspace: code = 8; break;
            case Qt::Key_Escape: code = 27; break;
            default:
                if (!key->text().isEmpty()) code = key->text().at(0).unicode();
            }
            // Keys without text, such as the arrows, stay at 0 and go straight to the control;
            // after the handlers 0 means swallowed.
            if (code == 0) break;
            const int original = code;
            for (auto& h : keyPress) h(code);
            if (code == 0) return true;  // swallowed
            if (code != original) {
                // The handler replaced the character: type the new one instead.
                const QString text(QChar(static_cast<char16_t>(code)));
                // This event passes the same filter again, so a handler must leave its own result
                // alone: one turning 97 (a) into 65 (A) next sees 65, keeps it, and the control
                // receives A.
                QKeyEvent replaced(QEvent::KeyPress, 0, key->modifiers(), text);
                QCoreApplication::sendEvent(watched, &replaced);
                return true;
            }
            break;
        }
        default: break;
        }
        return false;
    }
};

}  // namespace

void onGotFocus(QWidget* control, std::function<void()> handler) {
    EventHooks::of(control)->gotFocus.push_back(std::move(handler));
}

void detachEventHooks(QWidget* window) {
    for (QObject* o : window->findChildren<QObject*>())
        if (auto* hooks = dynamic_cast<EventHooks*>(o)) {
            // The filters stay installed but have nothing left to run; the search also finds hooks
            // set on the window itself.
            hooks->gotFocus.clear();
            hooks->lostFocus.clear();
            hooks->keyPress.clear();
            hooks->leaveCheck = nullptr;
        }
}

bool focusMovesWithinForm(const QWidget* control, const QFocusEvent& event, const QWidget* other) {
    switch (event.reason()) {
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason: return false;
    default: break;
    }
    // An unknown far side counts as the same form, so a focus-in, which passes nullptr, is judged
    // by its reason alone.
    return !other || other == control || formOf(other) == formOf(control);
}

bool focusMovesWithinForm(const QWidget* control, const QWidget* now) {
    return now && formOf(now) == formOf(control);
}

void onLostFocus(QWidget* control, std::function<void()> handler) {
    EventHooks::of(control)->lostFocus.push_back(std::move(handler));
}

void onKeyPress(QWidget* control, std::function<void(int& keyAscii)> handler) {
    EventHooks::of(control)->keyPress.push_back(std::move(handler));
}

void enterMovesTo(QWidget* control, std::function<QWidget*()> next) {
    onKeyPress(control, [next = std::move(next)](int& key) {
        // A null target still swallows Enter and leaves the focus where it is.
        if (key == 13) {
            key = 0;
            if (QWidget* target = next()) target->setFocus();
        }
    });
}

void enterMovesTo(QWidget* control, QWidget* next) {
    enterMovesTo(control, [next] { return next; });
}

void setLeaveCheck(QWidget* control, std::function<bool()> accepts) {
    // A later check replaces the earlier one, whereas the other handlers add up.
    EventHooks::of(control)->leaveCheck = std::move(accepts);
}

void putFocusBack(QWidget* control) {
    if (!control) return;
    const bool outer = restoringFocus;
    restoringFocus = true;
    focusAndActivate(control);
    // Restoring the outer value keeps handlers muted when calls nest.
    restoringFocus = outer;
}

void focusAndActivate(QWidget* control) {
    if (!control) return;
    for (QWidget* p = control->parentWidget(); p; p = p->parentWidget())
        if (auto* sub = qobject_cast<QMdiSubWindow*>(p)) {
            if (QMdiArea* area = sub->mdiArea(); area && area->activeSubWindow() != sub) area->setActiveSubWindow(sub);
            break;
        }
    QWidget* window = control->window();
    if (window->isVisible() && QApplication::activeWindow() != window) {
        window->raise();
        window->activateWindow();
    }
    // Set last, because activating a window can itself move the focus.
    control->setFocus(Qt::OtherFocusReason);
}

}  // namespace zv::ui
