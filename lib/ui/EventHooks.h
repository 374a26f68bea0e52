#pragma once
// The focus and key handlers that onGotFocus/onLostFocus/onKeyPress attach to controls.
class QWidget;

namespace zv::ui {

// Drops the handlers of every control inside `window`: a window being destroyed calls it
// first, so that the focus changes of its controls' own destruction reach no handler of
// the part of the window that is already gone.
void detachEventHooks(QWidget* window);

}  // namespace zv::ui
