#include "calc/sub_Str_Koudo.h"

#include "calc/sub_Hms.h"

#include <cstdlib>

namespace zv::calc::sub_Str_Koudo {

namespace {

// Padding only: a field never cuts its number (an angle of 100° or more takes a
// column more rather than printing wrong degrees).
std::string left(std::string s, size_t width)
{
    if (s.size() < width)
        s.append(width - s.size(), ' ');
    return s;
}

std::string right(std::string s, size_t width)
{
    if (s.size() < width)
        s.insert(0, width - s.size(), ' ');
    return s;
}

}  // namespace

std::string Str_Koudo(double angle)
{
    const auto hms = calc::sub_Hms::Hms(angle);
    const std::string d = std::to_string(std::abs(static_cast<int>(hms.Dr)));
    const std::string gap = d.size() < 2 ? " " : "";
    std::string degrees;
    if (angle > 0)
        degrees = left("+" + gap + d, 3);
    else if (angle < 0)
        degrees = left("-" + gap + d, 3);
    else
        degrees = right(d, 3);
    return degrees + right(std::to_string(static_cast<int>(hms.Mr)), 3) +
           right(std::to_string(static_cast<int>(hms.Sr)), 3);
}

}  // namespace zv::calc::sub_Str_Koudo
