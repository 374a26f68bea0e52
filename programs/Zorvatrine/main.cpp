// The main program of the suite.
#include "bas_Start.h"
#include "ui/Application.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    zv::ui::startApplication(QStringLiteral("Zorvatrine"));
    return bas_Start::Main();
}
