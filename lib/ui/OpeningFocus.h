#pragma once
// Where the keyboard is when a window opens. Every form, when shown, is the active window
// with the focus on its first enabled tab stop, in the order Tab walks the window; a
// display-only box (a read-only text box) and the tab headers of a tab control take no
// typing and are passed over. A window whose first field is another one names it.
//
//   ui::setOpeningFocus(this, txtNengou);   // in the window's constructor or Form_Load
//
// Form::showModeless gives the focus; a window that moves it itself (in Form_Load or its
// activation handler) keeps what it chose, as long as that is a tab stop.
class QWidget;

namespace zv::ui {

// The control `window` opens with the focus on; nullptr forgets it (the first tab stop).
void setOpeningFocus(QWidget* window, QWidget* control);
// Whether the keyboard can type into, or press, `control` of `window` now: enabled,
// shown, reached by Tab, and not a display-only box.
bool isTabStop(const QWidget* window, const QWidget* control);
// The first tab stop of `window` in its Tab order, or nullptr.
QWidget* firstTabStop(QWidget* window);
// Puts the focus of `window` (shown) where it opens: the control it names, else the tab
// stop the window chose itself, else its first tab stop.
void giveOpeningFocus(QWidget* window);

}  // namespace zv::ui
