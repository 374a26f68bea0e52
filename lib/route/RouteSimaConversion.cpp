#include "route/RouteSimaConversion.h"

#include "calc/FittedNumber.h"
#include "calc/sub_Marume.h"
#include "exchange/SimaFile.h"
#include "exchange/SimaSectionRecords.h"
#include "route/ProfileFiles.h"
#include "route/RoadsectionResults.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <cmath>
#include <optional>
#include <string_view>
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

// The rows are read back by their commas: a value of another system's file that its field
// would cut, or a name holding a comma, is refused naming the station.
std::string importedStationSubject(const std::string& station) { return "測点「" + text::trimmed(station) + "」"; }

void refuseImportedComma(const std::string& name, const std::string& who)
{
    if (name.find(',') != std::string::npos)
        throw text::RuntimeError(text::err::InvalidCall, who + "の名前「" + name + "」にカンマがあり、書けません。");
}

std::string pileText(double pile, const std::string& station)
{
    return std::fabs(pile) < 0.0001 ? text::Space(10)
                                    : calc::numberInField(pile, 10, 3, importedStationSubject(station), "杭高");
}

std::string importedStationLine(const std::string& name, double added, double ground, double pile)
{
    const std::string who = importedStationSubject(name);
    refuseImportedComma(name, who);
    return text::fun_Str_Format::Str_Format(name, 10, 0) + "," + calc::numberInField(added, 10, 3, who, "追加距離") + "," +
           calc::numberInField(ground, 10, 2, who, "地盤高") + "," + pileText(pile, name) + ",";
}

std::string importedPointLine(const std::string& station, double distance, double height, const std::string& second,
                              const std::string& name)
{
    const std::string who = importedStationSubject(station) + "の点「" + text::trimmed(name) + "」";
    refuseImportedComma(name, who);
    return calc::numberInField(distance, 10, 3, who, "横断距離") + "," + calc::numberInField(height, 10, 3, who, "標高") +
           "," + second + "," + text::fun_Str_Format::Str_Format(name, 10, 0) + ",";
}

// The blocks of a data-kind-02 file, each from its opening code to its closing one.
struct OpenBlock {
    const char* open;
    const char* close;
    const char* what;
};
constexpr OpenBlock kBlocks[] = {
    {"H00", "H99", "縦断（H00 から H99 まで）"},
    {"I00", "I99", "横断（I00 から I99 まで）"},
    {"A00", "A99", "座標（A00 から A99 まで）"},
};

const OpenBlock* blockOpenedBy(std::string_view code)
{
    for (const auto& b : kBlocks)
        if (code == b.open)
            return &b;
    return nullptr;
}

const OpenBlock* blockClosedBy(std::string_view code)
{
    for (const auto& b : kBlocks)
        if (code == b.close)
            return &b;
    return nullptr;
}

// The items (the code among them) a record the import reads holds on its line; 0 for
// the others. The point kind after an H01's second height is not read, so an H01 may
// end after that field.
size_t itemsOfRecord(std::string_view code)
{
    if (code == "G00" || code == "H00" || code == "I00")
        return 3;
    if (code == "H01" || code == "I01")
        return 5;
    if (code == "I02")
        return 4;
    return 0;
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
    std::string stationName;
    // The block being read: a profile line closes with H99, a section block with I99, a
    // point block with A99. A file cut short or hand-edited shows itself by a block that
    // never closes or by records outside their block, and is refused before anything is
    // written, never read as a shorter route.
    const OpenBlock* open = nullptr;
    exchange::SimaRecord r;
    while (reader.next(r)) {
        const auto refuse = [&](const std::string& why) { return r.row.error("（" + r.code + "：" + why + "）"); };
        // A record of the layout holds all its fields on its own line: one cut short would
        // read its missing values as 0.
        if (const size_t needed = itemsOfRecord(r.code))
            r.row.require(needed);
        if (const OpenBlock* opening = blockOpenedBy(r.code)) {
            if (open)
                throw refuse(std::string(open->what) + "が " + open->close + " で閉じていません");
            open = opening;
        } else if (const OpenBlock* closing = blockClosedBy(r.code)) {
            if (open != closing)
                throw refuse(std::string(closing->open) + " がありません");
            open = nullptr;
        } else if (r.code == "H01" && (!open || open->close != std::string_view("H99"))) {
            throw refuse("H00 がありません");
        } else if ((r.code == "I01" || r.code == "I02") && (!open || open->close != std::string_view("I99"))) {
            throw refuse("I00 がありません");
        } else if (r.code == "I02" && !stationOpen) {
            throw refuse("I01 がありません");
        }
        if (r.code == "G00") {
            r.row.name(2);
            workName = r.field(2);
        } else if (r.code == "H00" || r.code == "I00") {
            r.row.name(2);
            const std::string name = text::trimmed(r.field(2)).empty() ? workName : r.field(2);
            (r.code == "H00" ? profile : sections).push_back(name);
        } else if (r.code == "H01") {
            r.row.name(1);
            const double added = r.row.plainNumber(2);
            const double second = r.number(4);
            profile.push_back(kekkaSavRow(r.field(1), added, r.number(3),
                                          present(second) ? std::optional<double>(second) : std::nullopt));
        } else if (r.code == "I01") {
            const std::string name = r.row.name(1);
            const double added = r.row.plainNumber(2), ground = r.row.plainNumber(3);
            if (stationOpen)
                sections.push_back(kImportedStationEnd);
            stationOpen = true;
            stationPile = r.number(4);
            stationName = name;
            sections.push_back(importedStationLine(name, added, ground, stationPile));
        } else if (r.code == "I02") {
            // The point at the centre standing at the station's pile height is its pile head:
            // it carries the pile height as its second height, and its own name ("中心杭").
            const std::string name = r.row.name(1);
            const double d = r.row.plainNumber(2), h = r.row.plainNumber(3);
            const bool pileHead = std::fabs(d) < 0.0001 && std::fabs(h - stationPile) < 0.0001;
            sections.push_back(importedPointLine(stationName, d, h, pileHead ? pileText(stationPile, stationName) : text::Space(10),
                                                 name));
        }
    }
    if (open)
        throw reader.endsInside(open->what);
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
