// The radial observation program: observations from known stations to coordinates and
// heights of the sighted points, on the current site.
#include "MDIRadialobs.h"
#include "ui/Application.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    zv::ui::startApplication(QStringLiteral("Radialobs"));
    zv::radialobs::MDIRadialobs frame;
    frame.showFrame();
    if (!frame.isLoaded())
        return 0;
    return app.exec();
}
