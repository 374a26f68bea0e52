// The simple horizontal adjustment: the junction direction from weighted closures, its
// standard deviation of unit weight and questions, networks without junctions, the route
// verdicts, the result files and deviation records, data errors and declined questions.
#include "control/adjust/bas_Kani_XY.h"
#include "control/files/RouteResultFiles.h"
#include "control/files/SimpleNetworkFiles.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::control {
namespace {

using bas_Kani_XY::AdjustHorizontalNetwork;
using Lines = std::vector<std::string>;

// A straight route heading east in 100 m legs from a known point at Y = `startY` (its
// direction points west to `back`) to the point `end`, whose angle closes on the
// direction east with `closure` packed seconds too much (180.0010 is 10″).
NetworkRoute eastward(int number, const std::string& prefix, const std::string& start, const std::string& back,
                      int legs, const std::string& end, double endAngle, const std::string& fore = "S") {
    // The empty braces are the station list, filled below. A route of `legs` legs has `legs` + 1
    // stations and so as many angles: legs = 4 with prefix P1 gives the start, P11, P12, P13 and
    // the end, five angles. The caller must place the start 100 m times `legs` west of the end, or
    // the coordinates will not close either.
    NetworkRoute r{number, back, {}, fore};
    r.stations.push_back({start, 1.5, 180, 0, 100, 1.5, 0});
    // Counting starts at 1 because the start point is already in the list. Angles of exactly 180°
    // keep the heading unchanged, so nothing before the end point adds to the closure.
    for (int i = 1; i < legs; ++i) r.stations.push_back({prefix + std::to_string(i), 1.5, 180, 0, 100, 1.5, 0});
    // No leg leaves the end point, so its distance and heights stay 0, and its angle alone carries
    // the closure of the route.
    r.stations.push_back({end, 0, endAngle, 0, 0, 0, 0});
    return r;
}

// Three known points west of the junction J, with routes of 5, 4 and 6 angles closing on
// J's assumed direction (east) with +10″, −5″ and +20″.
SimpleNetworkData oneJunction() {
    SimpleNetworkData d;
    d.workNameLine = simpleWorkNameLine("簡易網");
    d.areaNo = 0;
    // The Y values −400, −300 and −500 match 4, 3 and 5 legs of 100 m, which leaves the angles as
    // the one source of misclosure. From 270° towards the back point, a first angle of 180° gives
    // 450°, that is 90°, due east.
    d.knownPoints = {{"K1", "B1", 270, 0, -400, 0}, {"K2", "B2", 270, 0, -300, 0}, {"K3", "B3", 270, 0, -500, 0}};
    d.junctions = {{"J", "S", 90, 0, 0, 0}};
    // Angles are packed as degrees.minutesseconds: 179.5955 is 179° 59′ 55″, 5″ short of straight
    // on, and 180.0020 is 20″ over. The number of angles, 5, 4 and 6, is what weights the routes
    // against one another in the tests below.
    d.routes = {eastward(1, "P1", "K1", "B1", 4, "J", 180.0010), eastward(2, "P2", "K2", "B2", 3, "J", 179.5955),
                eastward(3, "P3", "K3", "B3", 5, "J", 180.0020)};
    return d;
}

// The hooks take the place of the screen: list lines, questions and the administrator's name are
// served from the fixture's own members. Those members live for one test, so a test that runs the
// adjustment more than once has to allow for what the earlier run left in them.
class SimpleHorizontalAdjustmentTest : public ::testing::Test {
protected:
    void SetUp() override {
        site::resetState();
        site::gs().GenbaFolder = folder().string() + "/";
        hooks_.clearList = [this] { list_.clear(); };
        hooks_.addLine = [this](const std::string& l) { list_.push_back(l); };
        // Title and prompt are kept as one string, split by '|', so a test can compare either
        // part. `answer_` is read when the question is asked, which lets a test change the reply
        // after SetUp or between two runs.
        hooks_.ask = [this](const std::string& prompt, const std::string& title) {
            questions_.push_back(title + "|" + prompt);
            return answer_;
        };
        hooks_.administrator = [](std::string& organisation, std::string& administrator) {
            organisation = "測量株式会社";
            administrator = "PROGRAM 管理者  山田";
            return true;
        };
    }
    void TearDown() override { site::resetState(); }

    std::filesystem::path folder() const { return temp_.path(); }
    bool exists(const char* name) const { return text::findFile(folder(), name).has_value(); }
    Lines file(const char* name) const { return text::readLines(folder() / name); }
    // The network is written to disk first because the adjustment takes its input from the folder,
    // not from the structure. The date is packed like an angle: 2026.1217 comes back from the
    // result file as year 2026, month 12, day 17.
    bas_Kani_XY::RunResult run(const SimpleNetworkData& d, int grade = 3) {
        writeNetworkLines(folder(), networkDataLines(d));
        return AdjustHorizontalNetwork(folder(), {d.areaNo, grade, 2026.1217, "簡易網 試験"}, hooks_);
    }
    bool listed(const std::string& line) const { return std::find(list_.begin(), list_.end(), line) != list_.end(); }

    testing_support::TempFolder temp_;
    bas_Kani_XY::Hooks hooks_;
    Lines list_, questions_;
    bool answer_ = true;
};

// The routes weigh in with the reciprocal of their number of angles, so the 4-angle route pulls
// hardest. The standard deviation divides by 2, the three routes less the one unknown direction.
TEST_F(SimpleHorizontalAdjustmentTest, TheJunctionTakesTheWeightedMeanOfItsRouteClosures) {
    const auto result = run(oneJunction());
    ASSERT_EQ(result.abortFlag, 0);
    EXPECT_FALSE(result.box);
    EXPECT_TRUE(listed("      1   +   0  0 10"));
    EXPECT_TRUE(listed("      2   -   0  0  5"));
    // Weighted mean (10/5 − 5/4 + 20/6) / (1/5 + 1/4 + 1/6) = 6.622″; m0 = √(65.88 / 2) = 5.739″.
    EXPECT_TRUE(listed(" 方向角の単位重量の標準偏差 mt = ± 5.74″"));
    // A run with a junction asks twice: whether to go on with the standard deviation just found,
    // then again with the results. The size is asserted first because the next lines index both
    // entries.
    ASSERT_EQ(questions_.size(), 2u);
    EXPECT_EQ(questions_[0], "簡易水平網平均計算|方向角の単位重量の標準偏差 mt = ± 5.74″  計算を続ける ？");
    EXPECT_EQ(questions_[1].substr(0, questions_[1].find('|')), "簡易水平網 計算結果");
    // The residuals 3.378″, −11.622″ and 13.378″ give the deviations with the sign of the correction.
    EXPECT_EQ(list_[std::find(list_.begin(), list_.end(), " [3].各路線 の 計算結果") - list_.begin() + 4].substr(0, 14),
              "      1     -3");
    const auto records = readRouteDeviations(folder());
    // Five records are two leading ones plus one for each of the three routes. The first holds the
    // number of routes, the second the standard deviation in whole seconds, and the routes follow
    // in input order.
    ASSERT_EQ(records.size(), 5u);
    EXPECT_EQ(records[0].Item1, 3);
    EXPECT_EQ(records[1].Item1, 6);   // 5.739″ rounds to 6
    // Item3 is compared with itself here, so this line fixes the other fields only; its size is
    // bounded further down.
    EXPECT_EQ(records[2], (RouteDeviationRecord{1, -3, records[2].Item3, 0}));
    // Route 2 has the residual −11.622″, stored as +12, and route 3 has 13.378″, stored as −13:
    // rounding to whole seconds goes with a change of sign.
    EXPECT_EQ(records[3].Item2, 12);
    EXPECT_EQ(records[4].Item2, -13);
    EXPECT_LT(records[2].Item3, 0.01);
    // The junction's adjusted direction angle: 90° 00′ 06.622″, printed to the second.
    const Lines report = file(bas_Kani_XY::kReportFile);
    // `rfind` with position 0 is a test for the start of the line, so the columns after the angle
    // are left unchecked.
    EXPECT_NE(std::find_if(report.begin(), report.end(),
                           [](const std::string& l) { return l.rfind("                  J            S             90  0  7", 0) == 0; }),
              report.end());
    // The work file exists during a run at most; a completed run has to take it away.
    EXPECT_FALSE(exists(kRouteWorkFile));
}

TEST_F(SimpleHorizontalAdjustmentTest, TheResultFilesListEachRouteWithItsEndPointClosedAndNoHeights) {
    ASSERT_EQ(run(oneJunction()).abortFlag, 0);
    const RouteCoordinates xy = readRouteCoordinates(folder());
    EXPECT_EQ(xy.areaNo, 0);
    EXPECT_EQ(xy.gradeCode, 3);
    EXPECT_EQ(xy.year, 2026);
    EXPECT_EQ(xy.month, 12);
    EXPECT_EQ(xy.day, 17);
    ASSERT_EQ(xy.routes.size(), 3u);
    int junctionLines = 0;
    for (const RouteXY& r : xy.routes) {
        const RoutePointXY& end = r.points.back();
        EXPECT_EQ(end.name, "J");
        EXPECT_EQ(end.S, 0);
        EXPECT_EQ(end.T, 0);
        EXPECT_NEAR(end.Y, 0, 0.01);
        junctionLines += static_cast<int>(std::count_if(r.points.begin(), r.points.end(), [](const auto& p) { return p.name == "J"; }));
        // The loop stops one short of the end because the last point has S = 0, as asserted above.
        // `i + 1 < size` also avoids the wrap-around that `size - 1` would give on an empty list.
        for (size_t i = 0; i + 1 < r.points.size(); ++i) EXPECT_NEAR(r.points[i].S, 100, 0.01);
    }
    EXPECT_EQ(junctionLines, 3);   // the junction is listed in each of its three routes
    EXPECT_EQ(xy.routes[0].label, "  1");
    // The last two fields are filled from the record itself, so the comparison fixes just the name
    // and the known coordinates, which the adjustment must leave at exactly 0 and −400.
    EXPECT_EQ(xy.routes[0].points.front(), (RoutePointXY{"K1", 0, -400, xy.routes[0].points.front().S, xy.routes[0].points.front().T}));
    const auto heights = readRouteHeights(folder());
    ASSERT_EQ(heights.size(), 3u);
    // This adjustment is horizontal, yet the height file is still written with the same routes and
    // points, each height marked as not computed.
    for (const RouteH& r : heights)
        for (const RoutePointH& p : r.points) EXPECT_EQ(p.H, kNotComputed);
    EXPECT_EQ(heights[1].points.size(), xy.routes[1].points.size());
}

TEST_F(SimpleHorizontalAdjustmentTest, WithoutJunctionsTheWholeClosureIsSpreadWithoutQuestions) {
    SimpleNetworkData d;
    d.workNameLine = simpleWorkNameLine("簡易網");
    d.areaNo = 9;
    // Both ends are known points, so the closure has no unknown to share with: K2 fixes the final
    // direction at 90° and the 10″ must go entirely into the route.
    d.knownPoints = {{"K1", "B1", 270, 0, -400, 0}, {"K2", "S", 90, 0, 0, 0}};
    d.routes = {eastward(1, "P", "K1", "B1", 4, "K2", 180.0010)};
    // This replaces the hook from SetUp and returns false, so an unexpected question is reported
    // as a failure and would stop the run as well.
    hooks_.ask = [](const std::string&, const std::string&) -> bool {
        ADD_FAILURE() << "asked without junctions";
        return false;
    };
    ASSERT_EQ(run(d).abortFlag, 0);
    EXPECT_EQ(std::count_if(list_.begin(), list_.end(), [](const std::string& l) { return l.find("mt =") != std::string::npos; }), 0);
    EXPECT_FALSE(listed(" 座標の単位重量の標準偏差 mx = ±  0.000"));
    const auto records = readRouteDeviations(folder());
    ASSERT_EQ(records.size(), 3u);
    // With no unknown there is no standard deviation, and the record keeps its place with zeros so
    // that the routes still begin at the third record.
    EXPECT_EQ(records[1], (RouteDeviationRecord{0, 0, 0, 0}));
    EXPECT_EQ(records[2].Item2, -10);
    // The cover keeps three empty lines in place of the standard deviations.
    const Lines report = file(bas_Kani_XY::kReportFile);
    const auto zone = std::find(report.begin(), report.end(), std::string(32, ' ') + "座標系番号 [  9 ]");
    ASSERT_NE(zone, report.end());
    EXPECT_EQ(Lines(zone + 1, zone + 9), Lines(8, ""));
    EXPECT_EQ(report[9], std::string(56, ' ') + "世界測地系");
    EXPECT_EQ(report.back(), std::string(85, ' ') + "***  END  ***");
}

TEST_F(SimpleHorizontalAdjustmentTest, ALongRouteContinuesOnANewPageAndAFailedRouteIsMarked) {
    struct Case {
        int intermediates;
        double endAngle;
        int heads;
        const char* verdict;   // the last result-list line's end
    };
    // 16 points after the start fill the first page with the end point; a 17th opens a
    // second one. 60″ of closure fail grade 3.
    for (const Case& c : {Case{16, 180.0010, 1, "   ○"}, Case{17, 180.0100, 2, "   ×"}}) {
        SCOPED_TRACE(c.intermediates);
        list_.clear();
        SimpleNetworkData d;
        d.workNameLine = simpleWorkNameLine("長い路線");
        // The known start moves with the number of legs, 1700 m or 1800 m away, so the coordinates
        // close in both cases and the verdict depends on the angle alone.
        const double length = 100.0 * (c.intermediates + 1);
        d.knownPoints = {{"K1", "B1", 270, 0, -length, 0}, {"K2", "S", 90, 0, 0, 0}};
        d.routes = {eastward(1, "P", "K1", "B1", c.intermediates + 1, "K2", c.endAngle)};
        ASSERT_EQ(run(d).abortFlag, 0);
        const Lines report = file(bas_Kani_XY::kReportFile);
        const std::string head = std::string(18, ' ') + "路線番号     1     ( K1         ) ――→ ( K2         )";
        EXPECT_EQ(std::count(report.begin(), report.end(), head), c.heads);
        const std::string last = list_.back();
        // Sizes are counted in bytes, and the verdict signs take several bytes in the source
        // strings, so the length of the expected ending is measured instead of written as a
        // number.
        EXPECT_EQ(last.substr(last.size() - std::string(c.verdict).size()), c.verdict);
        // The centred stars mark a page that is continued, so they appear once for two pages and
        // not at all for one.
        EXPECT_EQ(std::count(report.begin(), report.end(), std::string(52, ' ') + "***"), c.heads == 2 ? 1 : 0);
    }
}

TEST_F(SimpleHorizontalAdjustmentTest, ARouteBackToItsOwnJunctionDoesNotMoveTheJunction) {
    SimpleNetworkData d = oneJunction();
    d.routes.pop_back();   // closures +10″ (5 angles) and −5″ (4 angles): mean 1.667″
    // An equilateral loop from J back to J closing with 100″, its first angle not observed.
    NetworkRoute loop{4, "S", {{"J", 0, 0, 0, 100, 0, 0}, {"Q1", 0, 300, 0, 100, 0, 0}, {"Q2", 0, 300, 0, 100, 0, 0},
                               {"J", 0, 300.0140, 0, 0, 0, 0}},
                      "S"};
    d.routes.push_back(loop);
    ASSERT_EQ(run(d).abortFlag, 0);
    const auto records = readRouteDeviations(folder());
    ASSERT_EQ(records.size(), 5u);
    EXPECT_EQ(records[2].Item2, -8);   // 10 − 1.667
    EXPECT_EQ(records[3].Item2, 7);    // −5 − 1.667
    EXPECT_EQ(records[4].Item2, -100);
}

TEST_F(SimpleHorizontalAdjustmentTest, RoutesAreJudgedAgainstTheGradeTolerances) {
    struct Case {
        double v, vX, vY;
        int grade;
        int dT;
        bool directionOk, coordinatesOk;
    };
    // The deviation is rounded half away from zero before it is judged: −50.4 gives 50 and passes
    // grade 3, −50.5 gives 51 and fails. The coordinates are judged by the length of the vector,
    // √(0.18² + 0.24²) = 0.3, and the limit itself still passes.
    const Case cases[] = {
        {-0.4, 0, 0, 3, 0, true, true},      {-0.5, 0, 0, 3, 1, true, true},
        {0.5, 0, 0, 3, -1, true, true},      {-50.4, 0, 0, 3, 50, true, true},
        {-50.5, 0, 0, 3, 51, false, true},   {120.4, 0, 0, 4, -120, true, true},
        {0, 0.3, 0, 3, 0, true, true},       {0, 0.18, -0.24, 3, 0, true, true},
        {0, 0.3001, 0, 3, 0, true, false},   {130, 0.4, 0, 4, -130, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.v << " " << c.vX << " " << c.vY);
        const auto v = bas_Kani_XY::judgeRoute(c.v, c.vX, c.vY, c.grade);
        EXPECT_EQ(v.dT, c.dT);
        EXPECT_EQ(v.directionOk, c.directionOk);
        EXPECT_EQ(v.coordinatesOk, c.coordinatesOk);
        EXPECT_EQ(v.dX, -c.vX);
    }
}

TEST_F(SimpleHorizontalAdjustmentTest, MissingDirectionsAreAllListedAndLeaveTheResultsAlone) {
    // A recognisable older result lets the test show that a refused run neither overwrites nor
    // deletes it.
    text::atomicWriteLines(folder() / kRouteCoordinateFile, {"earlier"});
    SimpleNetworkData d = oneJunction();
    // The two errors sit at opposite ends of different routes, the forward direction at J and the
    // backward one at K3. Both must be listed, so the check may not stop at the first.
    d.routes[0].foreReference = "X";
    d.routes[2].backReference = "Y";
    const auto result = run(d);
    EXPECT_EQ(result.abortFlag, 1);
    EXPECT_EQ(result.box, (bas_Kani_XY::Stop{"簡易網 データエラー", "「計算過程表示」を参照してください。"}));
    EXPECT_EQ(list_, (Lines{"", "        **  データエラーリスト  **", "", " 下記の測点は、既知点 , 新点データのいずれにも",
                            "該当しません。", "", "   路線     基 点       視 点", "     1      J           X         ",
                            "     3      K3          Y         ", "", " データを再チェックしてください。"}));
    EXPECT_TRUE(questions_.empty());
    EXPECT_EQ(file(kRouteCoordinateFile), Lines{"earlier"});
    EXPECT_FALSE(exists(kRouteWorkFile));
    EXPECT_FALSE(exists(bas_Kani_XY::kReportFile));
}

// A junction without routes has a weight sum of zero, so the mean would divide by it. It has to be
// caught with the other data errors, before any computing.
TEST_F(SimpleHorizontalAdjustmentTest, AJunctionNoRouteReachesIsNamedNotDividedBy) {
    const Lines head = {"", "        **  データエラーリスト  **"};
    const Lines unreached = {"", " 下記の交点は、どの路線にも結ばれていないため", "方向角・座標が定まりません。", "",
                             "        交点データ J2        "};
    const Lines tail = {"", " データを再チェックしてください。"};
    struct Case {
        const char* name;
        bool missingDirection;
        Lines listed;
    };
    Lines alone = head;
    alone.insert(alone.end(), unreached.begin(), unreached.end());
    alone.insert(alone.end(), tail.begin(), tail.end());
    // With both kinds of error the heading and the closing request stand once, and the unreached
    // junctions follow the missing directions. J itself is not named, since routes still end
    // there.
    Lines both = {"", "        **  データエラーリスト  **", "", " 下記の測点は、既知点 , 新点データのいずれにも", "該当しません。",
                  "", "   路線     基 点       視 点", "     1      J           X         "};
    both.insert(both.end(), unreached.begin(), unreached.end());
    both.insert(both.end(), tail.begin(), tail.end());
    for (const Case& c : {Case{"alone", false, alone}, Case{"after a missing direction", true, both}}) {
        SCOPED_TRACE(c.name);
        list_.clear();
        SimpleNetworkData d = oneJunction();
        d.junctions.push_back({"J2", "S", 90, 100, 100, 0});
        if (c.missingDirection) d.routes[0].foreReference = "X";
        const auto result = run(d);
        EXPECT_EQ(result.abortFlag, 1);
        EXPECT_EQ(result.box, (bas_Kani_XY::Stop{"簡易網 データエラー", "「計算過程表示」を参照してください。"}));
        EXPECT_EQ(list_, c.listed);
        EXPECT_TRUE(questions_.empty());
        EXPECT_FALSE(exists(bas_Kani_XY::kReportFile));
    }
}

TEST_F(SimpleHorizontalAdjustmentTest, ADeclinedQuestionOrALimitStopsBeforeAnyResult) {
    answer_ = false;
    // A refusal by the user is no error: the abort flag is set but there is no message box, unlike
    // the data errors and the limit.
    EXPECT_EQ(run(oneJunction()), (bas_Kani_XY::RunResult{1, std::nullopt}));
    EXPECT_EQ(questions_.size(), 1u);
    EXPECT_FALSE(exists(kRouteCoordinateFile));
    EXPECT_FALSE(exists(kRouteWorkFile));

    SimpleNetworkData d = oneJunction();
    d.routes[0] = eastward(1, "P1", "K1", "B1", 101, "J", 180.0010);   // 101 points after the start
    answer_ = true;
    const auto result = run(d);
    EXPECT_EQ(result.abortFlag, 1);
    EXPECT_EQ(result.box, (bas_Kani_XY::Stop{"エラー", "１路線の測点数 Over Flow Max=100点"}));
    d.routes[0] = eastward(1, "P1", "K1", "B1", 100, "J", 180.0010);
    // A hundred legs of 100 m need a start 10000 m away; left at −400 the route would miss J by
    // 9600 m.
    d.knownPoints[0].Y = -10000;
    EXPECT_EQ(run(d).abortFlag, 0);
}

// A route closing 40 degrees off makes a direction deviation beyond the 16 bits the
// deviation file holds: said naming the deviation, never stored cut to other digits, and
// no deviation file or report is begun.
TEST_F(SimpleHorizontalAdjustmentTest, ADirectionDeviationBeyondItsFieldIsRefusedNotCut) {
    SimpleNetworkData d = oneJunction();
    // The closure is −40°, or −144000″. Weighted with the other two routes it gives a standard
    // deviation of about 39000″, past the 32767 that a signed 16-bit field can hold.
    d.routes[1] = eastward(2, "P2", "K2", "B2", 3, "J", 140.0000);
    try {
        run(d);
        FAIL() << "the deviation was stored";
    } catch (const text::RuntimeError& e) {
        EXPECT_EQ(e.number(), text::err::Overflow);
        EXPECT_EQ(e.description().rfind("オーバーフローしました。\n方向角の単位重量の標準偏差 ", 0), 0u) << e.description();
        EXPECT_NE(e.description().find("″ が大きすぎます。各路線の方向角の閉合差と観測値を確かめてください。"),
                  std::string::npos);
    }
    EXPECT_FALSE(exists(bas_Kani_XY::kReportFile));
    EXPECT_TRUE(readRouteDeviations(folder()).empty());
}

TEST_F(SimpleHorizontalAdjustmentTest, AMissingInputRaisesAndRemovesTheWorkFile) {
    // A work file left from before, with no network file beside it, shows that the clean-up
    // happens even when the run ends in an exception.
    writeRouteWork(folder(), {{"1", "A", "B", 1, 0, 1}});
    try {
        AdjustHorizontalNetwork(folder(), {}, hooks_);
        FAIL() << "ran without its input";
    } catch (const text::RuntimeError& e) {
        EXPECT_EQ(e.number(), text::err::FileNotFound);
    }
    EXPECT_FALSE(exists(kRouteWorkFile));
}

}  // namespace
}  // namespace zv::control
