#include "fieldbook/RadialobsData.h"

#include "calc/FittedNumber.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"

#include <cstdio>

namespace zv::fieldbook {

namespace {

std::string lineNumber(int lineNo)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%5d, ", lineNo);
    return buf;
}

// Right-aligned in `width` characters; a longer text keeps its first `width`.
std::string rightIn(std::string_view text, size_t width)
{
    if (text.size() >= width)
        return std::string(text.substr(0, width));
    return std::string(width - text.size(), ' ') + std::string(text);
}

bool blank(std::string_view s) { return s.find_first_not_of(' ') == std::string_view::npos; }

// The characters of a UTF-8 text from the `from`-th (0-based) on.
std::string fromCharacter(const std::string& s, size_t from)
{
    size_t at = 0;
    for (size_t n = 0; n < from && at < s.size(); ++n) {
        ++at;
        while (at < s.size() && (static_cast<unsigned char>(s[at]) & 0xC0) == 0x80)
            ++at;
    }
    return s.substr(at);
}

// A sight row: its number, the point, the horizontal angle, the elevation angle, the
// target height, the slope distance (a blank one reads 0) and the memo. A blank point ends
// the station's block.
RadialSight readSight(text::RowReader& in)
{
    // The end row is written with all its columns blank.
    const text::LineItems items = in.row(7, "観測点のブロック");
    RadialSight s;
    s.name = items.name(1);
    if (s.name.empty())
        return s;
    s.h = text::packedAngleItem(items.plainNumberOr(2, 0), items.raw(2), items.fileName(), items.lineNumber(), 2);
    s.alpha = text::packedAngleItem(items.plainNumberOr(3, 0), items.raw(3), items.fileName(), items.lineNumber(), 3);
    s.f = items.plainNumberOr(4, 0);
    s.S = items.plainNumberOr(5, 0);
    s.memo = items.name(6);
    return s;
}

}  // namespace

std::string radialobsFieldText(std::string_view text)
{
    std::string out;
    for (char c : text) {
        if (c == ',')
            out += "，";
        else if (c == '"')
            out += "＂";
        else
            out += c;
    }
    return out;
}

std::vector<std::string> radialobsTitleLines(std::string_view workName, std::string_view title)
{
    return {"       ※※  放射観測点 データ作成  ※※   [ Radialobs_Data.dat ]",
            "作業名 ： " + radialobsFieldText(workName), "ﾀｲﾄﾙ名 ： " + radialobsFieldText(title), "    0,"};
}

std::string radialobsStationLine(int lineNo, std::string_view name, double instrumentHeight,
                                 std::optional<int> sightCount)
{
    std::string line = lineNumber(lineNo) + radialobsFieldText(name) + "," +
                       calc::numberInField(instrumentHeight, 10, 3, "器械点「" + text::trimmed(name) + "」", "器械高") + ",";
    if (sightCount) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%10d", *sightCount);
        line += buf;
    }
    return line;
}

std::string radialobsColumnLine(int lineNo)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%5d", lineNo);
    return std::string(buf) + ", 視準点         水平角     高低角    目標高     斜距離  メモ";
}

std::string radialobsSightLine(int lineNo, std::string_view name, std::string_view horizontal,
                               std::string_view elevation, std::string_view target, std::string_view slope,
                               std::string_view memo)
{
    // The calculation reads the fields back by their commas: a number text its field
    // would cut into another number is refused naming the sight.
    const std::string who = "視準点「" + text::trimmed(name) + "」";
    const auto number = [&](std::string_view value, int width, const char* field) {
        return rightIn(calc::fittedNumberText(value, width, who, field), width);
    };
    return lineNumber(lineNo) + text::fun_Str_Format::Str_Format(radialobsFieldText(name), 10, 0) + "," +
           number(horizontal, 10, "水平角") + "," + number(elevation, 10, "高低角") + "," + number(target, 9, "目標高") + "," +
           number(slope, 10, "斜距離") + ", " + text::fun_Str_Format::Str_Format(radialobsFieldText(memo), 10, 0) + ",";
}

std::string radialobsEndLine(int lineNo)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%5d", lineNo);
    return std::string(buf) + ",           ,          ,          ,         ,          ,           ,";
}

RadialobsDataHead readRadialobsDataHead(const std::filesystem::path& siteFolder)
{
    // Every line checked as text: a title with control bytes, or one of megabytes, never
    // reaches the window or the printed book.
    auto in = text::RowReader::fromFile(text::sitePath(siteFolder, kRadialobsDataFile));
    RadialobsDataHead head;
    head.lineCount = static_cast<int>(in.lineCount());
    if (in.lineCount() >= 3) {
        in.wholeLine();
        in.wholeLine();
        head.title = fromCharacter(in.wholeLine(), 8);
        if (head.title.size() > text::LineItems::kMaxNameBytes)
            throw in.error("（表題が長すぎます）");
    }
    return head;
}

RadialobsData readRadialobsData(const std::filesystem::path& siteFolder)
{
    const auto file = text::sitePath(siteFolder, kRadialobsDataFile);
    std::vector<std::string> lines = text::readTextLines(file);
    RadialobsData data;
    data.lineCount = static_cast<int>(lines.size());
    if (lines.size() >= 3)
        data.title = fromCharacter(lines[2], 8);
    size_t end = lines.size();
    while (end > 4 && blank(lines[end - 1]))
        --end;
    lines.resize(end);
    auto in = text::RowReader::fromLines(std::move(lines), file.filename().string());
    if (in.empty())
        throw in.emptyFile();
    for (int n = 0; n < 4; ++n)
        in.wholeLine("見出し");
    do {
        const size_t first = in.line();
        RadialStationBlock block;
        const text::LineItems station = in.row(3, "観測点のブロック");
        block.name = station.name(1);
        block.i = station.plainNumber(2);
        block.sightCount = station.size() > 3 && !station.text(3).empty() ? station.integer(3) : 0;
        in.wholeLine("観測点のブロック");  // the column line
        block.backsight = readSight(in);
        if (!block.backsight.name.empty()) {
            for (;;) {
                RadialSight s = readSight(in);
                if (s.name.empty())
                    break;
                block.sights.push_back(std::move(s));
            }
        }
        block.lines = static_cast<int>(in.line() - first);
        data.stations.push_back(std::move(block));
    } while (!in.atEnd());
    return data;
}

}  // namespace zv::fieldbook
