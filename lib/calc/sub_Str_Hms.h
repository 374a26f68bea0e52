#pragma once
// An angle as 10 columns of degrees, minutes and whole seconds: "  35  4 23".
#include <string>

namespace zv::calc::sub_Str_Hms {

// Degrees right-aligned in 4 columns with "-" directly before the digits for an angle
// below 0 (-0.5 gives "  -0 30  0"), then minutes and seconds in 3 columns each.
std::string Str_Hms(double degrees);

}  // namespace zv::calc::sub_Str_Hms
