#pragma once
// The focus and key handlers of controls, whether a focus change stays inside its form,
// and moving the focus into a window as a click would.
#include <functional>

class QFocusEvent;
class QWidget;

namespace zv::ui {

// Event hooks for any control: the handler runs when the control gets or loses the
// focus, or a character key is pressed in it. The key handler gets the character code
// (13 for Enter, 8 for Backspace, 27 for Escape, otherwise the character's code) and
// may set it to 0 to swallow the key.
void onGotFocus(QWidget* control, std::function<void()> handler);
void onLostFocus(QWidget* control, std::function<void()> handler);
void onKeyPress(QWidget* control, std::function<void(int& keyAscii)> handler);
// Enter in `control` is swallowed and moves the focus to `next` (asked at each press,
// for a target that depends on the window's state).
void enterMovesTo(QWidget* control, std::function<QWidget*()> next);
void enterMovesTo(QWidget* control, QWidget* next);

// A check the content of `control` must pass before the focus leaves it for another control
// of its form: when it returns false the move is refused (the check puts the focus back)
// and no lost-focus handler of the control runs.
void setLeaveCheck(QWidget* control, std::function<bool()> accepts);
// Gives the focus back to `control` after a refused move: no got- or lost-focus handler of
// any control runs for the move back, as the user never left the control.
void putFocusBack(QWidget* control);

// Gives `control` the keyboard focus and makes its window the active one (the frame's
// active child window too, inside a multi-document frame), as a click on the control
// would: a point picked in a plot that moves the focus to a box of another window must
// leave the user typing into that box, not into the plot.
void focusAndActivate(QWidget* control);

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
