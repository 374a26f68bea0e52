// The coordinate area program: parcels entered from the point file and their areas
// computed into a calculation book and a summary, or one polygon's area typed in.
#include "MDIArea.h"
#include "ui/Application.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    zv::ui::startApplication(QStringLiteral("Area"));
    zv::area::MDIArea frame;
    frame.showFrame();
    if (!frame.isLoaded())
        return 0;
    return app.exec();
}
