// The spot-height extraction program: the selected spot heights thinned to one point a
// cell of a map sheet and written as a SIMA coordinate file.
#include "MDISpotpicker.h"
#include "ui/Application.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    zv::ui::startApplication(QStringLiteral("Spotpicker"));
    zv::spotpicker::MDISpotpicker frame;
    frame.showFrame();
    if (!frame.isLoaded())
        return 0;
    return app.exec();
}
