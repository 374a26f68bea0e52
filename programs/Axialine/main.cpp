// The centreline program: intersection points, curves and stakes of a road centreline
// to the coordinates of every main point, station and stake, on the current site.
#include "MDIAxialine.h"
#include "ui/Application.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    zv::ui::startApplication(QStringLiteral("Axialine"));
    zv::axialine::MDIAxialine frame;
    frame.showFrame();
    if (!frame.isLoaded())
        return 0;
    return app.exec();
}
