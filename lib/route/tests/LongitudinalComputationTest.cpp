// The two longitudinal computations on small surveys whose figures are worked by hand in
// the fixture: closures, their distribution over the setups, the closing point landing
// on its known height, forward against return, and the rows of the result files.
#include "LongitudinalSurveys.h"
#include "route/bas_IndiprofileKeisan.h"
#include "route/bas_RoadprofileKeisan.h"
#include "route/ProfileFiles.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/Cp932.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <cctype>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace zv::route {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using zv::testing_support::fileBytes;
using zv::testing_support::TempFolder;

std::vector<std::string> fileLines(const std::filesystem::path& p) { return text::readLines(p); }

// The first line of a book whose text from `at` begins with `name` followed by a blank.
std::string rowOf(const std::vector<std::string>& lines, size_t at, const std::string& name)
{
    for (const auto& l : lines)
        if (l.size() > at + name.size() && l.compare(at, name.size(), name) == 0 && l[at + name.size()] == ' ')
            return l;
    return {};
}

struct Asked {
    std::vector<std::pair<std::string, std::string>> questions;
    bool answer = true;
    ProfileConfirm confirm()
    {
        return [this](const std::string& title, const std::string& text) {
            questions.emplace_back(title, text);
            return answer;
        };
    }
};

// A site folder of its own, the closure questions answered from `asked`, and the
// computation `Compute` run over it.
template <ProfileOutcome (*Compute)(const std::filesystem::path&, int16_t, const ProfileConfirm&)>
class ComputationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        site::resetState();
        site::gs().GenbaFolder = folder.path().string() + "/";
    }
    ProfileOutcome run(int16_t tolerance = 5) { return Compute(folder.path(), tolerance, asked.confirm()); }
    std::filesystem::path file(const char* name) const { return folder.path() / name; }
    TempFolder folder;
    Asked asked;
};

class IndirectComputation : public ComputationTest<bas_IndiprofileKeisan::ComputeProfile> {
protected:
    void SetUp() override
    {
        ComputationTest::SetUp();
        testing::writeKnown(folder.path());
    }
    void writeData(std::vector<IndiRoute> routes)
    {
        IndiprofileData d;
        d.workName = "間接の作業";
        d.routes = std::move(routes);
        writeIndiprofileData(folder.path(), d);
    }
};

TEST_F(IndirectComputation, ThreeSetupsClosingFiveMillimetresAreCorrectedMinusTwoMinusOneMinusTwo)
{
    writeData({testing::closingRoute()});
    const ProfileOutcome out = run();
    ASSERT_FALSE(out.error) << out.error->description();
    EXPECT_EQ(out.abort, 0);
    ASSERT_EQ(asked.questions.size(), 1u);
    EXPECT_EQ(asked.questions[0].first, "間接縦断計算");
    EXPECT_THAT(asked.questions[0].second, HasSubstr("往路の閉合差 =  0.005 m"));
    EXPECT_THAT(asked.questions[0].second, HasSubstr("復路の閉合差 =  0.000 m"));

    // Calculation book: name at column 21, correction in 7 columns from 69, height from 78.
    const auto book = fileLines(file("IndiprofileKeisan.txt"));
    struct Row {
        const char* name;
        const char* correction;
        const char* height;
    };
    for (const Row& r : {Row{"TP1", "     -2", "      9.998"}, Row{"TP2", "     -1", "      9.797"},
                         Row{"BM2", "     -2", "     11.000"}}) {
        const std::string line = rowOf(book, 21, r.name);
        ASSERT_GE(line.size(), 89u) << r.name;
        EXPECT_EQ(line.substr(69, 7), r.correction) << line;
        EXPECT_EQ(line.substr(78, 11), r.height) << line;
    }
    // The stake's pile height 0.150 gives its ground height on a KH line.
    EXPECT_THAT(fileBytes(file("IndiprofileKeisan.txt")), HasSubstr(text::toCp932("     10.350   KH= 0.150")));

    EXPECT_THAT(fileLines(file("IndiprofileKekka.sav")),
                ElementsAre("間接の作業",
                            "BM1            ,            ,           ,     10.000,",
                            "No.0           ,       0.000,      10.35,     10.503,",
                            "               ,      50.000,           ,           ,",
                            "No.1           ,      20.000,      10.30,     10.300,",
                            "               ,      70.000,           ,           ,",
                            "BM2            ,            ,           ,     11.000,"));
    EXPECT_THAT(fileLines(file("JyudanKekka.sav")),
                ElementsAre("路線名 ： R1",
                            "BM1            ,            ,           ,     10.000,",
                            "No.0           ,       0.000,      10.35,     10.503,",
                            "               ,      50.000,           ,           ,",
                            "No.1           ,      20.000,      10.30,     10.300,",
                            "               ,      70.000,           ,           ,",
                            "BM2            ,            ,           ,     11.000,", ",,,,"));
    // Forward 10.500 against return 10.506 is 6 mm, above 5; 4 mm is within.
    EXPECT_THAT(out.list, ::testing::Contains("No.0               -0.006     ×"));
    EXPECT_THAT(out.list, ::testing::Contains("No.1               -0.004     ○"));
    EXPECT_EQ(out.list.end()[-2], "間接縦断計算が正常終了しました。");
}

// Whole millimetres of a printed number ("-0.004" is -4), or nothing when the text is none.
std::optional<long> millimetres(std::string t)
{
    t = text::trimmed(t);
    const size_t dot = t.find('.');
    if (t.empty() || dot == std::string::npos || t.size() - dot != 4)
        return std::nullopt;
    const std::string digits = t.substr(0, dot) + t.substr(dot + 1);
    for (size_t i = 0; i < digits.size(); ++i)
        if (!(std::isdigit(static_cast<unsigned char>(digits[i])) || (i == 0 && digits[i] == '-')))
            return std::nullopt;
    return std::stol(digits);
}

// Height differences off the millimetre: the adjustment works from the millimetre values
// the work file holds, so the closures, the corrections and the book's sums agree with them.
TEST_F(IndirectComputation, ClosureIsComputedFromTheMillimetreValues)
{
    writeData({testing::unevenSightsRoute()});
    const ProfileOutcome out = run();
    ASSERT_FALSE(out.error) << out.error->description();
    ASSERT_EQ(asked.questions.size(), 1u);
    EXPECT_THAT(asked.questions[0].second, HasSubstr("往路の閉合差 = -0.004 m"));
    EXPECT_THAT(asked.questions[0].second, HasSubstr("復路の閉合差 =  0.003 m"));

    // One millimetre at each of the four forward setups, the closing point on its known
    // height; the return run's first setup takes -2 of its -3.
    const auto book = fileLines(file("IndiprofileKeisan.txt"));
    struct Row {
        const char* name;
        const char* correction;
        const char* height;
    };
    for (const Row& r : {Row{"TP1", "      1", "     10.501"}, Row{"TP2", "      1", "     10.752"},
                         Row{"TP3", "      1", "     11.003"}, Row{"BM2", "      1", "     11.000"},
                         Row{"TPa", "     -2", "     10.498"}}) {
        const std::string line = rowOf(book, 21, r.name);
        ASSERT_GE(line.size(), 89u) << r.name;
        EXPECT_EQ(line.substr(69, 7), r.correction) << line;
        EXPECT_EQ(line.substr(78, 11), r.height) << line;
    }

    // Each run's point-distance and height-difference columns add up to its summary line.
    const std::string distanceMark = "[点間距離] = ", differenceMark = "[高低差] = ";
    long distances = 0, differences = 0;
    int summaries = 0;
    for (const std::string& l : book) {
        const size_t at = l.find(differenceMark);
        if (at != std::string::npos) {
            const size_t d = l.find(distanceMark);
            ASSERT_NE(d, std::string::npos) << l;
            const auto printedDistance = millimetres(l.substr(d + distanceMark.size(), 8));
            const auto printedDifference = millimetres(l.substr(at + differenceMark.size(), 8));
            ASSERT_TRUE(printedDistance && printedDifference) << l;
            EXPECT_EQ(distances, *printedDistance) << l;
            EXPECT_EQ(differences, *printedDifference) << l;
            distances = differences = 0;
            ++summaries;
            continue;
        }
        if (l.size() < 69)
            continue;
        if (const auto v = millimetres(l.substr(36, 7)))
            distances += *v;
        if (const auto v = millimetres(l.substr(57, 12)))
            differences += *v;
    }
    EXPECT_EQ(summaries, 2);
}

TEST_F(IndirectComputation, AKnownPointSightedWithinAGroupClosesTheRunThere)
{
    writeData({testing::closingRoute()});
    ASSERT_FALSE(run().error);
    const std::string separate = fileBytes(file("IndiprofileKekka.sav"));
    // The return run's first back sight follows the closing sight without a blank row.
    IndiRoute joined = testing::closingRoute();
    ASSERT_TRUE(joined.rows[10].endsSetup());
    joined.rows.erase(joined.rows.begin() + 10);
    writeData({joined});
    const ProfileOutcome out = run();
    ASSERT_FALSE(out.error) << out.error->description();
    EXPECT_EQ(fileBytes(file("IndiprofileKekka.sav")), separate);
    EXPECT_EQ(asked.questions.size(), 2u);
}

TEST_F(IndirectComputation, DataStopsExplainInTheListAndLeaveTheAbortFlagDown)
{
    struct Case {
        const char* what;
        std::function<void(IndiRoute&)> spoil;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases{
        {"unknown first back sight", [](IndiRoute& r) { r.rows[0].target = "BMX"; },
         {"路線名 [ R1 ]", "後視点 [ BMX ] は既知点データにありません。", "", "間接縦断計算を中止します。"}},
        {"route broken between setups", [](IndiRoute& r) { r.rows[4].target = "TPX"; },
         {"路線名 [ R1 ]", "後視点 [ TPX ] は、前視点 [ TP1 ] と", "異なります。  路線がつながりません。", "",
          "間接縦断計算を中止します。"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        IndiRoute route = testing::closingRoute();
        c.spoil(route);
        writeData({route});
        const ProfileOutcome out = run();
        EXPECT_EQ(out.abort, 0);
        EXPECT_FALSE(out.error);
        ASSERT_TRUE(out.notice);
        EXPECT_EQ(out.notice->title, "エラー");
        EXPECT_EQ(out.notice->text, "「計算過程表示」を参照してください。");
        EXPECT_EQ(std::vector<std::string>(out.list.end() - static_cast<long>(c.lines.size()), out.list.end()), c.lines);
        EXPECT_TRUE(asked.questions.empty());
    }
}

TEST_F(IndirectComputation, DecliningTheClosureQuestionAbortsBeforeAnyResultRow)
{
    writeData({testing::closingRoute()});
    asked.answer = false;
    const ProfileOutcome out = run();
    EXPECT_EQ(out.abort, 1);
    // A declined run replaces none of the earlier results.
    for (const char* f : {"IndiprofileKekka.sav", "JyudanKekka.sav", "IndiprofileSyubo.txt"})
        EXPECT_FALSE(std::filesystem::exists(file(f))) << f;
}

TEST_F(IndirectComputation, EveryRouteGetsItsOwnHeadingInTheRuledTableWorkFile)
{
    writeData({testing::closingRoute("R1"), testing::closingRoute("R2")});
    const ProfileOutcome out = run();
    ASSERT_FALSE(out.error) << out.error->description();
    const auto lines = fileLines(file("JyudanKekka.sav"));
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[0], "路線名 ： R1");
    EXPECT_EQ(lines[8], "路線名 ： R2");
    EXPECT_EQ(lines[15], ",,,,");
    EXPECT_EQ(asked.questions.size(), 2u);
}

TEST_F(IndirectComputation, AFaultInTheDataStopsWithTheErrorAndKeepsTheEarlierResults)
{
    writeData({testing::closingRoute("R1"), testing::closingRoute("R2")});
    // A slope distance that is not a number in the second route.
    auto bytes = fileBytes(file("IndiprofileData.dat"));
    const size_t second = bytes.rfind(text::toCp932("No.1"));
    bytes.replace(bytes.find("50.000", second), 6, "5O.000");
    zv::testing_support::putBytes(file("IndiprofileData.dat"), bytes);
    const ProfileOutcome out = run();
    ASSERT_TRUE(out.error);
    EXPECT_EQ(out.error->number(), text::err::TypeMismatch);
    EXPECT_EQ(out.abort, 1);
    // Not the routes before the fault either: the results of the run before stay whole.
    EXPECT_FALSE(std::filesystem::exists(file("IndiprofileKekka.sav")));
}

// A run that never reaches its closing benchmark (the route cut short, the benchmark
// missing from the known points, its name mistyped on the return run) is refused at the
// route's own last line, not at the end of the file, naming the run and the known-point
// file, with no result written.
TEST_F(IndirectComputation, ARunThatNeverReachesItsKnownPointIsRefusedAtTheRoutesLastLine)
{
    IndiRoute cut = testing::closingRoute("R1");
    ASSERT_TRUE(cut.rows[7].endsSetup());
    cut.rows.resize(8);  // the forward run's first two setups: BM2 is never sighted
    IndiRoute mistyped = testing::closingRoute("R1");
    ASSERT_EQ(mistyped.rows[17].target, "BM1");
    mistyped.rows[17].target = "BM 1";   // the return run's closing sight
    const struct {
        const char* what;
        IndiRoute route;
        bool withoutBm2;
        const char* run;
    } cases[] = {
        {"cut short", cut, false, "往路"},
        // Without BM2 the forward run goes on over the return sights and closes on BM1,
        // so the return run is the one left without its benchmark.
        {"closing benchmark not a known point", testing::closingRoute("R1"), true, "復路"},
        {"return run's closing name mistyped", mistyped, false, "復路"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.withoutBm2)
            writeKnownPoints(folder.path(), "作業", {{"BM1", "10.000"}});
        else
            testing::writeKnown(folder.path());
        writeData({c.route, testing::closingRoute("R2")});
        const auto lines = fileLines(file("IndiprofileData.dat"));
        std::size_t second = 0;  // R2's route line, counted from 0; the separator is before it
        for (std::size_t i = 0; i < lines.size() && !second; ++i)
            if (lines[i].find(", R2") != std::string::npos)
                second = i;
        ASSERT_GT(second, 1u);
        const ProfileOutcome out = run();
        ASSERT_TRUE(out.error);
        EXPECT_EQ(out.error->description(), "IndiprofileData.dat の " + std::to_string(second - 1) + " 行目を読めません。（路線名 [ R1 ] " +
                                                c.run + "の観測が既知点に届く前に終わっています。終点の既知点が TS_JyuKititenData.dat にあるか確かめてください）");
        EXPECT_TRUE(asked.questions.empty());
        EXPECT_FALSE(std::filesystem::exists(file("IndiprofileKekka.sav")));
    }
}

// Values far outside any survey's range (a typing slip in the known points or a slope
// distance) are refused naming where they are, never cut to the work file's columns or
// passed on as the bare overflow; nothing is written.
TEST_F(IndirectComputation, OutOfRangeValuesAreRefusedNamingTheLineOrTheRoute)
{
    const struct {
        const char* name;
        const char* bm2;      // BM2's height in the known-point file
        double slope;         // the slope distance of the forward run's second sight
        int error;
        const char* refusal;  // the start of the message
    } cases[] = {
        {"a slope distance beyond the work file's 9 columns", "11.000", 150000, text::err::TypeMismatch,
         "IndiprofileData.dat の 8 行目を読めません。（視準点 [ No.0 ] の点間距離 "},
        {"a known height beyond the millimetre count", "9999999999.000", 50, text::err::Overflow,
         "オーバーフローしました。\n路線名 [ R1 ] 往路 [ BM1 ] ―→ [ BM2 ] の閉合差が大きすぎます。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeKnownPoints(folder.path(), "作業", {{"BM1", "10.000"}, {"BM2", c.bm2}});
        IndiRoute r = testing::closingRoute("R1");
        r.rows[1].slope = c.slope;
        writeData({r});
        const ProfileOutcome out = run();
        ASSERT_TRUE(out.error);
        EXPECT_EQ(out.error->number(), c.error);
        EXPECT_EQ(out.error->description().rfind(c.refusal, 0), 0u) << out.error->description();
        EXPECT_TRUE(asked.questions.empty());
        EXPECT_FALSE(std::filesystem::exists(file("IndiprofileKekka.sav")));
    }
}

TEST(IndirectReduction, HeightDifferenceCarriesCurvatureAndRefraction)
{
    // 1000 m at zenith 89°59'00": 1000 cos(89°59') = 0.290888 m; curvature and refraction
    // 1000^2 x 0.867 / 12740000 = 0.068053 m; less the 1.5 m target.
    EXPECT_NEAR(bas_IndiprofileKeisan::heightDifference(1000, 89.59, 1.5), 0.290888 + 0.068053 - 1.5, 2e-6);
}

using DirectComputation = ComputationTest<bas_RoadprofileKeisan::ComputeProfile>;

TEST_F(DirectComputation, TwoSetupsClosingMinusThreeMillimetresAreCorrectedPlusTwoPlusOne)
{
    testing::directRoute().write(folder.path());
    const ProfileOutcome out = run();
    ASSERT_FALSE(out.error) << out.error->description();
    EXPECT_EQ(out.abort, 0);
    ASSERT_EQ(asked.questions.size(), 1u);
    EXPECT_EQ(asked.questions[0].first, "縦断計算");
    EXPECT_THAT(asked.questions[0].second, HasSubstr("往路の閉合差 = -0.003 m"));

    // Field book: station from column 16, correction in 7 columns from 72, height from 79.
    const auto book = fileLines(file("RoadprofileSyubo.txt"));
    const std::string tp = rowOf(book, 16, "TP1");
    const std::string bm = rowOf(book, 16, "BM2");
    ASSERT_GE(tp.size(), 90u);
    EXPECT_EQ(tp.substr(72, 7), "      2");
    EXPECT_EQ(tp.substr(79, 11), "     12.102");
    EXPECT_EQ(bm.substr(72, 7), "      1");
    EXPECT_EQ(bm.substr(79, 11), "     12.500");

    // No.5 (TG) meaned 12.3459, kept as 12.346, goes down to 12.34; the plus point 12.5 m
    // after it lies at 112.500; No.6 takes its ground from " G" and its pile from " T".
    EXPECT_THAT(fileLines(file("RoadprofileKekka.sav")),
                ElementsAre("県道１号",
                            "BM1            ,            ,           ,     12.000,",
                            "No.5           ,     100.000,      12.34,     12.346,",
                            "               ,     112.500,      12.50,           ,",
                            "No.6           ,     120.000,      12.20,     12.401,",
                            "TP1            ,            ,           ,     12.102,",
                            "BM2            ,            ,           ,     12.500,"));
    const auto jyudan = fileLines(file("JyudanKekka.sav"));
    ASSERT_EQ(jyudan.size(), 8u);
    EXPECT_EQ(jyudan[0], "路線名 : 県道１号");
    EXPECT_EQ(jyudan[2], "No.5           ,     100.000,      12.34,     12.346,               ");
    EXPECT_EQ(jyudan[7], ",,,,");
    EXPECT_THAT(out.list, ::testing::Contains("No.5               -0.002     ○"));
}

TEST_F(DirectComputation, OneWayRouteKeepsTheForwardHeightsAndSaysSo)
{
    testing::directRoute(false).write(folder.path());
    const ProfileOutcome out = run();
    ASSERT_FALSE(out.error) << out.error->description();
    ASSERT_EQ(asked.questions.size(), 1u);
    EXPECT_THAT(asked.questions[0].second, HasSubstr("復路の閉合差 = データ無し"));
    EXPECT_THAT(out.list, ::testing::Contains("路線番号 : 1 片道観測"));
    const auto rows = fileLines(file("RoadprofileKekka.sav"));
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[2], "No.5           ,     100.000,      12.34,     12.345,");
    EXPECT_EQ(rows[4], "No.6           ,     120.000,      12.20,     12.400,");
}

TEST_F(DirectComputation, DataFaultsStopWithTheirBox)
{
    struct Case {
        const char* what;
        testing::LevelFile data;
        const char* title;
        const char* text;
    };
    testing::LevelFile big;
    big.block(1, "BM1", 12.0, "BM2", 12.5).run(1).row("BM1", "  ", 0, 1.5, 0);
    for (int i = 0; i < 5000; ++i)
        big.row("", "  ", 1, 0, 1.2);
    big.blankRow().run(2).blankRow().end();
    testing::LevelFile wrongStart;
    wrongStart.block(1, "BM1", 12.0, "BM2", 12.5).run(1).row("BMX", "  ", 0, 1.5, 0).row("BM2", "  ", 0, 0, 1.0).blankRow()
        .run(2).blankRow().end();
    for (const Case& c : {Case{"5001 rows", big, "エラー", "データ Over Flow  Max = 5000点"},
                          Case{"wrong start", wrongStart, "データエラー",
                               "路線番号 ： 1\n\n往路の起点名「 BMX 」と、既知点名「 BM1 」が対応しない。"}}) {
        SCOPED_TRACE(c.what);
        c.data.write(folder.path());
        const ProfileOutcome out = run();
        EXPECT_EQ(out.abort, 1);
        ASSERT_TRUE(out.notice);
        EXPECT_EQ(out.notice->title, c.title);
        EXPECT_EQ(out.notice->text, c.text);
    }
}

// A known height far outside any survey's range makes a closure no millimetre count
// holds: refused naming the route number and the run's two points, nothing written.
TEST_F(DirectComputation, AClosureBeyondTheMillimetreCountIsRefusedNamingTheRun)
{
    testing::LevelFile f;
    f.block(1, "BM1", 12.000, "BM2", 9999999.000).run(1);
    f.row("BM1", "  ", 0, 1.500, 0).row("BM2", "  ", 0, 0, 0.903).blankRow().run(2).blankRow().end();
    f.write(folder.path());
    const ProfileOutcome out = run();
    ASSERT_TRUE(out.error);
    EXPECT_EQ(out.error->number(), text::err::Overflow);
    EXPECT_EQ(out.error->description(), "オーバーフローしました。\n路線番号 [ 1 ] 往路 [ BM1 ] ―→ [ BM2 ] の閉合差が大きすぎます。"
                                        "既知点の標高と観測値を確かめてください。");
    EXPECT_TRUE(asked.questions.empty());
    EXPECT_FALSE(std::filesystem::exists(file("RoadprofileKekka.sav")));
}

TEST(ProfileClosure, SharesAreWholeMillimetresThatCancelTheClosure)
{
    struct Case {
        double closure;
        int setups;
        std::vector<int> corrections;
    };
    for (const Case& c : {Case{0.005, 3, {-2, -1, -2}}, Case{-0.003, 2, {2, 1}}, Case{0.0059999, 1, {-5}},
                          Case{-0.0049, 4, {1, 1, 1, 1}}, Case{0, 2, {0, 0}}}) {
        const int mm = closureMillimetres(c.closure);
        const auto got = setupCorrections(mm, c.setups);
        EXPECT_EQ(got, c.corrections) << c.closure;
        int sum = 0;
        for (int v : got)
            sum += v;
        EXPECT_EQ(sum, -mm);
    }
    // A closure no millimetre count holds, or none at all, is an overflow, never converted.
    for (const double closure : {2147483.648, -1e300, std::numeric_limits<double>::quiet_NaN()})
        EXPECT_THROW(closureMillimetres(closure), text::RuntimeError) << closure;
}

TEST(ProfileClosure, ToleranceMarksCompareWholeMillimetres)
{
    struct Case {
        double forward, back;
        int tolerance;
        const char* text;
    };
    for (const Case& c : {Case{10.010, 10.000, 10, "     0.010     ○"}, Case{10.011, 10.000, 10, "     0.011     ×"},
                          Case{9.989, 10.000, 10, "    -0.011     ×"}, Case{10.000, 0, 10, "               "}}) {
        EXPECT_EQ(differenceText(c.forward, c.back, c.tolerance), c.text) << c.forward;
    }
    // A difference no millimetre count holds fails its tolerance, never with the bare overflow.
    for (const double forward : {2147484.0, 1e300, -1e300}) {
        std::string text;
        EXPECT_NO_THROW(text = differenceText(forward, 1.0, 10)) << forward;
        EXPECT_TRUE(text.ends_with("×")) << forward << " " << text;
    }
}

}  // namespace
}  // namespace zv::route
