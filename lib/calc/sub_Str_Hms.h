#pragma once
// An angle as 10 columns of degrees, minutes and whole seconds: "  35  4 23".
#include <string>

namespace zv::calc::sub_Str_Hms {

// Degrees right-aligned in 4 columns with "-" directly before the digits for an angle
// below 0 (-0.5 gives "  -0 30  0"), then minutes and seconds in 3 columns each.
std::string Str_Hms(double degrees);

// The size of an angle as degrees and minutes in 3 columns each and seconds with two
// decimals in 6 ("  1 23 45.67"), as the direction-angle computations print them.
std::string Str_Hms2(double degrees);
// The same with the sign before the degrees ("+1" or "-1" right-aligned in 3), as a
// correction angle is printed.
std::string Str_Hms2Signed(double degrees);

}  // namespace zv::calc::sub_Str_Hms
