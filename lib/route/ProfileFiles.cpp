#include "route/ProfileFiles.h"

#include "calc/FittedNumber.h"
#include "calc/fun_Dbl_Format.h"
#include "calc/fun_Dbl_Format2.h"
#include "site/ItemParsing.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

namespace zv::route {

namespace {

// Length in bytes of the UTF-8 character starting at `c`.
size_t charLength(unsigned char c)
{
    if (c < 0x80)
        return 1;
    if ((c & 0xE0) == 0xC0)
        return 2;
    if ((c & 0xF0) == 0xE0)
        return 3;
    if ((c & 0xF8) == 0xF0)
        return 4;
    return 1;
}

std::string number5(int n)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%5d", n);
    return buf;
}

// The items of a line, untrimmed, at least `count` of them (missing ones empty).
std::vector<std::string> items(std::string_view line, size_t count)
{
    std::vector<std::string> v = text::lineItems(line);
    if (v.size() < count)
        v.resize(count);
    return v;
}

double numberItem(const std::string& item) { return site::itemToDouble(item); }

// Line `i` (from 0) of a file as a row of at least `count` items: a row cut short is
// refused naming the file and line, never read with zeros for what it lacks.
text::LineItems rowItems(const std::vector<std::string>& lines, size_t i, size_t count, std::string_view file)
{
    text::LineItems v(lines[i], file, i + 1);
    v.require(count);
    return v;
}

// Item `i` of a row as a decimal number (empty reads 0), refused naming the file and line.
double rowNumber(const text::LineItems& v, size_t i)
{
    try {
        return numberItem(v.raw(i));
    } catch (const text::RuntimeError&) {
        throw v.error("（「" + text::trimmed(v.raw(i)) + "」は数値ではありません）");
    }
}

std::string column(std::string_view text, int width) { return text::fun_Str_Format::Str_Format(text, width, 0); }

// Only commas follow the line number: the line before a route's header.
bool isSeparator(std::string_view line)
{
    const size_t comma = line.find(',');
    if (comma == std::string_view::npos || comma + 1 >= line.size())
        return false;
    return line.find_first_not_of(',', comma) == std::string_view::npos;
}

// A file that ends before line `index` (from 0) is refused naming its last line, as one
// that ends inside `what`.
const std::vector<std::string>& needLines(const std::vector<std::string>& lines, size_t index, std::string_view fileName,
                                          std::string_view what)
{
    if (index >= lines.size())
        throw text::badLine(fileName, std::max<size_t>(lines.size(), 1),
                            "（" + std::string(what) + "の途中でファイルが終わっています）");
    return lines;
}

// Reads a data file whole and fills `Data` from its lines; a fault met half-way is kept
// in `fault` beside what was read before it.
template <class Data, class Fill>
Data readKeepingFault(const std::filesystem::path& file, Fill fill)
{
    const auto lines = text::readLines(file);
    Data data;
    try {
        text::checkTextLines(lines, file.filename().string());
        fill(lines, data);
    } catch (const text::RuntimeError& e) {
        data.fault = e;
    }
    return data;
}

template <class Data>
Data withoutFault(Data data)
{
    if (data.fault)
        throw *data.fault;
    return data;
}

}  // namespace

std::string characters(std::string_view utf8, int first, int count)
{
    size_t pos = 0;
    for (int i = 1; i < first && pos < utf8.size(); ++i)
        pos += charLength(static_cast<unsigned char>(utf8[pos]));
    size_t end = pos;
    for (int i = 0; i < count && end < utf8.size(); ++i)
        end += charLength(static_cast<unsigned char>(utf8[end]));
    if (pos > utf8.size())
        return {};
    return std::string(utf8.substr(pos, std::min(end, utf8.size()) - pos));
}

std::string fitCharacters(std::string_view utf8, int count)
{
    std::string s = characters(utf8, 1, count);
    int n = 0;
    for (size_t p = 0; p < s.size(); p += charLength(static_cast<unsigned char>(s[p])))
        ++n;
    return s + text::Space(count - n);
}

std::string headerText(std::string_view line) { return text::trimmed(characters(line, 7, 1 << 30)); }

std::string name10(std::string_view name) { return column(text::trimmed(name), 10); }

// ---- IndiprofileData.dat ------------------------------------------------------------------

std::string indiSeparatorLine(int lineNo) { return number5(lineNo) + ",,,,,,,,,"; }

std::string indiBlankRow(int lineNo)
{
    return number5(lineNo) + ",           ,              ,          ,          ,          ,          ,          ,          ,";
}

std::string indiEndLine(int lineNo) { return number5(lineNo) + kIndiprofileEndTail; }

namespace {

// Right-aligned in `width` characters; a longer text keeps its first `width`.
std::string rightCharacters(std::string_view s, int width)
{
    const std::string cut = characters(s, 1, width);
    int n = 0;
    for (size_t p = 0; p < cut.size(); p += charLength(static_cast<unsigned char>(cut[p])))
        ++n;
    return text::Space(width - n) + cut;
}

}  // namespace

std::string indiRouteLine(int lineNo, const IndiHeaderTexts& h, IndiLayout layout)
{
    const std::string model = layout == IndiLayout::Conversion ? column(h.model, 10) : fitCharacters(h.model, 10);
    return number5(lineNo) + ", " + fitCharacters(h.route, 10) + ", " + fitCharacters(h.date, 10) + "   ," + model + "," +
           fitCharacters(h.number, 10) + "," + column(h.observer, 10) + ",";
}

std::string indiWeatherLine(int lineNo, const IndiHeaderTexts& h, IndiLayout layout)
{
    const bool conversion = layout == IndiLayout::Conversion;
    const std::string temperature = text::trimmed(h.temperature) + (conversion ? " ℃" : "℃");
    const std::string pressure = text::trimmed(h.pressure) + " " + h.pressureUnit;
    return number5(lineNo) + ", " + column(h.weather, 10) + ", " + column(h.wind, 10) + "   ," + column(temperature, 10) +
           "," + (conversion ? fitCharacters(pressure, 10) : column(pressure, 10)) + "," + fitCharacters(h.ppm, 10) + ",";
}

std::string indiTitleLine(int lineNo, IndiLayout layout)
{
    return number5(lineNo) + (layout == IndiLayout::Conversion
                                  ? ", 器械点    , 視準点       ,  追加距離,    水平角,    鉛直角,    目標高,    斜距離,杭高or記号,"
                                  : ", 器械点    , 視準点       ,  追加距離,    水平角,    鉛直角,    目標高,   斜距離 ,杭高or記号,");
}

std::string indiObservationRow(int lineNo, const IndiRowTexts& r, IndiLayout layout)
{
    const bool conversion = layout == IndiLayout::Conversion;
    auto num = [](const std::string& s) { return rightCharacters(text::trimmed(s), 10); };
    const std::string station = conversion ? fitCharacters(r.station, 10) : column(text::trimmed(r.station), 10);
    const std::string target = conversion ? fitCharacters(r.target, 13) : column(text::trimmed(r.target), 13);
    const std::string stake = conversion ? fitCharacters(r.stake, 9) : column(text::trimmed(r.stake), 9);
    // The computation reads the readings back as numbers: a reading its field would cut
    // into another number is refused naming the sight.
    const std::string who = "視準点「" + text::trimmed(r.target) + "」";
    auto reading = [&](const std::string& s, const char* field) {
        return rightCharacters(calc::fittedNumberText(s, 10, who, field), 10);
    };
    return number5(lineNo) + ", " + station + ", " + target + "," + num(r.added) + "," + reading(r.horizontal, "水平角") +
           "," + reading(r.vertical, "鉛直角") + "," + reading(r.targetHeight, "目標高") + "," + reading(r.slope, "斜距離") +
           ", " + stake + ",";
}

bool isIndiEndLine(std::string_view line) { return line.size() >= 5 && line.substr(5) == kIndiprofileEndTail; }

namespace {

IndiObservation observation(const text::LineItems& v)
{
    IndiObservation o;
    // Texts with no control bytes and no megabytes of name.
    o.station = v.name(1);
    o.target = v.name(2);
    o.addedText = v.name(3);
    o.horizontal = text::packedAngleItem(rowNumber(v, 4), v.raw(4), v.fileName(), v.lineNumber(), 4);
    o.zenith = text::packedAngleItem(rowNumber(v, 5), v.raw(5), v.fileName(), v.lineNumber(), 5);
    o.targetHeight = rowNumber(v, 6);
    o.slope = rowNumber(v, 7);
    o.remark = v.name(8);
    return o;
}

void readRoutes(const std::vector<std::string>& lines, IndiprofileData& data)
{
    constexpr const char* kFile = kIndiprofileDataFile;
    needLines(lines, 2, kFile, "見出し");
    data.workName = headerText(lines[1]);
    size_t i = 2;
    while (i < lines.size() && !isIndiEndLine(lines[i])) {
        if (!isSeparator(lines[i])) {
            // Passed over as no separator, but read as a row: one whose commas became
            // tabs (a separator among them) is refused, not passed over with its route.
            (void)text::LineItems(lines[i], kFile, i + 1);
            ++i;
            continue;
        }
        needLines(lines, i + 1, kFile, "路線");
        const text::LineItems head(lines[i + 1], kFile, i + 2);
        IndiRoute route;
        route.name = head.size() > 1 ? head.name(1) : std::string();
        if (route.name.empty()) {
            data.blankRoute = true;
            return;
        }
        head.require(6);
        route.date = head.name(2);
        route.model = head.name(3);
        route.number = head.name(4);
        route.observer = head.name(5);
        needLines(lines, i + 3, kFile, "路線");  // the weather line and the column titles
        const text::LineItems weather = rowItems(lines, i + 2, 6, kFile);
        route.weather = weather.name(1);
        route.wind = weather.name(2);
        route.temperature = weather.name(3);
        route.pressure = weather.name(4);
        route.ppm = weather.name(5);
        for (i += 4; i < lines.size() && !isSeparator(lines[i]) && !isIndiEndLine(lines[i]); ++i)
        {
            route.rows.push_back(observation(rowItems(lines, i, 9, kFile)));
            route.rows.back().line = i + 1;
        }
        route.lastLine = i;  // line i + 1 is the separator or end line after the route
        data.routes.push_back(std::move(route));
    }
    // Only the end line says the data is whole; a file that stops without it was cut.
    if (i >= lines.size() && !data.routes.empty())
        throw text::badLine(kFile, lines.size(), "（データの終わりの行がありません）");
    if (data.routes.empty())
        data.blankRoute = true;
}

}  // namespace

IndiprofileData readIndiprofileData(const std::filesystem::path& siteFolder)
{
    return readKeepingFault<IndiprofileData>(text::sitePath(siteFolder, kIndiprofileDataFile), readRoutes);
}

IndiprofileData readIndiprofileDataStrict(const std::filesystem::path& siteFolder)
{
    return withoutFault(readIndiprofileData(siteFolder));
}

void writeIndiprofileData(const std::filesystem::path& siteFolder, const IndiprofileData& data)
{
    std::vector<std::string> out{kIndiprofileBanner, std::string("作業名 ： ") + data.workName};
    int n = 0;
    for (const auto& r : data.routes) {
        out.push_back(indiSeparatorLine(n++));
        out.push_back(number5(n++) + ", " + fitCharacters(r.name, 10) + ", " + fitCharacters(r.date, 10) + "   ," +
                      column(r.model, 10) + "," + fitCharacters(r.number, 10) + "," + column(r.observer, 10) + ",");
        out.push_back(number5(n++) + ", " + column(r.weather, 10) + ", " + column(r.wind, 10) + "   ," +
                      column(r.temperature, 10) + "," + column(r.pressure, 10) + "," + fitCharacters(r.ppm, 10) + ",");
        out.push_back(number5(n++) +
                      ", 器械点    , 視準点       ,  追加距離,    水平角,    鉛直角,    目標高,    斜距離,杭高or記号,");
        for (const auto& o : r.rows) {
            if (o.endsSetup() && o.target.empty()) {
                out.push_back(indiBlankRow(n++));
                continue;
            }
            // A reading its 10 columns would cut into another number is refused naming the sight.
            const std::string who = "視準点「" + o.target + "」";
            const auto reading = [&](const std::string& whole, const char* field) {
                return text::padLeft(calc::fittedNumberText(whole, 10, who, field), 10);
            };
            out.push_back(number5(n++) + ", " + fitCharacters(o.station, 10) + ", " + fitCharacters(o.target, 13) + "," +
                          text::padLeft(o.addedText, 10) + "," +
                          reading(calc::fun_Dbl_Format::Dbl_Format(o.horizontal, 40, 4), "水平角") + "," +
                          reading(calc::fun_Dbl_Format::Dbl_Format(o.zenith, 40, 4), "鉛直角") + "," +
                          reading(calc::fun_Dbl_Format::Dbl_Format(o.targetHeight, 40, 3), "目標高") + "," +
                          reading(calc::fun_Dbl_Format2::Dbl_Format2(o.slope, 40, 3), "斜距離") + ", " +
                          fitCharacters(o.remark, 9) + ",");
        }
    }
    if (data.routes.empty())
        out.push_back(indiBlankRow(n++));
    out.push_back(indiEndLine(n));
    text::atomicWriteLines(text::sitePath(siteFolder, kIndiprofileDataFile), out);
}

std::vector<std::string> indiLinesBeforeEndLine(std::vector<std::string> lines)
{
    const auto end = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return isIndiEndLine(l); });
    lines.erase(end, lines.end());
    return lines;
}

bool removeIndiprofileEndLine(const std::filesystem::path& siteFolder)
{
    const auto file = text::sitePath(siteFolder, kIndiprofileDataFile);
    const auto lines = text::readLines(file);
    auto kept = indiLinesBeforeEndLine(lines);
    if (kept.size() == lines.size())
        return false;
    text::atomicWriteLines(file, kept);
    return true;
}

// ---- TS_JyuKititenData.dat ----------------------------------------------------------------

std::vector<KnownPoint> readKnownPoints(const std::filesystem::path& siteFolder)
{
    // Every line checked as text; each point row read from its own line only.
    auto rows = text::RowReader::fromFile(text::sitePath(siteFolder, kKnownPointFile));
    std::vector<KnownPoint> points;
    for (int head = 0; head < 3 && !rows.atEnd(); ++head)
        rows.wholeLine();
    while (!rows.atEnd()) {
        if (text::trimmed(rows.peek()).empty()) {
            rows.wholeLine();
            continue;
        }
        // Row number, name and height, the height blank where the window left it empty
        // (read as 0): a row cut before its height's comma, a height with letters after
        // it or a row number that is none is refused naming its line.
        const text::LineItems v = rows.row(3, "既知点");
        if (points.size() == kMaxKnownPoints)
            throw text::limitReachedAt(rows.fileName(), rows.line(), "既知点は " + std::to_string(kMaxKnownPoints) + " 点まで");
        (void)v.integer(0);
        points.push_back({v.name(1), v.plainNumberOr(2, 0.0)});
    }
    return points;
}

void writeKnownPoints(const std::filesystem::path& siteFolder, const std::string& workName,
                      const std::vector<KnownPointEntry>& entries)
{
    std::vector<std::string> out{kKnownPointBanner, "作業名 ： " + workName, "    0,"};
    int row = 0;
    for (const auto& e : entries) {
        const std::string name = text::trimmed(e.name);
        if (name.empty() || row == kMaxKnownPoints)
            break;
        ++row;
        const std::string h = text::trimmed(e.heightText);
        out.push_back(number5(row) + ", " + column(name, 10) + ", " + (h.empty() ? text::Space(9) : text::padLeft(h, 9)) +
                      ",");
    }
    text::atomicWriteLines(text::sitePath(siteFolder, kKnownPointFile), out);
}

// ---- RoadprofileData.dat ------------------------------------------------------------------

std::string LevelReading::name() const
{
    const std::string bytes = text::toCp932(station);
    return text::trimmed(text::fromCp932(text::cutCp932(bytes, 13)));
}

std::string LevelReading::code() const
{
    const std::string bytes = text::toCp932(station);
    return bytes.size() >= 15 ? text::fromCp932(bytes.substr(13, 2)) : std::string("  ");
}

namespace {

// A whole-number item (a route number, a run's direction) of a row: blank reads 0 (the
// end line, a missing return run); anything else a plain whole number in range.
int rowFlag(const text::LineItems& v, size_t i)
{
    return text::trimmed(v.raw(i)).empty() ? 0 : v.integer(i);
}

void readBlocks(const std::vector<std::string>& lines, RoadprofileData& data)
{
    // Each row's items come from its own line: a reading cut short (a fore sight lost
    // with its comma) is refused where it stands, never read as 0.
    text::RowReader rows = text::RowReader::fromLines(lines, kRoadprofileDataFile);
    if (rows.empty())
        throw rows.emptyFile();
    rows.wholeLine("見出し");
    data.workName = headerText(rows.wholeLine("見出し"));
    const std::string& route = rows.wholeLine("見出し");
    // The route name carries its label: a line added or lost above it would read the
    // work name as the route's and every route a line out of step.
    if (!route.starts_with("路線名 ："))
        throw rows.error("（路線名の行のはずです）");
    data.routeName = headerText(route);
    for (;;) {
        rows.wholeLine("路線");  // the separator line
        // A route's departure line (number, label, route number, label, name, height) or
        // the end line, whose route number is blank.
        const text::LineItems start = rows.inputRow(6, "路線");
        LevelBlock block;
        block.routeNo = rowFlag(start, 2);
        if (block.routeNo == 0)
            return;
        block.startName = text::trimmed(column(start.name(4), 10));
        block.startHeight = rowNumber(start, 5);   // blank (or the item after the last comma) reads 0
        const text::LineItems end = rows.inputRow(4, "路線");
        block.endName = text::trimmed(column(end.name(2), 10));
        block.endHeight = rowNumber(end, 3);
        rows.wholeLine("路線");  // the empty line
        for (int run = 1; run <= 2; ++run) {
            LevelRun r;
            // The run's header; a line without its flag item closes the block (no return run).
            r.flag = rowFlag(rows.row(0, "路線"), 2);
            block.lastFlag = r.flag;
            if (r.flag == 0)
                break;
            for (;;) {
                // Number, station, distance, back sight, fore sight, remark: blank fields
                // are written as blanks and read 0; an item that is not there is damage.
                const text::LineItems v = rows.inputRow(6, "観測の行");
                LevelReading row;
                row.station = column(v.name(1), 15);
                row.distance = rowNumber(v, 2);
                row.back = rowNumber(v, 3);
                row.fore = rowNumber(v, 4);
                row.remark = column(v.size() > 5 ? v.name(5) : std::string(), 15);
                // The blank row ends the run: all three numbers absent, whatever their sum.
                if (!present(row.distance) && !present(row.back) && !present(row.fore))
                    break;
                r.rows.push_back(std::move(row));
            }
            block.runs.push_back(std::move(r));
        }
        data.blocks.push_back(std::move(block));
    }
}

}  // namespace

RoadprofileData readRoadprofileData(const std::filesystem::path& siteFolder)
{
    return readKeepingFault<RoadprofileData>(text::sitePath(siteFolder, kRoadprofileDataFile), readBlocks);
}

RoadprofileData readRoadprofileDataStrict(const std::filesystem::path& siteFolder)
{
    return withoutFault(readRoadprofileData(siteFolder));
}

DataHead readDataHead(const std::filesystem::path& file, bool routeNameLine)
{
    // The work name goes on into every report of the run: a line that is not text
    // (control bytes, megabytes) is refused naming it.
    const auto lines = text::readTextLines(file);
    needLines(lines, 2, file.filename().string(), "見出し");
    if (routeNameLine && !lines[2].starts_with("路線名 ："))
        throw text::badLine(file.filename().string(), 3, "（路線名の行のはずです）");
    return {headerText(lines[1]), headerText(lines[2])};
}

namespace {

constexpr const char* kLevelRunTitle = ", 測 点                距 離        Bs         Fs   備 考          ";

// A number its field would cut is refused naming the station and the field: the
// computation reads the lines back by their items.
std::string levelNumber(double value, std::string_view station, const char* field)
{
    return calc::numberInField(value, 10, 3, "測点「" + text::trimmed(station) + "」", field);
}

std::string levelLineHeight(double value, std::string_view name)
{
    return calc::numberInField(value, 8, 3, "既知点「" + text::trimmed(name) + "」", "標高");
}

}  // namespace

std::string levelWorkNameLine(std::string_view workName) { return "作業名 ： " + std::string(workName); }

std::string levelRouteNameLine(std::string_view routeName) { return "路線名 ： " + std::string(routeName); }

std::string levelSeparatorLine(int lineNo) { return number5(lineNo) + "," + std::string(66, '-') + ",,"; }

std::string levelDepartureLine(int lineNo, std::string_view routeNo, std::string_view name, double height)
{
    return number5(lineNo) + ",路線番号 =," + text::fun_Str_Format::Str_Format(routeNo, 3, 1) + ", 出発 =, " +
           column(name, 10) + "," + levelLineHeight(height, name) + ",";
}

std::string levelArrivalLine(int lineNo, std::string_view name, double height)
{
    return number5(lineNo) + ",                到着 =, " + column(name, 10) + "," + levelLineHeight(height, name) + ",";
}

std::string levelEmptyLine(int lineNo) { return number5(lineNo) + ","; }

std::string levelRunHeader(int lineNo, int flag)
{
    return number5(lineNo) + kLevelRunTitle + (flag == 2 ? "[ 復路 ],2," : "[ 往路 ],1,");
}

std::string levelRowLine(int lineNo, const LevelReading& row)
{
    const bool coded = text::trimmed(characters(row.station, 14, 2)) != "";
    const std::string distance =
        (!coded && !present(row.distance)) ? text::Space(10) : levelNumber(row.distance, row.station, "距離");
    const std::string back = present(row.back) ? levelNumber(row.back, row.station, "後視") : text::Space(10);
    const std::string fore = present(row.fore) ? levelNumber(row.fore, row.station, "前視") : text::Space(10);
    return number5(lineNo) + ", " + column(row.station, 15) + "," + distance + "," + back + "," + fore + ", " +
           column(row.remark, 15) + ",";
}

std::string levelBlankRow(int lineNo)
{
    return number5(lineNo) + ",                ,          ,          ,          ,                ,";
}

std::string levelEndLine(int lineNo) { return number5(lineNo) + ",,,,,,,** DATA END **,"; }

void appendRoadprofileData(const std::filesystem::path& siteFolder, const std::vector<std::string>& lines)
{
    std::string bytes;
    for (const auto& l : lines)
        bytes += text::toCp932(l) + "\r\n";
    text::atomicAppend(text::sitePath(siteFolder, kRoadprofileDataFile), bytes);
}

// ---- RoadprofileSeikaData.dat ---------------------------------------------------------------

bool SeikaDataRow::empty() const
{
    return text::trimmed(station).empty() && text::trimmed(added).empty() && text::trimmed(ground).empty() &&
           text::trimmed(pile).empty();
}

std::string seikaDataLine(const SeikaDataRow& row)
{
    return fitCharacters(row.station, 15) + "," + rightCharacters(row.added, 12) + "," +
           rightCharacters(row.ground, 11) + "," + rightCharacters(row.pile, 11) + ",";
}

int writeRoadprofileSeikaData(const std::filesystem::path& siteFolder, std::string_view routeName,
                              const std::vector<SeikaDataRow>& rows)
{
    std::vector<std::string> out{std::string(routeName)};
    for (const auto& r : rows)
        if (!r.empty())
            out.push_back(seikaDataLine(r));
    const int stations = static_cast<int>(out.size()) - 1;
    if (stations > 0)
        text::atomicWriteLines(text::sitePath(siteFolder, kRoadprofileSeikaDataFile), out);
    return stations;
}

// ---- Result files ---------------------------------------------------------------------------

namespace {

// A result the other programs read back: a number its field would cut is refused.
std::string field(std::optional<double> v, int width, int decimals, std::string_view station, const char* name)
{
    return v ? calc::numberInField(*v, width, decimals, "測点「" + text::trimmed(station) + "」", name) : text::Space(width);
}

}  // namespace

std::string kekkaSavRow(std::string_view name, std::optional<double> added, std::optional<double> ground,
                        std::optional<double> pile)
{
    if (name.find(',') != std::string_view::npos)
        throw text::RuntimeError(text::err::InvalidCall, "測点「" + text::trimmed(name) + "」の名前にカンマがあり、書けません。");
    return column(name, 15) + "," + field(added, 12, 3, name, "追加距離") + "," + field(ground, 11, 2, name, "地盤高") + "," +
           field(pile, 11, 3, name, "杭高") + ",";
}

std::string spotProfileRow(std::string_view name, double added, double ground)
{
    return column(name, 15) + "," + field(added + 0.0000000001, 12, 3, name, "追加距離") + "," +
           field(ground, 12, 2, name, "地盤高") + "," + std::string(11, ' ') + ",";
}

std::string jyudanRow(std::string_view name, std::optional<double> added, std::optional<double> ground,
                      std::optional<double> pile, std::string_view remark)
{
    return column(name, 15) + "," + field(added, 12, 3, name, "追加距離") + "," + field(ground, 11, 2, name, "地盤高") + "," +
           field(pile, 11, 3, name, "杭高") + "," + std::string(remark);
}

std::optional<double> chosenPile(double forward, double back, double mean)
{
    if (present(mean))
        return mean;
    if (!present(forward) && present(back))
        return back;
    if (present(forward))
        return forward;
    return std::nullopt;
}

std::optional<ProfileResults> readProfileResults(const std::filesystem::path& siteFolder, std::string_view fileName)
{
    const auto file = text::findFile(siteFolder, fileName);
    if (!file)
        return std::nullopt;
    const auto lines = text::readTextLines(*file);
    // A results file always holds its heading line: an empty one is no results.
    if (lines.empty())
        throw text::RowReader::fromLines({}, fileName).emptyFile();
    ProfileResults results;
    results.head = text::trimmed(items(lines[0], 1)[0]);
    results.line1 = lines[0];
    for (size_t i = 1; i < lines.size(); ++i) {
        if (text::trimmed(lines[i]).empty())
            continue;
        const text::LineItems v = rowItems(lines, i, 4, fileName);
        // Every row is closed by a comma: a last row without it was cut inside its pile height.
        if (lines[i].find_last_not_of(' ') == std::string::npos || lines[i][lines[i].find_last_not_of(' ')] != ',')
            throw v.error("（行が途中で切れています）");
        results.rows.push_back({v.name(0), rowNumber(v, 1), rowNumber(v, 2), rowNumber(v, 3), v.text(1).empty()});
    }
    return results;
}

std::vector<JyudanLine> readJyudanKekka(const std::filesystem::path& siteFolder)
{
    constexpr size_t kMaxRows = 5000;
    auto file = text::RowReader::fromFile(text::sitePath(siteFolder, kJyudanKekkaFile));
    std::vector<JyudanLine> out;
    size_t rows = 0;
    while (!file.atEnd()) {
        const std::string& line = file.wholeLine();
        const std::string t = text::trimmed(line);
        // Each route of a file from several routes opens with its own heading line.
        if (file.line() == 1 || t.rfind("路線名", 0) == 0) {
            out.push_back({true, t, 0, 0, 0, {}});
            continue;
        }
        if (t.empty())
            continue;
        if (++rows > kMaxRows)
            throw text::limitReachedAt(file.fileName(), file.line(), "縦断結果の行は " + std::to_string(kMaxRows) + " 行まで");
        // Five fields, the numbers blank on the separator row ",,,,": a row cut short or
        // a number with letters after it is refused naming its line.
        file.unread();
        const text::LineItems v = file.inputRow(5, "縦断の行");
        out.push_back({false, v.name(0), v.plainNumberOr(1, 0.0), v.plainNumberOr(2, 0.0), v.plainNumberOr(3, 0.0),
                       v.size() > 4 ? v.name(4) : std::string()});
    }
    return out;
}

}  // namespace zv::route
