// Times the traverse calculation on generated sites of 200, 400, 800 and 1600 connecting
// routes (or the counts given). Route r runs from the known points Kr / Ar over three new
// points to the known points Br / Lr, its sights read without error from the true
// positions (forward and backward along the route, the distances both ways), all routes in
// one observation file and one route file. Prints the median of the runs and the ratio to
// the half count (about 2 when the time grows linearly).
//
//   TraverseBench [runs [routes ...]]
#include "bas_PolywalkKeisan.h"
#include "control/files/ApproxHeightFile.h"
#include "control/files/KnownPointData.h"
#include "control/files/ReducedObservations.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "TraverseRouteFile.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

using namespace zv;

namespace {

namespace fs = std::filesystem;
constexpr double Pi = 3.14159265358979323846;

struct Pt {
    double X = 0, Y = 0, H = 0;
};

// Bearing from a to b, counted from the X axis towards Y, in degrees from 0 up to 360. atan2 gives
// -180 to 180, so negative results are lifted by a full turn: a step of 300 in X and -50 in Y
// gives about -9.46, returned as 350.54.
double directionDegrees(const Pt& a, const Pt& b)
{
    const double t = std::atan2(b.Y - a.Y, b.X - a.X) * 180 / Pi;
    return t < 0 ? t + 360 : t;
}

// Decimal degrees as a packed d.mmss value.
double pack(double degrees)
{
    // The split works on the magnitude and the sign goes back on at the end, since floor on a
    // negative angle would round away from zero. 12.5125 becomes 12 degrees, 30 minutes, 45
    // seconds, packed as 12.3045; -1.5 becomes -1.30.
    const double a = std::fabs(degrees);
    double d = std::floor(a), m = std::floor((a - d) * 60);
    double s = ((a - d) * 60 - m) * 60;
    // Rounding can leave a hair under 60 seconds where a whole minute is meant. It is carried into
    // the minutes, and from there into the degrees, so that no field of the packed value reads 60.
    if (s > 59.9999999)
        s = 0, m += 1;
    if (m >= 60)
        m -= 60, d += 1;
    return std::copysign(d + m / 100 + s / 10000, degrees);
}

void writeSite(const fs::path& site, int routes)
{
    std::map<std::string, Pt> points;
    std::map<std::string, bool> known;
    std::vector<std::vector<std::string>> names;
    for (int r = 0; r < routes; ++r) {
        // Routes lie on a grid, 40 to a row: route 41 starts at X 1000, Y 2000. A route spans 900
        // m in X and 400 m in Y, less than the grid steps, so neighbours never overlap.
        const double x0 = 1000.0 * (r % 40), y0 = 2000.0 * (r / 40);
        const std::string n = std::to_string(r);
        const std::vector<std::pair<std::string, Pt>> route = {
            {"K" + n, {x0 - 300, y0 + 50, 0}},   {"A" + n, {x0, y0, 10}},          {"P" + n + "a", {x0 + 80, y0 + 95, 12.5}},
            {"P" + n + "b", {x0 + 170, y0 + 160, 11.25}}, {"P" + n + "c", {x0 + 260, y0 + 140, 13}},
            {"B" + n, {x0 + 350, y0 + 210, 12}}, {"L" + n, {x0 + 600, y0 + 400, 0}}};
        std::vector<std::string> list;
        for (size_t k = 0; k < route.size(); ++k) {
            points[route[k].first] = route[k].second;
            // Of the seven points, the first two and last two are known; places 2 to 4 are the new
            // points.
            known[route[k].first] = k < 2 || k > 4;
            list.push_back(route[k].first);
        }
        names.push_back(list);
    }
    std::vector<control::ReducedObservation> records;
    // Appends one error-free record for a single direction. Both names must already be in the
    // point table, because the map lookup would otherwise create a point at the origin.
    auto sight = [&](const std::string& from, const std::string& to) {
        const Pt& a = points[from];
        const Pt& b = points[to];
        control::ReducedObservation o;
        o.StationName = from;
        o.SightedName = to;
        o.InstrumentHeight = 1.45;
        o.TargetHeight = 1.6;
        o.HorizontalAngle = pack(directionDegrees(a, b));
        const double S = std::hypot(b.X - a.X, b.Y - a.Y);
        const double twoWay = (1 - 0.133) * S * S / (2 * 6370000.0);
        // The vertical angle is found by solving the height equation backwards: target height =
        // station height + instrument height + S sin(v) - target height on the rod + twoWay. The
        // twoWay term grows with the square of S and is about 0.7 mm at 100 m.
        o.VerticalAngle = pack(std::asin((b.H - a.H - o.InstrumentHeight + o.TargetHeight - twoWay) / S) * 180 / Pi);
        o.SlopeDistance = S;
        o.PlaneDistance = S;
        // Only the end legs, with both points known, get a direction, and only known stations get
        // coordinates; the new points have to come from the calculation.
        if (known[from] && known[to])
            o.DirectionAngle = pack(directionDegrees(a, b));
        if (known[from]) {
            o.StationX = a.X;
            o.StationY = a.Y;
            o.StationH = a.H;
        }
        o.Mark.assign(1, ' ');  // one blank (an assignment of the literal trips a false GCC 12 -Wrestrict)
        records.push_back(o);
    };
    // Six legs sighted both ways make 12 records a route, so 1600 routes give 19200 and the limit
    // of 30 000 records is reached at 2500 routes.
    for (const auto& list : names)
        for (size_t k = 0; k + 1 < list.size(); ++k) {
            sight(list[k], list[k + 1]);
            sight(list[k + 1], list[k]);
        }
    text::atomicWriteLines(site / control::kKnownPointDataFile,
                           {"", "作業名 ： 試験", "    0,", "    0, Area =,  9", "    0,    m =,  0.999900", "    0,",
                            "    0, 測点名"});
    control::writeApproxHeightState(site, 0);
    control::writeReducedObservations(site, records);
    std::vector<std::string> lines = {polywalk::routeBanner(polywalk::kTraverseRouteMode), "作業名 ： 試験"};
    int n = 1;
    for (size_t r = 0; r < names.size(); ++r)
        for (auto& row : polywalk::routeRows(n, int(r) + 1, polywalk::bas_PolywalkKeisan::Connecting, names[r]))
            lines.push_back(row);
    lines.push_back(polywalk::routeFileEndRow(n));
    text::atomicWriteLines(site / polywalk::kTraverseRouteFile, lines);
}

}  // namespace

int main(int argc, char** argv)
{
    // At least one run, even for 0 or unreadable text, since the median below needs a time to
    // pick.
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    std::vector<int> counts;
    for (int i = 2; i < argc; ++i)
        counts.push_back(std::atoi(argv[i]));
    if (counts.empty())
        counts = {200, 400, 800, 1600};
    // mkdtemp overwrites the trailing X characters in place, so the path has to be a writable
    // string and is read back from it afterwards.
    std::string pattern = (fs::temp_directory_path() / "traverse_bench_XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        return 1;
    const fs::path site = pattern;
    std::printf("routes   median s   ratio to half\n");
    double previous = 0;
    int previousCount = 0;
    for (const int count : counts) {
        std::vector<double> times;
        // One stopped run is enough to mark the whole row, as its time does not cover a full
        // calculation.
        bool stopped = false;
        for (int r = 0; r < runs; ++r) {
            writeSite(site, count);   // the run writes its results back into the records
            site::resetState();
            site::gs().GenbaFolder = site.string() + "/";
            site::gs().AreaNo = 9;
            polywalk::bas_PolywalkKeisan::Settings settings;
            settings.calcDate = 2026.1228;
            std::vector<std::string> list;
            // The clock starts after the site is written and the state set, so only the
            // calculation is timed.
            const auto start = std::chrono::steady_clock::now();
            const auto error = polywalk::bas_PolywalkKeisan::ComputeTraverse(site, settings, list);
            times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            stopped |= error.has_value() || site::gs().AbortFlag != 0;
        }
        std::sort(times.begin(), times.end());
        // With an even number of runs this is the upper of the two middle times: for 4 runs, the
        // third smallest.
        const double median = times[times.size() / 2];
        // The ratio is printed only when this count is exactly double the one before it, so 200
        // followed by 800 shows none.
        if (previousCount * 2 == count)
            std::printf("%6d   %8.3f   %5.2f%s\n", count, median, median / previous, stopped ? "  (stopped)" : "");
        else
            std::printf("%6d   %8.3f%s\n", count, median, stopped ? "  (stopped)" : "");
        previous = median;
        previousCount = count;
    }
    fs::remove_all(site);
    return 0;
}
