#include "ui/SuiteIcon.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>

#include <algorithm>

namespace zv::ui {

namespace {

void drawTripod(QPainter& p, double cx, double top, double height)
{
    const double headH = height * 0.28;
    p.setBrush(QColor(0x30, 0x50, 0x90));
    p.drawRoundedRect(QRectF(cx - height * 0.16, top, height * 0.32, headH), 2, 2);
    p.setPen(QPen(QColor(0x60, 0x40, 0x20), std::max(1.0, height / 14)));
    const double legTop = top + headH;
    p.drawLine(QPointF(cx, legTop), QPointF(cx - height * 0.3, top + height));
    p.drawLine(QPointF(cx, legTop), QPointF(cx + height * 0.3, top + height));
    p.drawLine(QPointF(cx, legTop), QPointF(cx, top + height));
}

}  // namespace

QPixmap suiteIconPixmap(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x20, 0x30, 0x60), std::max(1.0, size / 32.0)));
    p.setBrush(QColor(0xE0, 0xF0, 0xFF));
    p.drawEllipse(QRectF(1, 1, size - 2, size - 2));
    // A closed traverse behind the instrument.
    p.setPen(QPen(QColor(0xC0, 0x30, 0x30), std::max(1.0, size / 24.0)));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(QPolygonF({QPointF(size * 0.18, size * 0.62), QPointF(size * 0.35, size * 0.25),
                             QPointF(size * 0.8, size * 0.3), QPointF(size * 0.78, size * 0.7)}));
    p.setPen(QPen(Qt::black, 1));
    drawTripod(p, size * 0.5, size * 0.3, size * 0.55);
    return pixmap;
}

const QIcon& suiteIcon()
{
    // Title bars, task lists and window lists each take the size they show.
    static const QIcon icon = [] {
        QIcon made;
        for (int size : {16, 24, 32, 48, 64})
            made.addPixmap(suiteIconPixmap(size));
        return made;
    }();
    return icon;
}

}  // namespace zv::ui
