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

namespace zv::control {

namespace {

constexpr double kRouteEnd = 0.000001;   // a point whose S is below this ends its route

bool continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The lines of a site file, with lines that hold nothing skipped; each keeps its file
// and line, so that a number spelled "NaN" or "1.#QNAN" is refused where it stands.
std::vector<text::LineItems> itemLines(const std::filesystem::path& siteFolder, const char* name) {
    const auto file = text::findFile(siteFolder, name);
    if (!file) throw text::RuntimeError::of(text::err::FileNotFound);
    const std::string fileName = file->filename().string();
    const std::vector<std::string> lines = text::readTextLines(*file);
    std::vector<text::LineItems> out;
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].find_first_not_of(' ') != std::string::npos) out.emplace_back(lines[i], fileName, i + 1);
    return out;
}

text::Item labelItem(const std::string& label, bool bare) {
    if (bare) return static_cast<long>(text::CLng(text::Val(label)));
    return label;
}

}  // namespace

std::string routeLabel(std::string_view routeNumber) {
    std::string number = text::trimmed(routeNumber);
    if (number.size() > 3) number.resize(3);
    return std::string(3 - number.size(), ' ') + number;
}

std::string routeName10(std::string_view name) {
    std::string out;
    int count = 0;
    for (size_t i = 0; i < name.size(); ++i) {
        if (!continuation(static_cast<unsigned char>(name[i]))) {
            if (count == 10) break;
            ++count;
        }
        out += name[i];
    }
    return out + std::string(static_cast<size_t>(10 - count), ' ');
}

LegST routeLegST(int areaNo, double X1, double Y1, double X2, double Y2) {
    using calc::sub_Marume::Marume;
    const auto g = calc::sub_Gyaku::Gyaku(Marume(X2, 3) - Marume(X1, 3), Marume(Y2, 3) - Marume(Y1, 3));
    const auto c = calc::sub_ST_Hosei::ST_Hosei(areaNo, X1, Y1, X2, Y2);
    return {text::checkedDiv(g.S, c.s), g.T - c.correction1};
}

std::vector<std::string> routeCoordinateLines(const RouteCoordinates& file, bool bareLabels) {
    std::vector<std::string> lines{text::writeItems({file.areaNo, file.gradeCode, file.year, file.month, file.day})};
    for (const RouteXY& r : file.routes) {
        lines.push_back(text::writeItems({labelItem(r.label, bareLabels)}));
        for (const RoutePointXY& p : r.points) lines.push_back(text::writeItems({routeName10(p.name), p.X, p.Y, p.S, p.T}));
    }
    return lines;
}

std::vector<std::string> routeHeightLines(const std::vector<RouteH>& routes, bool bareLabels) {
    std::vector<std::string> lines;
    for (const RouteH& r : routes) {
        lines.push_back(text::writeItems({labelItem(r.label, bareLabels)}));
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
    const auto lines = itemLines(siteFolder, kRouteCoordinateFile);
    if (lines.empty()) throw text::RuntimeError::of(text::err::InputPastEnd);
    lines[0].require(5);
    RouteCoordinates file;
    const auto& head = lines[0];
    file.areaNo = head.integer(0);
    file.gradeCode = head.integer(1);
    file.year = head.integer(2);
    file.month = head.integer(3);
    file.day = head.integer(4);
    bool inRoute = false;
    for (size_t i = 1; i < lines.size(); ++i) {
        const auto& items = lines[i];
        if (!inRoute) {
            file.routes.push_back({items.raw(0), {}});
            inRoute = true;
            continue;
        }
        if (items.size() < 5) throw text::RuntimeError::of(text::err::InputPastEnd);
        RoutePointXY p{items.text(0), items.number(1), items.number(2), items.number(3), items.number(4)};
        inRoute = p.S >= kRouteEnd;
        file.routes.back().points.push_back(std::move(p));
    }
    if (inRoute) throw text::RuntimeError::of(text::err::InputPastEnd);
    return file;
}

std::vector<RouteH> readRouteHeights(const std::filesystem::path& siteFolder) {
    std::vector<RouteH> routes;
    for (const auto& items : itemLines(siteFolder, kRouteHeightFile)) {
        if (items.size() < 2) {
            routes.push_back({items.raw(0), {}});
            continue;
        }
        if (routes.empty()) throw text::RuntimeError::of(text::err::InputPastEnd);
        routes.back().points.push_back({items.text(0), items.number(1)});
    }
    return routes;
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
    for (const auto& items : itemLines(siteFolder, kRouteWorkFile)) {
        if (items.size() < 6) throw text::RuntimeError::of(text::err::InputPastEnd);
        out.push_back({items.raw(0), items.text(1), items.text(2), text::CInt(items.number(3)),
                       text::CInt(items.number(4)), items.number(5)});
    }
    return out;
}

RouteWorkRemoval::~RouteWorkRemoval() {
    std::error_code ec;
    if (const auto f = text::findFile(siteFolder, kRouteWorkFile)) std::filesystem::remove(*f, ec);
}

std::string encodeRouteDeviation(const RouteDeviationRecord& r) {
    text::RecordWriter w;
    w.i16(r.Item1);
    w.f64(r.Item2);
    w.f64(r.Item3);
    w.f64(r.Item4);
    w.i16(0);   // the spare bytes
    return w.bytes();
}

RouteDeviationRecord decodeRouteDeviation(std::string_view bytes) {
    text::RecordReader in(bytes);
    RouteDeviationRecord r;
    r.Item1 = in.i16();
    r.Item2 = in.f64();
    r.Item3 = in.f64();
    r.Item4 = in.f64();
    return r;
}

void writeRouteDeviation(const std::filesystem::path& siteFolder, int recordNo, const RouteDeviationRecord& record) {
    if (recordNo < 1) throw text::RuntimeError::of(text::err::Subscript);
    writeBytesAt(text::sitePath(siteFolder, kRouteDeviationFile),
                 static_cast<size_t>(recordNo - 1) * kRouteDeviationRecordLength, encodeRouteDeviation(record));
}

std::vector<RouteDeviationRecord> readRouteDeviations(const std::filesystem::path& siteFolder) {
    std::vector<RouteDeviationRecord> out;
    const auto file = text::findFile(siteFolder, kRouteDeviationFile);
    if (!file) return out;
    const std::string bytes = text::readBytes(*file);
    for (size_t at = 0; at + kRouteDeviationRecordLength <= bytes.size(); at += kRouteDeviationRecordLength)
        out.push_back(decodeRouteDeviation(std::string_view(bytes).substr(at, kRouteDeviationRecordLength)));
    return out;
}

}  // namespace zv::control
