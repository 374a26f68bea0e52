#include "river/RivsectionKekka.h"

#include "calc/fun_Dbl_Format2.h"
#include "text/Cp932.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

namespace zv::river::RivsectionKekka {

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
    return text::fun_Str_Format::Str_Format(c, 2, 1);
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
    return text::fun_Str_Format::Str_Format(h.name, 10, 0) + "   ," + Dbl_Format2(h.addedDistance, 10, 3) + "," +
           Dbl_Format2(h.leftPileHead, 9, 3) + "," + Dbl_Format2(h.rightPileHead, 9, 3) + "," + Dbl_Format2(h.planHighWater, 9, 3) +
           "," + h.date;
}

int CodeNumber(std::string_view code)
{
    const double v = text::Val(code);
    return v > -2147483648.0 && v < 2147483648.0 ? static_cast<int>(v) : -1;
}

bool IsPileCode(int code) { return code == 1 || code == 12 || code == 18 || code == 52 || code == 53; }

std::string PlainPointLine(const std::string& code, double distance, double height)
{
    return codeField(code) + "," + numbers(distance, height, false);
}

std::vector<std::string> PointLines(const SectionPoint& p)
{
    const std::string code = codeField(p.code);
    const int number = CodeNumber(code);
    const bool numeric = text::trimmed(code).find_first_not_of("0123456789") == std::string::npos;
    const bool blank = (absent(p.distance) && absent(p.ground)) || (numeric && number == 99);
    if (numeric && IsPileCode(number))
        return {" 2," + numbers(p.distance, p.ground, blank), code + "," + numbers(p.distance, p.pileHead, false)};
    return {code + "," + numbers(p.distance, p.ground, blank)};
}

std::vector<std::string> EntrySectionLines(const std::string& station, double addedDistance,
                                           const std::vector<EntryRow>& rows)
{
    auto point = [](const char* code, const EntryRow& r) {
        return code + text::fun_Str_Format::Str_Format(r.distance, 10, 1) + "," + text::fun_Str_Format::Str_Format(r.elevation, 10, 1);
    };
    std::vector<std::string> lines;
    const EntryRow* last = nullptr;
    for (const EntryRow& r : rows) {
        if (text::trimmed(r.distance).empty() && text::trimmed(r.elevation).empty())
            break;
        if (!last) {
            lines.push_back(text::fun_Str_Format::Str_Format(station, 13, 0) + "," + Dbl_Format2(addedDistance, 10, 3) +
                            ",         ,         ,         ,");
            lines.push_back(point("63,", r));
        }
        lines.push_back(point("  ,", r));
        last = &r;
    }
    if (last) {
        lines.push_back(point("63,", *last));
        lines.push_back("99,          ,");
    }
    return lines;
}

}  // namespace zv::river::RivsectionKekka
