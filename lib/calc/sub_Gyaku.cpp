#include "calc/sub_Gyaku.h"

#include "calc/Numeric.h"
#include "text/RuntimeError.h"

#include <cmath>

namespace zv::calc::sub_Gyaku {

Result Gyaku(double dX, double dY)
{
    constexpr double Eps = 1e-13;
    Result r;
    // Coincident up to and including a sum of 1e-13, so that two differences of half
    // the tolerance each (whose double sum is exactly 1e-13) still count as one point.
    if (std::fabs(dX) + std::fabs(dY) <= Eps)
        return r;

    r.S = text::checked(std::sqrt(dX * dX + dY * dY));
    if (dY > 0 && std::fabs(dX) < Eps) {
        r.T = 90;
    } else if (dY < 0 && std::fabs(dX) < Eps) {
        r.T = 270;
    } else if (std::fabs(dY) < Eps && dX < 0) {
        r.T = 180;
    } else if (std::fabs(dY) < Eps && dX > 0) {
        r.T = 0;
    } else {
        double a = std::atan(text::checked(dY / dX));
        if (dX < 0)
            a += Pi15;
        else if (dY < 0)
            a += TwoPi15;
        r.T = a * Rho;
    }
    return r;
}

}  // namespace zv::calc::sub_Gyaku
