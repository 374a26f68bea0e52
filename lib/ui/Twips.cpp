#include "ui/Twips.h"

#include <QMdiSubWindow>
#include <QWidget>
#include <cmath>

namespace zv::ui {

int twipsToPixels(double twips) {
    const double q = twips / TwipsPerPixel;
    const double down = std::floor(q);
    const double rest = q - down;
    double r;
    if (rest > 0.5) r = down + 1;
    else if (rest < 0.5) r = down;
    else r = std::fmod(down, 2.0) == 0 ? down : down + 1;  // a half goes to the even neighbour
    return static_cast<int>(r);
}

QRect Twips::pixels() const {
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

static QWidget* frameOf(QWidget* widget) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(widget->parentWidget())) return sub;
    return widget;
}

void placeTwips(QWidget* widget, const Twips& place) {
    const QRect r = place.pixels();
    QWidget* target = frameOf(widget);
    target->move(r.topLeft());
    target->resize(r.size());
}

Twips twipsOf(const QWidget* widget) {
    const QWidget* target = frameOf(const_cast<QWidget*>(widget));
    const QRect g = target->isWindow() ? QRect(target->pos(), target->size()) : target->geometry();
    return {pixelsToTwips(g.x()), pixelsToTwips(g.y()), pixelsToTwips(g.width()), pixelsToTwips(g.height())};
}

void makeTopmostToolWindow(QWidget* window) {
    const bool wasVisible = window->isVisible();
    window->setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint);
    window->setAttribute(Qt::WA_ShowWithoutActivating, true);
    if (wasVisible) window->show();
}

void SetWinPos(QWidget* window, int left, int top, int width, int height) {
    if (!window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) ||
        !window->testAttribute(Qt::WA_ShowWithoutActivating))
        makeTopmostToolWindow(window);
    placeTwips(window, {left, top, width, height});
    window->show();
    window->raise();
}

}  // namespace zv::ui
