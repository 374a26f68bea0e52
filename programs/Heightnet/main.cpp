// The levelling network program: levelling data, checks and the network adjustment of
// the current site.
#include "MDIHeightnet.h"
#include "ui/Application.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    zv::ui::startApplication(QStringLiteral("Heightnet"));
    zv::heightnet::MDIHeightnet frame;
    frame.showFrame();
    if (!frame.isLoaded())
        return 0;
    return app.exec();
}
