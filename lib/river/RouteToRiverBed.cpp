/*
 * Turns the stations of the route results into lines for the three river files, wholly in memory,
 * and then writes the three together. riverSectionPoints gives each station its coded point list;
 * the two line functions turn header and points into text and refuse what does not fit.
 * makeRiverBedFiles runs these once per station and collects section lines, marker cells and
 * records side by side, so that their order agrees. convertRouteToRiverBed reads before and writes
 * after, so an error in formatting reaches no file.
 */
#include "river/RouteToRiverBed.h"

#include "calc/FittedNumber.h"
#include "calc/fun_Dbl_Format2.h"
#include "river/KyorihyoFile.h"
#include "river/RivsectionKekka.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <cmath>

namespace zv::river {

namespace {

using calc::fun_Dbl_Format2::Dbl_Format2;

std::string stationName(std::string_view name) { return text::fun_Str_Format::Str_Format(name, 10, 0); }

// The whole number text: the marker table refuses one its field would cut.
std::string number(double value, int decimals) { return text::trimmed(Dbl_Format2(value, 24, decimals)); }

std::string routeStationSubject(std::string_view name) { return "測点「" + text::trimmed(name) + "」"; }

}  // namespace

// Each ground point is added first and recoded to 2 only when a second line of the same distance
// follows it. Offsets -5, 0 and 5 without second heights give the codes 63, 2, 1, 63, 99.
std::vector<RiverSectionPoint> riverSectionPoints(const route::RoadsectionStation& station)
{
    std::vector<RiverSectionPoint> list;
    // The limit counts the added pile-head and second-height lines as well as the ground points.
    // The end line needs a slot too, so 999 lines can stand before it.
    const auto add = [&](int code, double distance, double height) {
        if (static_cast<int>(list.size()) >= kRiverSectionSlots)
            throw text::RuntimeError(text::err::Subscript, "横断測点 " + station.name + " の点が " +
                                                   std::to_string(kRiverSectionSlots - 1) + " 点を超えています。");
        list.push_back({code, distance, height});
    };
    for (const route::RoadsectionPoint& p : station.points) {
        add(list.empty() ? 63 : 0, p.offset, p.ground);
        // The bounds are strict: a point exactly 0.0001 from the centre is neither.
        if (std::fabs(p.offset) < 0.0001) {
            // Recode before adding: after the add, back() is the pile-head line and no longer the
            // ground point.
            list.back().code = 2;
            add(1, p.offset, station.pileHead);
        } else if (std::fabs(p.offset) > 0.0001 && std::fabs(p.second) > 0.0001) {
            list.back().code = 2;
            add(53, p.offset, p.second);
        }
    }
    // This has to come before the end line is added, or the 99 itself would become 63 and a reader
    // would run on into the next station. A station without points gets the end line alone.
    if (!list.empty())
        list.back().code = 63;
    add(99, 0, 0);
    return list;
}

// The three commas at the end leave the last three items empty, which makes the six items the
// section reader expects of a header.
std::string riverStationHeaderLine(std::string_view name, double addedDistance, double pileHead)
{
    const std::string who = routeStationSubject(name);
    // A comma in the name would shift the numbers after it by one item.
    if (name.find(',') != std::string_view::npos)
        throw text::RuntimeError(text::err::InvalidCall, who + "の名前にカンマがあり、書けません。");
    return stationName(name) + "   ," + calc::numberInField(addedDistance, 10, 3, who, "追加距離") + "," +
           calc::numberInField(pileHead, 9, 3, who, "杭高") + ",,,";
}

std::string riverSectionPointLine(std::string_view station, const RiverSectionPoint& point)
{
    const std::string code = text::padLeft(std::to_string(point.code), 2) + ",";
    // The end line keeps its three items with blank numbers and returns before the number fields
    // are made.
    if (point.code == 99)
        return code + std::string(10, ' ') + "," + std::string(10, ' ');
    const std::string who = routeStationSubject(station) + "の点（コード " + std::to_string(point.code) + "）";
    return code + calc::numberInField(point.distance, 10, 3, who, "横断距離") + "," +
           calc::numberInField(point.height, 10, 3, who, "標高");
}

RiverBedFiles makeRiverBedFiles(const route::RoadsectionResults& route, const std::string& workName,
                                const std::string& riverName)
{
    RiverBedFiles files;
    files.sectionLines.push_back(riverName);
    std::vector<MarkerCells> markers;
    for (const route::RoadsectionStation& station : route.stations) {
        // The first blank name ends the list, and stations after it are not converted. With none
        // before it, the section file holds just the river name and the end line.
        if (text::trimmed(station.name).empty())
            break;
        files.sectionLines.push_back(riverStationHeaderLine(station.name, station.added, station.pileHead));
        MarkerCells cells;
        cells.name = stationName(station.name);
        // The fill comes first because the cells set below overwrite single entries of it.
        cells.numbers.fill("0.000");
        cells.numbers[0] = number(station.added, 3);
        cells.numbers[2] = number(station.pileHead, 3);
        cells.numbers[10] = "0.000000";   // roughness, six decimals in the table
        cells.flag = "0";
        markers.push_back(cells);
        KDataRecord record;
        // The record takes the fitted name of the marker row, so both files carry the same text
        // for a station.
        record.StationName = cells.name;
        record.ThalwegTD = station.added;
        record.LeftPileHead = station.pileHead;
        files.records.push_back(record);
        for (const RiverSectionPoint& p : riverSectionPoints(station))
            files.sectionLines.push_back(riverSectionPointLine(station.name, p));
    }
    files.sectionLines.push_back(RivsectionKekka::kEndLine);
    files.markerLines = markerTableHeader(workName, riverName);
    // Rows are numbered from 1 in the order the stations were collected, so row n belongs to
    // section n.
    int n = 0;
    for (const MarkerCells& cells : markers)
        files.markerLines.push_back(formatMarkerRow(++n, cells));
    return files;
}

int convertRouteToRiverBed(const std::filesystem::path& siteFolder, const std::string& workName,
                           const std::string& riverName)
{
    const auto route = route::readRoadsectionResults(siteFolder);
    if (!route)
        throw text::RuntimeError(text::err::FileNotFound, std::string(route::kRoadsectionKekkaFile) + " がありません。");
    const RiverBedFiles files = makeRiverBedFiles(*route, workName, riverName);
    // The sections, the marker table and the station records describe one river bed: they
    // replace those before together or, on a full disk, not at all.
    text::atomicWriteAll({{text::sitePath(siteFolder, kSectionResultFile), text::linesBytes(files.sectionLines)},
                          {text::sitePath(siteFolder, kMarkerTableFile), text::linesBytes(files.markerLines)},
                          kDataRecordsFile(siteFolder, files.records)});
    return static_cast<int>(files.records.size());
}

}  // namespace zv::river
