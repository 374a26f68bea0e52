#pragma once
// The SIMA coordinate file "Stakecoords.sim" of the longitudinal and cross-section
// point calculation: "A01" lines (point number, name, X, Y, H) between header lines
// and the closing "A99" line. Its existence tells that the calculation has run.
#include <filesystem>
#include <string>
#include <vector>

namespace zv::section {

inline constexpr const char* kStakecoordsFile = "Stakecoords.sim";

struct StakePoint {
    std::string number;   // as written; not used by the readers
    std::string name;
    double X = 0, Y = 0, H = 0;
};

// The points of every line whose first item is "A01", in file order; every other line
// is skipped. FileNotFound when missing; InputPastEnd when an "A01" line is short.
std::vector<StakePoint> readStakePoints(const std::filesystem::path& siteFolder);

}  // namespace zv::section
