#include "LineIntersections.h"

#include "site/TrvCoordinateLimit.h"

#include <cmath>
#include <initializer_list>
#include <numbers>

namespace zv::prepcalc::LineIntersections {

namespace {

// Nearly parallel lines meet far away, and there every digit of the answer comes from the
// small angle between them: computed from the coordinates themselves (5 or 6 digits before
// the point) or from slopes, a tilt of 1e-10 rad keeps none of them. Here each line is
// taken relative to one of the given points, the differences of coordinates are kept
// exactly (as a sum of two doubles) and the cross products that measure the angle are
// summed without rounding, so the intersection is the one of the coordinates as given.

// A number held as the unevaluated sum hi + lo.
struct Pair {
    double hi = 0, lo = 0;
};

// a + b exactly.
Pair twoSum(double a, double b)
{
    const double s = a + b;
    const double bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

// b - a exactly: the component of a vector between two given coordinates.
Pair difference(double a, double b) { return twoSum(b, -a); }

// A sum of many doubles carried in two, accurate far below the last digit of any term.
class Accumulator {
public:
    void add(double v)
    {
        const Pair s = twoSum(hi_, v);
        hi_ = s.hi;
        lo_ += s.lo;
    }
    void addProduct(double a, double b)
    {
        const double p = a * b;
        add(p);
        add(std::fma(a, b, -p));
    }
    double value() const { return hi_ + lo_; }

private:
    double hi_ = 0, lo_ = 0;
};

struct Vector {
    Pair x, y;
};

Vector between(const PlanePoint& a, const PlanePoint& b) { return {difference(a.X, b.X), difference(a.Y, b.Y)}; }
Vector exactly(double x, double y) { return {{x, 0}, {y, 0}}; }

// a.x * b.y - a.y * b.x, rounded once at the end.
double cross(const Vector& a, const Vector& b)
{
    Accumulator sum;
    for (const double ax : {a.x.hi, a.x.lo})
        for (const double by : {b.y.hi, b.y.lo}) sum.addProduct(ax, by);
    for (const double ay : {a.y.hi, a.y.lo})
        for (const double bx : {b.x.hi, b.x.lo}) sum.addProduct(-ay, bx);
    return sum.value();
}

// Degrees to radians with pi to the last bit: a direction turned by the rounding of a
// shorter constant moves a far intersection by millimetres.
double radians(double degrees) { return degrees * (std::numbers::pi / 180); }

Vector unit(double degrees)
{
    const double r = radians(degrees);
    return exactly(std::cos(r), std::sin(r));
}

double approx(const Pair& p) { return p.hi + p.lo; }

// The point file holds no coordinate beyond this; an intersection there is none a
// surveyor can register, and lines that meet only there are reported as not meeting.
bool within(const PlanePoint& p)
{
    return std::isfinite(p.X) && std::isfinite(p.Y) && std::fabs(p.X) <= site::TrvCoordinateLimit &&
           std::fabs(p.Y) <= site::TrvCoordinateLimit;
}

// Where the line through `origin` + `start` in direction u meets the line through
// `origin` + `other` in direction v: `start` and `other` are offsets from the given
// point `origin`; `uv` is cross(u, v) when the caller has it more exactly than from
// the components (two typed directions). (0, 0) when they do not meet within the file.
PlanePoint meet(const PlanePoint& origin, const Vector& start, const Vector& u, const Vector& other, const Vector& v,
                double uv)
{
    if (uv == 0 || !std::isfinite(uv))
        return {};
    const Vector d{twoSum(other.x.hi, -start.x.hi), twoSum(other.y.hi, -start.y.hi)};
    const Vector dd{{d.x.hi, d.x.lo + other.x.lo - start.x.lo}, {d.y.hi, d.y.lo + other.y.lo - start.y.lo}};
    const double s = cross(dd, v) / uv;
    if (!std::isfinite(s))
        return {};
    const PlanePoint p{origin.X + (approx(start.x) + s * approx(u.x)), origin.Y + (approx(start.y) + s * approx(u.y))};
    return within(p) ? p : PlanePoint{};
}

PlanePoint meet(const PlanePoint& origin, const Vector& start, const Vector& u, const Vector& other, const Vector& v)
{
    return meet(origin, start, u, other, v, cross(u, v));
}

bool zero(const Vector& v) { return v.x.hi == 0 && v.x.lo == 0 && v.y.hi == 0 && v.y.lo == 0; }

}  // namespace

bool noIntersection(const PlanePoint& p) { return std::fabs(p.X) + std::fabs(p.Y) < 1e-6; }

PlanePoint twoPointsTwoDirections(const PlanePoint& p1, double t1, const PlanePoint& p2, double t2)
{
    // cross(dir t1, dir t2) = sin(t2 - t1), taken from the difference of the angles: from
    // the components it would keep only the digits the two sines and cosines share.
    // Directions a multiple of 180 degrees apart are parallel exactly.
    const double diff = t2 - t1;
    const double turns = std::nearbyint(diff / 180);
    const double rest = diff - 180 * turns;
    const double sign = std::fmod(std::fabs(turns), 2) == 0 ? 1 : -1;
    const double uv = rest == 0 ? 0 : sign * std::sin(radians(rest));
    return meet(p1, exactly(0, 0), unit(t1), between(p1, p2), unit(t2), uv);
}

PlanePoint threePointsOneDirection(const PlanePoint& p1, const PlanePoint& p2, const PlanePoint& p3, double t3)
{
    Vector u = between(p2, p1);
    if (zero(u)) u = exactly(1, 0);   // no line through one point: it runs north
    return meet(p2, exactly(0, 0), u, between(p2, p3), unit(t3));
}

PlanePoint perpendicularFoot(const PlanePoint& p1, const PlanePoint& p2, const PlanePoint& p3)
{
    Vector u = between(p2, p1);
    if (zero(u)) u = exactly(1, 0);
    const Vector v{{-u.y.hi, -u.y.lo}, u.x};   // at right angles
    return meet(p2, exactly(0, 0), u, between(p2, p3), v);
}

PlanePoint parallelOffsets(const PlanePoint& p1, double w1, const PlanePoint& p2, const PlanePoint& p3, double w2)
{
    // Both lines taken at p2, each moved to the right of its travel by its offset.
    const Vector u = between(p1, p2);
    const Vector v = between(p2, p3);
    const double lu = std::hypot(approx(u.x), approx(u.y));
    const double lv = std::hypot(approx(v.x), approx(v.y));
    if (lu == 0 || lv == 0)
        return {};
    const Vector a = exactly(-w1 * approx(u.y) / lu, w1 * approx(u.x) / lu);
    const Vector b = exactly(-w2 * approx(v.y) / lv, w2 * approx(v.x) / lv);
    return meet(p2, a, u, b, v);
}

PlanePoint fourPoints(const PlanePoint& p1, const PlanePoint& p2, const PlanePoint& p3, const PlanePoint& p4)
{
    const Vector u = between(p1, p2);
    const Vector v = between(p3, p4);
    if (zero(u) || zero(v))
        return {};
    return meet(p1, exactly(0, 0), u, between(p1, p3), v);
}

PlanePoint bisectors(const PlanePoint& p1, const PlanePoint& p2, const PlanePoint& p3)
{
    // Relative to p2, with a = p1 - p2 and b = p3 - p2 the centre c solves 2 a.c = |a|²
    // and 2 b.c = |b|²; the determinant is the cross product that vanishes as the points
    // come onto one line, summed exactly like those of the lines.
    const Vector a = between(p2, p1);
    const Vector b = between(p2, p3);
    const double det = 2 * cross(a, b);
    if (det == 0 || !std::isfinite(det))
        return {};
    const double ax = approx(a.x), ay = approx(a.y), bx = approx(b.x), by = approx(b.y);
    const double aa = ax * ax + ay * ay, bb = bx * bx + by * by;
    const PlanePoint p{p2.X + (by * aa - ay * bb) / det, p2.Y + (ax * bb - bx * aa) / det};
    return within(p) ? p : PlanePoint{};
}

}  // namespace zv::prepcalc::LineIntersections
