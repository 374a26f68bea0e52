#include "control/files/ResultFormatFiles.h"

#include "calc/FittedNumber.h"
#include "calc/fun_Dbl_Format.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Length.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"

#include <cmath>

namespace zv::control {

namespace {

using calc::fun_Dbl_Format::Dbl_Format;

std::string F(double v, int w, int d) { return text::trimmed(Dbl_Format(v, w, d)); }
// A value wider than its field takes the formatter's overflow form ("*.***"): cut to the
// field it would read as another number (8888.888 in 7 columns as "8 888.8").
std::string fitted(double v, int w, int d) {
    const std::string whole = F(v, 40, d);
    return text::fun_Str_Length::Str_Length(whole) > w ? "*." + std::string(static_cast<size_t>(d), '*') : whole;
}
std::string I(int v) { return std::to_string(v); }

// Items of a line, each followed by a comma.
std::string joined(const std::vector<std::string>& items) {
    std::string line;
    for (const std::string& item : items) line += item + ",";
    return line;
}

// The items of one line, with the file and line they came from.
using LineOfItems = text::LineItems;

std::string itemAt(const LineOfItems& items, size_t k) { return text::trimmed(items.raw(k)); }
// A blank item reads as 0, and so does the overflow form of a value wider than its field
// ("*.***"); anything else must be a plain number (the formatter's blanks between digit
// groups aside): "1x2" or "NaN" is refused naming the line, never printed into the
// results.
double numberAt(const LineOfItems& items, size_t k) {
    std::string t = items.raw(k);
    std::erase(t, ' ');
    if (t.empty() || t.front() == '*') return 0;
    return text::plainNumberItem(t, items.fileName(), items.lineNumber(), k);
}
int integerAt(const LineOfItems& items, size_t k) {
    const double v = numberAt(items, k);
    try {
        return text::CLng(v);
    } catch (const text::RuntimeError&) {
        throw items.error("（" + std::to_string(k + 1) + " 番目の項目「" + itemAt(items, k) + "」が整数の範囲を超えています）");
    }
}
FormatAngle angleAt(const LineOfItems& items, size_t k) {
    return {integerAt(items, k), integerAt(items, k + 1), numberAt(items, k + 2)};
}

// A closing line: its first item is empty.
bool closing(const LineOfItems& items) { return itemAt(items, 0).empty(); }

FormatHead headOf(const LineOfItems& items) {
    items.require(4);
    return {integerAt(items, 0), integerAt(items, 1), integerAt(items, 2), itemAt(items, 3)};
}

ControlPointLine pointOf(const LineOfItems& it) {
    it.require(18);
    ControlPointLine p;
    p.code = integerAt(it, 0);
    p.name = itemAt(it, 1);
    p.kind = itemAt(it, 2);
    p.latitude = angleAt(it, 3);
    p.longitude = angleAt(it, 6);
    p.X = numberAt(it, 9);
    p.Y = numberAt(it, 10);
    p.H = numberAt(it, 11);
    p.N = numberAt(it, 12);
    // Blank, or the overflow form of a height that did not fit: none to print.
    p.hasGeoidHeight = !itemAt(it, 12).empty() && itemAt(it, 12).front() != '*';
    p.convergenceNegative = itemAt(it, 13) == "-";
    p.convergence = angleAt(it, 14);
    p.scale = numberAt(it, 17);
    return p;
}

SightingLine sightingOf(const LineOfItems& it) {
    it.require(9);
    SightingLine s;
    s.code = integerAt(it, 0);
    s.name = itemAt(it, 1);
    s.sighted = itemAt(it, 2);
    s.order = integerAt(it, 3);
    s.direction = angleAt(it, 5);
    s.distance = numberAt(it, 8);
    return s;
}

template <typename Line, typename Parse>
std::vector<FormatSection<Line>> readSections(const std::filesystem::path& file, Parse parse) {
    auto rows = text::RowReader::fromFile(file);
    std::vector<FormatSection<Line>> sections;
    // Blank lines between sections (an end-of-file mark, a trailing line end) end nothing.
    auto skipBlank = [&] {
        while (!rows.atEnd() && text::trimmed(rows.peek()).empty()) rows.wholeLine();
    };
    skipBlank();
    while (!rows.atEnd() && sections.size() < 2) {
        FormatSection<Line> s;
        s.head = headOf(rows.row());
        // The known points, then the new points, each closed by a line whose first item
        // is empty: a file that ends before the second has lost points.
        for (std::vector<Line>* group : {&s.known, &s.fresh}) {
            for (;;) {
                const text::LineItems items = rows.row(0, "成果の区分");
                if (closing(items)) break;
                group->push_back(parse(items));
            }
        }
        sections.push_back(std::move(s));
        skipBlank();
    }
    return sections;
}

}  // namespace

std::string formatHeadLine(const FormatHead& head) {
    return joined({I(head.areaNo), I(head.adjustKind), I(head.gradeCode), head.workName});
}

std::string controlPointFormatLine(const ControlPointLine& p) {
    // A number wider than its field would be cut to other digits: refused, naming the point.
    const std::string point = "点「" + text::trimmed(p.name) + "」";
    const auto grouped = [&](double v, int w, int d, std::string_view field) {
        return text::trimmed(calc::fittedGroupedNumber(v, w, d, point, field));
    };
    const auto plain = [&](double v, int w, int d, std::string_view field) {
        return text::trimmed(calc::fittedNumber(v, w, d, point, field));
    };
    return joined({I(p.code), p.name, p.kind, I(p.latitude.D), I(p.latitude.M), grouped(p.latitude.S, 8, 4, "緯度の秒"),
                   I(p.longitude.D), I(p.longitude.M), grouped(p.longitude.S, 8, 4, "経度の秒"), plain(p.X, 12, 3, "Ｘ座標"),
                   plain(p.Y, 12, 3, "Ｙ座標"), plain(p.H, 9, 3, "標高"), p.hasGeoidHeight ? fitted(p.N, 7, 3) : std::string(),
                   p.convergenceNegative ? "-" : "+", I(p.convergence.D), I(p.convergence.M),
                   grouped(p.convergence.S, 7, 4, "子午線収差角の秒"), grouped(p.scale, 10, 6, "縮尺係数")});
}

std::string sightingFormatLine(const SightingLine& s, int directionDecimals) {
    const std::string sighting = "点「" + text::trimmed(s.name) + "」から「" + text::trimmed(s.sighted) + "」";
    const std::string seconds = directionDecimals > 0
                                    ? text::trimmed(calc::fittedGroupedNumber(s.direction.S, 5, directionDecimals, sighting, "方向角の秒"))
                                    : I(static_cast<int>(std::lround(s.direction.S)));
    return joined({I(s.code), s.name, s.sighted, I(s.order), "", I(s.direction.D), I(s.direction.M), seconds,
                   text::trimmed(calc::fittedNumber(s.distance, 10, 3, sighting, "距離"))});
}

void writeResultFormats(const std::filesystem::path& siteFolder, const std::vector<ControlPointSection>& points,
                        const std::vector<SightingSection>& sightings, int directionDecimals) {
    std::vector<std::string> a, b;
    for (const ControlPointSection& s : points) {
        a.push_back(formatHeadLine(s.head));
        for (const auto* group : {&s.known, &s.fresh}) {
            for (const ControlPointLine& p : *group) a.push_back(controlPointFormatLine(p));
            a.push_back(kControlPointSeparator);
        }
    }
    for (const SightingSection& s : sightings) {
        b.push_back(formatHeadLine(s.head));
        for (const auto* group : {&s.known, &s.fresh}) {
            for (const SightingLine& l : *group) b.push_back(sightingFormatLine(l, directionDecimals));
            b.push_back(kSightingSeparator);
        }
    }
    text::atomicWriteLines(text::sitePath(siteFolder, kControlPointFormatFile), a);
    text::atomicWriteLines(text::sitePath(siteFolder, kSightingFormatFile), b);
}

std::vector<ControlPointSection> readControlPointFormat(const std::filesystem::path& siteFolder) {
    return readSections<ControlPointLine>(text::sitePath(siteFolder, kControlPointFormatFile), pointOf);
}

std::vector<SightingSection> readSightingFormat(const std::filesystem::path& siteFolder) {
    return readSections<SightingLine>(text::sitePath(siteFolder, kSightingFormatFile), sightingOf);
}

}  // namespace zv::control
