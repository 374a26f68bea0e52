#pragma once
// The cross-section results table "河川横断測量成果表": every point of the section
// results, station by station, with its code, distance, ground height and the label of
// its code, 44 rows a column and two columns a page; the lowest bed point between the two
// area-range points carries " 最低河床高". The form with pitch values is made from the
// pitch-divided sections "RivsectionKekkaPitch.sav".
#include "river/RivsectionKekkaFile.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zv::river::bas_RivsectionSeika {

inline constexpr const char* kPlainTable = "RivsectionSeika.txt";
inline constexpr const char* kPitchTable = "RivsectionSeikaPitch.txt";

// The points of one station with their remarks: the label of the code, and " 最低河床高"
// on the first point of least height from the first area-range point (code 63) up to the
// second one, when the station has exactly two.
std::vector<std::string> Remarks(const std::vector<SectionPointLine>& points);

// Writes the table (withPitch 0 plain, otherwise with pitch values) into `fileName` in the
// site folder, rewritten whole, its pages numbered on from the program's page counter.
// A missing source raises RuntimeError FileNotFound; an unreadable line RuntimeError
// naming it.
void RivsectionSeika(const std::filesystem::path& siteFolder, int withPitch, const std::string& fileName);

}  // namespace zv::river::bas_RivsectionSeika
