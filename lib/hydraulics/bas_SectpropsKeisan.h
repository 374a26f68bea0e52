#pragma once
// The section characteristics: for every station of the section results and every level
// of its block in the water-level data, the wetted area A, surface width B and wetted
// perimeter S between the two area-range points, the mean depths A/B and A/S and the
// mean bed heights H - A/B and H - A/S. Writes the book "Sectprops.txt", the curve data
// "Sectprops_HA.dat" read by the H-A curve window, and the per-level table
// "Sectprops_Nenpo.dat" read by the main program's river-bed annual report; at the level
// marked "H.W.L" the mean bed height H - A/B goes into the station's record of
// "K_Data.sav" (MeanBed).
//
// Method: at each level H the section between the two area-range points is closed by
// vertical walls there (river/sub_K_Area); every wet stretch (ground below H) is cut at the
// water surface by linear interpolation between the section points, A is the coordinate
// (shoelace) area of the stretches, B the sum of their surface widths, S the length of the
// wetted ground line and walls. A, B and S are rounded to the book's decimals first, and the
// ratios A/B, A/S (3 decimals with 3, else 2) and the bed heights H - A/B, H - A/S are
// formed from the rounded values, as the book prints them.
//
// Validity: sections of distance and height points in left-to-right order, the area-range
// points in order inside them; a level at or below the lowest bed, or with no ground below
// it, has A = B = S = 0 (the ratios then 0). A point exactly at the level counts as dry.
//
// Accuracy: exact for the straight-line section between the surveyed points, up to the
// rounding of doubles (some 1e-12 m² on sections of a few hundred metres), far below the
// book's decimals; the printed ratios are those of the printed A, B and S.
#include "text/RuntimeError.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zv::hydraulics::bas_SectpropsKeisan {

inline constexpr const char* kBookFile = "Sectprops.txt";
inline constexpr const char* kCurveFile = "Sectprops_HA.dat";
inline constexpr const char* kNenpoFile = "Sectprops_Nenpo.dat";
// Counted lines a book page holds below its page header.
inline constexpr int kPageRows = 47;

struct Box {
    std::string title;
    std::string text;   // lines joined by "\n"; shown with a stop icon
};

struct Outcome {
    std::vector<std::string> list;          // the lines of the result list
    std::optional<Box> box;                 // a stop the user can fix
    std::optional<text::RuntimeError> error;      // the common error box
    bool missingResults = false;            // no section results: nothing written
    // The run stopped so that no list is shown (every stop but a station-name mismatch).
    bool abort = false;
};

// The quantities of one level, rounded as the book prints them. `decimals` (0 to 3)
// rounds A, B and S; the ratios get 3 decimals with 3, otherwise 2.
struct LevelValues {
    double H = 0, A = 0, B = 0, S = 0, AB = 0, AS = 0, HAB = 0, HAS = 0;
    double A0 = 0, B0 = 0;   // A and B rounded to whole units from their unrounded values
};
LevelValues Characteristics(double H, double A, double B, double S, int decimals);

// One row of the book (without the page break it may need).
std::string BookRow(const LevelValues& v, const std::string& remark, int decimals);

// Runs over the site's section results and water-level data with `decimals` (0 to 3).
// PageNo starts at 1. `progress` gets the number of each station as it is reached. The
// three files are rewritten; a run that stops leaves them with what was written before.
Outcome Calculate(const std::filesystem::path& siteFolder, int decimals, const std::function<void(int)>& progress = {});

}  // namespace zv::hydraulics::bas_SectpropsKeisan
