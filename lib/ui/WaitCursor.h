#pragma once

#include <QApplication>

namespace zv::ui {

// The hourglass over the whole program for the life of a calculation, a redraw or a
// file copy; restored however the work ends.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace zv::ui
