// The route cross-section drawing program: the route cross-section results of the current
// site drawn as a DXF file.
#include "SectdrafterFrame.h"
#include "ui/Application.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    zv::ui::startApplication(QStringLiteral("Sectdrafter"));
    auto frame = zv::sectdrafter::makeFrame();
    frame->showFrame();
    if (!frame->isLoaded())
        return 0;
    return app.exec();
}
