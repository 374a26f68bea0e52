// The preparation calculation program: setting-out constructions on the points of the
// current site.
#include "MDIPrepcalc.h"
#include "ui/Application.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    zv::ui::startApplication(QStringLiteral("Prepcalc"));
    zv::prepcalc::MDIPrepcalc frame;
    frame.showFrame();
    if (!frame.isLoaded())
        return 0;
    return app.exec();
}
