/*
 * Prints the coordinate list into a site's report file and compares the lines: heads, rows, page
 * turns and the choice by kind; the page-number file is checked at the end. Each print appends to
 * the report and hands two things on to the next: `state`, which belongs to the test, and the page
 * number in the global site data. A test that wants a fresh report removes the file and resets
 * `state` together.
 */
#include "PointListReport.h"
#include "PointregistryFixture.h"
#include "text/Files.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::pointregistry {
namespace {

using ::testing::StartsWith;
using testing::PointregistryTest;

class PointListReportTest : public PointregistryTest {
protected:
    ListRequest everything(int32_t last) const
    {
        ListRequest r;
        r.first = 1;
        r.last = last;
        r.kinds[0] = true;
        return r;
    }
    int print(const ListRequest& request)
    {
        // Append mode lets a second run in the same test add to the first. The writer is closed
        // before the lines are read back, so that they are in the file.
        text::TextWriter out(sitePath(TrvListFileName), text::TextWriter::Mode::Append);
        const int rows = printList(sitePath(site::TrvFileName), site::gs().Trvmax, out, request, site::gs().TrvLastNo,
                                   site::gs().AreaNo, state);
        out.close();
        return rows;
    }
    std::vector<std::string> lines() const { return reportLines(TrvListFileName); }
    static int count(const std::vector<std::string>& lines, const std::string& prefix)
    {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                              [&](const std::string& l) { return l.starts_with(prefix); }));
    }
    static std::string pageLine(int page)
    {
        // The number is right-aligned in four columns. `page` must not have more than four digits,
        // because the count of blanks is unsigned and would wrap.
        return std::string(100, ' ') + "Page" + std::string(4 - std::to_string(page).size(), ' ') + std::to_string(page);
    }

    ListReportState state;
};

TEST_F(PointListReportTest, FortyThreePointsGiveTwoPagesOfFortyTwoAndOne)
{
    writeNumberedPoints(43);
    site::gs().PageNo = 1;
    EXPECT_EQ(print(everything(43)), 43);
    const auto l = lines();
    // Page 1: an empty line, the page line and its empty line, title, empty, system,
    // empty, titles, units, 42 rows; page 2 opens with a form-feed line.
    ASSERT_EQ(l.size(), 9u + 42u + 9u + 1u);
    EXPECT_EQ(l[0], "");
    EXPECT_EQ(l[1], pageLine(1));
    EXPECT_EQ(l[3], std::string(46, ' ') + "座 標  フ ァ イ ル  リ ス ト");
    EXPECT_EQ(l[5], std::string(25, ' ') + "座標系 :  9");
    EXPECT_THAT(l[9], StartsWith(std::string(20, ' ') + "     1       P1 "));
    EXPECT_THAT(l[50], StartsWith(std::string(20, ' ') + "    42       P42"));
    EXPECT_EQ(l[51], "\f");
    EXPECT_EQ(l[52], pageLine(2));
    EXPECT_THAT(l[60], StartsWith(std::string(20, ' ') + "    43       P43"));
    EXPECT_EQ(site::gs().PageNo, 3);
}

TEST_F(PointListReportTest, SecondRunAppendsWithAFormFeedAndGoesOnNumberingPages)
{
    writeNumberedPoints(3);
    site::gs().PageNo = 1;
    print(everything(3));
    print(everything(3));
    const auto l = lines();
    EXPECT_EQ(count(l, "\f"), 1);
    EXPECT_EQ(l[0], "");
    // Nine head lines and three rows fill 0 to 11, so the second run begins at 12. Its page is 2
    // because the page number is not set back between the runs.
    EXPECT_EQ(l[12], "\f");
    EXPECT_EQ(l[13], pageLine(2));
}

TEST_F(PointListReportTest, RowAndHeadLayoutByDecimalsAndOutputForm)
{
    // Of the five points asked for just number 5 is registered, so each report is nine head lines
    // and one row. The name fills 15 columns: five for its characters and ten blanks.
    writePoints({{5, "基準A", 1234.5678, -2345.6789, 12.3456, 1}}, 5);
    auto b = [](int n) { return std::string(static_cast<size_t>(n), ' '); };
    const std::string rowStart = b(20) + "     5" + b(7) + "基準A" + b(10) + b(3);
    // Six decimals make the numbers three columns wider, so the gaps between the later titles and
    // units grow by three as well. Without the height its title and unit go, but the row keeps 12
    // blanks in its place.
    const struct {
        int decimals;
        bool withHeight;
        std::string titles, units, row;
    } cases[] = {
        {3, true, b(24) + "No" + b(7) + "点 名" + b(18) + "Ｘ座標" + b(11) + "Ｙ座標" + b(9) + "標　高",
         b(24) + b(35) + "m" + b(16) + "m" + b(13) + "m",
         rowStart + "   1 234.568" + b(5) + "  -2 345.679" + b(2) + "      12.346"},
        {6, true, b(24) + "No" + b(7) + "点 名" + b(18) + "Ｘ座標" + b(14) + "Ｙ座標" + b(12) + "標　高",
         b(24) + b(35) + "m" + b(19) + "m" + b(16) + "m",
         rowStart + "   1 234.567800" + b(5) + "  -2 345.678900" + b(2) + "      12.345600"},
        {3, false, b(24) + "No" + b(7) + "点 名" + b(18) + "Ｘ座標" + b(11) + "Ｙ座標",
         b(24) + b(35) + "m" + b(16) + "m", rowStart + "   1 234.568" + b(5) + "  -2 345.679" + b(2) + b(12)},
    };
    for (const auto& c : cases) {
        // A file or state left by the case before would add its lines to the ten expected. The
        // page number runs on, which does no harm as the page line is not compared.
        std::filesystem::remove(sitePath(TrvListFileName));
        state = {};
        ListRequest r = everything(5);
        r.decimals = c.decimals;
        r.withHeight = c.withHeight;
        print(r);
        const auto l = lines();
        ASSERT_EQ(l.size(), 10u);
        EXPECT_EQ(l[7], c.titles) << c.decimals << c.withHeight;
        EXPECT_EQ(l[8], c.units) << c.decimals << c.withHeight;
        EXPECT_EQ(l[9], c.row) << c.decimals << c.withHeight;
    }
}

TEST_F(PointListReportTest, KindBoxesSelectCodesAndOnlyAllPointsTakesOthers)
{
    // Code 31 is there to show that box 0 takes points whatever their code.
    writePoints({{1, "K1", 0, 0, 0, 1}, {2, "K10", 0, 0, 0, 10}, {3, "K31", 0, 0, 0, 31}, {4, "K0", 0, 0, 0, 0},
                 {5, "K18", 0, 0, 0, 18}},
                5);
    const struct {
        std::vector<int> boxes;
        int rows;
    } cases[] = {
        {{1}, 1},          // 基準点: code 1 only
        {{9, 10}, 2},      // 外部入力点 and ﾃﾞｨｼﾞ読取点: codes 0 and 18
        {{0}, 5},          // 全　点: code 31 too
        {{2, 3, 4}, 1},
    };
    // The prints pile up in one file here; the returned row counts alone are compared.
    for (const auto& c : cases) {
        ListRequest r;
        r.first = 1;
        r.last = 5;
        for (int b : c.boxes)
            r.kinds[static_cast<size_t>(b)] = true;
        EXPECT_EQ(print(r), c.rows) << c.boxes.front();
    }
    EXPECT_FALSE(anyKind(ListRequest{}));
}

TEST_F(PointListReportTest, CommentLineRangeCutBackAndEmptyRange)
{
    writeNumberedPoints(4);
    ListRequest r = everything(9999);   // cut back to the last number
    r.comment = "基準点";
    EXPECT_EQ(print(r), 4);
    // The comment is padded to 20 columns: its three double-width characters take six, and 14
    // blanks follow.
    EXPECT_EQ(lines()[5], std::string(25, ' ') + "座標系 :  9" + std::string(41, ' ') + "点の種類 : 基準点" +
                              std::string(14, ' '));

    std::filesystem::remove(sitePath(TrvListFileName));
    state = {};
    r = everything(4);
    r.first = 9;   // above the last number: the head without rows
    EXPECT_EQ(print(r), 0);
    EXPECT_EQ(lines().size(), 9u);
}

TEST_F(PointListReportTest, PageFileReadsOneNumberAroundBlanks)
{
    // A missing page file gives no value and raises nothing.
    EXPECT_FALSE(readListPage(siteFolder()).has_value());
    writeListPage(siteFolder(), 7);
    EXPECT_EQ(text::readBytes(sitePath(TrvListPageFileName)), "7\r\n");
    text::atomicWriteLines(sitePath(TrvListPageFileName), {"  12 "});
    EXPECT_EQ(readListPage(siteFolder()), 12);
}

}  // namespace
}  // namespace zv::pointregistry
