// The least-squares solver.
#include "calc/sub_Matrix.h"
#include "text/RuntimeError.h"

#include <algorithm>
#include <cmath>
#include <Eigen/Dense>
#include <Eigen/SparseCholesky>
#include <Eigen/SparseCore>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <vector>

namespace calc = zv::calc;
using calc::sub_Matrix::Matrix;

namespace {

int faultOf(const Eigen::VectorXd& P, const Eigen::VectorXd& L, const Eigen::MatrixXd& A)
{
    try {
        Matrix(P, L, A);
    } catch (const zv::text::RuntimeError& e) {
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

// A random levelling network: heights of `benchmarks` benchmarks as unknowns, each
// observation a height difference between two of them, connected through a chain
// plus `extraLines` random lines. Without a fixed point its design matrix is
// rank-deficient (all heights may shift together).
Problem levellingNetwork(int benchmarks, int extraLines, bool weightsByDistance, std::mt19937& random)
{
    std::uniform_int_distribution<int> heightMm(-50000, 50000);
    std::uniform_real_distribution<double> km(0.2, 5.0);
    std::vector<std::pair<int, int>> lines;
    for (int i = 1; i < benchmarks; ++i)
        lines.push_back({std::uniform_int_distribution<int>(0, i - 1)(random), i});
    std::uniform_int_distribution<int> any(0, benchmarks - 1);
    while (static_cast<int>(lines.size()) < benchmarks - 1 + extraLines) {
        const int a = any(random), b = any(random);
        if (a != b)
            lines.push_back({a, b});
    }
    const Eigen::Index n = static_cast<Eigen::Index>(lines.size());
    Problem p{Eigen::VectorXd(n), Eigen::VectorXd(n), Eigen::MatrixXd::Zero(n, benchmarks)};
    for (Eigen::Index k = 0; k < n; ++k) {
        p.A(k, lines[k].first) = -1;
        p.A(k, lines[k].second) = 1;
        p.L(k) = heightMm(random) / 1000.0;
        p.P(k) = weightsByDistance ? 1 / km(random) : 1;
    }
    return p;
}

// The Hilbert matrix of order k, and the diagonal of the inverse of its square (the
// normal matrix of the system with unit weights) from the exact integer inverse.
Eigen::MatrixXd hilbert(int k)
{
    Eigen::MatrixXd H(k, k);
    for (int i = 0; i < k; ++i)
        for (int j = 0; j < k; ++j)
            H(i, j) = 1.0 / (i + j + 1);
    return H;
}

double binomial(int n, int r)
{
    double b = 1;
    for (int i = 1; i <= r; ++i)
        b = b * (n - r + i) / i;
    return b;
}

Eigen::VectorXd hilbertNormalInverseDiagonal(int k)
{
    Eigen::MatrixXd inverse(k, k);
    for (int i = 1; i <= k; ++i)
        for (int j = 1; j <= k; ++j)
            inverse(i - 1, j - 1) = ((i + j) % 2 ? -1 : 1) * (i + j - 1) * binomial(k + i - 1, k - j) *
                                    binomial(k + j - 1, k - i) * std::pow(binomial(i + j - 2, i - 1), 2);
    return inverse.rowwise().squaredNorm().transpose();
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

// Networks have a few unknowns an observation: their normal equations are solved sparse,
// with the diagonal of the inverse taken from the sparse factor. Both must be what the
// dense normal equations give: a levelling network (one unknown a point), and a plane
// network of points joined to their neighbours with an orientation unknown a station
// (fill-in of the factor, a reordering of the unknowns).
TEST(Matrix, SparseNetworksMatchTheDenseNormalEquations)
{
    std::mt19937 random(20261228);
    std::vector<Problem> problems;
    {
        const auto [P, L, A] = levellingNetwork(400, 300, true, random);
        problems.push_back({P, L, A.rightCols(A.cols() - 1)});
    }
    {
        const int columns = 14, rows = 12, points = columns * rows, m = 3 * points;
        std::uniform_real_distribution<double> unit(-1, 1), weight(0.3, 3);
        std::vector<Eigen::RowVectorXd> lines;
        auto observe = [&](int a, int b, bool direction) {
            Eigen::RowVectorXd row = Eigen::RowVectorXd::Zero(m);
            const double cx = unit(random), cy = unit(random);
            row(2 * a) = cx;
            row(2 * a + 1) = cy;
            row(2 * b) = -cx;
            row(2 * b + 1) = -cy;
            if (direction)
                row(2 * points + a) = -1;
            lines.push_back(row);
        };
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < columns; ++x) {
                const int a = y * columns + x;
                for (const int b : {a + 1, a + columns, a + columns + 1, a - columns + 1})
                    if (b >= 0 && b < points && (b % columns) != 0) {
                        observe(a, b, true);
                        observe(b, a, true);
                        observe(a, b, false);
                    }
            }
        const Eigen::Index n = static_cast<Eigen::Index>(lines.size());
        Problem p{Eigen::VectorXd(n), Eigen::VectorXd(n), Eigen::MatrixXd(n, m)};
        for (Eigen::Index j = 0; j < n; ++j) {
            p.A.row(j) = lines[size_t(j)];
            p.P(j) = weight(random);
            p.L(j) = unit(random);
        }
        // The first point is held: its two unknowns go.
        problems.push_back({p.P, p.L, p.A.rightCols(m - 2)});
    }
    for (const auto& [P, L, A] : problems) {
        const auto r = Matrix(P, L, A);
        const Eigen::MatrixXd N = A.transpose() * P.asDiagonal() * A;
        const Eigen::LLT<Eigen::MatrixXd> llt(N);
        const Eigen::VectorXd X = -llt.solve(A.transpose() * (P.asDiagonal() * L));
        const Eigen::VectorXd q = llt.solve(Eigen::MatrixXd::Identity(N.rows(), N.cols())).diagonal();
        const Eigen::VectorXd V = A * X + L;
        EXPECT_LT((r.X - X).cwiseAbs().maxCoeff(), 1e-12 * std::max(1.0, X.cwiseAbs().maxCoeff())) << A.cols();
        EXPECT_LT((r.V - V).cwiseAbs().maxCoeff(), 1e-12 * std::max(1.0, V.cwiseAbs().maxCoeff())) << A.cols();
        EXPECT_LT((r.sqrtQ - q.cwiseSqrt()).cwiseAbs().maxCoeff(), 1e-12 * r.sqrtQ.maxCoeff()) << A.cols();
        EXPECT_NEAR(r.pvv, (P.array() * V.array().square()).sum(), 1e-10 * r.pvv);
    }
}

// A network holds its design matrix sparse: the solve of it takes the dense call's path
// (sparse for a network, dense for a full system, the fault for an undetermined one) and
// gives the same figures to the bit, with the same progress; a stored zero counts as none.
// Asked for no deviations, it leaves them out and nothing else changes.
TEST(Matrix, ASparseDesignIsSolvedAsTheDenseOne)
{
    std::mt19937 random(20261230);
    struct Case {
        const char* what;
        Problem p;
        bool storedZero = false;
    };
    std::vector<Case> cases;
    {
        const auto [P, L, A] = levellingNetwork(300, 200, true, random);
        cases.push_back({"network, one point held", {P, L, A.rightCols(A.cols() - 1)}});
        cases.push_back({"network with a stored zero", {P, L, A.rightCols(A.cols() - 1)}, true});
        cases.push_back({"network without a fixed point", {P, L, A}});
    }
    cases.push_back({"full system", randomProblem(12, 5, 7, 1.0, 0.5, 2.0)});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        calc::sub_Matrix::SparseDesign S = c.p.A.sparseView();
        if (c.storedZero) {
            S.coeffRef(0, 0) = 0;   // the first observation's coefficient of unknown 1
            EXPECT_GT(S.nonZeros(), (S.toDense().array() != 0).count());
        }
        const Eigen::MatrixXd dense = S.toDense();
        std::vector<int> denseSteps, sparseSteps;
        auto fault = [](auto solve) {
            try {
                solve();
            } catch (const zv::text::RuntimeError& e) {
                return e.number();
            }
            return 0;
        };
        calc::sub_Matrix::Result d, r;
        const int denseFault = fault([&] { d = Matrix(c.p.P, c.p.L, dense, [&](int v, int) { denseSteps.push_back(v); }); });
        const int sparseFault = fault([&] { r = Matrix(c.p.P, c.p.L, S, [&](int v, int) { sparseSteps.push_back(v); }); });
        EXPECT_EQ(sparseFault, denseFault);
        EXPECT_EQ(sparseSteps, denseSteps);
        if (denseFault != 0)
            continue;
        EXPECT_TRUE(r.X == d.X);
        EXPECT_TRUE(r.V == d.V);
        EXPECT_TRUE(r.sqrtQ == d.sqrtQ);
        EXPECT_EQ(r.pvv, d.pvv);

        int asked = 0;
        calc::sub_Matrix::Repeat none;
        none.wanted = [&](const Eigen::VectorXd& X) {
            ++asked;
            EXPECT_TRUE(X == d.X);
            return false;
        };
        const auto without = Matrix(c.p.P, c.p.L, S, {}, none);
        EXPECT_TRUE(without.X == d.X);
        EXPECT_TRUE(without.V == d.V);
        EXPECT_EQ(without.pvv, d.pvv);
        if (std::string(c.what) == "full system") {
            EXPECT_TRUE(without.sqrtQ == d.sqrtQ);   // the dense way takes them all the same
        } else {
            EXPECT_EQ(asked, 1);
            EXPECT_EQ(without.sqrtQ.size(), 0);
        }
    }
}

// The unknowns of V = A X + L by Eigen's general sparse product A' (P A), its zeros dropped,
// and its sparse LDL': the sums and the factor the solver must give to the bit.
Eigen::VectorXd bareSparseSolve(const Eigen::VectorXd& P, const Eigen::VectorXd& L, const calc::sub_Matrix::SparseDesign& A)
{
    const calc::sub_Matrix::SparseDesign PA = P.asDiagonal() * A;
    calc::sub_Matrix::SparseDesign N = A.transpose() * PA;
    N.prune(0.0, 0.0);
    const Eigen::SimplicialLDLT<calc::sub_Matrix::SparseDesign, Eigen::Lower> ldlt(N);
    return -ldlt.solve((PA.transpose() * L).eval());
}

// One order kept through the solves of a run: a normal matrix of the same pattern with other
// values (the network formed again), one of another pattern (another network), and one whose
// design matrix keeps its pattern while an entry of the normal matrix cancels to zero (two
// observations of the same two unknowns, A(k, a) A(k, b) summing to nothing) are solved to
// the bit as by a fresh solve, and as Eigen's general product and factor give them.
TEST(Matrix, AKeptOrderingGivesTheFiguresOfAFreshSolve)
{
    std::mt19937 random(20261231);
    const auto [P0, L0, A0] = levellingNetwork(250, 150, true, random);
    const Eigen::MatrixXd first = A0.rightCols(A0.cols() - 1);
    std::uniform_real_distribution<double> factor(0.5, 2.0);
    Eigen::VectorXd P1 = P0, L1 = L0;
    for (Eigen::Index j = 0; j < P1.size(); ++j) {
        P1(j) *= factor(random);
        L1(j) *= factor(random);
    }
    const auto [P2, L2, A2] = levellingNetwork(180, 90, false, random);
    const Eigen::MatrixXd other = A2.rightCols(A2.cols() - 1);
    // Two unknowns no observation of the first network joins, then joined twice.
    const Eigen::Index a = 10, b = 200;
    ASSERT_EQ(((first.col(a).array() != 0) && (first.col(b).array() != 0)).count(), 0);
    auto joined = [&](double second) {
        Eigen::MatrixXd A(first.rows() + 2, first.cols());
        A << first, Eigen::MatrixXd::Zero(2, first.cols());
        A(first.rows(), a) = 1;
        A(first.rows(), b) = -1;
        A(first.rows() + 1, a) = 1;
        A(first.rows() + 1, b) = second;
        return A;
    };
    Eigen::VectorXd P3(P0.size() + 2), L3(L0.size() + 2);
    P3 << P0, 1, 1;
    L3 << L0, 0.25, -0.5;
    struct Step {
        const char* what;
        Eigen::VectorXd P, L;
        Eigen::MatrixXd A;
        bool cancels = false;
    };
    const std::vector<Step> steps = {{"first", P0, L0, first},
                                     {"same pattern, other values", P1, L1, first},
                                     {"another pattern", P2, L2, other},
                                     {"the first again", P0, L0, first},
                                     {"two observations joining two unknowns", P3, L3, joined(2)},
                                     {"the same design pattern, an entry of N cancelling", P3, L3, joined(1), true},
                                     {"the two observations as before", P3, L3, joined(2)}};
    calc::sub_Matrix::Repeat repeat;
    repeat.ordering = calc::sub_Matrix::newOrdering();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const calc::sub_Matrix::SparseDesign S = step.A.sparseView();
        const Eigen::MatrixXd N = step.A.transpose() * step.P.asDiagonal() * step.A;
        // The other network has fewer unknowns than b: it has no such entry.
        if (b < N.cols()) {
            EXPECT_EQ(N(a, b) == 0, step.cancels || step.A.rows() != P3.size());
        }
        const auto kept = Matrix(step.P, step.L, S, {}, repeat);
        const auto fresh = Matrix(step.P, step.L, S);
        EXPECT_TRUE(kept.X == fresh.X);
        EXPECT_TRUE(kept.X == bareSparseSolve(step.P, step.L, S));
        EXPECT_TRUE(kept.V == fresh.V);
        EXPECT_TRUE(kept.sqrtQ == fresh.sqrtQ);
        EXPECT_EQ(kept.pvv, fresh.pvv);
    }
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
              zv::text::err::DivisionByZero);

    // Pivots are taken on the diagonal in order, without exchange: with a negative
    // weight the normal matrix [[0, 2], [2, 0]] is regular but has a zero first pivot.
    Eigen::MatrixXd B(2, 2);
    B << 1, 1, 1, -1;
    EXPECT_EQ(faultOf(Eigen::Vector2d(1, -1), Eigen::Vector2d(1, 1), B), zv::text::err::DivisionByZero);
}

// Random levelling networks without a fixed point: their normal matrix is singular,
// though rounding seldom leaves a pivot of exactly zero. Every such network must be
// refused, never solved into large, meaningless heights. Holding the first benchmark
// fixed makes each one solvable.
TEST(Matrix, NetworkWithoutAFixedPointIsAZeroPivot)
{
    struct Case {
        int benchmarks;
        int extraLines;
        bool weightsByDistance;
    };
    const Case cases[] = {{3, 1, false}, {8, 6, false}, {8, 6, true}, {40, 30, false}, {40, 30, true}, {150, 120, true}};
    std::mt19937 random(20261216);
    for (const Case& c : cases) {
        for (int network = 0; network < 100; ++network) {
            const auto [P, L, A] = levellingNetwork(c.benchmarks, c.extraLines, c.weightsByDistance, random);
            EXPECT_EQ(faultOf(P, L, A), zv::text::err::DivisionByZero)
                << c.benchmarks << " benchmarks, network " << network;
            EXPECT_EQ(faultOf(P, L, A.rightCols(c.benchmarks - 1)), 0)
                << c.benchmarks << " benchmarks, network " << network;
        }
    }
}

// The same at the limit of unknowns: 2400 benchmarks, 2999 observations.
TEST(Matrix, NetworkAtTheLimitWithoutAFixedPointIsAZeroPivot)
{
    std::mt19937 random(20261217);
    const auto [P, L, A] = levellingNetwork(calc::sub_Matrix::MaxUnknowns, 600, true, random);
    EXPECT_EQ(faultOf(P, L, A), zv::text::err::DivisionByZero);
    EXPECT_EQ(faultOf(P, L, A.rightCols(A.cols() - 1)), 0);
}

// What the user is told about a singular system: the division-by-zero fault with its
// standard text, whichever way the solver finds it.
TEST(Matrix, SingularSystemsRaiseDivisionByZeroWithItsText)
{
    std::mt19937 random(5);
    const Problem network = levellingNetwork(12, 8, true, random);
    Eigen::MatrixXd twinColumns = randomProblem(10, 4, 3, 1, 0.5, 2).A;
    twinColumns.col(3) = twinColumns.col(1);
    Eigen::MatrixXd sumColumn = randomProblem(10, 4, 4, 1, 0.5, 2).A;
    sumColumn.col(2) = 0.3 * sumColumn.col(0) - 1.7 * sumColumn.col(3);
    struct Case {
        const char* what;
        Eigen::VectorXd P;
        Eigen::MatrixXd A;
    };
    const Case cases[] = {
        {"network without a fixed point", network.P, network.A},
        {"two equal columns", Eigen::VectorXd::Ones(10), twinColumns},
        {"a column combining two others", randomProblem(10, 4, 5, 1, 0.5, 2).P, sumColumn},
        {"fewer observations than unknowns", Eigen::VectorXd::Ones(3), randomProblem(3, 4, 6, 1, 1, 1).A},
        {"an unknown in no observation, zero weight elsewhere",
         Eigen::Vector3d(1, 0, 1), (Eigen::MatrixXd(3, 2) << 1, 0, 1, 5, 2, 0).finished()},
    };
    for (const Case& c : cases) {
        try {
            Matrix(c.P, Eigen::VectorXd::Ones(c.A.rows()), c.A);
            ADD_FAILURE() << c.what << " was solved";
        } catch (const zv::text::RuntimeError& e) {
            EXPECT_EQ(e.number(), 11) << c.what;
            EXPECT_EQ(e.description(), "0 で除算しました。") << c.what;
        }
    }
}

// Hilbert systems of order 6 to 9 are determined though their normal matrices have
// condition numbers of 1e14 to 1e23: they are solved as accurately as a QR solve of
// the system itself solves them, with the inverse's diagonal to match.
TEST(Matrix, HilbertSystemsSolveToTheAccuracyOfQr)
{
    for (int k = 6; k <= 9; ++k) {
        const Eigen::MatrixXd H = hilbert(k);
        const Eigen::VectorXd exact = Eigen::VectorXd::Ones(k);
        const Eigen::VectorXd L = -(H * exact);
        const double qrError = (H.colPivHouseholderQr().solve(-L) - exact).cwiseAbs().maxCoeff();
        // What QR promises: the condition number times the unit of rounding.
        const Eigen::VectorXd singular = Eigen::JacobiSVD<Eigen::MatrixXd>(H).singularValues();
        const double qrBound = singular(0) / singular(k - 1) * std::numeric_limits<double>::epsilon();
        const auto r = Matrix(Eigen::VectorXd::Ones(k), L, H);
        const double error = (r.X - exact).cwiseAbs().maxCoeff();
        EXPECT_LE(error, std::max(10 * qrError, qrBound)) << "order " << k << ", QR error " << qrError;
        EXPECT_LT(r.V.cwiseAbs().maxCoeff(), 1e-13) << "order " << k;
        const Eigen::VectorXd q = hilbertNormalInverseDiagonal(k);
        const Eigen::VectorXd relative = (r.sqrtQ.array().square() - q.array()).abs() / q.array();
        EXPECT_LT(relative.maxCoeff(), 1e-3) << "order " << k;
    }
}

// An overdetermined, weighted problem whose normal matrix has a condition number of
// 1e14 (singular values of the weighted design matrix from 1 down to 1e-7): solved,
// and the unknowns found as accurately as by QR.
TEST(Matrix, IllConditionedWeightedProblemIsSolved)
{
    const int n = 30, m = 8;
    std::mt19937 random(17);
    std::uniform_real_distribution<double> any(-1, 1), weight(0.5, 2);
    Eigen::MatrixXd G(n, n), H(m, m);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            G(i, j) = any(random);
    for (int i = 0; i < m; ++i)
        for (int j = 0; j < m; ++j)
            H(i, j) = any(random);
    const Eigen::MatrixXd U = G.householderQr().householderQ() * Eigen::MatrixXd::Identity(n, m);
    const Eigen::MatrixXd V = H.householderQr().householderQ() * Eigen::MatrixXd::Identity(m, m);
    Eigen::VectorXd singular(m);
    for (int i = 0; i < m; ++i)
        singular(i) = std::pow(10.0, -7.0 * i / (m - 1));
    Eigen::VectorXd P(n);
    for (int j = 0; j < n; ++j)
        P(j) = weight(random);
    const Eigen::MatrixXd W = U * singular.asDiagonal() * V.transpose();
    const Eigen::MatrixXd A = P.cwiseSqrt().cwiseInverse().asDiagonal() * W;
    Eigen::VectorXd exact(m);
    for (int i = 0; i < m; ++i)
        exact(i) = 100 * any(random);
    const Eigen::VectorXd L = -(A * exact);

    const double qrError =
        ((P.cwiseSqrt().asDiagonal() * A).colPivHouseholderQr().solve(-(P.cwiseSqrt().asDiagonal() * L)) - exact)
            .cwiseAbs()
            .maxCoeff();
    const auto r = Matrix(P, L, A);
    EXPECT_LE((r.X - exact).cwiseAbs().maxCoeff(), 10 * qrError + 1e-12) << "QR error " << qrError;
    EXPECT_LT((r.X - exact).cwiseAbs().maxCoeff(), 1e-6);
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
                 zv::text::RuntimeError);
    EXPECT_FALSE(progressed);
    EXPECT_EQ(faultOf(Eigen::VectorXd::Ones(1), Eigen::VectorXd::Ones(1), Eigen::MatrixXd::Ones(1, 2401)),
              zv::text::err::Subscript);
    EXPECT_EQ(faultOf(Eigen::VectorXd::Ones(3001), Eigen::VectorXd::Ones(3001), Eigen::MatrixXd::Ones(3001, 1)),
              zv::text::err::Subscript);
    EXPECT_EQ(faultOf(Eigen::VectorXd::Ones(2), Eigen::VectorXd::Ones(3), Eigen::MatrixXd::Ones(3, 1)),
              zv::text::err::Subscript);
}

// A system past a limit says which limit and how large the system is; one at both limits
// is solved (NetworkAtTheLimitWithoutAFixedPointIsAZeroPivot).
TEST(Matrix, ASystemPastALimitSaysTheLimitAndItsSize)
{
    struct Case {
        Eigen::Index observations, unknowns;
        const char* said;
    };
    for (const Case& c : {Case{1, 2401, "網の未知数は 2400 個までです。（この網に 2401 個あります）"},
                          Case{3001, 1, "観測方程式は 3000 個までです。（この網に 3001 個あります）"}}) {
        SCOPED_TRACE(c.said);
        try {
            Matrix(Eigen::VectorXd::Ones(c.observations), Eigen::VectorXd::Ones(c.observations),
                   Eigen::MatrixXd::Ones(c.observations, c.unknowns), nullptr);
            ADD_FAILURE() << "solved past the limit";
        } catch (const zv::text::RuntimeError& e) {
            EXPECT_EQ(e.number(), zv::text::err::Subscript);
            EXPECT_EQ(e.description(), c.said);
        }
    }
}

TEST(Matrix, OverflowIsAFaultNotInfinity)
{
    Eigen::MatrixXd A(1, 1);
    A << 1e200;
    EXPECT_EQ(faultOf(Eigen::VectorXd::Ones(1), Eigen::VectorXd::Ones(1), A), zv::text::err::Overflow);
}

}  // namespace
