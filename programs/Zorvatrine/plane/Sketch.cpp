#include "Sketch.h"

#include <QPainter>

namespace zv::zorvatrine::plane {

SketchLine::SketchLine(QWidget* area, const char* name, QPoint from, QPoint to) : QWidget(area), from_(from), to_(to)
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(area->rect());
}

void SketchLine::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(from_, to_);
}

}  // namespace zv::zorvatrine::plane
