#pragma once
// Traverse observations generated from the true positions of their points: every sight
// reads the direction less an orientation of its station, the plane and slope distances
// are the true distance and the vertical angle brings the height of the far point
// exactly (with the two-way term). As observation records, or as the observation file
// the entry grid writes, with the known-point data file beside it.
#include "control/files/EccentricFiles.h"
#include "control/files/KnownPointFiles.h"
#include "control/files/ObservationData.h"
#include "control/files/ReducedObservations.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace zv::testing_support {

inline constexpr double kTraversePi = 3.14159265358979323846;

struct Pt {
    double X = 0, Y = 0, H = 0;
};

// The direction angle from a to b in degrees, 0 to 360.
inline double direction(const Pt& a, const Pt& b)
{
    double t = std::atan2(b.Y - a.Y, b.X - a.X) * 180 / kTraversePi;
    return t < 0 ? t + 360 : t;
}
inline double distance(const Pt& a, const Pt& b) { return std::hypot(b.X - a.X, b.Y - a.Y); }

// Decimal degrees as a packed d.mmss value, the seconds kept with their fraction.
inline double pack(double degrees)
{
    const double a = std::fabs(degrees);
    double d = std::floor(a), m = std::floor((a - d) * 60);
    double s = ((a - d) * 60 - m) * 60;
    if (s > 59.9999999)
        s = 0, m += 1;   // a whole second that lands just below its value
    if (m >= 60)
        m -= 60, d += 1;
    return std::copysign(d + m / 100 + s / 10000, degrees);
}

class Synthetic {
public:
    void point(const std::string& name, Pt p, bool known)
    {
        points_[name] = p;
        if (known)
            known_.insert(name);
    }
    const Pt& operator[](const std::string& name) const { return points_.at(name); }
    // Readings in whole seconds (then every angle is the whole-second difference).
    bool wholeSeconds = false;
    // Added to the reading of a sight (seconds) and to its distance (m).
    std::map<std::pair<std::string, std::string>, double> readingNoise, distanceNoise;

    // The reading of a sight, in seconds when wholeSeconds.
    double readingSeconds(const std::string& from, const std::string& to) const
    {
        double r = direction(points_.at(from), points_.at(to)) - orientation(from);
        if (r < 0)
            r += 360;
        double s = r * 3600;
        if (wholeSeconds)
            s = std::round(s);
        const auto it = readingNoise.find({from, to});
        return s + (it == readingNoise.end() ? 0 : it->second);
    }
    double legLength(const std::string& from, const std::string& to) const
    {
        const auto it = distanceNoise.find({from, to});
        return distance(points_.at(from), points_.at(to)) + (it == distanceNoise.end() ? 0 : it->second);
    }
    control::ReducedObservation sight(const std::string& from, const std::string& to) const
    {
        const Pt& a = points_.at(from);
        const Pt& b = points_.at(to);
        control::ReducedObservation r;
        r.StationName = from;
        r.SightedName = to;
        r.InstrumentHeight = 1.45;
        r.TargetHeight = 1.6;
        r.HorizontalAngle = pack(readingSeconds(from, to) / 3600);
        const double S = legLength(from, to);
        const double twoWay = (1 - 0.133) * S * S / (2 * 6370000.0);
        r.VerticalAngle =
            pack(std::asin((b.H - a.H - r.InstrumentHeight + r.TargetHeight - twoWay) / S) * 180 / kTraversePi);
        r.SlopeDistance = S;
        r.PlaneDistance = S;
        if (known_.count(from) && known_.count(to))
            r.DirectionAngle = pack(direction(a, b));
        if (known_.count(from)) {
            r.StationX = a.X;
            r.StationY = a.Y;
            r.StationH = a.H;
        }
        r.Mark = " ";
        return r;
    }
    // Forward and backward sights along a route as the user entered it.
    void observeRoute(const std::vector<std::string>& names)
    {
        for (size_t k = 0; k + 1 < names.size(); ++k) {
            add(names[k], names[k + 1]);
            add(names[k + 1], names[k]);
        }
    }
    void add(const std::string& from, const std::string& to)
    {
        for (const auto& r : records_)
            if (r.StationName == from && r.SightedName == to)
                return;
        records_.push_back(sight(from, to));
    }
    std::vector<control::ReducedObservation>& records() { return records_; }

    // The sights as the manual entry grid writes them into the observation file: the
    // stations in the order they first observe, each with its sights and closing row.
    // The angles are packed to the hundredth of a second and the distances to the tenth
    // of a millimetre, what the file's columns hold.
    std::vector<std::string> observationFileLines(const std::string& workName) const
    {
        auto lines = control::observationHeader(control::ObservationBanner::Manual, workName);
        std::vector<std::string> stations;
        for (const auto& r : records_)
            if (std::find(stations.begin(), stations.end(), r.StationName) == stations.end())
                stations.push_back(r.StationName);
        int n = 1;
        for (const auto& station : stations) {
            bool first = true;
            for (const auto& r : records_) {
                if (r.StationName != station)
                    continue;
                lines.push_back(control::observationRow(n++, first ? station : "", first ? fixed(r.InstrumentHeight, 3) : "",
                                                        r.SightedName, fixed(r.HorizontalAngle, 6),
                                                        fixed(r.VerticalAngle, 6), fixed(r.TargetHeight, 3),
                                                        fixed(r.SlopeDistance, 4)));
                first = false;
            }
            lines.push_back(control::observationClosingRow(n++));
        }
        return lines;
    }
    // The known-point data file of the known points, in the plane system `areaNo` with
    // the mean scale factor its heading holds.
    std::vector<std::string> knownPointFileLines(const std::string& workName, int areaNo) const
    {
        std::vector<std::string> lines = {"",        "作業名 ： " + workName, "    0,", "    0, Area =,  " + std::to_string(areaNo),
                                          "    0,    m =,  0.999900", "    0,",     "    0, 測点名"};
        int n = 1;
        for (const auto& name : known_) {
            const Pt& p = points_.at(name);
            lines.push_back(control::knownPointDataRow(n, {std::to_string(n), name, p.X, p.Y, p.H, 0}));
            ++n;
        }
        return lines;
    }

private:
    static std::string fixed(double value, int decimals)
    {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
        return buffer;
    }
    double orientation(const std::string& name) const
    {
        int h = 0;
        for (unsigned char c : name)
            h = (h * 31 + c) % 360;
        return h + 0.25;
    }
    std::map<std::string, Pt> points_;
    std::set<std::string> known_;
    std::vector<control::ReducedObservation> records_;
};

// Points along given directions (whole seconds) and lengths from a start: their angles
// are whole seconds exactly.
inline std::vector<Pt> alongDirections(Pt start, const std::vector<std::pair<long, double>>& legs)
{
    std::vector<Pt> points{start};
    for (const auto& [seconds, length] : legs) {
        const double t = seconds / 3600.0 * kTraversePi / 180;
        Pt p = points.back();
        p.X += length * std::cos(t);
        p.Y += length * std::sin(t);
        p.H += 0.7;
        points.push_back(p);
    }
    return points;
}

// A connecting route K0 - A - P1 - P2 - P3 - B - K1 of whole-second geometry: back-sight
// direction 200°, four legs of 105 to 121 m, the closing direction 0°00′05″ just east of
// north; A at 30 m and every leg 0.7 m higher, K0 and K1 without height.
inline void northClosingTraverse(Synthetic& s)
{
    s.wholeSeconds = true;
    const Pt A{1000, 2000, 30};
    const auto p = alongDirections(A, {{45 * 3600 + 10 * 60 + 20, 110}, {80 * 3600 + 5 * 60 + 30, 120.5},
                                       {20 * 3600 + 30 * 60, 105.25}, {355 * 3600 + 10, 115}});
    const double back = 200 * kTraversePi / 180, fore = 5.0 / 3600 * kTraversePi / 180;
    s.point("K0", {A.X + 300 * std::cos(back), A.Y + 300 * std::sin(back), 0}, true);
    s.point("A", p[0], true);
    s.point("P1", p[1], false);
    s.point("P2", p[2], false);
    s.point("P3", p[3], false);
    s.point("B", p[4], true);
    s.point("K1", {p[4].X + 400 * std::cos(fore), p[4].Y + 400 * std::sin(fore), 0}, true);
}

// An eccentric station of the connecting route: the mark P2 could not be occupied, so the
// surveyor set up on C1, 1.5 m from it at 30° and 0.2 m higher, and observed from there the
// zero direction P1, the mark itself (the eccentric distance and angle) and P3, with the
// sights back from P1, P2 and P3. C1 gets its height from the height route
// A - P1 - C1 - P3 - B, which the returned observation heads. The block of the eccentric
// data names C1 as the observation point, P1 as its zero direction, P2 as its main point and
// P1 and P3 as the sighted points.
inline control::EccentricBlock eccentricAtP2(Synthetic& s)
{
    const Pt& main = s["P2"];
    const double t = 30 * kTraversePi / 180;
    s.point("C1", {main.X + 1.5 * std::cos(t), main.Y + 1.5 * std::sin(t), main.H + 0.2}, false);
    for (const char* other : {"P1", "P2", "P3"}) {
        s.add("C1", other);
        s.add(other, "C1");
    }
    return {"C1", "P1", "P2", {"P1", "P3"}};
}

}  // namespace zv::testing_support
