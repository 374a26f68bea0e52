#pragma once
// Places and sizes of windows and controls are given in twips, as the window designs
// state them: 15 twips make one pixel on the screen in both directions.
#include <QRect>

class QWidget;

namespace zv::ui {

constexpr int TwipsPerPixel = 15;

// Twips to pixels, the quotient rounded to the nearest integer with halves to even.
int twipsToPixels(double twips);
// Pixels to twips.
constexpr int pixelsToTwips(int pixels) { return pixels * TwipsPerPixel; }

// A place and size in twips: left, top, width, height.
struct Twips {
    int left = 0, top = 0, width = 0, height = 0;
    QRect pixels() const;
};

// Moves and sizes a widget (a control within its parent, or a top-level window on the
// screen) to a place given in twips. A window shown inside a multi-document frame is
// moved with its frame.
void placeTwips(QWidget* widget, const Twips& place);
// The widget's place in twips (of its frame when it is a multi-document child).
Twips twipsOf(const QWidget* widget);

// Makes a window a small tool window that stays above every ordinary window and is
// shown without taking the focus.
void makeTopmostToolWindow(QWidget* window);
// bas_setWinPos.SetWinPos.
// Places a window in twips, keeps it above every ordinary window and shows it without
// activating it (it does not take the focus from the window the user works in).
void SetWinPos(QWidget* window, int left, int top, int width, int height);

}  // namespace zv::ui
