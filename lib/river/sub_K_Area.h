#pragma once
// The wetted section of one river cross-section at a water level: area, water-surface
// width, wetted perimeter and the mean depth and bed height derived from them. Only the
// part between the two area-range points (code 63) carries water; the section is closed
// there by vertical walls, so water never spills past them.
//
// Method: the section from one area-range point to the other, closed by vertical walls at
// both, is cut by the level: each wet stretch runs from the level's crossing of the ground
// line (linear interpolation between the two points about it) over the points below the
// level to the next crossing; the wet stretches form one polygon whose area is the
// shoelace sum, the surface width the sum of the stretches' widths at the level and the
// wetted perimeter the length of the wetted ground line.
//
// Validity: a level above the lowest point Z, range points f1 < f2 within the section; a
// level above the walls' 10 000 m is not met.
//
// Accuracy: exact for the ground line as straight segments between its points, to rounding
// (some 1e-12 m^2 for sections of metres to hundreds of metres).
#include <array>
#include <vector>

namespace zv::river::sub_K_Area {

struct WettedSection {
    double A = 0;   // wetted area, m²
    double B = 0;   // water-surface width, summed over every wet stretch, m
    double S = 0;   // wetted perimeter: wetted ground line and wetted wall, m
    double R = 0;   // A / S
    double D = 0;   // A / B, mean depth
    double HD = 0;  // H - A / B, mean bed height
};

// points[k - 1] = {distance, height} of section point k in left-to-right order (as the
// station reader delivers them); f1 < f2 are the point numbers of the two area-range
// points; H the water level; Z the lowest bed. A point exactly at H counts as dry.
// H <= Z, or no ground below H, gives all zeros. Nothing is rounded: the callers round.
// Area-range numbers outside 1 .. points.size() or not in order raise RuntimeError
// (subscript out of range).
WettedSection K_Area(const std::vector<std::array<double, 2>>& points, int f1, int f2,
                     double H, double Z);

}  // namespace zv::river::sub_K_Area
