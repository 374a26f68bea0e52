#pragma once
// What the openers of outside programs share: read the stored path or ask for it, start
// the program, and on a failure ask once more and try once more.
#include "site/Globals.h"
#include "site/InstallationSettings.h"
#include "ui/Launcher.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zv::site::detail {

// Shows the path window modally; true when the caller should go on.
template <class Window>
bool askForPath()
{
    Window window;
    window.showModal();
    return gs().AbortFlag != 1;
}

// The arguments that start `program` on `document`: the document alone, except a CSV
// file for LibreOffice. The suite's CSV files are CP932 with comma separators, and Calc
// would take them for UTF-8 (or ask); its CSV import options on the command line name
// the character set, so the Japanese headers read right without a question.
std::vector<std::string> documentArguments(const std::string& program, const std::string& document);

// The opener of a document given by its full path (PDF viewer, spreadsheet program).
template <class Window>
void openDocument(const char* pathFile, std::optional<std::string> (*readPath)(),
                  std::string ProgramState::*variable, const std::string& document)
{
    auto& s = gs();
    const auto start = [&] { ui::startProgram(s.*variable, documentArguments(s.*variable, document)); };
    try {
        if (std::filesystem::exists(programFile(pathFile))) {
            s.*variable = readPath().value_or("");
        } else if (!askForPath<Window>()) {
            return;
        }
        start();
    } catch (...) {
        if (!askForPath<Window>())
            return;
        start();
    }
}

inline std::string folderOfProgram()
{
    if (gs().ProgramFolder.empty())
        gs().ProgramFolder = ui::programFolder();
    return gs().ProgramFolder;
}

}  // namespace zv::site::detail
