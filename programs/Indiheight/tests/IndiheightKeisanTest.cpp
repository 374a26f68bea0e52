// The indirect levelling calculation against hand-worked figures: the reduction of a
// target pair, the distribution of a closure, a whole route through the books, the CSV
// and the result list, and the data errors that stop it.
#include "bas_IndiheightKeisan.h"
#include "calc/sub_Str_Hms.h"
#include "IndiheightBooks.h"
#include "IndiheightFixture.h"
#include "text/Cp932.h"
#include "text/RuntimeError.h"

#include <algorithm>
#include <cmath>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::indiheight::testing {
namespace {

using namespace bas_IndiheightKeisan;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST(IndiheightReduction, BothFacesGiveTheZenithAngleToTheSecondAndTheCurvatureTerm)
{
    // 90°00'10" on face left and 269°59'40" on face right: the index error cancels.
    const Reduction r = reducePair(0, 90.0010, 0, 100, 180, 269.5940, 100);
    EXPECT_NEAR(r.Z, 90 + 15.0 / 3600, 1e-9);
    EXPECT_NEAR(r.alpha, -15.0 / 3600, 1e-9);
    EXPECT_EQ(calc::sub_Str_Hms::Str_Hms(r.alpha), "  -0  0 15");
    EXPECT_EQ(r.Dm, 100.0);
    // 100² x 0.867 / 2 / 6370000
    EXPECT_NEAR(r.c, 0.0006805, 1e-7);
    EXPECT_NEAR(r.Hv, 100 * std::sin(-15.0 / 3600 / 57.2957795130823) + 0.0006805, 1e-7);

    // 1° up at a mean slope distance of 80.001 (80.000 and 80.002), target 1.5 m.
    const Reduction up = reducePair(180, 89.0, 1.5, 80.000, 0, 271.0, 80.002);
    EXPECT_DOUBLE_EQ(up.Dm, 80.001);
    EXPECT_NEAR(up.Hv, 80.001 * std::sin(1 / 57.2957795130823) - 1.5 + 80.001 * 80.001 * 0.867 / 2 / 6370000, 1e-9);
    // The plan position is the mean of both faces: 180° on the left, 0° (+180) on the right.
    EXPECT_NEAR(up.X, -80.001 * std::cos(1 / 57.2957795130823), 1e-9);
    EXPECT_NEAR(up.Y, 0, 1e-9);
}

struct ClosureCase {
    double w;
    int sides;
    long wmm;
    std::vector<long> corrections;
};

TEST(IndiheightClosure, IsCutToMillimetresAndSpreadOverTheSetups)
{
    const ClosureCase cases[] = {
        {0.0127, 3, 12, {-4, -4, -4}},   {0.010, 3, 10, {-3, -4, -3}},      {0.007, 4, 7, {-2, -2, -1, -2}},
        {-0.0127, 3, -12, {4, 4, 4}},    {0.0009, 3, 0, {0, 0, 0}},         {-0.0009, 2, 0, {0, 0}},
        {0.008, 2, 8, {-4, -4}},         {-0.012, 2, -12, {6, 6}},          {0.011, 2, 11, {-6, -5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + " over " + std::to_string(c.sides));
        const long wmm = closureMm(c.w);
        EXPECT_EQ(wmm, c.wmm);
        const auto corr = closureCorrections(wmm, c.sides);
        EXPECT_EQ(corr, c.corrections);
        long sum = 0;
        for (long v : corr)
            sum += v;
        EXPECT_EQ(sum, -wmm);
    }
}

// The columns of a results-table line, a CSV line and a list line.
std::string seikaLine(const std::string& name, const std::string& hf, const std::string& hr, const std::string& diff,
                      const std::string& mean)
{
    return std::string(29, ' ') + text::padRight(name, 10) + "   " + text::padLeft(hf, 11) + text::padLeft(hr, 11) +
           text::padLeft(diff, 6) + text::padLeft(mean, 13);
}
std::string listLine(const std::string& name, const std::string& diff, const std::string& judge)
{
    return "  " + text::padRight(name, 10) + "  " + text::padLeft(diff, 6) + "       " + (judge.empty() ? "  " : judge + " ");
}

class IndiheightRun : public IndiheightTest {
protected:
    Outcome run(int tolerance, bool goOn = true)
    {
        Hooks hooks;
        hooks.askContinue = [this, goOn](const std::string& text) {
            questions.push_back(text);
            return goOn;
        };
        hooks.dataError = [this] { ++dataErrors; };
        hooks.fault = [this](const text::RuntimeError& e) {
            faults.push_back(e.number());
            faultTexts.push_back(e.description());
        };
        return ComputeLevelling(siteFolder(), tolerance, hooks);
    }
    // The lines of a book that hold `text`.
    std::vector<std::string> linesWith(const std::string& book, const std::string& text) const
    {
        std::vector<std::string> found;
        for (const auto& l : siteLines(book))
            if (l.find(text) != std::string::npos)
                found.push_back(l);
        return found;
    }
    std::vector<std::string> questions;
    int dataErrors = 0;
    std::vector<int> faults;
    std::vector<std::string> faultTexts;
};

TEST_F(IndiheightRun, WorkedRouteGivesTheHandWorkedHeights)
{
    putWorkedExample();
    site::gs().WorkName = "";
    const Outcome out = run(5);
    ASSERT_TRUE(faults.empty());
    EXPECT_FALSE(out.stopped);
    EXPECT_EQ(site::gs().AbortFlag, 0);
    EXPECT_EQ(site::gs().WorkName, "間接試験");

    // Forward: dH 1.396, 0.023, 1.111 (sum 2.530) against 2.522: closure +8 mm, -4 -4.
    // Return: -1.114, -0.020, -1.400 (sum -2.534) against -2.522: closure -12 mm, +6 +6.
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0], "路線名 ： R1\n\n[ 計算結果 ]    往路の閉合差 =  0.008 m\n\n"
                            "                    復路の閉合差 = -0.012 m\n\n\n計算を続ける ？");

    // P1: forward 10.000 + 1.396 - 0.004 = 11.392, return 12.522 - 1.114 - 0.020 + 0.006
    // = 11.394; P2: 11.415 and 11.408, mean 11.4115 rounded up.
    EXPECT_EQ(siteLines(kKekkaCsv), (std::vector<std::string>{"BM1       ,       10.000", "P1        ,       11.393",
                                                              "P2        ,       11.412", "BM2       ,       12.522"}));
    EXPECT_THAT(out.list, ElementsAre(" 間接水準測量 計算結果", "", "  路線名 : R1", "  測 点       往復較差    判定",
                                      "                   mm", listLine("BM1", "", ""),
                                      listLine("P1", "-2", "○"), listLine("P2", "7", "×"), listLine("BM2", "", ""), "", "間接水準計算が正常終了しました。", ""));

    // The computation book: the set-up ends carry the corrections, an intermediate none.
    const std::string pad(21, ' ');
    EXPECT_THAT(linesWith(kKeisanFile, "P1    "),
                ElementsAre(pad + "P1             129.989" + std::string(14, ' ') + "       1.396     -4       11.392",
                            pad + "P1                    " + std::string(14, ' ') + std::string(12 + 7, ' ') +
                                "       11.392",
                            pad + "P1              67.081" + std::string(14, ' ') + "      -0.020      6       11.394",
                            pad + "P1                    " + std::string(14, ' ') + std::string(12 + 7, ' ') +
                                "       11.394"));
    EXPECT_THAT(linesWith(kKeisanFile, "P2    "),
                ElementsAre(pad + "P2              67.080" + std::string(14, ' ') + "       0.023" + std::string(7, ' ') +
                                "       11.415",
                            pad + "P2              76.156" + std::string(14, ' ') + "      -1.114" + std::string(7, ' ') +
                                "       11.408"));
    EXPECT_THAT(linesWith(kKeisanFile, "tp"), ElementsAre(std::string(18, ' ') + "tp " + std::string(15 + 7 + 14 + 12 + 7 + 2 + 11, ' '),
                                                          std::string(18, ' ') + "tp " + std::string(15 + 7 + 14 + 12 + 7 + 2 + 11, ' ')));
    EXPECT_THAT(linesWith(kKeisanFile, "[点間距離]"),
                ElementsAre(std::string(22, ' ') + "[点間距離] =  273.224" + std::string(7, ' ') + "[高低差] =    2.530",
                            std::string(22, ' ') + "[点間距離] =  273.445" + std::string(7, ' ') + "[高低差] =   -2.534"));
    EXPECT_THAT(linesWith(kKeisanFile, "閉合差"),
                ElementsAre(std::string(42, ' ') + "閉合差    0.008", std::string(42, ' ') + "閉合差   -0.012"));
    // A short forward run leaves the return run on the same page.
    EXPECT_EQ(linesWith(kKeisanFile, "Page").size(), 1u);
    EXPECT_THAT(linesWith(kKeisanFile, "路線名"),
                ElementsAre(std::string(19, ' ') + "路線名 : R1          [ BM1        ] ―→ [ BM2        ]" +
                                std::string(17, ' ') + "[ 往 路 ]",
                            std::string(19, ' ') + "路線名 : R1          [ BM2        ] ―→ [ BM1        ]" +
                                std::string(17, ' ') + "[ 復 路 ]"));

    // The field book: the foresight P1 of the first set-up, both faces.
    const auto syubo = siteLines(kSyuboFile);
    const auto p1 = std::find(syubo.begin(), syubo.end(),
                              std::string(8 + 11, ' ') + "P1         r  180  0  0   89  0  0" + std::string(11, ' ') +
                                  "   1.500   80.000");
    ASSERT_NE(p1, syubo.end());
    EXPECT_EQ(*(p1 + 1), std::string(30, ' ') + "l    0  0  0  271  0  0    1  0  0   1.500   80.002   80.001  129.989    1.396");
    // A backsight prints no distance and no height difference.
    EXPECT_THAT(linesWith(kSyuboFile, "l  180  0  0  270  0  0    0  0  0"),
                ElementsAre(std::string(30, ' ') + "l  180  0  0  270  0  0    0  0  0   1.500   50.000   50.000" +
                            std::string(18, ' ')));
    EXPECT_EQ(linesWith(kSyuboFile, "      tp").size(), 2u);

    // The results table shows a known point by its mean alone.
    EXPECT_THAT(linesWith(kSeikaFile, "BM2  "), ElementsAre(seikaLine("BM2", "", "", "", "12.522")));
    EXPECT_THAT(linesWith(kSeikaFile, "P2  "), ElementsAre(seikaLine("P2", "11.415", "11.408", "7", "11.412")));

    // The temporary files go at a normal end.
    EXPECT_FALSE(siteHas(kKekkaTxt));
    EXPECT_FALSE(siteHas(kKekka2Txt));
}

TEST_F(IndiheightRun, TheToleranceDecidesOnlyTheJudgement)
{
    putWorkedExample();
    // A difference equal to the tolerance passes, one millimetre more does not.
    const struct {
        int tolerance;
        const char* p1;
        const char* p2;
    } cases[] = {{7, "○", "○"}, {6, "○", "×"}, {2, "○", "×"}, {1, "×", "×"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tolerance);
        const Outcome out = run(c.tolerance);
        ASSERT_GE(out.list.size(), 8u);
        EXPECT_EQ(out.list[6], listLine("P1", "-2", c.p1));
        EXPECT_EQ(out.list[7], listLine("P2", "7", c.p2));
        EXPECT_EQ(siteLines(kKekkaCsv).size(), 4u);
    }
}

TEST_F(IndiheightRun, EveryRouteOfTheFileIsCalculatedIntoTheSameBooks)
{
    Route second = workedRoute();
    second.name = "R2";
    putKnown({{1, "BM1", "10.000"}, {2, "BM2", "12.522"}});
    putData({workedRoute(), second});
    const Outcome out = run(10);
    EXPECT_EQ(questions.size(), 2u);
    EXPECT_EQ(siteLines(kKekkaCsv).size(), 8u);
    EXPECT_EQ(std::count(out.list.begin(), out.list.end(), "  路線名 : R2"), 1);
    EXPECT_EQ(out.list.back(), "");
    EXPECT_EQ(out.list[out.list.size() - 2], "間接水準計算が正常終了しました。");
    // Each route begins a new page of the computation book.
    EXPECT_EQ(linesWith(kKeisanFile, "Page").size(), 2u);
}

TEST_F(IndiheightRun, ABenchmarkAtHeightZeroDoesNotEndThePointList)
{
    // BM1 at 0.000: its point line has neither distance nor height, yet the points after
    // it are still compared.
    putKnown({{1, "BM1", "0.000"}, {2, "BM2", "2.522"}});
    putData({workedRoute()});
    run(10);
    EXPECT_EQ(siteLines(kKekkaCsv), (std::vector<std::string>{"P1        ,        1.393", "P2        ,        1.412",
                                                              "BM2       ,        2.522"}));
}

TEST_F(IndiheightRun, DeclinedClosureStopsAndLeavesTheTemporaryFiles)
{
    Route second = workedRoute();
    second.name = "R2";
    putKnown({{1, "BM1", "10.000"}, {2, "BM2", "12.522"}});
    putData({workedRoute(), second});
    const Outcome out = run(10, false);
    EXPECT_TRUE(out.stopped);
    EXPECT_EQ(site::gs().AbortFlag, 1);
    EXPECT_EQ(questions.size(), 1u);
    EXPECT_TRUE(siteHas(kKekkaTxt));
    EXPECT_TRUE(siteHas(kKekka2Txt));
    EXPECT_EQ(siteLines(kKekka2Txt).front(), "\"R1\"");
    EXPECT_EQ(siteLines(kKekka2Txt)[5], ",,,");
    EXPECT_TRUE(siteLines(kKekkaCsv).empty());
    EXPECT_FALSE(linesWith(kKeisanFile, "閉合差").empty());
}

TEST_F(IndiheightRun, ABlankRouteNameEndsTheCalculationWithoutTheCompletionLine)
{
    Route second = workedRoute();
    second.name = "";
    putKnown({{1, "BM1", "10.000"}, {2, "BM2", "12.522"}});
    putData({workedRoute(), second});
    const Outcome out = run(10);
    EXPECT_FALSE(out.stopped);
    EXPECT_EQ(questions.size(), 1u);
    EXPECT_EQ(std::count(out.list.begin(), out.list.end(), "間接水準計算が正常終了しました。"), 0);
    EXPECT_TRUE(siteHas(kKekkaTxt));
    EXPECT_EQ(siteLines(kKekkaCsv).size(), 4u);
}

struct DataErrorCase {
    const char* name;
    std::function<void(Route&)> spoil;
    std::vector<std::string> lines;  // after "路線名 [ R1 ]"
};

TEST_F(IndiheightRun, DataErrorsStopWithTheirLinesInTheList)
{
    const DataErrorCase cases[] = {
        {"face-right target height 0.2 mm off",
         [](Route& r) { r.forward[0][1].f2 = "1.5002"; },
         {"視準点 [ P1 ] 直・反の目標高が違います。"}},
        {"first backsight not a known point",
         [](Route& r) { r.forward[0][0].target = "BMX"; },
         {"後視点 [ BMX ] は既知点データにありません。"}},
        {"backsight not the last foresight",
         [](Route& r) { r.forward[1][0].target = "P9"; },
         {"後視点 [ P9 ] は、前視点 [ P1 ] と", "異なります。  路線がつながりません。"}},
        {"return run's backsight not the last foresight",
         [](Route& r) { r.back[1][0].target = "P2"; },
         {"後視点 [ P2 ] は、前視点 [ P1 ] と", "異なります。  路線がつながりません。"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Route r = workedRoute();
        c.spoil(r);
        putKnown({{1, "BM1", "10.000"}, {2, "BM2", "12.522"}});
        putData({r});
        dataErrors = 0;
        const Outcome out = run(10);
        EXPECT_EQ(dataErrors, 1);
        EXPECT_TRUE(faults.empty());
        EXPECT_FALSE(out.stopped);
        EXPECT_EQ(site::gs().AbortFlag, 0);
        std::vector<std::string> expected{" 間接水準測量 計算結果", "", "路線名 [ R1 ]"};
        expected.insert(expected.end(), c.lines.begin(), c.lines.end());
        expected.push_back("");
        expected.push_back("間接水準計算を中止します。");
        EXPECT_EQ(out.list, expected);
        // The books keep what was written before the stop.
        EXPECT_FALSE(linesWith(kSyuboFile, "観  測  手  簿").empty());
        EXPECT_TRUE(siteLines(kKekkaCsv).empty());
    }
}

TEST_F(IndiheightRun, TargetHeightsATenthOfAMillimetreApartPass)
{
    Route r = workedRoute();
    r.forward[0][1].f1 = "1.5000";
    r.forward[0][1].f2 = "1.5001";
    putKnown({{1, "BM1", "10.000"}, {2, "BM2", "12.522"}});
    putData({r});
    const Outcome out = run(10);
    EXPECT_EQ(dataErrors, 0);
    EXPECT_EQ(out.list[out.list.size() - 2], "間接水準計算が正常終了しました。");
}

TEST_F(IndiheightRun, AnEmptySetupInsideARunBreaksTheChain)
{
    // Two blank row lines in a row inside the forward run: the next backsight is tested
    // against a set-up that held no pair.
    std::vector<std::string> lines = dataFileLines({workedRoute()});
    const auto firstBlank = std::find_if(lines.begin() + 4, lines.end(),
                                         [](const std::string& l) { return l.substr(5) == blankRowLine(0).substr(5); });
    lines.insert(firstBlank, blankRowLine(99));
    text::atomicWriteLines(sitePath(kDataFile), lines);
    putKnown({{1, "BM1", "10.000"}, {2, "BM2", "12.522"}});
    const Outcome out = run(10);
    EXPECT_EQ(dataErrors, 1);
    EXPECT_THAT(out.list, ::testing::Contains("後視点 [ P1 ] は、前視点 [  ] と"));
}

TEST_F(IndiheightRun, RunTimeFaultsShowTheCommonBoxAndStop)
{
    const struct {
        const char* name;
        std::function<void(IndiheightRun&)> prepare;
        int error;
    } cases[] = {
        {"no known-point file", [](IndiheightRun& t) { t.putData({workedRoute()}); }, text::err::FileNotFound},
        {"101 known points",
         [](IndiheightRun& t) {
             std::vector<KititenRecord> many;
             for (int i = 1; i <= 101; ++i)
                 many.push_back({i, "K" + std::to_string(i), "1.000"});
             t.putKnown(many);
             t.putData({workedRoute()});
         },
         text::err::Subscript},
        // The run reads on for its known point to the end of the file: refused as a file
        // that ends inside the route, naming its last line.
        {"a run that never meets a known point",
         [](IndiheightRun& t) {
             t.putKnown({{1, "BM1", "10.000"}});
             t.putData({workedRoute()});
         },
         text::err::TypeMismatch},
        {"a distance that is no number",
         [](IndiheightRun& t) {
             Route r = workedRoute();
             r.forward[0][1].D1 = "80.0x0";
             t.putKnown({{1, "BM1", "10.000"}, {2, "BM2", "12.522"}});
             t.putData({r});
         },
         text::err::TypeMismatch},
        // The calculation converts the angles; the file's reader refuses one it cannot hold.
        {"a horizontal angle beyond the angle conversion",
         [](IndiheightRun& t) {
             Route r = workedRoute();
             r.forward[0][1].H1 = "40000.0000";
             t.putKnown({{1, "BM1", "10.000"}, {2, "BM2", "12.522"}});
             t.putData({r});
         },
         text::err::TypeMismatch},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(sitePath(kKititenFile));
        faults.clear();
        c.prepare(*this);
        const Outcome out = run(10);
        EXPECT_EQ(faults, std::vector<int>{c.error});
        EXPECT_TRUE(out.stopped);
        EXPECT_EQ(site::gs().AbortFlag, 1);
    }
}

// Damage the second pass could not tell from a sound run is refused where it is: a name
// with a comma in it, quoted or not (the work file lists names between commas), a sight
// too long for the work file's 9 columns, and a known height beyond the 9 columns of its
// record. The common box names the file and line.
TEST_F(IndiheightRun, ValuesTheWorkFileCannotCarryAreRefusedNamingWhereTheyAre)
{
    const struct {
        const char* name;
        const char* target;   // the forward run's first fore sight (P1)
        const char* distance; // its slope distance, both faces
        const char* bm2;      // BM2's height in the known-point file
        int error;
        const char* refusal;  // the start of the box's text
    } cases[] = {
        {"a quoted name holding a comma", "\"P,1\"", "80.000", "12.522", text::err::TypeMismatch,
         "IndiheightData.dat の 9 行目を読めません。（点名「P,1」にカンマがあります）"},
        // Unquoted, as a field book's name is converted: one item too many.
        {"a name holding a comma", "P,1", "80.000", "12.522", text::err::TypeMismatch,
         "IndiheightData.dat の 9 行目を読めません。（項目が 7 個のはずが 8 個です）"},
        {"a sight beyond the 9 columns", "P1", "150000.000", "12.522", text::err::TypeMismatch,
         "IndiheightData.dat の 10 行目を読めません。（視準点 [ P1 ] の点間距離 "},
        {"a known height beyond its record's millimetres", "P1", "80.000", "999999999", text::err::TypeMismatch,
         "IndiheightKititenData.dat の 5 行目を読めません。（標高「999999999」が範囲を超えています）"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        faults.clear();
        faultTexts.clear();
        putKnown({{1, "BM1", "10.000"}, {2, "BM2", c.bm2}});
        Route r = workedRoute();
        r.forward[0][1].target = c.target;
        r.forward[0][1].D1 = r.forward[0][1].D2 = c.distance;
        putData({r});
        const Outcome out = run(10);
        EXPECT_EQ(faults, std::vector<int>{c.error});
        ASSERT_EQ(faultTexts.size(), 1u);
        EXPECT_EQ(faultTexts[0].rfind(c.refusal, 0), 0u) << faultTexts[0];
        EXPECT_TRUE(out.stopped);
        EXPECT_TRUE(questions.empty());
    }
}

// A level route of `setups` set-ups each way through P1, P2, ...: every sight horizontal,
// 50 m back and 50 m forward, so every height difference is 0.
Route levelRoute(int setups)
{
    std::vector<std::string> names{"BM1"};
    for (int i = 1; i < setups; ++i)
        names.push_back("P" + std::to_string(i));
    names.push_back("BM2");
    auto setup = [](const std::string& instrument, const std::string& back, const std::string& fore) {
        return Setup{{instrument, back, "0.0000", "90.0000", "1.500", "50.000", "180.0000", "270.0000", "1.500", "50.000"},
                     {"", fore, "180.0000", "90.0000", "1.500", "50.000", "0.0000", "270.0000", "1.500", "50.000"}};
    };
    Route r;
    for (int i = 0; i < setups; ++i)
        r.forward.push_back(setup("F" + std::to_string(i), names[i], names[i + 1]));
    for (int i = setups; i > 0; --i)
        r.back.push_back(setup("B" + std::to_string(i), names[i], names[i - 1]));
    return r;
}

// Benchmarks at heights no survey has, the same at both ends so that the closure is that
// of the observations, are refused at their line, never with the bare overflow of the
// heights' rounding; 25 fore sights each within the work file's 9 columns, 96 km up a
// 45 degree sight, make a closure no millimetre count holds, said naming the run.
TEST_F(IndiheightRun, AbsurdHeightsAreRefusedNamingTheLineOrTheRun)
{
    putKnown({{1, "BM1", "1e300"}, {2, "BM2", "1e300"}});
    putData({workedRoute()});
    Outcome out = run(10);
    ASSERT_EQ(faultTexts.size(), 1u);
    EXPECT_EQ(faultTexts[0], "IndiheightKititenData.dat の 4 行目を読めません。（標高「1e300」が範囲を超えています）");
    EXPECT_TRUE(out.stopped);
    EXPECT_FALSE(siteHas(kSeikaFile));

    faults.clear();
    faultTexts.clear();
    putKnown({{1, "BM1", "10.000"}, {2, "BM2", "12.522"}});
    Route tall = levelRoute(25);
    for (testing::Setup& setup : tall.forward) {
        setup[1].V1 = "45.0000";
        setup[1].V2 = "315.0000";
        setup[1].D1 = setup[1].D2 = "135000.000";
    }
    putData({tall});
    out = run(10);
    EXPECT_EQ(faults, std::vector<int>{text::err::Overflow});
    ASSERT_EQ(faultTexts.size(), 1u);
    EXPECT_EQ(faultTexts[0], "オーバーフローしました。\n路線名 [ R1 ] 往路 [ BM1 ] ―→ [ BM2 ] の閉合差が大きすぎます。"
                             "既知点の標高と観測値を確かめてください。");
    EXPECT_TRUE(out.stopped);
    EXPECT_TRUE(questions.empty());
}

TEST_F(IndiheightRun, LongRunsTurnThePagesOfTheFieldBookAndTheComputationBook)
{
    putKnown({{1, "BM1", "10.000"}, {2, "BM2", "10.000"}});
    putData({levelRoute(20)});
    const Outcome out = run(10);
    ASSERT_TRUE(faults.empty());
    EXPECT_FALSE(out.stopped);

    // Field book: header, conditions and run header count 8 lines, a set-up 5; after the
    // 7th set-up the count passes 40 and the run goes on on a new page.
    const auto syubo = siteLines(kSyuboFile);
    const auto feed = std::find(syubo.begin(), syubo.end(), "\f");
    ASSERT_NE(feed, syubo.end());
    EXPECT_EQ(std::count(syubo.begin(), feed, std::string(6, ' ') + "tp"), 7);
    EXPECT_EQ(*(feed + 1), std::string(100, ' ') + "Page   2");
    EXPECT_THAT(*(feed + 5), HasSubstr("[ 往 路 ]"));
    EXPECT_THAT(*(feed + 5), HasSubstr("路線名 : R1"));
    // The return run begins a page of its own: page 4 after pages 1 to 3 of the forward run.
    const auto back = std::find_if(syubo.begin(), syubo.end(),
                                   [](const std::string& l) { return l.find("[ 復 路 ]") != std::string::npos; });
    ASSERT_NE(back, syubo.end());
    EXPECT_EQ(*(back - 4), std::string(100, ' ') + "Page   4");

    // Computation book: 34 lines of the forward run on its first page (the header leaves
    // the count at 5, a page takes it to 38); the 35th line, P12, opens page 2 under the
    // forward run's header.
    const auto keisan = siteLines(kKeisanFile);
    const auto turn = std::find(keisan.begin(), keisan.end(), "\f");
    ASSERT_NE(turn, keisan.end());
    EXPECT_THAT(*(turn - 1), HasSubstr("P11    "));
    EXPECT_EQ(*(turn + 1), std::string(100, ' ') + "Page   2");
    EXPECT_THAT(*(turn + 5), HasSubstr("[ BM1        ] ―→ [ BM2        ]"));
    EXPECT_THAT(*(turn + 5), HasSubstr("[ 往 路 ]"));
    EXPECT_THAT(*(turn + 9), HasSubstr("P12    "));
    // A forward run of more than 23 lines sends the return run to a new page.
    const auto header2 = std::find_if(keisan.begin(), keisan.end(),
                                      [](const std::string& l) { return l.find("[ 復 路 ]") != std::string::npos; });
    ASSERT_NE(header2, keisan.end());
    EXPECT_EQ(*(header2 - 5), "\f");
    EXPECT_THAT(linesWith(kKeisanFile, "閉合差"), ElementsAre(HasSubstr("閉合差    0.000"), HasSubstr("閉合差    0.000")));
    EXPECT_EQ(siteLines(kKekkaCsv).size(), 21u);
}

struct SeikaCase {
    int code;
    double Hf, Hr, mean;
    int tolerance;
    std::string results, csv, list;
};

TEST_F(IndiheightTest, AResultsLineCarriesTheDifferenceAndItsJudgement)
{
    const SeikaCase cases[] = {
        {9, 12.3456, 12.3456, 12.3456, 10, seikaLine("BM1", "", "", "", "12.346"), "BM1       ,       12.346",
         listLine("BM1", "", "")},
        {0, 12.345, 12.335, 12.340, 10, seikaLine("BM1", "12.345", "12.335", "10", "12.340"), "BM1       ,       12.340",
         listLine("BM1", "10", "○")},
        {0, 12.346, 12.335, 12.341, 10, seikaLine("BM1", "12.346", "12.335", "11", "12.341"), "BM1       ,       12.341",
         listLine("BM1", "11", "×")},
        {0, 12.335, 12.345, 12.340, 10, seikaLine("BM1", "12.335", "12.345", "-10", "12.340"), "BM1       ,       12.340",
         listLine("BM1", "-10", "○")},
    };
    for (const auto& c : cases) {
        std::string list;
        {
            Books books(siteFolder());
            list = books.PrintSeikaPoint("R1", c.code, "BM1", 0, c.Hf, c.Hr, c.mean, c.tolerance);
            books.close();
        }
        EXPECT_EQ(list, c.list);
        EXPECT_EQ(siteLines(kKekkaCsv), std::vector<std::string>{c.csv});
        EXPECT_EQ(siteLines(kSeikaFile).back(), c.results);
    }
}

// A forward and return height further apart than any millimetre count holds is said
// naming the route and the point, never with the bare overflow.
TEST_F(IndiheightTest, AResultsDifferenceBeyondTheMillimetresIsRefusedNamingThePoint)
{
    Books books(siteFolder());
    try {
        books.PrintSeikaPoint("R1", 0, "P1", 0, 2200000.0, 0.0, 1100000.0, 10);
        ADD_FAILURE() << "printed";
    } catch (const text::RuntimeError& e) {
        EXPECT_EQ(e.number(), text::err::Overflow);
        EXPECT_EQ(e.description(), "オーバーフローしました。\n路線名 [ R1 ] 測点 [ P1 ] の往復較差が大きすぎます。"
                                   "既知点の標高と観測値を確かめてください。");
    }
    books.close();
}

TEST_F(IndiheightTest, TheResultsTableTurnsItsPageAfterFortyEightLines)
{
    std::vector<std::string> seika;
    {
        Books books(siteFolder());
        books.PrintSeikaRouteHeader("R1");
        for (int i = 0; i < 50; ++i)
            books.PrintSeikaPoint("R1", 0, "P" + std::to_string(i), 0, 1.0, 1.0, 1.0, 10);
        books.close();
    }
    seika = siteLines(kSeikaFile);
    // Page header (3 lines counted as 1), route header 4: the 44th point is the last
    // on page 1.
    const auto feed = std::find(seika.begin(), seika.end(), "\f");
    ASSERT_NE(feed, seika.end());
    EXPECT_EQ(*(feed - 1), seikaLine("P43", "1.000", "1.000", "0", "1.000"));
    EXPECT_EQ(*(feed + 1), std::string(100, ' ') + "Page   2");
    EXPECT_EQ(*(feed + 5), std::string(19, ' ') + "路線名 ： R1");
}

}  // namespace
}  // namespace zv::indiheight::testing
