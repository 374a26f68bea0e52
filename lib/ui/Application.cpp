#include "ui/Application.h"

#include <QApplication>

#include <clocale>

#include "ui/Fonts.h"

namespace zv::ui {

void startApplication(const QString& name)
{
    // QApplication has taken the locale from the environment; numbers in files and
    // reports always use a decimal point, whatever the user's language.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName(name);
    QApplication::setFont(japaneseFont(9));
}

}  // namespace zv::ui
