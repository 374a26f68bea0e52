// The centreline computation: reading the data file, the elements of each curve, the
// points of the route with their names and kinds, stakes and width stakes, the checks
// that stop a run, and the geometry of every curve type walked end to end.
#include "AxialineFixture.h"
#include "FaultInjection.h"
#include "TestFiles.h"
#include "text/RuntimeError.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace zv::axialine::tests {
namespace {

using route::AxialineRecord;
constexpr double Pi = std::numbers::pi;

// A point at `dist` metres from (x, y) in direction `deg` degrees, kept to the six
// decimals the data file carries.
Ip toward(const Ip& from, double deg, double dist, int type, double a1 = 0, double r = 0, double a2 = 0)
{
    auto six = [](double v) { return calc::sub_Marume::Marume(v, 6); };
    return {six(from.x + dist * std::cos(deg * Pi / 180)), six(from.y + dist * std::sin(deg * Pi / 180)), type, a1, r,
            a2};
}

TEST_F(AxialineTest, StraightRouteGivesStationsAndEndPointRecords)
{
    writeData({{1000, 2000, 0}, {1050, 2000, 7}});
    const auto out = compute(20, 20);
    ASSERT_FALSE(out.aborted);
    EXPECT_EQ(site::gs().AbortFlag, 0);
    EXPECT_EQ(testing_support::fileBytes(folder() / route::kAxialineResultFile).size(), 4u * 107u);
    const auto r = records();
    ASSERT_EQ(r.size(), 4u);
    const struct {
        int code;
        const char* sta;
        double td, x, dist;
    } want[] = {{5, "NO.0", 0, 1000, 0}, {1, "NO.1", 20, 1020, 20}, {1, "NO.2", 40, 1040, 20}, {9, "EP", 50, 1050, 10}};
    for (size_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(r[k].Code, want[k].code);
        EXPECT_EQ(trimmedSta(r[k]), want[k].sta);
        EXPECT_NEAR(r[k].TD, want[k].td, 1e-9);
        EXPECT_NEAR(r[k].X, want[k].x, 1e-9);
        EXPECT_NEAR(r[k].Y, 2000, 1e-9);
        EXPECT_NEAR(r[k].Dist, want[k].dist, 1e-9);
        EXPECT_EQ(r[k].DirD, 0);
        EXPECT_EQ(r[k].R, 0);
    }
}

// Walks a curve by integrating its curvature (linear in each part) in small steps:
// an independent path from the clothoid series and the chord formulae of the engine.
struct Part {
    double length, k0, k1;  // curvature at the part's start and end, + turns right
};
struct Walked {
    double X, Y, T;
};
Walked walk(double X, double Y, double T, const std::vector<Part>& parts)
{
    for (const Part& p : parts) {
        const int n = 20000;
        const double h = p.length / n;
        auto heading = [&](double s) { return T + p.k0 * s + (p.k1 - p.k0) * s * s / (2 * p.length); };
        double sx = 0, sy = 0;
        for (int k = 0; k <= n; ++k) {
            const double w = (k == 0 || k == n) ? 1 : (k % 2 ? 4 : 2);
            sx += w * std::cos(heading(k * h));
            sy += w * std::sin(heading(k * h));
        }
        X += sx * h / 3;
        Y += sy * h / 3;
        T = heading(p.length);
    }
    return {X, Y, T};
}

double directionOf(const Ip& a, const Ip& b) { return std::atan2(b.y - a.y, b.x - a.x); }

// Distance of a point from the line through `ip` in direction t (signed, + to the right).
double offLine(const Ip& ip, double t, double X, double Y)
{
    return (Y - ip.y) * std::cos(t) - (X - ip.x) * std::sin(t);
}

const AxialineRecord& named(const std::vector<AxialineRecord>& r, const std::string& sta)
{
    for (const AxialineRecord& rec : r)
        if (rec.Code != 0 && text::trimmed(rec.STA) == sta)
            return rec;
    static AxialineRecord none;
    ADD_FAILURE() << "no record " << sta;
    return none;
}

class EveryCurveType : public AxialineTest {
protected:
    void SetUp() override
    {
        AxialineTest::SetUp();
        const Ip bp{10000, 20000, 0};
        ips = {bp};
        ips.push_back(toward(ips.back(), 15, 1000, 1, 0, 300));             // IP.1 circle, right to 40
        ips.push_back(toward(ips.back(), 40, 1000, 2, 150, 400));           // IP.2 symmetric, left to 350
        ips.push_back(toward(ips.back(), 350, 1000, 3, 120, 350, 180));     // IP.3 asymmetric, right to 60
        ips.push_back(toward(ips.back(), 60, 1000, 4, 200));                // IP.4 convex pair, left to 20
        ips.push_back(toward(ips.back(), 20, 1000, 5, 150, 250));           // IP.5 asymmetric convex, right to 60
        ips.push_back(toward(ips.back(), 60, 1000, 6));                     // IP.6 angle point, right to 75
        ips.push_back(toward(ips.back(), 75, 800, 7));                      // EP
    }
    std::vector<Ip> ips;
};

TEST_F(EveryCurveType, EachWalkedCurveEndsOnTheNextTangent)
{
    writeData(ips, {}, 125.5);
    const auto out = compute(20, 5);
    ASSERT_FALSE(out.aborted);
    ASSERT_FALSE(out.error);
    const auto r = records();

    // IP records first, in grid order; clothoid IPs carry the values used, signed.
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(r[static_cast<size_t>(k)].Code, 0);
        EXPECT_EQ(trimmedSta(r[static_cast<size_t>(k)]), "IP." + std::to_string(k + 1));
        EXPECT_DOUBLE_EQ(r[static_cast<size_t>(k)].X, ips[static_cast<size_t>(k + 1)].x);
    }
    EXPECT_DOUBLE_EQ(r[0].R, 300);                  // a circle keeps the value read
    EXPECT_DOUBLE_EQ(r[1].R, -400);                 // left-hand
    EXPECT_DOUBLE_EQ(r[1].A2, 150);                 // symmetric: A2 = A1
    EXPECT_DOUBLE_EQ(r[2].A2, 180);
    EXPECT_NEAR(r[3].R, -200.0 * 200 / (std::sqrt(40 * Pi / 180) * 200), 1e-6);  // A^2 / L1, L1 = sqrt(IA) A
    const double tau2 = 40 * Pi / 180 - 150.0 * 150 / (2 * 250.0 * 250);
    EXPECT_NEAR(r[4].A2, 250 * std::sqrt(2 * tau2), 1e-6);
    EXPECT_DOUBLE_EQ(r[4].R, 250);

    // Points in chainage order from the BP to the EP.
    EXPECT_EQ(r[6].Code, 5);
    EXPECT_EQ(r.back().Code, 9);
    for (size_t k = 7; k < r.size(); ++k)
        EXPECT_GE(r[k].TD, r[k - 1].TD - 1e-9) << k;

    const double d2r = Pi / 180;
    // IP.1 circle: right, R 300.
    {
        const Ip& ip = ips[1];
        const double T1 = directionOf(ips[0], ip), T2 = directionOf(ip, ips[2]);
        const auto& bc = named(r, "BC1");
        const auto& ec = named(r, "EC1");
        const auto& sp = named(r, "SP1");
        EXPECT_EQ(bc.Code, 11);
        EXPECT_EQ(sp.Code, 12);
        EXPECT_EQ(ec.Code, 13);
        EXPECT_NEAR(ec.TD - bc.TD, 300 * 25 * d2r, 1e-6);
        EXPECT_NEAR(sp.TD - bc.TD, 150 * 25 * d2r, 1e-6);
        EXPECT_NEAR(offLine(ip, T1, bc.X, bc.Y), 0, 1e-6);
        const Walked w = walk(bc.X, bc.Y, T1, {{ec.TD - bc.TD, 1 / 300.0, 1 / 300.0}});
        const double TL = 300 * std::tan(12.5 * d2r);
        EXPECT_NEAR(w.X, ip.x + TL * std::cos(T2), 1e-6);
        EXPECT_NEAR(w.Y, ip.y + TL * std::sin(T2), 1e-6);
        EXPECT_NEAR(ec.X, w.X, 1e-6);
        EXPECT_NEAR(ec.Y, w.Y, 1e-6);
        EXPECT_NEAR(std::remainder(w.T - T2, 2 * Pi), 0, 1e-9);
        EXPECT_DOUBLE_EQ(bc.R, 300);
        EXPECT_DOUBLE_EQ(sp.R, 300);
        EXPECT_DOUBLE_EQ(ec.R, 300);
    }
    // Clothoid IPs: walk KA-1 -> KE-1 -> KE-2 -> KA-2 (or KA-1 -> KEE -> KA-2).
    auto clothoid = [&](int n, int s, double R, bool convex) {
        SCOPED_TRACE(n);
        const Ip& ip = ips[static_cast<size_t>(n)];
        const double T1 = directionOf(ips[static_cast<size_t>(n - 1)], ip);
        const double T2 = directionOf(ip, ips[static_cast<size_t>(n + 1)]);
        const std::string no = std::to_string(n);
        const auto& ka1 = named(r, "KA" + no + "-1");
        const auto& ka2 = named(r, "KA" + no + "-2");
        EXPECT_EQ(ka1.Code, 14);
        EXPECT_EQ(ka2.Code, 18);
        EXPECT_NEAR(offLine(ip, T1, ka1.X, ka1.Y), 0, 1e-6);
        EXPECT_NEAR(offLine(ip, T2, ka2.X, ka2.Y), 0, 1e-6);
        std::vector<Part> parts;
        const double k = s / R;
        if (convex) {
            const auto& kee = named(r, "KEE" + no);
            EXPECT_EQ(kee.Code, 17);
            parts = {{kee.TD - ka1.TD, 0, k}, {ka2.TD - kee.TD, k, 0}};
            EXPECT_NEAR(kee.L2, kee.TD - ka1.TD, 1e-9);
        } else {
            const auto& ke1 = named(r, "KE" + no + "-1");
            const auto& ke2 = named(r, "KE" + no + "-2");
            EXPECT_EQ(ke1.Code, 15);
            EXPECT_EQ(ke2.Code, 16);
            EXPECT_NEAR(ke1.L1, ke1.TD - ka1.TD, 1e-9);
            EXPECT_NEAR(ke2.L2, ka2.TD - ke2.TD, 1e-9);
            EXPECT_NEAR(ke1.R, s * R, 1e-6);
            EXPECT_NEAR(ke2.R, s * R, 1e-6);
            parts = {{ke1.TD - ka1.TD, 0, k}, {ke2.TD - ke1.TD, k, k}, {ka2.TD - ke2.TD, k, 0}};
        }
        const Walked w = walk(ka1.X, ka1.Y, T1, parts);
        EXPECT_NEAR(w.X, ka2.X, 1e-6);
        EXPECT_NEAR(w.Y, ka2.Y, 1e-6);
        EXPECT_NEAR(std::remainder(w.T - T2, 2 * Pi), 0, 1e-9);
        EXPECT_EQ(ka2.R, 0);
        EXPECT_EQ(ka2.L1, 0);
        EXPECT_EQ(ka2.L2, 0);
        EXPECT_GT(ka2.A2, 0);
    };
    clothoid(2, -1, 400, false);
    clothoid(3, +1, 350, false);
    const double L1 = std::sqrt(40 * d2r) * 200;
    clothoid(4, -1, 200.0 * 200 / L1, true);
    clothoid(5, +1, 250, true);

    // The angle point: the IP itself, its direction the bisector of the tangents.
    const auto& ap = named(r, "IP.6");
    EXPECT_EQ(ap.Code, 19);
    EXPECT_NEAR(ap.X, ips[6].x, 1e-6);
    EXPECT_NEAR(ap.Y, ips[6].y, 1e-6);
    EXPECT_EQ(ap.DirD, 67);
    EXPECT_EQ(ap.DirM, 30);
    EXPECT_NEAR(ap.DirS, 0, 1e-4);

    // Every point between the main points lies on its part: spot-check the tangent
    // points by their distance from the tangent lines and the chainage of the EP.
    const auto& ep = r.back();
    EXPECT_NEAR(ep.X, ips[7].x, 1e-6);
    EXPECT_NEAR(ep.Y, ips[7].y, 1e-6);
    EXPECT_NEAR(ep.TD - ap.TD, 800, 1e-6);
}

TEST_F(AxialineTest, PlusStakeAndWidthStakes)
{
    // East along Y: the left side is north (+X).
    const std::vector<Ip> route{{0, 0, 0}, {0, 50, 7}};
    struct Case {
        int range;
        bool swapped;
        std::vector<std::string> names;  // after NO.0 and NO.1
    } cases[] = {
        {1, false, {"+5.5", "L3", "R4.5", "NO.2", "EP"}},
        {0, false, {"+5.5", "NO.2", "EP"}},
        {1, true, {"+5.5", "R3", "L4.5", "NO.2", "EP"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.range << c.swapped);
        // Swapped: the first two columns are the right side, written negative.
        // Normal: L1 3 (written negative), R1 4.5. Swapped: R1 3 (written negative), L1 4.5.
        writeData(route, {c.swapped ? StakeRow{25.5, 0, 4.5, 3, 0} : StakeRow{25.5, 0, 3, 4.5, 0}}, 0, 1, c.swapped);
        ASSERT_FALSE(compute(20, 20, c.range).aborted);
        const auto r = records();
        ASSERT_EQ(r.size(), 2 + c.names.size());
        for (size_t k = 0; k < c.names.size(); ++k)
            EXPECT_EQ(trimmedSta(r[k + 2]), c.names[k]) << k;
        EXPECT_EQ(r[2].Code, 2);
        EXPECT_NEAR(r[2].TD, 25.5, 1e-9);
        if (c.range == 1) {
            // The negative offset lies left of the direction of travel, the positive one right.
            EXPECT_EQ(r[3].Code, 3);
            EXPECT_NEAR(r[3].X, 3, 1e-9);
            EXPECT_NEAR(r[3].Y, 25.5, 1e-9);
            EXPECT_EQ(r[3].TD, 0);
            EXPECT_EQ(r[4].Code, 3);
            EXPECT_NEAR(r[4].X, -4.5, 1e-9);
            EXPECT_NEAR(r[4].Y, 25.5, 1e-9);
            const auto book = lines(keisan::kCentBook);
            const std::string side = c.swapped ? "(R)" : "(L)";
            bool found = false;
            for (const auto& l : book)
                found = found || l == std::string(45, ' ') + side + " 3.0000" + "          3.0000         25.5000";
            EXPECT_TRUE(found);
            // The swap note closes the book when the sides are exchanged.
            EXPECT_EQ(book.back(), "*");
            EXPECT_EQ(book[book.size() - 2] == std::string(46, ' ') + "* 幅杭は(L)(R)が入れ替えています。", c.swapped);
        }
    }
}

TEST_F(AxialineTest, StakeOnTheBeginningPointMakesNoSecondBeginningPoint)
{
    writeData({{0, 0, 0}, {0, 30, 7}}, {{0, 0, 2}, {7.25}});
    ASSERT_FALSE(compute(20, 20, 1).aborted);
    const auto r = records();
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(r[0].Code, 5);
    EXPECT_EQ(trimmedSta(r[1]), "L2");   // the BP's width stake follows it
    EXPECT_EQ(r[2].Code, 2);            // the stake at 7.25 (no width: a plus stake)
    EXPECT_EQ(trimmedSta(r[2]), "+7.25");
    EXPECT_EQ(r[3].Code, 1);
    EXPECT_EQ(r[4].Code, 9);
}

TEST_F(AxialineTest, StationNumbersAreWrittenWhole)
{
    writeData({{0, 0, 0}, {15, 0, 7}}, {}, 12340);
    ASSERT_FALSE(compute(10, 10).aborted);
    const auto r = records();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(trimmedSta(r[0]), "NO.1234");
    EXPECT_EQ(r[0].Code, 5);
    EXPECT_EQ(trimmedSta(r[1]), "NO.1235");
    const auto book = lines(keisan::kCentBook);
    bool found = false;
    for (const auto& l : book)
        if (l.rfind("           NO.1235 ", 0) == 0) {
            found = true;
            EXPECT_EQ(l.substr(32, 23), "  10.0000    12350.0000");  // Dist and TD stay in their columns
        }
    EXPECT_TRUE(found);
}

TEST_F(AxialineTest, IpNumbersAreWrittenWhole)
{
    writeData({{0, 0, 0}, {300, 0, 1, 0, 100}, {300, 300, 2, 60, 150}, {600, 300, 7}}, {}, 0, 1234);
    ASSERT_FALSE(compute(20, 20).aborted);
    const auto r = records();
    EXPECT_EQ(trimmedSta(r[0]), "IP.1234");
    EXPECT_EQ(trimmedSta(r[1]), "IP.1235");
    for (const char* n : {"BC1234", "SP1234", "EC1234", "KA1235-1", "KE1235-1", "KE1235-2", "KA1235-2"})
        EXPECT_NO_FATAL_FAILURE(named(r, n));
    const auto book = lines(keisan::kCentBook);
    EXPECT_NE(std::find(book.begin(), book.end(), "(BC1234 )"), book.end());
    EXPECT_NE(std::find(book.begin(), book.end(), "(KA1235-1)"), book.end());
}

TEST_F(AxialineTest, CalculationPitchFinerThanStations)
{
    writeData({{0, 0, 0}, {61, 0, 7}});
    ASSERT_FALSE(compute(20, 3).aborted);
    std::map<double, std::string> byTD;
    for (const auto& rec : records())
        byTD[calc::sub_Marume::Marume(rec.TD, 6)] = trimmedSta(rec);
    EXPECT_EQ(byTD[18], "+18");
    EXPECT_EQ(byTD[21], "+1");
    EXPECT_EQ(byTD.count(20), 0u);   // 20 is no multiple of the calculation pitch
    EXPECT_EQ(byTD[60], "NO.3");
}

TEST_F(AxialineTest, LeftHandCircleAndConvexPairElements)
{
    // IP.1: circle R 150 turning left by 30 degrees; IP.2: convex pair A1 100 turning
    // right by 0.5 rad.
    std::vector<Ip> ips{{0, 0, 0}};
    ips.push_back(toward(ips.back(), 0, 400, 1, 0, 150));
    ips.push_back(toward(ips.back(), -30, 600, 4, 100));
    ips.push_back(toward(ips.back(), -30 + 0.5 * 180 / Pi, 600, 7));
    writeData(ips);
    ASSERT_FALSE(compute(20, 10).aborted);
    const auto r = records();
    for (const char* n : {"BC1", "SP1", "EC1"})
        EXPECT_DOUBLE_EQ(named(r, n).R, -150) << n;
    EXPECT_NEAR(named(r, "EC1").TD - named(r, "BC1").TD, 150 * Pi / 6, 1e-6);
    // Each spiral of the pair turns by IA / 2: L1 = sqrt(0.5) 100, R = A^2 / L1.
    EXPECT_NEAR(r[1].R, 141.4214, 5e-5);
    EXPECT_NEAR(r[1].A2, 100, 1e-9);
    const auto& kee = named(r, "KEE2");
    EXPECT_NEAR(kee.L2, 70.7107, 5e-5);
    EXPECT_NEAR(kee.TD - named(r, "KA2-1").TD, 70.7107, 5e-5);
    EXPECT_NEAR(named(r, "KA2-2").TD - kee.TD, 70.7107, 5e-5);
    // Halfway down the exit spiral the radius is twice the smallest.
    for (const auto& rec : r)
        if (rec.L2 > 0 && rec.Code == 4 && std::fabs(rec.L2 - 70.7107 / 2) < 5) {
            EXPECT_NEAR(rec.R * rec.L2, 100.0 * 100, 1e-6);
        }
}

TEST_F(AxialineTest, OverlappingTangentsAskWhetherToGoOn)
{
    // Two pairs of circles whose tangent lengths (100 each) exceed the 195 m between
    // their IPs: each tangent overlaps by 5 m. The IPs are numbered from 5.
    const std::vector<Ip> route{{0, 0, 0}, {300, 0, 1, 0, 100}, {300, 195, 1, 0, 100}, {105, 195, 1, 0, 100},
                                {105, 500, 7}};
    using A = keisan::OverlapAnswer;
    const std::string first = "IP.5 ～ IP.6の直線区間は、 -5.0000m 重複しています。\n\n計算を続行しますか ？";
    struct Case {
        std::vector<A> answers;
        size_t questions;
        bool aborted;
    } cases[] = {{{A::Retry, A::Retry}, 2, false}, {{A::Ignore}, 1, false}, {{A::Abort}, 1, true}};
    for (const Case& c : cases) {
        writeData(route, {}, 0, 5);
        const auto out = compute(20, 20, 0, c.answers);
        ASSERT_EQ(questions.size(), c.questions);
        EXPECT_EQ(questions[0], first);
        if (c.questions == 2) {
            EXPECT_EQ(questions[1].substr(0, 13), "IP.6 ～ IP.7");
        }
        EXPECT_EQ(out.aborted, c.aborted);
        EXPECT_EQ(site::gs().AbortFlag, c.aborted ? 1 : 0);
        // An aborted run writes no book: the one there is the run's before.
        EXPECT_EQ(lines(keisan::kCentBook).back(), "*");
        if (!c.aborted) {
            EXPECT_EQ(records().back().Code, 9);
        }
    }
}

TEST_F(AxialineTest, TooManyRowsStopTheRun)
{
    std::vector<Ip> ips{{0, 0, 0}};
    for (int k = 1; k < 200; ++k)
        ips.push_back({k * 100.0, 0, 6});
    writeData(ips);
    auto out = compute();
    ASSERT_TRUE(out.error);
    EXPECT_EQ(out.error->title, "エラー");
    EXPECT_EQ(out.error->text, "ＩＰデータ Over Flow   MAX = 200 点");
    EXPECT_EQ(site::gs().AbortFlag, 1);

    // A short grid whose last row is no EP: the same message.
    writeData({{0, 0, 0}, {100, 0, 6}, {200, 50, 1, 0, 80}});
    out = compute();
    ASSERT_TRUE(out.error);
    EXPECT_EQ(out.error->text, "ＩＰデータ Over Flow   MAX = 200 点");

    const std::vector<Ip> line{{0, 0, 0}, {0, 5000, 7}};
    std::vector<StakeRow> stakes;
    for (int k = 1; k <= 2999; ++k)
        stakes.push_back({k * 1.0});
    writeData(line, stakes);
    out = compute(20, 20);
    EXPECT_FALSE(out.error);
    EXPECT_EQ(site::gs().AbortFlag, 0);

    stakes.push_back({3000});
    writeData(line, stakes, 0, 1, false, false);
    out = compute();
    ASSERT_TRUE(out.error);
    EXPECT_EQ(out.error->title, "エラー");
    EXPECT_EQ(out.error->text, "プラス杭データ Over Flow   MAX = 3000 点");
    EXPECT_EQ(site::gs().AbortFlag, 1);
}

// A run that stops (an abort at an overlap, too many IPs, a curve that cannot be built,
// a missing data file, a full disk) leaves the books, the band file and the result file
// of the sound run before, byte for byte.
TEST_F(AxialineTest, StoppedRunsKeepTheFilesOfTheRunBefore)
{
    const std::vector<const char*> outputs = {keisan::kCentBook, keisan::kTanTable, keisan::kKroTable, keisan::kBandFile,
                                              route::kAxialineResultFile};
    writeData({{0, 0, 0}, {100, 0, 1, 0, 50}, {100, 200, 7}});
    ASSERT_FALSE(compute(20, 20).error);
    std::vector<std::string> before;
    for (const char* file : outputs)
        before.push_back(testing_support::fileBytes(siteFolder() / file));
    auto unchanged = [&] {
        for (size_t i = 0; i < outputs.size(); ++i)
            EXPECT_EQ(testing_support::fileBytes(siteFolder() / outputs[i]), before[i]) << outputs[i];
    };

    writeData({{0, 0, 0}, {300, 0, 1, 0, 100}, {300, 195, 1, 0, 100}, {105, 195, 7}});
    EXPECT_TRUE(compute(20, 20, 0, {keisan::OverlapAnswer::Abort}).aborted);
    unchanged();
    std::vector<Ip> ips{{0, 0, 0}};
    for (int k = 1; k < 200; ++k)
        ips.push_back({k * 100.0, 0, 6});
    writeData(ips);
    EXPECT_TRUE(compute().error);
    unchanged();
    writeData({{0, 0, 0}, {500, 0, 1, 0, 0}, {500, 500, 7}});
    EXPECT_EQ(compute().error->title, "データエラー");
    unchanged();
    writeData({{0, 0, 0}, {100, 0, 6}, {100, 100, 6}, {200, 100, 7}});
    {
        testing_support::FileSizeLimit full(500);  // the new book is some kilobytes
        EXPECT_THROW(compute(), text::RuntimeError);
    }
    unchanged();
    std::filesystem::remove(siteFolder() / route::kAxialineDataFile);
    EXPECT_EQ(testing_support::errorNumberOf([&] { compute(); }), text::err::FileNotFound);
    EXPECT_EQ(site::gs().AbortFlag, 1);
    unchanged();
}

// The result file numbers its records with 16 bits, and the station names their numbers:
// a route that would pass 32 767 of either is refused naming the data file's line of the
// IP the walk was heading for, never with the bare overflow, and the files of the run
// before stay. A route of exactly 32 767 records goes through.
TEST_F(AxialineTest, MoreRecordsOrStationsThanSixteenBitsHoldAreRefusedNamingTheDataLine)
{
    const std::vector<const char*> outputs = {keisan::kCentBook, keisan::kTanTable, keisan::kKroTable, keisan::kBandFile,
                                              route::kAxialineResultFile};
    // BP at 0 and EP at 32 766 m, a point every metre: 32 767 records.
    writeData({{0, 0, 0}, {32766, 0, 7}});
    ASSERT_FALSE(compute(1, 1).error);
    EXPECT_EQ(records().size(), 32767u);
    std::vector<std::string> before;
    for (const char* file : outputs)
        before.push_back(testing_support::fileBytes(siteFolder() / file));

    const struct Case {
        const char* what;
        std::vector<Ip> ips;
        double td0, stationPitch, calcPitch;
        std::string refusal;
    } cases[] = {
        {"one record more", {{0, 0, 0}, {32767, 0, 7}}, 0, 1, 1,
         "AxialineData.dat の 8 行目（EP まで）で中心線の点が Axialine.sav に書ける 32767 点を超えます。"},
        {"on the first tangent", {{0, 0, 0}, {20000, 0, 6}, {20000, 20000, 7}}, 0, 20, 0.5,
         "AxialineData.dat の 8 行目（IP.1 まで）で中心線の点が Axialine.sav に書ける 32767 点を超えます。"},
        {"after an IP", {{0, 0, 0}, {10000, 0, 6}, {10000, 10000, 7}}, 0, 20, 0.5,
         "AxialineData.dat の 9 行目（EP まで）で中心線の点が Axialine.sav に書ける 32767 点を超えます。"},
        {"station numbers", {{0, 0, 0}, {100, 0, 7}}, 700000, 20, 20,
         "AxialineData.dat の 8 行目（EP まで）で測点番号が 32767 を超えます。"},
        {"station numbers below", {{0, 0, 0}, {100, 0, 7}}, -700000, 20, 20,
         "AxialineData.dat の 8 行目（EP まで）で測点番号が -32768 を下回ります。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeData(c.ips, {}, c.td0);
        try {
            compute(c.stationPitch, c.calcPitch);
            ADD_FAILURE() << "computed";
        } catch (const text::RuntimeError& e) {
            EXPECT_EQ(e.number(), text::err::Overflow);
            EXPECT_EQ(e.description(), text::RuntimeError::describe(text::err::Overflow) + "\n" + c.refusal +
                                           "計算間隔・測点間隔を広げるか、路線を分けてください。");
        }
        EXPECT_EQ(site::gs().AbortFlag, 1);
        for (size_t i = 0; i < outputs.size(); ++i)
            EXPECT_EQ(testing_support::fileBytes(siteFolder() / outputs[i]), before[i]) << outputs[i];
    }
}

TEST_F(AxialineTest, CurvesThatCannotBeBuiltAreDataErrorsNamingTheIp)
{
    // IP.3 turns by 20 degrees; each case puts a faulty curve there.
    const double ia = 20 * Pi / 180;
    struct Case {
        Ip ip;
        const char* why;
    } cases[] = {
        {{0, 0, 9}, "曲線の型"},
        {{0, 0, -1}, "曲線の型"},                           // the type cell left blank
        {{0, 0, 1, 0, 0}, "R が 0"},
        {{0, 0, 2, 0, 300}, "A1 が 0"},
        {{0, 0, 3, 100, 300, 0}, "A2 が 0"},
        {{0, 0, 2, std::sqrt(ia * 300 * 300) * 1.01, 300}, "交角 IA を越えて"},  // 2 tau1 > IA
        {{0, 0, 3, 150, 300, 300}, "交角 IA を越えて"},     // tau1 + tau2 > IA
        {{0, 0, 5, std::sqrt(ia * 2 * 300 * 300) * 1.01, 300}, "交角 IA を越えて"},  // tau1 > IA
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        std::vector<Ip> ips{{0, 0, 0}, {500, 0, 6}, {1000, 0, 6}};
        Ip third = toward(ips.back(), 0, 500, 0);
        third.type = c.ip.type, third.a1 = c.ip.a1, third.r = c.ip.r, third.a2 = c.ip.a2;
        ips.push_back(third);
        ips.push_back(toward(third, 20, 500, 7));
        writeData(ips);
        const auto out = compute();
        ASSERT_TRUE(out.error);
        EXPECT_EQ(out.error->title, "データエラー");
        EXPECT_EQ(out.error->text.rfind("IP.3 ", 0), 0u) << out.error->text;
        EXPECT_NE(out.error->text.find(c.why), std::string::npos) << out.error->text;
        EXPECT_EQ(site::gs().AbortFlag, 1);
    }
}

TEST_F(AxialineTest, ProgressRunsFromTheFirstRowToTheEndPointRow)
{
    writeData({{0, 0, 0}, {100, 0, 6}, {100, 100, 6}, {200, 100, 7}});
    std::vector<std::pair<int, int>> told;
    const auto out = keisan::ComputeCentreline(keisan::Settings{}, {}, [&](int row, int last) { told.push_back({row, last}); });
    EXPECT_FALSE(out.aborted);
    const std::vector<std::pair<int, int>> want{{1, 4}, {2, 4}, {3, 4}, {4, 4}};
    EXPECT_EQ(told, want);
}

TEST_F(AxialineTest, MissingDataFileIsARunTimeFault)
{
    EXPECT_EQ(testing_support::errorNumberOf([&] { compute(); }), text::err::FileNotFound);
    EXPECT_EQ(site::gs().AbortFlag, 1);
    EXPECT_FALSE(std::filesystem::exists(folder() / route::kAxialineResultFile));
}

TEST_F(AxialineTest, CurveStartingAtTheBeginningPointTakesItsName)
{
    // TL = 100 tan 45 = 100 = the first tangent: BC1 lies on the BP.
    writeData({{0, 0, 0}, {100, 0, 1, 0, 100}, {100, 200, 7}});
    ASSERT_FALSE(compute(20, 20).aborted);
    const auto r = records();
    EXPECT_EQ(r[1].Code, 11);
    EXPECT_EQ(trimmedSta(r[1]), "BC1");
    EXPECT_EQ(r[1].TD, 0);
    EXPECT_EQ(r[2].Code, 1);
    EXPECT_NEAR(named(r, "EC1").TD, 50 * Pi, 1e-6);
    EXPECT_EQ(r.back().Code, 9);
}

}  // namespace
}  // namespace zv::axialine::tests
