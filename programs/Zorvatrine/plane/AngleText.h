#pragma once
// The angle text of the keyboard calculators' result boxes: a space, the degrees in 3
// columns with "°", the minutes in 2 with "′", the seconds with 3 decimals in 6 with "″"
// (136.5 degrees: " 136°30′ 0.000″").
#include <string>

namespace zv::zorvatrine::plane {

std::string dmsText(double degrees);

}  // namespace zv::zorvatrine::plane
