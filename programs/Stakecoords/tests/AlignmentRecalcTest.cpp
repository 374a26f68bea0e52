// The centreline walked again at the chainages of the route results: main points,
// stations, the spiral of a clothoid, whole numbers in names, and a failed run that leaves
// the centreline result file as it was.
#include "route/AlignmentSima.h"
#include "StakecoordsFixture.h"
#include "TestFiles.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::stakecoords::tests {
namespace {

namespace keisan = route::bas_AxialineKeisan;

keisan::Outcome recalc(const std::vector<double>& chainages = {}, double stationPitch = 20, double calcPitch = 20)
{
    keisan::Settings s;
    s.StationPitch = stationPitch;
    s.CalcPitch = calcPitch;
    return keisan::AxialineRecalc(s, chainages);
}

class AlignmentRecalc : public StakecoordsSite {};

TEST_F(AlignmentRecalc, SimpleCurveMainPointsAndStations)
{
    writeData({{0, 0, 0}, {200, 0, 1, 0, 100}, {200, 200, 7}});
    const auto out = recalc({130.5});
    ASSERT_FALSE(out.error);
    ASSERT_FALSE(out.aborted);
    struct Expected {
        const char* name;
        int code;
        double td, x, y;
    };
    const Expected main[] = {
        {"BC1", 11, 100.0, 100.0, 0.0},
        {"SP1", 12, 178.5398, 170.7107, 29.2893},
        {"EC1", 13, 257.0796, 200.0, 100.0},
        {"EP", 9, 357.0796, 200.0, 200.0},
    };
    for (const auto& m : main) {
        const auto r = record(m.name);
        ASSERT_TRUE(r) << m.name;
        EXPECT_EQ(r->Code, m.code) << m.name;
        EXPECT_NEAR(r->TD, m.td, 0.0001) << m.name;
        EXPECT_NEAR(r->X, m.x, 0.0001) << m.name;
        EXPECT_NEAR(r->Y, m.y, 0.0001) << m.name;
        EXPECT_NEAR(r->R, m.code == 9 ? 0 : 100, 1e-9) << m.name;
    }
    const auto all = records();
    // The IP record first, with its coordinates and its curve's radius; the first point is
    // the BP, named after its station, as the centreline program writes them.
    ASSERT_GE(all.size(), 2u);
    EXPECT_EQ(all[0].Code, 0);
    EXPECT_EQ(text::trimmed(all[0].STA), "IP.1");
    EXPECT_EQ(all[0].R, 100);
    EXPECT_EQ(all[1].Code, 5);
    EXPECT_EQ(text::trimmed(all[1].STA), "NO.0");
    std::vector<std::string> stations;
    for (const auto& r : all)
        if (r.Code == 1 || r.Code == 5) {
            stations.push_back(text::trimmed(r.STA));
            EXPECT_NEAR(std::fmod(r.TD, 20), 0, 1e-6);
        }
    // NO.0 to NO.17 but NO.5: the BC stands on it and takes its record.
    ASSERT_EQ(stations.size(), 17u);
    EXPECT_EQ(std::find(stations.begin(), stations.end(), "NO.5"), stations.end());
    EXPECT_EQ(stations.back(), "NO.17");
    // The plus chainage has a record of its own, on the arc.
    const auto plus = record("+10.5");
    ASSERT_TRUE(plus);
    EXPECT_EQ(plus->Code, 2);
    EXPECT_NEAR(plus->TD, 130.5, 1e-9);
    EXPECT_NEAR(std::hypot(plus->X - 100, plus->Y - 100), 100, 1e-6);   // on the circle about (100, 100)
}

// The entry spiral of a symmetric clothoid, against the Fresnel integrals of its length.
TEST_F(AlignmentRecalc, ClothoidEntrySpiral)
{
    writeData({{0, 0, 0}, {300, 0, 2, 60, 90}, {300, 300, 7}});
    ASSERT_FALSE(recalc().error);
    const auto ka = record("KA1-1");
    const auto ke = record("KE1-1");
    ASSERT_TRUE(ka && ke);
    // x = ∫ cos(s² / 2A²) ds, y = ∫ sin(s² / 2A²) ds over the spiral's 40 m, by Simpson's rule.
    const double A = 60, L = 40;
    const int n = 2000;
    double x = 0, y = 0;
    for (int i = 0; i <= n; ++i) {
        const double s = L * i / n, t = s * s / (2 * A * A);
        const double w = (i == 0 || i == n) ? 1 : (i % 2 ? 4 : 2);
        x += w * std::cos(t);
        y += w * std::sin(t);
    }
    x *= L / n / 3;
    y *= L / n / 3;
    EXPECT_NEAR(x, 39.8029, 0.00005);
    EXPECT_NEAR(y, 2.9525, 0.00005);
    EXPECT_NEAR(ke->X - ka->X, x, 0.0001);
    EXPECT_NEAR(ke->Y - ka->Y, y, 0.0001);
    EXPECT_NEAR(ke->TD - ka->TD, 40, 1e-9);
    EXPECT_EQ(ka->A1, 60);
    EXPECT_NEAR(ke->A1, 60, 1e-9);
    EXPECT_NEAR(ke->L1, 40, 1e-9);
    EXPECT_NEAR(ke->R, 90, 1e-9);
    // The exit spiral keeps its parameter and length in A1 and L1, never in A2 and L2; the
    // IP record holds the curve's parameters.
    for (const auto& r : records()) {
        if (r.Code == 0) {
            EXPECT_EQ(r.A1, 60);
            EXPECT_EQ(r.A2, 60);
            EXPECT_EQ(r.R, 90);   // signed: the curve turns right
            continue;
        }
        EXPECT_EQ(r.A2, 0) << r.STA;
        EXPECT_EQ(r.L2, 0) << r.STA;
    }
    const auto ke2 = record("KE1-2");
    ASSERT_TRUE(ke2);
    EXPECT_NEAR(ke2->A1, 60, 1e-9);
    EXPECT_NEAR(ke2->L1, 40, 1e-9);
}

// Station and IP numbers are written whole, beyond three digits too.
TEST_F(AlignmentRecalc, NumbersAreWrittenWhole)
{
    writeData({{0, 0, 0}, {20200, 0, 1, 0, 100}, {20200, 500, 7}}, {}, 1000);
    ASSERT_FALSE(recalc().error);
    EXPECT_TRUE(record("IP.1000"));
    EXPECT_TRUE(record("BC1000"));
    const auto st = record("NO.1000");
    ASSERT_TRUE(st);
    EXPECT_NEAR(st->TD, 20000, 1e-6);
}

// Stakes a rounding (0.2 mm) before and after main points, and a station given twice, in
// the walk of the centreline program (stakes of the data file) and in the recomputation:
// each is the point it stands on, with one record, so the records and the alignment
// export keep one point per place and their numbering. The curve: R 100 from the BC at
// 100 (TL = 100, CL = 50π), SP at 100 + 25π, EC at 100 + 50π, EP 100 m on.
TEST_F(AlignmentRecalc, StakesARoundingFromAMainPointAreThatPoint)
{
    const double pi = 3.14159265358979323846;
    const double sp = 100 + 25 * pi, ec = 100 + 50 * pi;
    const std::vector<double> stakes = {40, 40, 99.9998, 100.0002, 130.5, sp - 0.0002, ec + 0.0002};
    for (const bool centrelineProgram : {true, false}) {
        SCOPED_TRACE(centrelineProgram ? "centreline program" : "recomputation");
        if (centrelineProgram) {
            writeData({{0, 0, 0}, {200, 0, 1, 0, 100}, {200, 200, 7}}, stakes);
            computeCentreline();
        } else {
            writeData({{0, 0, 0}, {200, 0, 1, 0, 100}, {200, 200, 7}});
            ASSERT_FALSE(recalc(stakes).error);
        }
        const auto all = records();
        std::vector<std::string> plus;
        int atForty = 0;
        for (size_t i = 0; i < all.size(); ++i) {
            if (all[i].Code == 0 || all[i].Code == 3)
                continue;
            if (all[i].Code == 2)
                plus.push_back(text::trimmed(all[i].STA));
            if (std::fabs(all[i].TD - 40) < 1e-6)
                ++atForty;
            for (size_t j = i + 1; j < all.size(); ++j)
                if (all[j].Code != 0 && all[j].Code != 3) {
                    EXPECT_GT(std::fabs(all[j].TD - all[i].TD), 0.0005) << all[i].STA << " / " << all[j].STA;
                }
        }
        EXPECT_EQ(plus, std::vector<std::string>{"+10.5"});
        EXPECT_EQ(atForty, 1);
        struct Main {
            const char* name;
            int code;
            double td, x, y;
        };
        for (const Main m : {Main{"BC1", 11, 100, 100, 0}, Main{"SP1", 12, sp, 100 + 50 * std::sqrt(2.0), 100 - 50 * std::sqrt(2.0)},
                             Main{"EC1", 13, ec, 200, 100}}) {
            const auto r = record(m.name);
            ASSERT_TRUE(r) << m.name;
            EXPECT_EQ(r->Code, m.code) << m.name;
            EXPECT_NEAR(r->TD, m.td, 1e-6) << m.name;
            EXPECT_NEAR(r->X, m.x, 1e-6) << m.name;
            EXPECT_NEAR(r->Y, m.y, 1e-6) << m.name;
        }
        // The alignment export: the IP, the stations NO.0 (the BP) to NO.17 but NO.5 (the
        // BC stands on it), BC1, SP1, EC1, EP and the plus stake, one point each.
        std::vector<std::string> names;
        for (const auto& p : route::collectAlignmentPoints(all))
            names.push_back(p.name);
        const std::vector<std::string> expected = {"IP.1",  "NO.0",  "NO.1",  "NO.2",  "NO.3",  "NO.4",  "BC1",   "NO.6",
                                                   "NO.6+10.5", "NO.7", "NO.8", "SP1",  "NO.9",  "NO.10", "NO.11", "NO.12",
                                                   "EC1",   "NO.13", "NO.14", "NO.15", "NO.16", "NO.17", "EP"};
        EXPECT_EQ(names, expected);
    }
}

// A stake with widths 0.2 mm before or after the BC is the BC: its width stakes stand
// beside the BC's record, square to the tangent there (north at (100, 0): left is west),
// in the centreline program's run with width stakes.
TEST_F(AlignmentRecalc, WidthStakesOfAStakeJoinedToAMainPointStandBesideIt)
{
    for (const double td : {99.9998, 100.0002}) {
        SCOPED_TRACE(td);
        writeData({{0, 0, 0}, {200, 0, 1, 0, 100}, {200, 200, 7}}, {td});
        const std::string stake = calc::fun_Dbl_Format2::Dbl_Format2(td, 12, 4);
        auto lines = text::readLines(site_ / route::kAxialineDataFile);
        bool replaced = false;
        for (auto& l : lines) {
            const auto at = l.find(",          ,          ," + stake + ",          ,          ,");
            if (at != std::string::npos) {
                l = l.substr(0, at) + ",          ,    -3.500," + stake + ",     3.500,          ,";
                replaced = true;
            }
        }
        ASSERT_TRUE(replaced);
        text::atomicWriteLines(site_ / route::kAxialineDataFile, lines);
        route::bas_AxialineKeisan::Settings s;
        s.CalcRange = 1;
        ASSERT_FALSE(route::bas_AxialineKeisan::ComputeCentreline(s, {}).aborted);
        const auto all = records();
        size_t bc = 0;
        while (bc < all.size() && text::trimmed(all[bc].STA) != "BC1")
            ++bc;
        ASSERT_LT(bc + 2, all.size());
        EXPECT_EQ(all[bc + 1].Code, 3);
        EXPECT_EQ(text::trimmed(all[bc + 1].STA), "L3.5");
        EXPECT_NEAR(all[bc + 1].X, 100, 1e-6);
        EXPECT_NEAR(all[bc + 1].Y, -3.5, 1e-6);
        EXPECT_EQ(text::trimmed(all[bc + 2].STA), "R3.5");
        EXPECT_NEAR(all[bc + 2].X, 100, 1e-6);
        EXPECT_NEAR(all[bc + 2].Y, 3.5, 1e-6);
        int widths = 0;
        for (const auto& r : all) {
            widths += r.Code == 3;
            EXPECT_NE(r.Code, 2) << r.STA;   // no plus stake beside the BC
        }
        EXPECT_EQ(widths, 2);
    }
}

// A run that fails leaves the centreline of the last good run to every other program.
TEST_F(AlignmentRecalc, FailedRunKeepsTheResultFile)
{
    writeData({{0, 0, 0}, {200, 0, 1, 0, 100}, {200, 200, 7}});
    computeCentreline();
    const std::string before = testing_support::fileBytes(site_ / route::kAxialineResultFile);
    writeData({{0, 0, 0}, {200, 0, 1, 0, 0}, {200, 200, 7}});   // a simple curve without its radius
    bool failed = false;
    try {
        failed = recalc({50}).error.has_value();
    } catch (const text::RuntimeError&) {
        failed = true;
    }
    EXPECT_TRUE(failed);
    EXPECT_EQ(testing_support::fileBytes(site_ / route::kAxialineResultFile), before);
}

}  // namespace
}  // namespace zv::stakecoords::tests
