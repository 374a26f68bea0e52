// The sedimentation volume program: the deposition or erosion of a river reach since an
// earlier survey, from the areas below a reference elevation of every section.
#include "MDISedimentvol.h"
#include "ui/Application.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    zv::ui::startApplication(QStringLiteral("Sedimentvol"));
    zv::sedimentvol::MDISedimentvol frame;
    frame.showFrame();
    if (!frame.isLoaded())
        return 0;
    return app.exec();
}
