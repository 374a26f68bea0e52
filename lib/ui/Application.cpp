#include "ui/Application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <clocale>

#include "ui/Fonts.h"
#include "ui/TitleBarStyle.h"

namespace zv::ui {

void startApplication(const QString& name)
{
    // QApplication has taken the locale from the environment; numbers in files and
    // reports always use a decimal point, whatever the user's language.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName(name);
    QApplication::setFont(japaneseFont(9));
    installTitleBarStyle();
    installJapaneseTranslations();
}

bool installJapaneseTranslations()
{
    static const bool installed = [] {
        // "qt_ja" gathers the catalogues of every Qt module; "qtbase_ja" alone holds
        // the buttons and dialogs.
        auto* translator = new QTranslator(QCoreApplication::instance());
        const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        if (!translator->load(QStringLiteral("qt_ja"), folder) && !translator->load(QStringLiteral("qtbase_ja"), folder)) {
            delete translator;
            return false;
        }
        return QCoreApplication::installTranslator(translator);
    }();
    return installed;
}

}  // namespace zv::ui
