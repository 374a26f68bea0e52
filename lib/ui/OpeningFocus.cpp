#include "ui/OpeningFocus.h"

#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QVariant>
#include <QWidget>

namespace zv::ui {

namespace {

constexpr const char* OpeningProperty = "zvOpeningFocus";

// The widget that really takes the keys when `w` is given the focus.
const QWidget* proxied(const QWidget* w) {
    while (w && w->focusProxy()) w = w->focusProxy();
    return w;
}

bool displayOnly(const QWidget* w) {
    if (auto* edit = qobject_cast<const QLineEdit*>(w)) return edit->isReadOnly();
    if (auto* edit = qobject_cast<const QPlainTextEdit*>(w)) return edit->isReadOnly();
    if (auto* edit = qobject_cast<const QTextEdit*>(w)) return edit->isReadOnly();
    if (auto* spin = qobject_cast<const QAbstractSpinBox*>(w)) return spin->isReadOnly();
    return false;
}

}  // namespace

void setOpeningFocus(QWidget* window, QWidget* control) {
    window->setProperty(OpeningProperty, QVariant::fromValue(QPointer<QWidget>(control)));
}

bool isTabStop(const QWidget* window, const QWidget* control) {
    if (!window || !control || control == window || !window->isAncestorOf(control)) return false;
    const QWidget* w = proxied(control);
    if (!w || !window->isAncestorOf(w)) return false;
    if (!(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled() || !w->isVisibleTo(window)) return false;
    // The headers of a tab control choose a page; the page's first box is where typing starts.
    if (qobject_cast<const QTabBar*>(w) || qobject_cast<const QTabWidget*>(w)) return false;
    if (qobject_cast<const QMdiSubWindow*>(w)) return false;
    return !displayOnly(w);
}

QWidget* firstTabStop(QWidget* window) {
    if (!window) return nullptr;
    // The focus chain runs through the whole application; the window's part of it is the
    // order Tab walks the window.
    QWidget* w = window->nextInFocusChain();
    for (int guard = 0; w && w != window && guard < 100000; ++guard, w = w->nextInFocusChain())
        if (isTabStop(window, w)) return w;
    return nullptr;
}

void giveOpeningFocus(QWidget* window) {
    // A window shown inside a frame not yet on the screen takes its focus when the frame
    // comes: the focus set now is the one the frame gives it then.
    if (!window || window->isHidden()) return;
    QWidget* target = nullptr;
    if (auto named = window->property(OpeningProperty).value<QPointer<QWidget>>(); named && isTabStop(window, named))
        target = named;
    if (!target) {
        // The window chose its focus itself (Form_Load, its activation handler).
        QWidget* chosen = window->focusWidget();
        target = chosen && isTabStop(window, chosen) ? chosen : firstTabStop(window);
    }
    if (target && !target->hasFocus()) target->setFocus(Qt::OtherFocusReason);
}

}  // namespace zv::ui
