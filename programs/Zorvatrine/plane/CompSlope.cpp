/*
 * Computes the composite of two slopes and writes a ratio in 割分厘. Compute turns both slopes into
 * horizontal runs for a unit rise, builds the triangle they span and reads the composite run and
 * the two angles from it. It asks inOneLine before dividing by sin c, because that division cannot
 * be relied on to fail by itself. WariText stands apart and only formats.
 */
#include "CompSlope.h"

#include "calc/Numeric.h"
#include "calc/sub_ArcCos.h"
#include "calc/sub_Hr.h"
#include "text/RuntimeError.h"

#include <cmath>
#include <cstdio>

namespace zv::zorvatrine::plane::CompSlope {

namespace {

double degrees(double packed) { return zv::calc::sub_Hr::Hr(packed).degrees; }

}  // namespace

Result Compute(double thetaPacked, double i1, double i2, int unit)
{
    const double theta = degrees(thetaPacked);
    const double s1 = std::fabs(i1), s2 = std::fabs(i2);
    double k1 = s1, k2 = s2;
    // Ratios already are runs per unit of rise; only angles need 1 / tan. A ratio of 0 passes here
    // and makes 2 * a * n or 2 * b * n zero further down.
    if (unit == Angle) {
        k1 = zv::text::checkedDiv(1, std::tan(degrees(s1) / zv::calc::Rho));
        k2 = zv::text::checkedDiv(1, std::tan(degrees(s2) / zv::calc::Rho));
    }
    const double c = (theta < 180 ? 180 - theta : theta - 180) / zv::calc::Rho;
    // The packed angle's rounding leaves sin c a hair from 0 at 180: the division by it
    // would then give a composite slope of nothing instead of stopping.
    if (inOneLine(thetaPacked))
        throw zv::text::RuntimeError::of(zv::text::err::DivisionByZero);
    const double a = zv::text::checkedDiv(k1, std::sin(c));
    const double b = zv::text::checkedDiv(k2, std::sin(c));
    const double n = zv::text::checkedSqrt(b * b + a * a - 2 * a * b * std::cos(c));
    using zv::calc::sub_ArcCos::ArcCos;
    const double P = ArcCos(zv::text::checkedDiv(a * a + n * n - b * b, 2 * a * n)).degrees;
    const double Q = ArcCos(zv::text::checkedDiv(b * b + n * n - a * a, 2 * b * n)).degrees;
    Result r;
    // Both cases keep alpha + beta = 360 - theta. With equal slopes, P = Q = 45 at theta 90 (c =
    // 90) gives 135 + 135 = 270; at theta 270 it gives 45 + 45 = 90.
    if (theta < 180) {
        r.alpha = c * zv::calc::Rho + P;
        r.beta = c * zv::calc::Rho + Q;
    } else {
        r.alpha = Q;
        r.beta = P;
    }
    r.gamma = unit == Angle ? std::atan(zv::text::checkedDiv(1, n)) * zv::calc::Rho : n;
    return r;
}

bool inOneLine(double thetaPacked)
{
    // A thousandth of a second, the finest angle typed, is 2.8e-7 degrees.
    const double theta = degrees(thetaPacked);
    // The limit lies far below the sine of that finest angle, about 4.9e-9, so a typed theta just
    // off 180 still counts as usable.
    return std::fabs(std::sin(theta / zv::calc::Rho)) < 1e-12;
}

std::string WariText(double ratio)
{
    // The small addition keeps exact digits from dropping by one: 1.4 - 1 is held just under 0.4,
    // and times 10 would be cut to 3 instead of 4.
    const double x = ratio + 1e-13;
    const int wari = zv::calc::intToInt16(x);
    const int bu = zv::calc::intToInt16((x - wari) * 10);
    const double r = (x - wari - bu * 0.1) * 100;
    const int rin = zv::calc::intToInt16(r);
    const int t = zv::calc::intToInt32((r - rin) * 1000 + 0.5);
    char thousandths[16];
    std::snprintf(thousandths, sizeof thousandths, "%03d", t);
    std::string out = " ";
    if (wari != 0)
        out += std::to_string(wari) + "割 ";
    return out + std::to_string(bu) + "分 " + std::to_string(rin) + "厘 " + thousandths;
}

}  // namespace zv::zorvatrine::plane::CompSlope
