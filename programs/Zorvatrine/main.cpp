// The main program of the suite.
#include "frmZorvatrine.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zorvatrine"));
    frmZorvatrine frame;
    frame.Move(4100, 2300, 7200, 3400);
    frame.showFrame();
    frame.showMaximized();
    return app.exec();
}
