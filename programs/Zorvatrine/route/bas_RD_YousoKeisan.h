#pragma once
// The elements of one horizontal curve at an IP from its intersection angle and
// parameters: a simple circular curve (type 1) or a clothoid curve, symmetric or
// asymmetric, standard (clothoid, arc, clothoid: types 2 and 3) or convex (two
// clothoids meeting without an arc: types 4 and 5). No window, no file.
//
// Method: closed-form geometry of the IP on the clothoid coordinates of
// calc::bas_RD_Curve (x, y and tau from the six-term series, L = A^2 / R): the shift
// dR = y + R cos tau - R and the centre's abscissa Xm = x - R sin tau of each clothoid, the
// tangent lengths from (R + dR) tan(IA / 2) plus Xm (asymmetric curves with the correction
// of the unequal shifts), a circular curve's tangent length R tan(IA / 2) and external
// secant R (1 / cos(IA / 2) - 1). Validity and accuracy: those of the clothoid series, the
// tangent angles of road design (tau up to about 0.72 rad), to 1e-7 m. Units: metres;
// angles typed packed d.mmss, kept in degrees.
#include <string>

namespace zv::zorvatrine::route::bas_RD_YousoKeisan {

struct CurveElements {
    int type = 1;
    double IAdeg = 0;             // intersection angle, decimal degrees
    double R = 0;                 // radius of the arc (types 4 and 5: where the clothoids meet)
    double A1 = 0, A2 = 0;        // clothoid parameters (entering, leaving)
    double L1 = 0, L2 = 0;        // clothoid lengths
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;   // KE in the clothoid's own axes
    double S01 = 0, S02 = 0;      // chords KA to KE
    double dR1 = 0, dR2 = 0;      // shifts of the arc
    double Xm1 = 0, Xm2 = 0;      // abscissae of the shifted circle's centre
    double W = 0;
    double Tc1 = 0, Tc2 = 0;      // KA to IP
    double Lc = 0;                // arc length
    double CL = 0;                // whole curve length
    double TL = 0, SL = 0;        // circular curve: tangent length, external secant
};

// The curve of `type` (1 to 5) for the packed angle `iaPacked` (60.3015 is 60 deg 30 min
// 15 s) and the parameters as typed (unused ones are ignored). Values that make no
// curve (a zero radius or parameter where it divides, a convex clothoid turning by the
// whole angle or more) raise RuntimeError (division by zero, invalid argument).
CurveElements ComputeCurveElements(int type, double iaPacked, double A1, double R, double A2);

// The angle cell: degrees in 3 columns, "°", minutes in 2, "′", seconds with 2 decimals
// in 5, "″" (" 60° 0′ 0.00″").
std::string IaText(double degrees);
// A length cell: 4 decimals right-aligned in `width` columns.
std::string LengthText(double value, int width);

}  // namespace zv::zorvatrine::route::bas_RD_YousoKeisan
