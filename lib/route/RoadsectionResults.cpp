#include "route/RoadsectionResults.h"

#include "calc/FittedNumber.h"
#include "calc/fun_Dbl_Format2.h"
#include "route/ProfileFiles.h"
#include "site/ItemParsing.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/TextChecks.h"

#include <algorithm>
#include <cmath>

namespace zv::route {

namespace {

using calc::fun_Dbl_Format2::Dbl_Format2;

bool blankValue(double v) { return v < 0.0001 && v > -0.0001; }

// The surface and structure codes whose pairs a left-side point writes exchanged.
bool isSurfaceCode(std::string_view code)
{
    static constexpr std::string_view kCodes[] = {"WL", "KO", "NE", "NO", "MO", "HO", "SO", "TE", "MU",
                                                  "IE", "TO", "FT", "JA", "BR", "IS", "GA", "AS", "CO"};
    return std::find(std::begin(kCodes), std::end(kCodes), code) != std::end(kCodes);
}

// The fields of a line, at least `count` of them (missing ones empty).
std::vector<std::string> fields(std::string_view line, size_t count)
{
    std::vector<std::string> v = text::lineItems(line);
    if (v.size() < count)
        v.resize(count);
    return v;
}

// A station or point line holds its four fields, blank or not (a comma at its end stands
// before one more, empty, field): a line cut short is refused, never read with zeros.
void requireFields(const std::string& line, size_t lineNo)
{
    if (const std::size_t n = text::inputItemCount(line); n < 4)
        throw text::badLine(kRoadsectionKekkaFile, lineNo, "（項目が 4 個のはずが " + std::to_string(n) + " 個です）");
}

// A station name or point code, trimmed: one longer than any field of the layout (a
// line of another file pasted in) is refused naming its line.
std::string textField(const std::string& item, size_t lineNo, size_t index)
{
    std::string t = text::trimmed(item);
    if (t.size() > text::LineItems::kMaxNameBytes)
        throw text::badLine(kRoadsectionKekkaFile, lineNo, "（" + std::to_string(index + 1) + " 番目の項目が長すぎます）");
    return t;
}

double numberField(const std::string& item, size_t lineNo)
{
    try {
        return site::itemToDouble(item);
    } catch (const text::RuntimeError& e) {
        if (e.number() == text::err::TypeMismatch)
            throw text::badLine(kRoadsectionKekkaFile, lineNo, "（数値でない項目があります）");
        // 1e309 and the like: beyond a double, refused as damage of the line.
        throw text::badLine(kRoadsectionKekkaFile, lineNo, "（「" + text::trimmed(item) + "」が数値の範囲を超えています）");
    }
}

}  // namespace

std::string spotSectionStationLine(std::string_view name, double added, double ground)
{
    // Read back by the section readers: a number its field would cut is refused.
    const std::string who = "測点「" + text::trimmed(name) + "」";
    return text::fun_Str_Format::Str_Format(name, 10, 0) + "," +
           calc::numberInField(added + 0.0000000001, 10, 3, who, "追加距離") + "," +
           calc::numberInField(ground, 10, 2, who, "地盤高") + ",,";
}

std::string spotSectionPointLine(double offset, double ground)
{
    const std::string who = "横断点（横断距離 " + text::trimmed(Dbl_Format2(offset, 24, 2)) + "）";
    const std::string height = calc::numberInField(ground, 10, 2, who, "地盤高");
    return calc::numberInField(offset, 10, 2, who, "横断距離") + "," + height + "," +
           (std::fabs(offset) < 0.0001 ? height : std::string(10, ' ')) + ",,";
}

std::string roadsectionStationLine(std::string_view name, double added, double ground, double pileHead)
{
    const std::string who = "測点「" + text::trimmed(name) + "」";
    if (name.find(',') != std::string_view::npos)
        throw text::RuntimeError(text::err::InvalidCall, who + "の名前にカンマがあり、書けません。");
    return text::fun_Str_Format::Str_Format(name, 13, 0) + "," + calc::numberInField(added, 10, 3, who, "追加距離") + "," +
           calc::numberInField(ground, 10, 2, who, "地盤高") + "," + calc::numberInField(pileHead, 10, 3, who, "杭高") + ",";
}

std::string roadsectionPointLine(double offset, double ground, double second, std::string_view code)
{
    return roadsectionPointLine({}, offset, ground, second, code);
}

std::string roadsectionPointLine(std::string_view station, double offset, double ground, double second,
                                 std::string_view code)
{
    const std::string who = (station.empty() ? std::string("横断点") : "測点「" + text::trimmed(station) + "」の点") +
                            "（横断距離 " + text::trimmed(Dbl_Format2(offset, 24, 3)) + "）";
    if (code.find(',') != std::string_view::npos)
        throw text::RuntimeError(text::err::InvalidCall, who + "のコード「" + std::string(code) + "」にカンマがあり、書けません。");
    const bool hasSecond = !blankValue(second);
    const std::string codeText = text::trimmed(code);
    std::string line;
    // A blank offset and ground with nothing after them would be the station end line.
    if (blankValue(offset) && blankValue(ground) && (hasSecond || !codeText.empty()))
        line = text::Space(13) + "," + text::Space(10) + ",";
    else
        line = calc::numberInField(offset, 13, 3, who, "横断距離") + "," + calc::numberInField(ground, 10, 3, who, "地盤高") + ",";
    if (hasSecond)
        line += calc::numberInField(second, 10, 3, who, "杭高") + "," + text::Space(10) + ",";
    else
        line += text::Space(10) + "," + text::fun_Str_Format::Str_Format(codeText, 10, 0) + ",";
    return line;
}

std::string ReverseCodePair(std::string_view code)
{
    const std::string t = text::trimmed(code);
    const std::string first = characters(t, 1, 2), second = characters(t, 3, 2);
    if (isSurfaceCode(first) && isSurfaceCode(second))
        return text::trimmed(second + first);
    return t;
}

std::vector<std::string> orderStationPoints(std::vector<std::string> lines, int sortKind)
{
    if (sortKind != 2)
        return lines;
    auto key = [](const std::string& line) {
        // The offset field as a single-precision number, as the points were always ordered.
        const double v = text::Val(characters(line, 1, 13));
        return std::isfinite(v) && std::fabs(v) < 3.0e38 ? static_cast<float>(v) : (v < 0 ? -3.0e38f : 3.0e38f);
    };
    std::stable_sort(lines.begin(), lines.end(), [&](const std::string& a, const std::string& b) { return key(a) < key(b); });
    return lines;
}

std::optional<RoadsectionResults> readRoadsectionResults(const std::filesystem::path& siteFolder)
{
    const auto file = text::findFile(siteFolder, kRoadsectionKekkaFile);
    if (!file)
        return std::nullopt;
    const std::vector<std::string> lines = text::readTextLines(*file);
    RoadsectionResults r;
    if (lines.empty())
        throw text::RowReader::fromLines({}, kRoadsectionKekkaFile).emptyFile();
    r.routeLine = lines[0];
    // The items below the route line are comma-separated: a tab in a line stands where a
    // comma was, and the fields around it would run together into a name.
    for (size_t k = 1; k < lines.size(); ++k)
        if (lines[k].find('\t') != std::string::npos)
            throw text::badLine(kRoadsectionKekkaFile, k + 1, "（カンマのはずの所にタブがあります）");
    size_t i = 1;
    while (i < lines.size()) {
        const size_t stationLineNo = i + 1;
        // Each line holds its four fields (name or offset, two numbers, a number or the
        // code), blank or not: a line cut short is refused, never read with zeros.
        // Four fields whatever the line holds: a station line ended by the comma before a
        // blank pile head has only three items to split, and the head is read as blank.
        const auto head = fields(lines[i++], 4);
        if (!text::trimmed(head[0]).empty())
            requireFields(lines[i - 1], stationLineNo);
        const std::string name = textField(head[0], stationLineNo, 0);
        if (name.empty()) {
            r.ended = true;
            break;
        }
        RoadsectionStation s{name, numberField(head[1], stationLineNo), numberField(head[2], stationLineNo),
                             numberField(head[3], stationLineNo), {}};
        for (;;) {
            if (i >= lines.size())
                throw text::badLine(kRoadsectionKekkaFile, lines.size(), "（測点 " + name + " の途中でファイルが終わっています）");
            const size_t lineNo = i + 1;
            requireFields(lines[i], lineNo);
            const auto p = fields(lines[i++], 4);
            if (std::all_of(p.begin(), p.begin() + 4, [](const std::string& f) { return text::trimmed(f).empty(); }))
                break;
            s.points.push_back({numberField(p[0], lineNo), numberField(p[1], lineNo), numberField(p[2], lineNo),
                                textField(p[3], lineNo, 3)});
        }
        r.stations.push_back(std::move(s));
    }
    return r;
}

std::optional<std::string> readRoadsectionRouteItem(const std::filesystem::path& siteFolder)
{
    const auto file = text::findFile(siteFolder, kRoadsectionKekkaFile);
    if (!file)
        return std::nullopt;
    // The route name, the first item of the first line.
    return text::firstItemOfFile(*file);
}

}  // namespace zv::route
