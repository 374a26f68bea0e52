#pragma once
// Direction and length of a coordinate difference in every form the route programs
// use: radians for the geometry, decimal degrees, and degrees-minutes-seconds for print.
//
// Method: sub_Gyaku's inverse calculation, the direction then in radians (sub_Deg_Rad) and
// in degrees, minutes and seconds (sub_Hms).
//
// Validity and accuracy: those of sub_Gyaku (any difference; a few 1e-15 radians); the
// seconds are not rounded, so a print rounds them once.
#include <cstdint>

namespace zv::calc::bas_RD_Attt {

struct Result {
    double T = 0;      // direction, radians clockwise from +X, in [0, 2*pi)
    double S = 0;      // length, metres
    double Tdeg = 0;   // direction, decimal degrees in [0, 360)
    std::int16_t D = 0;  // whole degrees of the direction
    std::int16_t M = 0;  // whole minutes
    double Sec = 0;      // seconds with their fraction (not rounded)
};

// A vector shorter than the inverse calculation's tolerance gives all zeros.
Result RD_Attt(double dX, double dY);

}  // namespace zv::calc::bas_RD_Attt
