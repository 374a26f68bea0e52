#pragma once
// The route cross-section calculation: for every station of the longitudinal results
// "RoadprofileKekka.sav" it finds the station's block in "RoadsectionData.dat" (then
// "RoadsectionData_T.dat"), reduces the total-station shots, levelling readings and
// direct records to offsets from the centre pile and heights tied to the centre-pile
// head, and writes the results "RoadsectionKekka.sav", the field book
// "RoadsectionSyubo.txt" and the work file "RoadsectionTrees.sav". No window: the compute
// dialog shows the list lines, the box and any run-time fault the outcome carries, and
// moves its progress bar through the callback. The field-book pages are numbered from the
// program-wide page counter, which the dialog sets first.
//
// Method: a total-station shot by its zenith angle V and slope distance D, horizontal D
// sin V and height D cos V + i - f + c with the two-difference c = (D sin V)^2 (1 - k) /
// (2R) (R = 6 370 000 m, k = 0.133); a shot from a setup off the centre pile placed by the
// triangle of the pile's distance and the angle between them, its offset the horizontal
// distance from the pile (sqrt(x^2 + y^2), the side kept from the direction); levelling
// readings as differences from the instrument's height; every height tied to the centre
// pile's head.
//
// Validity: the shots of a cross-section (tens of metres from the pile, where c is under a
// millimetre); points on the section line (a point off it is measured by its distance from
// the pile, not projected onto the line).
//
// Accuracy: offsets and heights printed to the millimetre; the reduction is exact for a
// straight line of sight, with the mean refraction coefficient (its spread costs well
// under 0.1 mm at 100 m).
#include "route/ProfileRun.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace zv::route::bas_RoadsectionKeisan {

inline constexpr const char* kSyuboFile = "RoadsectionSyubo.txt";

// Limits of one station's block.
inline constexpr int kMaxRows = 800;        // data rows
inline constexpr int kMaxKnownPoints = 50;  // instrument points and piles
inline constexpr int kMaxSidePoints = 400;  // points on one side
inline constexpr int kMaxSetups = 10;       // instrument set-ups

// Point classes of a name.
enum PointClass { Ordinary = 0, CentrePile = 1, DirectionPile = 2, OffLinePoint = 3 };
struct PointName {
    std::string part;     // the name part the known-point table and the labels use
    int pointClass = Ordinary;
};
// "C..." is the centre pile ("C"), "*..." an instrument point off the section line (the
// whole name), a "K" among the first ten characters a direction pile (what stands before
// the first "K"), anything else an ordinary point (the whole name).
PointName SplitPointName(std::string_view name);

// The number of stations of the longitudinal results (lines with a name); 0 when the
// file is missing.
int CountStations(const std::filesystem::path& siteFolder);

// Called with the progress value (1 up to the station count) before each station when
// more than one station is counted.
using SectionProgress = std::function<void(int value)>;

// The whole run. `sortKind` 1 keeps the points of a station in observation order, 2 orders
// them by offset. A data error fills in the list lines and the box and raises the abort
// flag of the outcome; a run-time fault (a damaged or cut file, a limit, an overflow) is
// the outcome's error, with the abort flag up. After a stop the results hold the stations
// finished before it and no end line.
ProfileOutcome ComputeSections(const std::filesystem::path& siteFolder, int stationCount, int sortKind,
                               const SectionProgress& progress = {});

}  // namespace zv::route::bas_RoadsectionKeisan
