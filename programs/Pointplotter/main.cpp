// The point plotter: shows the registered points of the current site in the plot window.
#include "MDIPointplotter.h"
#include "ui/Application.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    zv::ui::startApplication(QStringLiteral("Pointplotter"));
    zv::pointplotter::MDIPointplotter frame;
    frame.showFrame();
    if (!frame.isLoaded())
        return 0;
    return app.exec();
}
