// The least-squares similarity fit: the window's four sample pairs with the scale held
// and free, exact transformations recovered whatever their rotation, a noisy set against
// an independent solve of the full normal equations, the reading of the grid rows and
// the sets that have no fit.
#include "calc/fun_Dbl_Format.h"
#include "SimxformFit.h"
#include "text/RuntimeError.h"

#include <cmath>
#include <Eigen/Dense>
#include <gtest/gtest.h>

namespace zv::simxform {
namespace {

ReferencePair pair(const char* source, double x, double y, const char* target, double X, double Y, double w = 1.0)
{
    return {source, x, y, target, X, Y, w};
}

// The sample pairs the main window shows at its start.
std::vector<ReferencePair> samplePairs()
{
    return {pair("▽W8", 1751.750, 3016.004, "W8", -60382.477, -72022.192),
            pair("▽W9", 1841.468, 3308.378, "W9", -60325.505, -71721.738),
            pair("▽W10", 1779.482, 3601.181, "W10", -60419.361, -71437.589),
            pair("▽V2", 1375.603, 3277.879, "V2", -60785.131, -71803.365)};
}

TEST(SimxformFit, SamplePairsWithTheScaleHeld)
{
    const Fit f = fitPairs(samplePairs(), true);
    EXPECT_EQ(calc::fun_Dbl_Format::Dbl_Format(f.scale, 12, 9), " 1.000000000");
    EXPECT_EQ(f.angleText, "   6 19 25.46");
    EXPECT_NEAR(f.k.A, 0.993915, 5e-7);
    EXPECT_NEAR(f.k.B, -0.110146, 5e-7);
    EXPECT_NEAR(f.k.C, -61791.35, 0.005);
    EXPECT_NEAR(f.k.D, -75212.82, 0.005);
    const char* expected[4][2] = {{"0.015", "-0.029"}, {"0.011", "-0.006"}, {"0.007", "0.039"}, {"-0.034", "-0.005"}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(residualText(f.vx[i]), expected[i][0]) << i;
        EXPECT_EQ(residualText(f.vy[i]), expected[i][1]) << i;
    }
    EXPECT_EQ(calc::fun_Dbl_Format::Dbl_Format(f.mX, 7, 3), "  0.011");
    EXPECT_EQ(calc::fun_Dbl_Format::Dbl_Format(f.mY, 8, 3), "   0.014");
}

TEST(SimxformFit, SamplePairsWithTheScaleFree)
{
    const Fit f = fitPairs(samplePairs(), false);
    EXPECT_EQ(calc::fun_Dbl_Format::Dbl_Format(f.scale, 12, 9), " 0.999888124");
    EXPECT_EQ(f.angleText, "   6 19 25.46");
    EXPECT_NEAR(f.k.A, 0.993804, 5e-7);
    EXPECT_NEAR(f.k.B, -0.110134, 5e-7);
    EXPECT_NEAR(f.k.C, -61791.21, 0.005);
    EXPECT_NEAR(f.k.D, -75212.43, 0.005);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_LE(std::abs(f.vx[i]), 0.011);
        EXPECT_LE(std::abs(f.vy[i]), 0.011);
    }
    // The centroids are those of the given points, all weights 1.
    EXPECT_NEAR(f.sourceX, (1751.750 + 1841.468 + 1779.482 + 1375.603) / 4, 1e-9);
    EXPECT_NEAR(f.targetY, (-72022.192 - 71721.738 - 71437.589 - 71803.365) / 4, 1e-9);
}

// Source points carried by a known rotation, scale and shift are given back exactly,
// also for turns beyond a right angle, where the arctangent of -B / A alone would report
// the opposite direction.
TEST(SimxformFit, ExactTransformationsAreRecovered)
{
    struct Case {
        double degrees, scale, C, D;
        bool hold;
        const char* text;
    };
    const Case cases[] = {
        {6.3237382736621, 1.0, -61791.35, -75212.82, true, "   6 19 25.46"},
        {135.0, 1.0002, 1200.5, -300.25, false, " 135  0  0.00"},
        {-170.25, 0.9995, -45000.0, 80000.0, false, "-170 15  0.00"},
        {-0.5, 1.0, 10.0, 20.0, true, "  -0 30  0.00"},
        {90.0, 2.0, 0.0, 0.0, false, "  90  0  0.00"},
    };
    const double sources[5][2] = {{1751.75, 3016.004}, {1841.468, 3308.378}, {1779.482, 3601.181}, {1375.603, 3277.879},
                                  {1500.0, 3500.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.degrees);
        const double t = c.degrees / 57.2957795130823;
        const Coefficients k{c.scale * std::cos(t), -c.scale * std::sin(t), c.C, c.D};
        std::vector<ReferencePair> pairs;
        for (const auto& s : sources) {
            const Transformed T = transform(k, s[0], s[1]);
            pairs.push_back(pair("s", s[0], s[1], "t", T.X, T.Y));
        }
        const Fit f = fitPairs(pairs, c.hold);
        EXPECT_NEAR(f.k.A, k.A, 1e-9);
        EXPECT_NEAR(f.k.B, k.B, 1e-9);
        EXPECT_NEAR(f.k.C, k.C, 1e-7);
        EXPECT_NEAR(f.k.D, k.D, 1e-7);
        EXPECT_NEAR(f.scale, c.scale, 1e-9);
        EXPECT_NEAR(f.angleDegrees, c.degrees, 1e-9);
        EXPECT_EQ(f.angleText, c.text);
        for (size_t i = 0; i < pairs.size(); ++i) {
            EXPECT_NEAR(f.vx[i], 0, 1e-6);
            EXPECT_NEAR(f.vy[i], 0, 1e-6);
        }
    }
}

// The sums are not centred, so far from the origin the fit loses digits as the header
// says: with pairs 300 km out spread over 10 m an exact transformation is still given back
// with residuals under 0.01 mm (3 micrometres measured), spread over 1 km under 0.02
// micrometres (2 nanometres measured).
TEST(SimxformFit, FarFromTheOriginTheFitKeepsItsStatedDigits)
{
    struct Case {
        double spread, residual;
    };
    for (const Case c : {Case{10.0, 1e-5}, Case{1000.0, 2e-8}}) {
        SCOPED_TRACE(c.spread);
        const double t = 0.3;
        const Coefficients k{1.0001 * std::cos(t), -1.0001 * std::sin(t), -2500.25, 4100.75};
        const double corners[5][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0.4, 0.7}};
        std::vector<ReferencePair> pairs;
        for (const auto& u : corners) {
            const double x = 300000 + c.spread * u[0], y = -300000 + c.spread * u[1];
            const Transformed T = transform(k, x, y);
            pairs.push_back(pair("s", x, y, "t", T.X, T.Y));
        }
        const Fit f = fitPairs(pairs, false);
        for (size_t i = 0; i < pairs.size(); ++i) {
            EXPECT_NEAR(f.vx[i], 0, c.residual) << i;
            EXPECT_NEAR(f.vy[i], 0, c.residual) << i;
        }
        EXPECT_NEAR(f.scale, 1.0001, 1e-6);
    }
}

// With the scale free the fit is the least-squares solution of the four-parameter model;
// an independent solve of its normal equations (unknowns A, B, C, D; two observations a
// pair) gives the same coefficients and residuals, and the weighted standard deviations
// follow from those residuals.
TEST(SimxformFit, NoisySetAgreesWithTheNormalEquations)
{
    const double pts[7][5] = {
        {-1200.0, 340.0, 0.013, -0.021, 1.0}, {-850.5, 1220.3, -0.017, 0.008, 2.0}, {310.2, 980.7, 0.004, 0.026, 1.0},
        {770.9, -410.4, -0.022, -0.011, 0.5}, {-40.0, -1290.6, 0.019, 0.003, 1.0}, {1500.0, 600.0, -0.006, -0.014, 3.0},
        {95.5, 45.5, 0.009, 0.017, 0.0},
    };
    const Coefficients truth{0.8660254, -0.5000137, 25000.125, -18000.5};
    std::vector<ReferencePair> pairs;
    for (const auto& p : pts) {
        const Transformed T = transform(truth, p[0], p[1]);
        pairs.push_back(pair("s", p[0], p[1], "t", T.X + p[2], T.Y + p[3], p[4]));
    }
    const Fit f = fitPairs(pairs, false);

    const int n = static_cast<int>(pairs.size());
    Eigen::MatrixXd M(2 * n, 4);
    Eigen::VectorXd L(2 * n);
    for (int i = 0; i < n; ++i) {
        const auto& p = pairs[static_cast<size_t>(i)];
        M.row(2 * i) << p.x, p.y, 1, 0;
        M.row(2 * i + 1) << p.y, -p.x, 0, 1;
        L(2 * i) = p.X;
        L(2 * i + 1) = p.Y;
    }
    const Eigen::VectorXd u = (M.transpose() * M).ldlt().solve(M.transpose() * L);
    EXPECT_NEAR(f.k.A, u(0), 1e-9);
    EXPECT_NEAR(f.k.B, u(1), 1e-9);
    EXPECT_NEAR(f.k.C, u(2), 1e-6);
    EXPECT_NEAR(f.k.D, u(3), 1e-6);
    const Eigen::VectorXd v = M * u - L;
    double wvx = 0, wvy = 0, W = 0, wy = 0;
    for (int i = 0; i < n; ++i) {
        const auto& p = pairs[static_cast<size_t>(i)];
        EXPECT_NEAR(f.vx[static_cast<size_t>(i)], v(2 * i), 1e-6);
        EXPECT_NEAR(f.vy[static_cast<size_t>(i)], v(2 * i + 1), 1e-6);
        EXPECT_NEAR(f.vs[static_cast<size_t>(i)], std::hypot(v(2 * i), v(2 * i + 1)), 1e-6);
        wvx += p.w * v(2 * i) * v(2 * i);
        wvy += p.w * v(2 * i + 1) * v(2 * i + 1);
        W += p.w;
        wy += p.w * p.y;
    }
    EXPECT_NEAR(f.mX, std::sqrt(wvx / (n * (n - 1))), 1e-9);
    EXPECT_NEAR(f.mY, std::sqrt(wvy / (n * (n - 1))), 1e-9);
    // The pair of weight 0 counts in the coefficients but not in the centroid.
    EXPECT_NEAR(f.sourceY, wy / W, 1e-9);
}

TEST(SimxformFit, TwoPairsWithTheScaleFreeFitExactly)
{
    const Fit f = fitPairs({pair("A", 100.0, 200.0, "A", -5000.123, 7000.456), pair("B", 350.0, -75.5, "B", -4700.0, 6600.0)},
                           false);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(residualText(f.vx[i]), "0.000");
        EXPECT_EQ(residualText(f.vy[i]), "0.000");
    }
    EXPECT_EQ(calc::fun_Dbl_Format::Dbl_Format(f.mX, 7, 3), "  0.000");
    EXPECT_EQ(calc::fun_Dbl_Format::Dbl_Format(f.mY, 8, 3), "   0.000");
}

// A zero divided by zero is the overflow fault, any other number by zero the division one.
TEST(SimxformFit, SetsWithoutAFitRaiseTheirFault)
{
    struct Case {
        const char* what;
        std::vector<ReferencePair> pairs;
        bool hold;
        int error;
    };
    const Case cases[] = {
        {"source points equal", {pair("a", 1, 2, "a", 10, 20), pair("b", 1, 2, "b", 30, 40)}, false, text::err::Overflow},
        {"target points equal, scale held", {pair("a", 1, 2, "a", 10, 20), pair("b", 5, 9, "b", 10, 20)}, true,
         text::err::DivisionByZero},
        {"target points equal, scale free", {pair("a", 1, 2, "a", 10, 20), pair("b", 5, 9, "b", 10, 20)}, false,
         text::err::DivisionByZero},
        {"all weights 0", {pair("a", 1, 2, "a", 10, 20, 0), pair("b", 5, 9, "b", 30, 40, 0)}, true, text::err::Overflow},
        {"weights cancelling", {pair("a", 1, 2, "a", 10, 20, 1), pair("b", 5, 9, "b", 30, 40, -1)}, true,
         text::err::DivisionByZero},
    };
    for (const auto& c : cases) {
        try {
            fitPairs(c.pairs, c.hold);
            ADD_FAILURE() << c.what << ": no error";
        } catch (const text::RuntimeError& e) {
            EXPECT_EQ(e.number(), c.error) << c.what;
        }
    }
}

TEST(SimxformFit, GridRowsGivePairsUpToTheFirstEmptyRow)
{
    struct Case {
        const char* what;
        std::vector<PairRow> rows;
        PairProblem problem;
        size_t count;
    };
    const PairRow a{" P1 ", "10.5", "20", "Q1", "-5", "7.25x", ""};
    const PairRow b{"P2", "", "3", "Q2", "1", "2", "1.0"};
    const PairRow empty{"", "1", "2", "  ", "3", "4", "1.0"};
    const PairRow sourceOnly{"P3", "1", "2", "", "", "", ""};
    const Case cases[] = {
        {"two rows", {a, b}, PairProblem::None, 2},
        {"rows after an empty one are ignored", {a, b, empty, sourceOnly, a}, PairProblem::None, 2},
        {"a source without a target", {a, sourceOnly, b}, PairProblem::UnequalNames, 0},
        {"one pair", {a, empty, b}, PairProblem::TooFew, 1},
        {"nothing", {}, PairProblem::TooFew, 0},
    };
    for (const auto& c : cases) {
        const PairList l = readPairs(c.rows);
        EXPECT_EQ(l.problem, c.problem) << c.what;
        EXPECT_EQ(l.pairs.size(), c.count) << c.what;
    }
    const PairList l = readPairs({a, b});
    EXPECT_EQ(l.pairs[0].sourceName, "P1             ");
    EXPECT_DOUBLE_EQ(l.pairs[0].x, 10.5);
    EXPECT_DOUBLE_EQ(l.pairs[0].Y, 7.25);   // the leading number of the cell
    EXPECT_DOUBLE_EQ(l.pairs[0].w, 0);      // an empty weight is 0
    EXPECT_DOUBLE_EQ(l.pairs[1].x, 0);
    // Twenty-one filled rows give twenty pairs.
    EXPECT_EQ(readPairs(std::vector<PairRow>(21, a)).pairs.size(), 20u);
}

}  // namespace
}  // namespace zv::simxform
