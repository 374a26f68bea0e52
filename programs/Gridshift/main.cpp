// The revision-of-results correction: the points of PatchData.dat corrected with the
// published coordinate and height parameter grids.
#include "MDI_Patch.h"
#include "ui/Application.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    zv::ui::startApplication(QStringLiteral("Gridshift"));
    zv::gridshift::MDI_Patch frame;
    frame.showFrame();
    if (!frame.isLoaded())
        return 0;
    return app.exec();
}
