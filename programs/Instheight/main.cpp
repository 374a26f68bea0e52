// Height-of-instrument levelling: routes with forward and return runs into the field book
// and the results table, or one run at a time in a grid.
#include "MDIInstheight.h"
#include "ui/Application.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    zv::ui::startApplication(QStringLiteral("Instheight"));
    zv::instheight::MDIInstheight frame;
    frame.showFrame();
    if (!frame.isLoaded())
        return 0;
    return app.exec();
}
