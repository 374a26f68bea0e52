// Times the least-squares solver at its limits (2400 unknowns, 3000 observations) on a
// well-conditioned random problem against Eigen's own solution of the same normal
// equations (a symmetric rank update, then Cholesky). The solver does more - it checks
// the condition of the normal matrix, forms the residuals and the diagonal of the
// inverse - and should stay within 1.5 times Eigen's total.
//
// With "network", a plane network of columns x rows points instead (two coordinates a
// point, an observation of random coefficients to the right and lower neighbours and to
// every other diagonal one, the first point held), solved sparse: the solver with everything the books
// need (unknowns, residuals, the inverse's diagonal) beside a bare SimplicialLDLT solve of
// the same normal equations for the unknowns alone, medians of the runs.
//
//   calc_solver_bench [unknowns observations [repeats]]
//   calc_solver_bench network columns rows [repeats]
#include "calc/sub_Matrix.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <Eigen/Dense>
#include <Eigen/SparseCholesky>
#include <random>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

int network(int columns, int rows, int repeats)
{
    const int points = columns * rows, all = 2 * points;
    std::mt19937_64 random(20261228);
    std::uniform_real_distribution<double> unit(-1.0, 1.0), weight(0.3, 3.0);
    std::vector<Eigen::Triplet<double>> entries;
    int n = 0;
    auto observe = [&](int a, int b) {
        const double cx = unit(random), cy = unit(random);
        for (const auto& [k, v] : {std::pair{2 * a, cx}, {2 * a + 1, cy}, {2 * b, -cx}, {2 * b + 1, -cy}})
            entries.emplace_back(n, k, v);
        ++n;
    };
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x) {
            const int a = y * columns + x;
            if (x + 1 < columns)
                observe(a, a + 1);
            if (y + 1 < rows)
                observe(a, a + columns);
            if (x + 1 < columns && y + 1 < rows && a % 2 == 0)
                observe(a, a + columns + 1);
        }
    Eigen::SparseMatrix<double> full(n, all);
    full.setFromTriplets(entries.begin(), entries.end());
    const Eigen::SparseMatrix<double> As = full.rightCols(all - 2);   // the first point held
    const int m = all - 2;
    if (m > zv::calc::sub_Matrix::MaxUnknowns || n > zv::calc::sub_Matrix::MaxObservations) {
        std::fprintf(stderr, "%d unknowns, %d observations: past the solver's limits\n", m, n);
        return 2;
    }
    const Eigen::MatrixXd A(As);
    Eigen::VectorXd P(n), L(n);
    for (int j = 0; j < n; ++j) {
        P(j) = weight(random);
        L(j) = unit(random);
    }
    std::printf("network %d x %d: observations %d, unknowns %d, median of %d runs\n", columns, rows, n, m, repeats);
    std::vector<double> bare, suite;
    Eigen::VectorXd X;
    zv::calc::sub_Matrix::Result result;
    for (int run = 0; run < repeats; ++run) {
        auto start = Clock::now();
        const Eigen::SparseMatrix<double> PA = P.asDiagonal() * As;
        const Eigen::SparseMatrix<double> N = As.transpose() * PA;
        const Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>, Eigen::Lower> ldlt(N);
        X = -ldlt.solve(PA.transpose() * L);
        bare.push_back(secondsSince(start));

        start = Clock::now();
        result = zv::calc::sub_Matrix::Matrix(P, L, A);
        suite.push_back(secondsSince(start));
    }
    std::printf("bare SimplicialLDLT, unknowns alone  %8.4f s\n", median(bare));
    std::printf("sub_Matrix (unknowns, residuals and\n"
                "  the inverse's diagonal)            %8.4f s\n", median(suite));
    std::printf("ratio sub_Matrix / bare              %8.2f\n", median(suite) / median(bare));
    std::printf("largest difference of the unknowns %.3g\n", (result.X - X).cwiseAbs().maxCoeff());
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 3 && std::string(argv[1]) == "network")
        return network(std::atoi(argv[2]), std::atoi(argv[3]), argc > 4 ? std::max(1, std::atoi(argv[4])) : 5);
    const int m = argc > 2 ? std::atoi(argv[1]) : zv::calc::sub_Matrix::MaxUnknowns;
    const int n = argc > 2 ? std::atoi(argv[2]) : zv::calc::sub_Matrix::MaxObservations;
    const int repeats = argc > 3 ? std::max(1, std::atoi(argv[3])) : 3;
    if (m < 1 || n < m) {
        std::fprintf(stderr, "usage: calc_solver_bench [unknowns observations [repeats]]\n");
        return 2;
    }

    std::mt19937_64 random(20240611);
    std::uniform_real_distribution<double> coefficient(-1.0, 1.0);
    std::uniform_real_distribution<double> weight(0.5, 2.0);
    Eigen::MatrixXd A(n, m);
    Eigen::VectorXd P(n), L(n);
    for (int j = 0; j < n; ++j) {
        P(j) = weight(random);
        L(j) = coefficient(random);
        for (int k = 0; k < m; ++k)
            A(j, k) = coefficient(random);
    }
    std::printf("observations %d, unknowns %d, best of %d runs\n", n, m, repeats);

    double bestForm = 1e300, bestCholesky = 1e300, bestSolver = 1e300;
    Eigen::VectorXd reference;
    zv::calc::sub_Matrix::Result result;
    for (int run = 0; run < repeats; ++run) {
        // Eigen: N = A' P A by a symmetric rank update, then its Cholesky solution.
        auto start = Clock::now();
        const Eigen::MatrixXd scaled = P.cwiseSqrt().asDiagonal() * A;
        Eigen::MatrixXd N = Eigen::MatrixXd::Zero(m, m);
        N.selfadjointView<Eigen::Lower>().rankUpdate(scaled.transpose());
        const Eigen::VectorXd U = A.transpose() * (P.asDiagonal() * L);
        bestForm = std::min(bestForm, secondsSince(start));

        start = Clock::now();
        Eigen::LLT<Eigen::MatrixXd, Eigen::Lower> llt(N);
        reference = -llt.solve(U);
        bestCholesky = std::min(bestCholesky, secondsSince(start));

        start = Clock::now();
        result = zv::calc::sub_Matrix::Matrix(P, L, A);
        bestSolver = std::min(bestSolver, secondsSince(start));
    }

    const double eigenTotal = bestForm + bestCholesky;
    std::printf("Eigen normal equations          %8.3f s\n", bestForm);
    std::printf("Eigen Cholesky solution         %8.3f s\n", bestCholesky);
    std::printf("Eigen total                     %8.3f s\n", eigenTotal);
    std::printf("sub_Matrix (with residuals and\n"
                "  the inverse's diagonal)       %8.3f s\n", bestSolver);
    std::printf("ratio sub_Matrix / Eigen total  %8.2f\n", bestSolver / eigenTotal);
    std::printf("ratio sub_Matrix / Eigen Cholesky step alone %5.2f (forming the normal\n"
                "  equations, which both need, costs more than the Cholesky step itself)\n",
                bestSolver / bestCholesky);
    std::printf("largest difference of the unknowns %.3g\n",
                (result.X - reference).cwiseAbs().maxCoeff());
    return 0;
}
