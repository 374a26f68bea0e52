#pragma once
// What every program of the suite does once its QApplication exists: its name (settings
// and window titles use it) and the Japanese font of its windows, menus and toolbars,
// so that every program looks the same whichever system font is set.
#include <QString>

namespace zv::ui {

void startApplication(const QString& name);

}  // namespace zv::ui
