/*
 * Turns numbers, angles and lengths into fixed-width text and reads numeric fields back for the
 * geodetic conversions.
 */
#include "GeodesyData.h"

#include "calc/fun_Dbl_Format.h"
#include "calc/sub_HmsCut.h"
#include "text/Cp932.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <cstdlib>
#include <string>

namespace zv::zorvatrine::geodesy {

std::string rowNumber(int number) { return zv::text::padLeft(std::to_string(number), 5); }

std::string rightIn(std::string_view text, int width)
{
    // The cut must come first: below it the width is unsigned, and a longer text would make the
    // subtraction wrap. Widths count bytes, so "12.5" in 7 gets three blanks.
    if (static_cast<int>(text.size()) > width)
        return std::string(text.substr(0, static_cast<size_t>(width)));
    return std::string(static_cast<size_t>(width) - text.size(), ' ') + std::string(text);
}

double fieldNumber(std::string_view item)
{
    const std::string t = zv::text::trimmed(item);
    if (t.empty())
        return 0;
    char* end = nullptr;
    const double v = std::strtod(t.c_str(), &end);
    // strtod also takes hexadecimal, infinity and NaN, so their letters are refused here: "0x10"
    // fails, while "1e3" still reads as 1000.
    if (end != t.c_str() + t.size() || t.find_first_of("xXpPnNiI") != std::string::npos)
        throw zv::text::RuntimeError::of(zv::text::err::TypeMismatch);
    return zv::text::checked(v);
}

std::string angleBoxText(double degrees, int decimals)
{
    // Seconds take two digits, the point and the decimals: 7 columns for 4 decimals.
    const auto h = zv::calc::sub_HmsCut::HmsCut(degrees, decimals);
    return zv::text::padLeft(std::to_string(std::abs(h.D)), 3) + "°" + zv::text::padLeft(std::to_string(h.M), 2) +
           "′" + zv::calc::fun_Dbl_Format::Dbl_Format(h.S, decimals + 3, decimals) + "″";
}

std::string lengthBoxText(double metres) { return zv::calc::fun_Dbl_Format::Dbl_Format(metres, 15, 3) + "m"; }

}  // namespace zv::zorvatrine::geodesy
