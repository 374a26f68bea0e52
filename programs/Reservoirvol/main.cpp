// The reservoir capacity program: the storage of a reservoir at a series of water levels
// from the river cross-sections of the current site.
#include "MDIReservoirvol.h"
#include "ui/Application.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    zv::ui::startApplication(QStringLiteral("Reservoirvol"));
    zv::reservoirvol::MDIReservoirvol frame;
    frame.showFrame();
    if (!frame.isLoaded())
        return 0;
    return app.exec();
}
