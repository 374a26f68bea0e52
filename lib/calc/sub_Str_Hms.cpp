/*
 * Splits an angle with Hms and pads the parts to fixed columns. Str_Hms prints the set already
 * rounded to whole seconds; the other two split the angle's size, format the fractional seconds
 * themselves and leave any sign to the caller or the prefix.
 */
#include "calc/sub_Str_Hms.h"

#include "calc/fun_Dbl_Format.h"
#include "calc/sub_Hms.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace zv::calc::sub_Str_Hms {

std::string Str_Hms(double degrees)
{
    const sub_Hms::Result r = sub_Hms::Hms(degrees);
    std::string d = std::to_string(std::abs(static_cast<int>(r.Dr)));
    // The sign comes from the angle because whole degrees lose it: -0.5 has Dr = 0.
    if (degrees < 0)
        d = "-" + d;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%4s%3d%3d", d.c_str(), static_cast<int>(r.Mr),
                  static_cast<int>(r.Sr));
    return buffer;
}

namespace {

// Pads without cutting, so "-123" stays four columns wide.
std::string right3(const std::string& s) { return s.size() >= 3 ? s : std::string(3 - s.size(), ' ') + s; }

}  // namespace

std::string Str_Hms2(double degrees)
{
    const sub_Hms::Result h = sub_Hms::Hms(std::fabs(degrees));
    return right3(std::to_string(h.D)) + right3(std::to_string(h.M)) + fun_Dbl_Format::Dbl_Format(h.S, 6, 2);
}

std::string Str_Hms2Signed(double degrees)
{
    const sub_Hms::Result h = sub_Hms::Hms(std::fabs(degrees));
    return right3((degrees < 0 ? "-" : "+") + std::to_string(h.D)) + right3(std::to_string(h.M)) +
           fun_Dbl_Format::Dbl_Format(h.S, 6, 2);
}

}  // namespace zv::calc::sub_Str_Hms
