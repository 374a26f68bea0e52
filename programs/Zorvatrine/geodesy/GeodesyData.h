#pragma once
// What the geodetic conversions share: the box a conversion asks its window to show when
// the data file says something it cannot work with, and the field helpers of their data
// files.
#include <optional>
#include <string>
#include <string_view>

namespace zv::zorvatrine::geodesy {

// A message box of a conversion: critical, with OK, titled `title`.
struct DataProblem {
    std::string title;
    std::string text;
};
// What a conversion returns: nothing when it ran to the end, else the box to show.
using CalcOutcome = std::optional<DataProblem>;

// The row number right-aligned in 5 columns.
std::string rowNumber(int number);
// A cell text right-aligned in `width` characters; a longer text keeps its first `width`.
std::string rightIn(std::string_view text, int width);
// A numeric field of a data file: blank reads as 0; anything but a whole number raises
// TypeMismatch (a file edited by hand with text where a number stands).
double fieldNumber(std::string_view item);

// The result boxes of the one-point windows: an angle as "ddd°mm′ss.sss″" (degrees
// without sign, seconds rounded to `decimals`) and a length in 15 columns with 3 decimals
// and "m".
std::string angleBoxText(double degrees, int decimals);
std::string lengthBoxText(double metres);

}  // namespace zv::zorvatrine::geodesy
