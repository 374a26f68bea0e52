// The dam's water levels and its sediment storage: the level list under the dam's
// words, the storage above the planned bed line, the retained and regulation amounts,
// the effects of the two dam types, the books' pages and the refused runs.
#include "hydraulics/bas_DamsedimentKeisan.h"
#include "hydraulics/bas_ReservoirvolData.h"
#include "site/Globals.h"
#include "StorageSiteFixture.h"
#include "text/Files.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::hydraulics {
namespace {

namespace damLevels = bas_ReservoirvolData;
namespace dcalc = bas_DamsedimentKeisan;

// A dam section: flat bed `bed` between walls 110 high, above every level here.
struct DamStation {
    std::string name, td, bed;
    // False has the section written without its area range, the one input here on which Calculate
    // stops partway with a box.
    bool withRange = true;
};

// Hands each section on with its walls at 110, so the water and the planned bed level must both
// stay below that for the wetted shape to be a plain rectangle. The highest case on bed 103 is
// 106, which wets 10 m of width and 3 m of each wall.
void putDamStations(const std::filesystem::path& site, const std::vector<DamStation>& stations)
{
    std::vector<testing_support::FlatStation> flat;
    for (const DamStation& s : stations)
        flat.push_back({s.name, s.td, s.bed, "110", s.withRange});
    testing_support::putFlatStations(site, "砂防川", flat);
}

class DamSedimentTest : public testing_support::StorageSiteTest {
protected:
    // Has to run before Calculate, which takes its levels from this list. The levels go in from
    // the highest down, the order in which the run works through them until one holds no storage.
    void putLevels(const std::vector<double>& hs)
    {
        damLevels::WriteLevelData(damLevels::kDamList, site_.path(), "ダム", hs);
    }
};

TEST(DamLevels, ListIsTheReservoirLayoutWithTheDamsNamesAndNarrowerRemark)
{
    // Both ends count, so 105 down to 100 by 1 makes six levels. After three heading lines they
    // fill out[3] to out[8], and the closing row carries the next number, 7.
    const auto out = damLevels::DataLines(damLevels::kDamList, "作業", damLevels::Levels(105, 100, 1));
    ASSERT_EQ(out.size(), 3u + 6u + 1u);
    EXPECT_EQ(out[0], "         ※※  砂防ダム貯砂量データ作成  ※※     [ DamsedimentData.dat ]");
    EXPECT_EQ(out[3], "     1,   105.000,           ,");
    EXPECT_EQ(out[8], "     6,   100.000,           ,");
    EXPECT_EQ(out[9], "     7,,,,*** DATA END ***");
}

TEST(DamLevels, RangeIsRefusedInTheDamsWords)
{
    // The limit is on the number of levels: (100 - 90) / 0.01 + 1 = 1001 is one too many, while a
    // pitch of 0.011 gives about 910. A pitch of 0.005 would give 2001 levels but draws the
    // request for a pitch, so the pitch itself is judged before the count. Equal ends pass as a
    // single level; an end level of 0 is refused although it lies below the start.
    struct Case {
        double start, end, pitch;
        const char* expected;   // "" = accepted
        bool atPitch;
    } cases[] = {
        {100, 90, 0.01, "指定水位数 = 1001    Over Flow  Max = 1000水位\n\n作成ピッチを変更してください。", true},
        {100, 90, 0.011, "", false},
        {100, 0, 1, "計算開始・終了水位を変更してください。", false},
        {99, 100, 1, "計算開始・終了水位を変更してください。", false},
        {100, 100, 1, "", false},
        {100, 90, 0.005, "作成ピッチを入力してください。", true},
    };
    for (const Case& c : cases)
        testing_support::expectRangeVerdict(damLevels::CheckRange(damLevels::kDamList, c.start, c.end, c.pitch),
                                            c.expected, c.atPitch,
                                            std::to_string(c.start) + " " + std::to_string(c.end) + " " +
                                                std::to_string(c.pitch));
}

// The dam (bed 102) and a section 100 m upstream (bed 103) under a planned bed rising
// 1 m over the 100 m (1/100): level 102 leaves both dry, each metre above it fills both
// with 10 m² per metre of depth.
TEST_F(DamSedimentTest, StorageRetainedAndEffectsFollowTheLevelsDownToTheBase)
{
    putDamStations(site_.path(), {{"No.0", "0", "102"}, {"No.1", "100", "103"}});
    putLevels({105, 104, 103, 102, 101});
    // The arguments after the folder are the denominator of the planned bed slope (1/100), the
    // factor on wetted perimeter times distance, the share of the storage counted as regulation,
    // and the number of sections.
    const auto out = dcalc::Calculate(site_.path(), 100, 0.5, 0.1, 2);
    ASSERT_FALSE(out.failed());

    const auto book = lines(dcalc::kBookFile);
    // Level 105: planned bed 106 at the upstream section; 30 m² both, perimeter 16.
    const auto R = [](const std::string& s, size_t w) { return std::string(w - s.size(), ' ') + s; };
    // Fills the columns that need a section before them, which the dam as the first section lacks.
    // The padding in R needs a text no longer than its column, since the unsigned difference of
    // the widths would otherwise wrap round.
    const auto blank = [](size_t w) { return std::string(w, ' '); };
    const std::string dam = "    No.0      " + R("0.000", 8) + R("0.000", 11) + " " + R("102.00", 10) + " " +
                            R("105.000", 11) + " " + R("30.000", 13) + " " + blank(10) + blank(13) + "    " +
                            R("16.000", 8) + " " + blank(8) + " " + blank(10) + "    " + R("10.000", 8) + " " +
                            blank(8) + " " + blank(10);
    // Mean area 30 over 100 m gives the 3000.00 of storage. The perimeter is 10 + 2 x 3 = 16, and
    // 16 x 100 x 0.5 gives 800.00; the bed width 10 over the 100 m gives 1000.00.
    const std::string upstream = "    No.1      " + R("100.000", 8) + R("100.000", 11) + " " + R("103.00", 10) + " " +
                                 R("106.000", 11) + " " + R("30.000", 13) + " " + R("30.000", 10) + R("3000.00", 13) +
                                 "    " + R("16.000", 8) + " " + R("16.000", 8) + " " + R("800.00", 10) + "    " +
                                 R("10.000", 8) + " " + R("10.000", 8) + " " + R("1000.00", 10);
    EXPECT_NE(std::find(book.begin(), book.end(), dam), book.end());
    EXPECT_NE(std::find(book.begin(), book.end(), upstream), book.end());
    // The level without storage closes the book; the level after it is not computed.
    EXPECT_EQ(std::count_if(book.begin(), book.end(),
                            [](const std::string& l) { return l.find("水位 WL =") != std::string::npos; }),
              4);

    const auto sum = lines(dcalc::kSummaryFile);
    // Looks at the start of a line only, where the height above the base stands, and gives end()
    // when no line fits, so a result has to be checked before it is dereferenced.
    const auto row = [&](const std::string& height) {
        return std::find_if(sum.begin(), sum.end(), [&](const std::string& l) { return l.rfind(height, 0) == 0; });
    };
    const std::string first = std::string(13, ' ') + "  3.000";
    ASSERT_NE(row(first), sum.end());
    // The regulation amount is 3000 x 0.1 = 300. Added to the 800 from the perimeter it makes the
    // effect 1100, and added to the storage of 3000 it makes 3300.
    EXPECT_EQ(*row(first), first + "   " + R("105.000", 10) + " " + R("1000.00", 11) + " " + R("800.00", 11) + " " +
                               R("3000.00", 12) + "  " + R("300.00", 10) + "  " + R("1100.00", 10) + "  " +
                               R("3300.00", 10));
    // Level 102 keeps its row although it stores nothing: it is the base from which the heights
    // are counted, so 105 stands at 3.000 and 102 at 0.000.
    for (const char* h : {"  2.000      104.000", "  1.000      103.000", "  0.000      102.000"})
        EXPECT_NE(row(std::string(13, ' ') + h), sum.end()) << h;
    // The percentage in the note comes from the share passed in, 0.1.
    EXPECT_EQ(sum[sum.size() - 3], "          調節量は、貯砂量の 10% とした。");

    // The curve runs upward from the base, against the order of the level list. Height 2 is level
    // 104: storage 2000, perimeter 14 giving 14 x 100 x 0.5 = 700, regulation 200, hence 900 and
    // 2200.
    EXPECT_EQ(lines(dcalc::kCurveFile), (std::vector<std::string>{"0,0,0,\"B\"", "1,700,1100,\"\"", "2,900,2200,\"\"",
                                                                  "3,1100,3300,\"\"", ",,,"}));
}

TEST_F(DamSedimentTest, FewerThanTwoLevelsWithStorageAreRefusedWithoutWritingAnything)
{
    putDamStations(site_.path(), {{"No.0", "0", "102"}, {"No.1", "100", "103"}});
    // The first list has one level with storage (103) and the second has none, so both sides of
    // the limit below two are covered.
    for (const auto& hs : {std::vector<double>{103, 102}, std::vector<double>{102, 101}}) {
        // A curve of an earlier run would no longer belong to any book.
        text::atomicWriteLines(site_ / dcalc::kCurveFile, {"1,1,1,\"\"", ",,,"});
        putLevels(hs);
        const auto out = dcalc::Calculate(site_.path(), 100, 0.5, 0.1, 2);
        ASSERT_TRUE(out.box) << hs.front();
        EXPECT_EQ(out.box->title, "砂防ダム貯砂量計算");
        EXPECT_FALSE(has(dcalc::kBookFile));
        EXPECT_FALSE(has(dcalc::kSummaryFile));
        EXPECT_FALSE(has(dcalc::kCurveFile));
    }
}

TEST_F(DamSedimentTest, SectionWithoutAreaRangeStopsTheRunWithTheCurveEnded)
{
    putDamStations(site_.path(), {{"No.0", "0", "102"}, {"No.1", "100", "103", false}});
    putLevels({105, 104, 103});
    const auto out = dcalc::Calculate(site_.path(), 100, 0.5, 0.1, 2);
    ASSERT_TRUE(out.box);
    EXPECT_EQ(out.box->title, "河床データ エラー");
    // The end row is written even on a stop, so a reader of the curve file still meets its end; no
    // level row comes before it, and the summary is left with a single empty line.
    EXPECT_EQ(lines(dcalc::kCurveFile), std::vector<std::string>{",,,"});
    EXPECT_EQ(lines(dcalc::kSummaryFile), std::vector<std::string>{""});
}

TEST_F(DamSedimentTest, PagesBreakAfterTwentyEightSectionRowsAndFortySummaryRows)
{
    std::vector<DamStation> stations;
    // Numbers 0 to 28 make 29 sections, one more than a page of the book takes.
    for (int i = 0; i <= 28; ++i)
        stations.push_back({"No." + std::to_string(i), std::to_string(i * 10), "102"});
    putDamStations(site_.path(), stations);
    putLevels({104, 103, 102});
    ASSERT_FALSE(dcalc::Calculate(site_.path(), 1000, 0, 0.1, 29).failed());
    const auto book = lines(dcalc::kBookFile);
    std::vector<size_t> heads;
    for (size_t i = 0; i < book.size(); ++i)
        if (book[i].find("水位 WL =") != std::string::npos)
            heads.push_back(i);
    // 29 sections: a block of each level starts a page; its 29th row follows a repeated
    // header on the next page, whose number counts on.
    ASSERT_GE(heads.size(), 2u);
    // The lines are found from the second heading: the form feed stands four lines above it, the
    // 28th section row (No.27) just before the feed, and the 29th (No.28) four lines below the
    // heading.
    EXPECT_EQ(book[heads[1] - 4], "\f");
    EXPECT_NE(book[heads[1] - 5].find("No.27"), std::string::npos);
    EXPECT_NE(book[heads[1]].find("Page   2"), std::string::npos);
    EXPECT_NE(book[heads[1] + 4].find("No.28"), std::string::npos);

    // From 60 down to 10 there are 51 levels, which fill one summary page of 40 rows and put 11 on
    // the next, hence a single form feed.
    putDamStations(site_.path(), {{"No.0", "0", "10"}, {"No.1", "100", "10"}});
    std::vector<double> hs;
    for (int h = 60; h >= 10; --h)
        hs.push_back(h);
    putLevels(hs);
    ASSERT_FALSE(dcalc::Calculate(site_.path(), 1000, 0, 0.1, 2).failed());
    const auto sum = lines(dcalc::kSummaryFile);
    const auto feed = std::find(sum.begin(), sum.end(), "\f");
    ASSERT_NE(feed, sum.end());
    // The 40th row is level 60 - 39 = 21. The spaces in the searched text fit the level column;
    // the height in that row is 11.000, counted from the base at 10.
    EXPECT_NE((feed - 1)->find("       21.000"), std::string::npos) << *(feed - 1);
    EXPECT_NE((feed + 1)->find("Page   2"), std::string::npos) << *(feed + 1);
    EXPECT_EQ(std::count(sum.begin(), sum.end(), std::string("\f")), 1);
}

}  // namespace
}  // namespace zv::hydraulics
