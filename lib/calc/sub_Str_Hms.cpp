#include "calc/sub_Str_Hms.h"

#include <cstdio>
#include <cstdlib>

#include "calc/sub_Hms.h"

namespace zv::calc::sub_Str_Hms {

std::string Str_Hms(double degrees)
{
    const sub_Hms::Result r = sub_Hms::Hms(degrees);
    std::string d = std::to_string(std::abs(static_cast<int>(r.Dr)));
    if (degrees < 0)
        d = "-" + d;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%4s%3d%3d", d.c_str(), static_cast<int>(r.Mr),
                  static_cast<int>(r.Sr));
    return buffer;
}

}  // namespace zv::calc::sub_Str_Hms
