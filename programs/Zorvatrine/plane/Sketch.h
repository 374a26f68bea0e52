#pragma once
// The fixed sketches of the keyboard calculators: straight lines, each a widget of its own
// over the sketch area so that it can be shown and hidden by name.
#include <QPoint>
#include <QWidget>

namespace zv::zorvatrine::plane {

class SketchLine : public QWidget {
public:
    // A line from `from` to `to` in pixels of `area`, named `name`.
    SketchLine(QWidget* area, const char* name, QPoint from, QPoint to);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPoint from_, to_;
};

}  // namespace zv::zorvatrine::plane
