#include "Sankaku.h"

#include "calc/fun_Dbl_Format.h"
#include "calc/Numeric.h"
#include "calc/sub_ArcCos.h"
#include "calc/sub_Hr.h"
#include "text/RuntimeError.h"

#include <cmath>

namespace zv::zorvatrine::plane::Sankaku {

using zv::calc::sub_ArcCos::ArcCos;

namespace {

double radians(double packed) { return zv::calc::sub_Hr::Hr(packed).degrees / zv::calc::Rho; }

}  // namespace

std::optional<Result> Solve(int kind, double v1, double v2, double v3)
{
    Result r;
    double a = v1, b = 0, c = 0;
    if (kind == ThreeSides) {
        b = v2;
        c = v3;
        if (b * c == 0 || c * a == 0 || a * b == 0)
            return std::nullopt;
        const double cosA = (a * a - b * b - c * c) / (-2 * b * c);
        const double cosB = (b * b - c * c - a * a) / (-2 * c * a);
        const double cosC = (c * c - a * a - b * b) / (-2 * a * b);
        if (std::fabs(cosA) > 1 || std::fabs(cosB) > 1 || std::fabs(cosC) > 1) {
            r.noTriangle = true;
            return r;
        }
        r.part[0] = ArcCos(cosA).degrees;
        r.part[1] = ArcCos(cosB).degrees;
        r.part[2] = ArcCos(cosC).degrees;
    } else if (kind == TwoSidesAngle) {
        c = v3;
        const double B = radians(v2);
        const double t = a - c * std::cos(B), u = c * std::sin(B);
        b = std::sqrt(t * t + u * u);
        if (b * c == 0 || a * b == 0)
            return std::nullopt;
        r.part[0] = ArcCos((a * a - b * b - c * c) / (-2 * b * c)).degrees;
        r.part[1] = b;
        r.part[2] = ArcCos((c * c - a * a - b * b) / (-2 * a * b)).degrees;
    } else {
        const double Bdeg = zv::calc::sub_Hr::Hr(v2).degrees, Cdeg = zv::calc::sub_Hr::Hr(v3).degrees;
        const double Adeg = 180 - Bdeg - Cdeg;
        const double sinA = std::sin(Adeg / zv::calc::Rho);
        if (sinA == 0)
            return std::nullopt;
        b = a * std::sin(Bdeg / zv::calc::Rho) / sinA;
        c = a * std::sin(Cdeg / zv::calc::Rho) / sinA;
        r.part[0] = Adeg;
        r.part[1] = b;
        r.part[2] = c;
    }
    const double s = (a + b + c) * 0.5;
    r.area = zv::text::checkedSqrt(s * (s - a) * (s - b) * (s - c));
    return r;
}

std::string SideText(double metres) { return zv::calc::fun_Dbl_Format::Dbl_Format(metres, 16, 6) + " m"; }

std::string AreaText(double area) { return zv::calc::fun_Dbl_Format::Dbl_Format(area, 15, 6) + " ㎡"; }

bool isSide(int kind, int index) { return (kind == TwoSidesAngle && index == 1) || (kind == SideTwoAngles && index > 0); }

}  // namespace zv::zorvatrine::plane::Sankaku
