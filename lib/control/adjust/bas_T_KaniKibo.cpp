/*
 * Turns the bare names of the entry data into a full adjustment input by looking up each pair of
 * station and sighted point in the reduced observations. BuildAdjustmentData reads the zone and
 * the entry data and creates a Builder, which loads the observations and eccentric heights and
 * then collects the output lines in memory. The lines run in a fixed order: head, known points,
 * junctions, routes, end. A missing observation or an exceeded limit ends the build with a message
 * that is handed up unchanged, and the lines are written only when there is none.
 */
#include "control/adjust/bas_T_KaniKibo.h"

#include "calc/sub_Hms.h"
#include "calc/sub_Hr.h"
#include "control/files/CountLimits.h"
#include "control/files/EccentricFiles.h"
#include "control/files/KnownPointData.h"
#include "control/files/ReducedObservations.h"
#include "control/files/SimpleNetworkFiles.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <cmath>
#include <vector>

namespace zv::control::bas_T_KaniKibo {

namespace {

constexpr double kSet = 0.0001;   // below this a distance or a reduced height counts as unset

// Packed d.mmss values cannot be added or subtracted as they stand, so angles are computed in
// decimal degrees: 12.3030 stands for 12° 30′ 30″ and becomes 12.50833.
double degreesOf(double packed) { return calc::sub_Hr::Hr(packed).degrees; }

// The usable reduced observations, searched in record order; the first match wins.
class Observations {
public:
    explicit Observations(const std::filesystem::path& siteFolder) {
        if (!text::findFile(siteFolder, kReducedObservationFile)) return;   // none yet: every lookup fails
        auto all = readReducedObservations(siteFolder);
        // The limit counts the records marked "*" too, since it is checked before they are
        // dropped.
        requireCount(all.size(), kMaxRecords, reducedRecords(), "件");
        for (auto& r : all) {
            if (r.Mark == "*") continue;
            // Trimmed once here because find compares the names exactly.
            r.StationName = text::trimmed(r.StationName);
            r.SightedName = text::trimmed(r.SightedName);
            records_.push_back(std::move(r));
        }
    }
    // The result points into records_, which only the constructor fills, so it stays valid as long
    // as this object lives.
    const ReducedObservation* find(const std::string& station, const std::string& sighted) const {
        for (const auto& r : records_)
            if (r.StationName == station && r.SightedName == sighted) return &r;
        return nullptr;
    }

private:
    std::vector<ReducedObservation> records_;
};

// The direction of a sight with both eccentric corrections, decimal degrees.
double directionOf(const ReducedObservation& r) {
    return degreesOf(r.HorizontalAngle) + degreesOf(r.StationEccentricCorrection) +
           degreesOf(r.SightedEccentricCorrection);
}

// Signed packed d.mmss of decimal degrees, whole seconds carried.
double packed(double degrees) {
    // The size is packed first and the sign put back after, so -1.5 degrees gives -1.3000. An
    // angle that rounds to zero seconds, such as -0.0001 degrees (0.36″), gives a plain 0 without
    // a sign.
    const double p = calc::sub_Hms::PackWholeSeconds(std::fabs(degrees));
    return p == 0 ? 0 : (degrees < 0 ? -p : p);
}

// Takes the reduced value when one is set and the measured value otherwise; the absolute value
// lets a negative reduced height count as set.
double orReduced(double value, double reduced) { return std::fabs(reduced) > kSet ? reduced : value; }

// Serves a single build: the constructor lays down the head lines, and build appends to the same
// list and goes on with the same row number, so a second call would add to the first result.
class Builder {
public:
    Builder(const std::filesystem::path& site, int areaNo, const SimpleEntryData& entry)
        : site_(site), observations_(site) {
        heights_ = readEccentricHeights(site);
        requireCount(heights_.size(), kMaxEccentricHeights, eccentricHeights(), "点");
        lines_ = networkHeadLines(entry.workNameLine, areaNo);
    }

    std::optional<std::string> build(const SimpleEntryData& entry) {
        int count = 0;
        for (const NamePair& p : entry.knownPoints) {
            // The count goes up before the test, so the 100th known point is accepted and the
            // 101st refused.
            if (++count > kMaxKnownPoints) return "既知点 DATA OVER FLOW  MAX = 100点";
            const ReducedObservation* r = observations_.find(p.point, p.sighted);
            if (!r)
                return "既知点の 測点名 " + p.point + " 視準点名 " + p.sighted + " は、既知点データに有りません。";
            add(networkPointLine(n_, {p.point, p.sighted, r->DirectionAngle, r->StationX, r->StationY, r->StationH}));
        }
        add(networkJunctionSeparator(n_));
        count = 0;
        for (const NamePair& p : entry.junctions) {
            if (++count > kMaxJunctions) return "交点 DATA OVER FLOW  MAX = 500点";
            const ReducedObservation* r = observations_.find(p.point, p.sighted);
            if (!r) return "交点の 測点名 " + p.point + " 視準点名 " + p.sighted + " は、交点データに有りません。";
            add(networkPointLine(n_, {p.point, p.sighted, r->DirectionAngle, r->StationX, r->StationY,
                                      eccentricHeight(p.point, r->StationH)}));
        }
        add(networkObservationSeparator(n_));
        for (const EntryRoute& route : entry.routes)
            if (auto refusal = buildRoute(route)) return refusal;
        add(networkEndLine(n_));
        return std::nullopt;
    }

    const std::vector<std::string>& lines() const { return lines_; }

private:
    // The callers format the line with n_ before it is raised here, so every line passed through
    // add, separators included, gets its own consecutive number.
    void add(std::string line) {
        lines_.push_back(std::move(line));
        ++n_;
    }

    // The first entry with the junction's name wins; without one the height of the observation
    // stands.
    double eccentricHeight(const std::string& junction, double H) const {
        for (const auto& e : heights_)
            if (e.observation == junction) return e.H;
        return H;
    }

    std::optional<std::string> buildRoute(const EntryRoute& route) {
        const std::string no = std::to_string(route.number);
        const auto& P = route.names;
        add(networkRouteHead(n_, route.number));
        // The limit includes both references. The route head is already in the list by now, which
        // does not matter because a refused build never writes its lines.
        if (static_cast<int>(P.size()) > kMaxRouteNames) return no + " 路線の 観測データ OVER FLOW  MAX = 100点";
        // A route needs its start and end station between the two references.
        if (P.size() < 3) return no + " 路線の 測点が足りません。（視準点、起点 ・ ・ 終点、視準点 の順に３点以上）";
        add(networkReferenceLine(n_, P.front()));
        // The stations are P[1] to P[m], between the references P[0] and P[m + 1]: A, 1, 2, B
        // gives m = 2. The size check above must come first, or the unsigned subtraction could
        // wrap round.
        const size_t m = P.size() - 2;
        auto missing = [&](const std::string& station, const std::string& sighted) {
            return no + " 路線の 測点名 " + station + " 視準点名 " + sighted + " は、観測データに有りません。";
        };
        for (size_t i = 1; i <= m; ++i) {
            const ReducedObservation* back = observations_.find(P[i], P[i - 1]);
            if (!back) return missing(P[i], P[i - 1]);
            const ReducedObservation* fore = observations_.find(P[i], P[i + 1]);
            if (!fore) return missing(P[i], P[i + 1]);
            // The angle at the station runs from the backward to the forward sight: directions 350
            // back and 20 fore give -330, which becomes 30.
            double angle = directionOf(*fore) - directionOf(*back);
            if (angle < 0) angle += 360;
            if (angle >= 360) angle -= 360;
            RouteStation s{P[i]};
            s.angle = packed(angle);
            // The last station has an angle but no leg, since the name after it is only a
            // reference; m stations thus make m - 1 legs.
            if (i == m) {
                add(networkLastStationLine(n_, P[i], s.angle));
                break;
            }
            // The leg to the next station: the forward sight, replaced by the reverse one
            // where that carries a distance.
            bool hasDistance = false;
            s.instrumentHeight = fore->InstrumentHeight;
            s.targetHeight = fore->TargetHeight;
            s.distance = fore->PlaneDistance;
            // The reduced heights belong to a measured distance, so without one the measured
            // heights stay.
            if (fore->PlaneDistance > kSet) {
                s.instrumentHeight = orReduced(fore->InstrumentHeight, fore->ReducedInstrumentHeight);
                s.targetHeight = orReduced(fore->TargetHeight, fore->ReducedTargetHeight);
                if (std::fabs(fore->ReducedDistance) > kSet) s.ellipsoidDistance = fore->EllipsoidDistance;
                hasDistance = true;
            }
            double vertical = degreesOf(fore->HeightVerticalAngle);
            if (const ReducedObservation* reverse = observations_.find(P[i + 1], P[i])) {
                // The two vertical angles of a line have opposite signs, so half their difference
                // is the mean in the forward sense: 2.0 and -1.9 give 1.95. This is done even when
                // the reverse sight has no distance.
                vertical = (vertical - degreesOf(reverse->HeightVerticalAngle)) / 2;
                if (reverse->PlaneDistance > kSet) {
                    s.distance = reverse->PlaneDistance;
                    // Instrument and target change places here: in the reverse sight the target
                    // stood at P[i], so its height serves as the instrument height of the forward
                    // leg.
                    s.instrumentHeight = orReduced(reverse->TargetHeight, reverse->ReducedTargetHeight);
                    s.targetHeight = orReduced(reverse->InstrumentHeight, reverse->ReducedInstrumentHeight);
                    if (std::fabs(reverse->ReducedDistance) > kSet) s.ellipsoidDistance = reverse->EllipsoidDistance;
                    hasDistance = true;
                }
            }
            // A leg without a distance in either direction cannot be carried.
            if (!hasDistance)
                return no + " 路線の 測点名 " + P[i] + " 視準点名 " + P[i + 1] + " は、観測距離が有りません。";
            s.verticalAngle = packed(vertical);
            add(networkStationLine(n_, s));
        }
        add(networkReferenceLine(n_, P.back()));
        add(networkRouteEnd(n_));
        return std::nullopt;
    }

    std::filesystem::path site_;
    Observations observations_;
    std::vector<EccentricHeight> heights_;
    std::vector<std::string> lines_;
    // The number of the first line that build adds; the head lines do not pass through add and so
    // do not move it.
    int n_ = 5;
};

}  // namespace

std::optional<std::string> BuildAdjustmentData(const std::filesystem::path& siteFolder) {
    const int areaNo = readKnownPointDataFile(siteFolder).areaNo;
    const SimpleEntryData entry = readEntryData(siteFolder);
    Builder builder(siteFolder, areaNo, entry);
    // Everything is read and built before the file is touched. A refused build leaves no
    // input at all: the one before belongs to other data and must not be adjusted as
    // this network's. A fault the common box reports (a damaged file, a full disk) leaves
    // the input before whole.
    if (auto refusal = builder.build(entry)) {
        if (const auto earlier = text::findFile(siteFolder, kSimpleNetworkFile))
            text::removeFile(*earlier);
        return refusal;
    }
    writeNetworkLines(siteFolder, builder.lines());
    return std::nullopt;
}

}  // namespace zv::control::bas_T_KaniKibo
