// The radial calculation without a window: the worked example, the stops, duplicates,
// the check of the backsight and the paging of the three books.
#include "bas_Radialobs_Keisan.h"
#include "FaultInjection.h"
#include "fieldbook/RadialobsResults.h"
#include "RadialobsFixture.h"
#include "TestFiles.h"
#include "text/RuntimeError.h"

#include <algorithm>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::radialobs::testing {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
namespace K = bas_Radialobs_Keisan;

// Drives K::RadialCalculation without a window and compares the files it leaves in the site folder
// with literal lines. A test registers known points, writes the observation file and then calls
// run() or the calculation itself; that order matters, because points and sights come from the
// site and not from the arguments. A run ends in one of three ways: complete is set, complete
// stays false with or without a stop box, or a RuntimeError is thrown. The page counter in
// site::gs() is state shared with the calculation.
class RadialCalculationTest : public RadialobsTest {
protected:
    // Settings are taken by value so that the default title can be filled in here. A test that
    // expects an exception calls RadialCalculation directly, since a throw would lose the result
    // held in this method.
    K::RunResult run(K::RunSettings settings = {}, K::Callbacks callbacks = {})
    {
        if (settings.title.empty())
            settings.title = "標　高　点";
        K::RunResult result;
        K::RadialCalculation(settings, callbacks, result);
        return result;
    }
    size_t count(const std::vector<std::string>& lines, const std::string& line)
    {
        return static_cast<size_t>(std::count(lines.begin(), lines.end(), line));
    }
    // Station A and backsight B of the worked example, and a far sight P.
    void workedExample(const std::string& backsightDistance = "", int first = 1)
    {
        // A takes the number given by first and B the one after it, so a caller that has already
        // registered points must pass a number beyond them.
        registerKnown({{"A", 0, 0, 10}, {"B", 100, 0, 0}}, first);
        // Instrument and target height are both 1.5 and cancel out. An empty backsight distance
        // leaves the station without an entry in the check book.
        writeData({{"A", 1.5, {{"B", "0.0000", "0.0000", "1.500", backsightDistance}, {"P", "90.0000", "0.0000", "1.500", "1000.000"}}}});
    }
};

// P lies at 90 degrees and 1000 m from A, which gives X = 0 and Y = 1000. With a level sight and
// equal heights the elevation would stay 10; the extra 0.068 m is the correction for the distance.
TEST_F(RadialCalculationTest, WorkedExampleOnALocalSystemAddsCurvatureAndRefraction)
{
    workedExample();
    const auto result = run();
    ASSERT_TRUE(result.complete);
    EXPECT_EQ(siteLines("RadialobsKekka.sav"), std::vector<std::string>{"\"P         \",0,1000,10.068"});
    EXPECT_EQ(siteLines("RadialobsTrv.sav"), std::vector<std::string>{"\"A         \",0,0,10"});
    EXPECT_THAT(result.summary, Contains(" [ A          ] " + std::string("      -- ") + std::string(7, ' ') + "  1点"));
    EXPECT_THAT(result.summary, Contains(" 総計算点[    1点 ]計算しました。"));
    EXPECT_THAT(result.summary, Contains(" 重複点名はありませんでした"));
    EXPECT_THAT(result.summary, Contains(" 座標計算が正常に終了しました。"));

    const auto book = siteLines(K::kCalculationBookFile);
    // Nine lines come before the sights, then one row for the backsight and one for P: 9 + 2 = 11.
    ASSERT_EQ(book.size(), 11u);
    EXPECT_EQ(book[0], "");
    EXPECT_EQ(book[1], std::string(100, ' ') + "Page   1");
    EXPECT_EQ(book[2], "");  // no datum line on a local system
    EXPECT_EQ(book[3], std::string(49, ' ') + "標　高　点  計  算  簿");
    EXPECT_EQ(book[4], std::string(10, ' ') + "座標系=  0" + std::string(64, ' ') + "平均ジオイド高=    0.0 m");
    EXPECT_EQ(book[6], std::string(10, ' ') + "器械点 A          器械高= 1.500   後視方向角=   0  0  0     基準標高=     0.0   縮尺係数= 1.000000");
    EXPECT_EQ(book[9], std::string(10, ' ') + "B            0  0  0" + std::string(34, ' ') + "      0.000       0.000   10.000  A         ");
    EXPECT_EQ(book[10], std::string(10, ' ') + "P           90  0  0   0  0  0  1.5001000.0001000.000       0.000    1000.000   10.068  P         ");
    const auto distance = siteLines(K::kDistanceBookFile);
    EXPECT_EQ(distance.back(), std::string(17, ' ') + "P            0  0  0    1.500  1000.000       0.068  1000.000  1000.000    P         ");
    // No backsight distance: the check book holds its page head only.
    EXPECT_EQ(siteLines(K::kCheckBookFile).size(), 10u);
}

// The text 1.3000 is packed as degrees, minutes and seconds. Taken as 1.3 decimal degrees it would
// give a distance of about 99.974 and a rise of about 2.269 in place of 99.966 and 2.618.
TEST_F(RadialCalculationTest, BacksightElevationIsUnpackedBeforeItIsAnAngle)
{
    registerKnown({{"A", 0, 0, 10}, {"B", 100, 0, 12.6}});
    writeData({{"A", 1.5, {{"B", "0.0000", "1.3000", "1.500", "100.000"}}}});
    const auto result = run();
    ASSERT_TRUE(result.complete);
    const auto check = siteLines(K::kCheckBookFile);
    // Ten lines of page head and three lines for the single backsight entry.
    ASSERT_EQ(check.size(), 13u);
    // 1 deg 30 min: D = cos 1.5 deg * 100 = 99.966, Hc = 10 + 1.5 - 1.5 + 2.618 = 12.618.
    EXPECT_THAT(check[11], HasSubstr("  100.000     99.966     12.618   -0.034    0.018"));
    EXPECT_THAT(check[10], HasSubstr("   1 30  0"));
    // The station's summary line repeats the distance difference, 99.966 - 100 = -0.034. The
    // backsight is not counted as a computed point, hence 0点.
    EXPECT_THAT(result.summary, Contains(" [ A          ]    -0.034" + std::string(7, ' ') + "  0点"));
}

TEST_F(RadialCalculationTest, MissingStationStopsAndDeletesTheCalculationBook)
{
    // Only A is registered, so the station X cannot be found although its backsight can.
    registerKnown({{"A", 0, 0, 10}});
    writeData({{"X", 1.5, {{"A", "0", "0", "1.5", ""}, {"P", "1", "0", "1.5", "10"}}}});
    const auto result = run();
    EXPECT_FALSE(result.complete);
    ASSERT_TRUE(result.stop);
    EXPECT_EQ(result.stop->title, "放射観測点の計算");
    EXPECT_EQ(result.stop->text, "測点名 ： X  データエラー 計算結果を参照してください。");
    EXPECT_THAT(result.summary, Contains(" 測点名 [ X          ] は座標 File に登録"));
    EXPECT_THAT(result.summary, Contains(" 3.データファイル 点名の再確認"));
    // A stopped run writes none of its outputs.
    for (const char* file : {K::kCheckBookFile, K::kCalculationBookFile, K::kDistanceBookFile,
                             fieldbook::kRadialobsResultFile, fieldbook::kRadialobsStationFile})
        EXPECT_FALSE(siteHas(file)) << file;
}

// A run that stops on a data error, an abort, a damaged or missing data file or a full
// disk leaves the books and result files of the sound run before, byte for byte.
TEST_F(RadialCalculationTest, FailedRunsKeepTheOutputsOfTheRunBefore)
{
    // The station file must stay last: the closing loop leaves out the last entry because its
    // content does not change.
    const std::vector<std::string> outputs = {K::kCheckBookFile, K::kCalculationBookFile, K::kDistanceBookFile,
                                              fieldbook::kRadialobsResultFile, fieldbook::kRadialobsStationFile};
    // The backsight distance is given here so that the check book holds an entry too, and a later
    // change to it can be seen.
    workedExample("100.000");
    ASSERT_TRUE(run().complete);
    std::vector<std::string> before;
    for (const std::string& file : outputs)
        before.push_back(testing_support::fileBytes(sitePath(file)));

    // Another backsight distance and another sighted point make the books and the result file
    // differ from those of the first run, so an output replaced too early would show up as changed
    // bytes.
    const StationText sound{"A", 1.5, {{"B", "0.0000", "0.0000", "1.500", "99.000"}, {"Q", "45.0000", "0.0000", "1.500", "500.000"}}};
    struct Case {
        const char* what;
        std::function<void()> prepare;
        bool raises;
        // Retry merely fills the field for the cases in which no duplicate comes up.
        K::DuplicateAnswer answer = K::DuplicateAnswer::Retry;
    };
    // The unregistered station comes after a sound one, so the run fails when it already has
    // results in hand. Data errors and an abort return normally, while an unreadable data file
    // throws.
    const std::vector<Case> cases = {
        {"station not registered", [&] { writeData({sound, {"X", 1.5, {{"A", "0", "0", "1.5", ""}, {"R", "1", "0", "1.5", "10"}}}}); }, false},
        {"abort at a duplicate", [&] { writeData({{"A", 1.5, {{"B", "0", "0", "1.5", ""}, {"Q", "1", "0", "1.5", "5"}, {"B", "10", "0", "1.5", "5"}}}}); },
         false, K::DuplicateAnswer::Abort},
        {"data ending inside a block", [&] {
             writeData({sound});
             auto lines = siteLines(fieldbook::kRadialobsDataFile);
             lines.pop_back();
             text::atomicWriteLines(sitePath(fieldbook::kRadialobsDataFile), lines);
         }, true},
        {"data file missing", [&] { std::filesystem::remove(sitePath(fieldbook::kRadialobsDataFile)); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.prepare();
        K::Callbacks callbacks;
        callbacks.askDuplicate = [&](const std::string&) { return c.answer; };
        // The result is filled through a reference, so complete can still be checked after the
        // calculation has thrown.
        K::RunResult result;
        if (c.raises)
            EXPECT_THROW(K::RadialCalculation({"t"}, callbacks, result), text::RuntimeError);
        else
            K::RadialCalculation({"t"}, callbacks, result);
        EXPECT_FALSE(result.complete);
        for (size_t i = 0; i < outputs.size(); ++i)
            EXPECT_EQ(testing_support::fileBytes(sitePath(outputs[i])), before[i]) << outputs[i];
    }

    // The last case removed the data file. It is written again before the size limit applies, so
    // that only the run's own output meets the limit.
    writeData({sound});
    {
        // The inner block ends the limit before the last run, which has to succeed.
        testing_support::FileSizeLimit full(300);  // each new book is some 1 kB
        K::RunResult result;
        EXPECT_THROW(K::RadialCalculation({"t"}, {}, result), text::RuntimeError);
        EXPECT_FALSE(result.complete);
    }
    for (size_t i = 0; i < outputs.size(); ++i)
        EXPECT_EQ(testing_support::fileBytes(sitePath(outputs[i])), before[i]) << outputs[i];

    // The same data on a disk with room replace them (the station file holds the same A).
    ASSERT_TRUE(run().complete);
    for (size_t i = 0; i < outputs.size() - 1; ++i)
        EXPECT_NE(testing_support::fileBytes(sitePath(outputs[i])), before[i]) << outputs[i];
}

TEST_F(RadialCalculationTest, TooManyKnownPointsStopBeforeAnythingIsComputed)
{
    install(0, 10010);
    std::vector<KnownPoint> points;
    for (int n = 1; n <= 10000; ++n)
        points.push_back({"K" + std::to_string(n), double(n), 0, 0});
    registerKnown(points);
    // A and B follow the 10000 points as numbers 10001 and 10002, which takes the count past the
    // maximum.
    workedExample("", 10001);
    const auto result = run();
    EXPECT_FALSE(result.complete);
    ASSERT_TRUE(result.stop);
    EXPECT_EQ(result.stop->title, "データエラー");
    EXPECT_THAT(result.stop->text, HasSubstr("既知点の数が多すぎます。 Max = 10000点"));
    EXPECT_FALSE(siteHas(fieldbook::kRadialobsResultFile));
}

TEST_F(RadialCalculationTest, DuplicatesAreAskedUntilIgnoredAndCounted)
{
    registerKnown({{"A", 0, 0, 10}, {"B", 100, 0, 0}});
    // The second B repeats a registered point and the second P a point computed in this run; both
    // count as duplicates. The B in first place is the backsight and is not counted.
    writeData({{"A", 1.5,
                {{"B", "0", "0", "1.5", ""}, {"B", "10", "0", "1.5", "5"}, {"P", "20", "0", "1.5", "5"},
                 {"P", "30", "0", "1.5", "6"}}}});
    std::vector<std::string> asked;
    K::Callbacks callbacks;
    callbacks.askDuplicate = [&](const std::string& text) {
        asked.push_back(text);
        return K::DuplicateAnswer::Ignore;
    };
    const auto result = run({}, callbacks);
    ASSERT_TRUE(result.complete);
    // Two duplicates but one question: after Ignore the run does not ask again.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], "基点「 A 」で計算された新点名「 B 」は既に登録済みか計算済みです。\n点名が重複しています。\n\n計算を続行しますか ？");
    EXPECT_THAT(result.summary, Contains(" 重複点名[    2点 ]ありました。"));
    // Ignored duplicates are still written: B, P and P again.
    EXPECT_EQ(siteLines("RadialobsKekka.sav").size(), 3u);
}

TEST_F(RadialCalculationTest, AbortAtADuplicateStopsTheRun)
{
    registerKnown({{"A", 0, 0, 10}, {"B", 100, 0, 0}});
    writeData({{"A", 1.5, {{"B", "0", "0", "1.5", ""}, {"B", "10", "0", "1.5", "5"}, {"Q", "20", "0", "1.5", "5"}}}});
    K::Callbacks callbacks;
    callbacks.askDuplicate = [](const std::string&) { return K::DuplicateAnswer::Abort; };
    const auto result = run({}, callbacks);
    EXPECT_FALSE(result.complete);
    // An abort is the user's own answer, so unlike a data error it brings no stop box.
    EXPECT_FALSE(result.stop);
}

TEST_F(RadialCalculationTest, ComputedPointServesAsALaterStationAndKeepsItsHeightWithoutHeightOutput)
{
    workedExample();
    // Replaces the sights written by workedExample() and keeps its known points. Q is sighted from
    // P at distance 0 and so falls on P's coordinates.
    writeData({{"A", 1.5, {{"B", "0.0000", "0.0000", "1.500", ""}, {"P", "90.0000", "0.0000", "1.500", "1000.000"}}},
               {"P", 1.0, {{"A", "0", "0", "1", ""}, {"Q", "180", "0", "1", "0"}}}});
    K::RunSettings settings;
    settings.resultMode = 2;
    const auto result = run(settings);
    ASSERT_TRUE(result.complete);
    EXPECT_EQ(siteLines("RadialobsKekka.sav"),
              (std::vector<std::string>{"\"P         \",0,1000,8888.888", "\"Q         \",0,1000,8888.888"}));
    // The station file keeps the computed height, which the result file replaces with 8888.888 in
    // this mode.
    EXPECT_EQ(siteLines("RadialobsTrv.sav")[1], "\"P         \",0,1000,10.068");
    // The H column stays blank in both books.
    EXPECT_EQ(siteLines(K::kCalculationBookFile).back().substr(10 + 10 + 20 + 1 + 6 + 16 + 1 + 24, 8), std::string(8, ' '));
}

TEST_F(RadialCalculationTest, CheckBookHoldsFourteenEntriesAPage)
{
    registerKnown({{"A", 0, 0, 10}, {"B", 100, 0, 10}});
    // Fifteen stations with a checked backsight give one entry more than a page holds.
    std::vector<StationText> stations(15, StationText{"A", 1.5, {{"B", "0", "0", "1.5", "100"}}});
    writeData(stations);
    const auto result = run();
    ASSERT_TRUE(result.complete);
    const auto check = siteLines(K::kCheckBookFile);
    EXPECT_EQ(count(check, "\f"), 1u);
    EXPECT_EQ(count(check, std::string(100, ' ') + "Page   2"), 1u);
    // An empty line, 9 head lines and 14 entries of 3 lines fill page one; the form feed, 9 head
    // lines and the last entry follow, 65 lines in all.
    EXPECT_EQ(check.size(), 1u + 9 + 14 * 3 + 1 + 9 + 3);
}

TEST_F(RadialCalculationTest, LongStationBreaksBothBooksAtTheSameLine)
{
    registerKnown({{"A", 0, 0, 10}, {"B", 100, 0, 10}});
    StationText a{"A", 1.5, {{"B", "0", "0", "1.5", ""}}};
    // Of the 60 sights 44 go on the first page and 16 on the second. The names differ, so no
    // duplicate question comes up.
    for (int n = 1; n <= 60; ++n)
        a.sights.push_back({"P" + std::to_string(n), std::to_string(n), "0", "1.5", "10"});
    writeData({a});
    K::RunSettings settings;
    settings.startPage = 5;
    ASSERT_TRUE(run(settings).complete);
    for (const char* file : {K::kCalculationBookFile, K::kDistanceBookFile}) {
        const auto book = siteLines(file);
        const auto ff = std::find(book.begin(), book.end(), "\f");
        ASSERT_NE(ff, book.end()) << file;
        EXPECT_EQ(book[1], std::string(100, ' ') + "Page   5");
        // The form feed stands on a line of its own, directly before the page number.
        EXPECT_EQ(*(ff + 1), std::string(100, ' ') + "Page   6");
        EXPECT_EQ(*(ff + 4), std::string(10, ' ') + "器械点 A         ");   // continued, no system line
        // 44 sights fill the first page after the heads, the station and the backsight row.
        const int heads = file == std::string(K::kCalculationBookFile) ? 10 : 9;
        EXPECT_EQ(ff - book.begin(), heads + 44) << file;
    }
    // Pages 5 and 6 were used, so the counter is left at the next free number.
    EXPECT_EQ(site::gs().PageNo, 7);
}

// A is registered with height 0, which counts as having none, so the mean height of 50 becomes its
// base height. System 9 also brings the datum line that a local system leaves empty.
TEST_F(RadialCalculationTest, StationWithoutHeightTakesTheMeanElevation)
{
    install(9);
    registerKnown({{"A", 0, 0, 0}, {"B", 100, 0, 0}});
    writeData({{"A", 1.5, {{"B", "0", "0", "1.5", ""}, {"P", "90", "0", "1.5", "1000"}}}});
    K::RunSettings settings;
    settings.meanHeight = 50;
    settings.meanGeoid = 36.5;
    ASSERT_TRUE(run(settings).complete);
    const auto book = siteLines(K::kCalculationBookFile);
    EXPECT_EQ(book[2], std::string(98, ' ') + "世界測地系");
    EXPECT_THAT(book[6], HasSubstr("基準標高=    50.0"));
    EXPECT_THAT(book[4], HasSubstr("平均ジオイド高=   36.5 m"));
}

TEST_F(RadialCalculationTest, DataFileEndingInsideABlockIsARunTimeError)
{
    workedExample();
    auto lines = siteLines("Radialobs_Data.dat");
    // Takes away the line that closes the station's block, so the reader reaches the end of the
    // file while still inside it.
    lines.pop_back();
    text::atomicWriteLines(sitePath("Radialobs_Data.dat"), lines);
    K::RunResult result;
    EXPECT_THROW(K::RadialCalculation({"t"}, {}, result), text::RuntimeError);
    EXPECT_FALSE(result.complete);
    EXPECT_FALSE(siteHas(K::kCalculationBookFile));
}

}  // namespace
}  // namespace zv::radialobs::testing
