// The control-point total system: observations, known points, reductions and checks, the
// network adjustment and its products, step by step from the workflow panel.
#include "MDICpsuite.h"
#include "ui/Application.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    zv::ui::startApplication(QStringLiteral("Cpsuite"));
    zv::cpsuite::MDICpsuite frame;
    frame.setSteps(zv::cpsuite::makeCpsuiteSteps(&frame));
    frame.showFrame();
    if (!frame.isLoaded())
        return 0;
    return app.exec();
}
