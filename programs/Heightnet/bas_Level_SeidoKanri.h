#pragma once
// The accuracy-control tables of the levelling program. Grades 1 to 4: the check routes
// of LevelTenken.sav beside the observers' double-run figures of LevelHensa.sav in
// Level_SeidoKanri.sei (nine rows a page, then the standard deviations and a lower block
// for hand entry). Simple levelling (grade 5): the check routes alone, two columns of 16
// a page, in LevelKani_SeidoKanri.sei. Window-free.
#include "control/files/LevelCheckFiles.h"
#include "text/RuntimeError.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zv::heightnet::bas_Level_SeidoKanri {

inline constexpr const char* kTableFile = "Level_SeidoKanri.sei";
inline constexpr const char* kSimpleTableFile = "LevelKani_SeidoKanri.sei";
inline constexpr int kMaxRows = 400;

// The box shown when a table cannot be written.
std::string failureText();

// The whole millimetres of the simple table: the closure rounded half upwards, the
// limit floored, each right-aligned in 6.
std::string simpleClosureCell(double closureMm);
std::string simpleLimitCell(double limitMm);

struct Result {
    int grade = 0;               // of record 1 of LevelTenken.sav (0 when not read)
    bool written = false;        // false: the caller shows failureText(), AbortFlag 1
    // Not written because a settings file of the program folder is missing: the message
    // naming it, which the caller shows instead of failureText().
    std::string missingSetting;
    // Not written because the table could not be written (a full disk, a folder that may
    // not be written): the caller shows the common error box of it instead.
    std::optional<text::RuntimeError> fault;
};

// Writes the table of the grade found in LevelTenken.sav of `siteFolder` (the title
// block reads the current site's identity file).
Result WriteAccuracyTable(const std::filesystem::path& siteFolder);

// The simple table of `results` into LevelKani_SeidoKanri.sei (throws RuntimeError).
void WriteSimpleTable(const std::filesystem::path& siteFolder, const control::LevelCheckResults& results);

}  // namespace zv::heightnet::bas_Level_SeidoKanri
