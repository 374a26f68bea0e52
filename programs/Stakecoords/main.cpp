// Coordinates of longitudinal and cross-section points: the route results placed on the
// centreline and written as a SIMA coordinate file.
#include "MDIStakecoords.h"
#include "ui/Application.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    zv::ui::startApplication(QStringLiteral("Stakecoords"));
    zv::stakecoords::MDIStakecoords frame;
    frame.showFrame();
    if (!frame.isLoaded())
        return 0;
    return app.exec();
}
