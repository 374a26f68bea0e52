/*
 * Turns tablet counts into ground metres for a map sheet whose corners were read twice.
 * cornerDifferences compares the two passes, confirmFrame averages them and fixes the quadratic
 * coefficients, and toGround then solves one quadratic per axis through smallerRoot. confirmFrame
 * has to run before toGround, on the same frame and slots.
 */
#include "DigitizerFrame.h"

#include "calc/sub_Gyaku.h"
#include "text/RuntimeError.h"

#include <cmath>

namespace zv::digitizer {

namespace {

double distance(const TabletPoint& a, const TabletPoint& b)
{
    return zv::calc::sub_Gyaku::Gyaku(b.x - a.x, b.y - a.y).S;
}

}  // namespace

std::array<double, 4> cornerDifferences(const MapFrame& frame, const CornerReadings& readings)
{
    const auto& s = readings.cornerSlots;
    const double ground = zv::calc::sub_Gyaku::Gyaku(frame.X3 - frame.X1, frame.Y3 - frame.Y1).S;
    const double tablet = distance(s[1], s[3]);
    if (frame.Scale == 0 || tablet == 0)
        throw zv::text::RuntimeError::of(zv::text::err::DivisionByZero);
    // Metres on the drawing per count, times 1000. A 500 m diagonal at 1:1000 is 0.5 m; over 20000
    // counts that gives 0.025 mm per count, so readings 4 counts apart differ by 0.1 mm.
    const double mmPerCount = (ground / frame.Scale) / tablet * 1000;
    std::array<double, 4> d{};
    for (int k = 1; k <= 4; ++k)
        d[static_cast<size_t>(k - 1)] = mmPerCount * distance(s[static_cast<size_t>(k)], s[static_cast<size_t>(k + 4)]);
    return d;
}

void confirmFrame(MapFrame& frame, CornerReadings& readings)
{
    auto& s = readings.cornerSlots;
    for (size_t k = 1; k <= 4; ++k) {
        // The mean overwrites the first pass, so a second call on the same slots would drift: 100
        // and 104 give 102, then 103.
        s[k].x = (s[k].x + s[k + 4].x) / 2;
        s[k].y = (s[k].y + s[k + 4].y) / 2;
    }
    const auto &p1 = s[1], &p2 = s[2], &p3 = s[3], &p4 = s[4];
    // Cross products of opposite frame sides; both are zero when the corners form a parallelogram.
    frame.Ku = (p4.x - p1.x) * (p3.y - p2.y) - (p3.x - p2.x) * (p4.y - p1.y);
    frame.Kv = (p2.x - p1.x) * (p3.y - p4.y) - (p3.x - p4.x) * (p2.y - p1.y);
}

double smallerRoot(double a, double b, double c)
{
    const double disc = b * b - 4 * a * c;
    // A NaN passes the comparison with 0, so the finite test is needed to stop it.
    if (disc < 0 || !std::isfinite(disc))
        throw zv::text::RuntimeError::of(zv::text::err::InvalidCall);
    const double root = std::sqrt(disc);
    const double d1 = -b - root, d2 = -b + root;
    // 100000 stands for a root whose denominator vanishes, so the other one wins. With a = 0, b =
    // 1, c = -0.25 the denominators are -2 and 0, and 0.25 is returned.
    const double r1 = std::abs(d1) > 1e-13 ? 2 * c / d1 : 100000;
    const double r2 = std::abs(d2) > 1e-13 ? 2 * c / d2 : 100000;
    return std::abs(r2) <= std::abs(r1) ? r2 : r1;
}

GroundPoint toGround(const MapFrame& frame, const CornerReadings& readings, double x, double y)
{
    const auto& s = readings.cornerSlots;
    const double x1 = s[1].x, y1 = s[1].y, x2 = s[2].x, y2 = s[2].y, x3 = s[3].x, y3 = s[3].y, x4 = s[4].x,
                 y4 = s[4].y;
    const double bu = (x3 - x2 + x1 - x4) * (y - y1) - (x2 - x1) * (y4 - y1) - (y3 - y2 + y1 - y4) * (x - x1) +
                      (y2 - y1) * (x4 - x1);
    const double bv = (x3 - x4 + x1 - x2) * (y - y1) - (y2 - y1) * (x4 - x1) - (y3 - y4 + y1 - y2) * (x - x1) +
                      (x2 - x1) * (y4 - y1);
    const double cu = (y - y1) * (x2 - x1) - (y2 - y1) * (x - x1);
    const double cv = (y - y1) * (x4 - x1) - (y4 - y1) * (x - x1);
    const double u = smallerRoot(frame.Ku, bu, cu);
    const double v = smallerRoot(frame.Kv, bv, cv);
    return {frame.X1 + (frame.X3 - frame.X1) * v, frame.Y1 + (frame.Y3 - frame.Y1) * u};
}

}  // namespace zv::digitizer
