#pragma once
// Colours are kept as the suite stores them: 0x00BBGGRR (red in the low byte), the
// form of RGB(r, g, b), of the colour settings file and of every colour constant in the
// window designs.
#include <QColor>

#include <cstdint>

class QWidget;

namespace zv::ui {

constexpr uint32_t RGB(int r, int g, int b) {
    return static_cast<uint32_t>(r & 0xFF) | (static_cast<uint32_t>(g & 0xFF) << 8) |
           (static_cast<uint32_t>(b & 0xFF) << 16);
}

// The named colours of the window designs.
constexpr uint32_t vbBlack = RGB(0, 0, 0);
constexpr uint32_t vbRed = RGB(255, 0, 0);
constexpr uint32_t vbGreen = RGB(0, 255, 0);
constexpr uint32_t vbBlue = RGB(0, 0, 255);
constexpr uint32_t vbWhite = RGB(255, 255, 255);

// 0x00BBGGRR to a Qt colour and back.
QColor toQColor(uint32_t bgr);
uint32_t fromQColor(const QColor& colour);
// The system's button face: the resting colour of a panel button that is not marked.
uint32_t buttonFace();

// Colour n (0 to 15) of the standard 16-colour palette: 0 black, 1 blue, 2 green,
// 3 cyan, 4 red, 5 magenta, 6 yellow, 7 white (light grey), 8 grey, 9 light blue,
// 10 light green, 11 light cyan, 12 light red, 13 light magenta, 14 light yellow,
// 15 bright white. Any other number raises RuntimeError InvalidCall.
uint32_t QBColor(int n);

// Background and text colour of a widget (its palette and, for a window, its fill).
void setBackColor(QWidget* widget, uint32_t bgr);
uint32_t backColor(const QWidget* widget);
void setForeColor(QWidget* widget, uint32_t bgr);
uint32_t foreColor(const QWidget* widget);

}  // namespace zv::ui
