#pragma once
// The data check of the levelling program: reads Level_Data.dat, checks its limits and
// that every route starts and ends at a known point or junction while no intermediate
// point bears such a name, and writes the route summary Level_Syukei.sav (one line per
// route that passed, in data order). Its findings are lines for the result list.
//
// Method of the ellipsoidal correction in the summary: each section's E = 0.00528 sin(phi1
// + phi2) (phi1 - phi2) Hm, the latitude difference in radians and Hm the mean height of
// the section's points (the first-order term of normal gravity's change with latitude).
//
// Validity: levelling sections of a few kilometres with the latitudes of their end points.
//
// Accuracy: the terms dropped are of the order of the latitude difference against the term
// kept (below 1e-3 of it on a 5 km section), far under a tenth of a millimetre.
#include "text/RuntimeError.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zv::control::bas_Level_DataCheck {

struct Result {
    std::vector<std::string> lines;  // for the result list
    int outcome = 0;                 // 0 all correct, 1 data error, 2 a limit exceeded
    std::string workName;            // from line 2 of the data
    // A fault while reading or computing (a damaged file, a zero day count): the caller
    // shows the common error box; the outcome is then 1.
    std::optional<text::RuntimeError> fault;
    // The summary could not be written (a full disk, a folder that may not be written):
    // `fault` says why, and it is the one thing to tell; no summary is left.
    bool summaryFailed = false;
};

// The check. Level_Syukei.sav is written with the routes that passed before a data
// error was found, also when the outcome is not 0; a file that cannot be read at all
// leaves no summary.
Result CheckData(const std::filesystem::path& siteFolder);

}  // namespace zv::control::bas_Level_DataCheck
