/*
 * Starts programs of the program folder and the desktop's calculator. programPath drops an ".exe"
 * ending and joins the rest to the folder, programExists tests that path, and RunEXE starts the
 * program only after the test. A missing program and a failed start each end in a box.
 */
#include "site/bas_RunEXE.h"

#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "ui/DialogService.h"
#include "ui/Launcher.h"

#include <QStandardPaths>

namespace zv::site::bas_RunEXE {

namespace {

std::string folder()
{
    // Looked up on first use and kept in the shared state; a folder already set there is used as
    // it is.
    auto& s = gs();
    if (s.ProgramFolder.empty())
        s.ProgramFolder = ui::programFolder();
    return s.ProgramFolder;
}

bool endsWithExe(const std::string& name)
{
    // Without this test a shorter name would wrap the unsigned position below and make substr
    // throw.
    if (name.size() < 4)
        return false;
    std::string tail = name.substr(name.size() - 4);
    for (char& c : tail)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return tail == ".exe";
}

void showMissing(const std::string& exeName)
{
    ui::MsgBox("実行File 「 " + exeName + " 」 がありません。\n\nプログラムの起動を中止します。", ui::Icon::Critical,
               ui::Buttons::OK, "エラー");
}

}  // namespace

std::filesystem::path programPath(const std::string& exeName)
{
    // The ending is matched in either case: "Verazov.EXE" and "Verazov" both give "Verazov".
    const std::string bare = endsWithExe(exeName) ? exeName.substr(0, exeName.size() - 4) : exeName;
    return std::filesystem::path(folder()) / bare;
}

bool programExists(const std::string& exeName)
{
    std::error_code ec;
    const auto path = programPath(exeName);
    // An empty name would resolve to the folder itself. With the error code, a path that cannot be
    // examined counts as missing instead of throwing.
    return !exeName.empty() && std::filesystem::is_regular_file(path, ec);
}

void RunEXE(const std::string& exeName)
{
    if (!programExists(exeName)) {
        showMissing(exeName);
        return;
    }
    try {
        ui::startProgram(programPath(exeName).string());
    } catch (...) {
        bas_GenbaKanri::ShowError();
    }
}

std::string systemCalculator()
{
    // The order is the preference: the first one found wins.
    static const char* const calculators[] = {"gnome-calculator", "kcalc",     "galculator", "qalculate-gtk",
                                              "qalculate-qt",     "mate-calc", "xcalc"};
    for (const char* name : calculators) {
        const QString found = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!found.isEmpty())
            return found.toStdString();
    }
    return {};
}

void RunCalculator()
{
    const std::string calculator = systemCalculator();
    if (calculator.empty()) {
        showMissing("Calc.exe");
        return;
    }
    try {
        ui::startProgram(calculator);
    } catch (...) {
        bas_GenbaKanri::ShowError();
    }
}

}  // namespace zv::site::bas_RunEXE
