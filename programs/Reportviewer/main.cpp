// Reportviewer [file]: shows a report of the suite read-only, with its pages, or opens a
// writable data file for correction.
#include "ReportViewerWindow.h"

#include <QApplication>

#include "ui/Application.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    zv::ui::startApplication(QStringLiteral("Reportviewer"));
    ReportViewerWindow window;
    const QStringList args = QApplication::arguments();
    if (args.size() > 1) window.openReport(args.at(1).toStdString());
    window.show();
    return app.exec();
}
