/*
 * Converts colours between the suite's 0x00BBGGRR numbers and Qt's, and reads and writes them on a
 * widget's palette. The setters and getters share the same two conversions, so red, green and blue
 * come back as they were set.
 */
#include "ui/Colors.h"

#include "text/RuntimeError.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace zv::ui {

QColor toQColor(uint32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

uint32_t fromQColor(const QColor& colour) { return RGB(colour.red(), colour.green(), colour.blue()); }

uint32_t buttonFace() { return fromQColor(QApplication::palette().color(QPalette::Button)); }

uint32_t QBColor(int n) {
    // Blue sits in the high byte, so 0x800000 at index 1 is dark blue and 0x000080 at index 4 is
    // dark red.
    static constexpr uint32_t palette[16] = {
        0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
        0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
    };
    if (n < 0 || n > 15) throw text::RuntimeError::of(text::err::InvalidCall);
    return palette[n];
}

void setBackColor(QWidget* widget, uint32_t bgr) {
    QPalette p = widget->palette();
    const QColor c = toQColor(bgr);
    // Entry fields paint their background from Base, push buttons from Button and plain widgets
    // from Window, so one colour goes into all three.
    p.setColor(QPalette::Window, c);
    p.setColor(QPalette::Base, c);
    p.setColor(QPalette::Button, c);
    widget->setPalette(p);
    widget->setAutoFillBackground(true);
}

uint32_t backColor(const QWidget* widget) { return fromQColor(widget->palette().color(QPalette::Window)); }

void setForeColor(QWidget* widget, uint32_t bgr) {
    QPalette p = widget->palette();
    const QColor c = toQColor(bgr);
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::Text, c);
    p.setColor(QPalette::ButtonText, c);
    widget->setPalette(p);
}

uint32_t foreColor(const QWidget* widget) { return fromQColor(widget->palette().color(QPalette::WindowText)); }

}  // namespace zv::ui
