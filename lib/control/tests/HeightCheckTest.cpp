// The height check of the check routes: tolerances, judgements in whole millimetres,
// the records and approximate heights it leaves, and its data errors.
#include "control/checks/bas_T_Koutei.h"
#include "control/files/AccuracyRecords.h"
#include "control/files/AdjustmentKindFile.h"
#include "control/files/KnownPointFiles.h"
#include "control/files/ReducedObservations.h"
#include "control/files/StepFlags.h"
#include "FaultInjection.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/LegacyText.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <map>

namespace zv::control::bas_T_Koutei {
namespace {

using testing_support::TempFolderTest;

TEST(HeightCheckTolerance, GradeFormulasInWholeMillimetres) {
    const struct {
        int grade, type, sides;
        double km;
        int mm;
        const char* formula;
    } cases[] = {
        {1, 1, 4, 1.234, 230, "(200㎜＋ 50㎜*D/√N)"},  // 200 + 50 x 1.234 / 2 = 230.85
        {1, 2, 4, 9.2, 230, "    ( 50㎜*D/√N)"},     // exactly 230, not 229.999...
        {4, 1, 1, 0.5, 350, "(200㎜＋300㎜*D/√N)"},
        {21, 1, 4, 3.0, 300, "(200㎜＋ 50㎜√N)"},
        {24, 2, 9, 3.0, 150, "    ( 50㎜√N)"},
        {25, 1, 9, 3.0, 400, "(250㎜＋ 50㎜√N)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.grade);
        const Grade* g = gradeOf(c.grade);
        ASSERT_NE(g, nullptr);
        const Tolerance t = toleranceOf(*g, c.type, c.sides, c.km);
        EXPECT_EQ(t.millimetres, c.mm);
        EXPECT_EQ(t.formula, c.formula);
    }
    EXPECT_EQ(gradeOf(5), nullptr);
}

ReducedObservation sight(const char* station, const char* sighted, double S, double H = 0) {
    ReducedObservation r;
    r.StationName = station;
    r.SightedName = sighted;
    r.InstrumentHeight = 1.5;
    r.TargetHeight = 1.5;
    r.SlopeDistance = S;
    r.StationH = H;
    r.Mark = " ";
    return r;
}

class HeightCheckTest : public TempFolderTest {
protected:
    void SetUp() override {
        site::resetState();
        site::gs().AreaNo = 9;
        writeLines(kMeanGeoidFile, {" 36.500,1"});
        writeLines(kNewPointListFile, {"\"P         \""});
    }
    void TearDown() override { site::resetState(); }
    void routes(int grade, const std::vector<std::vector<std::string>>& list) {
        std::vector<std::string> l = {"      ※※  標高の点検計算 データ作成  ※※   [ T_KouteiData.dat ]", "作業名 ： 試験",
                                      "  等級 =, " + std::to_string(grade)};
        int row = 1;
        auto r5 = [](int n) { return text::padLeft(std::to_string(n), 5); };
        for (size_t k = 0; k < list.size(); ++k) {
            l.push_back(r5(row++) + "," + r5(static_cast<int>(k) + 1) + ",点検路線 , 1, 結合路線");
            for (const auto& name : list[k]) l.push_back(r5(row++) + ", " + text::padRight(name, 10) + ",");
            l.push_back(r5(row++) + ",           ,");
        }
        l.push_back(r5(row) + ",,,,** DATA END **");
        writeLines(kRouteDataFile, l);
    }
    // K1 (10.000) - P - K2 (`hK2`), 100 m sides with level sights: P comes out at 10.000.
    void network(double hK2, double distancePK2 = 100) {
        writeReducedObservations(folder(), {sight("K1", "P", 100, 10), sight("P", "K1", 100), sight("P", "K2", distancePK2),
                                            sight("K2", "P", distancePK2, hK2)});
    }
    std::string line(const std::string& start) const {
        for (const auto& l : list)
            if (l.starts_with(start)) return l;
        return {};
    }
    std::vector<std::string> list;
};

TEST_F(HeightCheckTest, ATiedRouteIsJudgedInWholeMillimetresAndRecorded) {
    // Grade 3, 2 sides, 0.2 km: T = 200 + 150 x 0.2 / 1.414 = 221.2 mm -> 0.221 m.
    const struct {
        double hK2;
        const char* judged;
    } cases[] = {{10.012, "      -0.012    0.221     ◯    ◯"},
                 {9.779, "       0.221    0.221     ◯    ◯"},  // exactly at the tolerance
                 {9.778, "       0.222    0.221     ◯    ×"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hK2);
        list.clear();
        network(c.hK2);
        routes(3, {{"K1", "P", "K2"}});
        EXPECT_FALSE(ElevationCheck(folder(), list));
        EXPECT_EQ(site::gs().AbortFlag, 0);
        EXPECT_EQ(line("      1"), std::string("      1") + c.judged);
        EXPECT_EQ(list.back(), " 標高の点検計算が正常終了しました。");
        EXPECT_EQ(text::readBytes(folder() / kAdjustmentKindFile), "0,3\r\n");
        const SeidoKanriRecord r = readAccuracyRecord(folder(), 1);
        EXPECT_EQ(r.RouteType, 1);
        EXPECT_EQ(text::trimmed(r.StartName), "K1");
        EXPECT_EQ(text::trimmed(r.EndName), "K2");
        EXPECT_EQ(r.SideCount, 2);
        EXPECT_DOUBLE_EQ(r.LengthKm, 0.2);
        EXPECT_NEAR(r.HeightClosure, 10.0 - c.hK2, 1e-9);
        EXPECT_NEAR(r.HeightTolerance, 0.221, 1e-12);
        // P got its approximate height; the known points kept theirs.
        const auto rec = readReducedObservations(folder());
        EXPECT_EQ(rec[1].StationH, 10.0);
        EXPECT_EQ(rec[2].StationH, 10.0);
        EXPECT_EQ(rec[0].StationH, 10.0);
        EXPECT_EQ(rec[3].StationH, c.hK2);
    }
    // The new point's first mean height is bracketed in both reports.
    const auto vertical = text::readLines(folder() / kVerticalReport);
    EXPECT_TRUE(std::any_of(vertical.begin(), vertical.end(), [](const std::string& l) {
        return l.starts_with("            中  数  H =  (  10.000)");
    }));
    const auto horizontal = text::readLines(folder() / kHorizontalReport);
    EXPECT_NE(std::find(horizontal.begin(), horizontal.end(), std::string(12, ' ') + "P         " + std::string(76, ' ') + "(  10.000)"),
              horizontal.end());
}

// A known height far beyond any survey's makes a closure no millimetre count holds: it
// fails its tolerance, never passes by a count converted to any number at all.
TEST_F(HeightCheckTest, AClosureBeyondTheMillimetreCountFailsItsTolerance) {
    network(1e300);
    routes(3, {{"K1", "P", "K2"}});
    EXPECT_FALSE(ElevationCheck(folder(), list));
    EXPECT_TRUE(line("      1").ends_with("×")) << line("      1");
}

// A distance of ten billion kilometres gives heights beyond the rounding: refused naming
// the route and the side's two points, never with the bare overflow.
TEST_F(HeightCheckTest, ASideBeyondTheRoundingIsRefusedNamingItsPoints) {
    network(10.0, 1e13);
    routes(3, {{"K1", "P", "K2"}});
    try {
        ElevationCheck(folder(), list);
        ADD_FAILURE() << "checked";
    } catch (const text::RuntimeError& e) {
        EXPECT_EQ(e.description(), "オーバーフローしました。\n点検路線 1 の測点名 P 視準点名 K2 の値が大きすぎます。"
                                   "観測値と既知点の標高を確かめてください。");
    }
}

// A route long beyond any survey has a tolerance no millimetre count holds: held at the
// largest (which the check refuses naming the route), never converted out of range; the
// cadastral grades' tolerance does not grow with the length. In a run a side that long is
// refused first, its heights beyond the rounding (above).
TEST(HeightCheckTolerance, AToleranceBeyondTheIntegersIsHeldAtTheLargest) {
    for (const int grade : {1, 25}) {
        const Grade* g = gradeOf(grade);
        ASSERT_NE(g, nullptr);
        for (const double km : {1e300, std::numeric_limits<double>::infinity()})
            EXPECT_EQ(toleranceOf(*g, 1, 4, km).millimetres, grade <= 4 ? std::numeric_limits<int>::max() : 350) << grade << " " << km;
    }
}

TEST_F(HeightCheckTest, ARouteEndingWithoutHeightIsOpenAndGivesItsEndAnApproximateHeight) {
    network(0);
    routes(3, {{"K1", "P", "K2"}});
    EXPECT_FALSE(ElevationCheck(folder(), list));
    EXPECT_EQ(line("      1"), "      1       Open               ◯ ");
    EXPECT_EQ(readReducedObservations(folder())[3].StationH, 10.0);
    EXPECT_EQ(readAccuracyRecord(folder(), 1).RouteType, 0);
}

TEST_F(HeightCheckTest, ASideWithoutDistanceStopsWithItsNamesInsteadOfReusingTheSideBefore) {
    network(10.012, 0);
    routes(3, {{"K1", "P", "K2"}});
    const auto box = ElevationCheck(folder(), list);
    ASSERT_TRUE(box);
    EXPECT_EQ(*box, "点検路線  1  データエラー  計算結果を参照してください。");
    EXPECT_EQ(site::gs().AbortFlag, 1);
    EXPECT_NE(std::find(list.begin(), list.end(), " 点検路線 1 の測点名 P"), list.end());
    EXPECT_NE(std::find(list.begin(), list.end(), "                      視準点名 K2"), list.end());
    EXPECT_EQ(list.back(), " [点検計算データ]を再チェックしてください。");
    EXPECT_EQ(text::readBytes(folder() / kAdjustmentKindFile), "0,3\r\n");
    EXPECT_EQ(readAccuracyRecord(folder(), 1).RouteType, 0);
}

// A route file that cannot be read names no grade: the grade file of the run before stays
// as it was.
TEST_F(HeightCheckTest, ARouteFileThatCannotBeReadLeavesTheGradeOfTheRunBefore) {
    network(10.012);
    routes(3, {{"K1", "P", "K2"}});
    ASSERT_FALSE(ElevationCheck(folder(), list));
    ASSERT_EQ(text::readBytes(folder() / kAdjustmentKindFile), "0,3\r\n");
    const std::string routeBytes = text::readBytes(folder() / kRouteDataFile);
    for (const std::string& damaged : {routeBytes.substr(0, routeBytes.size() / 2), std::string()}) {
        text::atomicWrite(folder() / kRouteDataFile, damaged);
        list.clear();
        EXPECT_THROW(ElevationCheck(folder(), list), text::RuntimeError);
        EXPECT_EQ(site::gs().AbortFlag, 1);
        EXPECT_EQ(text::readBytes(folder() / kAdjustmentKindFile), "0,3\r\n");
    }
}

TEST_F(HeightCheckTest, AMissingRecordNamesTheRouteAndBothPoints) {
    network(10.012);
    routes(21, {{"K1", "Q", "K2"}});
    const auto box = ElevationCheck(folder(), list);
    ASSERT_TRUE(box);
    EXPECT_NE(std::find(list.begin(), list.end(), " 点検路線 1 の測点名[ K1 ]"), list.end());
    EXPECT_NE(std::find(list.begin(), list.end(), "                    視準点名[ Q ]"), list.end());
    // The cadastral note follows even a stopped run.
    EXPECT_EQ(list[list.size() - 2], " 点測量の正反較差(100㎜)を採用しています。");
    EXPECT_EQ(text::readBytes(folder() / kAdjustmentKindFile), "0,21\r\n");
}

TEST_F(HeightCheckTest, ATiedRouteBackToItsStartIsJudgedClosed) {
    network(10.012);
    routes(3, {{"K1", "P", "K1"}});
    EXPECT_FALSE(ElevationCheck(folder(), list));
    // Closed: 150 x 0.2 / 1.414 = 21.2 mm, without the constant term.
    EXPECT_EQ(line("      1"), "      1       0.000    0.021     ◯    ◯");
    const SeidoKanriRecord r = readAccuracyRecord(folder(), 1);
    EXPECT_EQ(r.RouteType, 2);
    EXPECT_NEAR(r.HeightTolerance, 0.021, 1e-12);
    const auto vertical = text::readLines(folder() / kVerticalReport);
    EXPECT_NE(std::find(vertical.begin(), vertical.end(), std::string(51, ' ') + "    (150㎜*D/√N)"), vertical.end());
}

TEST_F(HeightCheckTest, ThirteenSidesFillThreeVerticalPagesAndBreakTheHorizontalLayoutAfterTheTwelfth) {
    // K1 - P1 - ... - P12 - K2, 50 m level sides: the combined correction of 0.2 mm rounds to
    // zero and prints as -0.000 backwards.
    std::vector<std::string> names = {"K1"};
    for (int i = 1; i <= 12; ++i) names.push_back("P" + std::to_string(i));
    names.push_back("K2");
    std::vector<ReducedObservation> records;
    for (size_t k = 0; k + 1 < names.size(); ++k) {
        records.push_back(sight(names[k].c_str(), names[k + 1].c_str(), 50, k == 0 ? 10 : 0));
        records.push_back(sight(names[k + 1].c_str(), names[k].c_str(), 50, k + 2 == names.size() ? 10 : 0));
    }
    writeReducedObservations(folder(), records);
    routes(1, {names});
    EXPECT_FALSE(ElevationCheck(folder(), list));
    const auto vertical = text::readLines(folder() / kVerticalReport);
    EXPECT_EQ(std::count(vertical.begin(), vertical.end(), "\f"), 3);  // blocks 3+3 | 3+3 | 1, then the route's end
    EXPECT_TRUE(std::any_of(vertical.begin(), vertical.end(), [](const std::string& l) {
        return l.starts_with("            両  差  k =      0.000      -0.000");
    }));
    const auto horizontal = text::readLines(folder() / kHorizontalReport);
    const auto feed = std::find(horizontal.begin(), horizontal.end(), "\f");
    ASSERT_NE(feed, horizontal.end());
    EXPECT_EQ(std::count(horizontal.begin(), horizontal.end(), "\f"), 2);
    // The new page carries the twelfth side's end point with its mean height.
    EXPECT_EQ(feed[10], std::string(12, ' ') + "P12       " + std::string(76, ' ') + "   10.000 ");
}

// A run that stops leaves the reports, the accuracy-control records and the heights of
// the observation records of the run before byte for byte, whatever stopped it; a run
// that goes through replaces them together.
TEST_F(HeightCheckTest, AStoppedRunLeavesTheReportsAndRecordsOfTheRunBefore) {
    network(10.012);
    routes(3, {{"K1", "P", "K2"}, {"K2", "P", "K1"}});
    ASSERT_FALSE(ElevationCheck(folder(), list, true));
    ASSERT_EQ(site::gs().AbortFlag, 0);
    const std::vector<std::string> outputs{kVerticalReport, kHorizontalReport, kAccuracyRecordFile,
                                           kReducedObservationFile};
    const auto state = [&] {
        std::map<std::string, std::string> m;
        for (const auto& f : outputs) m[f] = text::readBytes(folder() / f);
        return m;
    };
    const std::map<std::string, std::string> before = state();
    const std::string routeBytes = text::readBytes(folder() / kRouteDataFile);
    const std::string newPoints = text::readBytes(folder() / kNewPointListFile);
    // The new observations give P another height: a run that went through would change
    // every output.
    writeReducedObservations(folder(), {sight("K1", "P", 100, 10), sight("P", "K1", 100), sight("P", "K2", 100),
                                        sight("K2", "P", 100, 10.3), sight("K2", "Q", 0)});
    const std::string observations = text::readBytes(folder() / kReducedObservationFile);
    const struct Case {
        const char* name;
        std::function<void()> spoil;
        bool fullDisk;
    } cases[] = {
        {"data error in the second route", [&] { routes(3, {{"K1", "P", "K2"}, {"K2", "Q", "K1"}}); }, false},
        {"missing new-point list", [&] { std::filesystem::remove(folder() / kNewPointListFile); }, false},
        {"full disk", [] {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.spoil();
        list.clear();
        bool failed = false;
        try {
            if (c.fullDisk) {
                testing_support::FileSizeLimit full(before.at(kHorizontalReport).size() / 2);
                failed = ElevationCheck(folder(), list, true).has_value();
            } else {
                failed = ElevationCheck(folder(), list, true).has_value();
            }
        } catch (const text::RuntimeError&) {
            failed = true;
        }
        EXPECT_TRUE(failed);
        EXPECT_EQ(site::gs().AbortFlag, 1);
        std::map<std::string, std::string> now = state();
        now[kReducedObservationFile] = before.at(kReducedObservationFile);
        EXPECT_EQ(now, before);
        EXPECT_EQ(text::readBytes(folder() / kReducedObservationFile), observations);
        text::atomicWrite(folder() / kRouteDataFile, routeBytes);
        text::atomicWrite(folder() / kNewPointListFile, newPoints);
    }
    // The same inputs, and room: everything is replaced.
    list.clear();
    ASSERT_FALSE(ElevationCheck(folder(), list, true));
    for (const auto& f : outputs) EXPECT_NE(text::readBytes(folder() / f), before.at(f)) << f;
}

// Run from the height-check step, the records of routes the run does not close go with
// the earlier run's; run again after the eccentric correction, the other records stay.
TEST_F(HeightCheckTest, AFreshRunReplacesTheWholeAccuracyFile) {
    network(10.012);
    HeightRouteResult other;
    other.routeType = 1;
    other.startName = "X1        ";
    storeHeightResult(folder(), 3, other);
    routes(3, {{"K1", "P", "K2"}});
    ASSERT_FALSE(ElevationCheck(folder(), list));
    EXPECT_EQ(readAccuracyRecords(folder()).size(), 3u);
    EXPECT_EQ(text::trimmed(readAccuracyRecord(folder(), 3).StartName), "X1");
    ASSERT_FALSE(ElevationCheck(folder(), list, true));
    EXPECT_EQ(readAccuracyRecords(folder()).size(), 1u);
    EXPECT_EQ(text::trimmed(readAccuracyRecord(folder(), 1).StartName), "K1");
    // Open routes only: no record, and the earlier file goes.
    network(0);
    ASSERT_FALSE(ElevationCheck(folder(), list, true));
    EXPECT_FALSE(std::filesystem::exists(folder() / kAccuracyRecordFile));
}

}  // namespace
}  // namespace zv::control::bas_T_Koutei
