// The river cross-section program: observation data, the distance-marker table and the
// outputs of the river cross-section survey of the current site.
#include "MDIRivsection.h"
#include "ui/Application.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    zv::ui::startApplication(QStringLiteral("Rivsection"));
    zv::rivsection::MDIRivsection frame;
    frame.showFrame();
    if (!frame.isLoaded())
        return 0;
    return app.exec();
}
