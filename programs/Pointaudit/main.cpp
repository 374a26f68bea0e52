// The check of existing control points: check observations from registered stations to
// registered points compared with the site's point file, with the comparison table.
#include "MDI_Pointaudit.h"
#include "ui/Application.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    zv::ui::startApplication(QStringLiteral("Pointaudit"));
    zv::pointaudit::MDI_Pointaudit frame;
    frame.showFrame();
    if (!frame.isLoaded())
        return 0;
    return app.exec();
}
