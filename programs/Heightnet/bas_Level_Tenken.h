#pragma once
// The check calculation of the levelling program: for every check route of
// Level_TenkenData.dat the routes of the route summary are chained (a route met from its
// end runs backwards, its height difference and corrections negated), the closure is
// set against the known heights and judged against the grade's limit c·√S mm. Writes
// the check book Level_Tenken.txt and LevelTenken.sav; returns the lines of the result
// list. Window-free: the caller shows the boxes.
//
// Method: the closure the sum of the chained routes' corrected height differences against
// the difference of the known heights; the limit c sqrt(S) mm (S the route length in km)
// cut to the tenth of a millimetre.
//
// Validity: check routes that join known benchmarks through routes of the summary.
//
// Accuracy: arithmetic on the summary's values (heights to 0.1 mm); the judgement compares
// the closure in tenths of a millimetre with the cut limit.
#include "text/RuntimeError.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zv::heightnet::bas_Level_Tenken {

// The limit in metres: c·√S mm floored to whole tenths of a millimetre. `kind` 1 a
// connecting route, 2 a loop; grade 1 to 5. Overflow when the tenths pass 16 bits.
double LimitMetres(int grade, int kind, double distanceKm);

struct Result {
    std::vector<std::string> lines;  // for the result list
    int grade = 0;                   // of line 3 of the check data (0 when not read)
    int abortFlag = 0;               // 0 every check route computed
    // A data error (a route missing from the summary or not joining the chain, a
    // connecting route that does not run between known points): the text of its box.
    std::optional<std::string> dataError;
    // A damaged or missing input: the caller shows the common error box.
    std::optional<text::RuntimeError> fault;
};

// Runs the calculation in the site folder; the page numbers run from 1 (PageNo).
Result CheckRoutes(const std::filesystem::path& siteFolder);

}  // namespace zv::heightnet::bas_Level_Tenken
