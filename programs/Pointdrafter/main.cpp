// The point drawing program: chosen points of the current site drawn as a DXF file.
#include "MDIPointdrafter.h"
#include "ui/Application.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    zv::ui::startApplication(QStringLiteral("Pointdrafter"));
    zv::pointdrafter::MDIPointdrafter frame;
    frame.showFrame();
    if (!frame.isLoaded())
        return 0;
    return app.exec();
}
