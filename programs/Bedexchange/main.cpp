// The JACIC exchange program: river-bed data of a site to and from the JACIC river survey
// files, the river structure data the export needs, and the files it makes.
#include "MDIK_JACIC.h"
#include "ui/Application.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    zv::ui::startApplication(QStringLiteral("Bedexchange"));
    zv::bedexchange::MDIK_JACIC frame;
    frame.showFrame();
    if (!frame.isLoaded())
        return 0;
    return app.exec();
}
