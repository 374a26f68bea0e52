// The simple height adjustment: the junction height from weighted misclosures, the spread
// of each route's deviation, the distance taken from the coordinate file, networks without
// junctions, the 0.3 m flag, unknown route ends and declined questions.
#include "control/adjust/bas_Kani_H.h"
#include "control/files/RouteResultFiles.h"
#include "control/files/SimpleNetworkFiles.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::control {
namespace {

using bas_Kani_H::AdjustHeightNetwork;
using Lines = std::vector<std::string>;

// A level route of `legs` 100 m legs (vertical angle 0, instrument and target heights
// equal) from `start` to `end`; `ellipsoid` false leaves the input's distances blank.
NetworkRoute level(int number, const std::string& prefix, const std::string& start, int legs, const std::string& end,
                   bool ellipsoid = true) {
    // A distance of 0 stands for a blank field, which makes the adjustment take the leg from the
    // coordinate file.
    const double D = ellipsoid ? 100 : 0;
    NetworkRoute r{number, "B", {}, "F"};
    r.stations.push_back({start, 1.5, 180, 0, 100, 1.5, D});
    // A route of n legs has n + 1 stations, the inner ones numbered from 1: prefix P2 with three
    // legs gives K2, P21, P22, J.
    for (int i = 1; i < legs; ++i) r.stations.push_back({prefix + std::to_string(i), 1.5, 180, 0, 100, 1.5, D});
    r.stations.push_back({end, 0, 180, 0, 0, 0, 0});
    return r;
}

// Known heights 10.0, 10.1 and 9.95 m west of the junction J (assumed 10.0 m), routes
// of 400, 300 and 500 m: the misclosures 0, +0.1 and −0.05 m.
SimpleNetworkData threeRoutesToJ() {
    SimpleNetworkData d;
    d.workNameLine = simpleWorkNameLine("簡易網");
    d.knownPoints = {{"K1", "B", 0, 0, 0, 10.0}, {"K2", "B", 0, 0, 0, 10.1}, {"K3", "B", 0, 0, 0, 9.95}};
    d.junctions = {{"J", "F", 0, 0, 0, 10.0}};
    // Route 2 is built with blank distances, so its length, weight and spread all depend on the
    // coordinate file.
    d.routes = {level(1, "P1", "K1", 4, "J"), level(2, "P2", "K2", 3, "J", false), level(3, "P3", "K3", 5, "J")};
    return d;
}

// The coordinate file of the last horizontal run: the same points, every leg 100 m.
RouteCoordinates heightRunCoordinates(const SimpleNetworkData& d, int areaNo) {
    // The grade 4 and the date given here are expected again in the report, which shows that they
    // come from the coordinate file.
    RouteCoordinates xy{areaNo, 4, 2026, 12, 17, {}};
    for (const NetworkRoute& r : d.routes) {
        RouteXY route{routeLabel(std::to_string(r.number)), {}};
        // The last point must have distance 0, because the reader ends a route at its first point
        // without a distance.
        for (size_t i = 0; i < r.stations.size(); ++i)
            route.points.push_back({r.stations[i].name, 0, 0, i + 1 < r.stations.size() ? 100.0 : 0.0, 0});
        xy.routes.push_back(route);
    }
    return xy;
}

// Runs the adjustment in a temporary folder with hooks in place of the windows: list lines and
// questions are collected, and answer_ decides the reply. Tests that need another reply change
// answer_ or replace the hook before the run.
class SimpleHeightAdjustmentTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The site state is global, so it is reset before and after a test to keep one test's
        // folder out of the next.
        site::resetState();
        site::gs().GenbaFolder = folder().string() + "/";
        hooks_.clearList = [this] { list_.clear(); };
        hooks_.addLine = [this](const std::string& l) { list_.push_back(l); };
        hooks_.ask = [this](const std::string& prompt, const std::string& title) {
            // Title and prompt are joined with a bar so that one comparison covers both.
            questions_.push_back(title + "|" + prompt);
            return answer_;
        };
        hooks_.administrator = [](std::string& organisation, std::string& administrator) {
            organisation = "測量株式会社";
            administrator = "管理者";
            return true;
        };
    }
    void TearDown() override { site::resetState(); }

    std::filesystem::path folder() const { return temp_.path(); }
    bool exists(const char* name) const { return text::findFile(folder(), name).has_value(); }
    Lines file(const char* name) const { return text::readLines(folder() / name); }
    // Writes both input files before the run, with coordinates derived from the same data so that
    // routes and points agree. Tests of missing or short input write the files themselves instead.
    bas_Kani_H::RunResult run(const SimpleNetworkData& d, int areaNo = 0) {
        writeNetworkLines(folder(), networkDataLines(d));
        writeRouteCoordinates(folder(), heightRunCoordinates(d, areaNo));
        return AdjustHeightNetwork(folder(), "高低網 試験", hooks_);
    }
    // Compares whole lines, so column padding counts as part of the expected text.
    bool listed(const std::string& line) const { return std::find(list_.begin(), list_.end(), line) != list_.end(); }
    static bool contains(const Lines& lines, const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    testing_support::TempFolder temp_;
    bas_Kani_H::Hooks hooks_;
    Lines list_, questions_;
    bool answer_ = true;
};

TEST_F(SimpleHeightAdjustmentTest, TheJunctionTakesTheWeightedMeanAndEachRouteClosesOnIt) {
    // The deviation records of the horizontal run keep their other fields.
    writeRouteDeviation(folder(), 1, {3, 0, 0, 0});
    // Record 2 takes the standard deviation in Item4, and record n + 2 the deviation of route n.
    // Records 4 and 5 do not exist yet, so the run must also lengthen the file.
    writeRouteDeviation(folder(), 2, {6, 0.01, 0.02, 0});
    writeRouteDeviation(folder(), 3, {1, -3, 0.005, 0});
    const auto result = run(threeRoutesToJ());
    ASSERT_EQ(result, (bas_Kani_H::RunResult{0, std::nullopt, 0, 4}));
    // A misclosure is the height carried along the route minus the assumed height of J: route 2
    // starts at 10.1 and runs level, so 10.1 − 10.0 = 0.100.
    EXPECT_TRUE(listed("      2         0.100"));
    EXPECT_TRUE(listed("      3        -0.050"));
    // x = ΣPw / ΣP with P = 2.5, 3.333, 2: 0.23333 / 7.8333 = 0.029787 m.
    const double x = (0.1 * 1000 / 300 - 0.05 * 1000 / 500) / (1000.0 / 400 + 1000.0 / 300 + 1000.0 / 500);
    // The residuals are x, 0.1 − x and 0.05 + x, about 0.030, 0.070 and 0.080 m. The weighted
    // squares add up to 0.03138; divided by 2, three routes less one junction, the root is 0.125
    // m.
    const double pvv = 2.5 * x * x + (1000.0 / 300) * (0.1 - x) * (0.1 - x) + 2 * (0.05 + x) * (0.05 + x);
    const double m0 = std::sqrt(pvv / 2);
    ASSERT_EQ(questions_.size(), 1u);
    EXPECT_EQ(questions_[0], "簡易高低網平均計算|標高の単位重量の標準偏差 mh = ±   0.125   計算を続ける ？");
    EXPECT_NEAR(m0, 0.125, 0.0005);
    EXPECT_TRUE(listed(" 標高の単位重量の標準偏差 mh = ±  0.125"));
    EXPECT_TRUE(listed("      2      -0.070    ○"));

    const auto heights = readRouteHeights(folder());
    ASSERT_EQ(heights.size(), 3u);
    EXPECT_EQ(heights[0].label, "  1");
    // All three routes must end on the same height of J, 10.029787 m, whatever height they started
    // from.
    for (const RouteH& r : heights) EXPECT_NEAR(r.points.back().H, 10 + x, 1e-9);
    // Route 2 (misclosure +0.1, blank distances taken from the coordinate file) spreads
    // its deviation x − 0.1 evenly over its three legs.
    ASSERT_EQ(heights[1].points.size(), 4u);
    EXPECT_EQ(heights[1].points[0], (RoutePointH{"K2", 10.1}));
    // The known start height stays as given, and the first leg takes a third of −0.0702 m: 10.1 −
    // 0.0234 = 10.0766.
    EXPECT_NEAR(heights[1].points[1].H, 10.1 + (x - 0.1) / 3, 1e-9);
    EXPECT_EQ(heights[1].points[2].name, "P22");

    const auto records = readRouteDeviations(folder());
    ASSERT_EQ(records.size(), 5u);
    // Item4 is taken from the record itself, so this line compares just the three kept fields; the
    // next one checks the new value.
    EXPECT_EQ(records[1], (RouteDeviationRecord{6, 0.01, 0.02, records[1].Item4}));
    EXPECT_NEAR(records[1].Item4, m0, 1e-12);
    EXPECT_EQ(records[2], (RouteDeviationRecord{1, -3, 0.005, records[2].Item4}));
    EXPECT_NEAR(records[2].Item4, x, 1e-12);
    // The sign is adjusted minus carried height: route 2 comes in 0.1 m high and is lowered by
    // 0.0702 m, route 3 comes in low and is raised by 0.0798 m.
    EXPECT_NEAR(records[3].Item4, x - 0.1, 1e-12);
    EXPECT_NEAR(records[4].Item4, x + 0.05, 1e-12);

    const Lines report = file(bas_Kani_H::kReportFile);
    EXPECT_EQ(report[4], "                                            簡  易  高　低  網  平  均  計  算");
    EXPECT_EQ(report[9], "");   // system 0: no datum line
    EXPECT_EQ(report[18], std::string(31, ' ') + "路線の等級 [  4 ]     許容範囲  路線高低差の偏差 =  30 cm");
    EXPECT_EQ(report[26], std::string(46, ' ') + "単位重量の標準偏差 =   0.125 m");
    EXPECT_EQ(report[34], std::string(48, ' ') + "計算年月日      2026.12.17");
    EXPECT_TRUE(contains(report, std::string(29, ' ') + "J         " + "        10.000      0.030        10.030" +
                                     std::string(3, ' ') + "     0.045"));   // m0 · √(1/ΣP)
    // The blank distance of route 2 is printed as the 100 m it used.
    EXPECT_TRUE(contains(report, std::string(18, ' ') + "K2           " + "  0  0  0" + "    " + "   100.000" + "     " +
                                     "     1.500" + "     " + "     1.500" + "    " + "        10.100"));
    EXPECT_EQ(report.back(), std::string(85, ' ') + "***  END  ***");
    // The work file must not remain after a finished run; the tests of stopped runs ask the same.
    EXPECT_FALSE(exists(kRouteWorkFile));
}

TEST_F(SimpleHeightAdjustmentTest, WithoutJunctionsEachRouteKeepsItsWholeMisclosure) {
    struct Case {
        double endHeight;
        const char* verdict;
        bool flagged;
    };
    // d = −w; 0.3 m exactly passes, a millimetre more is flagged.
    for (const Case& c : {Case{10.3, "    ○", false}, Case{10.301, "    ×", true}, Case{9.7, "    ○", false}}) {
        // The computed end height is 10.0, so the deviation is the end height minus 10. In binary
        // floating point 10.3 − 10 comes out slightly above 0.3, so this case also covers rounding
        // at the limit.
        SCOPED_TRACE(c.endHeight);
        list_.clear();
        SimpleNetworkData d;
        d.workNameLine = simpleWorkNameLine("簡易網");
        d.knownPoints = {{"K1", "B", 0, 0, 0, 10.0}, {"K2", "F", 0, 0, 0, c.endHeight}};
        d.routes = {level(1, "P", "K1", 3, "K2")};
        // With no junction there is no standard deviation to confirm, so any question fails the
        // test.
        hooks_.ask = [](const std::string&, const std::string&) -> bool {
            ADD_FAILURE() << "asked without junctions";
            return false;
        };
        ASSERT_EQ(run(d).abortFlag, 0);
        const auto records = readRouteDeviations(folder());
        // One route gives three records: its own is the third, and Item4 of the second is 0
        // because no standard deviation exists.
        ASSERT_EQ(records.size(), 3u);
        EXPECT_EQ(records[1].Item4, 0);
        EXPECT_NEAR(records[2].Item4, c.endHeight - 10, 1e-12);
        // With a single route the last list line carries its verdict. The tail is cut by byte
        // length, which suits the multi-byte marks.
        const std::string last = list_.back();
        EXPECT_EQ(last.substr(last.size() - std::string(c.verdict).size()), c.verdict);
        const Lines report = file(bas_Kani_H::kReportFile);
        // The line that holds the standard deviation in a network with junctions stays blank here,
        // and the count below makes sure the text is not printed elsewhere.
        EXPECT_EQ(report[26], "");
        EXPECT_EQ(contains(report, std::string(97, ' ') + "*****"), c.flagged);
        EXPECT_EQ(std::count_if(report.begin(), report.end(),
                                [](const std::string& l) { return l.find("単位重量の標準偏差") != std::string::npos; }),
                  0);
        EXPECT_FALSE(contains(report, std::string(50, ' ') + "[ 既 知 点 デ ー タ ]"));
        // The whole misclosure is spread along the route, so the last point lands on the known
        // height of K2 even when the deviation is flagged.
        EXPECT_NEAR(readRouteHeights(folder())[0].points.back().H, c.endHeight, 1e-9);
    }
}

// The limit applies to the magnitude, and the 0.3001 cases keep any rounding allowance below a
// tenth of a millimetre.
TEST(SimpleHeightDeviationTest, ThreeTenthsOfAMetrePassAndNoMore) {
    struct Case {
        double d;
        bool passes;
    };
    for (const Case& c : {Case{0.3, true}, Case{-0.3, true}, Case{0.3001, false}, Case{-0.3001, false}, Case{0, true}}) {
        SCOPED_TRACE(c.d);
        EXPECT_EQ(bas_Kani_H::deviationPasses(c.d), c.passes);
    }
}

TEST_F(SimpleHeightAdjustmentTest, TheMeanHeightFactorAppliesOutsideSystemZero) {
    // One leg of 1000 m at +1° from 100 m: dh = 17.4551 m, in a system × (1 + (H + H′) / 12740000).
    SimpleNetworkData d;
    d.workNameLine = simpleWorkNameLine("簡易網");
    d.knownPoints = {{"K1", "B", 0, 0, 0, 100}, {"K2", "F", 0, 0, 0, 117}};
    // Instrument and target heights are equal and cancel out, so the rise comes from the angle and
    // the distance alone.
    NetworkRoute r{1, "B", {{"K1", 1.4, 180, 1.0, 1000, 1.4, 1000}, {"K2", 0, 180, 0, 0, 0, 0}}, "F"};
    d.routes = {r};
    const double dh = 1000 * std::tan(M_PI / 180);
    for (int area : {0, 9}) {
        SCOPED_TRACE(area);
        ASSERT_EQ(run(d, area).areaNo, area);
        // H + H′ is 100 + (100 + dh) = 200 + dh, about 217.455 m. The factor adds roughly 0.0003 m
        // to the rise, far more than the tolerance of 1e-9, so leaving it out in system 9 would
        // fail.
        const double rise = area == 0 ? dh : dh * ((200 + dh) / 12740000 + 1);
        EXPECT_NEAR(readRouteDeviations(folder())[2].Item4, 117 - (100 + rise), 1e-9);
        EXPECT_EQ(file(bas_Kani_H::kReportFile)[9], area == 0 ? "" : std::string(56, ' ') + "世界測地系");
    }
}

TEST_F(SimpleHeightAdjustmentTest, AnUnknownRouteEndIsADataErrorAndLeavesTheResultsAlone) {
    // A marker in the height file shows whether a stopped run has touched earlier results.
    text::atomicWriteLines(folder() / kRouteHeightFile, {"earlier"});
    SimpleNetworkData d = threeRoutesToJ();
    // Q is neither a known point nor a junction, so route 3 has no height to close on. The run
    // must list the route with that point and stop.
    d.routes[2].stations.back().name = "Q";
    const auto result = run(d);
    EXPECT_EQ(result.abortFlag, 1);
    EXPECT_EQ(result.box, (bas_Kani_H::Stop{"簡易網 データエラー", "「計算過程表示」を参照してください。"}));
    EXPECT_EQ(list_, (Lines{"", "        **  データエラーリスト  **", "", " 下記の測点は、既知点 , 交点データのいずれにも",
                            "該当しません。", "", "   路線     測 点", "     3      Q         ", "",
                            " データを再チェックしてください。"}));
    // The ends are checked before the adjustment, so the question about the standard deviation is
    // never reached.
    EXPECT_TRUE(questions_.empty());
    EXPECT_EQ(file(kRouteHeightFile), Lines{"earlier"});
    EXPECT_FALSE(exists(bas_Kani_H::kReportFile));
    EXPECT_FALSE(exists(kRouteWorkFile));
}

TEST_F(SimpleHeightAdjustmentTest, ADeclinedQuestionStopsTheRunWithoutResults) {
    text::atomicWriteLines(folder() / kRouteHeightFile, {"earlier"});
    answer_ = false;
    const auto result = run(threeRoutesToJ());
    EXPECT_EQ(result.abortFlag, 1);
    // A declined question sets the same abort flag as a data error but gives no message box, which
    // lets the caller tell the two apart.
    EXPECT_FALSE(result.box);
    EXPECT_EQ(file(kRouteHeightFile), Lines{"earlier"});
    EXPECT_FALSE(exists(bas_Kani_H::kReportFile));
    EXPECT_FALSE(exists(kRouteWorkFile));
}

TEST_F(SimpleHeightAdjustmentTest, WithoutTheCoordinateFileTheRunRaises) {
    // Writes the observation file alone instead of calling run(), which would also write the
    // coordinates. The missing file surfaces as an exception, not as an abort flag.
    writeNetworkLines(folder(), networkDataLines(threeRoutesToJ()));
    try {
        AdjustHeightNetwork(folder(), "", hooks_);
        FAIL() << "ran without the coordinate file";
    } catch (const text::RuntimeError& e) {
        EXPECT_EQ(e.number(), text::err::FileNotFound);
    }
    EXPECT_FALSE(exists(kRouteWorkFile));
}

// A coordinate file short of the observation file (a route cut before its points end, or
// routes missing) is refused naming the coordinate file and the line, before any result.
TEST_F(SimpleHeightAdjustmentTest, ACoordinateFileShortOfTheObservationsIsRefusedNamingTheLine) {
    const SimpleNetworkData d = threeRoutesToJ();
    RouteCoordinates cut = heightRunCoordinates(d, 0);
    // Route 2 (its distances taken from this file) ends after its second point.
    cut.routes[1].points.resize(2);
    // The new last point needs distance 0 to end the route. With its 100 m left in, the reader
    // would look for another point in the label line of route 3 and fail there instead.
    cut.routes[1].points.back().S = 0;
    RouteCoordinates fewer = heightRunCoordinates(d, 0);
    fewer.routes.pop_back();
    const struct {
        RouteCoordinates xy;
        std::string message;
    } cases[] = {
        {cut, "Kani_XY.sav の 8 行目を読めません。（路線「2」の点が観測ファイル KaniData.dat より少なくなっています）"},
        {fewer, "Kani_XY.sav の 12 行目を読めません。（路線の数が観測ファイル KaniData.dat より少なくなっています）"},
    };
    for (const auto& c : cases) {
        writeNetworkLines(folder(), networkDataLines(d));
        writeRouteCoordinates(folder(), c.xy);
        try {
            AdjustHeightNetwork(folder(), "", hooks_);
            ADD_FAILURE() << "ran on a short coordinate file";
        } catch (const text::RuntimeError& e) {
            EXPECT_EQ(e.description(), c.message);
        }
        EXPECT_FALSE(exists(kRouteWorkFile));
        EXPECT_FALSE(exists(kRouteHeightFile));
    }
}

}  // namespace
}  // namespace zv::control
