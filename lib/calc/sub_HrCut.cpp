/*
 * Splits the magnitude into rounded fields and joins them again as decimal degrees. The sign is
 * applied to the sum, since zero degrees could not carry it for -0.5.
 */
#include "calc/sub_HrCut.h"

#include "calc/Numeric.h"
#include "calc/sub_HmsCut.h"

#include <cmath>

namespace zv::calc::sub_HrCut {

double HrCut(double degrees, int decimals)
{
    const int s = signOf(degrees);
    const sub_HmsCut::Result parts = sub_HmsCut::HmsCut(std::fabs(degrees), decimals);
    return s * (parts.D + parts.M / 60.0 + parts.S / 3600.0);
}

}  // namespace zv::calc::sub_HrCut
