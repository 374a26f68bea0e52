// The land readjustment program: the plot of the site's points is its main window, from
// which the block-point, corner-cut, area and line calculations of a land readjustment
// run and register their points into the point file.
#include "frmGR_Kukaku.h"
#include "ui/Application.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    zv::ui::startApplication(QStringLiteral("Replotting"));
    zv::replotting::frmGR_Kukaku window;
    window.showFrame();
    if (!window.isLoaded())
        return 0;
    return app.exec();
}
