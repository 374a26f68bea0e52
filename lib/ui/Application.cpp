#include "ui/Application.h"

#include "ui/Controls.h"
#include "ui/FixedWindow.h"
#include "ui/Fonts.h"
#include "ui/SuiteIcon.h"
#include "ui/TitleBarStyle.h"

#include <QApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QTranslator>

#include <clocale>

namespace zv::ui {

namespace {

// The words of Qt's print dialog that Qt's Japanese catalogue leaves in English (the
// page-list option of the print range above all). It is installed before the catalogue,
// so that the catalogue's own words win wherever it has them.
class PrintDialogWords final : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (!context || !source)
            return {};
        const QByteArray owner(context);
        if (!owner.startsWith("QPrint") && !owner.startsWith("QCups") && !owner.startsWith("QUnixPrint") &&
            !owner.startsWith("QPageSetup"))
            return {};
        static const QHash<QByteArray, QString> words{
            {"Pages", QStringLiteral("ページ指定")},
            {"Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a "
             "hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
             QStringLiteral("ページや範囲はコンマで区切り、範囲は二つの数をハイフンでつないで書きます。"
                            "例: 3,5-7,9 は 3, 5, 6, 7, 9 ページを印刷します。")},
            {"Invalid Pages Definition", QStringLiteral("ページ指定の誤り")},
            {"%1 does not follow the correct syntax. Please use ',' to separate ranges and pages, '-' to define "
             "ranges and make sure ranges do not intersect with each other.",
             QStringLiteral("%1 は正しい書き方ではありません。ページと範囲は「,」で区切り、範囲は「-」で示し、"
                            "範囲どうしが重ならないようにしてください。")},
            {"Double Sided Printing", QStringLiteral("両面印刷")},
            {"Off", QStringLiteral("しない")},
            {"Long side binding", QStringLiteral("長辺とじ")},
            {"Short side binding", QStringLiteral("短辺とじ")},
            {"Advanced", QStringLiteral("詳細")},
            {"Printer Properties", QStringLiteral("プリンタのプロパティ")},
            {"Job Options", QStringLiteral("ジョブのオプション")},
            {"Advanced Option Conflicts", QStringLiteral("詳細オプションの競合")},
            {"Page Setup Conflicts", QStringLiteral("ページ設定の競合")},
            {"Duplex Settings Conflicts", QStringLiteral("両面印刷の設定の競合")},
            {"There are conflicts in some options. Please fix them.",
             QStringLiteral("競合しているオプションがあります。直してください。")},
            {"Please turn one of those options off.", QStringLiteral("どちらかのオプションを外してください。")},
            {"Banner page at start", QStringLiteral("開始バナーページ")},
            {"Banner page at end", QStringLiteral("終了バナーページ")},
        };
        return words.value(QByteArray(source));
    }
};

}  // namespace

void startApplication(const QString& name)
{
    // QApplication has taken the locale from the environment; numbers in files and
    // reports always use a decimal point, whatever the user's language.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName(name);
    QApplication::setFont(japaneseFont(9));
    // Every window without an icon of its own takes the application's: frames, their
    // inner windows and the message boxes all carry the suite's.
    QApplication::setWindowIcon(suiteIcon());
    installTitleBarStyle();
    installJapaneseTranslations();
    keepFixedWindowsFixed();
    keepReadOnlyBoxesReadOnly();
}

bool installJapaneseTranslations()
{
    static const bool installed = [] {
        // "qt_ja" gathers the catalogues of every Qt module; "qtbase_ja" alone holds
        // the buttons and dialogs. The catalogue installed last is asked first.
        auto* words = new PrintDialogWords(QCoreApplication::instance());
        auto* translator = new QTranslator(QCoreApplication::instance());
        const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        if (!translator->load(QStringLiteral("qt_ja"), folder) && !translator->load(QStringLiteral("qtbase_ja"), folder)) {
            delete translator;
            delete words;
            return false;
        }
        return QCoreApplication::installTranslator(words) && QCoreApplication::installTranslator(translator);
    }();
    return installed;
}

}  // namespace zv::ui
