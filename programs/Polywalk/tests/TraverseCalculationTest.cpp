// The traverse calculation: synthetic traverses of known geometry through every route kind,
// the angular misclosure across north, the compass rule against a computation of its own,
// the closures, tolerances and judgement, the data errors, the result files, the result
// tables the program makes from them and the write-back into the observation records.
#include "bas_PolywalkKeisan.h"
#include "calc/sub_Hr.h"
#include "control/files/AdjustmentKindFile.h"
#include "control/files/ApproxHeightFile.h"
#include "control/files/ReducedObservations.h"
#include "control/files/RouteResultFiles.h"
#include "control/forms/frmKani_toTrv.h"
#include "FaultInjection.h"
#include "frmI_KekkaLis.h"
#include "frmPolywalk.h"
#include "frmPolywalkKeisan.h"
#include "PolywalkFixture.h"
#include "PolywalkHeigousa.h"
#include "PolywalkState.h"
#include "PolywalkSteps.h"
#include "site/forms/frmKaniGosa.h"
#include "site/GenbaKanriFile.h"
#include "site/TrvFile.h"
#include "SyntheticTraverse.h"
#include "TestFiles.h"
#include "text/RuntimeError.h"
#include "TraverseRouteFile.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <set>

namespace zv::polywalk::tests {
namespace {

using site::gs;
namespace K = bas_PolywalkKeisan;

using testing_support::alongDirections;
using testing_support::direction;
using testing_support::distance;
using testing_support::Pt;
using testing_support::Synthetic;
constexpr double kPi = testing_support::kTraversePi;
const Tolerances kKou1{10, 15, 20, 4, 3000, 200, 50};

double calc_hr(double packed) { return calc::sub_Hr::Hr(packed).degrees; }

struct RouteSpec {
    int number, kind;
    std::vector<std::string> names;
};

class TraverseCalculationTest : public PolywalkTest {
protected:
    void SetUp() override {
        PolywalkTest::SetUp();
        settings.TolerancesShown = 1;
        settings.tolerances = kKou1;
        settings.calcDate = 2024.1205;
    }
    void site(Synthetic& s, const std::vector<RouteSpec>& routes, int areaNo = 0, int heightState = 0) {
        knownPoints({}, areaNo);
        control::writeApproxHeightState(folder(), heightState);
        for (const auto& r : routes) s.observeRoute(r.names);
        control::writeReducedObservations(folder(), s.records());
        std::vector<std::string> lines = {routeBanner(kTraverseRouteMode), "作業名 ： 試験"};
        int n = 1;
        for (const auto& r : routes)
            for (auto& row : routeRows(n, r.number, r.kind, r.names)) lines.push_back(row);
        lines.push_back(routeFileEndRow(n));
        writeLines(kTraverseRouteFile, lines);
    }
    std::optional<std::string> run() { return K::ComputeTraverse(folder(), settings, list); }
    std::vector<std::string> report() const { return lines(K::kReportFile); }
    bool reportHas(const std::string& line) const {
        for (const auto& l : report())
            if (l == line) return true;
        return false;
    }
    std::map<std::string, control::RoutePointXY> resultXY(size_t route = 0) const {
        std::map<std::string, control::RoutePointXY> out;
        const auto file = control::readRouteCoordinates(folder());
        for (const auto& p : file.routes.at(route).points) out[p.name] = p;
        return out;
    }
    control::ReducedObservation recordOf(const std::string& from, const std::string& to) const {
        for (const auto& r : control::readReducedObservations(folder()))
            if (text::trimmed(r.StationName) == from && text::trimmed(r.SightedName) == to) return r;
        ADD_FAILURE() << "no record " << from << " -> " << to;
        return {};
    }

    K::Settings settings;
    std::vector<std::string> list;
};

// A connecting route K0 - A - P1 - P2 - P3 - B - K1 of irregular legs of 100 to 130 m.
void connectingSite(Synthetic& s) {
    s.point("K0", {-300, 50, 0}, true);
    s.point("A", {0, 0, 10}, true);
    s.point("P1", {80, 95, 12.5}, false);
    s.point("P2", {170, 160, 11.25}, false);
    s.point("P3", {260, 140, 13}, false);
    s.point("B", {350, 210, 12}, true);
    s.point("K1", {600, 400, 0}, true);
}

TEST_F(TraverseCalculationTest, AnErrorFreeConnectingTraverseGivesTheTrueCoordinatesAndHeights) {
    Synthetic s;
    connectingSite(s);
    site(s, {{1, K::Connecting, {"K0", "A", "P1", "P2", "P3", "B", "K1"}}});
    EXPECT_EQ(run(), std::nullopt);
    EXPECT_EQ(gs().AbortFlag, 0);
    const auto xy = resultXY();
    const auto h = control::readRouteHeights(folder());
    ASSERT_EQ(xy.size(), 5u);
    ASSERT_EQ(h.size(), 1u);
    for (const char* name : {"A", "P1", "P2", "P3", "B"}) {
        SCOPED_TRACE(name);
        EXPECT_NEAR(xy.at(name).X, s[name].X, 0.001);
        EXPECT_NEAR(xy.at(name).Y, s[name].Y, 0.001);
    }
    // The adjusted coordinates and heights are written back into every record of the station.
    for (const auto& [from, to] : {std::pair{"P2", "P1"}, {"P2", "P3"}}) {
        EXPECT_NEAR(recordOf(from, to).StationX, s["P2"].X, 0.001);
        EXPECT_NEAR(recordOf(from, to).StationY, s["P2"].Y, 0.001);
    }
    for (const auto& p : h[0].points) EXPECT_NEAR(p.H, s[p.name].H, 0.001) << p.name;
    EXPECT_NEAR(recordOf("P2", "P1").StationH, s["P2"].H, 0.001);
    // The legs carry their length and direction to the next point; the end holds 0 and 0.
    EXPECT_NEAR(xy.at("P1").S, distance(s["P1"], s["P2"]), 0.001);
    EXPECT_NEAR(xy.at("P1").T, direction(s["P1"], s["P2"]), 1.0 / 3600);
    EXPECT_EQ(xy.at("B").S, 0);
    EXPECT_EQ(xy.at("B").T, 0);
    // The new legs' directions serve later routes as known directions, both ways.
    EXPECT_NEAR(calc_hr(recordOf("P2", "P3").DirectionAngle), direction(s["P2"], s["P3"]), 1.0 / 3600);
    ASSERT_GE(list.size(), 5u);
    EXPECT_EQ(list[4].substr(0, 4), "   1");
    EXPECT_NE(list[4].find("結合  ◯ "), std::string::npos) << list[4];
    EXPECT_EQ(list[list.size() - 2], " トラバース計算が正常終了しました。");
}

TEST_F(TraverseCalculationTest, AMisclosureAcrossNorthIsPrintedAndDistributed) {
    Synthetic s;
    testing_support::northClosingTraverse(s);
    // P2's angle 15″ short: the closing direction is carried to 359°59′50″ against 0°00′05″.
    s.readingNoise[{"P2", "P3"}] = -15;
    site(s, {{1, K::Connecting, {"K0", "A", "P1", "P2", "P3", "B", "K1"}}});
    EXPECT_EQ(run(), std::nullopt);
    bool carried = false, closure = false, adjusted = false;
    for (const auto& l : report()) {
        if (l.rfind("                開放の結果 =     359 59 50", 0) == 0) carried = true;
        if (l.rfind("                閉　合　差 =           -15" + sp(19), 0) == 0) closure = true;
        // The end point's row: its closing angle and the adjusted direction to the fore-sight,
        // which meets the known one once the misclosure is spread.
        if (l.rfind(sp(20) + "B         ", 0) == 0 && l.size() > 56 && l.substr(46, 10) == "   0  0  5") adjusted = true;
    }
    EXPECT_TRUE(carried);
    EXPECT_TRUE(closure);
    EXPECT_TRUE(adjusted);
    ASSERT_GE(list.size(), 5u);
    EXPECT_EQ(list[4].substr(0, 12), "   1     -15");
}

TEST(TraverseJudgement, TolerancesOfTheCadastralClassAndTheirLimits) {
    // 4 legs of a connecting route: 5 angles, 10 + Int(15 × √5) = 43″.
    auto j = K::judge(K::Connecting, 20.0 / 3600, 0.03, 0.04, 0.12, 400, 5, 4, false, kKou1);
    EXPECT_EQ(j.angleSeconds, 20);
    EXPECT_EQ(j.angleTolerance, 43);
    EXPECT_DOUBLE_EQ(j.position, 0.05);
    EXPECT_DOUBLE_EQ(j.positionTolerance, 0.1);   // 20 + Int(4 × √400) mm
    EXPECT_EQ(j.ratio, 8000);
    ASSERT_TRUE(j.heightTolerance);
    EXPECT_DOUBLE_EQ(*j.heightTolerance, 0.3);     // 200 + Int(50 × √4) mm
    EXPECT_TRUE(j.ok);
    // Back to its start and back-sight: no constant part.
    EXPECT_EQ(K::judge(K::Connecting, 0, 0, 0, 0.0, 400, 5, 4, true, kKou1).angleTolerance, 33);
    // A closed route: the constant parts go; a closure equal to its tolerance passes.
    j = K::judge(K::Closed, 0, 0.08, 0, 0.1, 400, 4, 4, true, kKou1);
    EXPECT_DOUBLE_EQ(j.positionTolerance, 0.08);
    EXPECT_DOUBLE_EQ(*j.heightTolerance, 0.1);
    EXPECT_TRUE(j.ok);
    EXPECT_FALSE(K::judge(K::Closed, 0, 0.081, 0, 0.0, 400, 4, 4, true, kKou1).ok);
    EXPECT_FALSE(K::judge(K::Connecting, 44.0 / 3600, 0, 0, 0.0, 400, 5, 4, false, kKou1).ok);
    EXPECT_FALSE(K::judge(K::Connecting, 0, 0, 0, -0.301, 400, 5, 4, false, kKou1).ok);
    // No height tolerance: heights not computed, or H1 + H2 below 1; kinds 2 and 3 never
    // fail on the angle; no misclosure is an infinite ratio.
    EXPECT_FALSE(K::judge(K::Connecting, 0, 0, 0, std::nullopt, 400, 5, 4, false, kKou1).heightTolerance);
    j = K::judge(K::OneTie, 90.0 / 3600, 0, 0, 9.0, 400, 4, 4, false, {10, 15, 20, 4, 3000, 0, 0});
    EXPECT_FALSE(j.heightTolerance);
    EXPECT_EQ(j.angleSeconds, 0);
    EXPECT_EQ(j.ratio, 0);
    EXPECT_TRUE(j.ok);
    // Misclosures across north are taken the short way.
    EXPECT_EQ(K::judge(K::Connecting, (359.0 + 59.0 / 60 + 45.0 / 3600) - 0.0, 0, 0, 0.0, 400, 5, 4, false, kKou1).angleSeconds,
              -15);
}

// Int(Z2 √ΣS) near the top of its 32 bits with the constant Z1 on top: the tolerance is
// formed as it stands (never wrapped), and a closure inside it is inside it; a closure
// outside a tolerance of the top of the range still fails.
TEST(TraverseJudgement, ATolerancePastThe32BitRangeWithItsConstantIsJudgedAsItStands) {
    const double root = 65537.5;   // √ΣS: Int(32767 √ΣS) = 2 147 467 262
    const Tolerances huge{32767, 1, 32767, 32767, 3000, 32767, 1};
    struct Case {
        int kind;
        double dX;
        double tolerance;   // m
        bool ok;
    };
    for (const Case& c : {Case{K::Connecting, 1000, 2147500.029, true}, Case{K::OneTie, 2147501, 2147500.029, false},
                          Case{K::Closed, 2147467, 2147467.262, true}}) {
        SCOPED_TRACE(c.kind);
        const auto j = K::judge(c.kind, 0, c.dX, 0, 0.0, root * root, 5, 4, false, huge);
        EXPECT_NEAR(j.positionTolerance, c.tolerance, 0.0015);
        EXPECT_EQ(j.ok, c.ok);
    }
}

// A tolerance the printed cell cannot hold (a position tolerance of 10 m or more, an angle
// tolerance of 1000″ or more) stops the run naming the route instead of a cut figure;
// the same tolerances unprinted judge as before.
TEST_F(TraverseCalculationTest, ATolerancePastItsPrintedCellIsRefusedNamingTheRoute) {
    Synthetic s;
    connectingSite(s);
    site(s, {{1, K::Connecting, {"K0", "A", "P1", "P2", "P3", "B", "K1"}}});
    struct Case {
        Tolerances t;
        bool refused;
    };
    const Case cases[] = {{{10, 15, 9900, 4, 3000, 200, 50}, false},   // 9.900 + Int(4 √ΣS) mm below 10 m
                          {{10, 15, 10000, 4, 3000, 200, 50}, true},
                          {{990, 15, 20, 4, 3000, 200, 50}, true},
                          {{10, 15, 20, 4, 3000, 10000, 50}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t.Z1 + c.t.T1 + c.t.H1);
        settings.tolerances = c.t;
        settings.TolerancesShown = 1;
        list.clear();
        if (c.refused) {
            try {
                run();
                ADD_FAILURE() << "no error";
            } catch (const text::RuntimeError& e) {
                EXPECT_EQ(e.description(), "オーバーフローしました。\n路線番号 1 の値が大きすぎます。既知点の座標と観測値を確かめてください。");
            }
            EXPECT_EQ(gs().AbortFlag, 1);
        } else if (c.t.Z1 == 9900) {
            EXPECT_EQ(run(), std::nullopt);
            EXPECT_EQ(gs().AbortFlag, 0);
        }
        settings.TolerancesShown = 0;
        EXPECT_EQ(run(), std::nullopt);
        EXPECT_EQ(gs().AbortFlag, 0);
    }
}

// The route's adjustment computed here on its own from the readings: the angles from the
// whole-second readings, the angular misclosure spread equally, the coordinates carried
// and the position misclosure taken off in proportion to the distance travelled.
TEST_F(TraverseCalculationTest, WithNoiseTheAdjustmentIsTheCompassRule) {
    Synthetic s;
    testing_support::northClosingTraverse(s);
    s.readingNoise[{"P1", "P2"}] = 7;
    s.readingNoise[{"P3", "B"}] = -4;
    s.readingNoise[{"B", "K1"}] = 3;
    s.distanceNoise[{"P1", "P2"}] = 0.012;
    s.distanceNoise[{"P2", "P3"}] = -0.008;
    site(s, {{1, K::Connecting, {"K0", "A", "P1", "P2", "P3", "B", "K1"}}});
    ASSERT_EQ(run(), std::nullopt);

    const std::vector<std::string> names = {"K0", "A", "P1", "P2", "P3", "B", "K1"};
    auto mod360 = [](double d) { return d - 360 * std::floor(d / 360); };
    std::vector<double> beta;
    for (size_t k = 1; k + 1 < names.size(); ++k) {
        const long fwd = std::lround(s.readingSeconds(names[k], names[k + 1]));
        const long bwd = std::lround(s.readingSeconds(names[k], names[k - 1]));
        beta.push_back(((fwd - bwd) % 1296000 + 1296000) % 1296000 / 3600.0);
    }
    const double T0 = std::round(direction(s["A"], s["K0"]) * 3600) / 3600;
    const double Tend = std::round(direction(s["B"], s["K1"]) * 3600) / 3600;
    double T = T0 + 180;
    for (double b : beta) T = mod360(T + b - 180);
    double w = T - Tend;
    if (w > 180) w -= 360;
    if (w < -180) w += 360;
    const double c = w / static_cast<double>(beta.size());

    std::vector<double> X{s["A"].X}, Y{s["A"].Y}, travelled{0};
    T = T0 + 180;
    for (size_t k = 1; k + 2 < names.size(); ++k) {
        T = mod360(T + beta[k - 1] - c - 180);
        const double S = s.legLength(names[k], names[k + 1]);
        X.push_back(X.back() + S * std::cos(T * kPi / 180));
        Y.push_back(Y.back() + S * std::sin(T * kPi / 180));
        travelled.push_back(travelled.back() + S);
    }
    const double dX = X.back() - s["B"].X, dY = Y.back() - s["B"].Y;
    const auto xy = resultXY();
    for (size_t k = 0; k < X.size(); ++k) {
        const std::string& name = names[k + 1];
        SCOPED_TRACE(name);
        EXPECT_NEAR(xy.at(name).X, X[k] - dX * travelled[k] / travelled.back(), 1e-6);
        EXPECT_NEAR(xy.at(name).Y, Y[k] - dY * travelled[k] / travelled.back(), 1e-6);
    }
    EXPECT_GT(std::hypot(dX, dY), 0.005);   // the noise made a misclosure to spread

    // The closure ratio stands right-aligned in its field of 30 characters (a kanji counts
    // one): "閉合比 = 1/n" after 17 − (digits − 5) blanks.
    int ratioLines = 0;
    for (const auto& l : report()) {
        const size_t at = l.find("閉合比 = 1/");
        if (at == std::string::npos) continue;
        ++ratioLines;
        const std::string field = l.substr(l.rfind(')') + 1);
        const std::string digits = l.substr(at + std::string("閉合比 = 1/").size());
        EXPECT_EQ(field, std::string(30 - 8 - digits.size(), ' ') + "閉合比 = 1/" + digits) << l;
    }
    EXPECT_EQ(ratioLines, 1);
}

TEST_F(TraverseCalculationTest, AClosedRouteEndsExactlyOnItsStart) {
    Synthetic s;
    s.point("K0", {-250, -40, 0}, true);
    s.point("A", {0, 0, 20}, true);
    s.point("P1", {110, 30, 21}, false);
    s.point("P2", {150, 140, 22.5}, false);
    s.point("P3", {40, 170, 21.2}, false);
    s.readingNoise[{"P1", "P2"}] = 6;
    s.readingNoise[{"P3", "A"}] = -5;
    s.distanceNoise[{"P2", "P3"}] = 0.015;
    site(s, {{1, K::Closed, {"K0", "A", "P1", "P2", "P3", "A", "K0"}}});
    ASSERT_EQ(run(), std::nullopt);
    const auto route = control::readRouteCoordinates(folder()).routes.at(0).points;
    ASSERT_EQ(route.size(), 5u);
    EXPECT_EQ(route.front().name, "A");
    EXPECT_EQ(route.back().name, "A");
    EXPECT_NEAR(route.back().X, s["A"].X, 1e-9);
    EXPECT_NEAR(route.back().Y, s["A"].Y, 1e-9);
    EXPECT_NE(list[4].find("  閉合  "), std::string::npos) << list[4];
    EXPECT_TRUE(reportHas(sp(46) + "閉合トラバース 水平位置の計算"));
    // The tolerance of a route back to its start and back-sight has no constant part.
    bool formula = false;
    for (const auto& l : report())
        if (l.rfind(sp(31) + "    ( 15″√n)               (  4㎜√Sm)", 0) == 0) formula = true;
    EXPECT_TRUE(formula);
}

// Every kind of route on error-free observations gives the true coordinates; a one-leg
// open route is printed as radial and a two-leg radial route as open.
TEST_F(TraverseCalculationTest, EveryKindOfRouteGivesTheTrueCoordinates) {
    struct Case {
        int kind;
        std::vector<std::string> names;
        const char* title;
        const char* summary;
    };
    const Case cases[] = {
        {K::Connecting, {"K0", "A", "P1", "P2", "P3", "B", "K1"}, "結合トラバース 水平位置の計算", "結合"},
        {K::OneTie, {"K0", "A", "P1", "P2", "P3", "B"}, "結合トラバース 水平位置の計算", "結片"},
        {K::NoTie, {"A", "P1", "P2", "P3", "B"}, "結合トラバース 水平位置の計算", "結無"},
        {K::Open, {"K0", "A", "P1", "P2"}, "開放トラバース 水平位置の計算", "開放"},
        {K::Open, {"K0", "A", "P1"}, "放射トラバース 水平位置の計算", "放射"},
        {K::Radial, {"K0", "A", "P1", "P2"}, "開放トラバース 水平位置の計算", "開放"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.summary + std::to_string(c.kind));
        list.clear();
        Synthetic s;
        connectingSite(s);
        site(s, {{7, c.kind, c.names}});
        ASSERT_EQ(run(), std::nullopt);
        const auto xy = resultXY();
        const size_t first = c.kind == K::NoTie ? 0 : 1;
        const size_t last = c.kind == K::Connecting ? c.names.size() - 2 : c.names.size() - 1;
        EXPECT_EQ(xy.size(), last - first + 1);
        for (size_t k = first; k <= last; ++k) {
            const std::string& name = c.names[k];
            EXPECT_NEAR(xy.at(name).X, s[name].X, 0.001) << name;
            EXPECT_NEAR(xy.at(name).Y, s[name].Y, 0.001) << name;
        }
        const auto heights = control::readRouteHeights(folder());
        for (const auto& p : heights.at(0).points) EXPECT_NEAR(p.H, s[p.name].H, 0.001) << p.name;
        EXPECT_TRUE(reportHas(sp(46) + c.title));
        EXPECT_NE(list.at(4).find(c.summary), std::string::npos) << list.at(4);
        EXPECT_EQ(list.at(4).substr(0, 4), "   7");
        if (c.kind == K::NoTie) {
            EXPECT_TRUE(reportHas("              方向角の計算"));
        }
    }
}

TEST_F(TraverseCalculationTest, TheResultFilesCarryTheSystemTheGradeAndTheDateAndNoHeightsWhenNoneAreComputed) {
    Synthetic s;
    s.point("K0", {-30300, -10050, 0}, true);
    s.point("A", {-30000, -10000, 0}, true);
    s.point("P1", {-29900, -9950, 0}, false);
    s.point("B", {-29800, -9850, 0}, true);
    site(s, {{1, K::OneTie, {"K0", "A", "P1", "B"}}, {2, K::Open, {"K0", "A", "P1"}}}, 9, control::ApproxHeightsNone);
    ASSERT_EQ(run(), std::nullopt);
    const auto xy = lines(control::kRouteCoordinateFile);
    ASSERT_FALSE(xy.empty());
    EXPECT_EQ(xy[0], "9,5,2024,12,5");
    EXPECT_EQ(xy[1], "1");
    const auto h = lines(control::kRouteHeightFile);
    ASSERT_EQ(h.size(), xy.size() - 1);
    for (size_t k = 0; k < h.size(); ++k) {
        if (xy[k + 1].find(',') == std::string::npos) {
            EXPECT_EQ(h[k], xy[k + 1]);
        } else {
            EXPECT_EQ(h[k].substr(0, 13), xy[k + 1].substr(0, 13));
            EXPECT_EQ(h[k].substr(13), "8888.888");
        }
    }
    EXPECT_NE(list.at(4).find("   --- "), std::string::npos) << list.at(4);
    // In a plane system the distances are on the ellipsoid: a little longer than the plane ones here.
    EXPECT_GT(resultXY().at("A").S, 0);
    EXPECT_NE(resultXY().at("A").S, distance(s["A"], s["P1"]));
}

// A table step that stops, on a missing route result file or a full disk, shows one box
// and leaves the table and the S・T page before, and every other file, byte for byte.
TEST_F(TraverseCalculationTest, AResultTableStepThatStopsKeepsTheTablesBefore) {
    Synthetic s;
    connectingSite(s);
    site(s, {{1, K::Connecting, {"K0", "A", "P1", "P2", "P3", "B", "K1"}}});
    site::GenbaInfo info;
    info.Trvmax = 1000;
    info.WorkName = "試験";
    site::writeGenbaInfo(folder(), info);
    {
        QPointer<site::forms::frmKaniGosa> results;
        frmPolywalkKeisan settingsWindow(results);
        settingsWindow.showModeless();
        settingsWindow.txtNen->setText("2024");
        settingsWindow.txtTuki->setText("12");
        settingsWindow.txtDay->setText("5");
        settingsWindow.cmdStart->click();
        ASSERT_EQ(gs().AbortFlag, 0);
        delete results.data();
    }
    PolywalkState state;
    frmPolywalk panel(state, nullptr, makePolywalkSteps(nullptr, state));
    {
        ui::testing::ScopedDialogs dialogs;
        dialogs->expectMessage(ui::Answer::OK, "成果表作成", "**  作成 終了  **");
        panel.cmdSeika_Click();
        dialogs->verifyAllUsed();
    }
    ASSERT_TRUE(exists("Kani_Seika_Keisen.txt"));
    ASSERT_TRUE(exists("Seika_ST.txt"));
    const std::string coordinates = testing_support::fileBytes(folder() / control::kRouteCoordinateFile);
    const auto sound = testing_support::treeState(folder());

    std::optional<testing_support::FileSizeLimit> full;
    const struct {
        const char* what;
        std::function<void()> spoil;
        ::testing::Matcher<const std::string&> box;
        bool inputGone;
    } cases[] = {
        {"no route coordinates", [&] { std::filesystem::remove(folder() / control::kRouteCoordinateFile); },
         ::testing::HasSubstr("53  ｴﾗｰが発生しました。"), true},
        {"a full disk", [&] { full.emplace(64); }, ::testing::HasSubstr("ディスクの空き容量が不足しています。"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.spoil();
        {
            ui::testing::ScopedDialogs dialogs;
            dialogs->expectMessage(ui::Answer::OK, "ｴﾗｰ", c.box);
            panel.cmdSeika_Click();
            full.reset();
            dialogs->verifyAllUsed();
        }
        EXPECT_EQ(gs().AbortFlag, 1);
        auto expected = sound, now = testing_support::treeState(folder());
        if (c.inputGone) {
            expected.erase(control::kRouteCoordinateFile);
            now.erase(control::kRouteCoordinateFile);
        }
        EXPECT_EQ(now, expected);
        testing_support::putBytes(folder() / control::kRouteCoordinateFile, coordinates);
    }
}

TEST_F(TraverseCalculationTest, TheResultTableStepAndTheBooksListTakeTheRouteResults) {
    Synthetic s;
    connectingSite(s);
    site(s, {{1, K::Connecting, {"K0", "A", "P1", "P2", "P3", "B", "K1"}}});
    site::GenbaInfo info;
    info.Trvmax = 1000;
    info.WorkName = "試験";
    site::writeGenbaInfo(folder(), info);
    {
        // The calculation as its settings window starts it, which dates the result tables.
        QPointer<site::forms::frmKaniGosa> results;
        frmPolywalkKeisan settingsWindow(results);
        settingsWindow.showModeless();
        settingsWindow.txtNen->setText("2024");
        settingsWindow.txtTuki->setText("12");
        settingsWindow.txtDay->setText("5");
        settingsWindow.cmdStart->click();
        ASSERT_EQ(gs().AbortFlag, 0);
        delete results.data();
    }
    gs().ViewerPath = "/usr/bin/viewer";
    ui::testing::ScopedDialogs dialogs;
    ui::testing::ScopedLauncher launcher;
    PolywalkState state;
    frmPolywalk panel(state, nullptr, makePolywalkSteps(nullptr, state));
    dialogs->expectMessage(ui::Answer::OK, "成果表作成", "**  作成 終了  **");
    panel.cmdSeika_Click();
    // The ruled table carries the adjusted stations with their legs.
    const auto table = lines("Kani_Seika_Keisen.txt");
    const auto has = [&table](const std::string& part) {
        return std::any_of(table.begin(), table.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
    };
    EXPECT_TRUE(has("┃P2        │      170.000 │      160.000 ├──────┼──────┤     11.250 ┃"));
    EXPECT_TRUE(has("    124.197 │  49 53 56  "));
    EXPECT_TRUE(exists("Seika_ST.txt"));

    // The books list shows both.
    frmI_KekkaLis books;
    books.showModeless();
    books.List1_Click(14);
    dialogs->expectMessage(ui::Answer::OK, "成果表");
    books.List1_Click(15);
    ASSERT_EQ(launcher.recorder()->launches.size(), 2u);
    EXPECT_EQ(launcher.recorder()->launches[0].arguments.back(), gs().GenbaFolder + "Seika_ST.txt");
    EXPECT_EQ(launcher.recorder()->launches[1].arguments.back(), gs().GenbaFolder + "Kani_Seika_Keisen.txt");

    // The registration step puts the route's points into the point file under the kind the
    // settings window recorded.
    control::writeAdjustmentKind(folder(), {3, 5});
    gs().Trvmax = 1000;
    site::initialiseTrvFile(folder() / site::TrvFileName, 1000);
    panel.cmdZahyou_Click();
    control::forms::frmKani_toTrv* registration = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* r = dynamic_cast<control::forms::frmKani_toTrv*>(w); r && r->isLoaded()) registration = r;
    ASSERT_NE(registration, nullptr);
    EXPECT_EQ(registration->windowTitle().toStdString(), "トラバース測量 座標ﾌｧｲﾙ登録");
    registration->Check1->setChecked(false);   // the known points are in the file already
    dialogs->expectMessage(ui::Answer::OK, "座標ファイル");
    registration->cmdOK_Click();
    auto points = site::TrvFile::openCurrent(false);
    std::map<std::string, site::TrvRecord> registered;
    for (int no = 1; no <= 3; ++no) registered[text::trimmed(points.read(no).Name)] = points.read(no);
    ASSERT_EQ(registered.count("P2"), 1u);
    EXPECT_EQ(registered["P2"].X, 170.0);
    EXPECT_EQ(registered["P2"].Y, 160.0);
    EXPECT_EQ(registered["P2"].H, 11.25);
    EXPECT_EQ(registered.count("K0"), 0u);
}

// The date, a tolerance and the work name typed as a surveyor types them, then 計算開始
// clicked: a month 13, a tolerance with a comma and a work name the reports cannot hold
// are refused naming the field, and nothing is calculated or written; full-width digits
// are taken as ASCII.
TEST_F(TraverseCalculationTest, TheSettingsRefuseWhatIsNoValueOfTheirField) {
    namespace keyboard = ui::testing::keyboard;
    Synthetic s;
    connectingSite(s);
    site(s, {{1, K::Connecting, {"K0", "A", "P1", "P2", "P3", "B", "K1"}}});
    QPointer<site::forms::frmKaniGosa> results;
    frmPolywalkKeisan w(results);
    w.showModeless();
    w.Option2->click();
    ui::testing::ScopedDialogs dialogs;
    const struct {
        QWidget* box;
        const char* typed;
        const char* named;
    } cases[] = {
        {w.txtTuki, "13", "「計算年月日の月」の 「13」"},
        {w.txtDay, "5a", "「計算年月日の日」の 「5a」"},
        {w.txtT1, "12,5", "「方向角の許容値（″）」の 「12,5」"},
        {w.txtSagyou, "𠮷田", "「作業名」の「𠮷」は Shift-JIS にない文字"},
        // Enter in the box breaks the line, which would split the reports' work-name line.
        {w.txtSagyou, "吉田\r地区", "「作業名」に改行があります"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        keyboard::clickInto(c.box);
        const std::string before = c.box == w.txtSagyou ? w.txtSagyou->toPlainText().toStdString()
                                                        : static_cast<QLineEdit*>(c.box)->text().toStdString();
        const std::string_view typed = c.typed;
        keyboard::retypeInto(c.box, typed.substr(0, typed.find('\r')));
        if (const auto enter = typed.find('\r'); enter != std::string_view::npos) {  // Enter, and the line after
            keyboard::pressEnter();
            keyboard::type(typed.substr(enter + 1));
        }
        dialogs->expectMessage(ui::Answer::OK, "入力エラー", ::testing::HasSubstr(c.named));
        QTest::mouseClick(w.cmdStart, Qt::LeftButton);
        dialogs->verifyAllUsed();
        EXPECT_FALSE(exists(bas_PolywalkKeisan::kReportFile));
        EXPECT_FALSE(exists(kToleranceFile));
        if (c.box == w.txtSagyou) {  // all its lines, not only the last
            keyboard::press(Qt::Key_A, Qt::ControlModifier);
            keyboard::press(Qt::Key_Delete);
        }
        keyboard::retypeInto(c.box, before);
    }
    keyboard::clickInto(w.txtT1);
    keyboard::retypeInto(w.txtT1, "２０");
    QTest::mouseClick(w.cmdStart, Qt::LeftButton);
    ASSERT_EQ(gs().AbortFlag, 0);
    EXPECT_TRUE(exists(bas_PolywalkKeisan::kReportFile));
    EXPECT_EQ(readTolerances(folder())->T1, 20);
    delete results.data();
}

TEST_F(TraverseCalculationTest, AMissingObservationStopsTheRunWithItsLinesAndBox) {
    Synthetic s;
    connectingSite(s);
    site(s, {{1, K::Connecting, {"K0", "A", "P1", "P2", "P3", "B", "K1"}}, {2, K::Open, {"K0", "A", "P1"}}});
    auto records = control::readReducedObservations(folder());
    for (auto& r : records)
        if (text::trimmed(r.StationName) == "P2" && text::trimmed(r.SightedName) == "P1") r.SightedName = "XX";
    control::writeReducedObservations(folder(), records);
    // Route 2 comes first in the file: it is computed and kept.
    std::vector<std::string> routeLines = {routeBanner(kTraverseRouteMode), "作業名 ： 試験"};
    int n = 1;
    for (auto& row : routeRows(n, 2, K::Open, {"K0", "A", "P1"})) routeLines.push_back(row);
    for (auto& row : routeRows(n, 1, K::Connecting, {"K0", "A", "P1", "P2", "P3", "B", "K1"})) routeLines.push_back(row);
    routeLines.push_back(routeFileEndRow(n));
    writeLines(kTraverseRouteFile, routeLines);

    EXPECT_EQ(run(), "路線番号  1  データエラー  計算結果を参照してください。");
    EXPECT_EQ(gs().AbortFlag, 1);
    const std::vector<std::string> tail(list.end() - 6, list.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"  ** データエラー **", " 点検路線 1 の測点名 P2 視準点名 P1 は、",
                                              " 観測データに有りません。", "", "", " [入力データ]を再チェックしてください。"}));
    EXPECT_EQ(control::readRouteCoordinates(folder()).routes.size(), 1u);
    EXPECT_FALSE(report().empty());
}

// The calculation as its settings window runs it: a run that stops, on a data error, a
// route without slope distances (its box names the route and the column), a leg whose
// closure no count holds (naming the route), a missing route file or a full disk, leaves
// every file of the site as the good run before left it (the report, the route results,
// the positions in the observation records and the table of the run before), and its box
// says what stopped it; a good run takes the table of the run before away.
TEST_F(TraverseCalculationTest, TheWindowsRunThatStopsLeavesEveryFileOfTheSiteAsItWas) {
    Synthetic s;
    connectingSite(s);
    site(s, {{1, K::Connecting, {"K0", "A", "P1", "P2", "P3", "B", "K1"}}});
    ui::testing::ScopedDialogs dialogs;
    QPointer<site::forms::frmKaniGosa> results;
    auto start = [&] {
        frmPolywalkKeisan settingsWindow(results);
        settingsWindow.showModeless();
        settingsWindow.cmdStart->click();
    };
    start();
    ASSERT_EQ(gs().AbortFlag, 0);
    ASSERT_FALSE(report().empty());
    writeLines("Kani_Seika.txt", {"the table of the good run"});

    const auto records = control::readReducedObservations(folder());
    auto unknownSight = records;
    for (auto& r : unknownSight)
        if (text::trimmed(r.StationName) == "P2" && text::trimmed(r.SightedName) == "P1") r.SightedName = "XX";
    // Legs with their plane distances but every slope distance 0: the height misclosure
    // has no length to be spread over.
    auto noSlope = records;
    for (auto& r : noSlope) r.SlopeDistance = 0;
    // A leg of ten million kilometres carries the route beyond what its closure holds.
    auto farLeg = records;
    for (auto& r : farLeg)
        if (text::trimmed(r.StationName) == "P1" && text::trimmed(r.SightedName) == "P2") r.PlaneDistance = 1e10;
    const std::string routes = text::readBytes(folder() / kTraverseRouteFile);
    std::optional<testing_support::FileSizeLimit> full;
    struct Case {
        const char* what;
        std::function<void()> spoil, mend;
        std::string box;
    };
    const std::vector<Case> cases{
        {"an observation missing", [&] { control::writeReducedObservations(folder(), unknownSight); },
         [&] { control::writeReducedObservations(folder(), records); }, "路線番号  1  データエラー  計算結果を参照してください。"},
        {"no slope distance", [&] { control::writeReducedObservations(folder(), noSlope); },
         [&] { control::writeReducedObservations(folder(), records); }, "0 で除算しました。\n路線番号 1 の「斜距離」がすべて 0 です。"},
        {"a leg far beyond any traverse", [&] { control::writeReducedObservations(folder(), farLeg); },
         [&] { control::writeReducedObservations(folder(), records); },
         "オーバーフローしました。\n路線番号 1 の値が大きすぎます。既知点の座標と観測値を確かめてください。"},
        {"no route file", [&] { std::filesystem::remove(folder() / kTraverseRouteFile); },
         [&] { text::atomicWrite(folder() / kTraverseRouteFile, routes); }, "ファイルが見つかりません。"},
        {"a full disk", [&] { full.emplace(64); }, [] {}, "ディスクの空き容量が不足しています。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.spoil();
        const auto before = testing_support::treeState(folder());
        dialogs->expectMessage(ui::Answer::OK, ::testing::_, ::testing::HasSubstr(c.box));
        start();
        full.reset();
        dialogs->verifyAllUsed();
        EXPECT_EQ(gs().AbortFlag, 1);
        EXPECT_TRUE(gs().CalcDate.empty());
        EXPECT_EQ(testing_support::treeState(folder()), before);
        c.mend();
    }
    start();
    EXPECT_EQ(gs().AbortFlag, 0);
    EXPECT_FALSE(exists("Kani_Seika.txt"));
    delete results.data();
}

// What would compute a wrong survey without a word stops with a data error naming the
// route: a leg without a distance in any kind of route, and a known line without a
// direction angle at either end.
TEST_F(TraverseCalculationTest, LegsWithoutDistanceAndKnownLinesWithoutDirectionAreDataErrors) {
    struct Case {
        const char* what;
        std::function<void(control::ReducedObservation&)> damage;
        std::vector<std::string> lines;
    };
    auto is = [](const control::ReducedObservation& r, const char* a, const char* b) {
        return text::trimmed(r.StationName) == a && text::trimmed(r.SightedName) == b;
    };
    const Case cases[] = {
        {"no distance either way",
         [&](control::ReducedObservation& r) {
             if (is(r, "P1", "P2") || is(r, "P2", "P1")) r.PlaneDistance = 0;
         },
         {" 路線番号 1 の測点名 P1 視準点名 P2 は、", " 観測距離が有りません"}},
        {"no start direction",
         [&](control::ReducedObservation& r) {
             if (is(r, "A", "K0")) r.DirectionAngle = 0;
         },
         {" 路線番号 1 の測点名 A 視準点名 K0 は、", " 既知の方向角が有りません"}},
        {"no closing direction",
         [&](control::ReducedObservation& r) {
             if (is(r, "B", "K1")) r.DirectionAngle = 0;
         },
         {" 路線番号 1 の測点名 B 視準点名 K1 は、", " 既知の方向角が有りません"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        list.clear();
        Synthetic s;
        connectingSite(s);
        site(s, {{1, K::Connecting, {"K0", "A", "P1", "P2", "P3", "B", "K1"}}});
        auto records = control::readReducedObservations(folder());
        for (auto& r : records) c.damage(r);
        control::writeReducedObservations(folder(), records);
        EXPECT_EQ(run(), "路線番号  1  データエラー  計算結果を参照してください。");
        ASSERT_GE(list.size(), 5u);
        EXPECT_EQ(std::vector<std::string>(list.end() - 5, list.end() - 3), c.lines);
        EXPECT_TRUE(control::readRouteCoordinates(folder()).routes.empty());
    }
}

TEST_F(TraverseCalculationTest, ALaterRouteStartsFromTheWriteBackAndTakesNoHeightCorrection) {
    Synthetic s;
    connectingSite(s);
    s.point("Q1", {330, 60, 15}, false);
    s.point("Q2", {420, 20, 16.5}, false);
    site(s, {{1, K::Connecting, {"K0", "A", "P1", "P2", "P3", "B", "K1"}}, {2, K::Open, {"P2", "P3", "Q1", "Q2"}}});
    // B's known height 5 cm off: the first route spreads a height misclosure.
    auto records = control::readReducedObservations(folder());
    for (auto& r : records)
        if (text::trimmed(r.StationName) == "B") r.StationH += 0.05;
    control::writeReducedObservations(folder(), records);
    ASSERT_EQ(run(), std::nullopt);
    const auto xy = resultXY(1);
    // P3's coordinates and the direction P3 -> P2 come from the first route.
    for (const char* name : {"P3", "Q1", "Q2"}) {
        EXPECT_NEAR(xy.at(name).X, s[name].X, 0.001) << name;
        EXPECT_NEAR(xy.at(name).Y, s[name].Y, 0.001) << name;
    }
    const auto h = control::readRouteHeights(folder());
    ASSERT_EQ(h.size(), 2u);
    const double p3 = h[1].points.at(0).H, q2 = h[1].points.at(2).H;
    EXPECT_GT(std::fabs(p3 - s["P3"].H), 0.01);   // adjusted by the first route
    EXPECT_NEAR(q2 - p3, s["Q2"].H - s["P3"].H, 1e-6);
}

TEST_F(TraverseCalculationTest, ARouteOfAHundredPointsIsTakenAndOneMoreIsRefused) {
    Synthetic s;
    std::vector<std::string> names = {"K0", "A"};
    s.point("K0", {-200, 0, 0}, true);
    s.point("A", {0, 0, 0}, true);
    for (int k = 1; k <= 98; ++k) {
        names.push_back("P" + std::to_string(k));
        s.point(names.back(), {k * 50.0, (k % 2) * 20.0, 0}, false);
    }
    names.push_back("B");
    s.point("B", {99 * 50.0, 20, 0}, true);
    names.push_back("K1");
    s.point("K1", {99 * 50.0 + 300, 60, 0}, true);
    ASSERT_EQ(names.size(), 102u);
    site(s, {{1, K::Connecting, names}});
    EXPECT_EQ(run(), std::nullopt);
    EXPECT_EQ(resultXY().size(), 100u);

    names.insert(names.begin() + 2, "P0");
    s.point("P0", {1, 1, 0}, false);
    list.clear();
    site(s, {{1, K::Connecting, names}});
    EXPECT_EQ(run(), "路線番号  1  データエラー  計算結果を参照してください。");
    EXPECT_EQ(list.at(list.size() - 4), " 1 路線の 観測データ OVER FLOW  MAX = 100点");
}

TEST_F(TraverseCalculationTest, AnEmptyRouteListEndsNormally) {
    Synthetic s;
    connectingSite(s);
    site(s, {});
    EXPECT_EQ(run(), std::nullopt);
    EXPECT_EQ(list, (std::vector<std::string>{"", " 路線  角　度   座　標   標　高", " 番号  閉合差   閉合差   閉合差   型  判定",
                                              "           ″     m        m", "", " トラバース計算が正常終了しました。", ""}));
    EXPECT_EQ(lines(control::kRouteCoordinateFile), std::vector<std::string>{"0,5,2024,12,5"});
    EXPECT_TRUE(lines(control::kRouteHeightFile).empty());
}

TEST_F(TraverseCalculationTest, AMissingInputFileIsARunTimeError) {
    Synthetic s;
    connectingSite(s);
    site(s, {{1, K::Connecting, {"K0", "A", "P1", "P2", "P3", "B", "K1"}}});
    text::removeFile(folder() / control::kApproxHeightFile);
    EXPECT_EQ(testing_support::errorNumberOf([&] { run(); }), text::err::FileNotFound);
    EXPECT_EQ(gs().AbortFlag, 1);
}

}  // namespace
}  // namespace zv::polywalk::tests
