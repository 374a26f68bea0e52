// The longitudinal drawing program: the route longitudinal results of the current site
// drawn as a DXF file.
#include "ProfdrafterFrame.h"
#include "ui/Application.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    zv::ui::startApplication(QStringLiteral("Profdrafter"));
    auto frame = zv::profdrafter::makeFrame();
    frame->showFrame();
    if (!frame->isLoaded())
        return 0;
    return app.exec();
}
