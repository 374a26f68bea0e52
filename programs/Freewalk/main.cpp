// The open traverse: routes of an entry data file computed into a report and registered
// into the point file, or single points computed leg by leg without a report.
#include "MDIFreewalk.h"
#include "ui/Application.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    zv::ui::startApplication(QStringLiteral("Freewalk"));
    zv::freewalk::MDIFreewalk frame;
    frame.showFrame();
    if (!frame.isLoaded())
        return 0;
    return app.exec();
}
