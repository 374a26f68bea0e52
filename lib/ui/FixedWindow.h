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

}  // namespace zv::ui
