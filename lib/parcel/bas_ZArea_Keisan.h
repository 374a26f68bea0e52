#pragma once
// The coordinate area calculation of the parcel programs (Area, and the land readjustment
// program that holds the same settings window): every closed parcel of the site's parcel
// file, its corners read from the point file and rounded to the millimetre, gives
//   Area.txt       the calculation book: per corner the included angle, the direction
//                  and length of the side to the next corner and the shoelace term;
//                  perimeter, double area, area and registered area (truncated to 0.01)
//   AreaKekka.txt  the summary: one line per parcel and the totals
//   Area.sav       one record per parcel with its area and centroid, then a record with
//                  a blank name
// and the lines of the result list. Open parcels are passed over.
//
// Method: the shoelace formula, the double area as the sum of X_i (Y_i-1 - Y_i+1) over the
// corners rounded to the millimetre; sides and directions by sub_Gyaku, the included
// angles from their directions; the centroid by sub_Jyuusin; the registered area the area
// truncated (not rounded) to 0.01 m^2, a millionth added so that a difference such as
// 100.3 - 100.0 truncates to its printed digits.
//
// Validity: a simple closed parcel (a parcel that crosses itself gives the difference of
// its loops' areas); corners in either order.
//
// Accuracy: exact for the rounded corners up to the rounding of the sum, whose terms at
// site coordinates (1e5 m, sides of 10 m) are near 1e6 m^2 and round at about 1e-10 m^2
// each; so the area's printed digits are those of the millimetre corners.
#include <cstdint>
#include <string>
#include <vector>

namespace zv::parcel::bas_ZArea_Keisan {

inline constexpr const char* BookFileName = "Area.txt";
inline constexpr const char* SummaryFileName = "AreaKekka.txt";
inline constexpr const char* Title = "座標面積計算";

struct Run {
    std::vector<std::string> resultLines;   // for the result list
    bool dataError = false;                 // stopped at a parcel: see the result lines
};

// `roundSides`: 0 truncates side lengths to the millimetre, any other value rounds them.
// The book's pages are numbered from the program's PageNo (which goes on from page to
// page); a PageNo of 0 prints "Page" without numbers. A data error (more than 1000
// points, a block not closed by "D99", a corner not registered in the point file) stops
// the run there, AbortFlag := 1. Any other fault raises RuntimeError. A run that stops
// either way leaves the previous books and Area.sav as they were; a whole run replaces
// the two books and Area.sav together (a full disk keeps all three old files).
Run Calculate(int16_t roundSides);

// Side lengths truncated to the millimetre, as the survey rules want them; a length that
// only floating point puts a hair below a millimetre step keeps that step.
double TruncateMillimetres(double length);
// The registered area: truncated to 0.01 m² in the same way.
double RegisteredArea(double area);

}  // namespace zv::parcel::bas_ZArea_Keisan
