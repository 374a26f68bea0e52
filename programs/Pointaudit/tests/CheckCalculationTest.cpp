// The check calculation against hand-worked figures: the reduction of a slope distance
// and its height difference, the comparison with what the registered coordinates give,
// the tolerances at their limits, and the books and records a run leaves.
#include "bas_KitiTrv_Hikakuhyo.h"
#include "bas_KitiTrv_Keisan.h"
#include "FaultInjection.h"
#include "HostileFiles.h"
#include "PointauditFixture.h"
#include "text/RuntimeError.h"

#include <algorithm>
#include <cmath>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>

namespace zv::pointaudit::testing {
namespace {

namespace K = bas_KitiTrv_Keisan;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST(CheckReduction, WorkedSlopeDistance)
{
    // 523.456 m at +2°30'15", instrument 1.450 m, target 1.600 m.
    const auto r = K::ReduceObservation(1.450, 2.3015, 1.600, 523.456);
    EXPECT_NEAR(r.D, 522.95612, 0.000005);
    EXPECT_DOUBLE_EQ(r.dh, 22.740);   // 22.739508 before rounding
}

// One row of the judgement table: four tolerances, measured values against computed ones, and the
// expected differences and verdict. S1 and V are in millimetres, S2 divides the distance, and A is
// in seconds; distances and heights are in metres, angles in decimal degrees. The value -100
// stands for a tolerance or height that is not in use.
struct JudgeCase {
    const char* what;
    int16_t S1, S2, A, V;
    double Sm, Sc, observed, computed, dhm, dHc;
    double dS, tolerance;
    int32_t dA;
    bool passes;
};

class CheckJudgement : public ::testing::TestWithParam<JudgeCase> {};

TEST_P(CheckJudgement, DifferencesAndVerdict)
{
    const JudgeCase& c = GetParam();
    const K::Settings s{0, 0, c.S1, c.S2, c.A, c.V};
    const auto r = K::CompareAndJudge(s, c.Sm, c.Sc, c.observed, c.computed, c.dhm, c.dHc);
    EXPECT_NEAR(r.dS, c.dS, 1e-9);
    EXPECT_NEAR(r.distanceTolerance, c.tolerance, 1e-12);
    EXPECT_EQ(r.dA, c.dA);
    EXPECT_EQ(r.passes, c.passes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CheckJudgement,
    ::testing::Values(
        JudgeCase{"worked within 20 mm", 20, -100, 60, -100, 522.949, 522.960, 0, 0, -100, -100, -0.011, 0.020, 0, true},
        JudgeCase{"worked beyond 20 mm", 20, -100, 60, -100, 522.949, 522.975, 0, 0, -100, -100, -0.026, 0.020, 0, false},
        JudgeCase{"distance equal to its tolerance", 20, -100, 60, -100, 100.020, 100.000, 0, 0, -100, -100, 0.020, 0.020,
                  0, true},
        JudgeCase{"one millimetre over", 20, -100, 60, -100, 100.021, 100.000, 0, 0, -100, -100, 0.021, 0.020, 0, false},
        JudgeCase{"ratio rounded down to mm", -100, 5000, 60, -100, 523.560, 523.456, 0, 0, -100, -100, 0.104, 0.104, 0,
                  true},
        JudgeCase{"angle equal to its tolerance", 20, -100, 60, -100, 50, 50, 10 + 60 / 3600.0, 10, -100, -100, 0, 0.020,
                  60, true},
        JudgeCase{"angle one second over", 20, -100, 60, -100, 50, 50, 10 + 61 / 3600.0, 10, -100, -100, 0, 0.020, 61,
                  false},
        JudgeCase{"observed just east of north, computed just west", 20, -100, 60, -100, 50, 50, 2 / 3600.0,
                  360 - 4 / 3600.0, -100, -100, 0, 0.020, 6, true},
        JudgeCase{"observed just west of north, computed just east", 20, -100, 60, -100, 50, 50, 360 - 30 / 3600.0,
                  40 / 3600.0, -100, -100, 0, 0.020, -70, false},
        JudgeCase{"height equal to its tolerance", 20, -100, 60, 100, 50, 50, 0, 0, 22.100, 22.000, 0, 0.020, 0, true},
        JudgeCase{"height over its tolerance", 20, -100, 60, 100, 50, 50, 0, 0, 22.740, 22.000, 0, 0.020, 0, false},
        JudgeCase{"height off ignores dV", 20, -100, 60, -100, 50, 50, 0, 0, 25.000, 22.000, 0, 0.020, 0, true}),
    [](const auto& info) {
        // Test names may hold letters, digits and underscores, so other characters become
        // underscores: "worked within 20 mm" gives worked_within_20_mm. The names must still be
        // distinct after this, or GoogleTest refuses the suite.
        std::string n;
        for (char ch : std::string(info.param.what))
            n += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return n;
    });

// No tolerance can be formed when the ratio is 0 or the result leaves 16 bits: 40000 m / 1 is 40
// 000 000 mm, far above 32767. Both must surface as a numbered fault and not as a verdict.
TEST(CheckJudgementFaults, RatioOfZeroOrBeyondSixteenBitsIsARuntimeFault)
{
    const K::Settings zero{0, 0, -100, 0, 60, -100};
    try {
        K::CompareAndJudge(zero, 10, 10, 0, 0, 0, 0);
        FAIL() << "a ratio of 0 went through";
    } catch (const text::RuntimeError& e) {
        EXPECT_EQ(e.number(), text::err::DivisionByZero);
    }
    const K::Settings one{0, 0, -100, 1, 60, -100};
    try {
        K::CompareAndJudge(one, 40000, 40000, 0, 0, 0, 0);   // 40 000 000 mm
        FAIL() << "a tolerance beyond 16 bits went through";
    } catch (const text::RuntimeError& e) {
        EXPECT_EQ(e.number(), text::err::Overflow);
    }
}

// The second line shows the fixed widths: dA has four columns, and 123456 is cut to 1234 instead
// of pushing the rest to the right. The last argument decides whether dV is printed or its columns
// are left blank.
TEST(CheckListLine, ColumnsOfAPassAndOfAFailWithoutHeights)
{
    K::Comparison pass{-0.011, 0, 0, 0.02, true};
    EXPECT_EQ(K::ListLine("S", "P", pass, false), "S          P         -0.011   0         ◯ ");
    K::Comparison fail{0.105, 123456, 0.74, 0.02, false};
    EXPECT_EQ(K::ListLine("S", "P", fail, true), "S          P          0.1051234  0.740  × ");
}

// Station S with its reference direction P (the worked observation), Q due east, P
// again without a distance, and N1 a hair west of north.
class CheckRun : public PointauditTest {
protected:
    void SetUp() override
    {
        // Plane system 9. Known points are given as name, north, east and height, so P lies
        // 522.9077 m due north of S and 22 m higher.
        install(9);
        registerKnown({{"S", 0, 0, 35}, {"P", 522.9077, 0, 57}, {"Q", 0, 300, 40}, {"N1", 500, -0.01, 35}});
        // The slope distances of Q and N1 reduce to what the coordinates give. For Q that is 300 /
        // 0.9999 = 300.030, and its 300.0335 shrinks by about 3.5 mm at a mean height of 37.5 m
        // plus 36.5 m of geoid height.
        writeObservations({{"S",
                            "1.450",
                            {{"P", "0.0000", "2.3015", "1.600", "523.456"},
                             {"Q", "90.0010", "0.0000", "1.450", "300.0335"},
                             {"P", "45.0000", "0.0000", "1.600", ""},
                             {"N1", "0.0002", "0.0000", "1.450", "500.0556"}}}});
    }
    // Runs with 20 mm, 60 seconds and no mean height. Given as 0, the mean height is taken from
    // the two points, (35 + 57) / 2 = 46 for S to P, and the geoid height of 36.5 is added to it.
    K::Outcome run(int16_t V, std::vector<std::string>& list)
    {
        return K::CheckCalculation(siteFolder(), {0, 36.5, 20, -100, 60, V}, list);
    }
    bas_KitiTrv_Hikakuhyo::CheckRecords records() const
    {
        return bas_KitiTrv_Hikakuhyo::readCheckRecords(sitePath(K::kRecordFile));
    }
};

TEST_F(CheckRun, RecordsOfEveryMeasuredDirectionWithTheHeightCheckOff)
{
    std::vector<std::string> list;
    EXPECT_EQ(run(-100, list).abortFlag, 0);
    const auto r = records();
    EXPECT_EQ(r.S1, 20);
    EXPECT_EQ(r.S2, -100);
    EXPECT_EQ(r.A, 60);
    EXPECT_EQ(r.V, -100);
    ASSERT_EQ(r.records.size(), 3u);   // P without a distance is not compared

    const auto& p = r.records[0];
    EXPECT_EQ(p.backsight, "P");
    EXPECT_EQ(p.station, "S");
    EXPECT_EQ(p.target, "P");
    EXPECT_DOUBLE_EQ(p.Sm, 522.949);   // 522.95612 · R / (R + 46 + 36.5)
    EXPECT_DOUBLE_EQ(p.Sc, 522.960);   // 522.9077 / 0.9999
    EXPECT_NEAR(p.dS, -0.011, 1e-9);
    EXPECT_DOUBLE_EQ(p.distanceTolerance, 0.020);
    EXPECT_EQ(p.observedAngle, 0);
    EXPECT_EQ(p.computedAngle, 0);
    EXPECT_EQ(p.dA, 0);
    // With the height check off both heights are recorded as -100 and dV as 0, so no height
    // difference can fail the direction.
    EXPECT_EQ(p.measuredDh, -100);
    EXPECT_EQ(p.computedDh, -100);
    EXPECT_EQ(p.dV, 0);

    const auto& q = r.records[1];
    EXPECT_EQ(q.backsight, "P");
    EXPECT_EQ(q.target, "Q");
    EXPECT_DOUBLE_EQ(q.Sm, 300.030);
    EXPECT_DOUBLE_EQ(q.Sc, 300.030);
    // Entered as 90.0010, that is 90°00'10", and recorded in decimal degrees; 10" more than the
    // computed 90°.
    EXPECT_NEAR(q.observedAngle, 90 + 10 / 3600.0, 1e-9);
    EXPECT_NEAR(q.computedAngle, 90, 1e-9);
    EXPECT_EQ(q.dA, 10);

    // N1 lies 0.01 m west over 500 m, about 4" before north. Observed at 2", it must differ by 2 -
    // (-4) = 6 and not by nearly a full circle.
    const auto& n = r.records[2];
    EXPECT_EQ(n.target, "N1");
    EXPECT_DOUBLE_EQ(n.Sc, 500.050);
    EXPECT_NEAR(n.computedAngle, 360 - 4 / 3600.0, 1e-9);   // 359°59'56"
    EXPECT_EQ(n.dA, 6);

    EXPECT_THAT(list, ElementsAre("", " ＊ 既設基準点 点検観測の計算", "", "観測点     視準点      dS    dA   dV   判定",
                                  "                       m      ″  m",
                                  "S          P         -0.011   0         ◯ ",
                                  "S          Q          0.000  10         ◯ ",
                                  "S          N1         0.000   6         ◯ ", "", " 正常に計算されました。", ""));
}

// The registered heights give 57 - 35 = 22.000 and the observation 22.740, so dV is 0.740 against
// a tolerance of 0.100. The verdict is a cross, yet abortFlag stays 0: a direction out of
// tolerance is a result and not a stopped run.
TEST_F(CheckRun, HeightCheckOnComparesTheTrigonometricHeight)
{
    std::vector<std::string> list;
    EXPECT_EQ(run(100, list).abortFlag, 0);
    const auto p = records().records.at(0);
    EXPECT_DOUBLE_EQ(p.measuredDh, 22.740);
    EXPECT_DOUBLE_EQ(p.computedDh, 22.000);
    EXPECT_NEAR(p.dV, 0.740, 1e-9);
    EXPECT_EQ(list.at(5), "S          P         -0.011   0  0.740  × ");
}

TEST_F(CheckRun, BooksShowTheWorkedDirectionAndBlankTheUnmeasuredOne)
{
    std::vector<std::string> list;
    run(100, list);
    const auto sd = siteLines(K::kCheckBookFile);
    ASSERT_GE(sd.size(), 14u);
    EXPECT_EQ(sd[0], "");
    EXPECT_EQ(sd[1], "");   // the first page starts with two empty lines
    EXPECT_EQ(sd[2], std::string(145, ' ') + "Page   1");
    // The mean height was given as 0 and prints as blanks, while the geoid height on the next line
    // is shown.
    EXPECT_EQ(sd[6], std::string(18, ' ') + "Area =  9" + std::string(105, ' ') + "平均標高 =          ");
    EXPECT_EQ(sd[7], std::string(128, ' ') + "平均ｼﾞｵｲﾄﾞ高 =    36.500");
    // Columns: names in 10, ih 7.3, angles as d m s in 10, the vertical angle signed in 9,
    // th 7.3, sd 8.3, the reference height 9.3, Sm and dh 8.3.
    EXPECT_EQ(sd[10], "                  S              1.450      P               0  0  0     + 2 30 15      1.600      "
                      "523.456       57.000     522.949      22.740");
    // P again without a distance: no distance, reference height, Sm or dh.
    EXPECT_EQ(sd[12], std::string(44, ' ') + "P              45  0  0       0  0  0      1.600" + std::string(50, ' '));
    const auto st = siteLines(K::kComputedBookFile);
    ASSERT_GE(st.size(), 14u);
    EXPECT_EQ(st[10], "        S                 0.000        0.000    35.000    P               522.908        0.000    "
                      "57.000       0  0  0    522.960     0  0  0     22.000");
    // Its computed line: no station columns, no distance, no height difference; the
    // computed angle of the reference point itself is 0.
    EXPECT_EQ(st[12], std::string(58, ' ') + "P               522.908        0.000    57.000       0  0  0" +
                          std::string(16, ' ') + "0  0  0" + std::string(11, ' '));
}

// X is not a registered point, so the run stops there: P before it stays recorded, and neither the
// Q after it nor the second station is compared.
TEST_F(CheckRun, AnUnregisteredPointStopsTheRunKeepingTheRecordsBeforeIt)
{
    writeObservations({{"S",
                        "1.450",
                        {{"P", "0.0000", "2.3015", "1.600", "523.456"},
                         {"X", "90.0010", "0.0000", "1.450", "300.0335"},
                         {"Q", "90.0010", "0.0000", "1.450", "300.0335"}}},
                       {"Q", "1.500", {{"S", "0.0000", "0.0000", "1.500", "300.000"}}}});
    std::vector<std::string> list;
    EXPECT_EQ(run(-100, list).abortFlag, 1);
    EXPECT_THAT(list, Contains(" 測点[ X ]座標 File 未登録"));
    EXPECT_THAT(std::vector<std::string>(list.end() - 3, list.end()), ElementsAre("", " 計算を中止します。", ""));
    const auto r = records();
    ASSERT_EQ(r.records.size(), 1u);
    EXPECT_EQ(r.records[0].target, "P");
}

// The two books and the records replace those of the run before together: a full disk
// at any of them leaves all three as they were and is thrown as one full-disk fault.
TEST_F(CheckRun, AFullDiskReplacesTheBooksAndTheRecordsTogetherOrNotAtAll)
{
    std::vector<std::string> list;
    ASSERT_EQ(run(-100, list).abortFlag, 0);
    const char* const outputs[] = {K::kComputedBookFile, K::kCheckBookFile, K::kRecordFile};
    std::map<std::string, std::string> made;
    std::vector<size_t> sizes;
    for (const char* f : outputs) {
        made[f] = testing_support::fileBytes(sitePath(f));
        sizes.push_back(made[f].size());
    }
    std::sort(sizes.begin(), sizes.end());
    ASSERT_LT(sizes.front(), sizes.back());
    // By size, the first limit lets the smallest file through, the second also the middle one, and
    // the third misses the largest by a single byte.
    for (const size_t limit : {sizes.front(), sizes[1], sizes.back() - 1}) {
        SCOPED_TRACE(limit);
        // Marker texts replace the outputs, as another run on the same data would write the same
        // bytes and an overwrite could not be seen.
        for (const char* f : outputs)
            testing_support::putBytes(sitePath(f), std::string("run before ") + f);
        const auto before = testing_support::treeState(siteFolder());
        try {
            // Lives in the try block alone, so the limit is gone before the folder is compared and
            // the next marker texts are written.
            testing_support::FileSizeLimit full(limit);
            run(-100, list);
            ADD_FAILURE() << "the run went through";
        } catch (const text::RuntimeError& e) {
            EXPECT_EQ(e.number(), text::err::DiskFull);
        }
        EXPECT_TRUE(testing_support::treeState(siteFolder()) == before) << "all old";
    }
    // With room again the same data gives the same bytes as at first, so the failed runs have left
    // nothing behind that alters a later one.
    ASSERT_EQ(run(-100, list).abortFlag, 0);
    for (const char* f : outputs)
        EXPECT_EQ(testing_support::fileBytes(sitePath(f)), made[f]) << f;
}

// On a real disk that fills up the three files count together: whichever is written last
// does not fit, and the two before it stay those of the run before as well.
TEST_F(CheckRun, ASmallDiskFillingAtAnyOfTheFilesLeavesAllThreeOld)
{
    std::vector<std::string> list;
    ASSERT_EQ(run(-100, list).abortFlag, 0);
    const char* const outputs[] = {K::kComputedBookFile, K::kCheckBookFile, K::kRecordFile};
    std::vector<std::uintmax_t> sizes;
    for (const char* f : outputs) {
        sizes.push_back(testing_support::fileBytes(sitePath(f)).size());
        testing_support::putBytes(sitePath(f), std::string("run before ") + f);
    }
    const auto before = testing_support::treeState(siteFolder());
    for (const std::uintmax_t free : testing_support::fillingFreeSizes(sizes)) {
        SCOPED_TRACE(free);
        testing_support::SmallDisk disk(siteFolder(), free);
        if (!disk.available())
            GTEST_SKIP() << "this machine does not let a test mount a small disk";
        EXPECT_EQ(testing_support::errorNumberOf([&] { run(-100, list); }), text::err::DiskFull);
        EXPECT_TRUE(testing_support::treeState(siteFolder()) == before) << "all old";
    }
}

TEST_F(CheckRun, ABlockWithoutItsClosingRowIsARuntimeFaultAndKeepsTheRunBefore)
{
    std::vector<std::string> list;
    ASSERT_EQ(run(-100, list).abortFlag, 0);
    auto lines = siteLines(control::kKnownPointCheckDataFile);
    lines.pop_back();
    text::atomicWriteLines(sitePath(control::kKnownPointCheckDataFile), lines);
    // Taken after the file is cut, so the comparison sees what the run changed and not what the
    // test did.
    const auto before = testing_support::treeState(siteFolder());
    EXPECT_EQ(testing_support::expectRefusedNamingLine([&] { run(-100, list); }, "KitiTrv_Data.dat", lines.size(), ""),
              "（測点の途中でファイルが終わっています）");
    EXPECT_TRUE(testing_support::treeState(siteFolder()) == before);
}

// A data file that ends before its three header lines, or holds nothing at all, was cut:
// it is refused naming its last line, and the books and records of the run before stay,
// never replaced by books without a single observation.
TEST_F(CheckRun, ADataFileCutInsideItsHeaderIsRefusedAndKeepsTheRunBefore)
{
    std::vector<std::string> list;
    ASSERT_EQ(run(-100, list).abortFlag, 0);
    const auto lines = siteLines(control::kKnownPointCheckDataFile);
    for (size_t kept : {0u, 1u, 2u}) {
        SCOPED_TRACE(kept);
        text::atomicWriteLines(sitePath(control::kKnownPointCheckDataFile),
                               std::vector<std::string>(lines.begin(), lines.begin() + static_cast<long>(kept)));
        const auto before = testing_support::treeState(siteFolder());
        EXPECT_EQ(testing_support::expectRefusedNamingLine([&] { run(-100, list); },
                                                           "KitiTrv_Data.dat", kept == 0 ? 1 : kept, ""),
                  "（見出しの途中でファイルが終わっています）");
        EXPECT_TRUE(testing_support::treeState(siteFolder()) == before);
    }
}

TEST_F(CheckRun, ABlockStartsANewPageOnceAPageHoldsMoreThanTwentyFourLines)
{
    // One reference direction and 25 sights without a distance make a block of 26; the 25 are not
    // compared but still take a line each in the books.
    std::vector<Sight> many{{"P", "0.0000", "0.0000", "1.600", "523.456"}};
    for (int i = 0; i < 25; ++i)
        many.push_back({"P", "10.0000", "0.0000", "1.600", ""});
    writeObservations({{"S", "1.450", many}, {"S", "1.450", {{"Q", "0.0000", "0.0000", "1.450", "300.0335"}}}});
    std::vector<std::string> list;
    EXPECT_EQ(run(-100, list).abortFlag, 0);
    for (const char* book : {K::kCheckBookFile, K::kComputedBookFile}) {
        const auto lines = siteLines(book);
        // 2 empty lines, 8 head lines, 26 directions and the closing empty line.
        ASSERT_GT(lines.size(), 38u) << book;
        // 2 + 8 + 26 + 1 lines fill indexes 0 to 36. The block itself is not split after 24 lines;
        // the form feed at 37 comes before the next station. The new page then has one empty line,
        // with its number at 39.
        EXPECT_EQ(lines[37], "\f") << book;
        EXPECT_EQ(lines[38], "") << book;
        EXPECT_EQ(lines[39], std::string(145, ' ') + "Page   2") << book;
    }
}

TEST_F(CheckRun, PlaneSystemZeroNeitherReducesNorShowsMeanHeights)
{
    install(0);
    registerKnown({{"A", 0, 0, 10}, {"B", 100, 0, 10}});
    writeObservations({{"A", "1.500", {{"B", "0.0000", "0.0000", "1.500", "100.000"}}}});
    std::vector<std::string> list;
    EXPECT_EQ(K::CheckCalculation(siteFolder(), {50, 36.5, 20, -100, 60, 100}, list).abortFlag, 0);
    const auto b = records().records.at(0);
    EXPECT_DOUBLE_EQ(b.Sm, 100.000);
    EXPECT_DOUBLE_EQ(b.Sc, 100.000);
    const auto st = siteLines(K::kComputedBookFile);
    EXPECT_EQ(st.at(6), std::string(8, ' ') + "Area =  0" + std::string(115, ' ') + "平均標高 =          ");
    EXPECT_EQ(st.at(7), std::string(128, ' ') + "平均ｼﾞｵｲﾄﾞ高 =          ");
}

TEST_F(CheckRun, TheLowerNumberedOfTwoEquallyNamedPointsIsUsed)
{
    // Adds a second P under a higher number, far from the first. Were it used, the computed
    // distance would be about 1413 m and not 522.960.
    registerKnown({{"P", 999, 999, 0}}, 10);
    std::vector<std::string> list;
    run(-100, list);
    EXPECT_DOUBLE_EQ(records().records.at(0).Sc, 522.960);
}

}  // namespace
}  // namespace zv::pointaudit::testing
