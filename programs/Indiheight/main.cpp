// The indirect levelling program: heights along levelling routes from total-station
// observations (forward and return runs, face left and face right) between known points,
// on the current site.
#include "MDIIndiheight.h"
#include "ui/Application.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    zv::ui::startApplication(QStringLiteral("Indiheight"));
    zv::indiheight::MDIIndiheight frame;
    frame.showFrame();
    if (!frame.isLoaded())
        return 0;
    return app.exec();
}
