#pragma once
// The ground height at a plan point estimated from a cloud of spot heights: within a
// square of ±30 m around the point, the nearest spot height of each of three 120-degree
// sectors spans a triangle; when the point lies in it, the height comes from the plane
// through its corners. Four passes with the sectors turned by 30 degrees each give up to
// four estimates, of which the median is taken. The ground may lie at or below 0 m: the
// estimates keep their sign, and "no height" is told apart from a height of 0 by the
// optional results (the plain ones give 0 for it, as the contour grid keeps it).
//
// Method: linear interpolation on the plane through three spot heights, the median of up
// to four such estimates (the sectors turned by 30 degrees between passes).
//
// Validity: a point with spot heights in at least one sector triangle that holds it within
// the 30 m square; elsewhere no height.
//
// Accuracy: exact for ground that is plane over each triangle, to rounding; on real ground
// the error is that of linear interpolation over the triangle's size (the ground's
// curvature times the square of the spacing, over eight), and the median keeps a single
// poor triangle out.
#include "contour/BreakLineDensify.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace zv::contour::sub_Radialobs_3ten2 {

// Half the side of the square of spot heights looked at around a plan point.
inline constexpr double kWindowHalf = 30.0;

// 2 when `dir` lies less than 180 degrees clockwise from `baseDir`, 1 when more; at
// exactly 180 degrees `side` keeps its value.
void SideOfDirection(double baseDir, double dir, int16_t& side);

struct Triangle {
    double X[3] = {0, 0, 0};
    double Y[3] = {0, 0, 0};
};

// 1 when (X, Y) lies inside the triangle or on an edge, its corners taken clockwise;
// else 0. A point direction exactly opposite an edge never counts as outside.
int16_t InsideTriangle(const Triangle& tri, double X, double Y);

// The height at (X, Y) from the first `n` points of the table (all when n exceeds it),
// nothing when there is none. Throws RuntimeError on a numeric fault.
std::optional<double> heightAt(const std::vector<HeightPoint>& points, size_t n, double X, double Y);
// The same with 0 for no height.
double GridHeight(const std::vector<HeightPoint>& points, size_t n, double X, double Y);

// The same from a window already taken: the points within ±30 m of (X, Y), in table
// order. Any number of points is accepted.
std::optional<double> heightInWindow(const std::vector<const HeightPoint*>& window, double X, double Y);
double heightFromWindow(const std::vector<const HeightPoint*>& window, double X, double Y);

// The same from the points of a smaller square of half side `reach` around (X, Y), in
// table order. `settled` tells whether that square was enough: every sector of every
// pass had its nearest point within `reach`, so that no point outside the square could
// have been nearer and the result equals that of the whole window.
std::optional<double> estimateWithin(const std::vector<const HeightPoint*>& window, double X, double Y, double reach,
                                     bool& settled);
double heightWithin(const std::vector<const HeightPoint*>& window, double X, double Y, double reach, bool& settled);

}  // namespace zv::contour::sub_Radialobs_3ten2
