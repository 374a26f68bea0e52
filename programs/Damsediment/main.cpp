// The dam sediment program: the sediment storage and storage effect of an erosion-control
// dam from the river cross-sections of the current site.
#include "MDIDamsediment.h"
#include "ui/Application.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    zv::ui::startApplication(QStringLiteral("Damsediment"));
    zv::damsediment::MDIDamsediment frame;
    frame.showFrame();
    if (!frame.isLoaded())
        return 0;
    return app.exec();
}
