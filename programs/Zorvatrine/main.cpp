// The main program of the suite.
#include <QApplication>

#include "bas_Start.h"
#include "ui/Fonts.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zorvatrine"));
    QApplication::setFont(zv::ui::japaneseFont(9));
    return bas_Start::Main();
}
