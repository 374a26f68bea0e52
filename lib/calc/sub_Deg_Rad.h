#pragma once
// Degrees to radians by the suite's fixed factor (calc::Rho).

namespace zv::calc::sub_Deg_Rad {

double Deg_Rad(double degrees);

}  // namespace zv::calc::sub_Deg_Rad
