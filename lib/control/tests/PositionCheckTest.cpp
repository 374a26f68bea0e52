// The horizontal position check of the check routes: closures and tolerances, the
// judgement in whole millimetres, the report columns, what it stores for the adjustments,
// the orientation of a route without direction ties, and its data errors.
#include "calc/sub_Hr.h"
#include "control/checks/bas_T_Suihei.h"
#include "control/files/AccuracyRecords.h"
#include "control/files/AdjustmentKindFile.h"
#include "control/files/HorizontalCheckFiles.h"
#include "control/files/KnownPointData.h"
#include "control/files/KnownPointFiles.h"
#include "control/files/ReducedObservations.h"
#include "control/files/RouteFiles.h"
#include "control/files/StepFlags.h"
#include "FaultInjection.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <map>

namespace zv::control::bas_T_Suihei {
namespace {

using testing_support::TempFolderTest;

double hr(double packed) { return calc::sub_Hr::Hr(packed).degrees; }

TEST(PositionCheckClosure, TheDirectionClosureIsTakenAcrossNorth) {
    const struct {
        double T, T1;  // packed
        int seconds;
    } cases[] = {
        {0.0002, 359.5959, 3},     // 0°00′02″ against 359°59′59″
        {359.5959, 0.0002, -3},
        {45.0010, 45.0000, 10},
        {44.5950, 45.0000, -10},
        {180.0000, 0.0000, 648000},  // no wrap below 1290000″
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.T);
        EXPECT_EQ(directionClosure(hr(c.T), hr(c.T1)), c.seconds);
    }
}

TEST(PositionCheckClosure, TolerancesOfTheGrades) {
    const struct {
        int grade, type, angles, legs;
        double metres;
        bool ownLine;
        int seconds, mm;
        const char* dirFormula;
        const char* posFormula;
    } cases[] = {
        // Grade 2 tied: Int(10·√3) + 7 = 24″; 100 + 30·√2·0.200108 = 108.49 mm, cut to 108.
        {2, Tied, 3, 2, 200.108, false, 24, 108, "(  7″＋ 10″√n)", "(100㎜＋ 30㎜√N*S)"},
        // Exact products keep their unit: 5 + 8·√4 = 21″, 100 + 20·√4·0.5 = 120 mm.
        {1, Tied, 4, 4, 500, false, 21, 120, "(  5″＋  8″√n)", "(100㎜＋ 20㎜√N*S)"},
        // A loop: no constants; 15·√4·1 = 30 mm.
        {2, Closed, 4, 4, 1000, false, 20, 30, "    ( 10″√n)   ", "   ( 15㎜√N*S)"},
        // A tied route closing on its start's own direction line: the loop's direction term.
        {2, Tied, 4, 3, 300, true, 20, 115, "    ( 10″√n)   ", "(100㎜＋ 30㎜√N*S)"},
        // Cadastral: √S in metres; 20 + 4·√400 = 100 mm.
        {21, OneDirection, 4, 3, 400, false, 40, 100, "( 10″＋ 15″√n)", "( 20㎜＋  4㎜√Sm)"},
        {26, Closed, 9, 9, 900, false, 195, 750, "    ( 65″√n)   ", "   ( 25㎜√Sm)    "},
        // A grade outside the table has no tolerance at all.
        {7, Tied, 4, 3, 300, false, 0, 0, "(  0″＋  0″√n)", "(  0㎜＋  0㎜√Sm)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.grade);
        const Tolerances t = tolerancesOf(c.grade, c.type, c.angles, c.legs, c.metres, c.ownLine);
        EXPECT_EQ(t.directionSeconds, c.seconds);
        EXPECT_EQ(t.positionMm, c.mm);
        EXPECT_EQ(t.directionFormula, c.dirFormula);
        EXPECT_EQ(t.positionFormula, c.posFormula);
    }
}

TEST(PositionCheckClosure, APositionClosureEqualToItsToleranceFailsWhateverTheNoise) {
    const struct {
        int dir, dirTol;
        double ds;
        int mm;
        bool ok;
    } cases[] = {
        {24, 24, 0.107, 108, true},              // the direction closure may equal its tolerance
        {-25, 24, 0.0, 108, false},
        {0, 24, 0.108, 108, false},              // equal fails
        {0, 24, 0.10799999999999998, 108, false},  // noise below the millimetre still equals it
        {0, 24, 0.1070000000000001, 108, true},  // noise above still passes
        {0, 0, 0.0, 0, false},                   // no tolerance: nothing passes
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ds);
        EXPECT_EQ(passes(c.dir, c.dirTol, c.ds, c.mm), c.ok);
    }
}

ReducedObservation sight(const char* station, const char* sighted, double H, double S, double dir = 0, double X = 0,
                         double Y = 0) {
    ReducedObservation r;
    r.StationName = station;
    r.SightedName = sighted;
    r.HorizontalAngle = H;
    r.PlaneDistance = S;
    r.SlopeDistance = S;
    r.DirectionAngle = dir;
    r.StationX = X;
    r.StationY = Y;
    r.Mark = " ";
    return r;
}

// Display columns of a report line up to and including byte `column` (1-based): the
// character that ends there.
char atColumn(const std::string& line, size_t column) {
    const std::string bytes = text::toCp932(line);
    return column <= bytes.size() ? bytes[column - 1] : '\0';
}

class PositionCheckTest : public TempFolderTest {
protected:
    void SetUp() override {
        site::resetState();
        writeLines(kKnownPointDataFile,
                   {"", "作業名 ： 試験", "    0,", "    0, Area =,  0", "    0,    m =,  1.000000", "    0,", "    0, 測点名",
                    knownPointDataRow(1, {"1", "K0", 1000, 900, 0, 0}), knownPointDataRow(2, {"2", "A", 1000, 1000, 0, 0}),
                    knownPointDataRow(3, {"3", "B", 1200, 1000, 0, 0}), knownPointDataRow(4, {"4", "K1", 1300, 1000, 0, 0})});
        writeLines(kNewPointListFile, {"\"P         \""});
    }
    void TearDown() override { site::resetState(); }

    // K0 - A - P - B - K1 along +X; the readings make the angle at A 90° and at P and B
    // 180° (+ `extraAtB` seconds), the legs 100 m and `PB` m.
    void network(double PB, double extraAtB = 0, double dirBK1 = 0) {
        writeReducedObservations(folder(), {sight("A", "K0", 0, 0, 270, 1000, 1000), sight("A", "P", 90, 100, 0, 1000, 1000),
                                            sight("P", "A", 0, 100), sight("P", "B", 180, PB), sight("B", "P", 0, PB, 0, 1200, 1000),
                                            sight("B", "K1", 180 + extraAtB / 10000.0, 0, dirBK1, 1200, 1000),
                                            sight("P", "Z", 180, 100)});
    }
    void routes(int grade, const std::vector<std::pair<int, std::vector<std::string>>>& list) {
        std::vector<std::string> l = routeFileHeader(RouteFileKind::Horizontal, "試験", grade);
        int row = 1;
        int number = 1;
        for (const auto& [type, names] : list) {
            std::string typeText;
            for (const auto& t : routeTypes(RouteFileKind::Horizontal))
                if (t.code == type) typeText = t.fileText;
            for (auto& line : routeRows(row, number++, typeText, names)) l.push_back(line);
        }
        l.push_back(routeFileEndLine(row));
        writeLines(kHorizontalRouteFile, l);
    }
    std::vector<std::string> report() const { return text::readLines(folder() / kReportFile); }
    std::vector<std::string> linesStarting(const std::string& start) const {
        std::vector<std::string> found;
        for (const auto& l : report())
            if (l.starts_with(start)) found.push_back(l);
        return found;
    }
    std::string listLine(const std::string& start) const {
        for (const auto& l : list)
            if (l.starts_with(start)) return l;
        return {};
    }
    std::vector<std::string> list;
};

TEST_F(PositionCheckTest, AGradeTwoTiedRouteIsJudgedInWholeMillimetres) {
    // n = 3, N = 2: 24″ and 108 mm; B's angle 180°00′02″ against 359°59′59″ closes +3″.
    const struct {
        double PB;
        const char* judged;
    } cases[] = {{100.107, "   1       3      24     0.107   0.108  ○"},
                 {100.108, "   1       3      24     0.108   0.108  ×"}};  // equal to the tolerance
    for (const auto& c : cases) {
        SCOPED_TRACE(c.PB);
        list.clear();
        network(c.PB, 2, 359.5959);
        routes(2, {{Tied, {"K0", "A", "P", "B", "K1"}}});
        EXPECT_FALSE(PositionCheck(folder(), list));
        EXPECT_EQ(site::gs().AbortFlag, 0);
        EXPECT_EQ(listLine("   1"), c.judged);
        const SeidoKanriRecord r = readAccuracyRecord(folder(), 1);
        EXPECT_EQ(r.RouteType, Tied);
        EXPECT_EQ(text::trimmed(r.StartName), "A");
        EXPECT_EQ(text::trimmed(r.EndName), "B");
        EXPECT_EQ(r.AngleCount, 3);
        EXPECT_EQ(r.SideCount, 2);
        EXPECT_EQ(r.DirClosure, 3);
        EXPECT_EQ(r.DirTolerance, 24);
        EXPECT_NEAR(r.LengthKm, (100 + c.PB) * 0.001, 1e-12);
        EXPECT_NEAR(r.PosClosure, c.PB - 100, 1e-12);
        EXPECT_NEAR(r.PosTolerance, 0.108, 1e-12);
    }
    EXPECT_EQ(list[1], " ２級基準点測量");
    EXPECT_EQ(text::readBytes(folder() / kAdjustmentKindFile), "0,2\r\n");
    EXPECT_EQ(readOldRegulationFlag(folder()), 1);
    EXPECT_EQ(text::readBytes(folder() / kOldRegulationFile), " 1 \r\n");
    EXPECT_EQ(std::vector<std::string>(list.end() - 6, list.end()),
              (std::vector<std::string>{"", " 水平位置の点検計算が正常終了しました。", "", " 「参考」方向角の許容値は、旧作業規程",
                                        " （平成８年４月１日以前）を使用しています。", ""}));

    // The closure lines and every coordinate: X's digits end in column 85, Y's in 102.
    const auto closure = linesStarting("                閉　合　差 =");
    ASSERT_EQ(closure.size(), 1u);
    EXPECT_EQ(closure[0], "                閉　合　差 =      " + std::string("       3") + std::string(12, ' ') + "         0.108" +
                              "   " + "         0.108" + "   " + "         0.000");
    EXPECT_EQ(linesStarting("                許　容　値 =")[0],
              "                許　容　値 =          ( 24)                   (0.108)" + std::string(30, ' '));
    for (const char* start : {"                    A         ", "                    P         ", "                    B         ",
                              "                結　　　果 =", "                結合点成果 ="}) {
        SCOPED_TRACE(start);
        const auto found = linesStarting(start);
        ASSERT_FALSE(found.empty());
        EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(atColumn(found[0], 85))));
        EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(atColumn(found[0], 102))));
        EXPECT_FALSE(std::isdigit(static_cast<unsigned char>(atColumn(found[0], 86))));
    }
    EXPECT_EQ(linesStarting("                    P         ")[0], std::string(20, ' ') + "P         " + "  " + " 180  0  0" + "    " +
                                                                      "   0  0  0" + "     100.108" + "    " +
                                                                      "(   1 100.000)" + "   " + "(   1 000.000)");
    EXPECT_EQ(text::toCp932(linesStarting("                結　　　果 =")[0]).substr(32, 10), "   0  0  2");
    EXPECT_EQ(linesStarting("                *「参考」").size(), 1u);
}

TEST_F(PositionCheckTest, ANewPointInTwoRoutesIsBracketedAndListedOnceAndKeepsItsFirstCoordinates) {
    network(100.0);
    routes(3, {{Tied, {"K0", "A", "P", "B", "K1"}}, {Tied, {"K0", "A", "P", "B", "K1"}}});
    EXPECT_FALSE(PositionCheck(folder(), list));
    EXPECT_EQ(readComputedNewPoints(folder()), std::vector<std::string>{"P"});
    EXPECT_EQ(text::readBytes(folder() / kComputedNewPointFile), "P,\r\n");
    const auto P = linesStarting("                    P         ");
    ASSERT_EQ(P.size(), 2u);
    EXPECT_NE(P[0].find("(   1 100.000)"), std::string::npos);
    EXPECT_NE(P[1].find("    1 100.000 "), std::string::npos);
    // The footnote comes once per run.
    EXPECT_EQ(linesStarting("                *「参考」").size(), 1u);

    const auto rec = readReducedObservations(folder());
    EXPECT_EQ(rec[2].StationX, 1100.0);  // P -> A
    EXPECT_EQ(rec[3].StationY, 1000.0);  // P -> B
    EXPECT_EQ(rec[1].DirectionAngle, 0.0);    // A -> P
    EXPECT_EQ(rec[2].DirectionAngle, 180.0);  // P -> A
    EXPECT_EQ(rec[3].DirectionAngle, 0.0);    // P -> B
    EXPECT_EQ(rec[4].DirectionAngle, 180.0);  // B -> P
    EXPECT_EQ(rec[0].DirectionAngle, 270.0);  // the known direction stays
    EXPECT_EQ(rec[4].StationX, 1200.0);       // and so do the known coordinates
}

TEST_F(PositionCheckTest, ARouteBackToItsStartIsALoopAndAnOpenRouteOnlyListed) {
    // A - P - A: the angle at P turns the traverse back.
    writeReducedObservations(folder(), {sight("A", "K0", 0, 0, 270, 1000, 1000), sight("A", "P", 90, 100, 0, 1000, 1000),
                                        sight("P", "A", 0, 100), sight("P", "Q", 270, 0), sight("Q", "P", 0, 100),
                                        sight("Q", "A", 315, 141.421), sight("A", "Q", 135, 141.421)});
    routes(1, {{Tied, {"K0", "A", "P", "Q", "A", "K0"}}, {Open, {"K0", "A", "P", "Q"}}});
    EXPECT_FALSE(PositionCheck(folder(), list));
    const SeidoKanriRecord r = readAccuracyRecord(folder(), 1);
    EXPECT_EQ(r.RouteType, Closed);
    EXPECT_EQ(r.AngleCount, 3);  // A, P, Q: the start counted once
    EXPECT_EQ(r.SideCount, 3);
    EXPECT_EQ(listLine("   2"), "   2    Open");
    EXPECT_EQ(readAccuracyRecord(folder(), 2).RouteType, 0);
    EXPECT_EQ(linesStarting("                閉　合　差 =").size(), 1u);
}

TEST_F(PositionCheckTest, ARouteWithoutDirectionTiesIsTurnedOntoItsKnownLineAndPrintedTwice) {
    // A and B 200 m apart at 30°12′34″; the readings know nothing of that direction.
    const double theta = (30 + 12 / 60.0 + 34 / 3600.0) * M_PI / 180;
    const double XB = 1000 + 200 * std::cos(theta), YB = 1000 + 200 * std::sin(theta);
    writeReducedObservations(folder(), {sight("A", "P", 0, 100, 0, 1000, 1000), sight("P", "A", 0, 100),
                                        sight("P", "B", 180, 100), sight("B", "P", 0, 100, 0, XB, YB)});
    routes(21, {{NoDirection, {"A", "P", "B"}}});
    EXPECT_FALSE(PositionCheck(folder(), list));
    EXPECT_EQ(site::gs().AbortFlag, 0);
    const auto P = linesStarting("                    P         ");
    ASSERT_EQ(P.size(), 2u);  // once before the direction block, once after
    EXPECT_EQ(P[0].find('('), std::string::npos);
    EXPECT_NE(P[1].find('('), std::string::npos);
    EXPECT_EQ(linesStarting("                   　　　　　補　正　角 = ")[0],
              "                   　　　　　補　正　角 =  +0 12 34.00");
    EXPECT_EQ(linesStarting("                         概算入力方向角 = ")[0], "                         概算入力方向角 =  30  0  0.00");
    EXPECT_EQ(linesStarting("                         確定入力方向角 = ")[0], "                         確定入力方向角 =  30 12 34.00");
    const auto A = linesStarting(std::string(20, ' ') + "A" + std::string(25, ' ') + "( 30 12 34)");
    ASSERT_EQ(A.size(), 1u);
    EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(atColumn(A[0], 85))));
    EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(atColumn(A[0], 102))));
    // 20 + 4·√200 = 76.6 mm.
    EXPECT_EQ(listLine("   1"), "   1      --      --     0.000   0.076  ○");
    EXPECT_NE(linesStarting("                許　容　値 =")[0].find("閉合比 = 1/ ∞ "), std::string::npos);
    EXPECT_EQ(readAccuracyRecord(folder(), 1).AngleCount, 3);
    EXPECT_EQ(readAccuracyRecord(folder(), 1).SideCount, 2);
    // Only the last pass stores: P at its oriented place.
    const auto rec = readReducedObservations(folder());
    EXPECT_NEAR(rec[1].StationX, 1000 + 100 * std::cos(theta), 0.0006);
    EXPECT_EQ(readComputedNewPoints(folder()), std::vector<std::string>{"P"});
    // No tied direction: no footnote, the flag stays 0.
    EXPECT_EQ(readOldRegulationFlag(folder()), 0);
}

TEST_F(PositionCheckTest, ADataErrorStopsTheRunNamesTheRouteAndStillWritesTheGradeFile) {
    const struct {
        const char* what;
        int type;
        std::vector<std::string> rows;
        std::vector<std::string> lines;
    } cases[] = {
        {"missing sight", Tied, {"K0", "A", "P", "Y", "K1"},
         {" 点検路線 2 の測点名[ P ]", "                    視準点名[ Y ]", " は、観測データに有りません。"}},
        {"not a loop", Closed, {"K0", "A", "P", "B", "K1"}, {" 点検路線 2 は「閉合路線」ではありません。"}},
        {"unobserved end", OneDirection, {"K0", "A", "P", "Z"}, {" 点検路線 2 の測点名[ Z ]", " は、観測データに有りません。"}},
        // A leg measured in neither direction is no leg of nought metres.
        {"no distance", Tied, {"K0", "A", "P", "B", "K1"},
         {" 点検路線 2 の測点名[ P ]", "                    視準点名[ B ]", " は、観測距離が有りません。"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        list.clear();
        network(std::string(c.what) == "no distance" ? 0 : 100);
        routes(3, {{Open, {"K0", "A", "P"}}, {c.type, c.rows}, {Tied, {"K0", "A", "P", "B", "K1"}}});
        for (const char* f : {kAccuracyRecordFile, kOldRegulationFile})
            if (std::filesystem::exists(folder() / f)) text::removeFile(folder() / f);
        const auto box = PositionCheck(folder(), list);
        ASSERT_TRUE(box);
        EXPECT_EQ(*box, "点検路線  2  データエラー  計算結果を参照してください。");
        EXPECT_EQ(site::gs().AbortFlag, 1);
        auto at = std::find(list.begin(), list.end(), "  ** データエラー **");
        ASSERT_NE(at, list.end());
        EXPECT_EQ(std::vector<std::string>(at + 2, at + 2 + static_cast<long>(c.lines.size())), c.lines);
        EXPECT_EQ(list.back(), " [点検計算データ]を再チェックしてください。");
        // Route 1 was computed, route 3 never was.
        EXPECT_EQ(list[8], "   1    Open");
        EXPECT_EQ(readAccuracyRecord(folder(), 3).RouteType, 0);
        EXPECT_EQ(text::readBytes(folder() / kAdjustmentKindFile), "0,3\r\n");
        // The old-regulation flag heads the tables of the accuracy-control records: it goes
        // with them, and a stopped run replaces neither.
        EXPECT_FALSE(std::filesystem::exists(folder() / kOldRegulationFile));
    }
}

// A route file that cannot be read names no grade: the grade file and the old-regulation
// flag of the run before stay as they were.
TEST_F(PositionCheckTest, ARouteFileThatCannotBeReadLeavesTheGradeAndTheFlagOfTheRunBefore) {
    network(100.107, 2, 359.5959);
    routes(2, {{Tied, {"K0", "A", "P", "B", "K1"}}});
    ASSERT_FALSE(PositionCheck(folder(), list));
    const std::string grade = text::readBytes(folder() / kAdjustmentKindFile);
    const std::string flag = text::readBytes(folder() / kOldRegulationFile);
    ASSERT_EQ(grade, "0,2\r\n");
    const std::string routeBytes = text::readBytes(folder() / kHorizontalRouteFile);
    for (const std::string& damaged : {routeBytes.substr(0, routeBytes.size() / 2), std::string()}) {
        text::atomicWrite(folder() / kHorizontalRouteFile, damaged);
        list.clear();
        EXPECT_THROW(PositionCheck(folder(), list), text::RuntimeError);
        EXPECT_EQ(site::gs().AbortFlag, 1);
        EXPECT_EQ(text::readBytes(folder() / kAdjustmentKindFile), grade);
        EXPECT_EQ(text::readBytes(folder() / kOldRegulationFile), flag);
    }
}

// A run that stops leaves the report, the list of computed new points, the
// accuracy-control records and the approximate values of the run before byte for byte,
// whatever stopped it; a run that goes through replaces them together.
TEST_F(PositionCheckTest, AStoppedRunLeavesTheReportAndRecordsOfTheRunBefore) {
    network(100.107, 2, 359.5959);
    routes(2, {{Tied, {"K0", "A", "P", "B", "K1"}}});
    ASSERT_FALSE(PositionCheck(folder(), list));
    ASSERT_EQ(site::gs().AbortFlag, 0);
    const std::vector<std::string> outputs{kReportFile, kComputedNewPointFile, kAccuracyRecordFile, kOldRegulationFile};
    const auto state = [&] {
        std::map<std::string, std::string> m;
        for (const auto& f : outputs) m[f] = text::readBytes(folder() / f);
        return m;
    };
    const std::map<std::string, std::string> before = state();
    const std::string routeBytes = text::readBytes(folder() / kHorizontalRouteFile);
    const std::string newPoints = text::readBytes(folder() / kNewPointListFile);
    // Other observations: a run that went through would change the report, the records
    // and the approximate values.
    network(100.2, 2, 359.5959);
    const std::string observations = text::readBytes(folder() / kReducedObservationFile);
    const struct Case {
        const char* name;
        std::function<void()> spoil;
        bool fullDisk;
    } cases[] = {
        {"data error in the second route",
         [&] { routes(2, {{Tied, {"K0", "A", "P", "B", "K1"}}, {Tied, {"K0", "A", "P", "Y", "K1"}}}); }, false},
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
                testing_support::FileSizeLimit full(before.at(kReportFile).size() / 2);
                failed = PositionCheck(folder(), list).has_value();
            } else {
                failed = PositionCheck(folder(), list).has_value();
            }
        } catch (const text::RuntimeError&) {
            failed = true;
        }
        EXPECT_TRUE(failed);
        EXPECT_EQ(site::gs().AbortFlag, 1);
        EXPECT_EQ(state(), before);
        EXPECT_EQ(text::readBytes(folder() / kReducedObservationFile), observations);
        text::atomicWrite(folder() / kHorizontalRouteFile, routeBytes);
        text::atomicWrite(folder() / kNewPointListFile, newPoints);
    }
    list.clear();
    ASSERT_FALSE(PositionCheck(folder(), list));
    for (const auto& f : {kReportFile, kAccuracyRecordFile}) EXPECT_NE(text::readBytes(folder() / f), before.at(f)) << f;
    EXPECT_NE(text::readBytes(folder() / kReducedObservationFile), observations);
}

// A route of absurd length has a tolerance no integer holds: it is held at the largest,
// which the check refuses, never converted out of range.
TEST(PositionCheckClosure, AToleranceBeyondTheIntegersIsHeldAtTheLargest) {
    const struct {
        int grade, type;
        double metres;
    } cases[] = {{2, Tied, 1e12}, {2, Closed, 1e300}, {21, OneDirection, 1e300}, {26, Closed, std::numeric_limits<double>::infinity()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.grade) + " / " + std::to_string(c.metres));
        EXPECT_EQ(tolerancesOf(c.grade, c.type, 4, 3, c.metres, false).positionMm, std::numeric_limits<int>::max());
    }
}

// A leg typed kilometres off gives a closure and a tolerance no millimetre count holds: the
// run stops naming the check route, and the report and records of the run before stay.
TEST_F(PositionCheckTest, AClosureBeyondTheMillimetresIsRefusedNamingTheRoute) {
    network(100.107, 2, 359.5959);
    routes(2, {{Tied, {"K0", "A", "P", "B", "K1"}}});
    ASSERT_FALSE(PositionCheck(folder(), list));
    const std::string report = text::readBytes(folder() / kReportFile);
    const std::string records = text::readBytes(folder() / kAccuracyRecordFile);
    for (const double PB : {1e12, 1e300}) {
        SCOPED_TRACE(PB);
        network(PB, 2, 359.5959);
        list.clear();
        try {
            PositionCheck(folder(), list);
            ADD_FAILURE() << "checked";
        } catch (const text::RuntimeError& e) {
            EXPECT_EQ(e.number(), text::err::Overflow);
            EXPECT_EQ(e.description(),
                      "オーバーフローしました。\n点検路線 1 の位置の閉合差が大きすぎます。路線の距離と観測値を確かめてください。");
        }
        EXPECT_EQ(text::readBytes(folder() / kReportFile), report);
        EXPECT_EQ(text::readBytes(folder() / kAccuracyRecordFile), records);
    }
}

TEST_F(PositionCheckTest, AnEmptyRouteListGivesTheHeadingsAndTheEndOnly) {
    network(100);
    routes(22, {});
    writeLines(kOldRegulationFile, {" 1 "});
    EXPECT_FALSE(PositionCheck(folder(), list));
    EXPECT_EQ(list, (std::vector<std::string>{"", " 甲２地籍図根多角測量", "", " 水平位置の点検計算 結果", "",
                                              " 点検   方  向  角       水 平 位 置", " 路線  閉合差  許容値   閉合差  許容値 判定",
                                              "            ″      ″    m       m", "", " 水平位置の点検計算が正常終了しました。", ""}));
    EXPECT_EQ(report(), std::vector<std::string>{""});
    EXPECT_EQ(readOldRegulationFlag(folder()), 0);
    EXPECT_TRUE(readComputedNewPoints(folder()).empty());
}

TEST_F(PositionCheckTest, AMissingObservationFileIsAFaultAfterWhichTheGradeIsStillWritten) {
    routes(4, {});
    EXPECT_THROW(PositionCheck(folder(), list), text::RuntimeError);
    EXPECT_EQ(site::gs().AbortFlag, 1);
    EXPECT_EQ(text::readBytes(folder() / kAdjustmentKindFile), "0,4\r\n");
    EXPECT_EQ(readOldRegulationFlag(folder()), 0);
}

TEST_F(PositionCheckTest, TheSeventeenthStationLineStartsANewPage) {
    // An open route of 20 stations straight along +X from A.
    std::vector<ReducedObservation> recs{sight("A", "K0", 0, 0, 270, 1000, 1000), sight("A", "S1", 90, 10, 0, 1000, 1000)};
    std::vector<std::string> rows{"K0", "A"};
    std::vector<std::string> names{"A"};
    for (int i = 1; i <= 20; ++i) names.push_back("S" + std::to_string(i));
    for (size_t i = 1; i < names.size(); ++i) {
        rows.push_back(names[i]);
        recs.push_back(sight(names[i].c_str(), names[i - 1].c_str(), 0, 10));
        if (i + 1 < names.size()) recs.push_back(sight(names[i].c_str(), names[i + 1].c_str(), 180, 10));
    }
    writeReducedObservations(folder(), recs);
    routes(3, {{Open, rows}});
    EXPECT_FALSE(PositionCheck(folder(), list));
    const auto rep = report();
    // The start orientation line counts: A and S1 to S15 fill the first page.
    const auto page2 = std::find(rep.begin(), rep.end(), "\f");
    ASSERT_NE(page2, rep.end());
    EXPECT_TRUE((page2 - 2)->starts_with("                    S15       "));
    EXPECT_NE((page2 + 1)->find("Page   2"), std::string::npos);
    EXPECT_TRUE((page2 + 9)->starts_with("                    S16       "));
    EXPECT_EQ(site::gs().PageNo, 3);
}

}  // namespace
}  // namespace zv::control::bas_T_Suihei
