#pragma once
// The distance reduction of the reduced observations: every measured slope distance of
// "T_Ho_Kek.sav" reduced to the ellipsoid (球面距離) and to the plane rectangular system
// (平面距離), both stored in the direction's own record, with the book "T_Kyori.txt".
// The two directions of a line are reduced each from its own record; the mean vertical
// angle and the mean height of the line come from both.
//
// Method: the horizontal distance D cos a from the line's mean vertical angle, reduced to
// the ellipsoid on a sphere of the mean radius R = 6 370 000 m, S0 = D cos a R / (R + Hm +
// Ng) with the mean height Hm and mean geoid height Ng of the line, and to the plane by
// the mean scale factor of the line, S = S0 m.
//
// Validity: the sides of control surveys (up to some 10 km) in a plane rectangular system;
// in a local system (no system) both are the horizontal distance.
//
// Accuracy: the reduction with the mean radius, as the public survey rules give it: the
// ellipsoid's radius of curvature across Japan differs from R by about half a percent at
// most, that share of the height reduction (under 1 mm on a 1 km line at 1 000 m); the arc
// and its chord differ by D^3 / (24 R^2) (1 mm at 10 km, 1 micrometre at 1 km); results
// rounded to the millimetre.
#include "control/files/ReducedObservations.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace zv::text {
class TextWriter;
}

namespace zv::control::bas_T_Kyori {

inline constexpr const char* kReportFile = "T_Kyori.txt";
inline constexpr const char* kTitle = "距離補正計算";
inline constexpr double kEarthRadius = 6370000.0;

struct Reduced {
    double ellipsoid = 0;  // S0, m, rounded to 3 decimals
    double plane = 0;      // S, m, rounded to 3 decimals
};

// One slope distance D (m) with the mean vertical angle `alphaDegrees` of the line, the
// mean height of the line Hm, the mean geoid height Ng and the mean scale factor m:
// S0 = D cos α · R / (R + Hm + Ng), S = S0 · m; in a local system (areaNo 0) both are
// D cos α. Raises Overflow or DivisionByZero instead of giving inf or NaN.
Reduced ReduceDistance(double D, double alphaDegrees, double Hm, double Ng, double m, int areaNo);

// The reduction of every record with a slope distance, in record order, each written
// back at once, and the book (the caller deletes an old one first). Uses gs().AreaNo,
// sets gs().PageNo to 1 and gs().AbortFlag to 0 at its start. A station without an
// approximate height, or a direction whose reverse direction is missing, stops the run:
// AbortFlag 1 and the text of the critical box titled kTitle are returned; what was
// reduced and printed before stays. Throws RuntimeError (AbortFlag 1, the book closed)
// for a missing "T_KititenM.sav", "T_KititenGeoid.sav" or "T_Ho_Kek.sav", a damaged
// record file or more than 30000 records.
std::optional<std::string> DistanceReduction(const std::filesystem::path& siteFolder);

// The run every distance book shares: the book created with its empty first line, the
// records read (with the first record of each direction and of each station at hand),
// the mean scale factor and the mean geoid height read, then every record with a
// slope distance of at least 0.000001, in record order, turned into its block of the
// book and its two distances, written back at once; `perPage` blocks a page, a
// form-feed line and the page head before the next. A direction whose box comes back
// stops the run (AbortFlag 1, the box returned); what was reduced before stays.
// RuntimeError as DistanceReduction (AbortFlag 1, the book closed).
struct DirectionBlock {
    std::vector<std::string> lines;
    Reduced distances;
};
struct BookRun {
    const char* reportFile = kReportFile;
    int perPage = 10;
    bool unitScale = false;          // the scale factor taken (and printed) as 1
    bool missingRecordsEmpty = false;  // a missing record file reduces nothing instead of failing
    std::function<void(text::TextWriter& out, double Ng, double m)> pageHead;
    // The block of record `r`, or the box that stops the run.
    std::function<std::variant<DirectionBlock, std::string>(const std::vector<ReducedObservation>& records, size_t r,
                                                            const DirectionIndex& index, double Ng, double m)>
        direction;
};
std::optional<std::string> RunBook(const std::filesystem::path& siteFolder, const BookRun& run);

}  // namespace zv::control::bas_T_Kyori
