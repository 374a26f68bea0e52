#pragma once
// "Roadsection_Sima.sav": the route cross-section results of the site copied into SIMA
// cross-section records (route layout), from which the drawing is made and which the user
// can read in the viewer. Head lines: "G00,02,<work name>,", "Z00,/ 横断 /,", "I00,,<route>,";
// per station an I01 record and its I02 points (a pile as three I02 records); "I99," last.
#include "route/RoadsectionResults.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zv::sectdrafter {

inline constexpr const char* SimaFileName = "Roadsection_Sima.sav";

// The lines of the file for the results given.
std::vector<std::string> simaFileLines(const std::string& workName, const route::RoadsectionResults& results);

// Writes the file anew from the site's results and gives the number of stations written.
// A missing or damaged results file raises RuntimeError (the reader names the line) and
// leaves no intermediate file behind, so that no earlier file passes for the results; the
// error then says that the earlier file went (dxf::intermediateRemovedNote).
int MakeSimaFile();

}  // namespace zv::sectdrafter
