// The sounding calculation: levelling from the starting pile, depths hung from the sloping
// water surface, distances scaled to the known pile distance, and the book, results,
// check table and list it writes; its data errors and stops.
#include "river/bas_K_SinsenKeisan.h"
#include "river/SoundingDataFile.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::river {
namespace {

using testing_support::TempFolder;
namespace sk = bas_K_SinsenKeisan;

std::string sp(int n) { return std::string(static_cast<size_t>(n), ' '); }

// Observed from the left pile: a water surface from 2 to 14 m whose staff readings fall
// by 0.15 m, two soundings, a turning point of the level between them, and the right
// pile 2 cm beyond its known distance.
SoundingBlock leftBlock()
{
    SoundingBlock b;
    b.station = "No.1";
    b.date = "2026/04/01";
    b.model = "AT-G2";
    b.instrument = "123456";
    b.observer = "山田";
    b.weather = "晴";
    b.wind = "軟風";
    b.leftDistance = "4.000";
    b.leftElevation = "9.300";
    b.rightDistance = "20.000";
    b.rightElevation = "9.350";
    b.direction = SoundingDirection::Left;
    b.rows = {{"L1WP", "0.000", "1.200", "", ""},  {"P", "2.000", "", "1.500", "16"},
              {"W", "6.000", "", "-1.800", ""},    {"H", "8.000", "1.100", "1.300", ""},
              {"W", "10.000", "", "-2.000", ""},   {"P", "14.000", "", "1.350", "16"},
              {"R1WP", "16.020", "", "0.940", ""}};
    return b;
}

// The same station observed from the right-bank marker pile to the left one, closing
// exactly when the height difference is taken as left minus right.
SoundingBlock rightBlock()
{
    SoundingBlock b = leftBlock();
    b.date = "26/04/02";
    b.leftDistance = "30.000";
    b.leftElevation = "10.000";
    b.rightDistance = "50.000";
    b.rightElevation = "10.200";
    b.direction = SoundingDirection::Right;
    b.rows = {{"RP", "0.000", "1.000", "", ""},
              {"P", "5.000", "", "1.200", "16"},
              {"W", "10.000", "", "-1.000", ""},
              {"P", "15.000", "", "1.200", "16"},
              {"LP", "20.000", "", "1.200", ""}};
    return b;
}

class SoundingCalculation : public ::testing::Test {
protected:
    void SetUp() override
    {
        site::resetState();
        site::gs().GenbaFolder = folder_.path().string() + "/";
        site::gs().PageNo = 1;
    }
    void TearDown() override { site::resetState(); }

    std::filesystem::path site() const { return folder_.path(); }

    void writeData(const std::vector<SoundingBlock>& blocks, bool ended = true)
    {
        std::vector<std::string> lines = soundingDataHeader("作業", "一級河川 多摩川");
        for (size_t i = 0; i < blocks.size(); ++i) {
            if (i)
                lines.push_back(soundingSeparator());
            for (const auto& l : formatSoundingBlock(blocks[i]))
                lines.push_back(l);
        }
        lines.push_back(soundingSeparator());
        if (ended)
            lines.push_back(soundingEndLine());
        text::atomicWriteLines(site() / kSoundingDataFile, lines);
    }
    std::vector<std::string> read(const char* name) const { return text::readLines(site() / name); }
    bool has(const char* name) const { return std::filesystem::exists(site() / name); }

private:
    TempFolder folder_;
};

TEST_F(SoundingCalculation, BlocksFromBothBanksGiveTheBookResultsCheckTableAndList)
{
    writeData({leftBlock(), rightBlock()});
    site::gs().PageNo = 9999;
    const route::ProfileOutcome out = sk::K_SinsenKeisan(site());
    ASSERT_EQ(out.abort, 0);
    EXPECT_FALSE(out.notice);
    EXPECT_FALSE(out.error);
    EXPECT_EQ(site::gs().AbortFlag, 0);

    // Left block: distances grow from the left pile, scaled by 16 / 16.02; the soundings
    // hang from the level of the first water point (9.000), their depths corrected by
    // 0.0125 m/m; the turning point is left out. Right block: distances fall from the
    // right pile and the lines run from its last row to its first. The end piles carry
    // their known heights.
    EXPECT_EQ(read(sk::kResultFile),
              (std::vector<std::string>{"一級河川 多摩川",
                                        "No.1        ,        ,1,,,2026.04.01",
                                        "12,    4.000,   9.300",
                                        "16,    5.998,   9.000",
                                        " 0,    9.993,   7.250",
                                        " 0,   13.988,   7.100",
                                        "16,   17.983,   8.950",
                                        "52,   20.000,   9.350",
                                        "99,         ,",
                                        "No.1        ,        ,2,,,2026.04.02",
                                        " 1,   30.000,  10.000",
                                        "16,   35.000,  10.000",
                                        " 0,   40.000,   9.000",
                                        "16,   45.000,  10.000",
                                        "18,   50.000,  10.200",
                                        "99,         ,",
                                        ",,,,,,,,,** END **"}));

    // The closing pile of the left block is levelled at 9.360, 0.010 above its known
    // height; the right block closes on left minus right (-0.200) exactly, while its
    // pile lines still print right minus left.
    EXPECT_EQ(out.list, (std::vector<std::string>{"", " 深浅測量 計算", sp(18) + "水 際     距離    標高",
                                                  " [ 測点名     ] 杭間距離   閉合差  閉合差",
                                                  sp(20) + "m" + sp(8) + "m" + sp(7) + "m",
                                                  " [ No.1       ]   16.000    0.020   0.010",
                                                  " [ No.1       ]   20.000    0.000   0.000", "",
                                                  " 深浅測量計算が正常終了しました。", ""}));
    const std::vector<std::string> check = read(sk::kCheckFile);
    ASSERT_EQ(check.size(), 9u);
    EXPECT_EQ(check[1], sp(100) + "Page   1");
    EXPECT_EQ(check[7], sp(28) + "No.1      " + sp(4) + "  16.000" + sp(8) + " 0.050" + sp(7) + "  0.060" + sp(6) +
                            " 0.010");
    EXPECT_EQ(check[8], sp(28) + "No.1      " + sp(4) + "  20.000" + sp(8) + "-0.200" + sp(7) + " -0.200" + sp(6) +
                            " 0.000");

    const std::vector<std::string> book = read(sk::kBookFile);
    auto at = [&book](const std::string& line) { return std::find(book.begin(), book.end(), line) != book.end(); };
    EXPECT_EQ(book[0], "");
    EXPECT_EQ(book[1], sp(100) + "Page9999");
    EXPECT_TRUE(at(sp(100) + "Page   0")) << "the page after 9999 is 0";
    EXPECT_EQ(book[3], sp(38) + "　" + sp(8) + "深  浅  測  量  計  算  簿");
    EXPECT_EQ(book[4], sp(10) + "河川名：一級河川 多摩川");
    EXPECT_TRUE(at(sp(41) + "杭間距離 =   16.000" + sp(14) + "高低差 =    0.050"));
    EXPECT_TRUE(at(sp(41) + "杭間距離 =   20.000" + sp(14) + "高低差 =    0.200"));
    EXPECT_TRUE(at(sp(10) + "観測日 2026.04.02   器械名 AT-G2        器械番号 123456     観 測 者 山田        天  候 晴        "));
    // A sounding: measured, corrected, no back sight, the depth, its corrected value,
    // section distance and bed height. A turning point: "Htp", no distances.
    const std::string none(8, ' ');
    EXPECT_TRUE(at(sp(10) + "W         " + "   6.000" + "  " + "   5.993" + " " + none + "  -1.800" + sp(3) + "  " +
                   "  -1.750" + sp(3) + "   9.993" + sp(3) + "   7.250" + sp(3)));
    EXPECT_TRUE(at(sp(10) + "Htp       " + none + "  " + none + " " + "   1.100" + "   1.300" + "  " + sp(11) + sp(3) +
                   none + sp(3) + "   9.200" + sp(3)));
    // The closing pile as levelled, then the closure of the block.
    const auto closing = std::find_if(book.begin(), book.end(), [](const std::string& l) {
        return l.rfind(sp(10) + "R1WP", 0) == 0;
    });
    ASSERT_NE(closing, book.end());
    EXPECT_NE(closing->find("  20.000   " + std::string("   9.360")), std::string::npos) << *closing;
    EXPECT_EQ(*(closing + 2), sp(35) + "観測高低差 =   0.060");
    EXPECT_EQ(*(closing + 3), sp(11) + "閉合差 = (  0.020)" + sp(19) + "( 0.010)");
    EXPECT_EQ(*(closing + 4), "\f");
}

// Blocks the user must correct: the list says why, the critical box names the station,
// and the files keep what was written before the block (its book page and results
// header), with no end line.
TEST_F(SoundingCalculation, ABlockThatCannotBePlacedIsADataError)
{
    struct Case {
        const char* what;
        std::vector<SoundingRow> rows;
        const char* listLine;
    } cases[] = {
        {"odd water points",
         {{"L1WP", "0", "1.2", "", ""}, {"P", "2", "", "1.5", "16"}, {"R1WP", "16", "", "1.0", ""}},
         " [ No.2       ] 水面(ｺｰﾄﾞ:16)の数が"},
        {"no rows", {}, " [ No.2       ] 水面(ｺｰﾄﾞ:16)の数が"},
        {"no water points", {{"L1WP", "0", "1.2", "", ""}, {"R1WP", "16", "", "1.0", ""}},
         " [ No.2       ] 水面(ｺｰﾄﾞ:16)の数が"},
        {"first point of neither bank",
         {{"P", "0", "1.2", "", ""}, {"P", "2", "", "1.5", "16"}, {"P", "4", "", "1.5", "16"}, {"R1WP", "16", "", "1.0", ""}},
         " [ No.2       ] 最初の地点名が"},
    };
    for (const Case& c : cases) {
        SoundingBlock bad = leftBlock();
        bad.station = "No.2";
        bad.rows = c.rows;
        writeData({leftBlock(), bad, leftBlock()});
        const route::ProfileOutcome out = sk::K_SinsenKeisan(site());
        EXPECT_EQ(out.abort, 1) << c.what;
        EXPECT_EQ(site::gs().AbortFlag, 1) << c.what;
        ASSERT_TRUE(out.notice) << c.what;
        EXPECT_EQ(out.notice->title, "エラー");
        EXPECT_EQ(out.notice->text, "測点名：[ No.2 ] データエラー  計算結果を参照してください。");
        ASSERT_EQ(out.list.size(), 11u) << c.what;
        EXPECT_EQ(out.list[5].substr(0, 16), " [ No.1       ] ");
        EXPECT_EQ(out.list[7], c.listLine) << c.what;
        EXPECT_EQ(out.list[10], " データを、再チェックしてください。");
        const auto result = read(sk::kResultFile);
        ASSERT_EQ(result.size(), 10u) << c.what;
        EXPECT_EQ(result[8], "99,         ,");
        EXPECT_EQ(result[9], "No.2        ,        ,2,,,2026.04.01");
        EXPECT_EQ(read(sk::kCheckFile).size(), 8u) << c.what;
        const auto book = read(sk::kBookFile);
        EXPECT_EQ(book.back(), sp(24) + "m" + sp(9) + "m" + sp(8) + "m" + sp(7) + "m" + sp(12) + "m" + sp(10) + "m" +
                                   sp(10) + "m")
            << c.what;
    }
}

// Faults that stop the run through the common error box; the blocks before stay.
TEST_F(SoundingCalculation, DamagedDataStopsWithTheError)
{
    std::vector<SoundingRow> sixSurfaces = {{"L1WP", "0", "1.2", "", ""}};
    for (int i = 1; i <= 12; ++i)
        sixSurfaces.push_back({"P", std::to_string(i), "", "1.5", "16"});
    sixSurfaces.push_back({"R1WP", "16", "", "1.0", ""});
    struct Case {
        const char* what;
        std::vector<SoundingRow> rows;
        int error;
    } cases[] = {
        {"a sixth water surface", sixSurfaces, text::err::Subscript},
        {"no measured span", {{"L1WP", "5", "1.2", "", ""}, {"P", "6", "", "1", "16"}, {"P", "7", "", "1", "16"},
                              {"R1WP", "5", "", "1.0", ""}}, text::err::DivisionByZero},
        {"a water surface of no width",
         {{"L1WP", "0", "1.2", "", ""}, {"P", "6", "", "1.5", "16"}, {"W", "6", "", "-1", ""}, {"P", "6", "", "1.4", "16"},
          {"R1WP", "16", "", "1.0", ""}},
         text::err::DivisionByZero},
        {"a code that is no number", {{"L1WP", "0", "1.2", "", "x"}}, text::err::TypeMismatch},
        {"distances too far apart to scale",
         {{"L1WP", "-1e308", "1.2", "", ""}, {"P", "1", "", "1.5", "16"}, {"P", "2", "", "1.5", "16"},
          {"R1WP", "1e308", "", "1.0", ""}},
         text::err::Overflow},
    };
    for (const Case& c : cases) {
        SoundingBlock bad = leftBlock();
        bad.rows = c.rows;
        writeData({leftBlock(), bad});
        const route::ProfileOutcome out = sk::K_SinsenKeisan(site());
        EXPECT_EQ(out.abort, 1) << c.what;
        ASSERT_TRUE(out.error) << c.what;
        EXPECT_EQ(out.error->number(), c.error) << c.what;
        EXPECT_EQ(out.list.size(), 6u) << c.what;
        EXPECT_EQ(read(sk::kCheckFile).size(), 8u) << c.what;
    }

    // A file that ends before its end line (the entry window still writing to it).
    writeData({leftBlock()}, false);
    const route::ProfileOutcome cut = sk::K_SinsenKeisan(site());
    ASSERT_TRUE(cut.error);
    EXPECT_EQ(cut.error->number(), text::err::TypeMismatch);
    EXPECT_NE(cut.error->description().find("（終わりの行（End）の前でファイルが終わっています）"), std::string::npos)
        << cut.error->description();
    EXPECT_EQ(cut.list.size(), 6u);
    EXPECT_EQ(read(sk::kResultFile).back(), "99,         ,");
}

TEST_F(SoundingCalculation, WithoutObservationsNothingIsWritten)
{
    const route::ProfileOutcome out = sk::K_SinsenKeisan(site());
    EXPECT_EQ(out.abort, 10);
    EXPECT_EQ(site::gs().AbortFlag, 10);
    ASSERT_TRUE(out.notice);
    EXPECT_EQ(out.notice->title, "エラー");
    EXPECT_EQ(out.notice->text, "深浅測量の観測データがありません。\n\n「観測データ作成」からやり直してください。");
    EXPECT_FALSE(has(sk::kBookFile) || has(sk::kResultFile) || has(sk::kCheckFile));

    // A file without blocks: the river and the end line, a check table of its header.
    writeData({});
    const route::ProfileOutcome empty = sk::K_SinsenKeisan(site());
    EXPECT_EQ(empty.abort, 0);
    EXPECT_EQ(read(sk::kResultFile), (std::vector<std::string>{"一級河川 多摩川", ",,,,,,,,,** END **"}));
    EXPECT_EQ(read(sk::kCheckFile).size(), 7u);
    EXPECT_EQ(empty.list.back(), "");
    EXPECT_EQ(empty.list[empty.list.size() - 2], " 深浅測量計算が正常終了しました。");
}

// A long block goes on over pages, each continuation naming its station.
TEST_F(SoundingCalculation, ALongBlockContinuesOnANewPageWithItsStation)
{
    SoundingBlock b = leftBlock();
    b.rows = {{"L1WP", "0", "1.2", "", ""}, {"P", "1", "", "1.5", "16"}};
    for (int i = 2; i < 60; ++i)
        b.rows.push_back({"W", std::to_string(i), "", "-1.0", ""});
    b.rows.push_back({"P", "60", "", "1.5", "16"});
    b.rows.push_back({"R1WP", "64", "", "1.2", ""});
    writeData({b});
    ASSERT_EQ(sk::K_SinsenKeisan(site()).abort, 0);
    const auto book = read(sk::kBookFile);
    // The first page holds 35 rows after its 14 heading lines (the page header counts as one).
    const auto feed = std::find(book.begin(), book.end(), "\f");
    ASSERT_NE(feed, book.end());
    EXPECT_EQ(feed - book.begin(), 1 + 14 + 35);
    EXPECT_EQ(*(feed + 1), sp(100) + "Page   2");
    EXPECT_EQ(*(feed + 5), sp(10) + "測点名 [ No.1       ]");
    EXPECT_EQ(read(sk::kResultFile).size(), 1u + 1 + 62 + 1 + 1);
}

}  // namespace
}  // namespace zv::river
