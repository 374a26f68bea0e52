#pragma once
// The point-to-point distance calculation: for each leg of each route of the kind's data
// file, the distance measured in the field reduced to the plane of the site's coordinate
// system beside the distance computed from the point file. Writes the S-T list, the
// distance list and the hand-over file of the precision table into the site folder, and
// returns the lines of the result list. No window is touched.
//
// Method: the measured distance D to the ellipsoid, E = R D / (R + H + N), and to the
// plane by the line scale factor s of calc/sub_ST_Hosei (c1 = E - D and c2 = s E - E, each
// rounded to the millimetre, P = D + c1 + c2), beside the distance S computed from the
// point file (sub_Gyaku), and the difference P - S; R = 6 370 000 m the mean radius.
//
// Validity: the short legs of point-to-point surveys (tens to hundreds of metres) in a
// plane rectangular system (in a local system no reduction).
//
// Accuracy: the corrections to the millimetre; the mean radius against the ellipsoid's
// radius in the line's azimuth (within half a percent) changes the height correction by
// that share, far below a millimetre on such legs.
#include "text/RuntimeError.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zv::zorvatrine::precision::bas_KyoukaiTenkan_Keisan {

// The earth radius of the reduction, metres.
inline constexpr double EarthRadius = 6370000.0;

// 1: plane distances rounded half away from zero to millimetres; 0: cut to millimetres.
inline constexpr int Rounded = 1;
inline constexpr int Truncated = 0;

// One leg reduced.
struct Leg {
    double S = 0;   // plane distance from the coordinates, as shown (rounded or cut)
    double s = 1;   // line scale factor
    double G = 0;   // ground distance, from the plane distance before it was shown
    double c1 = 0;  // projection correction, 3 decimals
    double c2 = 0;  // scale correction, 3 decimals
    double P = 0;   // measured distance reduced to the plane
    double d = 0;   // P - S
};
// The leg from (X1, Y1) to (X2, Y2) with the measured distance D in the coordinate
// system `area` (0: a local system without reduction), the mean height H and the mean
// geoid height N. An unmeasured leg (D = -10) is reduced like any other; the caller
// marks it.
Leg ReduceLeg(int area, double X1, double Y1, double X2, double Y2, double D, double H, double N, int roundMode);

// The plane distance as shown: rounded (1) or cut (0) to millimetres. The cut first
// lifts the value by the suite's 1e-11, so that 1.001 stored as 1.000999... stays 1.001.
double ShownDistance(double S, int roundMode);

// The result list line of a point missing from the point file.
std::string MissingPointLine(const std::string& name);

struct Outcome {
    std::vector<std::string> lines;      // the result list, in order
    bool complete = false;               // every point found, nothing failed
    std::optional<zv::text::RuntimeError> error;  // a run-time fault that stopped the run
};
// Runs the calculation of `kind` (1 to 5) over the current site. `progress` (value,
// maximum) follows the reading of the point file's names when it holds more than one
// point. The three outputs are written anew; after a missing point the lists hold the
// legs before it and the hand-over file has no end line.
Outcome TenkanKeisan(int kind, int roundMode, const std::function<void(int, int)>& progress = {});

}  // namespace zv::zorvatrine::precision::bas_KyoukaiTenkan_Keisan
