// The route longitudinal survey program: the levelling field book of a route, or a
// finished results table, turned into the longitudinal results of the current site.
#include "MDIRoadprofile.h"
#include "ui/Application.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    zv::ui::startApplication(QStringLiteral("Roadprofile"));
    zv::roadprofile::MDIRoadprofile frame;
    frame.showFrame();
    if (!frame.isLoaded())
        return 0;
    return app.exec();
}
