// The spot-height profile program: route longitudinal and cross-section results made
// from the site's spot heights along the computed centreline.
#include "MDISpotprofile.h"
#include "ui/Application.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    zv::ui::startApplication(QStringLiteral("Spotprofile"));
    zv::spotprofile::MDISpotprofile frame;
    frame.showFrame();
    if (!frame.isLoaded())
        return 0;
    return app.exec();
}
