// The parcel data program: parcels of the site entered from the point file or picked in
// its plot and appended to the parcel file.
#include "MDIKakuti.h"
#include "ui/Application.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    zv::ui::startApplication(QStringLiteral("Parcelmaker"));
    zv::parcelmaker::MDIKakuti frame;
    frame.showFrame();
    if (!frame.isLoaded())
        return 0;
    return app.exec();
}
