#include "calc/sub_Kouten_2.h"

#include "calc/Numeric.h"
#include "text/RuntimeError.h"

#include <cmath>

namespace zv::calc::sub_Kouten_2 {

namespace {
bool constantX(double t)
{
    return std::fabs(t - 90) < 1e-13 || std::fabs(t - 270) < 1e-13;
}
}  // namespace

PlanePoint Kouten_2(double X1, double Y1, double T1, double X2, double Y2, double T2)
{
    const bool vertical1 = constantX(T1);
    const bool vertical2 = constantX(T2);
    PlanePoint p;
    if (vertical1 && vertical2)
        return p;
    if (vertical1) {
        const double t2 = std::tan(T2 / Rho);
        p.X = X1;
        p.Y = text::checked((Y2 - t2 * X2) + t2 * X1);
        return p;
    }
    if (vertical2) {
        const double t1 = std::tan(T1 / Rho);
        p.X = X2;
        p.Y = text::checked((Y1 - t1 * X1) + t1 * X2);
        return p;
    }
    const double t1 = std::tan(T1 / Rho);
    const double t2 = std::tan(T2 / Rho);
    if (std::fabs(t1 - t2) < 1e-11)
        return p;
    p.X = text::checked(((Y2 - t2 * X2) - (Y1 - t1 * X1)) / (t1 - t2));
    p.Y = text::checked((Y1 - t1 * X1) + t1 * p.X);
    return p;
}

}  // namespace zv::calc::sub_Kouten_2
