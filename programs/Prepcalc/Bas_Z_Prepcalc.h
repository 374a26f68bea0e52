#pragma once
// The report counters of the preparation program in the site file "Prepcalc.sav": 23
// lines, one per kind in kind order, each the page number the kind's next page header
// prints and the entries already on that page, as "3,4" ended by CR LF. A site without
// the file starts every kind at page 1 without entries.
#include "PrepcalcState.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <utility>

namespace zv::prepcalc::Bas_Z_Prepcalc {

inline constexpr const char* SavFileName = "Prepcalc.sav";

using Counters = std::array<std::pair<int16_t, int16_t>, KindCount + 1>;   // element 0 unused

// The counters of the site folder's file (found in any case); a missing file gives (1, 0)
// for every kind. A file that cannot be read (a folder in its place), one that ends
// before its 23rd line or holds a line more, and a line that is not a page of 1 or more
// and a count of 0 or more (whole numbers of the 16-bit range, two items) throw
// RuntimeError naming the file and line.
Counters readCounters(const std::filesystem::path& siteFolder);
// Rewrites the file whole (atomically) with the 23 pairs.
void writeCounters(const std::filesystem::path& siteFolder, const Counters& counters);

// The state's counters from the current site's file, and back (gs().GenbaFolder).
void LoadReportPages(PrepcalcState& state);
void SaveReportPages(const PrepcalcState& state);

}  // namespace zv::prepcalc::Bas_Z_Prepcalc
