// The regression line: points chosen from the point file, the least-squares line
// through them with its report, and the plot of the points and the line.
#include "MDILinefitter.h"
#include "ui/Application.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    zv::ui::startApplication(QStringLiteral("Linefitter"));
    zv::linefitter::MDILinefitter frame;
    frame.showFrame();
    if (!frame.isLoaded())
        return 0;
    return app.exec();
}
