// The inverse calculation between points of the point file: result texts, the report
// "GyakuTrvST.txt" and its pages, and the radial and continuous range calculations.
#include "calc/sub_Gyaku.h"
#include "PlaneSiteFixture.h"
#include "site/TrvFile.h"
#include "TestFiles.h"
#include "text/Cp932.h"
#include "text/RuntimeError.h"
#include "Zorvatrine/plane/GyakuTrvST.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::zorvatrine::plane {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using GyakuTrvST::Report;

const std::string PageOne = std::string(100, ' ') + "Page   1";
const std::string Datum = std::string(98, ' ') + "世界測地系";
const std::string Columns =
    "               登録No   点 名               Ｘ座標         Ｙ座標       平面距離     方 向 角";
const std::string Units =
    "                                               m              m            m           ° ′ ″";
std::string title(const std::string& kind) { return std::string(47, ' ') + "逆  座  標  計  算  [ " + kind + " ]"; }

// Builds a held point from a record made in memory, so the report tests can call writeEntry
// without registering anything in the point file.
HeldPoint held(int32_t no, const std::string& name, double x, double y)
{
    return holdPoint(zv::site::TrvRecord{no, name, x, y, 0, 1});
}

// X runs along direction 0 and Y along 90 degrees, so dX 0 and dY 100 read 90, and dX -100 reads
// 180. With 3 decimals both texts are 13 columns wide, the direction in whole seconds followed by
// three blanks. With 6 decimals they are 17 wide and the seconds carry the decimals: 3 and 4 give
// 53 7 48.368475. Two equal points give distance 0 and direction 0.
TEST(GyakuTrvSTTexts, ResultBoxesFollowTheDecimals)
{
    struct Case {
        double dX, dY;
        int decimals;
        std::string S, T;
    } cases[] = {
        {0, 100, 3, "      100.000", "  90  0  0   "},
        {3, 4, 3, "        5.000", "  53  7 48   "},
        {3, 4, 6, "         5.000000", "  53  7 48.368475"},
        {0, 0, 3, "        0.000", "   0  0  0   "},
        {-100, 0, 6, "       100.000000", " 180  0  0.000000"},
    };
    for (const auto& c : cases) {
        const auto r = zv::calc::sub_Gyaku::Gyaku(c.dX, c.dY);
        const auto texts = GyakuTrvST::resultTexts(r.S, r.T, c.decimals);
        EXPECT_EQ(texts.S, c.S) << c.dX << "," << c.dY;
        EXPECT_EQ(texts.T, c.T) << c.dX << "," << c.dY;
    }
}

class GyakuTrvSTReport : public testing::PlaneSiteTest {
protected:
    // The page state starts at page 1 with nothing counted; tests that need a later page overwrite
    // the state after this call.
    Report report()
    {
        Report r;
        r.file = folder() / GyakuTrvST::ReportName;
        return r;
    }
    // Builds the page head line by line: six lines, plus the empty line that opens page 1, which
    // makes the seven that body() drops. The page number is right-aligned in four columns, so page
    // must not have more than four digits, because 4 - number.size() is unsigned.
    std::vector<std::string> header(const std::string& kind, bool firstPage = true, int page = 1) const
    {
        std::vector<std::string> h;
        if (firstPage)
            h.push_back("");
        std::string number = std::to_string(page);
        h.push_back(std::string(100, ' ') + "Page" + std::string(4 - number.size(), ' ') + number);
        h.insert(h.end(), {Datum, title(kind), "", Columns, Units});
        return h;
    }
};

TEST_F(GyakuTrvSTReport, SinglePairStartsTheReportWithItsFirstPage)
{
    Report r = report();
    HeldPoint a = held(1, "A", 0, 0), b = held(2, "ＢＭ２号点", 0, 100);
    r.writeEntry(GyakuTrvST::Single, a, b);
    auto expected = header("単 独");
    expected.push_back(std::string(19, ' ') + "1  ( A" + std::string(9, ' ') + " )" + std::string(10, ' ') + "0.000" +
                       std::string(10, ' ') + "0.000");
    // The stored name "ＢＭ２号点" + 5 blanks: its first 10 characters take 15 columns.
    expected.push_back(std::string(19, ' ') + "2  ( ＢＭ２号点      )" + std::string(10, ' ') + "0.000" +
                       std::string(8, ' ') + "100.000" + "  " + "    100.000" + "    " + "  90  0  0");
    // A single pair is closed by an empty line. It counts as a line of the page, which is why
    // LineCount below is 3 for two points.
    expected.push_back("");
    EXPECT_THAT(lines(GyakuTrvST::ReportName), ElementsAreArray(expected));
    // PageNo names the page to print next, so it already stands at 2 once page 1 has its head.
    EXPECT_EQ(r.state.PageNo, 2);
    EXPECT_EQ(r.state.LineCount, 3);
    EXPECT_EQ(r.state.EntryCount, 1);
}

// With plane system 0 the datum line is left empty but still printed, so the lines below keep
// their places and the first point stays at index 7. The name is cut from 15 characters to 10, and
// the thousands are parted by blanks: 1234567.8916 prints as 1 234 567.892.
TEST_F(GyakuTrvSTReport, PlaneSystemZeroPrintsNoDatumAndLongNamesAreCut)
{
    zv::site::gs().AreaNo = 0;
    Report r = report();
    HeldPoint a = held(123456, "ABCDEFGHIJKLMNO", 1234567.8916, -12.5), b = held(7, "B", 0, 0);
    r.writeEntry(GyakuTrvST::Single, a, b);
    const auto got = lines(GyakuTrvST::ReportName);
    ASSERT_GE(got.size(), 8u);
    EXPECT_EQ(got[2], "");
    EXPECT_EQ(got[7], std::string(14, ' ') + "123456  ( ABCDEFGHIJ )" + "  1 234 567.892" + "        -12.500");
}

// writeEntry rounds the coordinates of the points it is given to 3 decimals and computes from the
// rounded values, so the printed distance agrees with the printed coordinates. Here 30.001 -
// 20.001 gives 10.000, where the unrounded values would print 10.001. The caller's points stay
// rounded afterwards.
TEST_F(GyakuTrvSTReport, EntryRoundsTheHeldCoordinatesInPlace)
{
    Report r = report();
    HeldPoint a = held(1, "A", 10.0004, 20.0005), b = held(2, "B", 10.0004, 30.0014);
    r.writeEntry(GyakuTrvST::RadialByPoint, a, b);
    EXPECT_DOUBLE_EQ(a.X, 10.0);
    EXPECT_DOUBLE_EQ(a.Y, 20.001);
    EXPECT_DOUBLE_EQ(b.Y, 30.001);
    // S from the rounded coordinates: 10.000, not 10.0009.
    EXPECT_THAT(lines(GyakuTrvST::ReportName).back(), ::testing::HasSubstr("     10.000      90  0  0"));
}

// The limit is tested before the entry is written: a single pair still fits at line count 45 and
// breaks at 46, a chain entry fits at 42 and breaks at 43. An entry count of 0 forces a new head
// whatever the line count, but the form feed is sent only if lines already stand on the page.
TEST_F(GyakuTrvSTReport, PagesBreakAboveTheKindsLimitAndAfterAKindChange)
{
    struct Case {
        int kind;
        int16_t lineCount;
        int32_t entryCount;
        bool formFeed, header;
    } cases[] = {
        {GyakuTrvST::Single, 45, 3, false, false},
        {GyakuTrvST::Single, 46, 3, true, true},
        {GyakuTrvST::ChainByPoint, 42, 3, false, false},
        {GyakuTrvST::ChainByPoint, 43, 3, true, true},
        {GyakuTrvST::Single, 0, 0, false, true},   // first entry on an empty page: no form feed
        {GyakuTrvST::Single, 5, 0, true, true},    // first entry after a kind change
    };
    for (const auto& c : cases) {
        // Entries are appended to the report, so without this removal got[0] would show the first
        // line of an earlier case.
        std::filesystem::remove(folder() / GyakuTrvST::ReportName);
        Report r = report();
        // The order is page number, line count, entry count.
        r.state = {7, c.lineCount, c.entryCount};
        r.SeriesOpen = 1;
        HeldPoint a = held(1, "A", 0, 0), b = held(2, "B", 0, 100);
        r.writeEntry(c.kind, a, b);
        const auto got = lines(GyakuTrvST::ReportName);
        SCOPED_TRACE(std::to_string(c.kind) + " at " + std::to_string(c.lineCount));
        EXPECT_EQ(got[0] == "\f", c.formFeed);
        const bool printed = std::find(got.begin(), got.end(), std::string(100, ' ') + "Page   7") != got.end();
        EXPECT_EQ(printed, c.header);
        // The counter moves on only when a head is printed; otherwise the entry stays on the page
        // already begun.
        EXPECT_EQ(r.state.PageNo, c.header ? 8 : 7);
    }
}

TEST_F(GyakuTrvSTReport, PageNineThousandNineHundredNinetyNineIsFollowedByZero)
{
    Report r = report();
    r.state = {9999, 0, 0};
    HeldPoint a = held(1, "A", 0, 0), b = held(2, "B", 0, 100);
    r.writeEntry(GyakuTrvST::Single, a, b);
    EXPECT_EQ(r.state.PageNo, 0);
    // One above the limit for single pairs, so the next entry must break and print the number that
    // followed 9999.
    r.state.LineCount = 46;
    r.writeEntry(GyakuTrvST::Single, a, b);
    const auto got = lines(GyakuTrvST::ReportName);
    EXPECT_EQ(got[0], std::string(100, ' ') + "Page9999");
    EXPECT_THAT(got, ::testing::Contains(std::string(100, ' ') + "Page   0"));
    // Only page 1 opens with an empty line.
    EXPECT_EQ(got[10], std::string(100, ' ') + "Page   0");
}

// A sight cannot be read without its base, so a page that breaks inside a radial series starts
// with the base again, marked by a star in the column just before the number field. The numbers
// therefore stay in the same six columns with or without the star.
TEST_F(GyakuTrvSTReport, RadialEntryOnAFullPageRepeatsTheStarredBase)
{
    Report r = report();
    r.state = {3, 46, 2};
    HeldPoint a = held(1, "A", 0, 0), b = held(2, "B", 0, 100);
    r.writeEntry(GyakuTrvST::RadialByPoint, a, b);
    const std::string star = std::string(13, ' ') + "*     1  ( A" + std::string(9, ' ') + " )" + std::string(10, ' ') +
                             "0.000" + std::string(10, ' ') + "0.000";
    auto expected = std::vector<std::string>{"\f"};
    const auto h = header("放 射", false, 3);
    expected.insert(expected.end(), h.begin(), h.end());
    expected.insert(expected.end(),
                    {star, "", star,
                     std::string(19, ' ') + "2  ( B" + std::string(9, ' ') + " )" + std::string(10, ' ') + "0.000" +
                         std::string(8, ' ') + "100.000" + "      100.000" + "    " + "  90  0  0"});
    EXPECT_THAT(lines(GyakuTrvST::ReportName), ElementsAreArray(expected));
    // The count restarts on the new page and takes in the two base lines, the empty line between
    // them and the sight; the form feed and the head are not counted.
    EXPECT_EQ(r.state.LineCount, 4);
}

class GyakuTrvSTRanges : public GyakuTrvSTReport {
protected:
    // Drops the head of page 1, so the report must exist and start with the seven-line head of a
    // first page; a shorter report would put begin() + 7 beyond its end.
    std::vector<std::string> body() const
    {
        auto got = lines(GyakuTrvST::ReportName);
        return std::vector<std::string>(got.begin() + 7, got.end());
    }
};

// The points stand 10 apart on the Y axis, so a radius of 20 reaches two numbers to either side of
// a base. The base range 5 to 3 runs in the order given, while the sight range 10 to 1 is walked
// upwards all the same, and a base is not its own sight.
TEST_F(GyakuTrvSTRanges, RadialRunsBasesDownwardsAndSightsUpwardsWithinTheRadius)
{
    for (int n = 1; n <= 10; ++n)
        registerPoint(n, "P" + std::to_string(n), 0, 10.0 * n);
    // Leaves an empty number inside the sight range, which the walk must pass over. Point 8 would
    // be 30 or more from the three bases, so the expected sights do not depend on it.
    deletePoint(8);
    zv::site::TrvFile points = zv::site::TrvFile::openCurrent(false);
    Report r = report();
    HeldPoint base, sight;
    // Radius 20: from base 5 the sights 3, 4, 6 and 7 (7 exactly at the radius).
    GyakuTrvST::radialRange(points, r, 5, 3, 10, 1, 20.0, base, sight);
    std::vector<std::string> starts, sights;
    for (const auto& l : body()) {
        if (l.find('*') != std::string::npos)
            starts.push_back(l.substr(14, 6));
        else if (!l.empty())
            sights.push_back(l.substr(14, 6));
    }
    EXPECT_THAT(starts, ElementsAre("     5", "     4", "     3"));
    EXPECT_THAT(sights, ElementsAre("     3", "     4", "     6", "     7", "     2", "     3", "     5", "     6",
                                    "     1", "     2", "     4", "     5"));
    // Blocks are separated by one empty line.
    const auto all = body();
    EXPECT_EQ(std::count(all.begin(), all.end(), std::string()), 2);
}

TEST_F(GyakuTrvSTRanges, RadialSightJustBeyondTheRadiusIsLeftOut)
{
    registerPoint(1, "A", 0, 0);
    registerPoint(2, "B", 0, 20.0005);
    registerPoint(3, "C", 0, 20.0);
    zv::site::TrvFile points = zv::site::TrvFile::openCurrent(false);
    Report r = report();
    HeldPoint base, sight;
    // The arguments after the report are the first and last base, the first and last sight and the
    // radius. B at 20.0005 is dropped and C at exactly 20.0 is kept, which leaves the base line
    // and one sight.
    GyakuTrvST::radialRange(points, r, 1, 1, 2, 3, 20.0, base, sight);
    ASSERT_EQ(body().size(), 2u);
    EXPECT_EQ(body()[1].substr(14, 6), "     3");
}

// Ten points give ten point lines with nine distance lines between them, 19 in all, so points
// stand at even indexes and distances at odd ones. Along the X axis an upward step has direction 0
// and a downward step 180.
TEST_F(GyakuTrvSTRanges, ContinuousRangeIsOneChainInEitherDirection)
{
    for (int n = 1; n <= 10; ++n)
        registerPoint(n, "P" + std::to_string(n), n * 10.0, 0);
    for (auto [from, to] : {std::pair{1, 10}, std::pair{10, 1}}) {
        std::filesystem::remove(folder() / GyakuTrvST::ReportName);
        zv::site::TrvFile points = zv::site::TrvFile::openCurrent(false);
        Report r = report();
        HeldPoint base, sight;
        GyakuTrvST::chainRange(points, r, from, to, base, sight);
        const auto got = body();
        ASSERT_EQ(got.size(), 19u);
        std::vector<std::string> order;
        for (size_t i = 0; i < got.size(); i += 2)
            order.push_back(got[i].substr(14, 6));
        const int step = from < to ? 1 : -1;
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(order[static_cast<size_t>(i)], zv::text::padLeft(std::to_string(from + i * step), 6));
        EXPECT_EQ(got[1], std::string(68, ' ') + "     10.000    " + (step > 0 ? "   0  0  0" : " 180  0  0"));
    }
}

TEST_F(GyakuTrvSTRanges, ContinuousRangeSkipsEmptyNumbersAndEndsBeyondAnEmptyLast)
{
    for (int n : {1, 2, 4, 6})
        registerPoint(n, "P" + std::to_string(n), n * 10.0, 0);
    zv::site::TrvFile points = zv::site::TrvFile::openCurrent(false);
    Report r = report();
    HeldPoint base, sight;
    // Number 3 is skipped and 2 is joined to 4. Number 5 is empty as well, so the chain goes on to
    // the next registered point, 6, although that lies beyond the range asked for.
    GyakuTrvST::chainRange(points, r, 1, 5, base, sight);
    std::vector<std::string> order;
    for (const auto& l : body())
        if (l.size() > 20 && l[14] == ' ' && l.find('(') != std::string::npos)
            order.push_back(l.substr(14, 6));
    EXPECT_THAT(order, ElementsAre("     1", "     2", "     4", "     6"));
}

// Entries are written as the chain advances, so a fault part-way leaves the earlier ones in the
// report: point 1, the distance and point 2 make the three lines. The chain has not reached 3 by
// then, and its search for a next point runs off the file.
TEST_F(GyakuTrvSTRanges, PartnerSearchLeavingThePointFileRaisesAndKeepsTheEntries)
{
    registerPoint(1, "A", 0, 0);
    registerPoint(2, "B", 10, 0);
    zv::site::TrvFile points = zv::site::TrvFile::openCurrent(false);
    Report r = report();
    HeldPoint base, sight;
    // Base 2 has no registered partner before the end of the point file.
    EXPECT_EQ(zv::testing_support::errorNumberOf([&] { GyakuTrvST::chainRange(points, r, 1, 3, base, sight); }),
              zv::site::BadRecordNumber);
    EXPECT_EQ(body().size(), 3u);
    // A range number of 0 raises the same fault before anything is written.
    std::filesystem::remove(folder() / GyakuTrvST::ReportName);
    EXPECT_EQ(zv::testing_support::errorNumberOf(
                  [&] { GyakuTrvST::radialRange(points, r, 0, 0, 1, 2, 5.0, base, sight); }),
              zv::site::BadRecordNumber);
    EXPECT_FALSE(exists(GyakuTrvST::ReportName));
}

}  // namespace
}  // namespace zv::zorvatrine::plane
