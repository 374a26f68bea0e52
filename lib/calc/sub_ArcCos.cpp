/*
 * Computes an arccosine through the arctangent, with the ends of the range kept out of the
 * formula.
 */
#include "calc/sub_ArcCos.h"

#include "calc/Numeric.h"

#include <cmath>
#include <numbers>

namespace zv::calc::sub_ArcCos {

Result ArcCos(double x)
{
    Result r;
    // The strict bound keeps the root above zero, so the quotient stays finite.
    if (std::fabs(x) < 1) {
        r.radians = std::atan(-x / std::sqrt(1 - x * x)) + 2 * std::atan(1.0);
        r.degrees = r.radians * Rho;
    } else if (x == -1) {
        r.radians = std::numbers::pi;
        r.degrees = 180;
    }
    return r;
}

}  // namespace zv::calc::sub_ArcCos
