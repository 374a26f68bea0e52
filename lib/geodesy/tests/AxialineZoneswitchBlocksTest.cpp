// The data blocks of the centreline and plane-system conversion entry windows.
#include "geodesy/ZoneswitchDataBlock.h"
#include "route/AxialineDataBlock.h"
#include "TestFiles.h"
#include "text/Cp932.h"
#include "text/fun_Str_Length.h"
#include "text/RuntimeError.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace zv::geodesy;
namespace fun_Str_Length = zv::text::fun_Str_Length;

namespace {

using zv::testing_support::crlf;

// Title line of the centreline file, compared character by character including its leading blanks.
const std::string AxialineBanner =
    "                    ※※  中心線データ作成  ※※           [ AxialineData.dat ]";
// Column headings, the sixth and last line before the IP rows. It carries number 0 like the three
// lines above it.
const std::string AxialineHeader4 =
    "    0,      IP.X            IP.Y        曲線の型                  A1            R             A2";

// Three IPs in the form the grid holds them, with numbers already formatted as text. The fourth
// row has no X and ends the list, although its curve type is a blank and not quite empty.
std::vector<zv::route::AxialineIpRow> threeIps()
{
    return {
        {"-1234.567890", "2345.678901", "0,起点  ", "", "", ""},
        {"-1100.000000", "2500.500000", "3,基本非対称 A1 R A2", "60.000000", "150.000000", "-70.250000"},
        {"-1000.000000", "2600.000000", "7,終点", "", "", ""},
        {"", "", " ", "", "", ""},
    };
}

}  // namespace

TEST(AxialineBlock, ThreeIpsAreNumberedFromZeroAndCloseWithTheStakeSection)
{
    // The function is found without its namespace because the row type in the last argument
    // belongs to zv::route, which argument-dependent lookup searches.
    const auto lines = axialineDataBlock("国道１号", "125.5", "1", threeIps());
    // Six heading lines, then the IPs numbered 0 to 2, then five closing lines that number on from
    // 3 to 7.
    const std::vector<std::string> expected{
        AxialineBanner,
        "路線名 ： 国道１号",
        "    0,",
        "    0,     起点 TD=,    125.500000",
        "    0, 最初のIP.No=,      1",
        AxialineHeader4,
        "    0,   -1234.567890,    2345.678901,  0,起点              ,             ,             ,             ,",
        "    1,   -1100.000000,    2500.500000,  3,基本非対称 A1 R A2,    60.000000,   150.000000,   -70.250000,",
        "    2,   -1000.000000,    2600.000000,  7,終点              ,             ,             ,             ,",
        "    3,",
        "    4, プラス杭及び幅杭データ",
        "    5,     L2         L1        追加距離      R1         R2",
        "    6,          ,          ,  -9999.0000,          ,          ,",
        "    7,,,** DATA END **,",
    };
    EXPECT_EQ(lines, expected);
    // The IP rows are 103 columns wide: 5 for the number, 15 each for X and Y, 22 for the curve
    // type, 13 each for the three curve values, and 7 commas. Full-width characters count as two
    // columns, which is why rows with different Japanese texts agree.
    for (int i = 6; i <= 8; ++i)
        EXPECT_EQ(fun_Str_Length::Str_Length(lines[i]), 103) << lines[i];
}

TEST(AxialineBlock, EmptyGridAndEmptyBoxes)
{
    // 200 empty rows give no IP at all, so 6 heading and 5 closing lines remain and the closing
    // section starts at number 0. Empty boxes are written as zero.
    const auto lines = axialineDataBlock("", "", "", std::vector<zv::route::AxialineIpRow>(200));
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[1], "路線名 ： ");
    EXPECT_EQ(lines[3], "    0,     起点 TD=,      0.000000");
    EXPECT_EQ(lines[4], "    0, 最初のIP.No=,      0");
    EXPECT_EQ(lines[6], "    0,");
    EXPECT_EQ(lines[7], "    1, プラス杭及び幅杭データ");
    EXPECT_EQ(lines[10], "    4,,,** DATA END **,");
}

TEST(AxialineBlock, BoxTextsAreReadByTheirLeadingNumber)
{
    // Blanks inside a number are skipped and reading stops at the first character that does not
    // belong, so "1 234.5m" gives 1234.5. Text without a leading number gives 0. The last case
    // also holds the smallest first IP that still fits 16 bits.
    const struct {
        const char* td;
        const char* ipNo;
        const char* tdLine;
        const char* ipLine;
    } cases[] = {
        {"1 234.5m", "2.5", "    0,     起点 TD=,   1234.500000", "    0, 最初のIP.No=,      2"},  // half to even
        {"-20", "3.5", "    0,     起点 TD=,    -20.000000", "    0, 最初のIP.No=,      4"},
        {"abc", "-32768", "    0,     起点 TD=,      0.000000", "    0, 最初のIP.No=, -32768"},
    };
    for (const auto& c : cases) {
        // The namespace is spelled out here because the empty braces have no type from which it
        // could be found.
        const auto lines = zv::route::axialineDataBlock("R", c.td, c.ipNo, {});
        EXPECT_EQ(lines[3], c.tdLine) << c.td;
        EXPECT_EQ(lines[4], c.ipLine) << c.ipNo;
    }
}

TEST(AxialineBlock, FirstIpOutsideSixteenBitsIsRefused)
{
    try {
        // 32768 is one more than the largest signed 16-bit number. It has to raise the overflow
        // error, not wrap around to a negative number.
        axialineDataBlock("R", "0", "32768", threeIps());
        FAIL() << "no error";
    } catch (const zv::text::RuntimeError& e) {
        EXPECT_EQ(e.number(), zv::text::err::Overflow);
    }
}

TEST(AxialineBlock, IpsEndAtTheFirstRowWithoutX)
{
    std::vector<zv::route::AxialineIpRow> rows = threeIps();
    // An X made of blanks counts as empty. The list ends there even though this row has a Y and
    // the row after it is complete.
    rows[1].x = "  ";  // Y but no X
    const auto lines = axialineDataBlock("R", "0", "1", rows);
    // 6 heading lines, the single IP left and 5 closing lines; the closing section therefore
    // starts at number 1.
    ASSERT_EQ(lines.size(), 6u + 1 + 5);
    EXPECT_EQ(lines[7], "    1,");
}

TEST(AxialineBlock, RowWithoutCurveTypeHasBlankTypeField)
{
    const auto line = zv::route::axialineIpLine(0, {"1.000000", "2.000000", "", "", "", ""});
    // The offset skips the number, X and Y, each with its comma: 6 + 16 + 16 = 38. The type field
    // that follows keeps its 22 columns even when empty, so the later columns stay in place.
    EXPECT_EQ(line.substr(5 + 1 + 15 + 1 + 15 + 1, 23), std::string(22, ' ') + ",");
    EXPECT_EQ(fun_Str_Length::Str_Length(line), 103);
}

TEST(AxialineBlock, AllTwoHundredRowsAreWrittenAndClosed)
{
    // One row more than the limit of 200, to show that the surplus row is dropped.
    std::vector<zv::route::AxialineIpRow> rows(201, {"1.000000", "2.000000", "6,折れ点", "", "", ""});
    const auto lines = axialineDataBlock("R", "0", "1", rows);
    ASSERT_EQ(lines.size(), 6u + 200 + 5);
    // IPs count from 0, so the 200th carries number 199 and the five closing lines run from 200 to
    // 204.
    EXPECT_EQ(lines[6 + 199].substr(0, 6), "  199,");
    EXPECT_EQ(lines[6 + 200], "  200,");
    EXPECT_EQ(lines.back(), "  204,,,** DATA END **,");
}

TEST(ZoneswitchBlock, ExampleMatchesByteForByte)
{
    const auto lines = zv::geodesy::zoneswitchDataBlock("W", 9, 10, {{"P1", "-123.456", "45.600"}, {"", "", ""}});
    const std::string expected =
        ",         ※※  座標系座標変換 データ作成  ※※           [ Zoneswitch.dat ]\r\n"
        "作業名 ： W\r\n"
        "    0, AREA =,  9,   ---→   , 10,\r\n"
        "    0,\r\n"
        "    1, P1        ,       -123.456,         45.600,\r\n";
    // Both sides are CP932 bytes with CRLF line ends, so the comparison covers encoding and line
    // breaks as well as the text.
    EXPECT_EQ(crlf(lines), zv::text::toCp932(expected));
    // The banner as its parts: a comma, 9 blanks, "※※", 2 blanks, ... 11 blanks.
    EXPECT_EQ(lines[0], "," + std::string(9, ' ') + "※※" + std::string(2, ' ') + "座標系座標変換 データ作成" +
                            std::string(2, ' ') + "※※" + std::string(11, ' ') + "[ Zoneswitch.dat ]");
    // 5 columns for the number, a comma and a blank, 10 for the name, 15 for each coordinate and a
    // comma after each of the three fields: 50.
    EXPECT_EQ(fun_Str_Length::Str_Length(lines[4]), 50);
}

TEST(ZoneswitchBlock, PointsEndAtTheFirstEmptyName)
{
    // The name "  B  " is written without its blanks, and its missing X leaves a blank field. A
    // name of blanks only counts as empty, so the third row ends the list and D is not written.
    const std::vector<zv::geodesy::ZoneswitchPointRow> rows{
        {"A", "1.000", "2.000"}, {"  B  ", "", "-3.000"}, {"   ", "4.000", "5.000"}, {"D", "6.000", "7.000"}};
    const auto lines = zoneswitchDataBlock("", 0, 0, rows);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[2], "    0, AREA =,  0,   ---→   ,  0,");
    EXPECT_EQ(lines[5], "    2, B         ,               ,         -3.000,");
}

TEST(ZoneswitchBlock, LongNamesAreCutToTenColumnsAtWholeCharacters)
{
    // The limit is ten display columns: five full-width letters fill it, as do ten half-width
    // ones.
    const auto lines = zv::geodesy::zoneswitchDataBlock("W", 1, 2, {{"ＡＢＣＤＥＦ", "", ""}, {"ABCDEFGHIJK", "", ""}});
    EXPECT_EQ(lines[4], "    1, ＡＢＣＤＥ,               ,               ,");
    EXPECT_EQ(lines[5], "    2, ABCDEFGHIJ,               ,               ,");
    // Nine half-width letters leave one column, too narrow for the full-width Ｊ. It is dropped
    // whole and a blank fills the tenth column.
    EXPECT_EQ(zv::geodesy::zoneswitchDataBlock("W", 1, 2, {{"ABCDEFGHIＪ", "", ""}})[4].substr(0, 18), "    1, ABCDEFGHI ,");
}

TEST(ZoneswitchBlock, AtMostTwoHundredPoints)
{
    const auto lines = zoneswitchDataBlock("W", 1, 2, std::vector<zv::geodesy::ZoneswitchPointRow>(230, {"P", "", ""}));
    // 230 points are cut to 200 behind the four heading lines. Points count from 1, so the last
    // one carries number 200.
    ASSERT_EQ(lines.size(), 4u + 200);
    EXPECT_EQ(lines.back().substr(0, 6), "  200,");
}

TEST(ZoneswitchOrigin, SystemsShowTheirOriginInWholeSeconds)
{
    // Besides real systems the table holds 0, the local system, whose origin is shown as zeros and
    // not as an error. Systems 1 and 9 cover longitudes that are not whole degrees.
    const struct {
        int system;
        const char* b;
        const char* l;
    } cases[] = {
        {9, " 36° 0′ 0″", "139°50′ 0″"},
        {0, "  0° 0′ 0″", "  0° 0′ 0″"},
        {1, " 33° 0′ 0″", "129°30′ 0″"},
        {14, " 26° 0′ 0″", "142° 0′ 0″"},
        {19, " 26° 0′ 0″", "154° 0′ 0″"},
    };
    for (const auto& c : cases) {
        const auto t = zv::geodesy::zoneswitchOriginTexts(c.system);
        EXPECT_EQ(t.B, c.b) << c.system;
        EXPECT_EQ(t.L, c.l) << c.system;
    }
}
