#include "river/bas_RivsectionPitch.h"

#include "calc/FittedNumber.h"
#include "river/RivsectionKekka.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <cmath>

namespace zv::river::bas_RivsectionPitch {

namespace {

constexpr double kTolerance = 0.0001;
// Positions are counted in whole pitches; a count beyond this is no section distance.
constexpr double kMaxPitchCount = 32767;

bool near(double a, double b) { return std::fabs(a - b) < kTolerance; }

bool isPileLine(const std::string& code)
{
    const int c = RivsectionKekka::CodeNumber(code);
    return c == 1 || c == 12 || c == 18 || c == 52 || c == 53;
}

bool isEndLine(const std::string& code) { return text::trimmed(code) == "99"; }

// The first pitch position after x.
double firstPosition(double x, double p)
{
    if (x >= 0)
        return (std::floor(x / p) + 1) * p;
    double next = -std::floor(std::fabs(x) / p) * p;
    if (near(next, x))
        next += p;
    return next;
}

}  // namespace

double LimitPitch(double pitch)
{
    if (!(pitch >= 1.0))   // below 1, or not a number
        return 1.0;
    if (pitch > 100.0)
        return 100.0;
    return pitch;
}

std::string WritePoint(const std::string& code, double distance, double height)
{
    const std::string c = text::fun_Str_Format::Str_Format(text::trimmed(code), 2, 1);
    if (isEndLine(code))
        return c + "," + std::string(10, ' ') + "," + std::string(10, ' ');
    // Read back by the section reader: a number its field would cut is refused.
    const std::string who = "点（コード " + text::trimmed(code) + "）";
    return c + "," + calc::numberInField(distance, 10, 3, who, "横断距離") + "," +
           calc::numberInField(height, 10, 3, who, "標高");
}

void FillSegment(double x1, double y1, double x2, double y2, double& next, double p, std::vector<std::string>& out)
{
    if (std::fabs(x2 - x1) < kTolerance)
        return;
    while (!(near(next, x2) || next > x2)) {
        out.push_back(WritePoint(" 0", next, y1 + (next - x1) * (y2 - y1) / (x2 - x1)));
        next += p;
        // Stepping never lands on the distance 0 itself.
        if (near(next, 0))
            next += p;
    }
}

std::vector<std::string> PitchStation(const std::vector<SectionPointLine>& points, double p)
{
    std::vector<std::string> out;
    if (points.empty())
        return out;
    for (const SectionPointLine& point : points)
        if (std::fabs(point.distance) / p > kMaxPitchCount)
            throw text::RuntimeError(text::err::Overflow, sectionResultLineError(point.line, "距離がピッチ割できる範囲を超えています。"));
    out.push_back(WritePoint(points[0].code, points[0].distance, points[0].elevation));
    for (size_t j = 0; j + 1 < points.size(); ++j) {
        const SectionPointLine& a = points[j];
        const SectionPointLine& b = points[j + 1];
        // The "99" line reads as 0 / 0 but is no ground point: nothing is interpolated
        // towards it.
        const bool toEnd = isEndLine(b.code);
        double next = firstPosition(a.distance, p);
        if (isPileLine(a.code)) {
            // A pile line stands on the ground point before it: the segment runs from
            // that point. A pile line opening a section has none, so it adds nothing.
            if (j > 0 && !toEnd) {
                const SectionPointLine& ground = points[j - 1];
                FillSegment(ground.distance, ground.elevation, b.distance, b.elevation, next, p, out);
            }
        } else if (!isPileLine(b.code) && !toEnd && a.distance <= b.distance && !near(next, b.distance) &&
                   next < b.distance) {
            FillSegment(a.distance, a.elevation, b.distance, b.elevation, next, p, out);
        }
        out.push_back(WritePoint(b.code, b.distance, b.elevation));
    }
    return out;
}

void RivsectionPitch(const std::filesystem::path& siteFolder, double p)
{
    p = LimitPitch(p);
    SectionResultReader reader(siteFolder);
    std::vector<std::string> lines{reader.lastLine()};
    while (true) {
        const std::optional<SectionStationHeader> header = reader.nextHeader();
        const std::string& raw = reader.lastLine();
        const size_t comma = raw.find(',');
        const std::string rest = comma == std::string::npos ? std::string() : raw.substr(comma + 1);
        if (!header) {
            lines.push_back("," + rest);
            break;
        }
        lines.push_back(text::fun_Str_Format::Str_Format(header->name, 10, 0) + "   ," + rest);
        std::vector<SectionPointLine> points;
        do
            points.push_back(reader.nextPoint(header->name));
        while (!isEndLine(points.back().code));
        // The divided points lie between those of the station: a station whose own points
        // fit their fields gives lines that fit. One that does not (a hand-edited file) is
        // refused naming the station.
        for (const SectionPointLine& point : points)
            if (!isEndLine(point.code)) {
                const std::string who = "測点「" + header->name + "」の点（コード " + point.code + "）";
                calc::numberInField(point.distance, 10, 3, who, "横断距離");
                calc::numberInField(point.elevation, 10, 3, who, "標高");
            }
        for (std::string& line : PitchStation(points, p))
            lines.push_back(std::move(line));
    }
    text::TextWriter out(text::sitePath(siteFolder, kPitchFile));
    for (const std::string& line : lines)
        out.line(line);
    out.close();
}

}  // namespace zv::river::bas_RivsectionPitch
