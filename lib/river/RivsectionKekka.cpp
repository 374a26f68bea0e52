/*
 * Turns station and point values into the comma-separated lines of the section results, without
 * reading or writing a file. Calculated sections use HeaderLine and then PointLines or
 * PlainPointLine for the points; both share codeField and numbers, so their widths and refusals
 * agree. Hand-typed sections use EntrySectionLines, which pads the cell texts without converting
 * them and adds the closing 99 line itself.
 */
#include "river/RivsectionKekka.h"

#include "calc/FittedNumber.h"
#include "calc/fun_Dbl_Format2.h"
#include "text/Cp932.h"
#include "text/fun_Str_Format.h"
#include "text/fun_Str_Length.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

namespace zv::river::RivsectionKekka {

namespace {

using calc::fun_Dbl_Format2::Dbl_Format2;

std::string kekkaStationSubject(std::string_view station) { return "測点「" + text::trimmed(station) + "」"; }

std::string codeField(std::string_view station, const std::string& code)
{
    // Blanks inside the code are dropped too, so "1 2" becomes "12"; a code with nothing left is
    // written as 0.
    std::string c;
    for (char ch : code)
        if (ch != ' ')
            c += ch;
    if (c.empty())
        c = "0";
    // A longer code would be cut into another code, a comma would split the line.
    if (text::fun_Str_Length::Str_Length(c) > 2 || c.find(',') != std::string::npos)
        throw text::RuntimeError(text::err::Overflow, kekkaStationSubject(station) + "の点のコード「" + c +
                                                          "」は 2 桁の欄に書けません。");
    return text::fun_Str_Format::Str_Format(c, 2, 1);
}

std::string numbers(std::string_view station, const std::string& code, double distance, double elevation, bool blank)
{
    if (blank)
        return std::string(10, ' ') + "," + std::string(10, ' ');
    const std::string who = kekkaStationSubject(station) + "の点（コード " + text::trimmed(code) + "）";
    return calc::numberInField(distance, 10, 3, who, "横断距離") + "," + calc::numberInField(elevation, 10, 3, who, "標高");
}

// The bounds are strict: 0.0001 itself counts as a value.
bool absent(double v) { return v < 0.0001 && v > -0.0001; }

}  // namespace

std::string HeaderLine(const StationHeader& h)
{
    const std::string who = kekkaStationSubject(h.name);
    // SectionResultReader wants exactly six items in a header, so a comma in the name would shift
    // the numbers and get the line refused.
    if (h.name.find(',') != std::string::npos)
        throw text::RuntimeError(text::err::InvalidCall, who + "の名前にカンマがあり、書けません。");
    if (h.date.find(',') != std::string::npos)
        throw text::RuntimeError(text::err::InvalidCall, who + "の測量年月日「" + h.date + "」にカンマがあり、書けません。");
    return text::fun_Str_Format::Str_Format(h.name, 10, 0) + "   ," + calc::numberInField(h.addedDistance, 10, 3, who, "追加距離") +
           "," + calc::numberInField(h.leftPileHead, 9, 3, who, "左岸杭高") + "," +
           calc::numberInField(h.rightPileHead, 9, 3, who, "右岸杭高") + "," +
           calc::numberInField(h.planHighWater, 9, 3, who, "計画高水位") + "," + h.date;
}

int CodeNumber(std::string_view code)
{
    const double v = text::Val(code);
    // The cast drops a fraction, so "12.7" gives 12.
    return v > -2147483648.0 && v < 2147483648.0 ? static_cast<int>(v) : -1;
}

bool IsPileCode(int code) { return code == 1 || code == 12 || code == 18 || code == 52 || code == 53; }

std::string PlainPointLine(std::string_view station, const std::string& code, double distance, double height)
{
    return codeField(station, code) + "," + numbers(station, code, distance, height, false);
}

std::vector<std::string> PointLines(std::string_view station, const SectionPoint& p)
{
    const std::string code = codeField(station, p.code);
    const int number = CodeNumber(code);
    // Only a code of digits alone may act as a pile or as 99: "1A" has the leading number 1 but
    // stays an ordinary point.
    const bool numeric = text::trimmed(code).find_first_not_of("0123456789") == std::string::npos;
    const bool blank = (absent(p.distance) && absent(p.ground)) || (numeric && number == 99);
    // Code 12 with ground 3.2 and head 4.1 gives a " 2" line at 3.200, then a "12" line at 4.100,
    // both at the same distance. The head line keeps its numbers even where the ground line is
    // blank.
    if (numeric && IsPileCode(number))
        return {" 2," + numbers(station, code, p.distance, p.ground, blank),
                code + "," + numbers(station, code, p.distance, p.pileHead, false)};
    return {code + "," + numbers(station, code, p.distance, p.ground, blank)};
}

std::vector<std::string> EntrySectionLines(const std::string& station, double addedDistance,
                                           const std::vector<EntryRow>& rows)
{
    auto point = [](const char* code, const EntryRow& r) {
        return code + text::fun_Str_Format::Str_Format(r.distance, 10, 1) + "," + text::fun_Str_Format::Str_Format(r.elevation, 10, 1);
    };
    std::vector<std::string> lines;
    // Points into rows at the latest point taken; while it is null, no header has been written.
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
    // Two rows give six lines: header, 63, both points, 63, 99. A single row is flagged twice and
    // gives five.
    if (last) {
        lines.push_back(point("63,", *last));
        lines.push_back("99,          ,");
    }
    return lines;
}

}  // namespace zv::river::RivsectionKekka
