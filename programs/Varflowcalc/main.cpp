// The non-uniform flow program: the water-surface profile of a river by the standard step
// method from its cross-sections, discharges and roughness, written into its
// distance-marker table.
#include "MDIVarflowcalc.h"
#include "ui/Application.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    zv::ui::startApplication(QStringLiteral("Varflowcalc"));
    zv::varflowcalc::MDIVarflowcalc frame;
    frame.showFrame();
    if (!frame.isLoaded())
        return 0;
    return app.exec();
}
