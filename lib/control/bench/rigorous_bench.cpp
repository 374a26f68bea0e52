// Times the rigorous horizontal adjustment at the solver's limits: a synthetic network of
// 600 new points (a 24 x 25 grid, two direction sets a station, distances along the rows;
// about 2350 unknowns and 2900 observations, drawn with the same seeded generator as the
// tests) is written as GenmituData.dat in a temporary site, then each stage is timed:
// reading the file, forming the equations, the solve, and the whole run (which adds the
// report and the two result files).
//
//   rigorous_bench [columns rows [repeats]]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "SyntheticNetwork.h"
#include "calc/sub_Matrix.h"
#include "control/files/bas_T_GenmituData.h"
#include "control/adjust/bas_XYmou_Keisan.h"
#include "site/Globals.h"

namespace {

using Clock = std::chrono::steady_clock;
double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

}  // namespace

int main(int argc, char** argv) {
    using namespace zv::control;
    synthetic::NetworkShape shape;
    shape.columns = argc > 2 ? std::atoi(argv[1]) : 24;
    shape.rows = argc > 2 ? std::atoi(argv[2]) : 25;
    const int repeats = argc > 3 ? std::max(1, std::atoi(argv[3])) : 3;
    shape.twoSetsPerStation = true;
    shape.distancesBothWays = false;
    shape.angleNoise = 2;
    shape.distanceNoise = 0.005;
    if (shape.columns < 1 || shape.rows < 1) {
        std::fprintf(stderr, "usage: rigorous_bench [columns rows [repeats]]\n");
        return 2;
    }

    std::string pattern = (std::filesystem::temp_directory_path() / "rigorous_bench_XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return 1;
    const std::filesystem::path site = pattern;
    const auto net = synthetic::makeNetwork(shape);
    synthetic::writeRigorousDataFile(site, net.data);

    double bestRead = 1e300, bestForm = 1e300, bestSolve = 1e300, bestRun = 1e300;
    int n = 0, m = 0, abortFlag = 0;
    double m0 = 0;
    for (int run = 0; run < repeats; ++run) {
        auto start = Clock::now();
        const auto data = bas_T_GenmituData::readRigorousData(site);
        bestRead = std::min(bestRead, secondsSince(start));

        start = Clock::now();
        const auto formed = bas_XYmou_Keisan::formEquations(data);
        bestForm = std::min(bestForm, secondsSince(start));
        const auto& e = formed.equations;
        n = static_cast<int>(e.A.rows());
        m = static_cast<int>(e.A.cols());

        start = Clock::now();
        const auto r = zv::calc::sub_Matrix::Matrix(e.P, e.L, e.A);
        bestSolve = std::min(bestSolve, secondsSince(start));
        m0 = n > m ? std::sqrt(r.pvv / (n - m)) : 0;

        zv::site::resetState();
        start = Clock::now();
        abortFlag = bas_XYmou_Keisan::AdjustHorizontalNetwork(site, {1, 2026.1217, "bench", 11}, {}).abortFlag;
        bestRun = std::min(bestRun, secondsSince(start));
    }
    std::filesystem::remove_all(site);

    std::printf("new points %zu, known points %zu, observations %d, unknowns %d, best of %d runs\n", net.data.fresh.size(),
                net.data.known.size(), n, m, repeats);
    std::printf("reading GenmituData.dat          %8.3f s\n", bestRead);
    std::printf("forming the equations            %8.3f s\n", bestForm);
    std::printf("solve (sub_Matrix)               %8.3f s\n", bestSolve);
    std::printf("report and result files          %8.3f s\n", std::max(0.0, bestRun - bestRead - bestForm - bestSolve));
    std::printf("whole adjustment                 %8.3f s  (%s, m0 %.2f\")\n", bestRun,
                abortFlag == 0 ? "completed" : "stopped", m0);
    return abortFlag == 0 ? 0 : 1;
}
