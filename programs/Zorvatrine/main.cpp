// The main program of the suite.
#include <QApplication>

#include "ui/Application.h"

#include "bas_Start.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    zv::ui::startApplication(QStringLiteral("Zorvatrine"));
    return bas_Start::Main();
}
