#pragma once
// Reciprocal vertical angles reduced to the line of the distance measurement: for each
// end, the correction x from the theodolite-to-target line to the meter-to-reflector line,
// the corrected angle V' = V + x and the height difference to the other station with the
// correction for earth curvature and refraction. Window-free; the window is frmKoutei_Hosei.
//
// Method: x by control::bas_T_Koudo::AngleCorrection, the arcsine of the height offset
// (instrument less own-end height, far-end less target height) over the measured distance
// times cos V; the height difference D sin V' + own end - far end + D^2 (1 - k) / (2R)
// with R = 6 370 000 m and k = 0.133.
//
// Validity: distances longer than the height offsets (anything else refused, naming the
// distance).
//
// Accuracy: the arcsine is exact for straight lines of sight; the mean refraction
// coefficient carries the real one's spread (about 5 mm on a 1 km line); angles printed to
// the second.
#include <string>

namespace zv::zorvatrine::geodesy::KouteiHosei {

struct Side {
    double x = 0;   // correction, degrees
    double V = 0;   // corrected vertical angle V', degrees
    double dh = 0;  // height of the far station over this one, metres
};

// One side of the observation. `ownEnd` is the height of the meter or reflector over this
// side's station (g on the meter's side, m on the reflector's), `farEnd` the other one;
// i the theodolite height here, f the target height at the far station, V the packed
// vertical angle observed here, D the measured slope distance. D = 0 or an offset the
// distance cannot span raises RuntimeError.
Side correctSide(double ownEnd, double farEnd, double D, double i, double f, double packedV);

// "+ " or "- " and the angle rounded to whole seconds: "+  2°28′58″".
std::string angleText(double degrees);
// The height difference in 10 columns with 3 decimals and two blanks.
std::string heightText(double metres);
// A typed box as it is shown after it is left: the number it begins with, `decimals`
// decimals, no digit grouping ("1.5" gives "1.500").
std::string boxText(double value, int decimals);

}  // namespace zv::zorvatrine::geodesy::KouteiHosei
