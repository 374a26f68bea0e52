// The digitizer program: a paper map read on a digitizer tablet, readings turned into
// ground coordinates and registered as points.
#include "MDITablet.h"
#include "ui/Application.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    zv::ui::startApplication(QStringLiteral("Digitizer"));
    zv::digitizer::MDITablet frame;
    frame.showFrame();
    if (!frame.isLoaded())
        return 0;
    return app.exec();
}
