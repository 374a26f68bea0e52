#pragma once
// What every program of the suite does once its QApplication exists: its name (settings
// and window titles use it), the Japanese font of its windows, menus and toolbars, and
// Qt's Japanese translations, so that every program looks the same whichever system
// font and language are set.
#include <QString>

namespace zv::ui {

void startApplication(const QString& name);

// Installs Qt's Japanese translations (Debian's qt6-translations-l10n) whatever the
// user's language: the standard buttons of message boxes read はい(&Y), キャンセル ...,
// as the messages' own texts name them, and the file and print dialogs are Japanese.
// Installs them once; false when they are not to be found (the dialogs stay English).
bool installJapaneseTranslations();

}  // namespace zv::ui
