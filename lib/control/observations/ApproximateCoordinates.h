#pragma once
// What the known-point loading, the two attempts at approximate coordinates and the
// rotation onto the known points share: the records of "T_Ho_Kek.sav" with their names,
// the outcome a step hands its caller (the abort flag and the box to show), and the
// passes that carry coordinates from station to station.
//
// Nothing here shows a message: a step returns its box, the window shows it. A record
// marked "*" takes no part. A step writes the records it changed back before it
// returns, also when it stops, so that what was done before a stop stays.
//
// Method of the passes: a station placed from an oriented placed station by X + s cos T, Y
// + s sin T, T its oriented direction plus the turned angle, s = S cos V R / (R + Hm + Ng)
// m with the network's mean height Hm, mean geoid height Ng and mean scale factor m (R = 6
// 370 000 m; in a local system s = S cos V).
//
// Validity and accuracy: approximate coordinates for the adjustments: the mean reduction
// for every line (a line's own height and scale factor may differ by some 1e-5, a
// centimetre a kilometre) and no spreading of errors; good to the decimetres an adjustment
// needs to converge.
#include "control/files/ReducedObservations.h"

#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace zv::control {

inline constexpr int kMaxReducedObservations = 30000;

// The box a step asks its caller to show.
struct StepNotice {
    std::string title;
    std::string text;
    bool critical = true;  // false: the exclamation icon
};

struct StepResult {
    int abortFlag = 0;  // 0 done, 1 stopped, 99 (first attempt only) hand over to the second
    std::optional<StepNotice> notice;
};

// The records of the file and the stations placed so far.
class StationNetwork {
public:
    // How a record tells that its station is placed: the first attempt takes X, Y and
    // H (known stations carry their height), the second X, Y and the direction angle
    // (its first known station keeps its given position, the others start from nothing).
    enum class PlacedTest { PositionOrHeight, PositionOrDirection };

    // Reads the file. Throws RuntimeError as readReducedObservations.
    StationNetwork(const std::filesystem::path& siteFolder, PlacedTest test);

    std::vector<ReducedObservation> records;

    size_t size() const { return records.size(); }
    // More records than a step holds; requireWithinLimit throws RuntimeError Subscript then.
    bool overflows() const { return static_cast<int>(records.size()) > kMaxReducedObservations; }
    void requireWithinLimit() const;
    bool active(size_t i) const { return records[i].Mark != "*"; }
    // Station and sighted names with blanks trimmed.
    const std::string& station(size_t i) const { return station_[i]; }
    const std::string& sighted(size_t i) const { return sighted_[i]; }
    // Active records whose station / sighted point is `name` (trimmed), in file order.
    const std::vector<size_t>& fromStation(const std::string& name) const;
    const std::vector<size_t>& toSighted(const std::string& name) const;
    bool mentions(const std::string& name) const;

    bool placed(size_t i) const;

    // Gives every record of station `name` the position and completes the direction
    // angles: a placed record without one gets the grid direction to its sighted
    // point once that point is a placed station.
    void StoreStationCoordinates(const std::string& name, double X, double Y);

    struct Reduction {
        int areaNo = 0;
        double m = 1;   // mean scale factor
        double Ng = 0;  // mean geoid height
        double Hm = 0;  // mean height of the known points
    };
    enum class PassEnd { AllPlaced, Stuck, MissingDistance };
    struct PassResult {
        PassEnd end = PassEnd::AllPlaced;
        std::string from, to;  // the sight without distance (trimmed names)
    };
    // Runs passes until every station is placed or a pass places none.
    PassResult RunPasses(const Reduction& reduction);

    // Writes every record back in place.
    void save() const;

private:
    std::filesystem::path folder_;
    PlacedTest test_;
    std::vector<std::string> station_, sighted_;
    std::unordered_map<std::string, std::vector<size_t>> byStation_, bySighted_;
};

struct KnownPointRow;
// The reduction of the passes for the known points `rows`: the mean scale factor and the
// mean geoid height of their files, the mean of their heights. Throws RuntimeError for
// a missing file or no known point.
StationNetwork::Reduction reductionFor(const std::filesystem::path& siteFolder, const std::vector<KnownPointRow>& rows,
                                       int areaNo);

// The box of a sight from `from` to `to` without a distance either way.
StepNotice missingDistanceNotice(const std::string& from, const std::string& to);

}  // namespace zv::control
