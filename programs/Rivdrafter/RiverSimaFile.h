#pragma once
// "Rivsection_Sima.sav": the river cross-section results of the site copied into SIMA
// cross-section records (river layout), from which the drawing is made and which the user
// can read in the viewer. Head lines: "G00,02,<work name>,", "Z00,/ 河川横断 /,",
// "I00,,<first line of the results>,"; per section an I01 record (station, added distance,
// left pile, then the rest of the results' header line: right pile, the fourth number and
// the survey date) and its I02 points, code 0 written blank and a pile as three I02
// records at the distance of its ground point; "I99," last.
#include <optional>
#include <string>
#include <vector>

namespace zv::river {
class SectionResultReader;
}

namespace zv::rivdrafter {

inline constexpr const char* SimaFileName = "Rivsection_Sima.sav";

// The lines of the file for the results the reader stands at the start of. A damaged
// results file raises RuntimeError naming the line.
std::vector<std::string> simaFileLines(const std::string& workName, river::SectionResultReader& results);

// Writes the file anew from the site's results and gives the number of sections written.
// Without a results file the file holds its first line only and nothing is given (the
// caller says which calculation to run). A damaged results file raises RuntimeError and
// leaves no intermediate file behind, so that no earlier file passes for the results; the
// error then says that the earlier file went (dxf::intermediateRemovedNote).
std::optional<int> MakeSimaFile();

}  // namespace zv::rivdrafter
