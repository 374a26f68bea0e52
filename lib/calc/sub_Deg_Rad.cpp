/*
 * Converts by dividing by Rho, the factor the arc functions multiply by.
 */
#include "calc/sub_Deg_Rad.h"

#include "calc/Numeric.h"

namespace zv::calc::sub_Deg_Rad {

double Deg_Rad(double degrees)
{
    return degrees / Rho;
}

}  // namespace zv::calc::sub_Deg_Rad
