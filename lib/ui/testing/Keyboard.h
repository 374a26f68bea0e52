#pragma once
// Typing as a surveyor types: every key goes to the widget that has the keyboard focus
// in the active window, through the window as the window system delivers it (shortcuts,
// a combo box handing the key to its line edit, a modal window blocking the others all
// happen as at the keyboard). A test never hands a key to a widget of its choosing:
//
//   keyboard::typeInto(w.txtKaisya, "測量社");   // fails unless txtKaisya has the focus
//   keyboard::pressEnter();                      // whatever has the focus now gets it
//
// A helper fails the test (and types nothing) when no window is active or nothing in it
// has the focus, or when the widget the test names is not the one with the focus.
//
// Once a helper has run, a window is drawn at most once a frame (16 ms), as a screen shows
// it: what the keys change between two frames is drawn at the second.
#include <Qt>

#include <string_view>

class QWidget;

namespace zv::ui::testing::keyboard {

// The widget with the keyboard focus in the active window, or nullptr (the test fails).
QWidget* focused();
// Whether `w` is the widget the keyboard types into now (it, the widget it hands the
// focus to, or an editor open inside it): a question, answered once the program has
// handled every event it has pending, at once either way. For a window the window system
// activates in its own time (a window manager), ask waitForFocus instead.
bool hasFocus(const QWidget* w);
// Waits until `w` is the widget the keyboard types into, and says so as soon as it is;
// false when it is not within two seconds (a window manager activating a window, on a
// loaded machine). Only for a focus that is on its way: a focus expected to stay away is
// asked with hasFocus.
bool waitForFocus(const QWidget* w);

// A click into `w`: its window becomes the active one and `w` takes the focus, as the
// surveyor's mouse gives it (where an Enter chain starts).
void clickInto(QWidget* w);
// A click on `w` that gives it no focus (a plot, a picture): its window becomes the
// active one, the focus stays where that window had it.
void clickOn(QWidget* w);
// `utf8` typed into `w`, which must have the focus, over what it holds (its text is
// selected first, End then Shift+Home as at the keyboard; an empty text deletes it).
void retypeInto(const QWidget* w, std::string_view utf8);

// One key pressed and released.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void pressEnter();
// Enter `times` times: an Enter chain walked from the focused box on.
void pressEnter(int times);
// The characters of `utf8` typed one by one: ASCII as keys, everything else (kana,
// kanji, full-width signs) as the input method commits it, to a widget that says it takes
// input-method text (a read-only box says it does not, and gets nothing).
void type(std::string_view utf8);
// `utf8` typed into `w`, which must have the focus.
void typeInto(const QWidget* w, std::string_view utf8);
// `utf8` typed into `w`, which must have the focus, then Enter.
void enterInto(const QWidget* w, std::string_view utf8);

}  // namespace zv::ui::testing::keyboard
