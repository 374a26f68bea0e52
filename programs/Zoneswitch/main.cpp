// The conversion of plane rectangular coordinates from one system to another, point by
// point or over a data file with its report, result file and SIMA output.
#include "MDI_Zoneswitch.h"
#include "ui/Application.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    zv::ui::startApplication(QStringLiteral("Zoneswitch"));
    zv::zoneswitch::MDI_Zoneswitch frame;
    frame.showFrame();
    if (!frame.isLoaded())
        return 0;
    return app.exec();
}
