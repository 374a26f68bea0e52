#pragma once
// Radians to degrees by the suite's fixed factor (calc::Rho).

namespace zv::calc::sub_Rad_Deg {

double Rad_Deg(double radians);

}  // namespace zv::calc::sub_Rad_Deg
