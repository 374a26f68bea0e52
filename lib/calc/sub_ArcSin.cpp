/*
 * Computes an arcsine through the arctangent, passing the root, the quotient and the result each
 * through a checked helper.
 */
#include "calc/sub_ArcSin.h"

#include "calc/Numeric.h"
#include "text/RuntimeError.h"

#include <cmath>

namespace zv::calc::sub_ArcSin {

Result ArcSin(double x)
{
    Result r;
    r.radians = text::checked(std::atan(text::checkedDiv(x, text::checkedSqrt(1 - x * x))));
    r.degrees = r.radians * Rho;
    return r;
}

}  // namespace zv::calc::sub_ArcSin
