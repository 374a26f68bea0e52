#pragma once
// Route cross-section results made into the three river files the river tools read: the
// section results "RivsectionKekka.sav", the marker table "K_KyorihyoData.dat" and the
// station records "K_Data.sav". The n-th station of "RoadsectionKekka.sav" becomes
// section n, marker row n and record n; its added distance is the thalweg added distance
// and its pile-head height the left-bank pile head, every other marker value 0.
#include "river/KDataFile.h"
#include "route/RoadsectionResults.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zv::river {

// A station holds this many point lines at most, its end line included.
inline constexpr int kRiverSectionSlots = 1000;

struct RiverSectionPoint {
    int code = 0;                 // 63 area-range end, 0 ground, 2 ground with a line of the
                                  // same distance after it, 1 centre pile head, 53 second
                                  // height, 99 end of the section
    double distance = 0;
    double height = 0;
};

// The river point lines of one route station, its end line (code 99) last. The centre
// point (|distance| below 0.0001) is followed by the pile head at the station's pile-head
// height, a point with a second height by that height; the first and the last line before
// the end carry 63. More than kRiverSectionSlots lines raise RuntimeError naming the
// station.
std::vector<RiverSectionPoint> riverSectionPoints(const route::RoadsectionStation& station);

// The station header line of the section results: the name fitted to 10 columns, the
// added distance (10.3) and the left pile head (9.3); the other fields empty.
std::string riverStationHeaderLine(std::string_view name, double addedDistance, double pileHead);
// A point line: code (2 columns), distance and height (10.3); blank numbers for code 99.
// A number its field would cut, and a name holding a comma, are refused naming the station
// (the marker table refuses its own), so that no file of the transfer is written.
std::string riverSectionPointLine(std::string_view station, const RiverSectionPoint& point);

// The files as the conversion writes them.
struct RiverBedFiles {
    std::vector<std::string> sectionLines;   // RivsectionKekka.sav
    std::vector<std::string> markerLines;    // K_KyorihyoData.dat
    std::vector<KDataRecord> records;        // K_Data.sav
};

// The three files made from the route results, nothing written. `riverName` is written as
// typed.
RiverBedFiles makeRiverBedFiles(const route::RoadsectionResults& route, const std::string& workName,
                                const std::string& riverName);

// Reads the site's route results and replaces the three river files whole; each file is
// written only once every station has been read, so a fault in the route file leaves the
// river files as they were. FileNotFound when the route results are missing. Returns the
// number of stations written.
int convertRouteToRiverBed(const std::filesystem::path& siteFolder, const std::string& workName,
                           const std::string& riverName);

}  // namespace zv::river
