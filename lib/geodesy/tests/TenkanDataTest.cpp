// The point-to-point survey data files: header, rows, end line, header reading.
#include "geodesy/TenkanDataFile.h"
#include "PlotSiteFixture.h"
#include "site/EntryData.h"
#include "TestFiles.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace td = zv::geodesy::tenkan_data;
using zv::forms::testing::PlotSiteTest;

namespace {

using zv::testing_support::crlf;

}  // namespace

// Tests that touch the disk take folder() and writeLines() from this fixture; those that check
// text alone are plain TESTs.
class TenkanDataFile : public PlotSiteTest {};

TEST_F(TenkanDataFile, KindOneExampleIsWrittenByteForByte)
{
    const auto file = folder() / "KyoukaiTenkanData.dat";
    // RowLines advances this counter through its argument. Three rows move it from 1 to 4, and
    // EndLine then prints 4, so the end line has to be built after the rows.
    int number = 1;
    zv::site::entry::appendLines(file, td::HeaderLines(1, "W", "R", 12.5, 36.789));
    const auto rows = td::RowLines({{"A1", "25.300"}, {"A2", "-10.000"}, {"A3", ""}}, td::ClassFlat, number);
    zv::site::entry::appendLines(file, rows);
    zv::site::entry::appendLines(file, {td::EndLine(number)});

    // Heights stand in 8 columns and distances in 10, both with three decimals. The class text
    // follows a distance above zero, so A2 (negative) and A3 (empty) end at the comma.
    const std::vector<std::string> expected = {
        "            ※※  境界点間データ作成  ※※           [ KyoukaiTenkanData.dat ]",
        "作業名 ： W",
        "路線名 ： R",
        "    平均標高 =,  12.500,",
        "平均ｼﾞｵｲﾄﾞ高 =,  36.789,",
        "    1, A1             ,    25.300,   平地",
        "    2, A2             ,   -10.000,",
        "    3, A3             ,          ,",
        "    4,,,** DATA END **",
    };
    EXPECT_EQ(zv::text::readBytes(file), crlf(expected));
    // Counted in CP932, where a full-width character is two bytes as it is two columns: 5 (number)
    // + 1 + 1 + 15 (name) + 1 + 10 (distance) + 1 = 34, then 3 blanks and 4 bytes of class make
    // 41.
    EXPECT_EQ(zv::text::toCp932(rows[0]).size(), 41u);
    EXPECT_EQ(zv::text::toCp932(rows[1]).size(), 34u);
    EXPECT_EQ(zv::text::toCp932(rows[2]).size(), 34u);
}

TEST(TenkanKinds, CaptionFileAndBannerOfEachKind)
{
    const std::string fw = "　";  // the full-width blank of the route kinds' banners
    const struct {
        int kind;
        const char* caption;
        const char* file;
        const char* title;
        // Owned as a string because four of the banners are joined with fw at run time; a pointer
        // into such a temporary would dangle.
        std::string banner;
    } cases[] = {
        {1, "境界点間測量 データ作成", "KyoukaiTenkanData.dat", "境界点間データ作成",
         "            ※※  境界点間データ作成  ※※           [ KyoukaiTenkanData.dat ]"},
        {2, "用地幅杭点間測量 データ作成", "RD_HabakuiTenkanData.dat", "用地幅杭点間データ作成",
         "        " + fw + "  ※※  用地幅杭点間データ作成  ※※       [ RD_HabakuiTenkanData.dat ]"},
        {3, "条件点間測量 データ作成", "RD_ZyoukenTenkanData.dat", "条件点間データ作成",
         "        " + fw + "  ※※  条件点間データ作成  ※※           [ RD_ZyoukenTenkanData.dat ]"},
        {4, "ＩＰ点間測量 データ作成", "RD_IPTenkanData.dat", "ＩＰ点間データ作成",
         "        " + fw + "  ※※  ＩＰ点間データ作成  ※※           [ RD_IPTenkanData.dat ]"},
        {5, "中心点間測量 データ作成", "AxialineTenkanData.dat", "中心点間データ作成",
         "        " + fw + "  ※※  中心点間データ作成  ※※           [ AxialineTenkanData.dat ]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const td::KindInfo* info = td::Kind(c.kind);
        ASSERT_NE(info, nullptr);
        EXPECT_STREQ(info->caption, c.caption);
        EXPECT_STREQ(info->fileName, c.file);
        EXPECT_STREQ(info->title, c.title);
        // The closing question must start with the same title that stands in the banner, so a
        // changed title has to be changed in both.
        EXPECT_EQ(std::string(info->question), std::string(c.title) + " を終了しますか ？");
        EXPECT_EQ(info->banner, c.banner);
        EXPECT_EQ(td::HeaderLines(c.kind, "W", "R", 0, 0).front(), c.banner);
    }
    // The numbers next to the valid range 1 to 5 give a null pointer, which a caller has to test
    // before using the caption or file name.
    EXPECT_EQ(td::Kind(0), nullptr);
    EXPECT_EQ(td::Kind(6), nullptr);
}

TEST(TenkanRows, SkipBlankNamesNumberOnAndFitNames)
{
    int number = 1;
    // Rows 1, 2 and 4 named, row 3 blank: numbered 1, 2, 3.
    auto lines = td::RowLines({{"P1", "10.000"}, {" P2 ", "0.000"}, {"   ", "5.000"}, {"P4", ""}}, td::ClassMountain,
                              number);
    // The blank third name drops its whole row, distance 5.000 included, and uses up no number.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "    1, P1             ,    10.000,   山地");
    EXPECT_EQ(lines[1], "    2, P2             ,     0.000,");  // zero carries no class
    EXPECT_EQ(lines[2], "    3, P4             ,          ,");
    // The counter is left at the next free number, ready for another route or for the end line.
    EXPECT_EQ(number, 4);

    // A second route goes on from the running number; 8 full-width characters (16
    // columns) keep 7 and one blank.
    lines = td::RowLines({{"境界点境界点境界", "0.001"}}, td::ClassFlat, number);
    // 0.001 is the smallest distance above zero that three decimals can show, and it already
    // carries a class.
    ASSERT_EQ(lines.size(), 1u);
    // The name field has 15 columns, so an eighth full-width character would be cut through its
    // middle; 14 columns of text are padded with one blank instead.
    EXPECT_EQ(lines[0], "    4, 境界点境界点境 ,     0.001,   平地");
    EXPECT_EQ(number, 5);

    // An empty grid writes nothing and keeps the number.
    EXPECT_TRUE(td::RowLines({{"", ""}, {"", "3.000"}}, td::ClassFlat, number).empty());
    // A distance without a name is no row either, so the 3.000 leaves the counter at 5.
    EXPECT_EQ(number, 5);
}

TEST(TenkanRows, EndLineAndHeightsOfALocalSystem)
{
    // The number is right-aligned in the same 5 columns as a row's number.
    EXPECT_EQ(td::EndLine(1), "    1,,,** DATA END **");
    EXPECT_EQ(td::EndLine(123), "  123,,,** DATA END **");
    const auto header = td::HeaderLines(3, "作業", "ルート", 0, -1.25);
    EXPECT_EQ(header[1], "作業名 ： 作業");
    EXPECT_EQ(header[2], "路線名 ： ルート");
    // Zero is written out as a height and not left blank, and a minus sign takes one of the 8
    // columns without moving the comma.
    EXPECT_EQ(header[3], "    平均標高 =,   0.000,");
    EXPECT_EQ(header[4], "平均ｼﾞｵｲﾄﾞ高 =,  -1.250,");
}

TEST_F(TenkanDataFile, HeaderReadsBackRouteNameAndHeights)
{
    const auto file = folder() / "RD_IPTenkanData.dat";
    // The route name holds a comma and a double blank on purpose: reading it back must neither
    // split the line at commas nor close up blanks.
    zv::site::entry::appendLines(file, td::HeaderLines(4, "W", "国道１号  A, B", 12.5, 36.789));
    const td::Header h = td::ReadHeader(file);
    EXPECT_EQ(h.routeName, "国道１号  A, B");
    EXPECT_DOUBLE_EQ(h.meanHeight, 12.5);
    EXPECT_DOUBLE_EQ(h.meanGeoid, 36.789);
}

TEST_F(TenkanDataFile, ShortOrMissingHeaderIsARuntimeError)
{
    EXPECT_THROW(td::ReadHeader(folder() / "none.dat"), zv::text::RuntimeError);
    // Four lines, one less than the five that HeaderLines writes.
    writeLines("short.dat", {"a", "b", "c", "d"});
    EXPECT_THROW(td::ReadHeader(folder() / "short.dat"), zv::text::RuntimeError);
}

TEST_F(TenkanDataFile, RowsAreReadUpToTheEndRow)
{
    const auto file = folder() / "KyoukaiTenkanData.dat";
    int number = 1;
    std::vector<std::string> lines = td::HeaderLines(1, "W", "第１路線", 12.5, 36.789);
    for (const auto& l : td::RowLines({{"A1", "25.300"}, {"A2", "-10.000"}, {"A3", ""}}, td::ClassMountain, number))
        lines.push_back(l);
    lines.push_back(td::EndLine(number));
    lines.push_back("    9, Z9             ,    1.000,   平地");  // after the end row: not data
    zv::site::entry::appendLines(file, lines);

    const td::Data d = td::ReadData(file);
    EXPECT_EQ(d.header.routeName, "第１路線");
    EXPECT_DOUBLE_EQ(d.header.meanHeight, 12.5);
    ASSERT_EQ(d.rows.size(), 3u);
    // The padding to 15 columns is removed again when the name is read.
    EXPECT_EQ(d.rows[0].name, "A1");
    EXPECT_EQ(d.rows[0].distance, "25.300");
    EXPECT_EQ(d.rows[0].classText, "山地");
    EXPECT_EQ(d.rows[1].distance, "-10.000");
    EXPECT_EQ(d.rows[1].classText, "");
    // Distances stay text, so an empty one remains distinct from 0.000.
    EXPECT_EQ(d.rows[2].distance, "");

    // A class longer than any the layout holds (another file's line pasted in) is refused
    // at its row.
    std::vector<std::string> longClass = lines;
    longClass[5] += std::string(1001, 'A');
    zv::text::atomicWriteLines(file, longClass);
    try {
        td::ReadData(file);
        // Reached when nothing was thrown; without it the test would pass silently.
        ADD_FAILURE() << "a class of 1001 bytes was read";
    } catch (const zv::text::RuntimeError& e) {
        EXPECT_NE(e.description().find(" の 6 行目を読めません。（4 番目の項目が長すぎます）"), std::string::npos)
            << e.description();
    }

    // Without its end row the file was cut short.
    lines.resize(7);
    zv::text::atomicWriteLines(file, lines);
    try {
        td::ReadData(file);
        ADD_FAILURE() << "no error";
    } catch (const zv::text::RuntimeError& e) {
        EXPECT_EQ(e.number(), zv::text::err::TypeMismatch);
        EXPECT_NE(e.description().find(" の 7 行目を読めません。（点間データの途中でファイルが終わっています）"), std::string::npos)
            << e.description();
    }
}

TEST_F(TenkanDataFile, CutAtEndRowKeepsTheRowsOrDropsAHeaderOnlyFile)
{
    const auto file = folder() / "RD_IPTenkanData.dat";
    const auto header = td::HeaderLines(4, "W", "R", 0, 0);
    struct Case {
        std::vector<std::string> lines;
        // Lines left in the file, which is also the expected return value: 5 header lines + 2 rows
        // = 7.
        int kept;  // 0: the file is deleted
    };
    std::vector<std::string> withRows = header;
    withRows.push_back("    1, P1             ,    10.000,   平地");
    withRows.push_back("    2, P2             ,          ,");
    std::vector<std::string> ended = withRows;
    ended.push_back(td::EndLine(3));
    const Case cases[] = {
        {ended, 7},                                                   // the end row goes
        {withRows, 7},                                                // no end row: every line stays
        {{header[0], header[1], header[2], header[3], td::EndLine(1)}, 0},  // 4 lines: started afresh
    };
    for (const Case& c : cases) {
        zv::text::atomicWriteLines(file, c.lines);
        EXPECT_EQ(td::CutAtEndRow(file), c.kept);
        if (c.kept == 0) {
            EXPECT_FALSE(std::filesystem::exists(file));
        } else {
            EXPECT_EQ(zv::text::readLines(file), std::vector<std::string>(c.lines.begin(), c.lines.begin() + c.kept));
        }
    }
    // A missing file returns 0 like a deleted one: in both cases no file remains afterwards.
    EXPECT_EQ(td::CutAtEndRow(folder() / "missing.dat"), 0);
}
