// The section characteristics program: water levels, wetted area, width, perimeter,
// mean depths and mean bed heights of the river cross-sections of the current site.
#include "MDISectprops.h"
#include "ui/Application.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    zv::ui::startApplication(QStringLiteral("Sectprops"));
    zv::sectprops::MDISectprops frame;
    frame.showFrame();
    if (!frame.isLoaded())
        return 0;
    return app.exec();
}
