// The route cross-section results table: the page head, the one- and two-column pages, the
// pile rows with their head heights, the pages that continue a long station, and the runs
// that write nothing.
#include "bas_RoadsectionSeika.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::roadsection {
namespace {

namespace seika = bas_RoadsectionSeika;
using route::RoadsectionPoint;
using route::RoadsectionResults;
using route::RoadsectionStation;

const std::string kHead1 = "           No 地 点    距 離      地盤高  備  考";
const std::string kHead2 = kHead1 + std::string(14, ' ') + "No 地 点    距 離      地盤高  備  考";
const std::string kBlankRow(3 + 1 + 6 + 8 + 1 + 11 + 2 + 15, ' ');

// A printed line with one row on the left: ten blanks, No, a blank, point, offset, a
// blank, ground height, two blanks, remark, four blanks, and the blank right row.
std::string row(const std::string& no, const std::string& point, const std::string& offset, const std::string& ground,
                const std::string& remark)
{
    return std::string(10, ' ') + no + " " + point + offset + " " + ground + "  " + remark + "    " + kBlankRow;
}

class RoadsectionSeika : public ::testing::Test {
protected:
    void SetUp() override
    {
        site::resetState();
        site::gs().PageNo = 1;
    }
    void TearDown() override { site::resetState(); }

    // A station of `n` plain points, with piles at the given (1-based) positions.
    static RoadsectionStation station(const std::string& name, int n, std::vector<int> piles = {})
    {
        RoadsectionStation s{name, 120.5, 10.0, 10.15, {}};
        for (int i = 1; i <= n; ++i) {
            RoadsectionPoint p{i - 50.0, 10.0 + i / 100.0, 0, ""};
            if (std::find(piles.begin(), piles.end(), i) != piles.end())
                p = {i == 50 ? 0.0 : i - 50.0, 10.0, 10.15, ""};
            s.points.push_back(p);
        }
        return s;
    }
    // The pages of a table: each page's lines from its page-number line to its form feed.
    static std::vector<std::vector<std::string>> pages(const std::vector<std::string>& lines)
    {
        std::vector<std::vector<std::string>> out;
        for (size_t i = 1; i < lines.size(); ++i) {
            if (lines[i].find("Page") != std::string::npos && lines[i].substr(0, 100) == std::string(100, ' '))
                out.emplace_back();
            out.back().push_back(lines[i]);
        }
        return out;
    }
};

// A small station, line by line: the head with the added distance, the centre pile with
// its head height under it, a direction pile, and the remarks of the codes.
TEST_F(RoadsectionSeika, OneStationPage)
{
    RoadsectionResults r;
    r.routeLine = "  県道１号  ";
    r.stations.push_back({"NO.1", 1234.5, 24.85, 25.0,
                          {{-19.922, 23.182, 0, "ASCO"}, {-4.0, 10.5, 10.65, ""}, {0, 24.85, 25.0, "CO"},
                           {6.0, 10.9, 0, "GR0.8"}}});
    const std::vector<std::string> lines = seika::SeikaLines(r);
    const std::vector<std::string> expected = {
        "",
        std::string(100, ' ') + "Page   1",
        "",
        std::string(44, ' ') + "　  横  断  測  量  成　果　表",
        "          路線名：  県道１号  ",
        "          測点名 [ NO.1          ]   追加距離 =   1 234.500",
        "",
        kHead1,
        row("  1", "      ", " -19.922", "     23.182", "ｱｽﾌｧﾙﾄ ｺﾝｸﾘｰﾄ  "),
        row("  2", "方向杭", "  -4.000", "     10.500", std::string(15, ' ')),
        row("   ", "      ", "        ", "TH=  10.650", std::string(15, ' ')),
        row("  3", "中心杭", "   0.000", "     24.850", std::string(15, ' ')),
        row("   ", "      ", "        ", "TH=  25.000", std::string(15, ' ')),
        row("  4", "      ", "   6.000", "     10.900", "ｶﾞｰﾄﾞﾚｰﾙ H=0.8 "),
        "\f",
    };
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(site::gs().PageNo, 2);
}

// Rows (pile rows count two) against the head and the page breaks: up to 44 rows one
// column, 45 to 88 two columns, more on another page that carries no added distance and
// whose numbers go on.
TEST_F(RoadsectionSeika, ColumnsAndPagesByRowCount)
{
    struct Case {
        int points;
        std::vector<int> piles;
        std::vector<size_t> rowLines;   // printed row lines per page
        std::vector<bool> twoColumns;
    };
    const Case cases[] = {
        {44, {}, {44}, {false}},
        {42, {21}, {43}, {false}},
        {43, {21}, {44}, {false}},
        {44, {21}, {44}, {true}},
        {45, {}, {44}, {true}},
        {88, {}, {44}, {true}},
        {89, {}, {44, 1}, {true, false}},
        {200, {}, {44, 44, 24}, {true, true, false}},
    };
    for (const Case& c : cases) {
        site::gs().PageNo = 1;
        RoadsectionResults r;
        r.routeLine = "R";
        r.stations.push_back(station("NO.5", c.points, c.piles));
        const auto p = pages(seika::SeikaLines(r));
        ASSERT_EQ(p.size(), c.rowLines.size()) << c.points;
        for (size_t i = 0; i < p.size(); ++i) {
            EXPECT_EQ(p[i][6], c.twoColumns[i] ? kHead2 : kHead1) << c.points << " page " << i;
            EXPECT_EQ(p[i].size(), 7 + c.rowLines[i] + 1) << c.points << " page " << i;
            EXPECT_EQ(p[i].back(), "\f");
            // Only a station's first page carries the added distance.
            EXPECT_EQ(p[i][4].find("追加距離") != std::string::npos, i == 0) << c.points << " page " << i;
        }
    }
}

TEST_F(RoadsectionSeika, LaterPageGoesOnNumberingAndRightColumnHoldsRows45To88)
{
    RoadsectionResults r;
    r.routeLine = "R";
    r.stations.push_back(station("NO.5", 100));
    const auto p = pages(seika::SeikaLines(r));
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[1][4], "          測点名 [ NO.5          ]");
    // Row 1 beside row 45 on the first page; point 89 opens the second.
    EXPECT_EQ(p[0][7].substr(10, 3), "  1");
    EXPECT_EQ(p[0][7].substr(10 + kBlankRow.size() + 4, 3), " 45");
    EXPECT_EQ(p[0][7 + 43].substr(10 + kBlankRow.size() + 4, 3), " 88");
    EXPECT_EQ(p[1][7].substr(10, 3), " 89");
}

// A pile that would take the last row of a page goes to the next page with its head
// height, so that the height stands under it; nothing is lost or printed twice.
TEST_F(RoadsectionSeika, PileOnTheLastRowOfAPageMovesWithItsHeadHeight)
{
    RoadsectionResults r;
    r.routeLine = "R";
    r.stations.push_back(station("NO.5", 90, {88}));
    const std::vector<std::string> lines = seika::SeikaLines(r);
    const auto p = pages(lines);
    ASSERT_EQ(p.size(), 2u);
    // 87 rows on the first page: the right column ends with point 87, its last row blank.
    EXPECT_EQ(p[0][7 + 42].substr(10 + kBlankRow.size() + 4, 3), " 87");
    EXPECT_EQ(p[0][7 + 43].substr(10 + kBlankRow.size() + 4), kBlankRow);
    EXPECT_EQ(p[1][6], kHead1);
    EXPECT_EQ(p[1][7].substr(10, 13), " 88 方向杭");
    EXPECT_EQ(p[1][8].substr(10, 30), std::string(19, ' ') + "TH=  10.150");
    EXPECT_EQ(p[1][9].substr(10, 3), " 89");
    EXPECT_EQ(p[1].size(), 7u + 4u + 1u);
    size_t heads = 0;
    for (const auto& l : lines)
        for (size_t at = l.find("TH="); at != std::string::npos; at = l.find("TH=", at + 1))
            ++heads;
    EXPECT_EQ(heads, 1u);
}

TEST_F(RoadsectionSeika, FileRunsWriteWholeTablesOrNothing)
{
    testing_support::TempFolder temp;
    const auto table = temp.path() / seika::kSeikaFile;
    // No results: nothing written.
    EXPECT_FALSE(seika::MakeSeikaTable(temp.path()));
    EXPECT_FALSE(std::filesystem::exists(table));
    // Only the route line and the end line: the empty first line alone.
    text::atomicWriteLines(temp.path() / route::kRoadsectionKekkaFile, {"県道１号", route::kRoadsectionEndLine});
    EXPECT_TRUE(seika::MakeSeikaTable(temp.path()));
    EXPECT_EQ(testing_support::fileBytes(table), "\r\n");
    // A damaged results file raises its error and leaves no table behind.
    std::filesystem::remove(table);
    text::atomicWriteLines(temp.path() / route::kRoadsectionKekkaFile,
                           {"県道１号", "NO.1         ,    20.000,     24.85,    25.000,", "       abc,    x,  ,,"});
    EXPECT_THROW(seika::MakeSeikaTable(temp.path()), text::RuntimeError);
    EXPECT_FALSE(std::filesystem::exists(table));
}

}  // namespace
}  // namespace zv::roadsection
