// The contour program: spot heights and break lines of the current site turned into
// contour lines.
#include "MDIContour.h"
#include "ui/Application.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    zv::ui::startApplication(QStringLiteral("Verazov"));
    zv::verazov::MDIContour frame;
    frame.showFrame();
    if (!frame.isLoaded())
        return 0;
    return app.exec();
}
