// Times the rigorous horizontal adjustment at the solver's limits: a synthetic network of
// 600 new points (a 24 x 25 grid, two direction sets a station, distances along the rows;
// about 2350 unknowns and 2900 observations, drawn with the same seeded generator as the
// tests) is written as GenmituData.dat in a temporary site, then each stage is timed:
// reading the file, forming the equations, the solve, and the whole run (which adds the
// repeated solutions, the report and the two result files). The anchor is a bare sparse
// solve of the same equations for the unknowns alone (Eigen's SimplicialLDLT of A' P A from
// the design matrix's non-zeros, taken beforehand); the whole run is timed beside it,
// alternating, once from the approximations as drawn (centimetres off) and once from
// approximations 5 m off, and printed as a ratio of it, with the run's solutions (their
// number and the solver's time in the run) as a ratio of it too; the sites lie in memory where the
// system has it (/dev/shm), and the near run once more in the temporary folder on the disk,
// whose flush of the three files written is then part of the time. Every timed step begins
// with the allocator's free memory given back to the system, as in a program just started:
// otherwise the bare solve and the run each find whatever pages the step before them left,
// and the same bare solve takes 2.5 ms after one build's run and 3.4 ms after another's. The shapes of 546, 1178
// and 2336 unknowns: 12 12, 17 18 and 24 25.
//
//   rigorous_bench [columns rows [repeats]]
//   rigorous_bench --outputs FOLDER
//
// The second form writes, for a table of networks (the tests' shapes, the bench's at three
// sizes, approximations metres off, fixed directions, grades and the free-network run),
// the report, the result list and the two result files of each into FOLDER/<case>/, so that
// two builds' outputs are compared byte for byte with diff -r.
#include "calc/sub_Gyaku.h"
#include "calc/sub_Matrix.h"
#include "calc/sub_ST_Hosei.h"
#include "control/adjust/bas_XYmou_Keisan.h"
#include "control/files/bas_T_GenmituData.h"
#include "control/files/RigorousResultFiles.h"
#include "site/Globals.h"
#include "SyntheticNetwork.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <Eigen/SparseCholesky>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <malloc.h>
#include <string>
#include <vector>

namespace {

using namespace zv::control;
using Clock = std::chrono::steady_clock;
double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }
// The start of a timed step: no pages kept from the steps before it.
void settle() { ::malloc_trim(0); }
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// A site folder in memory where the system has one (/dev/shm), so that the whole run is
// timed for its own work, not for the disk's flush of the files it writes; `onDisk` takes
// the temporary folder.
std::filesystem::path temporarySite(bool onDisk = false) {
    std::error_code ec;
    const std::filesystem::path base =
        !onDisk && std::filesystem::is_directory("/dev/shm", ec) ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path();
    std::string pattern = (base / "rigorous_bench_XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        std::perror("mkdtemp");
        std::exit(1);
    }
    return pattern;
}

synthetic::NetworkShape benchShape(int columns, int rows) {
    synthetic::NetworkShape shape;
    shape.columns = columns;
    shape.rows = rows;
    shape.twoSetsPerStation = true;
    shape.distancesBothWays = false;
    shape.angleNoise = 2;
    shape.distanceNoise = 0.005;
    return shape;
}

// ---- outputs ---------------------------------------------------------------------------

struct OutputCase {
    std::string name;
    synthetic::NetworkShape shape;
    int grade = 1, runMode = 11;
    bool fixedDirections = false;
};

std::vector<OutputCase> outputCases() {
    std::vector<OutputCase> cases;
    // The tests' shapes, exact and noisy, and the one of two sets a station from
    // approximations 5 m off.
    const char* names[] = {"grid", "zone0", "twosets", "far", "rows"};
    for (double noise : {0.0, 1.0}) {
        const std::string tag = noise == 0 ? "-exact" : "-noisy";
        const auto shapes = synthetic::namedShapes(3 * noise, 0.005 * noise);
        for (size_t k = 0; k < shapes.size() && k < std::size(names); ++k) cases.push_back({names[k] + tag, shapes[k].shape});
        auto off = shapes[2].shape;
        off.approximateOffset = 5;
        cases.push_back({"off5m" + tag, off});
    }
    synthetic::NetworkShape noisy;
    noisy.angleNoise = 3;
    noisy.distanceNoise = 0.005;
    for (int grade : {2, 3, 4, 20}) cases.push_back({"grade" + std::to_string(grade), noisy, grade});
    cases.push_back({"freenet", noisy, 1, 12});
    cases.push_back({"fixed", noisy, 1, 11, true});
    for (const auto& [c, r] : {std::pair{12, 12}, {17, 18}, {24, 25}}) {
        const std::string size = std::to_string(c) + "x" + std::to_string(r);
        cases.push_back({"bench" + size, benchShape(c, r)});
        auto off = benchShape(c, r);
        off.approximateOffset = 5;
        cases.push_back({"bench" + size + "-off5m", off});
    }
    return cases;
}

// Fixed directions from the first known points to the first new points, as the true
// positions give them (less t - T) with a few seconds added.
void addFixedDirections(synthetic::SyntheticNetwork& net, int zone) {
    auto& d = net.data;
    for (size_t k = 0; k < 3 && k < d.known.size() && k < d.fresh.size(); ++k) {
        const auto& a = d.known[k];
        const double X = net.trueX[k], Y = net.trueY[k];
        const auto g = zv::calc::sub_Gyaku::Gyaku(X - a.X, Y - a.Y);
        const auto st = zv::calc::sub_ST_Hosei::ST_Hosei(zone, a.X, a.Y, X, Y);
        double t = g.T - st.correction1 + (2.0 + double(k)) / 3600;
        if (t < 0) t += 360;
        d.fixed.push_back({false, a.name, d.fresh[k].name, synthetic::detail::packed(t)});
    }
}

int writeOutputs(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    for (const OutputCase& c : outputCases()) {
        const std::filesystem::path site = temporarySite();
        auto net = synthetic::makeNetwork(c.shape);
        if (c.fixedDirections) addFixedDirections(net, c.shape.zone);
        synthetic::writeRigorousDataFile(site, net.data);
        std::string list;
        bas_XYmou_Keisan::Hooks hooks;
        hooks.clearList = [&] { list += "(cleared)\n"; };
        hooks.addLine = [&](const std::string& line) { list += line + "\n"; };
        zv::site::resetState();
        const auto r = bas_XYmou_Keisan::AdjustHorizontalNetwork(site, {c.grade, 2026.1217, "出力比較", c.runMode}, hooks);
        const std::filesystem::path out = folder / c.name;
        std::filesystem::create_directories(out);
        std::ofstream(out / "list.txt", std::ios::binary)
            << list << "abort " << r.abortFlag << (r.box ? " " + r.box->title + " " + r.box->text : std::string()) << "\n";
        for (const char* name : {bas_XYmou_Keisan::reportFileFor(c.runMode), kAdjustedPointFile, kRigorousDeviationFile})
            if (std::filesystem::exists(site / name))
                std::filesystem::copy_file(site / name, out / name, std::filesystem::copy_options::overwrite_existing);
        std::filesystem::remove_all(site);
        std::printf("%-24s %s\n", c.name.c_str(), r.abortFlag == 0 ? "completed" : "stopped");
    }
    return 0;
}

// ---- timing ----------------------------------------------------------------------------

// The bare anchor: the unknowns of V = A X + L by Eigen's sparse LDL' of the normal
// equations, from the design matrix's non-zeros.
double bareSolve(const Eigen::SparseMatrix<double>& As, const Eigen::VectorXd& P, const Eigen::VectorXd& L,
                 Eigen::VectorXd& X) {
    const auto start = Clock::now();
    const Eigen::SparseMatrix<double> PA = P.asDiagonal() * As;
    const Eigen::SparseMatrix<double> N = As.transpose() * PA;
    const Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>, Eigen::Lower> ldlt(N);
    X = -ldlt.solve(PA.transpose() * L);
    return secondsSince(start);
}

struct Timing {
    std::vector<double> whole, bare, solutions;   // solutions: the run's solver time
    int abortFlag = 0, solved = 0;                // solved: the run's number of solutions
};

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--outputs") == 0) return writeOutputs(argv[2]);
    const int columns = argc > 2 ? std::atoi(argv[1]) : 24, rows = argc > 2 ? std::atoi(argv[2]) : 25;
    const int repeats = argc > 3 ? std::max(1, std::atoi(argv[3])) : 5;
    if (columns < 1 || rows < 1) {
        std::fprintf(stderr, "usage: rigorous_bench [columns rows [repeats]] | --outputs FOLDER\n");
        return 2;
    }
    const synthetic::NetworkShape shape = benchShape(columns, rows);
    synthetic::NetworkShape offShape = shape;
    offShape.approximateOffset = 5;

    const std::filesystem::path site = temporarySite(), offSite = temporarySite(), diskSite = temporarySite(true);
    const auto net = synthetic::makeNetwork(shape);
    synthetic::writeRigorousDataFile(site, net.data);
    synthetic::writeRigorousDataFile(offSite, synthetic::makeNetwork(offShape).data);
    synthetic::writeRigorousDataFile(diskSite, net.data);

    std::vector<double> reads, forms, solves;
    Timing near, off, disk;
    double difference = 0, m0 = 0;
    int n = 0, m = 0;
    auto timeWhole = [](const std::filesystem::path& where, Timing& t) {
        // The bare solve of the run's first equations, the design matrix's non-zeros and
        // the right-hand side taken beforehand, then the whole run.
        const auto formed = bas_XYmou_Keisan::formEquations(bas_T_GenmituData::readRigorousData(where));
        Eigen::VectorXd X;
        settle();
        t.bare.push_back(bareSolve(formed.equations.A, formed.equations.P, formed.equations.L, X));
        zv::site::resetState();
        settle();
        // The run's own solve, timed: the solver's share of the whole.
        double solving = 0;
        int solved = 0;
        bas_XYmou_Keisan::Hooks hooks;
        hooks.solve = [&](const Eigen::VectorXd& P, const Eigen::VectorXd& L, const zv::calc::sub_Matrix::SparseDesign& A,
                          const zv::calc::sub_Matrix::Repeat& repeat) {
            const auto begun = Clock::now();
            auto r = zv::calc::sub_Matrix::Matrix(P, L, A, {}, repeat);
            solving += secondsSince(begun);
            ++solved;
            return r;
        };
        const auto start = Clock::now();
        t.abortFlag = bas_XYmou_Keisan::AdjustHorizontalNetwork(where, {1, 2026.1217, "bench", 11}, hooks).abortFlag;
        t.whole.push_back(secondsSince(start));
        t.solutions.push_back(solving);
        t.solved = solved;
    };
    for (int run = 0; run < repeats; ++run) {
        settle();
        auto start = Clock::now();
        const auto data = bas_T_GenmituData::readRigorousData(site);
        reads.push_back(secondsSince(start));

        settle();
        start = Clock::now();
        const auto formed = bas_XYmou_Keisan::formEquations(data);
        forms.push_back(secondsSince(start));
        const auto& e = formed.equations;
        n = static_cast<int>(e.A.rows());
        m = static_cast<int>(e.A.cols());

        settle();
        start = Clock::now();
        const auto r = zv::calc::sub_Matrix::Matrix(e.P, e.L, e.A);
        solves.push_back(secondsSince(start));
        m0 = n > m ? std::sqrt(r.pvv / (n - m)) : 0;
        Eigen::VectorXd X;
        bareSolve(e.A, e.P, e.L, X);
        difference = (X - r.X).cwiseAbs().maxCoeff();

        timeWhole(site, near);
        timeWhole(offSite, off);
        timeWhole(diskSite, disk);
    }
    std::filesystem::remove_all(site);
    std::filesystem::remove_all(offSite);
    std::filesystem::remove_all(diskSite);
    const double medBare = median(near.bare), medSolve = median(solves);

    std::printf("new points %zu, known points %zu, observations %d, unknowns %d, median of %d runs\n", net.data.fresh.size(),
                net.data.known.size(), n, m, repeats);
    std::printf("reading GenmituData.dat          %8.4f s\n", median(reads));
    std::printf("forming the equations            %8.4f s\n", median(forms));
    std::printf("solve (sub_Matrix)               %8.4f s  (%.2fx the bare solve, unknowns differ by %.2g, m0 %.2f\")\n",
                medSolve, medSolve / medBare, difference, m0);
    std::printf("bare SimplicialLDLT, unknowns    %8.4f s\n", medBare);
    const auto line = [](const char* what, const Timing& t) {
        const double whole = median(t.whole), bare = median(t.bare), solutions = median(t.solutions);
        std::printf("%s %8.4f s  against its bare solve %8.4f s: %6.2fx  (%s; %d solutions %.4f s = %.2fx the bare solve)\n", what,
                    whole, bare, whole / bare, t.abortFlag == 0 ? "completed" : "stopped", t.solved, solutions, solutions / bare);
    };
    line("whole run, approximations near  ", near);
    line("whole run, approximations 5 m off", off);
    line("the same near, site on the disk ", disk);
    return near.abortFlag == 0 && off.abortFlag == 0 && disk.abortFlag == 0 ? 0 : 1;
}
