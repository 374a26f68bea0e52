#include "section/RivsectionKekka.h"

#include "calc/fun_Dbl_Format2.h"
#include "calc/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

namespace zv::section::RivsectionKekka {

namespace {

using calc::fun_Dbl_Format2::Dbl_Format2;

std::string codeField(const std::string& code)
{
    std::string c;
    for (char ch : code)
        if (ch != ' ')
            c += ch;
    if (c.empty())
        c = "0";
    return calc::fun_Str_Format::Str_Format(c, 2, 1);
}

std::string numbers(double distance, double elevation, bool blank)
{
    if (blank)
        return std::string(10, ' ') + "," + std::string(10, ' ');
    return Dbl_Format2(distance, 10, 3) + "," + Dbl_Format2(elevation, 10, 3);
}

bool absent(double v) { return v < 0.0001 && v > -0.0001; }

}  // namespace

std::string HeaderLine(const StationHeader& h)
{
    return calc::fun_Str_Format::Str_Format(h.name, 10, 0) + "   ," + Dbl_Format2(h.addedDistance, 10, 3) + "," +
           Dbl_Format2(h.leftPileHead, 9, 3) + "," + Dbl_Format2(h.rightPileHead, 9, 3) + "," + Dbl_Format2(h.planHighWater, 9, 3) +
           "," + h.date;
}

bool IsPileCode(int code) { return code == 1 || code == 12 || code == 18 || code == 52 || code == 53; }

std::string PlainPointLine(const std::string& code, double distance, double height)
{
    return codeField(code) + "," + numbers(distance, height, false);
}

std::vector<std::string> PointLines(const SectionPoint& p)
{
    const std::string code = codeField(p.code);
    const int number = static_cast<int>(text::Val(code));
    const bool numeric = text::trimmed(code).find_first_not_of("0123456789") == std::string::npos;
    const bool blank = (absent(p.distance) && absent(p.ground)) || (numeric && number == 99);
    if (numeric && IsPileCode(number))
        return {" 2," + numbers(p.distance, p.ground, blank), code + "," + numbers(p.distance, p.pileHead, false)};
    return {code + "," + numbers(p.distance, p.ground, blank)};
}

}  // namespace zv::section::RivsectionKekka
