// Trigonometric heights: routes of vertical angles and slope distances into the height
// book and its table, or one sight at a time.
#include "MDI_Vertical.h"
#include "ui/Application.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    zv::ui::startApplication(QStringLiteral("Vertical"));
    zv::vertical::MDI_Vertical frame;
    frame.showFrame();
    if (!frame.isLoaded())
        return 0;
    return app.exec();
}
