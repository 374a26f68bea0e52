// Times the rigorous horizontal adjustment at the solver's limits: a synthetic network of
// 600 new points (a 24 x 25 grid, two direction sets a station, distances along the rows;
// about 2350 unknowns and 2900 observations, drawn with the same seeded generator as the
// tests) is written as GenmituData.dat in a temporary site, then each stage is timed:
// reading the file, forming the equations, the solve, and the whole run (which adds the
// report and the two result files). Beside the solve, a bare sparse solve of the same
// equations for the unknowns alone (Eigen's SimplicialLDLT of A' P A from the design
// matrix's non-zeros), which the solve, with the residuals and the standard deviations the
// books print, should stay within 10 times of. The shapes of 546, 1178 and 2336 unknowns:
// 12 12, 17 18 and 24 25.
//
//   rigorous_bench [columns rows [repeats]]
#include "calc/sub_Matrix.h"
#include "control/adjust/bas_XYmou_Keisan.h"
#include "control/files/bas_T_GenmituData.h"
#include "site/Globals.h"
#include "SyntheticNetwork.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <Eigen/SparseCholesky>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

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

    std::vector<double> reads, forms, solves, runs, bares;
    double difference = 0;
    int n = 0, m = 0, abortFlag = 0;
    double m0 = 0;
    for (int run = 0; run < repeats; ++run) {
        auto start = Clock::now();
        const auto data = bas_T_GenmituData::readRigorousData(site);
        reads.push_back(secondsSince(start));

        start = Clock::now();
        const auto formed = bas_XYmou_Keisan::formEquations(data);
        forms.push_back(secondsSince(start));
        const auto& e = formed.equations;
        n = static_cast<int>(e.A.rows());
        m = static_cast<int>(e.A.cols());

        start = Clock::now();
        const auto r = zv::calc::sub_Matrix::Matrix(e.P, e.L, e.A);
        solves.push_back(secondsSince(start));
        m0 = n > m ? std::sqrt(r.pvv / (n - m)) : 0;

        // The bare sparse solve: the design matrix's non-zeros taken beforehand.
        const Eigen::SparseMatrix<double> As = e.A.sparseView();
        start = Clock::now();
        const Eigen::SparseMatrix<double> PA = e.P.asDiagonal() * As;
        const Eigen::SparseMatrix<double> N = As.transpose() * PA;
        const Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>, Eigen::Lower> ldlt(N);
        const Eigen::VectorXd X = -ldlt.solve(PA.transpose() * e.L);
        bares.push_back(secondsSince(start));
        difference = (X - r.X).cwiseAbs().maxCoeff();

        zv::site::resetState();
        start = Clock::now();
        abortFlag = bas_XYmou_Keisan::AdjustHorizontalNetwork(site, {1, 2026.1217, "bench", 11}, {}).abortFlag;
        runs.push_back(secondsSince(start));
    }
    std::filesystem::remove_all(site);
    const double medRead = median(reads), medForm = median(forms), medSolve = median(solves),
                 medRun = median(runs), medBare = median(bares);

    std::printf("new points %zu, known points %zu, observations %d, unknowns %d, median of %d runs\n", net.data.fresh.size(),
                net.data.known.size(), n, m, repeats);
    std::printf("reading GenmituData.dat          %8.3f s\n", medRead);
    std::printf("forming the equations            %8.3f s\n", medForm);
    std::printf("solve (sub_Matrix)               %8.4f s\n", medSolve);
    std::printf("bare SimplicialLDLT, unknowns    %8.4f s  (ratio %.2f, unknowns differ by %.2g)\n", medBare,
                medSolve / medBare, difference);
    std::printf("report and result files          %8.3f s\n", std::max(0.0, medRun - medRead - medForm - medSolve));
    std::printf("whole adjustment                 %8.3f s  (%s, m0 %.2f\")\n", medRun,
                abortFlag == 0 ? "completed" : "stopped", m0);
    return abortFlag == 0 ? 0 : 1;
}
