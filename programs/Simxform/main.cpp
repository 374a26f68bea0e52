// The two-dimensional similarity transformation: coefficients fitted to reference pairs,
// single points transformed and registered, and the points of a SIMA file transformed in
// one run.
#include "MDISimxformHenkan.h"
#include "ui/Application.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    zv::ui::startApplication(QStringLiteral("Simxform"));
    zv::simxform::MDISimxformHenkan frame;
    frame.showFrame();
    if (!frame.isLoaded())
        return 0;
    return app.exec();
}
