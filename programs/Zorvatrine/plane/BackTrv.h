#pragma once
// The resection without its window: a new point P placed from two or three known points
// by the horizontal directions and distances observed at P. Every pair of known points
// forms a triangle with P, solved once from each of its two known points (two positions
// from two known points, six from three); the result is every position with its
// distance from the mean of all of them, and the mean.
//
// Method: each triangle of two known points and P solved from its three sides (the known
// side and the two measured distances) by the law of cosines; the triangle's angle sum
// against 180 degrees (the measured angle at P taken in) shared equally, a third to each
// angle, before the angle at the known point is used; P placed from that known point; each
// position rounded to the millimetre, the mean of all positions the result.
//
// Validity: distances and directions measured at P to two or three known points; an angle
// at P above 180 degrees between two known points is solved as its interior angle with the
// sense reversed; triangles that are not flat (the law of cosines loses digits as an angle
// nears 0 or 180 degrees).
//
// Accuracy: the positions agree as the observations do; their distances from the mean are
// listed so that a surveyor sees it; a least-squares resection this is not.
#include <string>
#include <vector>

namespace zv::zorvatrine::plane::BackTrv {

constexpr int TwoPoint = 2;    // ２点法: known points 1 and 3 (number 3 stands for the second)
constexpr int ThreePoint = 3;  // ３点法

// Indexes 1 to 3; index 0 is unused. Directions are packed degree-minute-second values
// (35.0423 = 35°04′23″).
struct Input {
    double X[4]{}, Y[4]{};
    double A[4]{}, S[4]{};
};

struct Position {
    std::string label;  // "Δ2,1,P": the triangle's other point, its origin, P
    double X = 0, Y = 0;
    double residual = 0;  // distance to the rounded mean
};

struct Result {
    std::vector<Position> positions;
    double meanX = 0, meanY = 0;  // rounded to 3 decimals
};

// P from an origin: the base from the origin to the other known point (length c,
// direction T in degrees), the distance a from the origin to P, the observed angle gamma
// at P and the distance b from the other point to P. The angle at the origin from the
// three lengths is corrected by a third of the triangle's closure; `sense` +1 turns it
// clockwise from the base, -1 anticlockwise. An observed angle above 180° stands for the
// interior angle 360° − gamma with the sense reversed. Coordinates rounded to 3 decimals.
// A zero length raises DivisionByZero.
struct Solved {
    double X = 0, Y = 0;
};
Solved SolveTriangle(int sense, double Xo, double Yo, double c, double T, double a, double gamma, double b);

// Every combination of the method in order, and the mean. Raises RuntimeError on a
// zero length or a coordinate beyond the rounding's range.
Result ComputeResection(const Input& in, int method);

// The result list: four heading lines, one line per position, an empty line, the mean.
std::vector<std::string> ResultLines(const Result& r);

}  // namespace zv::zorvatrine::plane::BackTrv
