/*
 * Writes and reads the result files of the route adjustments and works out the leg values that the
 * coordinate file holds. The text files are read through itemLines, which keeps the line number
 * with each line so that a refusal can name the place; their writers build all lines first and
 * then replace the file in one atomic write. In the coordinate file a route ends at a point whose
 * S is practically 0, in the height file at the next label, so a height file cut short shows only
 * when it is compared with the coordinates. The deviation file is binary, with records of fixed
 * length found by their number.
 */
#include "control/files/RouteResultFiles.h"

#include "calc/sub_Gyaku.h"
#include "calc/sub_Marume.h"
#include "calc/sub_ST_Hosei.h"
#include "control/files/RecordFiles.h"
#include "text/BinaryRecord.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"

#include <algorithm>

namespace zv::control {

namespace {

constexpr double kRouteEnd = 0.000001;   // a point whose S is below this ends its route

// Bytes 0x80 to 0xBF continue a UTF-8 character and other bytes start one, which lets routeName10
// count characters, not bytes.
bool continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The lines of a site file, with lines that hold nothing skipped; each keeps its file
// and line, so that a row cut short or a number that is no plain number is refused where
// it stands. A route's label line holds no comma, which tells it from a point line cut
// down to its name.
struct ItemLine {
    text::LineItems items;
    bool comma = false;
};
struct ItemLines {
    std::vector<ItemLine> lines;
    std::string fileName;
    // The refusal of a file that ends inside a route, naming its last line.
    text::RuntimeError endsInside() const {
        return text::badLine(fileName, lines.empty() ? 1 : lines.back().items.lineNumber(), "（路線の途中でファイルが終わっています）");
    }
};

ItemLines itemLines(const std::filesystem::path& siteFolder, const char* name) {
    const auto file = text::findFile(siteFolder, name);
    if (!file) throw text::fileNotFound(name);
    ItemLines out;
    out.fileName = file->filename().string();
    const std::vector<std::string> lines = text::readTextLines(*file);
    // The index runs over blank lines too, so i + 1 is the true line number in the file even after
    // skipped lines. Only blanks count as nothing; a line holding a tab is kept.
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].find_first_not_of(' ') != std::string::npos)
            out.lines.push_back({text::LineItems(lines[i], out.fileName, i + 1), lines[i].find(',') != std::string::npos});
    return out;
}

// A route's label line: its route number alone, quoted or bare. A point line cut down to
// its name, or any other line where a label belongs, is refused.
std::string routeLabelOf(const ItemLine& line) {
    if (line.comma || line.items.size() != 1) throw line.items.error("（路線番号の行のはずです）");
    // Called for its refusal of a label that is no number; the result is dropped. The raw text is
    // returned so that the blanks of "  7" survive.
    line.items.integer(0);
    return line.items.raw(0);
}

text::Item labelItem(const std::string& label, bool bare) {
    // A bare label loses its blanks: "  7" is written as 7.
    if (bare) return static_cast<long>(text::CLng(text::Val(label)));
    return label;
}

}  // namespace

std::string routeLabel(std::string_view routeNumber) {
    std::string number = text::trimmed(routeNumber);
    // Cutting first keeps 3 - number.size() from wrapping around, as it is unsigned: "1234"
    // becomes "123", and "7" becomes "  7".
    if (number.size() > 3) number.resize(3);
    return std::string(3 - number.size(), ' ') + number;
}

std::string routeName10(std::string_view name) {
    std::string out;
    int count = 0;
    for (size_t i = 0; i < name.size(); ++i) {
        if (!continuation(static_cast<unsigned char>(name[i]))) {
            // Stops at the first byte of the eleventh character, so the tenth is copied with all
            // its bytes and no character is split.
            if (count == 10) break;
            ++count;
        }
        out += name[i];
    }
    // Pads by characters: "点1" takes 4 bytes but counts 2, so 8 blanks follow.
    return out + std::string(static_cast<size_t>(10 - count), ' ');
}

LegST routeLegST(int areaNo, double X1, double Y1, double X2, double Y2) {
    using calc::sub_Marume::Marume;
    // Each coordinate is rounded before the subtraction, so the leg fits the coordinates as shown
    // to the millimetre: 10.0004 and 20.0006 give 20.001 - 10.000 = 10.001, where the bare
    // difference would round to 10.000. The corrections below take the unrounded values.
    const auto g = calc::sub_Gyaku::Gyaku(Marume(X2, 3) - Marume(X1, 3), Marume(Y2, 3) - Marume(Y1, 3));
    const auto c = calc::sub_ST_Hosei::ST_Hosei(areaNo, X1, Y1, X2, Y2);
    // Dividing by the line scale factor turns the plane distance into S: 1000 m at a factor of
    // 0.9999 gives about 1000.1 m.
    return {text::checkedDiv(g.S, c.s), g.T - c.correction1};
}

std::vector<std::string> routeCoordinateLines(const RouteCoordinates& file, bool bareLabels) {
    std::vector<std::string> lines{text::writeItems({file.areaNo, file.gradeCode, file.year, file.month, file.day})};
    for (const RouteXY& r : file.routes) {
        lines.push_back(text::writeItems({labelItem(r.label, bareLabels)}));
        // S is the only mark of a route's end, and it is not checked here. The caller must give
        // the last point an S below 0.000001 and the points before it a larger one; otherwise
        // readRouteCoordinates takes the next label for a point, or a point for a label. A route
        // without points breaks the reading in the same way.
        for (const RoutePointXY& p : r.points) lines.push_back(text::writeItems({routeName10(p.name), p.X, p.Y, p.S, p.T}));
    }
    return lines;
}

std::vector<std::string> routeHeightLines(const std::vector<RouteH>& routes, bool bareLabels) {
    std::vector<std::string> lines;
    for (const RouteH& r : routes) {
        lines.push_back(text::writeItems({labelItem(r.label, bareLabels)}));
        // No end mark is needed here, since the comma in a point line sets it apart from the next
        // label.
        for (const RoutePointH& p : r.points) lines.push_back(text::writeItems({routeName10(p.name), p.H}));
    }
    return lines;
}

void writeRouteCoordinates(const std::filesystem::path& siteFolder, const RouteCoordinates& file, bool bareLabels) {
    text::atomicWriteLines(text::sitePath(siteFolder, kRouteCoordinateFile), routeCoordinateLines(file, bareLabels));
}

void writeRouteHeights(const std::filesystem::path& siteFolder, const std::vector<RouteH>& routes, bool bareLabels) {
    text::atomicWriteLines(text::sitePath(siteFolder, kRouteHeightFile), routeHeightLines(routes, bareLabels));
}

// Keeps the routes, labels and points in the order of the coordinate file, because readers pair
// the two files by position.
std::vector<RouteH> heightsNotComputed(const RouteCoordinates& file) {
    std::vector<RouteH> routes;
    for (const RouteXY& r : file.routes) {
        RouteH h{r.label, {}};
        for (const RoutePointXY& p : r.points) h.points.push_back({p.name, kNotComputed});
        routes.push_back(std::move(h));
    }
    return routes;
}

RouteCoordinates readRouteCoordinates(const std::filesystem::path& siteFolder) {
    const auto read = itemLines(siteFolder, kRouteCoordinateFile);
    const auto& lines = read.lines;
    // A file of blank lines alone also counts as empty, because itemLines has dropped them.
    if (lines.empty()) throw text::badLine(read.fileName, 1, "（ファイルが空です）");
    const auto& head = lines[0].items;
    head.require(5);
    RouteCoordinates file;
    file.areaNo = head.integer(0);
    file.gradeCode = head.integer(1);
    file.year = head.integer(2);
    file.month = head.integer(3);
    file.day = head.integer(4);
    // Tells what the next line must be: a label while false, a point while true.
    bool inRoute = false;
    for (size_t i = 1; i < lines.size(); ++i) {
        const auto& items = lines[i].items;
        if (!inRoute) {
            file.routes.push_back({routeLabelOf(lines[i]), {}, items.lineNumber()});
            inRoute = true;
            continue;
        }
        items.require(5);
        RoutePointXY p{items.name(0), items.plainNumber(1), items.plainNumber(2), items.plainNumber(3),
                       items.plainNumber(4)};
        // The point that ends the route still belongs to it and is stored below. With S of 120.5,
        // 98.2 and 0 the route has three points, and the line after them must be a label.
        inRoute = p.S >= kRouteEnd;
        file.routes.back().points.push_back(std::move(p));
    }
    // Also refuses a file that stops right after a label. A file with nothing after its first line
    // passes, with no routes.
    if (inRoute) throw read.endsInside();
    return file;
}

std::vector<RouteH> readRouteHeights(const std::filesystem::path& siteFolder) {
    std::vector<RouteH> routes;
    // The loop binds to a data member of the temporary, which keeps the whole ItemLines alive
    // while it runs. Fetching the lines through a member function that returns a reference would
    // lose that before C++23.
    for (const auto& [items, comma] : itemLines(siteFolder, kRouteHeightFile).lines) {
        if (!comma) {
            routes.push_back({routeLabelOf({items, comma}), {}, items.lineNumber()});
            continue;
        }
        // Without a label there is no route to add the point to, and back() on an empty vector is
        // undefined.
        if (routes.empty()) throw items.error("（路線番号の行がありません）");
        items.require(2);
        routes.back().points.push_back({items.name(0), items.plainNumber(1)});
    }
    return routes;
}

text::RuntimeError routeHeightsShort(const std::vector<RouteH>& heights, std::size_t route) {
    const std::string other = std::string("座標ファイル ") + kRouteCoordinateFile + " ";
    if (route < heights.size())
        return text::badLine(kRouteHeightFile, std::max<std::size_t>(heights[route].line, 1),
                             "（路線「" + text::trimmed(heights[route].label) + "」の点が" + other + "より少なくなっています）");
    const std::size_t after = heights.empty() ? 1 : heights.back().line + heights.back().points.size();
    return text::badLine(kRouteHeightFile, after, "（路線の数が" + other + "より少なくなっています）");
}

text::RuntimeError routeCoordinatesShort(const RouteCoordinates& xy, std::size_t route, std::string_view otherFile) {
    const std::string other = std::string("観測ファイル ") + std::string(otherFile) + " ";
    if (route < xy.routes.size())
        return text::badLine(kRouteCoordinateFile, std::max<std::size_t>(xy.routes[route].line, 1),
                             "（路線「" + text::trimmed(xy.routes[route].label) + "」の点が" + other + "より少なくなっています）");
    const RouteXY* last = xy.routes.empty() ? nullptr : &xy.routes.back();
    // The same reckoning as in routeHeightsShort: the last label's line plus its number of points.
    const std::size_t after = last ? last->line + last->points.size() : 1;
    return text::badLine(kRouteCoordinateFile, std::max<std::size_t>(after, 1), "（路線の数が" + other + "より少なくなっています）");
}

std::string routeWorkLine(const RouteWorkLine& l) {
    return text::writeItems({routeLabel(l.label), routeName10(l.start), routeName10(l.end), l.angles, l.bothKnown, l.length});
}

void writeRouteWork(const std::filesystem::path& siteFolder, const std::vector<RouteWorkLine>& lines) {
    std::vector<std::string> out;
    for (const auto& l : lines) out.push_back(routeWorkLine(l));
    text::atomicWriteLines(text::sitePath(siteFolder, kRouteWorkFile), out);
}

std::vector<RouteWorkLine> readRouteWork(const std::filesystem::path& siteFolder) {
    std::vector<RouteWorkLine> out;
    for (const auto& line : itemLines(siteFolder, kRouteWorkFile).lines) {
        const auto& items = line.items;
        items.require(6);
        // The label is taken raw to keep its right alignment, while the names lose the padding
        // that routeWorkLine gave them.
        out.push_back({items.raw(0), items.name(1), items.name(2), items.integer(3), items.integer(4), items.plainNumber(5)});
    }
    return out;
}

RouteWorkRemoval::~RouteWorkRemoval() {
    // With an error code, a removal that fails is passed over without an exception. A destructor
    // is noexcept by default, so an exception thrown by the removal would end the program. A copy
    // of this object would remove the file at its own end too, so keep one per run.
    std::error_code ec;
    if (const auto f = text::findFile(siteFolder, kRouteWorkFile)) std::filesystem::remove(*f, ec);
}

std::string encodeRouteDeviation(const RouteDeviationRecord& r) {
    text::RecordWriter w;
    w.i16(r.Item1);
    w.f64(r.Item2);
    w.f64(r.Item3);
    w.f64(r.Item4);
    // Brings the record to its fixed length: 2 + 3 * 8 + 2 = 28 bytes. Without these two,
    // writeRouteDeviation would place records 28 bytes apart but fill only 26.
    w.i16(0);   // the spare bytes
    return w.bytes();
}

RouteDeviationRecord decodeRouteDeviation(std::string_view bytes) {
    text::RecordReader in(bytes);
    RouteDeviationRecord r;
    // The fields must be read in the order encodeRouteDeviation writes them; the two spare bytes
    // at the end are left unread.
    r.Item1 = in.i16();
    r.Item2 = in.f64();
    r.Item3 = in.f64();
    r.Item4 = in.f64();
    return r;
}

void writeRouteDeviation(const std::filesystem::path& siteFolder, int recordNo, const RouteDeviationRecord& record) {
    // Record 0 would make the offset below -1, which turns into a huge value when cast to size_t.
    if (recordNo < 1) throw text::RuntimeError::of(text::err::Subscript);
    // Record 1 starts at byte 0 and record 3 at byte 2 * 28 = 56.
    writeBytesAt(text::sitePath(siteFolder, kRouteDeviationFile),
                 static_cast<size_t>(recordNo - 1) * kRouteDeviationRecordLength, encodeRouteDeviation(record));
}

std::vector<RouteDeviationRecord> readRouteDeviations(const std::filesystem::path& siteFolder) {
    std::vector<RouteDeviationRecord> out;
    const auto file = text::findFile(siteFolder, kRouteDeviationFile);
    if (!file) return out;
    const std::string bytes = text::readBytes(*file);
    // A last piece shorter than a record is ignored: 70 bytes give two records and leave 14 bytes
    // unread. Adding on the left, and not subtracting from the unsigned size, keeps the test right
    // for a file under 28 bytes.
    for (size_t at = 0; at + kRouteDeviationRecordLength <= bytes.size(); at += kRouteDeviationRecordLength)
        out.push_back(decodeRouteDeviation(std::string_view(bytes).substr(at, kRouteDeviationRecordLength)));
    return out;
}

}  // namespace zv::control
