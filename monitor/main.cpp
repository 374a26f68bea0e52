// Sernavisor: shows the text lines an instrument sends over a serial port, filters,
// copies, prints and saves them for the field-book import windows.
#include "Dialogs.h"
#include "MainFrame.h"
#include "SernavisorDoc.h"
#include "ui/SuiteIcon.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>

using namespace zv::sernavisor;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Its windows carry the suite's icon, as every program's do.
    QApplication::setWindowIcon(zv::ui::suiteIcon());
    // and its save and print dialogs speak Japanese, as theirs do.
    InstallJapaneseDialogs();
    // The settings file is per user, as it was per machine: the user's configuration folder.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QDir().mkpath(folder);
    const Profile profile((folder + QStringLiteral("/Sernavisor.INI")).toStdString());
    CSernavisorDoc doc(profile.getInt("WindowSetting", "BufLines", 9999),
                       profile.getInt("WindowSetting", "FilterMax", 10));
    CMainFrame frame(doc, profile);
    frame.show();
    return app.exec();
}
