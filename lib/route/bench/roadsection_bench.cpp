// Times the route cross-section calculation on generated sites of 500, 1000, 2000 and 4000
// stations (or the counts given): each station a block of direct records, three points on
// either side of the centre, in a hand-typed observation file, with its row in the
// longitudinal results. Prints the median of the runs and the ratio to the half count
// (about 2 when the time grows linearly).
//
//   roadsection_bench [runs [stations ...]]
#include "route/bas_RoadsectionDataFile.h"
#include "route/bas_RoadsectionKeisan.h"
#include "route/ProfileFiles.h"
#include "site/Globals.h"
#include "text/Files.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
namespace data = zv::route::bas_RoadsectionDataFile;
using Clock = std::chrono::steady_clock;

std::string number(double v)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", v);
    return buf;
}

// Builds both input files in memory and then writes them under fixed names, so one folder serves
// the counts in turn. The station names must agree between the two files, since the calculation
// looks up each station's block by the name in the longitudinal results.
void writeSite(const fs::path& site, int stations)
{
    std::vector<std::string> profile{"  県道１号  "};
    std::vector<std::string> hand = data::handHeaderLines(1, "作業", "県道１号");
    for (int s = 0; s < stations; ++s) {
        const std::string name = "NO." + std::to_string(s);
        // The remainder keeps the ground between 20.0 and 24.9 however many stations there are:
        // station 120 gets 20 + 20 * 0.1 = 22.0.
        const double ground = 20 + (s % 50) * 0.1;
        profile.push_back(zv::route::kekkaSavRow(name, 20.0 * s, ground, ground + 0.15));
        // A separator stands between two blocks, so the first block has none before it; the last
        // block is closed after the loop.
        if (s > 0)
            hand.push_back(data::separator("XyE", 59));
        data::HandConditions c;
        c.station = name;
        c.date = "2026/12/01";
        hand.push_back(data::handXy1(c));
        hand.emplace_back("Xy2,");
        const std::string centre[5] = {"C", "", "", "", ""};
        hand.push_back(data::handRow("Xy3", centre));
        for (int k = 1; k <= 3; ++k) {
            const std::string left[5] = {std::to_string(k), number(-2.0 * k), number(ground - 0.1 * k), "", "ASCO"};
            hand.push_back(data::handRow("XyL", left));
        }
        // The point numbers go on from the left side, 4 to 6. With the ground at 20 the offsets 2,
        // 4 and 6 get the heights 19.8, 19.6 and 19.4.
        for (int k = 1; k <= 3; ++k) {
            const std::string right[5] = {std::to_string(3 + k), number(2.0 * k), number(ground - 0.2 * k), "", "ASCO"};
            hand.push_back(data::handRow("XyR", right));
        }
    }
    hand.push_back(data::separator("LeE", 59));
    hand.emplace_back(data::kEndLine);
    zv::text::atomicWriteLines(site / zv::route::kRoadprofileKekkaFile, profile);
    zv::text::atomicWriteLines(site / data::kRouteHandFile, hand);
}

}  // namespace

int main(int argc, char** argv)
{
    // atoi gives 0 for text that is no number; at least one run is needed, or the median below
    // would index an empty vector.
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    std::vector<int> counts;
    for (int i = 2; i < argc; ++i)
        counts.push_back(std::atoi(argv[i]));
    if (counts.empty())
        counts = {500, 1000, 2000, 4000};

    // mkdtemp writes the real name over the X characters in place, so it needs a writable string,
    // and the path is taken from it afterwards.
    std::string pattern = (fs::temp_directory_path() / "roadsection_bench_XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        return 1;
    const fs::path site = pattern;
    std::printf("stations   median s   ratio to half\n");
    double previous = 0;
    int previousCount = 0;
    for (const int count : counts) {
        writeSite(site, count);
        std::vector<double> times;
        int abort = 0;
        for (int r = 0; r < runs; ++r) {
            // The state is set anew before the clock starts: every run then numbers its pages from
            // 1, and the reset is not part of the time.
            zv::site::resetState();
            zv::site::gs().GenbaFolder = site.string() + "/";
            zv::site::gs().PageNo = 1;
            const auto start = Clock::now();
            // CountStations is called as an argument, so its reading of the longitudinal results
            // is timed too.
            const auto out = zv::route::bas_RoadsectionKeisan::ComputeSections(
                site, zv::route::bas_RoadsectionKeisan::CountStations(site), 1);
            times.push_back(std::chrono::duration<double>(Clock::now() - start).count());
            abort |= out.abort;
        }
        std::sort(times.begin(), times.end());
        // With an even number of runs this is the upper of the two middle times: of 4 runs, the
        // third shortest.
        const double median = times[times.size() / 2];
        // The ratio is printed only when the count is exactly double the one before: for 500,
        // 1000, 3000 just the second row has one.
        if (previousCount * 2 == count)
            std::printf("%8d   %8.3f   %5.2f%s\n", count, median, median / previous, abort ? "  (stopped)" : "");
        else
            std::printf("%8d   %8.3f%s\n", count, median, abort ? "  (stopped)" : "");
        previous = median;
        previousCount = count;
    }
    fs::remove_all(site);
    return 0;
}
