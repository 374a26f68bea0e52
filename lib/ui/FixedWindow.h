#pragma once
// Windows with a fixed border (a dialog the user neither resizes, minimises nor
// maximises): they carry Qt::MSWindowsFixedSizeDialogHint, and from their first showing
// their least and greatest size are the size they were given, so that a window manager
// offers no maximise button and no border to drag. A later place and size in twips moves
// that fixed size along (ui::placeTwips).
class QWidget;

namespace zv::ui {

// Whether the window (a top-level window, or a frame's child window or its form) has a
// fixed border.
bool hasFixedBorder(const QWidget* window);
// Holds the window at its present size: least = greatest size.
void holdFixedSize(QWidget* window);
// Gives a window of its own a fixed border: a dialog's title bar with its close box only,
// held at its size from its first showing (it then neither resizes, maximises nor goes
// full screen under a window manager).
void setFixedBorder(QWidget* window);

// Keeps every fixed window of the application (and every message box) at its size when
// the window manager is asked to maximise it or make it full screen (a key of the window
// manager's, a double click on the title bar): the window goes back to its own size and
// place at once. Installed once, by the program's start; `on` false takes it away again
// (a test that shows what a window manager does without it).
void keepFixedWindowsFixed(bool on = true);

}  // namespace zv::ui
