// The tablet area program: areas of figures traced on a digitizer tablet.
#include "MDITabletarea.h"
#include "ui/Application.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    zv::ui::startApplication(QStringLiteral("Tabletarea"));
    zv::tabletarea::MDITabletarea frame;
    frame.showFrame();
    if (!frame.isLoaded())
        return 0;
    return app.exec();
}
