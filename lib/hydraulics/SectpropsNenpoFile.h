#pragma once
// The per-level table "Sectprops_Nenpo.dat" that the section characteristics write
// (bas_SectpropsKeisan) for the river-bed annual report: one block per station, in the
// order of the records of "K_Data.sav": a line with the quoted station name, one line per
// water level of five items (level, area, surface width, hydraulic depth, quoted remark)
// and the end line ",,,,".
#include <filesystem>
#include <string>
#include <vector>

namespace zv::hydraulics {

struct NenpoLevel {
    // The first three as the file writes them: the report copies their text.
    std::string level, area, width;
    double depth = 0;
    std::string remark;   // "H.W.L" on the planned high-water level, otherwise empty
};

struct NenpoStation {
    std::string name;   // as read (the writer pads it to 10 columns)
    std::vector<NenpoLevel> levels;
};

// Every block of the site's file. FileNotFound when it is missing; a block the file ends
// inside (no end line) or a level line with fewer than five items raises InputPastEnd
// naming the line. Empty lines after the last block are not a block.
std::vector<NenpoStation> readSectpropsNenpo(const std::filesystem::path& siteFolder);

}  // namespace zv::hydraulics
