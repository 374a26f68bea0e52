#pragma once
// What the horizontal position check leaves for the adjustments and the accuracy tables:
// the list of computed new points "T_SintenData.sav" (one line per point, the trimmed name
// and a comma, in the order the check first computed them) and the old-regulation flag
// "T_KakuHeigou.sav" (one line, 1 when the check printed the reference note on the former
// direction tolerance, else 0). Every reader and writer of the two files goes through here.
#include "text/Files.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zv::control {

inline constexpr const char* kComputedNewPointFile = "T_SintenData.sav";
inline constexpr const char* kOldRegulationFile = "T_KakuHeigou.sav";

// The list file holding `names`, for a replacement together with other outputs.
text::FileBytes computedNewPointsFile(const std::filesystem::path& siteFolder, const std::vector<std::string>& names);
// Replaces the list whole with `names` (trimmed when written).
void writeComputedNewPoints(const std::filesystem::path& siteFolder, const std::vector<std::string>& names);
// The first item of every line, trimmed; a line without a name is skipped. Throws
// RuntimeError FileNotFound when the file is missing.
std::vector<std::string> readComputedNewPoints(const std::filesystem::path& siteFolder);

// The flag as the check writes it: the printed number (" 1 " or " 0 ").
void writeOldRegulationFlag(const std::filesystem::path& siteFolder, int flag);
// The line "0" with which the first calculation step clears the flag.
void resetOldRegulationFlag(const std::filesystem::path& siteFolder);
// The first number of the file, 0 when the file is missing or empty. Throws RuntimeError
// Overflow for a number that is no 16-bit integer.
int readOldRegulationFlag(const std::filesystem::path& siteFolder);

}  // namespace zv::control
