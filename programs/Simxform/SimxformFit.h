#pragma once
// The two-dimensional similarity transformation of the Simxform program, window-free:
//   X' = A * x + B * y + C
//   Y' = A * y - B * x + D
// fitted by least squares to up to 20 weighted reference pairs (source x, y in the system
// to be transformed, target X, Y in the reference system). The weights enter only the
// centroids and the standard deviations, never the coefficients.
//
// Method: the normal equations of A and B with C and D eliminated, solved in closed form
// from the raw sums of the coordinates; C and D from the means; with the scale held the
// coefficients are divided by the fitted scale sqrt(A^2 + B^2).
//
// Validity: at least two pairs whose source points are not all one point (the divisor is
// then zero) and whose targets are not all one point (zero scale).
//
// Accuracy: the sums are not centred, so the solution loses some 2 log10(R / d) digits (R
// the size of the coordinates, d the spread of the pairs): with plane coordinates of 300
// km and pairs spread over 10 m the coefficients keep some 7 digits and the transformed
// points near the pairs stay under 0.01 mm of the exact fit (3 micrometres measured, 2
// nanometres for pairs spread over 1 km; tests/SimxformFitTest.cpp); residuals printed to
// the millimetre.
#include <array>
#include <string>
#include <vector>

namespace zv::simxform {

inline constexpr int MaxPairs = 20;

struct ReferencePair {
    std::string sourceName;   // trimmed, fitted to 15 display columns
    double x = 0, y = 0;
    std::string targetName;   // as the source name
    double X = 0, Y = 0;
    double w = 0;             // weight
};

// The texts of grid columns 1 to 7 of one row: source name, x, y, target name, X, Y, weight.
using PairRow = std::array<std::string, 7>;

enum class PairProblem {
    None,
    UnequalNames,   // a row with one name and not the other, above the first empty row
    TooFew,         // fewer than two pairs
};
struct PairList {
    std::vector<ReferencePair> pairs;
    PairProblem problem = PairProblem::None;
};
// The pairs of the grid rows, read from the top: the first row with both names blank ends
// the list; numbers are the leading number of their cell (an empty cell is 0).
PairList readPairs(const std::vector<PairRow>& rows);

struct Coefficients {
    double A = 0, B = 0, C = 0, D = 0;
};

// The transformed position of (x, y), unrounded.
struct Transformed {
    double X = 0, Y = 0;
};
Transformed transform(const Coefficients& k, double x, double y);

struct Fit {
    Coefficients k;
    double scale = 1;            // exactly 1 when the scale is held
    double angleDegrees = 0;     // rotation, (-180, 180]
    std::string angleText;       // "   6 19 25.46"
    double sourceX = 0, sourceY = 0;   // weighted centroid of the source points
    double targetX = 0, targetY = 0;   // weighted centroid of the given target points
    std::vector<double> vx, vy, vs;    // residuals, computed minus given
    double mX = 0, mY = 0;             // standard deviations
};

// Fits the pairs (at least two). `holdScale`: rotation and shift only, the scale held at
// exactly 1. Everything is computed before anything is returned, so a caller that shows
// the result changes nothing on a failure. Throws RuntimeError when the fit has no
// answer: all source points equal, all target points equal (no rotation can be taken
// from a zero scale), or weights adding up to 0 (DivisionByZero, Overflow for 0 / 0).
Fit fitPairs(const std::vector<ReferencePair>& pairs, bool holdScale);

// Degrees as the window and the report show a rotation: degrees right-aligned in 4, a
// blank, minutes in 2, a blank, seconds in 5 with 2 decimals; a negative angle under one
// degree shows "-0" as its degrees.
std::string angleText(double degrees);
// A residual as the grid shows it: 3 decimals, no padding ("0.000" for a rounded zero).
std::string residualText(double value);

}  // namespace zv::simxform
