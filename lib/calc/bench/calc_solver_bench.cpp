// Times the least-squares solver at its limits (2400 unknowns, 3000 observations) on a
// well-conditioned random problem against Eigen's own solution of the same normal
// equations (a symmetric rank update, then Cholesky). The solver does more - it checks
// the condition of the normal matrix, forms the residuals and the diagonal of the
// inverse - and should stay within 1.5 times Eigen's total.
//
//   calc_solver_bench [unknowns observations [repeats]]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>

#include <Eigen/Dense>

#include "calc/sub_Matrix.h"

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv)
{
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
