// The point-file program: registers, lists, deletes, renames and searches the points of
// the current site.
#include "MDI_Pointregistry.h"
#include "ui/Application.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    zv::ui::startApplication(QStringLiteral("Pointregistry"));
    zv::pointregistry::MDI_Pointregistry frame;
    frame.showFrame();
    if (!frame.isLoaded())
        return 0;
    return app.exec();
}
