// The cross-section results table.
#include "HostileFiles.h"
#include "river/bas_RivsectionSeika.h"
#include "river/RiverProfileResults.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::river {
namespace {

namespace seika = bas_RivsectionSeika;
using Lines = std::vector<std::string>;

class ResultsTable : public testing_support::TempFolderTest {
protected:
    void TearDown() override { site::gs().PageNo = 0; }
    // One station "No.1" of n ground points at 1, 2, ... m, then the file's end.
    void station(int n, const std::string& file = "RivsectionKekka.sav")
    {
        Lines lines{"一級河川", "No.1         ,  1234.500,   10.000,    9.000,    0.000,2026.04.01"};
        for (int i = 1; i <= n; ++i)
            lines.push_back(" 2," + std::to_string(i) + ",5");
        lines.push_back("99,          ,          ");
        lines.push_back(",,,,,,,,,** END **");
        writeLines(file, lines);
    }
    Lines table(int withPitch = 0)
    {
        site::gs().PageNo = 1;
        const std::string name = withPitch ? seika::kPitchTable : seika::kPlainTable;
        seika::RivsectionSeika(folder(), withPitch, name);
        return text::readLines(folder() / name);
    }
};

size_t count(const Lines& lines, const std::string& start)
{
    size_t n = 0;
    for (const std::string& l : lines)
        n += l.rfind(start, 0) == 0;
    return n;
}

TEST_F(ResultsTable, PointsFillOneOrTwoColumnsAndPages)
{
    const std::string oneColumn = "              ｺｰﾄﾞ    距 離      地盤高  備  考";
    const struct {
        int points;
        size_t pages;
        bool twoColumns;
    } cases[] = {{44, 1, false}, {45, 1, true}, {88, 1, true}, {89, 2, true}, {0, 0, false}};
    for (const auto& c : cases) {
        station(c.points);
        const Lines out = table();
        EXPECT_EQ(count(out, "\f"), c.pages) << c.points;
        EXPECT_EQ(count(out, "              測点名 [ No.1       ]   追加距離 =   1 234.500   測量年月日 = 2026.04.01"),
                  c.pages ? 1u : 0u)
            << c.points;
        if (c.pages == 0)
            continue;
        const size_t heading = std::find(out.begin(), out.end(), c.twoColumns ? oneColumn + "               ｺｰﾄﾞ    距 離      地盤高  備  考" : oneColumn) - out.begin();
        ASSERT_LT(heading, out.size()) << c.points;
        EXPECT_EQ(out[heading + 1].substr(0, 15 + 24), "                2     1.000       5.000") << c.points;
        if (c.points == 45) {
            // The 45th point stands in the right column of line 1; the page has 44 lines.
            EXPECT_NE(out[heading + 1].find("     2    45.000       5.000"), std::string::npos) << out[heading + 1];
            EXPECT_EQ(out[heading + 45], "\f");
        }
        if (c.points == 44) {
            EXPECT_EQ(out[heading + 45], "\f");
        }
    }
    // 89 points: the second page names the station only and holds the 89th point alone.
    station(89);
    const Lines out = table();
    EXPECT_EQ(count(out, "              測点名 [ No.1       ]"), 2u);
    EXPECT_EQ(out.end()[-2].substr(0, 15 + 24), "                2    89.000       5.000");
    EXPECT_EQ(out.end()[-3], "              ｺｰﾄﾞ    距 離      地盤高  備  考");
    EXPECT_EQ(out[0], "");
}

TEST(ResultsTableRemarks, LowestBedBetweenTheTwoRangePoints)
{
    const std::vector<SectionPointLine> two{
        {"2", 0, 3}, {"63", 5, 8}, {"0", 10, 6}, {"0", 12, 6}, {"16", 14, 7}, {"63", 20, 8}, {"2", 30, 1}};
    const Lines r = seika::Remarks(two);
    EXPECT_NE(r[2].find("最低河床高"), std::string::npos);
    EXPECT_EQ(r[3].find("最低河床高"), std::string::npos);   // equal height: the first is marked
    EXPECT_EQ(r[6].find("最低河床高"), std::string::npos);   // outside the range
    std::vector<SectionPointLine> three = two;
    three.push_back({"63", 40, 8});
    for (const std::string& remark : seika::Remarks(three))
        EXPECT_EQ(remark.find("最低河床高"), std::string::npos);
}

TEST_F(ResultsTable, PitchTableReadsThePitchFileAndAMissingSourceIsAnError)
{
    EXPECT_EQ(testing_support::errorNumberOf([&] { table(1); }), text::err::FileNotFound);
    station(3, "RivsectionKekkaPitch.sav");
    const Lines out = table(1);
    EXPECT_EQ(out[3], "                                     河　川　横  断  測  量  成　果　表 (ピッチ値付き)");
    EXPECT_EQ(out[4], "              河川名：一級河川");
}

}  // namespace
}  // namespace zv::river

namespace zv::river {
namespace {

// The river longitudinal results: the heading line, sixteen comma-ended fields a row,
// read back by the one reader.
TEST(RiverProfileFile, RowsHaveSixteenCommaEndedFieldsAndReadBack)
{
    testing_support::TempFolder temp;
    RiverProfileValues a{"No.1", {0, 1200, 1195.5, 1204.25, 14.1, 14.2, 15.3, 15.4, 8.123, 0.00004, 8, 12.5, 13, 10.35, 10.4}};
    RiverProfileValues b{"No.2", {200, 1400, 1395.5, 1404.25, 14.1, 14.2, 15.3, 15.4, 7.5, 9.876, 8, 12.5, 13, 10.35, 10.4}};
    writeRiverProfile(temp.path(), "一級河川 多摩川", {a, b});
    const std::vector<std::string> lines = text::readLines(temp / "K_JyudanKekka.sav");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1], "距離標名  ,流心区間,  流心追加,  左岸追加,  右岸追加,左岸提内,右岸提内,左岸堤防,右岸堤防,最低河床,"
                        "平均河床,計画河床,計画高水,計画築堤,左岸杭頭,右岸杭頭,");
    EXPECT_EQ(lines[2], "No.1      ,   0.000,  1200.000,  1195.500,  1204.250,  14.100,  14.200,  15.300,  15.400,   8.123,"
                        "   0.000,   8.000,  12.500,  13.000,  10.350,  10.400,");
    EXPECT_EQ(commaItems(lines[3]).size(), 17u);
    EXPECT_EQ(readRiverProfileName(temp.path()), "一級河川 多摩川");
    const std::vector<RiverProfileRow> rows = readRiverProfileRows(temp.path());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].marker, "No.2");
    EXPECT_DOUBLE_EQ(rows[1].thalwegAdded, 1400);
    EXPECT_DOUBLE_EQ(rows[1].lowestBed, 7.5);

    // A row cut short and a line spelled NaN are refused with the shared message naming the line.
    text::atomicWriteLines(temp / "K_JyudanKekka.sav", {lines[0], lines[1], lines[2], "No.2      ,   0.000,  1400.000,"});
    EXPECT_EQ(testing_support::expectRefusedNamingLine([&] { readRiverProfileRows(temp.path()); },
                                                       "K_JyudanKekka.sav", 4, ""),
              "（項目が 10 個のはずが 4 個です）");
    std::string nan = lines[2];
    nan.replace(nan.find("  14.100"), 8, "     NaN");
    text::atomicWriteLines(temp / "K_JyudanKekka.sav", {lines[0], lines[1], nan});
    EXPECT_EQ(testing_support::expectRefusedNamingLine([&] { readRiverProfileRows(temp.path()); },
                                                       "K_JyudanKekka.sav", 3, ""),
              "（6 番目の項目「NaN」が数値ではありません）");
    // A row cut after the comma before its lowest bed holds ten items, the last one blank:
    // the lowest bed is no number and the row is refused, never read as a bed at 0.
    text::atomicWriteLines(temp / "K_JyudanKekka.sav",
                           {lines[0], lines[1], lines[2].substr(0, lines[2].find("   8.123,"))});
    EXPECT_EQ(testing_support::expectRefusedNamingLine([&] { readRiverProfileRows(temp.path()); },
                                                       "K_JyudanKekka.sav", 3, ""),
              "（10 番目の項目が空です。数値のはずです）");
}

}  // namespace
}  // namespace zv::river
