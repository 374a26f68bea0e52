// The semi-dynamic correction: the points of CrustdriftData.dat moved between the
// reference epoch and the current epoch with the published parameter grid.
#include "MDI_Crustdrift.h"
#include "ui/Application.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    zv::ui::startApplication(QStringLiteral("Crustdrift"));
    zv::crustdrift::MDI_Crustdrift frame;
    frame.showFrame();
    if (!frame.isLoaded())
        return 0;
    return app.exec();
}
