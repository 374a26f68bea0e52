#include "route/RouteSimaConversion.h"

#include "calc/fun_Dbl_Format2.h"
#include "calc/sub_Marume.h"
#include "exchange/SimaFile.h"
#include "exchange/SimaSectionRecords.h"
#include "route/ProfileFiles.h"
#include "route/RoadsectionResults.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <cmath>
#include <optional>
#include <vector>

namespace zv::route {

namespace {

using calc::sub_Marume::Marume;
using exchange::SimaSectionLayout;

constexpr auto Route = SimaSectionLayout::Route;

bool includesProfile(int range) { return range == kSimaProfileOnly || range == kSimaBoth; }
bool includesSections(int range) { return range == kSimaSectionsOnly || range == kSimaBoth; }

// The cross-section result rows an import writes: ten columns for the names and the
// distances, and blanks for a pile height that is not there.
constexpr const char* kImportedStationEnd = "          ,          ,          ,,";

std::string pileText(double pile)
{
    return std::fabs(pile) < 0.0001 ? text::Space(10) : calc::fun_Dbl_Format2::Dbl_Format2(pile, 10, 3);
}

std::string importedStationLine(const std::string& name, double added, double ground, double pile)
{
    using calc::fun_Dbl_Format2::Dbl_Format2;
    return text::fitToWidth(name, 10, 0) + "," + Dbl_Format2(added, 10, 3) + "," +
           Dbl_Format2(ground, 10, 2) + "," + pileText(pile) + ",";
}

std::string importedPointLine(double distance, double height, const std::string& second, const std::string& name)
{
    using calc::fun_Dbl_Format2::Dbl_Format2;
    return Dbl_Format2(distance, 10, 3) + "," + Dbl_Format2(height, 10, 3) + "," + second + "," +
           text::fitToWidth(name, 10, 0) + ",";
}

bool exists(const std::filesystem::path& siteFolder, const char* name)
{
    return text::findFile(siteFolder, name).has_value();
}

void writeProfileBlock(const std::filesystem::path& siteFolder, std::vector<std::string>& out)
{
    const auto results = readProfileResults(siteFolder, kRoadprofileKekkaFile);
    if (!results || (results->line1.empty() && results->rows.empty()))
        throw text::RuntimeError(text::err::InputPastEnd, std::string(kRoadprofileKekkaFile) + " に路線名がありません。");
    out.push_back(exchange::SimaRouteProfileComment);
    out.push_back(exchange::simaH00Line(results->head));
    for (const auto& row : results->rows) {
        const double added = Marume(row.added, 3), ground = Marume(row.ground, 2), pile = Marume(row.pile, 3);
        if (row.name.empty()) {
            out.push_back(exchange::simaH01Line(Route, "", added, ground, std::nullopt, 2));
            continue;
        }
        if (row.name != "NO.0" && std::fabs(added) + std::fabs(ground) < 0.0001)
            continue;
        out.push_back(exchange::simaH01Line(Route, row.name, added, ground,
                                            present(pile) ? std::optional<double>(pile) : std::nullopt, 1));
    }
    out.push_back(exchange::SimaH99Line);
}

void writeSectionBlock(const std::filesystem::path& siteFolder, std::vector<std::string>& out)
{
    const auto results = readRoadsectionResults(siteFolder);
    if (!results || (results->routeLine.empty() && results->stations.empty()))
        throw text::RuntimeError(text::err::InputPastEnd, std::string(kRoadsectionKekkaFile) + " に路線名がありません。");
    const auto items = text::lineItems(results->routeLine);
    out.push_back(exchange::SimaRouteSectionComment);
    out.push_back(exchange::simaI00Line(items.empty() ? std::string() : text::trimmed(items[0])));
    for (const auto& station : results->stations) {
        out.push_back(exchange::simaI01Line(Route, station.name, station.added, station.ground, station.pileHead));
        for (const auto& p : station.points) {
            if (std::fabs(p.second) > 0.0001) {
                for (auto& line : exchange::simaPileLines(Route, p.code, p.offset, p.ground,
                                                          exchange::simaRoutePileName(p.offset), p.second, ""))
                    out.push_back(std::move(line));
            } else {
                out.push_back(exchange::simaI02Line(Route, p.code, p.offset, p.ground));
            }
        }
    }
    out.push_back(exchange::SimaI99Line);
}

}  // namespace

RouteSimaPlan planRouteSimaExport(const std::filesystem::path& siteFolder, int range)
{
    const bool profile = exists(siteFolder, kRoadprofileKekkaFile);
    const bool sections = exists(siteFolder, kRoadsectionKekkaFile);
    RouteSimaPlan plan{RouteSimaMissing::None, range};
    if (!profile && !sections)
        plan.missing = RouteSimaMissing::Both;
    else if (!profile && range == kSimaProfileOnly)
        plan.missing = RouteSimaMissing::Profile;
    else if (!sections && range == kSimaSectionsOnly)
        plan.missing = RouteSimaMissing::Sections;
    else if (range == kSimaBoth && !profile)
        plan.range = kSimaSectionsOnly;
    else if (range == kSimaBoth && !sections)
        plan.range = kSimaProfileOnly;
    return plan;
}

void exportRouteSima(const std::filesystem::path& siteFolder, const std::filesystem::path& target,
                     const std::string& workName, int range)
{
    std::vector<std::string> out =
        exchange::simaHeaderLines(exchange::SimaSectionKind, exchange::SimaSectionKindCode, workName);
    if (includesProfile(range))
        writeProfileBlock(siteFolder, out);
    if (includesSections(range))
        writeSectionBlock(siteFolder, out);
    text::atomicWriteLines(target, out);
}

bool routeResultsExist(const std::filesystem::path& siteFolder)
{
    return exists(siteFolder, kRoadprofileKekkaFile) || exists(siteFolder, kRoadsectionKekkaFile);
}

void importRouteSima(const std::filesystem::path& siteFolder, const std::filesystem::path& source, int range)
{
    auto reader = exchange::SimaReader::fromFile(source);
    std::vector<std::string> profile, sections;
    std::string workName;
    bool stationOpen = false;
    double stationPile = 0;
    exchange::SimaRecord r;
    while (reader.next(r)) {
        if (r.code == "G00") {
            workName = r.field(2);
        } else if (r.code == "H00" || r.code == "I00") {
            const std::string name = text::trimmed(r.field(2)).empty() ? workName : r.field(2);
            (r.code == "H00" ? profile : sections).push_back(name);
        } else if (r.code == "H01") {
            const double second = r.number(4);
            profile.push_back(kekkaSavRow(r.field(1), r.number(2), r.number(3),
                                          present(second) ? std::optional<double>(second) : std::nullopt));
        } else if (r.code == "I01") {
            if (stationOpen)
                sections.push_back(kImportedStationEnd);
            stationOpen = true;
            stationPile = r.number(4);
            sections.push_back(importedStationLine(text::trimmed(r.field(1)), r.number(2), r.number(3), stationPile));
        } else if (r.code == "I02") {
            // The point at the centre standing at the station's pile height is its pile head:
            // it carries the pile height as its second height, and its own name ("中心杭").
            const double d = r.number(2), h = r.number(3);
            const bool pileHead = std::fabs(d) < 0.0001 && std::fabs(h - stationPile) < 0.0001;
            sections.push_back(importedPointLine(d, h, pileHead ? pileText(stationPile) : text::Space(10),
                                                   text::trimmed(r.field(1))));
        }
    }
    if (includesSections(range)) {
        sections.push_back(kImportedStationEnd);
        sections.push_back(kRoadsectionEndLine);
    }
    // Both results of the import replace those before together: a full disk at the second
    // never leaves the new longitudinal results beside the cross-sections of other data.
    std::vector<text::FileBytes> files;
    if (includesProfile(range))
        files.push_back({text::sitePath(siteFolder, kRoadprofileKekkaFile), text::linesBytes(profile)});
    if (includesSections(range))
        files.push_back({text::sitePath(siteFolder, kRoadsectionKekkaFile), text::linesBytes(sections)});
    if (!files.empty())
        text::atomicWriteAll(files);
}

}  // namespace zv::route
