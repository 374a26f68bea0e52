#pragma once
// The input file of the rigorous network adjustment, "GenmituData.dat": two free lines,
// then numbered lines (the number right-aligned in 5 and a comma; 1, 2, 3 on the third to
// fifth lines, then one more per line to the end line): the coordinate system and the
// a-priori accuracies, and the sections of known points, new points, distances, fixed
// directions, angle groups and height groups, each opened by its banner. The user may
// correct the file by hand between its creation and the adjustment; the reader therefore
// takes every line that keeps the layout. The one writer and the one reader of the file.
#include <filesystem>
#include <string>
#include <vector>

namespace zv::control::bas_T_GenmituData {

inline constexpr const char* kDataFile = "GenmituData.dat";

struct Accuracies {
    double mt = 0;     // direction, seconds
    double ms = 0;     // distance, constant part, cm
    double gamma = 0;  // distance, proportional part, 10^-6
};

// One fixed direction; an empty station means none.
struct FixedDirection {
    std::string station, sighted;
    double direction = 0;  // packed d.mmss as typed
};

// Builds the file from "T_Ho_Kek.sav", "T_KititenData.dat" (whose coordinate system it
// writes and sets as gs().AreaNo), the computed new points "T_SintenData.sav" and the
// eccentric heights "T_HensinHyoko.sav" (when present), with gs().WorkName. The file is
// written whole or not at all. Throws RuntimeError for a missing or damaged input file,
// more than 30000 records, 100 known points or 100 eccentric heights.
void WriteRigorousData(const std::filesystem::path& siteFolder, const Accuracies& accuracies,
                       const FixedDirection& fixed);

struct PointRow {
    std::string name, secondName;  // trimmed; the second name may be empty
    double X = 0, Y = 0, H = 0;
};
struct DistanceRow {
    std::string station, sighted;
    double distance = 0;
};
// A row of the fixed, angle or height section, or a separator of the latter two.
struct DirectionRow {
    bool separator = false;
    std::string station, sighted;  // the station is empty on a continuation row
    double angle = 0;              // packed d.mmss
};
struct HeightRow {
    bool separator = false;
    std::string station, sighted;
    double verticalAngle = 0;  // packed d.mmss
    double targetHeight = 0, instrumentHeight = 0;
    double distance = 0;  // 0 when the item is blank
};
struct RigorousData {
    std::string title, workNameLine;  // lines 1 and 2 as written
    int areaNo = 0;
    Accuracies accuracies;
    std::vector<PointRow> known, fresh;
    std::vector<DistanceRow> distances;
    std::vector<DirectionRow> fixed, angles;
    std::vector<HeightRow> heights;
};
// Reads the whole file up to its end line. Throws RuntimeError FileNotFound for a missing
// file, InputPastEnd when it ends before its end line, Overflow for a system number that
// is no 16-bit integer.
RigorousData readRigorousData(const std::filesystem::path& siteFolder);

}  // namespace zv::control::bas_T_GenmituData
