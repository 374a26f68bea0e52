#pragma once
// The adjustment-kind file "T_Toukyu.sav": one line "kind,grade" of two plain integers.
// The kind says which adjustment was chosen or run last (0 none yet: a check has just
// run; 1 rigorous; 2 simple; 3 traverse), the grade code for which grade. Every writer
// of the file goes through here.
#include <filesystem>
#include <optional>
#include <string>

namespace zv::control {

inline constexpr const char* kAdjustmentKindFile = "T_Toukyu.sav";

struct AdjustmentKind {
    int kind = 0;
    int grade = 0;
};

// Replaces the file whole.
void writeAdjustmentKind(const std::filesystem::path& siteFolder, const AdjustmentKind& value);
// None when the file is missing. A damaged file (empty, a row short of its two items, a
// value that is not a plain integer within 16 bits) is refused naming the file and line
// (RuntimeError TypeMismatch).
std::optional<AdjustmentKind> readAdjustmentKind(const std::filesystem::path& siteFolder);
// Reads the file of the current site into the program's AdjustKind and GradeCode; a
// missing file leaves them as they are. Throws as readAdjustmentKind.
void loadAdjustmentKind();

// The name of a grade code ("１級基準点測量" ... "乙３地籍図根多角測量"); empty for 0 and
// for a code that names no grade.
std::string gradeName(int code);

}  // namespace zv::control
