// The traverse survey program: observations and known points of the current site, their
// tidying, approximate heights, distance reduction and the traverse calculation.
#include "MDI_Polywalk.h"
#include "ui/Application.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    zv::ui::startApplication(QStringLiteral("Polywalk"));
    zv::polywalk::MDI_Polywalk frame;
    frame.showFrame();
    if (!frame.isLoaded())
        return 0;
    return app.exec();
}
