// Reportviewer [file]: shows a report of the suite read-only, with its pages, or opens a
// writable data file for correction; a file that cannot be read shows its box and the
// viewer ends.
#include "ReportViewerWindow.h"
#include "ui/Application.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    zv::ui::startApplication(QStringLiteral("Reportviewer"));
    ReportViewerWindow window;
    const QStringList args = QApplication::arguments();
    // A file that cannot be read has had its box: no empty window stays behind it.
    if (args.size() > 1 && !window.openReport(args.at(1).toStdString())) return 1;
    window.show();
    return app.exec();
}
