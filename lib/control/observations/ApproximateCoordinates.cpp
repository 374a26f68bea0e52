/*
 * Places unknown stations one after another from sights of stations already placed. The
 * constructor reads the records and indexes the active ones by trimmed name; `RunPasses` looks up
 * a sight and an orientation there and hands the result to `StoreStationCoordinates`. That writes
 * the position and fills in directions, which in turn orient further stations. No separate list of
 * placed stations exists: the fields of `records` are the state, and changes reach the file only
 * through `save`.
 */
#include "control/observations/ApproximateCoordinates.h"

#include "calc/sub_Gyaku.h"
#include "calc/sub_Hms.h"
#include "calc/sub_Hr.h"
#include "control/files/CountLimits.h"
#include "control/files/KnownPointData.h"
#include "control/files/KnownPointFiles.h"
#include "control/observations/EarthConstants.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <cmath>
#include <numbers>

namespace zv::control {

namespace {


double deg(double packed) { return calc::sub_Hr::Hr(packed).degrees; }
double rad(double degrees) { return degrees * std::numbers::pi / 180.0; }
// Looks at X and Y alone, unlike `placed`; a station at the origin counts as having no position.
bool hasPosition(const ReducedObservation& r) { return std::fabs(r.StationX) + std::fabs(r.StationY) > 0.0001; }

// Lets the two lookups return a reference even for an unknown name.
const std::vector<size_t> kNone;

}  // namespace

StationNetwork::StationNetwork(const std::filesystem::path& siteFolder, PlacedTest test)
    : records(readReducedObservations(siteFolder)), folder_(siteFolder), test_(test) {
    for (size_t i = 0; i < records.size(); ++i) {
        // Names are stored for inactive records too, so that index i means the same in `records`,
        // `station_` and `sighted_`. The maps hold such indices: do not reorder, remove or re-mark
        // records afterwards.
        station_.push_back(text::trimmed(records[i].StationName));
        sighted_.push_back(text::trimmed(records[i].SightedName));
        if (!active(i)) continue;
        byStation_[station_[i]].push_back(i);
        bySighted_[sighted_[i]].push_back(i);
    }
}

const std::vector<size_t>& StationNetwork::fromStation(const std::string& name) const {
    const auto it = byStation_.find(name);
    return it == byStation_.end() ? kNone : it->second;
}

const std::vector<size_t>& StationNetwork::toSighted(const std::string& name) const {
    const auto it = bySighted_.find(name);
    return it == bySighted_.end() ? kNone : it->second;
}

bool StationNetwork::mentions(const std::string& name) const {
    return byStation_.contains(name) || bySighted_.contains(name);
}

bool StationNetwork::placed(size_t i) const {
    const ReducedObservation& r = records[i];
    const double third = test_ == PlacedTest::PositionOrHeight ? r.StationH : r.DirectionAngle;
    // Absolute values keep opposite signs from cancelling, as with X = -50, Y = 50. A record with
    // X = Y = 0, H = 12.5 and no direction is placed under `PositionOrHeight` but not under
    // `PositionOrDirection`.
    const double sum = std::fabs(r.StationX) + std::fabs(r.StationY) + std::fabs(third);
    return sum >= 0.0001;
}

void StationNetwork::StoreStationCoordinates(const std::string& name, double X, double Y) {
    for (size_t i : fromStation(name)) {
        records[i].StationX = X;
        records[i].StationY = Y;
    }
    // Goes over all records, not just those of `name`: the new position can complete sights
    // leaving the station as well as sights from other stations towards it.
    for (size_t j = 0; j < records.size(); ++j) {
        ReducedObservation& rj = records[j];
        if (!active(j) || !hasPosition(rj) || rj.DirectionAngle >= 0.00001) continue;
        for (size_t k : fromStation(sighted_[j])) {
            const ReducedObservation& rk = records[k];
            if (!hasPosition(rk)) continue;
            // A direction of exactly 0 stays 0 and so still counts as unset.
            rj.DirectionAngle =
                calc::sub_Hms::PackWholeSeconds(calc::sub_Gyaku::Gyaku(rk.StationX - rj.StationX, rk.StationY - rj.StationY).T);
            break;
        }
    }
}

StationNetwork::PassResult StationNetwork::RunPasses(const Reduction& reduction) {
    for (;;) {
        int unplaced = 0;
        int placedNow = 0;
        // A station placed here can serve later records in the same pass. `unplaced` counts
        // records before they are placed, so success shows only in a following pass that finds
        // none.
        for (size_t b = 0; b < records.size(); ++b) {
            if (!active(b) || placed(b)) continue;
            ++unplaced;
            const std::string P = station_[b];
            // The first sight into P from a placed station Q.
            const ReducedObservation* h = nullptr;
            for (size_t i : toSighted(P))
                if (placed(i)) {
                    h = &records[i];
                    break;
                }
            if (!h) continue;
            const std::string Q = text::trimmed(h->StationName);
            double S = h->SlopeDistance;
            double V = h->HeightVerticalAngle;
            if (S <= 0.0001) {
                // The distance measured the other way, from P to Q.
                S = 0;
                for (size_t i : fromStation(P))
                    if (sighted_[i] == Q) {
                        // The vertical angle must come from the same record as the distance, since
                        // both enter the reduction to the horizontal.
                        S = records[i].SlopeDistance;
                        V = records[i].HeightVerticalAngle;
                        break;
                    }
                if (S <= 0.0001) return {PassEnd::MissingDistance, Q, P};
            }
            // The first oriented sight of Q gives the orientation of its circle.
            const ReducedObservation* o = nullptr;
            for (size_t i : fromStation(Q))
                if (records[i].DirectionAngle >= 0.00001) {
                    o = &records[i];
                    break;
                }
            if (!o) continue;
            // With circle readings of 10° to P and 350° to the oriented sight, -340 becomes 20. A
            // direction of 350° then gives T = 370, brought back to 10.
            double angle = deg(h->HorizontalAngle) - deg(o->HorizontalAngle);
            if (angle < 0) angle += 360;
            double T = deg(o->DirectionAngle) + angle;
            if (T >= 360) T -= 360;
            double s = S * std::cos(rad(deg(V)));
            // Zone 0 is a local system and keeps the plain horizontal distance. Otherwise, with Hm
            // + Ng = 637 m, 1000 m shrinks to about 999.9 m before the factor m.
            if (reduction.areaNo != 0)
                s = s * kEarthRadius / (kEarthRadius + reduction.Hm + reduction.Ng) * reduction.m;
            StoreStationCoordinates(P, o->StationX + s * std::cos(rad(T)), o->StationY + s * std::sin(rad(T)));
            ++placedNow;
        }
        if (unplaced == 0) return {PassEnd::AllPlaced, {}, {}};
        // Another pass would meet the same records unchanged, so the loop ends here.
        if (placedNow == 0) return {PassEnd::Stuck, {}, {}};
    }
}

void StationNetwork::requireWithinLimit() const {
    requireCount(records.size(), kMaxReducedObservations, reducedRecords(), "件");
}

void StationNetwork::save() const { writeReducedObservations(folder_, records); }

StationNetwork::Reduction reductionFor(const std::filesystem::path& siteFolder, const std::vector<KnownPointRow>& rows,
                                       int areaNo) {
    StationNetwork::Reduction r;
    r.areaNo = areaNo;
    r.m = readMeanScaleFactor(siteFolder);
    r.Ng = ReadKnownPointGeoid(text::sitePath(siteFolder, kMeanGeoidFile));
    double sum = 0;
    for (const auto& row : rows) sum += row.H;
    // Heights 10 and 12 give 11. Without rows the divisor is 0, and `checkedDiv` raises the error
    // instead of letting a NaN into every distance.
    r.Hm = text::checkedDiv(sum, static_cast<double>(rows.size()));
    return r;
}

StepNotice missingDistanceNotice(const std::string& from, const std::string& to) {
    return {"データエラー",
            "座標の自動計算に失敗しました。\n\n測点[ " + text::trimmed(from) + " ～ " + text::trimmed(to) +
                " ]は、測定距離がありません。\n\n観測値が全てそろっているか、観測データファイルを確認してください。",
            true};
}

}  // namespace zv::control
