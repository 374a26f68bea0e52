// The simple-network program: the network of known points, junctions and routes entered
// in its own grids, the simple adjustment, result tables and registration of the points.
#include "MDIQuicknet.h"
#include "ui/Application.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    zv::ui::startApplication(QStringLiteral("Quicknet"));
    zv::quicknet::MDIQuicknet frame;
    frame.showFrame();
    if (!frame.isLoaded())
        return 0;
    return app.exec();
}
