// The indirect longitudinal survey program: total-station sights along a route reduced
// to stake and ground heights, closed on known points, on the current site.
#include "MDIIndiprofile.h"
#include "ui/Application.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    zv::ui::startApplication(QStringLiteral("Indiprofile"));
    zv::indiprofile::MDIIndiprofile frame;
    frame.showFrame();
    if (!frame.isLoaded())
        return 0;
    return app.exec();
}
