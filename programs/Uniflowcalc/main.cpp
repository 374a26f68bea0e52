// The uniform flow program: Manning tables and the level of a given discharge for the
// river sections of the site, rectangles and pipes.
#include "MDIUniflowcalc.h"
#include "ui/Application.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    zv::ui::startApplication(QStringLiteral("Uniflowcalc"));
    zv::uniflowcalc::MDIUniflowcalc frame;
    frame.showFrame();
    if (!frame.isLoaded())
        return 0;
    return app.exec();
}
