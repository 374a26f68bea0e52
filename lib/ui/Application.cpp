#include "ui/Application.h"

#include <QApplication>

#include "ui/Fonts.h"

namespace zv::ui {

void startApplication(const QString& name)
{
    QApplication::setApplicationName(name);
    QApplication::setFont(japaneseFont(9));
}

}  // namespace zv::ui
