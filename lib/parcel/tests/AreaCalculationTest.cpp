// The coordinate area calculation against hand-worked parcels: the books, the summary,
// the area records and the result list, page breaks and the data errors that stop a run.
#include "FaultInjection.h"
#include "parcel/AreaRecords.h"
#include "parcel/bas_ZArea_Keisan.h"
#include "PlotSiteFixture.h"
#include "ProgramSiteFixture.h"
#include "site/Globals.h"
#include "TestFiles.h"
#include "text/Cp932.h"

#include <algorithm>
#include <cmath>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace zv::parcel {
namespace {

namespace K = bas_ZArea_Keisan;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using zv::forms::testing::PointRow;

// The books are laid out in fixed columns, so the expected lines spell out their padding as a
// count of spaces.
std::string sp(size_t n) { return std::string(n, ' '); }

// A closed parcel block of the parcel file as the entry window writes it.
std::vector<std::string> block(const std::string& name, const std::string& category, int type,
                               const std::vector<int>& points)
{
    // The name may take at most 15 bytes, or the unsigned subtraction wraps round. Bytes are
    // counted in UTF-8: "一番" takes six and gets nine spaces here, while the book and the records
    // are expected with eleven, the padding of its four CP932 bytes.
    std::vector<std::string> lines{"D00,    1," + name + sp(15 - name.size()) + "," + std::to_string(type) + "," +
                                   category};
    // Point 12 becomes "B01," with three spaces, "12,P12", twelve spaces and a comma; a point
    // number may have at most five digits.
    for (int p : points)
        lines.push_back("B01," + sp(5 - std::to_string(p).size()) + std::to_string(p) + ",P" + std::to_string(p) +
                        sp(14 - std::to_string(p).size()) + ",");
    lines.push_back("D99,");
    return lines;
}

class AreaCalculation : public zv::forms::testing::PlotSiteTest {
protected:
    void SetUp() override
    {
        PlotSiteTest::SetUp();
        site::gs().Trvmax = 2000;
    }
    // Gives the whole parcel file at once: the two title lines, which the calculation passes over,
    // then the blocks. The bytes are CP932 with CR LF, as the program stores them, while the
    // test's own strings are UTF-8.
    void parcels(const std::vector<std::vector<std::string>>& blocks)
    {
        std::vector<std::string> lines{sp(9) + "※※  画地データ作成  ※※       [ Parcelmaker.dat ]", "作業名 ： 試験"};
        for (const auto& b : blocks)
            lines.insert(lines.end(), b.begin(), b.end());
        std::string bytes;
        for (const auto& l : lines)
            bytes += text::toCp932(l) + "\r\n";
        writeBytes("Parcelmaker.dat", bytes);
    }
    // Points 1, 2, ... at the given coordinates, named P1, P2, ...
    void corners(const std::vector<std::pair<double, double>>& xy)
    {
        std::vector<PointRow> rows;
        // The place in the list decides the number: entry 0 is point 1, so block() can name
        // corners by counting from 1.
        for (size_t i = 0; i < xy.size(); ++i)
            rows.push_back({static_cast<int32_t>(i + 1), "P" + std::to_string(i + 1), xy[i].first, xy[i].second, 0});
        writePoints(rows, static_cast<int32_t>(xy.size()));
    }
    K::Run run(int16_t roundSides = 0, int16_t page = 1)
    {
        // A run counts PageNo on, so it is set here for each run; otherwise a second run in the
        // same test would begin at a later page.
        site::gs().PageNo = page;
        return K::Calculate(roundSides);
    }
    std::vector<std::string> book() const { return testing_support::siteFileLines(folder() / K::BookFileName); }
    std::vector<std::string> summary() const { return testing_support::siteFileLines(folder() / K::SummaryFileName); }
    // The closing record with the blank name is not among the results, so the size is the number
    // of parcels.
    std::vector<parcel::AreaRecord> records() const
    {
        return parcel::readAreaRecords(folder() / parcel::AreaRecordFileName);
    }
};

// Pairs are X, Y. By the shoelace terms, P1 and P2 give 0, P3 gives 10 × (10 − 0) and P4 gives 10
// × (10 − 0): double area 200, area 100.
const std::vector<std::pair<double, double>> kSquare{{0, 0}, {0, 10}, {10, 10}, {10, 0}};

TEST_F(AreaCalculation, SquareGivesItsBookSummaryRecordAndResultList)
{
    corners(kSquare);
    parcels({block("一番", "宅地", 1, {1, 2, 3, 4})});
    const K::Run r = run();
    EXPECT_FALSE(r.dataError);
    EXPECT_EQ(site::gs().AbortFlag, 0);

    const auto b = book();
    // Stops the test before the fixed indexes below could run past a short book.
    ASSERT_GE(b.size(), 20u);
    EXPECT_EQ(b[0], "");
    EXPECT_EQ(b[1], sp(100) + "Page   1");
    EXPECT_EQ(b[3], sp(48) + "座  標  面  積  計  算  書");
    EXPECT_EQ(b[5], "          地番： 一番" + sp(11) + " 地目： 宅地");
    // Point 3 at (10, 10): included angle 90°, the side to point 4 runs at 270° for 10 m,
    // and its term is 10 × (10 − 0).
    EXPECT_THAT(b, Contains(sp(10) + "P3             " + "       10.000" + "       10.000" + "  " + "  90  0  0" +
                            sp(28) + "      100.000000"));
    // The side has a line of its own, apart from its corner's coordinates and term. From (10, 10)
    // to (10, 0) X stays and Y falls, which is 270° when directions turn from X towards Y.
    EXPECT_THAT(b, Contains(sp(66) + " 270  0  0" + " " + "    10.000"));
    EXPECT_THAT(b, Contains(sp(10) + "P1             " + "        0.000" + "        0.000"));
    // Perimeter 4 × 10 m and the double area, not yet halved.
    EXPECT_THAT(b, Contains(sp(72) + "合 計 " + "   40.000" + sp(4) + "      200.000000"));
    EXPECT_THAT(b, Contains(sp(87) + "面 積" + "     100.0000000"));
    EXPECT_THAT(b, Contains(sp(87) + "地 積" + "     100.00"));
    // The book ends with a form feed, whereas the summary ends with its totals line.
    EXPECT_EQ(b.back(), "\f");

    const auto s = summary();
    EXPECT_EQ(s[1], sp(100) + "Page   1");
    EXPECT_THAT(s, Contains(sp(33) + "一番           宅地      " + sp(3) + "     100.0000000" + sp(3) + "     100.00"));
    EXPECT_EQ(s.back(), sp(54) + "合 計 " + "      100.0000000" + sp(2) + "      100.00");

    const auto recs = records();
    ASSERT_EQ(recs.size(), 1u);
    EXPECT_EQ(recs[0].name, "一番           ");
    EXPECT_EQ(recs[0].category, "宅地           ");
    EXPECT_DOUBLE_EQ(recs[0].area, 100.0);
    EXPECT_DOUBLE_EQ(recs[0].centroidX, 5.0);
    EXPECT_DOUBLE_EQ(recs[0].centroidY, 5.0);

    // ElementsAre fixes the whole list and its order, including the blank lines that close it.
    EXPECT_THAT(r.resultLines, ElementsAre("", " 地 番          地 目          地 積", sp(34) + "㎡",
                                           " 一番           宅地           100.00", std::string(39, '-'),
                                           sp(20) + "合 計      100.00", "", " 計算が正常に終了しました。", "", ""));
}

// In the reversed order P4 and P3 each give 10 × (0 − 10), a sum of −200, yet the area must come
// out as +100. The angles do change, because they are measured on the other side of the path.
TEST_F(AreaCalculation, OppositeDirectionGivesTheSameAreaAndTheOtherAngles)
{
    corners(kSquare);
    parcels({block("右回り", "", 1, {1, 2, 3, 4}), block("左回り", "", 1, {4, 3, 2, 1})});
    run();
    const auto recs = records();
    ASSERT_EQ(recs.size(), 2u);
    EXPECT_DOUBLE_EQ(recs[0].area, 100.0);
    EXPECT_DOUBLE_EQ(recs[1].area, 100.0);
    const auto b = book();
    // Point 3 in the reversed parcel: 360° − 90°.
    EXPECT_THAT(b, Contains(HasSubstr("P3             " + std::string("       10.000       10.000") + "   270  0  0")));
}

// registered holds the printed field with its leading spaces, eleven characters wide, since it is
// compared as the end of a whole book line; what names the case in a failure message.
struct AreaCase {
    const char* what;
    std::vector<std::pair<double, double>> corners;
    double area;
    const char* registered;
};

TEST_F(AreaCalculation, AreasOfHandWorkedPolygons)
{
    // The figures can be checked by hand: 3 × 4 / 2 = 6; 6 × 4 + 6 × 2 / 2 = 30; 7.214 × 34.227 /
    // 2 = 123.456789; and, after rounding 10.0006 to 10.001, 10 × 10.001 = 100.01.
    const AreaCase cases[] = {
        {"right triangle", {{0, 0}, {0, 4}, {3, 0}}, 6.0, "       6.00"},
        {"pentagon: a 6 × 4 rectangle with a roof of height 2", {{0, 0}, {0, 6}, {4, 6}, {6, 3}, {4, 0}}, 30.0,
         "      30.00"},
        {"triangle of 123.456789 m², registered truncated", {{0, 0}, {7.214, 0}, {0, 34.227}}, 123.456789,
         "     123.45"},
        // Unrounded, this would be 100.006 and register as 100.00.
        {"coordinates are rounded to the millimetre first", {{0.0004, 0}, {0, 10.0006}, {10, 10.0006}, {10, 0}},
         100.01, "     100.01"},
    };
    for (const AreaCase& c : cases) {
        SCOPED_TRACE(c.what);
        corners(c.corners);
        std::vector<int> numbers;
        for (size_t i = 1; i <= c.corners.size(); ++i)
            numbers.push_back(static_cast<int>(i));
        parcels({block("A", "", 1, numbers)});
        run();
        const auto recs = records();
        ASSERT_EQ(recs.size(), 1u);
        // The sum of the terms may carry floating-point rounding, so the area is compared within
        // 1e-9; the registered area is compared as printed text.
        EXPECT_NEAR(recs[0].area, c.area, 1e-9);
        EXPECT_THAT(book(), Contains(sp(87) + "地 積" + c.registered));
    }
}

TEST_F(AreaCalculation, SideLengthsAreTruncatedOrRoundedButTheAreaStays)
{
    // The side from (0, 0) to (1, 12.305) is 12.34557 m; the others 12.305 and 1.
    corners({{0, 0}, {1, 12.305}, {1, 0}});
    // The double area does not use the side lengths: its one term other than 0 is 1 × (12.305 − 0)
    // at point 3, so the area is 6.1525 under both settings.
    parcels({block("A", "", 1, {1, 2, 3})});
    struct Case {
        int16_t roundSides;
        const char* side;
        // The perimeter follows the printed sides: 12.345 + 12.305 + 1.000 = 25.650 when
        // truncated, 12.346 + 12.305 + 1.000 = 25.651 when rounded.
        const char* perimeter;
    } cases[] = {{0, "    12.345", "   25.650"}, {45, "    12.346", "   25.651"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.roundSides);
        run(c.roundSides);
        const auto b = book();
        EXPECT_THAT(b, Contains(HasSubstr(std::string(" ") + c.side)));
        EXPECT_THAT(b, Contains(sp(72) + "合 計 " + c.perimeter + sp(4) + "       12.305000"));
        EXPECT_THAT(b, Contains(sp(87) + "面 積" + "       6.1525000"));
    }
}

TEST_F(AreaCalculation, TruncationIsNotFooledByFloatingPoint)
{
    // 100.3 − 100.0 is 0.29999999999999716 in binary: still a side of 0.300 m.
    EXPECT_DOUBLE_EQ(K::TruncateMillimetres(100.3 - 100.0), 0.3);
    // The tolerance for binary fractions must not turn truncation into rounding: 12.3456 would
    // round to 12.346.
    EXPECT_DOUBLE_EQ(K::TruncateMillimetres(12.3456), 12.345);
    EXPECT_DOUBLE_EQ(K::RegisteredArea(123.456789), 123.45);
    // Half of 246.91 is 123.455, which rounding would make 123.46; the registered area stays at
    // 123.45.
    EXPECT_DOUBLE_EQ(K::RegisteredArea(0.5 * (246.91 + 0.0)), 123.45);
}

TEST_F(AreaCalculation, LongParcelBreaksTheBookPageAndTheCounterGoesOn)
{
    std::vector<std::pair<double, double>> ring;
    // Twenty-two corners on a circle of radius 100, rounded to the millimetre beforehand so that
    // the calculation's own rounding leaves them as they are.
    for (int i = 0; i < 22; ++i)
        ring.push_back({std::round(100 * std::cos(i * M_PI / 11) * 1000) / 1000,
                        std::round(100 * std::sin(i * M_PI / 11) * 1000) / 1000});
    // Points 23 to 25 form a second, small parcel, which must begin on a page of its own.
    ring.push_back({500, 500});
    ring.push_back({500, 510});
    ring.push_back({510, 500});
    corners(ring);
    std::vector<int> numbers;
    for (int i = 1; i <= 22; ++i)
        numbers.push_back(i);
    parcels({block("長い", "", 1, numbers), block("次", "", 1, {23, 24, 25})});
    run(0, 5);
    const auto b = book();
    std::vector<size_t> pages;
    for (size_t i = 0; i < b.size(); ++i)
        if (b[i].rfind(sp(100) + "Page", 0) == 0)
            pages.push_back(i);
    // Two pages for the long parcel and one for the next; the size is asserted because the indexes
    // below rely on it.
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(b[pages[0]], sp(100) + "Page   5");
    EXPECT_EQ(b[pages[1]], sp(100) + "Page   6");
    EXPECT_EQ(b[pages[2]], sp(100) + "Page   7");
    // The new page of the long parcel repeats the header, then point 22 follows.
    EXPECT_EQ(b[pages[1] - 1], "\f");
    EXPECT_EQ(b[pages[1] + 4], "          地番： 長い" + sp(11) + " 地目： ");
    // The first page holds 21 corners, so point 22 is the first corner line after the repeated
    // header.
    EXPECT_THAT(b[pages[1] + 7], HasSubstr("P22  "));
    // PageNo is left at the next free number: pages 5, 6 and 7 were printed, so 8 follows.
    EXPECT_EQ(site::gs().PageNo, 8);
}

// A starting page of 0 removes the numbers from the book alone; the summary still counts its pages
// from 1. A summary page holds 45 parcels, so the 46th needs a second one.
TEST_F(AreaCalculation, UnnumberedBookAndAFortySixthParcelOnASecondSummaryPage)
{
    corners(kSquare);
    std::vector<std::vector<std::string>> blocks;
    for (int i = 1; i <= 46; ++i)
        blocks.push_back(block("A" + std::to_string(i), "", 1, {1, 2, 3}));
    parcels(blocks);
    run(0, 0);
    EXPECT_EQ(book()[1], sp(100) + "Page");
    const auto s = summary();
    std::vector<std::string> heads;
    for (size_t i = 0; i < s.size(); ++i)
        if (s[i].rfind(sp(100) + "Page", 0) == 0)
            heads.push_back(s[i] + " before " + s[i + 6].substr(33, 3));
    // Joins a page head with the name field of the first parcel line, six lines below it and
    // starting at column 33, so one comparison checks both the number and where the page broke.
    EXPECT_THAT(heads, ElementsAre(sp(100) + "Page   1 before A1 ", sp(100) + "Page   2 before A46"));
    EXPECT_EQ(records().size(), 46u);
}

TEST_F(AreaCalculation, OpenParcelsOnlyGiveEmptyBooksAndAnEndRecordFirst)
{
    corners(kSquare);
    parcels({block("開", "", 2, {1, 2, 3})});
    // An earlier record is planted so that an empty result proves the run wrote Area.sav anew,
    // rather than that no such file existed.
    parcel::writeAreaRun(folder() / parcel::AreaRecordFileName, {{"古い", "", 1, 0, 0}});
    run();
    EXPECT_THAT(book(), ElementsAre(""));
    // The summary still gets its totals line when no closed parcel was found, with zeros.
    EXPECT_EQ(summary().back(), sp(54) + "合 計 " + "        0.0000000" + sp(2) + "        0.00");
    EXPECT_TRUE(records().empty());
}

struct ErrorCase {
    const char* what;
    // Kept as raw lines because most of these faults cannot be produced by block() alone.
    std::vector<std::string> faulty;   // the block after a good parcel
    std::vector<std::string> lines;    // the error's own lines in the result list
};

TEST_F(AreaCalculation, DataErrorsStopTheRunAfterTheGoodParcels)
{
    std::vector<std::pair<double, double>> xy = kSquare;
    xy.push_back({20, 20});
    corners(xy);   // 5 points; point 6 is an empty record
    std::vector<std::string> overflow{"D00,    9,大きい         ,1,田"};
    // One point above the limit of 1000; ThousandPointsAreComputed holds the other side of that
    // limit.
    for (int i = 0; i < 1001; ++i)
        overflow.push_back("B01,    1,P1             ,");
    overflow.push_back("D99,");
    std::vector<std::string> missingEnd = block("欠け", "畑", 1, {1, 2, 3});
    // Drops the "D99," line that block() puts last, leaving the parcel open at the end of the
    // file.
    missingEnd.pop_back();
    // An open parcel is not calculated, but its block must still be closed: meeting the next D00
    // first is an error too.
    std::vector<std::string> openMissingEnd = block("開放", "", 2, {1, 2});
    openMissingEnd.pop_back();
    openMissingEnd.push_back("D00,    3,後              ,1,");
    const ErrorCase cases[] = {
        {"block not closed by D99 at the end of the file", missingEnd, {"欠け畑 データの並びがおかしい"}},
        {"open block followed by the next D00", openMissingEnd, {"開放 データの並びがおかしい"}},
        {"corner on an empty record",
         block("空き", "宅地", 1, {1, 6, 3}),
         {"空き宅地 登録No[ 6 ]は", "", sp(14) + "座標 File に登録されていません。"}},
        {"corner beyond the point file", block("外", "", 1, {1, 2, 5000}),
         {"外 登録No[ 5000 ]は", "", sp(14) + "座標 File に登録されていません。"}},
        {"1001 points", overflow, {"大きい          田 DATA OVER FLOW  Max=1000点"}},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Records of an earlier, longer run must not read as this run's.
        std::vector<parcel::AreaRecord> earlier;
        for (int n = 1; n <= 4; ++n)
            earlier.push_back({"古い" + std::to_string(n), "", 1, 0, 0});
        parcel::writeAreaRun(folder() / parcel::AreaRecordFileName, earlier);
        const std::string earlierRecords = testing_support::fileBytes(folder() / parcel::AreaRecordFileName);
        testing_support::putBytes(folder() / K::BookFileName, "the earlier book\r\n");
        testing_support::putBytes(folder() / K::SummaryFileName, "the earlier summary\r\n");
        // The good parcel comes first, so its line in the result list shows that the run had
        // already calculated something when it stopped, and that even this is not stored.
        parcels({block("良い", "", 1, {1, 2, 3, 4}), c.faulty});
        const K::Run r = run();
        // A data error is reported in the returned Run and in AbortFlag, not as an exception.
        EXPECT_TRUE(r.dataError);
        EXPECT_EQ(site::gs().AbortFlag, 1);
        // The good parcel's line is followed straight by the error heading; a stopped run lists no
        // dividing line and no total.
        std::vector<std::string> expected{"", " 地 番          地 目          地 積", sp(34) + "㎡",
                                          " 良い                          100.00", "", " ** データエラー **", ""};
        expected.insert(expected.end(), c.lines.begin(), c.lines.end());
        expected.push_back("");
        expected.push_back("");
        EXPECT_EQ(r.resultLines, expected);
        // The stopped run replaced nothing: the books and records of the run before stay
        // together, as the land-readjustment plot reads them.
        EXPECT_EQ(testing_support::fileBytes(folder() / parcel::AreaRecordFileName), earlierRecords);
        EXPECT_EQ(testing_support::fileBytes(folder() / K::BookFileName), "the earlier book\r\n");
        EXPECT_EQ(testing_support::fileBytes(folder() / K::SummaryFileName), "the earlier summary\r\n");
    }
}

TEST_F(AreaCalculation, ThousandPointsAreComputed)
{
    corners(kSquare);
    std::vector<std::string> lines{"D00,    1,千点           ,1,"};
    // The points go round the square 250 times, numbered 1, 2, 3, 4, 1 and so on, which fills the
    // corner table exactly to its limit of 1000.
    for (int i = 0; i < 1000; ++i)
        lines.push_back("B01,    " + std::to_string(i % 4 + 1) + ",P             ,");
    lines.push_back("D99,");
    parcels({lines});
    EXPECT_FALSE(run().dataError);
    ASSERT_EQ(records().size(), 1u);
}

// The run of the field report: 3000 parcels on a surveyor's full USB stick, which fills
// wherever the free room ends. The books and Area.sav are all of the earlier run.
TEST_F(AreaCalculation, ThreeThousandParcelsOnASmallDiskLeaveTheBooksAndRecordsOfTheEarlierRun)
{
    corners(kSquare);
    std::vector<std::vector<std::string>> blocks;
    for (int i = 1; i <= 3000; ++i)
        blocks.push_back(block("N" + std::to_string(i), "", 1, {1, 2, 3, 4}));
    parcels(blocks);
    // A first run with enough room gives the true sizes of the three files, from which the free
    // sizes to try are derived.
    run();
    ASSERT_EQ(site::gs().AbortFlag, 0);
    std::vector<std::uintmax_t> sizes;
    for (const char* f : {K::BookFileName, K::SummaryFileName, parcel::AreaRecordFileName}) {
        sizes.push_back(testing_support::fileBytes(folder() / f).size());
        // Short marker texts stand in for the earlier files, so that a replacement of even one of
        // them shows up as a difference.
        testing_support::putBytes(folder() / f, std::string("the earlier ") + f);
    }
    const auto before = testing_support::treeState(folder());
    for (const std::uintmax_t free : testing_support::fillingFreeSizes(sizes)) {
        SCOPED_TRACE(free);
        // Made inside the loop, so the disk is given back before the next size is tried.
        testing_support::SmallDisk disk(folder(), free);
        if (!disk.available())
            GTEST_SKIP() << "this machine does not let a test mount a small disk";
        // Unlike a data error, a full disk leaves Calculate as an exception; AbortFlag is set to 1
        // all the same.
        EXPECT_EQ(testing_support::errorNumberOf([&] { run(); }), text::err::DiskFull);
        EXPECT_EQ(site::gs().AbortFlag, 1);
        // EXPECT_TRUE on the comparison keeps a failure from printing both states in full.
        EXPECT_TRUE(testing_support::treeState(folder()) == before) << "all old";
    }
}

// A run killed at any moment, or stopped by a full disk, leaves the land readjustment
// plot the previous run or the new one, never the new parcels followed by old ones.
TEST_F(AreaCalculation, AKilledOrFullDiskRunLeavesThePreviousRunOrTheNewOneWhole)
{
    corners(kSquare);
    std::vector<std::vector<std::string>> blocks;
    for (int i = 1; i <= 3000; ++i)
        blocks.push_back(block("N" + std::to_string(i), "", 1, {1, 2, 3, 4}));
    parcels(blocks);
    const auto file = folder() / parcel::AreaRecordFileName;
    std::vector<parcel::AreaRecord> previous;
    // There are 3500 earlier records against 3000 new ones, so a file overwritten in place would
    // show old records after the new ones.
    for (int i = 1; i <= 3500; ++i)
        previous.push_back({"P" + std::to_string(i), "", 7, 0, 0});
    parcel::writeAreaRun(file, previous);
    const std::string old = testing_support::fileBytes(file);
    // The time of a whole run is the upper bound for the moments at which the trials below are
    // killed.
    const auto whole = testing_support::durationOf([&] { run(); });
    // Equal input and an equal starting page give equal bytes, so this copy can be compared with
    // the result of later runs.
    const std::string complete = testing_support::fileBytes(file);
    ASSERT_EQ(records().size(), 3000u);

    // The fixed seed repeats the same series of random numbers, though the moments drawn still
    // scale with the measured duration.
    std::mt19937 random(17);
    int killed = 0;
    for (int trial = 0; trial < 8; ++trial) {
        // Puts the earlier file back, since a trial that got through has replaced it.
        testing_support::putBytes(file, old);
        killed += testing_support::killedPartWay(
            [&] { run(); }, std::chrono::microseconds(std::uniform_int_distribution<long>(0, whole.count())(random)));
        const std::string now = testing_support::fileBytes(file);
        EXPECT_TRUE(now == old || now == complete) << "trial " << trial << ": " << records().size() << " records";
    }
    // Without one run really cut short, the comparisons above would have proved nothing.
    EXPECT_GT(killed, 0);

    // A full disk at several places: short of the summary, of the book, of Area.sav. The
    // books and Area.sav are all of the earlier run or all of the new one.
    const auto bookFile = folder() / K::BookFileName;
    const auto summaryFile = folder() / K::SummaryFileName;
    // The trials did not overwrite the book or the summary with other texts, so what is read here
    // is still the output of this parcel file.
    const std::string newBook = testing_support::fileBytes(bookFile);
    const std::string newSummary = testing_support::fileBytes(summaryFile);
    const size_t sizes[] = {newSummary.size(), newBook.size(), complete.size()};
    // The limits lie around the file sizes. With sizes of 100, 200 and 300 bytes they would be 0,
    // 50, 101 and 299: nothing fits, no file fits whole, the smallest fits, and the largest lacks
    // a single byte.
    for (size_t limit : {size_t{0}, *std::min_element(std::begin(sizes), std::end(sizes)) / 2,
                         *std::min_element(std::begin(sizes), std::end(sizes)) + 1,
                         *std::max_element(std::begin(sizes), std::end(sizes)) - 1}) {
        SCOPED_TRACE(limit);
        testing_support::putBytes(file, old);
        testing_support::putBytes(bookFile, "the earlier book\r\n");
        testing_support::putBytes(summaryFile, "the earlier summary\r\n");
        {
            // The inner block ends the limit before the files are compared and before the next
            // round writes them again.
            testing_support::FileSizeLimit full(limit);
            EXPECT_EQ(testing_support::errorNumberOf([&] { run(); }), text::err::DiskFull);
        }
        EXPECT_EQ(testing_support::fileBytes(file), old);
        EXPECT_EQ(testing_support::fileBytes(bookFile), "the earlier book\r\n");
        EXPECT_EQ(testing_support::fileBytes(summaryFile), "the earlier summary\r\n");
        EXPECT_EQ(site::gs().AbortFlag, 1);
    }
    // With the limit gone the same run must go through and give the same bytes, which shows that
    // the stopped runs left nothing behind that hinders a later one.
    run();
    EXPECT_EQ(testing_support::fileBytes(file), complete);
    EXPECT_EQ(testing_support::fileBytes(bookFile), newBook);
    EXPECT_EQ(testing_support::fileBytes(summaryFile), newSummary);
}

}  // namespace
}  // namespace zv::parcel
