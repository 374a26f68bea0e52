/*
 * Formats, writes and parses the two numbered text files of a site, the entry data and the
 * adjustment input. Line builders turn the structs into text, taking the line number from the
 * caller; the block and whole-file builders carry that number forward, and separate functions
 * append or replace a file. The readers walk a file strictly by position: head lines, known
 * points, junctions, then routes until a route head without a number. A row with a blank name
 * closes a list, and since the closing row of one section is also the header of the next, builders
 * and readers must keep the same order of sections and columns.
 */
#include "control/files/SimpleNetworkFiles.h"

#include "calc/FittedNumber.h"
#include "control/files/PointNames.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"

#include <algorithm>

namespace zv::control {

namespace {

// The number that opens a data line: 7 becomes four blanks and "7". The comma after it is added by
// the callers.
std::string number5(int n) { return text::padLeft(std::to_string(n), 5); }

constexpr const char* kEntryBanner = "      ※※  簡易網平均データ作成  ※※    [ T_KaniData.dat ]";
constexpr const char* kEntryColumnHead = "    1, 測 点       視 点      [ 既知点データ ]";
constexpr const char* kNetworkBanner = "                    ※※  簡易網データ作成  ※※           [ KaniData.dat ]";
constexpr const char* kNetworkColumnHead =
    "    4, 測 点       視 点          T            X            Y          H       [ 既知点データ ]";
// Must equal the number of lines networkHeadLines returns, because the numbering of the points is
// derived from it.
constexpr int kNetworkHeadLines = 6;

// The file of a site, read row by row.
text::RowReader readSiteRows(const std::filesystem::path& siteFolder, const char* name) {
    const auto file = text::findFile(siteFolder, name);
    if (!file) throw text::fileNotFound(name);
    auto in = text::RowReader::fromFile(*file);
    if (in.empty()) throw in.emptyFile();
    return in;
}

constexpr std::string_view kData = "データ";

// The name item of a row; a row closing a section or a route holds only its number.
std::string nameOf(const text::LineItems& items) { return items.size() < 2 ? std::string() : items.name(1); }

// Name pairs up to the row whose name item is blank (the section's closing header).
std::vector<NamePair> readPairs(text::RowReader& in) {
    std::vector<NamePair> pairs;
    for (;;) {
        const text::LineItems items = in.row(1, kData);
        NamePair p{nameOf(items), {}};
        // Tested before three items are required, so that a short closing row ends the list
        // instead of raising an error.
        if (p.point.empty()) return pairs;
        p.sighted = items.require(3).name(2);
        pairs.push_back(std::move(p));
    }
}

// Points up to the row whose name item is blank (the next section's header, whose value
// columns hold titles); each point's row holds all its columns, a blank one reading 0.
std::vector<NetworkPoint> readPoints(text::RowReader& in) {
    std::vector<NetworkPoint> points;
    for (;;) {
        const text::LineItems items = in.row(1, kData);
        if (nameOf(items).empty()) return points;
        // Item 0 is the line number, items 1 and 2 the names and items 3 to 6 the values T, X, Y
        // and H, hence seven.
        items.require(7);
        const double T = items.plainNumberOr(3, 0);
        // The result is not kept: the point stores T as it was parsed from item 3.
        text::packedAngleItem(T, items.raw(3), items.fileName(), items.lineNumber(), 3);
        // Filled by position, so the order must follow the fields of NetworkPoint. The four
        // numbers have one type, and the compiler would not notice a swap.
        points.push_back({items.name(1), items.name(2), T, items.plainNumberOr(4, 0),
                          items.plainNumberOr(5, 0), items.plainNumberOr(6, 0)});
    }
}

// The route number of a route head; 0 (also an empty item) ends the file.
int routeNumberAt(text::RowReader& in) {
    const text::LineItems items = in.row(2, kData);
    return items.text(1).empty() ? 0 : items.integer(1);
}

}  // namespace

std::string simpleWorkNameLine(std::string_view workName) { return "作業名 ： " + std::string(workName); }

// ---- T_KaniData.dat ----

std::vector<std::string> entryHeadLines(std::string_view workNameLine) {
    return {kEntryBanner, std::string(workNameLine), kEntryColumnHead};
}

// Whatever number the caller passes in is overwritten: the column head already carries number 1,
// so the first pair gets 2. Two pairs take 2 and 3 and leave lineNo at 4 for the junction block.
std::vector<std::string> entryKnownPointBlock(int& lineNo, std::string_view workNameLine,
                                              const std::vector<NamePair>& pairs) {
    std::vector<std::string> lines = entryHeadLines(workNameLine);
    lineNo = 2;
    for (const NamePair& p : pairs) lines.push_back(number5(lineNo++) + ", " + Name10(p.point) + ", " + Name10(p.sighted) + ",");
    return lines;
}

// Both headers have blank name items. The first ends the known points when the file is read back,
// the second ends the junctions, so they are needed even when there are no pairs.
std::vector<std::string> entryJunctionBlock(int& lineNo, const std::vector<NamePair>& pairs) {
    std::vector<std::string> lines{number5(lineNo++) + ",           ,           ,[ 交点データ ]"};
    for (const NamePair& p : pairs) lines.push_back(number5(lineNo++) + ", " + Name10(p.point) + ", " + Name10(p.sighted) + ",");
    lines.push_back(number5(lineNo++) + ",           ,           ,[ 観測データ ]");
    return lines;
}

// The route number must not be 0, which the reader takes for the end of the data, and no name may
// be blank, since a blank name closes the route.
std::vector<std::string> entryRouteBlock(int& lineNo, int routeNo, const std::vector<std::string>& names) {
    std::vector<std::string> lines{number5(lineNo++) + "," + text::padLeft(std::to_string(routeNo), 4) + ",路線"};
    for (const std::string& n : names) lines.push_back(number5(lineNo++) + ", " + Name10(n) + ",");
    lines.push_back(number5(lineNo++) + ",           ,");
    return lines;
}

std::string entryEndLine(int lineNo) { return number5(lineNo) + ",,*** DATA END ***"; }

std::vector<std::string> entryDataLines(const SimpleEntryData& data) {
    int lineNo = 0;
    std::vector<std::string> lines = entryKnownPointBlock(lineNo, data.workNameLine, data.knownPoints);
    const auto junctions = entryJunctionBlock(lineNo, data.junctions);
    lines.insert(lines.end(), junctions.begin(), junctions.end());
    for (const EntryRoute& r : data.routes) {
        const auto route = entryRouteBlock(lineNo, r.number, r.names);
        lines.insert(lines.end(), route.begin(), route.end());
    }
    lines.push_back(entryEndLine(lineNo));
    return lines;
}

// Lines go out exactly as given, so the caller has to keep the line number between blocks and
// append them in the order the reader expects: known points, junctions, routes, end line.
void appendEntryData(const std::filesystem::path& siteFolder, const std::vector<std::string>& lines) {
    text::TextWriter out(text::sitePath(siteFolder, kSimpleEntryFile), text::TextWriter::Mode::Append);
    for (const auto& l : lines) out.line(l);
    out.close();
}

void writeEntryData(const std::filesystem::path& siteFolder, const SimpleEntryData& data) {
    const auto file = text::sitePath(siteFolder, kSimpleEntryFile);
    // Formatting is finished before the file is touched, so an exception raised there leaves the
    // old file in place. The same bytes serve the comparison and the write.
    const std::string bytes = text::linesBytes(entryDataLines(data));
    // Rebuilt after every run from the same data: a file that already holds them stays as
    // it is (a run stopped by a full disk says so once, not again for this file).
    try {
        if (text::readBytes(file) == bytes) return;
    } catch (const text::RuntimeError&) {
        // Missing or unreadable: written anew.
    }
    text::atomicWrite(file, bytes);
}

SimpleEntryData readEntryData(const std::filesystem::path& siteFolder) {
    auto in = readSiteRows(siteFolder, kSimpleEntryFile);
    SimpleEntryData data;
    // Skips the banner; the work-name line is kept whole, prefix included, so that writing it back
    // gives the same line. The third line skipped is the column head.
    in.wholeLine(kData);
    data.workNameLine = in.wholeLine(kData);
    in.wholeLine(kData);
    data.knownPoints = readPairs(in);
    data.junctions = readPairs(in);
    for (;;) {
        EntryRoute route;
        route.number = routeNumberAt(in);
        if (route.number == 0) {
            // Only the end line closes the data: a route row cut inside its number
            // ("    7,  ") reads as blank too, and must not pass for the end of a file that
            // lost its routes.
            in.unread();
            const text::LineItems end = in.row(2, kData);
            if (end.size() < 3 || end.text(2) != "*** DATA END ***")
                throw end.error("（データの終わりの行のはずです）");
            return data;
        }
        for (;;) {
            // The row that closes the route is consumed here, leaving the next route head or the
            // end line for the next turn.
            std::string name = nameOf(in.row(1, "路線"));
            if (name.empty()) break;
            route.names.push_back(std::move(name));
        }
        data.routes.push_back(std::move(route));
    }
}

// ---- KaniData.dat ----

std::vector<std::string> networkHeadLines(std::string_view workNameLine, int areaNo) {
    return {kNetworkBanner, std::string(workNameLine), "    1,", "    2, AREA = " + std::to_string(areaNo), "    3,",
            kNetworkColumnHead};
}

std::string networkPointLine(int lineNo, const NetworkPoint& p) {
    // A number wider than its column would be cut to other digits: refused, naming the point.
    const std::string point = "点「" + text::trimmed(p.name) + "」";
    return number5(lineNo) + ", " + Name10(p.name) + ", " + Name10(p.reference) + "," +
           calc::fittedGroupedNumber(p.T, 9, 4, point, "方向角") + "," + calc::fittedNumber(p.X, 12, 3, point, "Ｘ座標") + "," +
           calc::fittedNumber(p.Y, 12, 3, point, "Ｙ座標") + "," + calc::fittedNumber(p.H, 9, 3, point, "標高") + ",";
}

// Closes the known points for readPoints by its blank name. The titles stand in the value columns,
// which are not parsed for this row.
std::string networkJunctionSeparator(int lineNo) {
    return number5(lineNo) + ",           ,           ,  仮T    ,     仮X    ,     仮Y    ,   仮H   ,   [ 交点データ ]";
}

std::string networkObservationSeparator(int lineNo) {
    return number5(lineNo) + ",           ,           ,         ,            ,            ,         ,   [ 観測データ ]";
}

// The number stands in item 1, where routeNumberAt looks for it; a route numbered 0 would end the
// reading there.
std::string networkRouteHead(int lineNo, int routeNo) {
    return number5(lineNo) + "," + text::padLeft(std::to_string(routeNo), 4) +
           ",路線     器械高    水平角    高低角  平面距離   目標高 (球面距離)";
}

// The blank items have the same widths as the values of a station line (8, 9, 9, 9, 8, 9), which
// keeps the columns aligned.
std::string networkReferenceLine(int lineNo, std::string_view name) {
    return number5(lineNo) + ", " + Name10(name) + ",        ,         ,         ,         ,        ,         ,";
}

std::string networkStationLine(int lineNo, const RouteStation& s) {
    const std::string station = "測点「" + text::trimmed(s.name) + "」";
    return number5(lineNo) + ", " + Name10(s.name) + "," + calc::fittedNumber(s.instrumentHeight, 8, 3, station, "器械高") + "," +
           calc::fittedNumber(s.angle, 9, 4, station, "水平角") + "," + calc::fittedNumber(s.verticalAngle, 9, 4, station, "高低角") +
           "," + calc::fittedNumber(s.distance, 9, 3, station, "平面距離") + "," +
           calc::fittedNumber(s.targetHeight, 8, 3, station, "目標高") + "," +
           (s.ellipsoidDistance < 0.0001 ? std::string(9, ' ') : calc::fittedNumber(s.ellipsoidDistance, 9, 3, station, "球面距離")) +
           ",";
}

std::string networkLastStationLine(int lineNo, std::string_view name, double angle) {
    return number5(lineNo) + ", " + Name10(name) + ",        ," +
           calc::fittedNumber(angle, 9, 4, "測点「" + text::trimmed(name) + "」", "水平角") +
           ",         ,         ,        ,         ,";
}

std::string networkRouteEnd(int lineNo) { return number5(lineNo) + ","; }

// The blank second item is what makes routeNumberAt return 0 and so ends the list of routes.
std::string networkEndLine(int lineNo) { return number5(lineNo) + "," + std::string(52, ' ') + ",*** DATA END ***,"; }

std::vector<std::string> networkDataLines(const SimpleNetworkData& data) {
    std::vector<std::string> lines = networkHeadLines(data.workNameLine, data.areaNo);
    int n = kNetworkHeadLines - 1;
    for (const NetworkPoint& p : data.knownPoints) lines.push_back(networkPointLine(n++, p));
    lines.push_back(networkJunctionSeparator(n++));
    for (const NetworkPoint& p : data.junctions) lines.push_back(networkPointLine(n++, p));
    lines.push_back(networkObservationSeparator(n++));
    for (const NetworkRoute& r : data.routes) {
        lines.push_back(networkRouteHead(n++, r.number));
        lines.push_back(networkReferenceLine(n++, r.backReference));
        // A single station is also the last one and is written with its angle alone. A route
        // without stations would leave only its two references, which readNetworkData rejects.
        for (size_t i = 0; i < r.stations.size(); ++i) {
            const RouteStation& s = r.stations[i];
            lines.push_back(i + 1 < r.stations.size() ? networkStationLine(n++, s)
                                                      : networkLastStationLine(n++, s.name, s.angle));
        }
        lines.push_back(networkReferenceLine(n++, r.foreReference));
        lines.push_back(networkRouteEnd(n++));
    }
    lines.push_back(networkEndLine(n));
    return lines;
}

namespace {

// The first `n` characters of `text`, padded with blanks to `n` characters, the blanks
// after (left-aligned) or in front.
std::string fitChars(std::string_view text, size_t n, bool right) {
    size_t chars = 0, end = 0;
    while (end < text.size() && chars < n) {
        const auto lead = static_cast<unsigned char>(text[end]);
        end += lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        ++chars;
    }
    // A sequence cut off at the end of the text can push `end` past its size, hence the minimum.
    const std::string kept(text.substr(0, std::min(end, text.size())));
    // The loop stops at n characters, so this unsigned difference cannot wrap.
    const std::string pad(n - chars, ' ');
    return right ? pad + kept : kept + pad;
}

// Lets a row with fewer values than columns be written, the absent ones as blanks.
std::string valueAt(const std::vector<std::string>& values, size_t i) { return i < values.size() ? values[i] : std::string(); }

constexpr const char* kEditorColumnHead =
    "    4, 測点名      視点名         T            X            Y          H       [ 既知点データ ]";

}  // namespace

// Takes the bare work name and adds the prefix itself, unlike networkHeadLines, which would
// otherwise be given the prefix twice.
std::vector<std::string> editorHeadLines(std::string_view workName, int areaNo) {
    std::vector<std::string> lines = networkHeadLines(simpleWorkNameLine(workName), areaNo);
    lines.back() = kEditorColumnHead;
    return lines;
}

// The values are expected in the order T, X, Y, H, with the column widths of networkPointLine, so
// readPoints finds them in the same items.
std::string editorPointRow(int lineNo, std::string_view name, std::string_view sighted,
                           const std::vector<std::string>& values) {
    return number5(lineNo) + ", " + fitChars(name, 10, false) + ", " + fitChars(sighted, 10, false) + "," +
           fitChars(valueAt(values, 0), 9, true) + "," + fitChars(valueAt(values, 1), 12, true) + "," +
           fitChars(valueAt(values, 2), 12, true) + "," + fitChars(valueAt(values, 3), 9, true) + ",";
}

std::string editorStationRow(int lineNo, std::string_view name, const std::vector<std::string>& values) {
    // Same widths and order as in networkStationLine; with the number, the name and the commas
    // they make 5 + 2 + 10 + 52 + 7 = 76 characters.
    static constexpr size_t widths[] = {8, 9, 9, 9, 8, 9};
    std::string line = number5(lineNo) + ", " + fitChars(name, 10, false);
    for (size_t i = 0; i < 6; ++i) line += "," + fitChars(valueAt(values, i), widths[i], true);
    return line + ",";
}

// A comma in a name such as "A,1" would move the items after it by one column. An empty text fits.
bool editorTextFits(std::string_view text) { return text.find_first_of(",\"\r\n") == std::string_view::npos; }

void appendNetworkLines(const std::filesystem::path& siteFolder, const std::vector<std::string>& lines) {
    text::TextWriter out(text::sitePath(siteFolder, kSimpleNetworkFile), text::TextWriter::Mode::Append);
    for (const auto& l : lines) out.line(l);
    out.close();
}

void writeNetworkLines(const std::filesystem::path& siteFolder, const std::vector<std::string>& lines) {
    text::atomicWriteLines(text::sitePath(siteFolder, kSimpleNetworkFile), lines);
}

SimpleNetworkData readNetworkData(const std::filesystem::path& siteFolder) {
    auto in = readSiteRows(siteFolder, kSimpleNetworkFile);
    SimpleNetworkData data;
    // The head is read in the order networkHeadLines writes it: banner, work name, number 1, the
    // zone, number 3, column head.
    in.wholeLine(kData);
    data.workNameLine = in.wholeLine(kData);
    in.wholeLine(kData);
    {
        // "    2, AREA = 9": the number after "AREA = ".
        const text::LineItems zone = in.row(2, kData);
        const std::string item = zone.text(1);
        if (!item.starts_with("AREA =")) throw zone.error("（「AREA =」の行がありません）");
        // "AREA =" has 6 characters, so "AREA = 9" leaves " 9", which is parsed as a one-item line
        // of its own under the same file name and line.
        const text::LineItems number(item.substr(6), in.fileName(), in.line());
        data.areaNo = number.integer(0);
    }
    in.wholeLine(kData);
    in.wholeLine(kData);
    data.knownPoints = readPoints(in);
    data.junctions = readPoints(in);
    for (;;) {
        NetworkRoute route;
        route.number = routeNumberAt(in);
        if (route.number == 0) return data;
        // The route's rows up to the row that closes it with its number alone: the back
        // reference, the stations and the fore reference. A station's row holds all eight
        // columns (blank ones read 0); a reference's values are never used, so its row
        // needs its name only.
        std::vector<text::LineItems> rows;
        // The rows are collected first because a row's role depends on its distance from the end,
        // which is known only once the closing row has been found.
        for (;;) {
            text::LineItems items = in.row(1, "路線");
            if (nameOf(items).empty()) break;
            rows.push_back(std::move(items));
        }
        std::vector<RouteStation> names;
        for (size_t k = 0; k < rows.size(); ++k) {
            const text::LineItems& items = rows[k];
            // With five rows, 0 and 4 are the references, 1 and 2 are full stations and 3 is the
            // last station. A reference gets its name only, its numbers staying 0.
            if (k == 0 || k + 1 == rows.size()) {
                names.push_back({items.name(1)});
                continue;
            }
            // The last station keeps its angle alone (the route's end is its fore reference).
            items.require(k + 2 == rows.size() ? 4 : 8);
            // Here k is an item index and hides the row index of the loop.
            const auto angle = [&](size_t k) {
                return text::packedAngleItem(items.plainNumberOr(k, 0), items.raw(k), items.fileName(), items.lineNumber(), k);
            };
            // Items 2 to 7 go by position into the fields of RouteStation, so the two orders must
            // change together.
            names.push_back({items.name(1), items.plainNumberOr(2, 0), angle(3), angle(4), items.plainNumberOr(5, 0),
                             items.plainNumberOr(6, 0),
                             items.plainNumberOr(7, 0)});
        }
        // Must come before the slicing below: with fewer than three names there is no station
        // between the references, and stations.back() would have nothing to refer to.
        if (names.size() < 3)
            throw text::limitReachedAt(in.fileName(), in.line(), "1 路線の測点は 3 点以上必要");
        route.backReference = names.front().name;
        route.foreReference = names.back().name;
        route.stations.assign(names.begin() + 1, names.end() - 1);
        RouteStation& last = route.stations.back();
        // Clears whatever the row held besides name and angle, so that the last station compares
        // equal to one built with its angle alone.
        last = RouteStation{last.name, 0, last.angle, 0, 0, 0, 0};
        data.routes.push_back(std::move(route));
    }
}

}  // namespace zv::control
