#pragma once
// Pitch division of the river section results: every line of "RivsectionKekka.sav" is
// copied to "RivsectionKekkaPitch.sav" and each section gains ground points (code " 0")
// at every multiple of the pitch between neighbouring ground points, interpolated
// linearly, so that a results table can list the ground at a regular spacing. Pile lines
// (codes 1, 12, 18, 52, 53) follow their ground point and never end an interpolated
// segment; the "99" line closes a section and is no ground point either.
//
// Method: linear interpolation of the height between the two ground points about each
// multiple of the pitch.
//
// Validity: sections in order of distance; pitches that give points between ground points.
//
// Accuracy: exact for the ground line as straight segments, which is how the section is
// drawn; the added points say no more than the observed ones.
#include "river/RivsectionKekkaFile.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zv::river::bas_RivsectionPitch {

inline constexpr const char* kPitchFile = "RivsectionKekkaPitch.sav";
inline constexpr double kDefaultPitch = 10.0;

// A typed pitch held to 1 .. 100 m.
double LimitPitch(double pitch);

// One point line: the code trimmed and right-aligned in 2 columns, the distance and the
// height in 10 columns with 3 decimals; for the code "99" both number fields are blank.
std::string WritePoint(const std::string& code, double distance, double height);

// The new points of the segment (x1, y1) -> (x2, y2) from the pitch position `next` on,
// appended to `out`; `next` is left at the first position not written. A vertical
// segment gets none; the stepping skips the distance 0.
void FillSegment(double x1, double y1, double x2, double y2, double& next, double p, std::vector<std::string>& out);

// The output point lines of one section: `points` are its point lines up to and
// including the "99" line. A distance too far out to count in pitches raises
// RuntimeError naming the line.
std::vector<std::string> PitchStation(const std::vector<SectionPointLine>& points, double p);

// Reads the site's "RivsectionKekka.sav" and writes "RivsectionKekkaPitch.sav" whole.
// An unreadable line raises RuntimeError naming it; the old pitch file then stays.
void RivsectionPitch(const std::filesystem::path& siteFolder, double p);

}  // namespace zv::river::bas_RivsectionPitch
