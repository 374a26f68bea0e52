#pragma once
// A vertical angle as the observation books print it: signed degrees, minutes and
// whole seconds in 9 columns ("+ 5 30  0", "-12 15  0", "  0  0  0").
#include <string>

namespace zv::calc::sub_Str_Koudo {

// Degrees in 3 columns ("+" or "-" and the degrees left-aligned, a blank between the
// sign and a single digit; no sign for exactly 0), then minutes and seconds right-
// aligned in 3 columns each, all rounded to whole seconds and carried. The sign is
// the angle's own, so -0.5 prints "- 0 30  0".
std::string Str_Koudo(double angle);

}  // namespace zv::calc::sub_Str_Koudo
