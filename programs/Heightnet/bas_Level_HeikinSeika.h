#pragma once
// The result tables of the levelling program, from the adjusted heights of
// Level_Seika_New.dat: the mean-result table Level_Seika1.txt, and for land-subsidence
// surveys the variation table Level_Seika2.txt against the heights of an earlier survey
// (Level_Seika_Old.dat, matched line by line). Ruled pages that count their own rows;
// a point that ends a full page is printed again at the top of the next. Window-free.
#include "text/RuntimeError.h"

#include <filesystem>
#include <optional>
#include <string>

namespace zv::heightnet {

inline constexpr const char* kMeanResultTable = "Level_Seika1.txt";
inline constexpr const char* kVariationTable = "Level_Seika2.txt";

struct TableRun {
    int abortFlag = 0;
    std::optional<text::RuntimeError> fault;  // shown by the caller as the common error box
    std::string workName;               // line 1 of the new results
    int decimals = 0;                   // line 2 of the new results
    bool written = false;
};

namespace bas_Level_HeikinSeika1 {

// Writes Level_Seika1.txt. `levelGrade` titles the table; `calcDate` (yyyy.mmdd) dates
// it when the results carry no reference date.
TableRun WriteMeanResultTable(const std::filesystem::path& siteFolder, int levelGrade, double calcDate);

}  // namespace bas_Level_HeikinSeika1

namespace bas_Level_HeikinSeika2 {

// The fiscal year of a packed date in the era of S_Wareki.sav (name, then the era year
// right-aligned in 2): months 1 to 3 belong to the year before. No date (0): the era
// name and two blanks.
std::string FiscalYearText(double packedDate, const std::string& eraName, int yearOffset);

// Writes Level_Seika2.txt, or nothing when the new results carry no reference date.
TableRun WriteVariationTable(const std::filesystem::path& siteFolder, int levelGrade);

}  // namespace bas_Level_HeikinSeika2

}  // namespace zv::heightnet
