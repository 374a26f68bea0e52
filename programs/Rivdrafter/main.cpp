// The river cross-section drawing program: the river cross-section results of the current
// site drawn as a DXF file.
#include "RivdrafterFrame.h"
#include "ui/Application.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    zv::ui::startApplication(QStringLiteral("Rivdrafter"));
    auto frame = zv::rivdrafter::makeFrame();
    frame->showFrame();
    if (!frame->isLoaded())
        return 0;
    return app.exec();
}
