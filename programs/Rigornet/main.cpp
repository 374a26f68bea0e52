// The rigorous network-adjustment program: the network data of the current site entered in
// six grids, the adjustment by observation equations, the result tables, the registration
// of the adjusted points into the point file and the list of books.
#include "MDIRigornet.h"
#include "ui/Application.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    zv::ui::startApplication(QStringLiteral("Rigornet"));
    zv::rigornet::MDIRigornet frame;
    frame.showFrame();
    if (!frame.isLoaded())
        return 0;
    return app.exec();
}
