// The conversion between latitude/longitude and plane rectangular coordinates, point by
// point or over a data file with its report.
#include "MDILatlonplane.h"
#include "ui/Application.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    zv::ui::startApplication(QStringLiteral("Latlonplane"));
    zv::latlonplane::MDILatlonplane frame;
    frame.showFrame();
    if (!frame.isLoaded())
        return 0;
    return app.exec();
}
