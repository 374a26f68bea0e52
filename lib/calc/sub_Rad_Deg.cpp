/*
 * Scales the angle by Rho alone, with no wrapping into a range.
 */
#include "calc/sub_Rad_Deg.h"

#include "calc/Numeric.h"

namespace zv::calc::sub_Rad_Deg {

double Rad_Deg(double radians)
{
    return radians * Rho;
}

}  // namespace zv::calc::sub_Rad_Deg
