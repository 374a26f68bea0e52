#include "EarthvolumeData.h"

#include "calc/fun_Dbl_Format2.h"
#include "calc/PlanePoint.h"
#include "calc/sub_Jyuusin.h"
#include "calc/sub_Marume.h"
#include "calc/sub_Z_Area.h"
#include "route/AxialineResults.h"
#include "text/Cp932.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RecordCodes.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"

#include <algorithm>
#include <cmath>

namespace zv::earthvolume {

namespace {


constexpr std::size_t kMaxItems = 50;
constexpr std::size_t kMaxPolygonPoints = 100;

char firstLetter(std::string_view name) { return name.empty() ? '\0' : name.front(); }

std::string itemAt(const text::LineItems& items, std::size_t i) { return text::trimmed(items.raw(i)); }

}  // namespace

const std::vector<std::string>& workItemChoices()
{
    static const std::vector<std::string> choices{
        "C  機械掘削", "C1 機械床堀", "C2 片切り掘削", "B  路床盛土", "B1 路体盛土", "B2 埋戻し", "T  基面整正",
        "L  盛土法面整形", "L1 切土法面整形", "L2 ﾌﾞﾛｯｸ積裏法面整形", "", "W  不陸整正", "W1 棟上抑制層",
        "W2 下層路盤工", "W3 上層路盤工", "W4 基層工", "W5 表層工", "W6 歩道不陸整正", "W7 歩道棟上抑制層",
        "W8 歩道路盤工", "W9 歩道表層工", ""};
    return choices;
}

EntryKind entryKindFor(std::string_view workItem, bool coordinates, EntryKind current)
{
    switch (firstLetter(workItem)) {
    case 'C':
    case 'B':
        return coordinates ? EntryKind::Polygon : EntryKind::Area;
    case 'T':
    case 'W':
        return coordinates ? EntryKind::TwoDistances : EntryKind::Width;
    case 'L':
        return coordinates ? EntryKind::TwoPoints : EntryKind::SlopeLength;
    default:
        // A name of no known category keeps the layout of the entry before it, and
        // takes the area layout of its mode when there is none.
        if (current != EntryKind::None && isCoordinateKind(current) == coordinates)
            return current;
        return coordinates ? EntryKind::Polygon : EntryKind::Area;
    }
}

bool isCoordinateKind(EntryKind kind)
{
    return kind == EntryKind::Polygon || kind == EntryKind::TwoDistances || kind == EntryKind::TwoPoints;
}

namespace lines {

std::string banner() { return "           ※※  土量計算データ作成  ※※       [ EarthvolumeData.dat ]"; }

std::string workName(std::string_view name) { return "作業名 ： " + std::string(name); }

std::string separator() { return std::string(75, '='); }

std::string stationEnd() { return "K,          ,          ,,,"; }

std::string station(std::string_view name, std::string_view td, std::string_view l, std::string_view r,
                    std::string_view a)
{
    return "S,測点=," + text::fun_Str_Format::Str_Format(name, 10, 0) + ",TD=," + text::fun_Str_Format::Str_Format(td, 10, 0) + ",L=," + text::fun_Str_Format::Str_Format(l, 10, 0) +
           ",R=," + text::fun_Str_Format::Str_Format(r, 10, 0) + ",A=," + text::fun_Str_Format::Str_Format(a, 10, 0);
}

std::string blockHead(EntryKind kind, std::string_view workItem)
{
    const char* head = "K,　　距　離,　　標　高, ---, ";
    if (kind == EntryKind::Area)
        head = "K,　　断面積,　図心位置, ---, ";
    else if (kind == EntryKind::Width)
        head = "K,　　　幅　,　図心位置, ---, ";
    else if (kind == EntryKind::SlopeLength)
        head = "K,　　法　長,　図心位置, ---, ";
    return head + text::fun_Str_Format::Str_Format(text::trimmed(workItem), 30, 0) +
           (isCoordinateKind(kind) ? " ,座標データ" : " ,数値データ");
}

std::string numbersLine(std::string_view value, std::string_view centroid)
{
    using calc::fun_Dbl_Format2::Dbl_Format2;
    return "D," + Dbl_Format2(text::Val(value), 10, 2) + "," + Dbl_Format2(text::Val(centroid), 10, 2) + ",";
}

std::string cellsLine(std::string_view distance, std::string_view elevation)
{
    return "D," + text::fun_Str_Format::Str_Format(distance, 10, 1) + "," + text::fun_Str_Format::Str_Format(elevation, 10, 1) + ",";
}

std::string distanceLine(std::string_view distance)
{
    return "D," + calc::fun_Dbl_Format2::Dbl_Format2(text::Val(distance), 10, 2) + ",          ,";
}

std::string polygonEnd() { return "D,          ,          ,"; }

std::vector<std::string> dataEnd() { return {stationEnd(), separator(), "S,,,,,,,,,,** DATA END **,"}; }

}  // namespace lines

std::vector<SectionPoint> ReadSectionPoints(const std::vector<std::pair<std::string, std::string>>& dLines)
{
    std::vector<SectionPoint> points;
    for (const auto& [distance, elevation] : dLines) {
        // The block's own end line closes the list; a surveyed point on the centreline
        // at elevation 0 does not.
        if (text::trimmed(distance).empty() && text::trimmed(elevation).empty())
            break;
        if (points.size() == kMaxPolygonPoints)
            throw text::RuntimeError(text::err::Subscript, "断面の点は " + std::to_string(kMaxPolygonPoints) + " 点までです。");
        points.push_back({text::Val(distance), text::Val(elevation)});
    }
    return points;
}

Section polygonSection(const std::vector<SectionPoint>& points)
{
    std::vector<calc::PlanePoint> closed;
    for (const SectionPoint& p : points)
        closed.push_back({p.distance, p.elevation});
    Section s;
    s.area = calc::sub_Z_Area::Z_Area(closed);
    closed.push_back(closed.front());
    s.e = calc::sub_Jyuusin::Jyuusin(closed).X;
    return s;
}

namespace {

// Value and centroid of a block from its D lines; false when the lines do not hold what
// the block's kind needs.
bool evaluateBlock(Block& b, const std::vector<std::pair<std::string, std::string>>& d)
{
    if (!b.coordinates) {
        if (d.empty())
            return false;
        b.value = text::Val(d[0].first);
        b.e = text::Val(d[0].second);
        return true;
    }
    switch (firstLetter(b.name)) {
    case 'C':
    case 'B': {
        const auto points = ReadSectionPoints(d);
        if (points.size() < 3) {
            b.absent = true;
            return true;
        }
        const Section s = polygonSection(points);
        b.value = s.area;
        b.e = s.e;
        return true;
    }
    case 'T':
    case 'W': {
        if (d.size() < 2)
            return false;
        const double s1 = text::Val(d[0].first), s2 = text::Val(d[1].first);
        b.value = s2 - s1;
        b.e = s1 + b.value / 2;
        return true;
    }
    case 'L': {
        if (d.size() < 2)
            return false;
        const double s1 = text::Val(d[0].first), h1 = text::Val(d[0].second);
        const double s2 = text::Val(d[1].first), h2 = text::Val(d[1].second);
        b.value = text::checked(std::sqrt((s2 - s1) * (s2 - s1) + (h2 - h1) * (h2 - h1)));
        b.e = s1 + (s2 - s1) / 2;
        return true;
    }
    default:
        // A work item of no known category: its coordinates mean nothing here.
        return true;
    }
}

}  // namespace

EntryData readEntryData(const std::filesystem::path& file)
{
    const std::string fileName = file.filename().string();
    std::vector<std::string> all = text::readTextLines(file);
    text::dropEmptyLinesAtEnd(all);
    std::vector<text::LineItems> items;
    items.reserve(all.size());
    const auto known = [](std::string_view code) { return code == "S" || code == "K" || code == "D"; };
    for (std::size_t i = 0; i < all.size(); ++i) {
        items.emplace_back(all[i], fileName, i + 1);
        // Below the banner and the work name every line is a record or a separator: a
        // blank line, or a record whose comma became another character, would end its
        // station as a data error of the station instead of being named where it stands.
        if (i >= 2) {
            if (text::trimmed(all[i]).empty())
                throw items.back().error("（空の行があります）");
            (void)text::recordCode(all[i], known, fileName, i + 1);
        }
    }

    EntryData data;
    // Work items in order of their first K line after the first station's S line.
    for (std::size_t i = 4; i < items.size(); ++i) {
        if (itemAt(items[i], 0) != "K")
            continue;
        const std::string name = itemAt(items[i], 4);
        if (name.empty() || std::find(data.itemNames.begin(), data.itemNames.end(), name) != data.itemNames.end())
            continue;
        if (data.itemNames.size() == kMaxItems)
            throw text::RuntimeError(text::err::Subscript,
                                     text::badLine(fileName, i + 1, "（作業項目は " + std::to_string(kMaxItems) +
                                                                        " 項目までです）")
                                         .description());
        data.itemNames.push_back(name);
    }

    auto lineAt = [&](std::size_t pos) -> const text::LineItems& {
        if (pos >= items.size())
            throw text::RuntimeError(text::err::InputPastEnd,
                               text::badLine(fileName, pos + 1, "（データの終わりの行がありません）").description());
        return items[pos];
    };
    auto stop = [&](std::string station) {
        data.dataError = true;
        data.errorStation = std::move(station);
        return data;
    };
    std::string lastName;
    std::size_t pos = 2;  // banner and work name
    for (;;) {
        lineAt(pos++);    // the separator
        const text::LineItems& s = lineAt(pos++);
        if (itemAt(s, 0) != "S") {
            // Before the first station the data error would name no station: a line
            // added or lost in the heading is refused where it shows.
            if (lastName.empty())
                throw s.error("（測点の S 行のはずです）");
            return stop(lastName);
        }
        // Every S line holds its eleven items; one cut short must not pass for the end
        // line, whose name is empty too.
        s.require(11);
        const std::string name = itemAt(s, 2);
        if (name.empty()) {
            if (itemAt(s, 10) != "** DATA END **")
                throw s.error("（測点名がありません）");
            return data;
        }
        lastName = name;
        Station st;
        st.name = name;
        // The numbers are plain ones, a blank one 0: "20x" is a damaged line, not 20.
        st.TD = s.plainNumberOr(4, 0);
        st.L = s.plainNumberOr(6, 0);
        st.R = s.plainNumberOr(8, 0);
        st.A = s.plainNumberOr(10, 0);
        for (;;) {
            const text::LineItems& k = lineAt(pos);
            if (itemAt(k, 0) != "K") {
                data.stations.push_back(std::move(st));
                return stop(lastName);
            }
            k.require(5);
            ++pos;
            Block b;
            b.name = itemAt(k, 4);
            if (b.name.empty()) {
                st.closed = true;
                break;
            }
            b.coordinates = itemAt(k, 5) == "座標データ";
            std::vector<std::pair<std::string, std::string>> d;
            const bool polygon = b.coordinates && (firstLetter(b.name) == 'C' || firstLetter(b.name) == 'B');
            bool polygonEnded = false;
            while (pos < items.size() && itemAt(items[pos], 0) == "D") {
                const text::LineItems& line = items[pos];
                line.require(3);
                // The block is worked out from the texts below; a number that is not
                // finite or not a plain number ("10x") is refused here, where its line is
                // known. A blank item is the layout's own (a distance line, a block end).
                line.plainNumberOr(1, 0);
                line.plainNumberOr(2, 0);
                d.emplace_back(itemAt(line, 1), itemAt(line, 2));
                // A polygon's 101st point, named where it stands (its end line, both
                // items blank, is no point).
                if (text::trimmed(d.back().first).empty() && text::trimmed(d.back().second).empty())
                    polygonEnded = true;
                if (polygon && !polygonEnded && d.size() > kMaxPolygonPoints)
                    throw text::RuntimeError(text::err::Subscript,
                                             line.error("（測点 " + lastName + " の " + b.name + " の断面の点は " +
                                                        std::to_string(kMaxPolygonPoints) + " 点までです）")
                                                 .description());
                ++pos;
            }
            if (!evaluateBlock(b, d)) {
                data.stations.push_back(std::move(st));
                return stop(lastName);
            }
            st.blocks.push_back(std::move(b));
        }
        data.stations.push_back(std::move(st));
    }
}

std::vector<StationEntry> LoadCentrelinePoints(const std::vector<route::AxialineRecord>& records)
{
    using calc::sub_Marume::Marume;
    enum class Naming { None, Station, MainPoint };
    std::vector<StationEntry> list;
    std::string base, plus, mainPoint;
    Naming naming = Naming::None;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const route::AxialineRecord& r = records[i];
        const int code = r.Code;
        if (code == 0 || code == 3)
            continue;
        if (code == 1 || code == 5 || code == 9) {
            base = text::trimmed(r.STA);
            plus.clear();
            naming = Naming::Station;
        } else if (code == 2) {
            // A plus stake on a main point is the main point itself.
            if (i > 0 && std::fabs(r.TD - records[i - 1].TD) <= 0.0001 && records[i - 1].Code > 10) {
                naming = Naming::MainPoint;
                continue;
            }
            plus = text::trimmed(r.STA);
            naming = Naming::Station;
        } else if (code >= 11 && code <= 19) {
            mainPoint = text::trimmed(r.STA);
            plus.clear();
            naming = Naming::MainPoint;
        }
        StationEntry e;
        const std::string name =
            naming == Naming::Station ? base + plus : naming == Naming::MainPoint ? mainPoint : std::string();
        e.name = text::fun_Str_Format::Str_Format(name, 10, 0);
        e.TD = Marume(r.TD, 2);
        e.A = Marume(std::fabs(r.A2) >= std::fabs(r.A1) ? r.A2 : r.A1, 2);
        e.L = Marume(std::fabs(r.L2) >= std::fabs(r.L1) ? r.L2 : r.L1, 2);
        e.R = Marume(std::fabs(r.R), 2);
        list.push_back(e);
    }
    return list;
}

}  // namespace zv::earthvolume
