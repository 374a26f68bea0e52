// The least-squares solver.
#include <cmath>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include <Eigen/Dense>

#include "calc/sub_Matrix.h"
#include "text/RuntimeError.h"

namespace calc = zv::calc;
using calc::sub_Matrix::Matrix;

namespace {

int faultOf(const Eigen::VectorXd& P, const Eigen::VectorXd& L, const Eigen::MatrixXd& A)
{
    try {
        Matrix(P, L, A);
    } catch (const zv::RuntimeError& e) {
        return e.number();
    }
    return 0;
}

// n observations of m unknowns: coefficients and observed values uniform in
// [-spread, spread], weights uniform in [minWeight, maxWeight], drawn from `seed`.
struct Problem {
    Eigen::VectorXd P, L;
    Eigen::MatrixXd A;
};

Problem randomProblem(int n, int m, unsigned seed, double spread, double minWeight, double maxWeight)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> coefficient(-spread, spread), weight(minWeight, maxWeight);
    Problem p{Eigen::VectorXd(n), Eigen::VectorXd(n), Eigen::MatrixXd(n, m)};
    for (int j = 0; j < n; ++j) {
        p.P(j) = weight(random);
        p.L(j) = coefficient(random);
        for (int k = 0; k < m; ++k)
            p.A(j, k) = coefficient(random);
    }
    return p;
}

TEST(Matrix, SquareSystemIsSolvedExactly)
{
    Eigen::MatrixXd A(2, 2);
    A << 1, 1, 1, -1;
    const Eigen::VectorXd P = Eigen::VectorXd::Ones(2);
    const Eigen::Vector2d L(-3, -1);  // x + y = 3, x - y = 1
    const auto r = Matrix(P, L, A);
    EXPECT_NEAR(r.X(0), 2, 1e-14);
    EXPECT_NEAR(r.X(1), 1, 1e-14);
    EXPECT_NEAR(r.V.cwiseAbs().maxCoeff(), 0, 1e-14);
    EXPECT_NEAR(r.pvv, 0, 1e-28);
}

TEST(Matrix, ThreeMeasurementsOfOneQuantity)
{
    const Eigen::MatrixXd A = Eigen::MatrixXd::Ones(3, 1);
    const Eigen::VectorXd P = Eigen::VectorXd::Ones(3);
    const Eigen::Vector3d L(-1, -2, -3);
    const auto r = Matrix(P, L, A);
    ASSERT_EQ(r.X.size(), 1);
    ASSERT_EQ(r.V.size(), 3);  // one residual for every observation
    EXPECT_NEAR(r.X(0), 2, 1e-15);
    EXPECT_NEAR(r.V(0), 1, 1e-15);
    EXPECT_NEAR(r.V(1), 0, 1e-15);
    EXPECT_NEAR(r.V(2), -1, 1e-15);
    EXPECT_NEAR(r.pvv, 2, 1e-14);
    EXPECT_NEAR(r.sqrtQ(0), std::sqrt(1.0 / 3), 1e-15);
}

// A weighted, overdetermined problem against an independent solution: QR of the
// weighted design matrix, and the explicit inverse of the normal matrix.
TEST(Matrix, WeightedProblemMatchesAnIndependentSolution)
{
    const auto [P, L, A] = randomProblem(40, 15, 7, 2, 0.2, 5);
    const auto r = Matrix(P, L, A);

    const Eigen::VectorXd root = P.cwiseSqrt();
    const Eigen::VectorXd X = (root.asDiagonal() * A).colPivHouseholderQr().solve(-(root.asDiagonal() * L));
    const Eigen::MatrixXd inverse = (A.transpose() * P.asDiagonal() * A).inverse();
    const Eigen::VectorXd V = A * X + L;
    EXPECT_LT((r.X - X).cwiseAbs().maxCoeff(), 1e-12);
    EXPECT_LT((r.V - V).cwiseAbs().maxCoeff(), 1e-12);
    EXPECT_NEAR(r.pvv, (P.array() * V.array().square()).sum(), 1e-11);
    EXPECT_LT((r.sqrtQ - inverse.diagonal().cwiseSqrt()).cwiseAbs().maxCoeff(), 1e-12);
    // The residuals are orthogonal to the weighted columns.
    EXPECT_LT((A.transpose() * P.asDiagonal() * r.V).cwiseAbs().maxCoeff(), 1e-11);
}

// Larger than one block of rows of the normal matrix, so that the blocks join up.
TEST(Matrix, NormalMatrixAssembledFromSeveralBlocks)
{
    const auto [P, L, A] = randomProblem(700, 600, 11, 1, 0.5, 2);
    const auto r = Matrix(P, L, A);
    const Eigen::MatrixXd N = A.transpose() * P.asDiagonal() * A;
    const Eigen::VectorXd X = -N.partialPivLu().solve(A.transpose() * (P.asDiagonal() * L));
    const Eigen::MatrixXd inverse = N.inverse();
    EXPECT_LT((r.X - X).cwiseAbs().maxCoeff(), 1e-8 * X.cwiseAbs().maxCoeff());
    EXPECT_LT((r.sqrtQ - inverse.diagonal().cwiseSqrt()).cwiseAbs().maxCoeff(),
              1e-8 * r.sqrtQ.maxCoeff());
}

TEST(Matrix, ProgressRunsToItsMaximum)
{
    const int n = 10, m = 3;
    std::mt19937 random(3);
    std::uniform_real_distribution<double> coefficient(-1, 1);
    Eigen::MatrixXd A(n, m);
    for (int j = 0; j < n; ++j)
        for (int k = 0; k < m; ++k)
            A(j, k) = coefficient(random);
    const Eigen::VectorXd P = Eigen::VectorXd::Ones(n);
    const Eigen::VectorXd L = Eigen::VectorXd::Ones(n);

    EXPECT_EQ(calc::sub_Matrix::ProgressMaximum(n, m), 33);
    std::vector<int> values;
    Matrix(P, L, A, [&](int value, int maximum) {
        EXPECT_EQ(maximum, 33);
        values.push_back(value);
    });
    ASSERT_GE(values.size(), 7u);  // at least once per stage
    EXPECT_EQ(values.front(), 1);
    EXPECT_EQ(values.back(), 33);
    for (std::size_t i = 1; i < values.size(); ++i)
        EXPECT_LE(values[i - 1], values[i]);
}

TEST(Matrix, ZeroPivotIsADivisionByZero)
{
    // An unknown that no observation holds: its row of the normal matrix is zero.
    Eigen::MatrixXd A(3, 2);
    A << 1, 0, 1, 0, 1, 0;
    EXPECT_EQ(faultOf(Eigen::VectorXd::Ones(3), Eigen::VectorXd::Ones(3), A),
              zv::err::DivisionByZero);

    // Pivots are taken on the diagonal in order, without exchange: with a negative
    // weight the normal matrix [[0, 2], [2, 0]] is regular but has a zero first pivot.
    Eigen::MatrixXd B(2, 2);
    B << 1, 1, 1, -1;
    EXPECT_EQ(faultOf(Eigen::Vector2d(1, -1), Eigen::Vector2d(1, 1), B), zv::err::DivisionByZero);
}

// Random levelling networks (heights as unknowns, each observation a height difference
// between two benchmarks, connected through a chain plus random extra lines). Without a
// fixed point the normal matrix is singular, though rounding seldom leaves a pivot of
// exactly zero: every such network must still be refused, never solved into large,
// meaningless heights. Holding the first benchmark fixed makes each one solvable.
TEST(Matrix, NetworkWithoutAFixedPointIsAZeroPivot)
{
    struct Case {
        int benchmarks;
        int extraLines;
        bool weightsByDistance;
    };
    const Case cases[] = {{3, 1, false}, {8, 6, false}, {8, 6, true}, {40, 30, false}, {40, 30, true}, {150, 120, true}};
    std::mt19937 random(20261216);
    std::uniform_int_distribution<int> heightMm(-50000, 50000);
    std::uniform_real_distribution<double> km(0.2, 5.0);
    for (const Case& c : cases) {
        for (int network = 0; network < 100; ++network) {
            std::vector<std::pair<int, int>> lines;
            for (int i = 1; i < c.benchmarks; ++i)
                lines.push_back({std::uniform_int_distribution<int>(0, i - 1)(random), i});
            std::uniform_int_distribution<int> any(0, c.benchmarks - 1);
            while (static_cast<int>(lines.size()) < c.benchmarks - 1 + c.extraLines) {
                const int a = any(random), b = any(random);
                if (a != b)
                    lines.push_back({a, b});
            }
            const Eigen::Index n = static_cast<Eigen::Index>(lines.size());
            Eigen::MatrixXd A = Eigen::MatrixXd::Zero(n, c.benchmarks);
            Eigen::VectorXd P(n), L(n);
            for (Eigen::Index k = 0; k < n; ++k) {
                A(k, lines[k].first) = -1;
                A(k, lines[k].second) = 1;
                L(k) = heightMm(random) / 1000.0;
                P(k) = c.weightsByDistance ? 1 / km(random) : 1;
            }
            EXPECT_EQ(faultOf(P, L, A), zv::err::DivisionByZero)
                << c.benchmarks << " benchmarks, network " << network;
            EXPECT_EQ(faultOf(P, L, A.rightCols(c.benchmarks - 1)), 0)
                << c.benchmarks << " benchmarks, network " << network;
        }
    }
}

// A normal matrix that is not positive definite but has non-zero pivots in order is
// still inverted.
TEST(Matrix, IndefiniteNormalMatrixWithNonZeroPivots)
{
    const Eigen::MatrixXd A = Eigen::MatrixXd::Identity(2, 2);
    const auto r = Matrix(Eigen::Vector2d(1, -1), Eigen::Vector2d(-1, -2), A);
    EXPECT_NEAR(r.X(0), 1, 1e-15);
    EXPECT_NEAR(r.X(1), 2, 1e-15);
    EXPECT_NEAR(r.V.cwiseAbs().maxCoeff(), 0, 1e-15);
    EXPECT_NEAR(r.sqrtQ(0), 1, 1e-15);
    EXPECT_NEAR(r.sqrtQ(1), 1, 1e-15);
}

TEST(Matrix, LimitsAndMismatchedSizesAreRefusedBeforeAnyWork)
{
    bool progressed = false;
    const auto watch = [&](int, int) { progressed = true; };
    EXPECT_THROW(Matrix(Eigen::VectorXd::Ones(1), Eigen::VectorXd::Ones(1),
                        Eigen::MatrixXd::Ones(1, 2401), watch),
                 zv::RuntimeError);
    EXPECT_FALSE(progressed);
    EXPECT_EQ(faultOf(Eigen::VectorXd::Ones(1), Eigen::VectorXd::Ones(1), Eigen::MatrixXd::Ones(1, 2401)),
              zv::err::Subscript);
    EXPECT_EQ(faultOf(Eigen::VectorXd::Ones(3001), Eigen::VectorXd::Ones(3001), Eigen::MatrixXd::Ones(3001, 1)),
              zv::err::Subscript);
    EXPECT_EQ(faultOf(Eigen::VectorXd::Ones(2), Eigen::VectorXd::Ones(3), Eigen::MatrixXd::Ones(3, 1)),
              zv::err::Subscript);
}

TEST(Matrix, OverflowIsAFaultNotInfinity)
{
    Eigen::MatrixXd A(1, 1);
    A << 1e200;
    EXPECT_EQ(faultOf(Eigen::VectorXd::Ones(1), Eigen::VectorXd::Ones(1), A), zv::err::Overflow);
}

}  // namespace
