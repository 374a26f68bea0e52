#pragma once
// The map frame of the digitizer: the ground coordinates of two opposite frame corners
// (1 lower left, 3 upper right; 2 is (X3, Y1), 4 is (X1, Y3)), the four corners read
// twice on the tablet, their differences on the drawing, and the bilinear map from
// tablet counts to ground metres over the averaged corners.
//
// Method: the four averaged corner readings span a bilinear map from the unit square (u
// east, v north) to the tablet; a reading's u and v are the roots of the two quadratics
// that invert it (the root of smaller magnitude, in the form that stays exact when the
// frame is a parallelogram and the quadratic term vanishes), and the ground point is X1 +
// (X3 - X1) v, Y1 + (Y3 - Y1) u.
//
// Validity: readings inside the frame (or near it) of a frame whose corners were read in
// order; a reading the inverse cannot reach (a negative discriminant) is refused.
//
// Accuracy: exact for the bilinear map, to rounding; the map takes out a uniform scale,
// shear and a trapezoidal distortion of the sheet, not a warp within it; the result is as
// good as the readings (a count is 1/40000 m on the drawing) and the frame corners.
#include <array>

namespace zv::digitizer {

struct MapFrame {
    double X1 = 0, Y1 = 0, X3 = 0, Y3 = 0;   // ground metres
    double Scale = 0;                        // N of 1:N
    double Ku = 0, Kv = 0;                   // fixed when the frame is confirmed
};

struct TabletPoint {
    double x = 0, y = 0;
};

// Slots 1 to 4: corners 1 to 4 of the first pass, 5 to 8 of the second (slot 0 unused).
struct CornerReadings {
    std::array<TabletPoint, 9> cornerSlots{};
    int CornerCount = 0;
};

// Millimetres on the drawing between the two readings of each corner (corners 1 to 4
// at indexes 0 to 3), the tablet counts scaled by the ground and tablet diagonals of the
// first pass. Throws zv::text::RuntimeError DivisionByZero for a zero scale or diagonal.
std::array<double, 4> cornerDifferences(const MapFrame& frame, const CornerReadings& readings);

// Averages the two passes into cornerSlots 1 to 4 and fixes Ku and Kv.
void confirmFrame(MapFrame& frame, CornerReadings& readings);

// The root of a t^2 + b t + c = 0 of the smaller magnitude, in the form 2c / (-b -+ sqrt)
// that also serves a = 0. Throws zv::text::RuntimeError InvalidCall for a negative discriminant.
double smallerRoot(double a, double b, double c);

struct GroundPoint {
    double X = 0, Y = 0;
};
// The ground point of a tablet reading within the confirmed frame.
GroundPoint toGround(const MapFrame& frame, const CornerReadings& readings, double x, double y);

}  // namespace zv::digitizer
