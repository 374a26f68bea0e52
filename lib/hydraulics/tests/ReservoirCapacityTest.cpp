// The reservoir's water levels and its storage at every level: level creation, the
// level search over the sections, both methods of the calculation distance, the books
// and the curve data.
#include "HostileFiles.h"
#include "hydraulics/bas_ReservoirvolData.h"
#include "hydraulics/bas_ReservoirvolKeisan.h"
#include "StorageSiteFixture.h"
#include "text/Files.h"
#include "text/LegacyText.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::hydraulics {
namespace {

namespace rdata = bas_ReservoirvolData;
namespace rcalc = bas_ReservoirvolKeisan;

using ReservoirStation = testing_support::FlatStation;

// Each call replaces the stations written before, so a test can change its sections midway; an
// empty list leaves a file without any section.
void putReservoirStations(const std::filesystem::path& site, const std::vector<ReservoirStation>& stations)
{
    testing_support::putFlatStations(site, "ダム湖", stations);
}

class ReservoirCapacityTest : public testing_support::StorageSiteTest {
protected:
    // Replaces the whole level list. The tests give the levels from the highest down, the order in
    // which the calculation takes them.
    void putLevels(const std::vector<double>& levels) { rdata::WriteLevelData(site_.path(), "貯水池", levels); }
};

TEST(ReservoirLevels, CreatedFileListsTheLevelsDownToTheEndLevel)
{
    const auto out = rdata::DataLines("T", "作業", rdata::Levels(110, 100, 1));
    // Both ends count: 110 down to 100 by 1 gives 11 levels, between 3 heading lines and 1 end
    // row. The end row takes the next number, 12.
    ASSERT_EQ(out.size(), 3u + 11u + 1u);
    EXPECT_EQ(out[1], "作業名 ： 作業");
    EXPECT_EQ(out[2], "     0,    水  位  摘  要");
    EXPECT_EQ(out[3], "     1,   110.000,                     ,");
    EXPECT_EQ(out[13], "    11,   100.000,                     ,");
    EXPECT_EQ(out[14], "    12,,,,*** DATA END ***");
    // Start equal to end: one row; a negative pitch counts by its size.
    EXPECT_EQ(rdata::Levels(50, 50, 1), std::vector<double>{50});
    EXPECT_EQ(rdata::Levels(51, 50, -0.5), (std::vector<double>{51, 50.5, 50}));
}

TEST(ReservoirLevels, RangeIsRefusedWhenEmptyReversedOrTooLong)
{
    // Zero as start or end is refused like a reversed range, even for 100 down to 0. The count
    // includes both ends: (100 - 90) / 0.01 + 1 = 1001 is one over the limit of 1000, while a
    // pitch of 0.011 stays below it. atPitch is true where the pitch, not the start or end level,
    // has to be changed.
    struct Case {
        double start, end, pitch;
        int max;
        const char* expected;   // "" = accepted
        bool atPitch;
    } cases[] = {
        {100, 0, 1, 10000, "計算開始水位・終了水位を変更してください。", false},
        {0, 10, 1, 10000, "計算開始水位・終了水位を変更してください。", false},
        {99, 100, 1, 10000, "計算開始水位・終了水位を変更してください。", false},
        {100, 90, 0.01, 1000, "指定水位数 = 1001水位    Over Flow  Max = 1000水位\n\n作成ピッチを変更してください。", true},
        {100, 90, 0.011, 1000, "", false},
        {10000, 0.01, 0.01, 10000, "指定水位数 = 1000000水位    Over Flow  Max = 10000水位\n\n作成ピッチを変更してください。",
         true},
        {110, 100, -1, 10000, "", false},
    };
    for (const Case& c : cases)
        testing_support::expectRangeVerdict(rdata::CheckRange(c.start, c.end, c.pitch, c.max), c.expected, c.atPitch,
                                            std::to_string(c.start) + " " + std::to_string(c.end) + " " +
                                                std::to_string(c.pitch));
}

TEST_F(ReservoirCapacityTest, HandEditedLevelsAreReadWithRemarksUpToTheEndRow)
{
    // LF line ends, a remark written by hand, extra items and no last line break.
    text::atomicWrite(site_ / rdata::kLevelDataFile,
                      "head\n作業名 ： ダム \nhead\n  1, 110.5 , HWL ,x,y\n2,  109,\n    3,,,,*** DATA END ***");
    // The work name and the remarks come back without the blanks around them, items after the
    // remark are ignored, and the end row counts even without a line break after it.
    const auto d = rdata::ReadLevelData(site_ / rdata::kLevelDataFile);
    EXPECT_EQ(d.workName, "ダム");
    ASSERT_EQ(d.rows.size(), 2u);
    EXPECT_DOUBLE_EQ(d.rows[0].level, 110.5);
    EXPECT_EQ(d.rows[0].remark, "HWL");
    EXPECT_EQ(d.rows[1].remark, "");

    // No end row (named at the last line, where the file ends), and a level that is not a
    // number: refused with the shared message naming the line.
    const std::string file = rdata::kLevelDataFile;
    const struct {
        const char* bytes;
        size_t line;
        const char* reason;   // all the refusal says after its line
    } bad[] = {
        {"h\n作業名 ： x\nh\n1, 10,\n", 4, "（水位データの途中でファイルが終わっています）"},
        {"h\n作業名 ： x\nh\n1, 10,\n2, 9a,\n3,,,\n", 5, "（水位「9a」が数値ではありません）"},
        // Read by their leading number these would be levels 1.2 and 0.
        {"h\n作業名 ： x\nh\n1, 1.2.3,\n3,,,,*** DATA END ***\n", 4, "（水位「1.2.3」が数値ではありません）"},
        {"h\n作業名 ： x\nh\n1, 10,\n2, -,\n3,,,,*** DATA END ***\n", 5, "（水位「-」が数値ではありません）"},
        {"h\n作業名 ： x\n", 2, "（見出しの途中でファイルが終わっています）"},
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(c.bytes);
        text::atomicWrite(site_ / rdata::kLevelDataFile, c.bytes);
        EXPECT_EQ(testing_support::expectRefusedNamingLine([&] { rdata::ReadLevelData(site_ / rdata::kLevelDataFile); }, file,
                                                           c.line, ""),
                  c.reason);
    }
}

TEST_F(ReservoirCapacityTest, LevelSearchProposesLevelsAroundTheSections)
{
    // Without a section file there is no result at all. This differs from a file that holds no
    // section, which still gives proposals, as the last case here shows.
    EXPECT_FALSE(rdata::SearchLevels(site_.path()));
    putReservoirStations(site_.path(), {{"No.1", "0", "100.3", "123.2"}, {"No.2", "50", "102", "110"}});
    auto s = rdata::SearchLevels(site_.path());
    ASSERT_TRUE(s);
    // The start is the highest top plus 0.5, rounded: 123.2 gives 123.7 and so 124. The end is the
    // lowest bed less 0.5, rounded, plus 1: 100.3 gives 99.8, then 100, then 101.
    EXPECT_DOUBLE_EQ(s->proposedStart(), 124);
    EXPECT_DOUBLE_EQ(s->proposedEnd(), 101);
    // Halves go to the even number: 123.0 + 0.5 gives 124, 101.0 - 0.5 gives 100 (+1).
    putReservoirStations(site_.path(), {{"No.1", "0", "101", "123"}});
    s = rdata::SearchLevels(site_.path());
    EXPECT_DOUBLE_EQ(s->proposedStart(), 124);
    EXPECT_DOUBLE_EQ(s->proposedEnd(), 101);
    // No section at all: proposals the creation then refuses.
    putReservoirStations(site_.path(), {});
    s = rdata::SearchLevels(site_.path());
    // The start lies far below the end here, so CheckRange turns the pair down as a reversed
    // range.
    EXPECT_DOUBLE_EQ(s->proposedStart(), -1000);
    EXPECT_DOUBLE_EQ(s->proposedEnd(), 4001);
    EXPECT_TRUE(rdata::CheckRange(s->proposedStart(), s->proposedEnd(), 1));
}

TEST(ReservoirStorage, GeneralMethodCountsOnlyTheWetPartOfTheDistance)
{
    using M = rcalc::Method;
    // Beds 10 and 12 100 m apart at level 11: the bed line meets the water half way.
    EXPECT_DOUBLE_EQ(rcalc::CalculationDistance(M::Simple, 100, 11, 10, 0, 10, 12), 100);
    // The two areas, then the two beds, are passed in the same section order. An area of 0 marks
    // the dry section, and the wet share is (11 - 10) / (12 - 10) = 0.5 of the 100 m.
    EXPECT_DOUBLE_EQ(rcalc::CalculationDistance(M::General, 100, 11, 10, 0, 10, 12), 50);
    // The dry section first: the wet part lies next to this one.
    EXPECT_DOUBLE_EQ(rcalc::CalculationDistance(M::General, 100, 11, 0, 10, 12, 10), 50);
    // A lower level shortens the wet part: (10.5 - 10) / (12 - 10) = 0.25, so 25 m.
    EXPECT_DOUBLE_EQ(rcalc::CalculationDistance(M::General, 100, 10.5, 0, 5, 12, 10), 25);
    // With both sections wet the whole distance counts, and with both dry none of it.
    EXPECT_DOUBLE_EQ(rcalc::CalculationDistance(M::General, 100, 11, 10, 20, 10, 9), 100);
    EXPECT_DOUBLE_EQ(rcalc::CalculationDistance(M::General, 100, 9, 0, 0, 10, 12), 0);
}

TEST_F(ReservoirCapacityTest, StorageIsBookedSummedAndWrittenAsCurve)
{
    putReservoirStations(site_.path(), {{"No.1", "0", "10"}, {"No.2", "100", "12"}});
    // The level 9 lies below the first empty level, 10, and must not be reached. It shows that the
    // run ends there and does not go through the rest of the list.
    putLevels({11, 10.5, 10, 9});
    for (const auto m : {rcalc::Method::Simple, rcalc::Method::General}) {
        std::vector<int> reached;
        const auto out = rcalc::Calculate(site_.path(), m, 2, 2, [&](int k) { reached.push_back(k); });
        ASSERT_FALSE(out.failed());
        // The level 10 holds nothing: it is booked and ends the run.
        EXPECT_EQ(reached, (std::vector<int>{1, 2, 3}));
        EXPECT_EQ(count(rcalc::kBookFile, "[ 貯水容量計算 ]"), 3u);
        const bool simple = m == rcalc::Method::Simple;
        // Area 10 and 0, mean 5, over 100 m or over the wet 50 m.
        const std::string row11 = simple ? "          No.2          100.000     100.000      12.00       100.000         0.00"
                                           "        5.00          500.00            0.00        5.00          500.00"
                                         : "          No.2          100.000     100.000      12.00        50.000         0.00"
                                           "        5.00          250.00            0.00        5.00          250.00";
        EXPECT_EQ(count(rcalc::kBookFile, row11), 1u) << text::readBytes(site_ / rcalc::kBookFile);
        // The curve runs from the lowest level up, the reverse of the level list, and closes with
        // a line of bare commas. At 10.5 the areas are 5 and 0, mean 2.5: over 100 m this gives
        // 250, over the wet 25 m 62.5.
        EXPECT_EQ(lines(rcalc::kCurveFile), simple ? (std::vector<std::string>{"10,0,\"\"", "10.5,250,\"\"", "11,500,\"\"", ",,"})
                                                   : (std::vector<std::string>{"10,0,\"\"", "10.5,62.5,\"\"", "11,250,\"\"", ",,"}));
        const auto sum = lines(rcalc::kSummaryFile);
        const std::vector<std::string> rows(sum.end() - 3, sum.end());
        if (simple) {
            // The first row fits 500 - 250 = 250 gained over the level below, 500 held in all, and
            // 250 / 0.5 m = 500 per metre of height. The empty level ends the table with zeros.
            EXPECT_EQ(rows, (std::vector<std::string>{
                                "                      1       11.000         250.00           500.00           500.00" + std::string(23, ' '),
                                "                      2       10.500         250.00           250.00           500.00" + std::string(23, ' '),
                                "                      3       10.000           0.00             0.00             0.00" + std::string(23, ' ')}));
        }
    }
}

TEST_F(ReservoirCapacityTest, FewerThanTwoLevelsWithStorageAreRefusedBeforeTheSummary)
{
    putReservoirStations(site_.path(), {{"No.1", "0", "10"}, {"No.2", "100", "12"}});
    // The first list has one level with storage, 11, as 10 only reaches the lowest bed; the second
    // has none. Both fall short of the two levels a curve needs.
    for (const auto& levels : {std::vector<double>{11, 10}, std::vector<double>{10, 9}}) {
        // An old curve is put back before each run, so that its absence afterwards shows it was
        // removed and not merely never written.
        text::atomicWriteLines(site_ / rcalc::kCurveFile, {"11,1,\"\"", ",,"});
        putLevels(levels);
        const auto out = rcalc::Calculate(site_.path(), rcalc::Method::Simple, 2, 2);
        ASSERT_TRUE(out.box);
        EXPECT_EQ(out.box->title, "貯水容量計算");
        // Nothing is written, and a curve of an earlier run goes with the books.
        for (const char* f : {rcalc::kBookFile, rcalc::kSummaryFile, rcalc::kCurveFile})
            EXPECT_FALSE(text::findFile(site_.path(), f)) << f;
    }
}

TEST_F(ReservoirCapacityTest, SectionWithoutAreaRangeStopsTheRun)
{
    // The last value, false, leaves No.2 without its area range; No.1 is complete, so the fault
    // comes from the second section alone.
    putReservoirStations(site_.path(), {{"No.1", "0", "10"}, {"No.2", "100", "12", "30", false}});
    putLevels({11, 10.5, 10});
    const auto out = rcalc::Calculate(site_.path(), rcalc::Method::Simple, 2, 2);
    ASSERT_TRUE(out.box);
    EXPECT_EQ(out.box->title, "河床データ エラー");
    // Unlike the refusal for too few levels, this stop leaves a curve file behind, holding nothing
    // but its closing line.
    EXPECT_EQ(lines(rcalc::kCurveFile), std::vector<std::string>{",,"});
}

TEST_F(ReservoirCapacityTest, PagesBreakAfterTwentyEightSectionRowsAndFortyFiveSummaryRows)
{
    std::vector<ReservoirStation> stations;
    for (int i = 1; i <= 29; ++i)
        stations.push_back({"No." + std::to_string(i), std::to_string(i * 10), "10"});
    putReservoirStations(site_.path(), stations);
    putLevels({11, 10.5, 10});
    ASSERT_FALSE(rcalc::Calculate(site_.path(), rcalc::Method::Simple, 1, 29).failed());
    // One block of 29 rows: its header again on the second page, before the last row.
    const auto book = lines(rcalc::kBookFile);
    // A block's head is known by its water level text, which is repeated on every page the block
    // goes on to.
    const auto header = [](const std::string& l) { return l.find("水位 WL =") != std::string::npos; };
    std::vector<size_t> heads;
    for (size_t i = 0; i < book.size(); ++i)
        if (header(book[i]))
            heads.push_back(i);
    ASSERT_GE(heads.size(), 2u);
    // A later page opens with the form feed and three blank lines, so the feed lies 4 lines above
    // the head and the last row of the page before lies 5 above. The first row of the new page
    // comes 4 lines below the head.
    EXPECT_EQ(book[heads[1] - 4], "\f");
    EXPECT_NE(book[heads[1] - 5].find("No.28"), std::string::npos);
    EXPECT_NE(book[heads[1] + 4].find("No.29"), std::string::npos);

    putReservoirStations(site_.path(), {{"No.1", "0", "10"}, {"No.2", "100", "10"}});
    std::vector<double> levels;
    // 60 down to 10 makes 51 levels. Both beds are at 10, so each level but the last holds storage
    // and the run goes through the whole list.
    for (int h = 60; h >= 10; --h)
        levels.push_back(h);
    putLevels(levels);
    ASSERT_FALSE(rcalc::Calculate(site_.path(), rcalc::Method::Simple, 2, 2).failed());
    const auto sum = lines(rcalc::kSummaryFile);
    const auto feed = std::find(sum.begin(), sum.end(), "\f");
    ASSERT_NE(feed, sum.end());
    // Row 45 is the level 60 - 44 = 16 and must stand directly before the first form feed. The
    // remaining 6 rows go to the second page, where the empty level 10 is the last line of the
    // file.
    EXPECT_NE((feed - 1)->find("   45       16.000"), std::string::npos) << *(feed - 1);
    EXPECT_NE(sum.back().find("   51       10.000"), std::string::npos) << sum.back();
}

}  // namespace
}  // namespace zv::hydraulics
