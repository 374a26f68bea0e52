#pragma once
// The river cross-section calculation: for every row of the distance-marker table it
// finds that station's block in the observation files ("RivsectionData.dat", then
// "RivsectionData_T.dat"), reduces the total-station, level or results-table records to
// points of distance and height, anchors them on the left-bank pile of the marker
// (its cross-section distance, its pile-head height), and writes in one run the field
// book "RivsectionSyubo.txt", the section results "RivsectionKekka.sav", one station
// record per observed station and the marker check table
// "RivsectionKyorihyoSeido.sei". No window: the result list, the box of a data stop and
// any run-time fault come back in the outcome; the station records go to `writeRecord`.
//
// Method: a total-station shot by its zenith angle z and slope distance s, horizontal s
// sin z and height s cos z + i - f; a setup off the section line (its shots tagged S) adds
// the two-difference c = s^2 (1 - k) / (2R) (R = 6 370 000 m, k = 0.133) and places its
// shots by the triangle of the left-bank pile's distance and the angle between them (the
// offset the horizontal distance from the pile); a setup on the line adds its shots to the
// distance and height where it stands; level records as differences from the instrument
// height; the results-table records as given; everything anchored on the left-bank pile of
// the marker row.
//
// Validity: the shots of a river cross-section (up to some hundreds of metres from the
// instrument; the setups on the line take no two-difference, which stays under 1 mm up to
// some 120 m); points on the section line (a point off it is measured by its distance from
// the pile, not projected).
//
// Accuracy: distances and heights rounded to the millimetre in the results; the reduction
// is exact for a straight line of sight, with the mean refraction coefficient.
#include "route/ProfileRun.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace zv::route {
struct ObservationFile;
}

namespace zv::rivsection::bas_RivsectionKeisan {

inline constexpr const char* kSyuboFile = "RivsectionSyubo.txt";
inline constexpr const char* kSeidoFile = "RivsectionKyorihyoSeido.sei";

// Earth radius and the coefficient of refraction of the off-line reduction.
inline constexpr double kEarthRadius = 6370000;
inline constexpr double kRefraction = 0.133;

// Capacities of one station.
inline constexpr size_t kMaxRecords = 800;
inline constexpr size_t kMaxNamed = 50;
inline constexpr size_t kMaxSide = 400;
inline constexpr size_t kMaxSets = 10;

// One row of the distance-marker table, as the calculation takes it (the fields of the
// marker table's rows).
struct Marker {
    std::string name;
    double ThalwegTD = 0;          // 流心追加距離
    double LeftCrossDist = 0;      // 左岸横断距離
    double LeftPileHeight = 0;     // 左岸杭高 (pile head)
    double RightPileHeight = 0;    // 右岸杭高 (pile head)
    double PileSpacing = 0;        // 杭間距離
    double LeftBankTD = 0;
    double RightBankTD = 0;
    double PlanLeveeHeight = 0;
    double PlanHWL = 0;
    double PlanDischarge = 0;
    double Roughness = 0;
    double PlanBed = 0;
    int16_t flag = 0;
};

// The fields of a station record that the calculation sets (all others stay zero).
struct StationValues {
    std::string StationName;
    double ThalwegTD = 0;
    double LeftPileHead = 0;
    double LeftPileGround = 0;
    double RightPileHead = 0;
    double PileSpacing = 0;
    double LeftBankTD = 0;
    double RightBankTD = 0;
    double PlanLeveeHeight = 0;
    double PlanHWL = 0;
    double PlanDischarge = 0;
    double Roughness = 0;
    double PlanBed = 0;
    int16_t StructFlag = 0;
    std::string SurveyDate;
};

// Receives record n of the station file for each calculated station.
using RecordWriter = std::function<void(int recordNo, const StationValues&)>;
// Told the marker row being worked on (from 1).
using Progress = std::function<void(int row)>;

struct Request {
    std::string riverName;
    std::vector<Marker> markers;
    int accuracyClass = 1;      // 1 flat land "平地", 2 mountain "山地"
    int sortOrder = 1;          // 1 observation order, 2 ascending distance
};

// The outputs of the caller's that belong to the run (the station file made from the
// records), asked for once the run went through, to be replaced together with the run's own.
using Companions = std::function<std::vector<text::FileBytes>()>;

// Runs the calculation in `siteFolder`; the field book's pages are counted on from the
// shared page number. The outputs (with the companions) are replaced only by a whole run,
// all together: a data stop, a run-time fault, a run that calculated no station or a full
// disk leaves every earlier output as it was (the abort flag up).
route::ProfileOutcome ComputeSections(const std::filesystem::path& siteFolder, const Request& request,
                                        const RecordWriter& writeRecord, const Progress& progress = {},
                                        const Companions& companions = {});

// ---- The observation files ------------------------------------------------------------

struct ObservationSet {
    std::string date, model, number, observer, weather, wind, temperature, pressure, correction;
    std::string tag;   // "Tr2", "Le2" or "" (results table)
};

struct Record {
    std::string tag, name, code, text2;
    double v1 = 0, v2 = 0, v3 = 0;
    bool v1Blank = false;
    int set = 0;          // observation set it belongs to
    int index = 0;        // position among the station's records, from 1
    int cls = 0;
    std::string prefix;
    // Results of the first pass (station frame).
    double distance = 0, height = 0, pileHeight = 0;
    double instrumentHeight = 0, backSight = 0, baseHeight = 0;
    int side = 0;
    bool offline = false;     // shot from an off-line instrument point
    bool headOnly = false;    // level pile head without distance
    bool start = false;       // the station's start point
};

// The block of one station found in an observation file.
struct Block {
    std::string kind;                   // "Tr", "Le" or "Xy"
    std::string station;                // name for the outputs
    std::vector<ObservationSet> sets;
    std::vector<Record> records;
};

// The block of the station `marker` in an observation file (its three header lines
// first), compared as 10-column names; nothing when the file has none. A total-station
// station name "*…" is given without its "*". RuntimeError Subscript past the capacities
// of a station, TypeMismatch naming the line for a number item that is no number and for
// a shot's angle of 32 768° or more (the angle conversion cannot hold it).
std::optional<Block> FindStationBlock(const route::ObservationFile& file, const std::string& marker);

// The blocks of an observation file by station, listed in one pass: find() gives what
// FindStationBlock gives, without walking the file again for every station. The file must
// outlive it.
class StationBlocks {
public:
    explicit StationBlocks(const route::ObservationFile& file);
    std::optional<Block> find(const std::string& marker) const;

private:
    const route::ObservationFile& file_;
    std::unordered_map<std::string, size_t> separators_;
};

// ---- Rules the calculation is made of ------------------------------------------------

// Class of a point name: 1 left-bank pile "LP…", 4 right-bank pile "RP…", 3 off-line
// point "*…", 5 / 6 left / right water-edge pile (ends "WP", "WPT" or "WPG", begins "L" /
// "R"; a water-edge name beginning otherwise keeps `previousClass`), 2 sight pile (a "K"
// among the first 10 characters), 0 other. `prefix` gets the part of the name by which
// the pile is referred to.
int ClassifyPointName(const std::string& name, int previousClass, std::string& prefix);

// Tolerances of the marker check, cut to whole millimetres.
struct Tolerances {
    double distance = 0, height = 0;
};
Tolerances CheckTolerances(double interval, int accuracyClass);

// One row of the check table and its line of the result list.
struct CheckLines {
    std::string table, list;
};
CheckLines CheckRow(const std::string& station, double markerInterval, double measuredInterval,
                    double markerHeight, double measuredHeight, int accuracyClass);

// The head of a check-table page; `page` counts on.
std::vector<std::string> CheckHeader(int& page, const std::string& riverName, int accuracyClass);

}  // namespace zv::rivsection::bas_RivsectionKeisan
