#pragma once
// The water edges of a river cross-section at a water level: where the ground line goes
// below the level and where it comes up again, for each wet stretch from left to right.
// The section graphics draw them as water lines.
//
// Method: linear interpolation of the level's crossing between the two ground points about
// it, stretch by stretch.
//
// Validity and accuracy: exact for the ground line as straight segments between its
// points, to rounding.
#include <array>
#include <vector>

namespace zv::river::bas_K_SuiiSen {

struct WaterEdges {
    double left = 0;   // distance where the ground goes below the level
    double right = 0;  // distance where it comes up to the level again
};

// points[k - 1] = {distance, height} of section point k; only points i1 .. i2 are used
// (the area-range points), closed by vertical walls at their distances, so a range point
// below H puts the edge exactly at its distance. A point exactly at H counts as dry.
// H <= Z gives no edge. Numbers outside 1 .. points.size() or not in order raise
// RuntimeError (subscript out of range).
std::vector<WaterEdges> K_SuiiSen(const std::vector<std::array<double, 2>>& points, int i1,
                                  int i2, double H, double Z);

}  // namespace zv::river::bas_K_SuiiSen
