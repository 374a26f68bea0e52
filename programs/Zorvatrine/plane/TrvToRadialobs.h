#pragma once
// Radial observation data from the control-point observation data, without its window:
// every instrument station of "T_KansokuData.dat" becomes a station block of
// "Radialobs_Data.dat" with its instrument height and, per sight, the horizontal and
// vertical angles (packed d.mmss, copied), the target height and the slope distance.
#include "control/files/ObservationData.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace zv::zorvatrine::plane::TrvToRadialobs {

// The titles offered for a new file; the last is empty.
const std::vector<std::string>& Titles();

// The lines of the converted stations, numbered from `lineNo`, which is advanced past
// the last number used. A sight before any station, or a station that the rows leave
// without its closing row, raises InputPastEnd after the lines of the stations before.
struct Converted {
    std::vector<std::string> lines;
    bool complete = true;
    // When not complete: the row the conversion stopped at and why, as the refusal says it.
    std::size_t line = 0;
    std::string why;
};
Converted ConvertRows(const std::vector<zv::control::ObservationRow>& rows, int& lineNo);

// The conversion: reads the observation data of `folder` and appends the stations to
// the radial data file, after its four title lines with `title` when `newFile` is set or
// the file is missing (a new file replaces the old one whole). Raises RuntimeError; a
// source that cannot be read or converted to its end leaves the radial data file as it
// was.
void Convert(const std::filesystem::path& folder, bool newFile, const std::string& workName,
             const std::string& title);

}  // namespace zv::zorvatrine::plane::TrvToRadialobs
