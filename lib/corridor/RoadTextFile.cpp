#include "corridor/RoadTextFile.h"

#include "calc/FittedNumber.h"
#include "calc/sub_Marume.h"
#include "corridor/ResultHeads.h"
#include "river/KDataFile.h"
#include "river/RivsectionKekkaFile.h"
#include "route/ProfileFiles.h"
#include "route/RoadsectionResults.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <cmath>
#include <optional>

namespace zv::corridor {

namespace {


std::string count4(size_t n) { return text::fun_Str_Format::Str_Format(std::to_string(n), 4, 1); }

void append(std::vector<RoadOffset>& side, const RoadSection& s, double offset, double height)
{
    if (static_cast<int>(side.size()) >= kRoadTextMaxSidePoints)
        throw text::RuntimeError(text::err::Subscript, "測点 " + s.name + " の横断点が片側 " +
                                               std::to_string(kRoadTextMaxSidePoints) + " 点を超えています。");
    side.push_back({offset, height});
}

// A route station's points: left of the centre pile line, then right of it; a second
// height rises from the ground point and returns to it.
void routePoints(RoadSection& s, const std::vector<route::RoadsectionPoint>& points)
{
    bool right = false;
    std::vector<RoadOffset> left;
    for (const auto& p : points) {
        if (std::fabs(p.offset) < 0.0001 && std::fabs(p.second) > 0.0001) {
            right = true;
            continue;
        }
        auto& side = right ? s.right : left;
        const double d = right ? p.offset : -p.offset;
        append(side, s, d, p.ground);
        if (p.second > 0.0001) {
            append(side, s, d, p.second);
            append(side, s, d, p.ground);
        }
    }
    // The file lists the left side from the far left in: the centre comes last.
    s.left.assign(left.rbegin(), left.rend());
}

std::vector<RoadSection> routeSections(const std::filesystem::path& siteFolder)
{
    const auto results = route::readRoadsectionResults(siteFolder);
    if (!results)
        throw text::RuntimeError(text::err::FileNotFound, std::string(route::kRoadsectionKekkaFile) + " がありません。");
    std::vector<RoadSection> out;
    for (const auto& st : results->stations) {
        RoadSection s{st.name, st.ground, st.pileHead, st.added, {}, {}};
        routePoints(s, st.points);
        out.push_back(std::move(s));
    }
    return out;
}

std::vector<RoadSection> riverSections(const std::filesystem::path& siteFolder)
{
    river::SectionResultReader reader(siteFolder);
    const auto records = river::readKDataRecords(siteFolder);
    std::vector<RoadSection> out;
    while (const auto header = reader.nextHeader()) {
        const size_t n = out.size();
        if (n >= records.size())
            throw text::RuntimeError(text::err::Subscript, std::string(river::kStationRecordFile) + " に測点 " + header->name + " (" +
                                                   std::to_string(n + 1) + " 番目) のレコードがありません。");
        RoadSection s{header->name, records[n].LeftPileGround, header->leftPileHeight, header->addedDistance, {}, {}};
        bool right = false;
        std::vector<RoadOffset> left;
        for (;;) {
            const auto p = reader.nextPoint(header->name);
            if (p.code == "99")
                break;
            if (p.code == "12" || p.code == "52" || p.code == "53")
                continue;
            if (p.code == "1" || p.code == "18") {
                auto& side = p.code == "1" ? left : s.right;
                if (side.empty())
                    throw text::RuntimeError(text::err::Subscript,
                                       river::sectionResultLineError(p.line, "測点 " + s.name + " の杭の前に横断点がありません。"));
                const RoadOffset before = side.back();
                // The pile keeps its offset as recorded, on either bank: the road-CAD program
                // reading the file expects the left-bank pile so.
                append(side, s, p.distance, p.elevation);
                append(side, s, before.offset, before.height);
                if (p.code == "1")
                    right = true;
                continue;
            }
            if (right)
                append(s.right, s, p.distance, p.elevation);
            else
                append(left, s, -p.distance, p.elevation);
        }
        s.left.assign(left.rbegin(), left.rend());
        out.push_back(std::move(s));
    }
    return out;
}

}  // namespace

RoadProfileTable ReadProfilePoints(const std::filesystem::path& siteFolder, RoadTextData kind)
{
    RoadProfileTable table;
    auto keep = [&](RoadProfilePoint p) {
        if (static_cast<int>(table.points.size()) >= kRoadTextMaxProfilePoints) {
            table.overflow = true;
            return false;
        }
        p.name = text::fun_Str_Format::Str_Format(p.name, 10, 0);
        table.points.push_back(std::move(p));
        return true;
    };
    if (kind == RoadTextData::Route) {
        const auto results = route::readProfileResults(siteFolder, route::kRoadprofileKekkaFile);
        if (!results)
            throw text::RuntimeError(text::err::FileNotFound, std::string(route::kRoadprofileKekkaFile) + " がありません。");
        for (const auto& r : results->rows) {
            if (std::fabs(r.ground) + std::fabs(r.added) < 0.0001 && r.name != "NO.0")
                continue;
            if (!keep({r.name, r.ground, r.pile, calc::sub_Marume::Marume(r.added, 3)}))
                break;
        }
    } else {
        for (const auto& r : river::readRiverProfileRows(siteFolder)) {
            if (std::fabs(r.lowestBed) <= 0.0001)
                continue;
            if (!keep({r.marker, r.lowestBed, 0.0, r.thalwegAdded}))
                break;
        }
    }
    return table;
}

std::vector<RoadSection> ReadSections(const std::filesystem::path& siteFolder, RoadTextData kind)
{
    return kind == RoadTextData::Route ? routeSections(siteFolder) : riverSections(siteFolder);
}

int CountSectionStations(const std::filesystem::path& siteFolder, RoadTextData kind)
{
    return static_cast<int>(ReadSections(siteFolder, kind).size());
}

std::string roadStationLine(std::string_view name, double ground, double pileHead, double added)
{
    // The fields stand side by side without separators: a number wider than its field
    // would push every field after it, so it is refused naming the station.
    const std::string who = text::trimmed(name).empty() ? std::string("縦断点") : "測点「" + text::trimmed(name) + "」";
    return std::string(text::trimmed(name).empty() ? "00" : "01") + text::fun_Str_Format::Str_Format(name, 10, 0) +
           calc::numberInField(ground, 12, 4, who, "地盤高") + calc::numberInField(pileHead, 10, 4, who, "杭高") +
           calc::numberInField(added, 12, 4, who, "追加距離");
}

std::vector<std::string> roadSectionBlock(const RoadSection* section)
{
    if (!section)
        return {count4(0) + count4(0) + text::Space(34)};
    std::vector<std::string> out{count4(section->left.size()) + count4(section->right.size()) + text::Space(34)};
    const std::string who = "測点「" + text::trimmed(section->name) + "」の点";
    for (const auto* side : {&section->left, &section->right})
        for (const auto& p : *side)
            out.push_back(calc::numberInField(p.offset, 10, 3, who, "横断距離") + calc::numberInField(p.height, 10, 3, who, "標高"));
    return out;
}

RoadTextResult writeRoadText(const std::filesystem::path& siteFolder, RoadTextData kind, RoadTextLayout layout)
{
    if (kind == RoadTextData::River && layout == RoadTextLayout::Both)
        throw text::RuntimeError(text::err::InvalidCall, "河床データは、別々に変換してください。");
    const auto target = text::sitePath(siteFolder, kRoadTextFile);
    std::vector<std::string> out{kRoadTextTitle};
    RoadTextResult result;
    auto addAll = [&out](const std::vector<std::string>& lines) { out.insert(out.end(), lines.begin(), lines.end()); };
    if (layout == RoadTextLayout::Sections) {
        const auto sections = ReadSections(siteFolder, kind);
        out.push_back(count4(sections.size()));
        for (const auto& s : sections) {
            out.push_back(roadStationLine(s.name, s.ground, s.pileHead, s.added));
            addAll(roadSectionBlock(&s));
        }
        result.entries = static_cast<int>(sections.size());
        text::atomicWriteLines(target, out);
        return result;
    }
    const auto table = ReadProfilePoints(siteFolder, kind);
    if (table.overflow) {
        // An export that stops on too many points replaces no file: the Road.txt of the
        // export before stays whole, and the box says that this one stopped.
        result.overflow = true;
        return result;
    }
    std::vector<RoadSection> sections;
    if (layout == RoadTextLayout::Both)
        sections = ReadSections(siteFolder, kind);
    out.push_back(count4(table.points.size()));
    for (const auto& p : table.points) {
        out.push_back(roadStationLine(p.name, p.ground, p.pileHead, p.added));
        const std::string name = text::trimmed(p.name);
        bool found = false;
        if (layout == RoadTextLayout::Both && !name.empty())
            for (const auto& s : sections)
                if (s.name == name) {
                    found = true;
                    addAll(roadSectionBlock(&s));
                }
        if (!found)
            addAll(roadSectionBlock(nullptr));
    }
    result.entries = static_cast<int>(table.points.size());
    text::atomicWriteLines(target, out);
    return result;
}

}  // namespace zv::corridor
