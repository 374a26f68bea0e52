// The blocks of the latitude/longitude conversion, geoid height and correction data
// files, built from grid texts without a window.
#include "geodesy/CoordEntryFiles.h"
#include "text/Cp932.h"
#include "text/fun_Str_Length.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace zv::geodesy::coord_entry;
using ::testing::ElementsAre;

namespace {

// The result has 200 rows whatever the count; those past it stay empty and let a block find its
// end. The count must not exceed 200, as the index is not checked.
std::vector<PointRow> namedRows(int count)
{
    std::vector<PointRow> rows(200);
    for (int i = 0; i < count; ++i) rows[i] = {"P" + std::to_string(i + 1), "1.000", "2.000", ""};
    return rows;
}

// ---- Latlonplane.dat

TEST(LatlonplaneBlock, LatitudeLongitudeBlockStopsAtFirstEmptyName)
{
    std::vector<PointRow> rows(200);
    // Blanks around the name are dropped before it is padded to its 10 columns.
    rows[0] = {"  BM1 ", "35.042318460", "139.451234500", ""};
    // A full-width character takes two columns, so this name gets four blanks after it. The empty
    // longitude becomes 15 blanks and does not end the data; only the name decides that.
    rows[1] = {"ＢＭ２", "-0.100000000", "", ""};
    rows[3] = {"P4", "1.000000000", "2.000000000", ""};  // below the empty row: not written
    EXPECT_THAT(LatlonplaneBlock(Direction::LatLonToPlane, "道路改良工事", 9, rows),
                ElementsAre("1,         ※※  BL→XY変換 データ作成  ※※           [ Latlonplane.dat ]",
                            "作業名 ： 道路改良工事",
                            "    0,AREA =,  9",
                            "    1, BM1       ,   35.042318460,  139.451234500,",
                            "    2, ＢＭ２    ,   -0.100000000,               ,"));
}

// The leading 2 on the first line is the only mark of the direction. Unlike a point name, the work
// name keeps its outer blanks.
TEST(LatlonplaneBlock, PlaneBlockHasDirectionTwoAndNoEndLine)
{
    std::vector<PointRow> rows(200);
    rows[0] = {"T1", "-12345.6789", "98765.4321", ""};
    EXPECT_THAT(LatlonplaneBlock(Direction::PlaneToLatLon, " 作業 ", 12, rows),
                ElementsAre("2,         ※※  XY→BL変換 データ作成  ※※           [ Latlonplane.dat ]",
                            "作業名 ：  作業 ",
                            "    0,AREA =, 12",
                            "    1, T1        ,    -12345.6789,     98765.4321,"));
}

// Three head lines are written even for an empty grid, and 200 points give 3 + 200 = 203 lines
// because this block has no end line.
TEST(LatlonplaneBlock, EmptyGridAndFullGrid)
{
    EXPECT_EQ(LatlonplaneBlock(Direction::LatLonToPlane, "", 0, std::vector<PointRow>(200)).size(), 3u);
    const auto full = LatlonplaneBlock(Direction::PlaneToLatLon, "", 1, namedRows(200));
    ASSERT_EQ(full.size(), 203u);
    EXPECT_EQ(full.back(), "  200, P200      ,          1.000,          2.000,");
}

// The field has 15 columns. The first number has 19 characters and loses four, the second has 18
// and loses three; only zeros are cut, so both still read as the same value.
TEST(LatlonplaneBlock, TooWideNumberKeepsItsLeftmostCharacters)
{
    std::vector<PointRow> rows{{"A", "-99999999.990000000", "99999999.990000000", ""}};
    EXPECT_EQ(LatlonplaneBlock(Direction::LatLonToPlane, "", 1, rows).back(),
              "    1, A         ,-99999999.99000,99999999.990000,");
}

// ---- the end of the data in the geoid and correction blocks

TEST(StrScanBlocks, TwoEmptyNamesInARowEndTheData)
{
    // The end line's number is one more than the count of data rows written, empty ones included.
    struct Case {
        std::vector<std::string> names;
        int end;  // number of the end line
    };
    // In the fourth case A, the empty row and C are rows 1 to 3, the two empty names after them
    // stop the scan, and the end line gets 4; F is not reached.
    const std::vector<Case> cases{
        {{}, 1},
        {{"A", "B"}, 3},
        {{"", "B"}, 3},                   // an empty first row does not end the data
        {{"A", "", "C", "", "", "F"}, 4},  // one empty row is data, two end it
        {{"A", "   ", "   ", "D"}, 2},     // blanks only count as empty
    };
    for (const auto& c : cases) {
        // Only names are set, so the number cells, all empty, can have no part in where the data
        // ends.
        std::vector<PointRow> rows(200);
        for (size_t i = 0; i < c.names.size(); ++i) rows[i].name = c.names[i];
        const auto geoid = GeoidBlock(CoordKind::LatLon, "", "1", rows);
        const auto correction = CorrectionBlock(CorrectionFile::Crustdrift, CoordKind::LatLon, "", "1", rows);
        SCOPED_TRACE(::testing::PrintToString(c.names));
        // Three head lines, end - 1 data rows and the end line make 3 + end lines: six for A and
        // B.
        ASSERT_EQ(geoid.size(), static_cast<size_t>(3 + c.end));
        ASSERT_EQ(correction.size(), static_cast<size_t>(3 + c.end));
        // The two end lines are laid out differently, so for the geoid block only the number in
        // its five columns is compared.
        EXPECT_EQ(geoid.back().substr(0, 5), "    " + std::to_string(c.end));
        EXPECT_EQ(correction.back(), "    " + std::to_string(c.end) + ",,,,** DATA END **,");
    }
}

// ---- Geoid_Data.dat

TEST(GeoidBlock, LatitudeLongitudeBlockWithEndLine)
{
    std::vector<PointRow> rows(200);
    rows[0] = {"G1", "35.04231846", "139.45123450", ""};
    rows[1] = {"G2", "36.00000000", "140.00000000", ""};
    rows[2] = {"G3", "-1.50000000", "-0.25000000", ""};
    // With latitude and longitude the third line starts with 0, although system "9" is passed.
    EXPECT_THAT(GeoidBlock(CoordKind::LatLon, "ジオイド作業", "9", rows),
                ElementsAre("         ※※  ジオイド高の計算 データ作成  ※※           [ Geoid_Data.dat ]",
                            "作業名 ： ジオイド作業",
                            "    0, 測点名    ,    緯   度    ,    経   度    ,",
                            "    1, G1        ,    35.04231846,   139.45123450,",
                            "    2, G2        ,    36.00000000,   140.00000000,",
                            "    3, G3        ,    -1.50000000,    -0.25000000,",
                            "    4,           ,               , ** DATA END **,"));
}

TEST(GeoidBlock, PlaneBlockStartsWithTheSystem)
{
    std::vector<PointRow> rows(200);
    rows[0] = {"K1", "-1234.567", "890.120", ""};
    rows[2] = {"K3", "1.000", "2.000", ""};  // one empty row between: written empty
    // The empty second row keeps its number, so K3 stays number 3 as in the grid.
    EXPECT_THAT(GeoidBlock(CoordKind::PlaneXY, "W", "9", rows),
                ElementsAre("         ※※  ジオイド高の計算 データ作成  ※※           [ Geoid_Data.dat ]",
                            "作業名 ： W",
                            "    9, 測点名    ,       Ｘ      ,       Ｙ      ,",
                            "    1, K1        ,      -1234.567,        890.120,",
                            "    2,           ,               ,               ,",
                            "    3, K3        ,          1.000,          2.000,",
                            "    4,           ,               , ** DATA END **,"));
}

// A full grid has no two empty names to stop at: the scan ends with the last row and the end line
// follows as 201, giving 3 + 200 + 1 = 204 lines.
TEST(GeoidBlock, FullGridEndsAt201)
{
    const auto lines = GeoidBlock(CoordKind::PlaneXY, "", "19", namedRows(200));
    ASSERT_EQ(lines.size(), 204u);
    EXPECT_EQ(lines[2].substr(0, 6), "   19,");
    EXPECT_EQ(lines.back(), "  201,           ,               , ** DATA END **,");
}

// ---- CrustdriftData.dat / PatchData.dat

TEST(CorrectionBlock, EmptyLatitudeLongitudeGrid)
{
    // Without points the end line directly follows the head and carries number 1. The system
    // passed is again replaced by 0.
    EXPECT_THAT(CorrectionBlock(CorrectionFile::Crustdrift, CoordKind::LatLon, "作業", "9", std::vector<PointRow>(200)),
                ElementsAre("         ※※  セミ・ダイナミック補正 データ作成  ※※           [ CrustdriftData.dat ]",
                            "作業名 ： 作業",
                            "    0, 測点名    ,    緯   度    ,    経   度    ,      Ｈ   ,",
                            "    1,,,,** DATA END **,"));
}

// An empty height is written as 11 blanks, the width of its field, so the commas stay in the same
// columns as in a row with a height.
TEST(CorrectionBlock, LatitudeWithNineDecimalsAndNoHeight)
{
    std::vector<PointRow> rows(200);
    rows[0] = {"C1", "35.042318460", "139.000000000", ""};
    rows[1] = {"C2", "36.100000000", "140.200000000", "-123.456"};
    const auto lines = CorrectionBlock(CorrectionFile::Crustdrift, CoordKind::LatLon, "", "0", rows);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[3], "    1, C1        ,   35.042318460,  139.000000000,           ,");
    EXPECT_EQ(lines[4], "    2, C2        ,   36.100000000,  140.200000000,   -123.456,");
    EXPECT_EQ(lines[5], "    3,,,,** DATA END **,");
    for (int i : {2, 3, 4}) EXPECT_EQ(zv::text::fun_Str_Length::Str_Length(lines[i]), 62) << lines[i];
}

TEST(CorrectionBlock, PatchPlaneBlock)
{
    std::vector<PointRow> rows(200);
    // A name too long for its field is cut and not refused, here to five full-width characters; a
    // number is refused when its cut would change the value.
    rows[0] = {"全角全角全角", "-1.2345", "2.5000", "10.000"};  // 12 columns: cut to 10
    const auto lines = CorrectionBlock(CorrectionFile::Patch, CoordKind::PlaneXY, "改正", "9", rows);
    EXPECT_THAT(lines, ElementsAre("         ※※  成果改正座標補正 データ作成  ※※           [ PatchData.dat ]",
                                   "作業名 ： 改正",
                                   "    9, 測点名    ,       Ｘ      ,       Ｙ      ,      Ｈ   ,",
                                   "    1, 全角全角全,        -1.2345,         2.5000,     10.000,",
                                   "    2,,,,** DATA END **,"));
    EXPECT_EQ(zv::text::fun_Str_Length::Str_Length(lines[2]), 62);
}

}  // namespace
