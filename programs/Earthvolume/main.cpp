// The earthwork program: volumes and areas of the work items between the stations of a
// route by the average end area method, with or without the centroid correction on curves.
#include "MDIEarthvolume.h"
#include "ui/Application.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    zv::ui::startApplication(QStringLiteral("Earthvolume"));
    zv::earthvolume::MDIEarthvolume frame;
    frame.showFrame();
    if (!frame.isLoaded())
        return 0;
    return app.exec();
}
