#pragma once
// The focus and key handlers that onGotFocus/onLostFocus/onKeyPress attach to controls.
class QFocusEvent;
class QWidget;

namespace zv::ui {

// Drops the handlers of every control inside `window`: a window being destroyed calls it
// first, so that the focus changes of its controls' own destruction reach no handler of
// the part of the window that is already gone.
void detachEventHooks(QWidget* window);

// Whether a focus change of `control` is one the user makes inside its window: the focus
// goes to (or comes from) another control of the same form. The windows were designed for
// such moves only: a menu or pop-up opening, another window (or a message box) being
// activated, or the window itself being activated again changes nothing the user typed,
// so their lost- and got-focus handlers must not run for it (they would clear results,
// fill empty boxes with zero and the like). `other` is the control on the far side of the
// move where it is known (nullptr where it is not).
bool focusMovesWithinForm(const QWidget* control, const QFocusEvent& event, const QWidget* other);
// The same for a move the application reports as from `control` to `now` (a grid follows
// its cells' editors this way): nullptr or a control of another window is no such move.
bool focusMovesWithinForm(const QWidget* control, const QWidget* now);

}  // namespace zv::ui
