// The point plotter: shows the registered points of the current site in the plot window.
#include <QApplication>

#include "ui/Application.h"

#include "MDIPointplotter.h"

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
