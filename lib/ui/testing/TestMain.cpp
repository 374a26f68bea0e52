// The main() of every test that shows windows: a QApplication on the offscreen
// platform (unless the environment names another), strict defaults for dialogs, modal
// forms and program starts, then every test.
#include "ui/Application.h"
#include "ui/Controls.h"
#include "ui/FixedWindow.h"
#include "ui/SuiteIcon.h"
#include "ui/testing/ScriptedDialogs.h"
#include "ui/TitleBarStyle.h"

#include <QApplication>
#include <QLocale>

#include <clocale>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

QtMessageHandler previousHandler = nullptr;

// The offscreen platform says so whenever a window is raised; that is no news in a test.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QStringLiteral("This plugin does not support"))) return;
    if (previousHandler) previousHandler(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleMock(&argc, argv);
    previousHandler = qInstallMessageHandler(quietHandler);
    QApplication app(argc, argv);
    // As every program does at its start: numbers keep their decimal point.
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale::c());
    // and the standard buttons and dialogs are Japanese.
    zv::ui::installJapaneseTranslations();
    // and every window takes the suite's icon.
    QApplication::setWindowIcon(zv::ui::suiteIcon());
    zv::ui::installTitleBarStyle();
    // and a fixed window stays at its size whatever the window manager is asked.
    zv::ui::keepFixedWindowsFixed();
    // and a read-only box takes no text from the input method.
    zv::ui::keepReadOnlyBoxesReadOnly();
    zv::ui::testing::installStrictDefaults();
    return RUN_ALL_TESTS();
}
