#pragma once
// What the distance and area tools of the plot show: the direction angle, distance and
// running total of a picked segment, and the area of a picked polygon. Pure text
// building; the tool windows hold the results.
//
// Method: distance and direction angle by calc/sub_Gyaku; the area by calc/sub_Z_Area's
// shoelace formula on the rounded corners.
//
// Validity: any picked points; a simple polygon for the area (one that crosses itself
// gives the difference of its loops' areas).
//
// Accuracy: to rounding (the area near 1e-10 m^2 a corner at site coordinates); the texts
// round to the decimals above.
#include "plot/PlotGeometry.h"

#include <string>
#include <vector>

namespace zv::plot {

// A number as plain decimal text: at most 15 significant digits, no exponent, no
// trailing zeros and no trailing point (20.5, 20, 0.125, -3).
std::string plainDecimal(double value);

// An angle in decimal degrees as degrees "°", minutes "′" and seconds "″", the seconds
// rounded to `secondDecimals` and written without trailing zeros: 45°30′12.5″.
std::string angleText(double degrees, int secondDecimals);

struct DistanceTexts {
    std::string angle;      // txtT
    std::string distance;   // txtS
    std::string total;      // txtTS
    double totalValue = 0;  // DistanceTotal
};

// A segment from the previous point (dX, dY to the new one) with `decimals` (3 or 6):
// the angle with decimals − 3 decimals of seconds, the distance in 11 columns, and the
// total: the number the total box shows (`totalText`) plus the distance.
DistanceTexts measureSegment(double dX, double dY, int decimals, const std::string& totalText);

// The area of a polygon given by its corners (without repeating the first): each
// coordinate rounded to `decimals`, the area rounded to 7 decimals, as " " & number & "㎡".
std::string polygonAreaText(const std::vector<PlotCoord>& corners, int decimals);

}  // namespace zv::plot
