// The route cross-section program: observation data, the cross-section calculation and
// the outputs of the route cross-section survey of the current site.
#include "MDIRoadsection.h"
#include "ui/Application.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    zv::ui::startApplication(QStringLiteral("Roadsection"));
    zv::roadsection::MDIRoadsection frame;
    frame.showFrame();
    if (!frame.isLoaded())
        return 0;
    return app.exec();
}
