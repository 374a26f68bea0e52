// The station reader of the section result file and the area-range check that follows it.
#include "river/bas_K_DataRead.h"
#include "river/bas_K_Hata.h"
#include "river/RivsectionKekkaFile.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/RuntimeError.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::river {
namespace {

using testing_support::TempFolder;

// One station "No.1" with the given point lines (its end line added), then the file's end.
std::vector<std::string> oneStation(const std::vector<std::string>& points)
{
    std::vector<std::string> lines = {"一級河川", "No.1,0,12.5,13,0,2026.04.01"};
    lines.insert(lines.end(), points.begin(), points.end());
    lines.push_back("99,          ,");
    lines.push_back(",,,,,,,,,** END **");
    return lines;
}

// Writes the lines as the section result file and reads its one station. The order is fixed:
// nextHeader first, then K_DataRead, which takes the points up to and including the 99 line and
// leaves the reader ready for the next header. The checks are EXPECT because ASSERT cannot be used
// in a function that returns a value.
bas_K_DataRead::StationPoints readFirst(const TempFolder& site, const std::vector<std::string>& lines)
{
    text::atomicWriteLines(site / kSectionResultFile, lines);
    SectionResultReader file(site.path());
    const auto h = file.nextHeader();
    EXPECT_TRUE(h.has_value());
    auto s = bas_K_DataRead::K_DataRead(h->name, file);
    EXPECT_FALSE(file.nextHeader().has_value()) << "the reader stands after the end line";
    return s;
}

TEST(StationReader, PilesAndAreaRangePointsOfAStation)
{
    TempFolder site;
    // Codes 2, 1, 2, 63, 2, 2, 63, 2, 18: the pile heads are not stored points.
    const auto s = readFirst(site, oneStation({" 2, -1.0, 10.0", " 1, -1.0, 11.5", " 2, 0.0, 9.0", "63, 2.0, 8.2",
                                               " 2, 4.0, 7.9", " 2, 6.0, 8.8", "63, 8.0, 7.0", " 2, 9.5, 9.9",
                                               "18, 9.5, 10.8"}));
    // Nine point lines less the two pile heads, codes 1 and 18.
    EXPECT_EQ(s.nTen, 7);
    // Point numbers count from 1. A pile is given the number of the last point stored before its
    // head line: one point precedes code 1 and seven precede code 18.
    EXPECT_EQ(s.nLP, 1);
    EXPECT_EQ(s.nRP, 7);
    // The two lines of code 63 are the third and the sixth stored point; the pile head before them
    // is not counted.
    EXPECT_EQ(s.nHata1, 3);
    EXPECT_EQ(s.nHata2, 6);
    EXPECT_DOUBLE_EQ(s.dLP, 11.5);
    EXPECT_DOUBLE_EQ(s.dRP, 10.8);
    // Points 3 to 5: the second area-range point (7.0) takes no part.
    EXPECT_DOUBLE_EQ(s.dsaisin, 7.9);
    EXPECT_DOUBLE_EQ(s.dxmin, -1.0);
    EXPECT_DOUBLE_EQ(s.dxmax, 9.5);
    // The extremes cover every stored point, so the 7.0 left out of dsaisin counts here. The pile
    // heads do not: dymax is 10.0, not 11.5.
    EXPECT_DOUBLE_EQ(s.dYmin, 7.0);
    EXPECT_DOUBLE_EQ(s.dymax, 10.0);
    ASSERT_EQ(s.dXY.size(), 7u);
    // The array counts from 0, the point numbers from 1: index 3 is point 4.
    EXPECT_DOUBLE_EQ(s.dXY[3][0], 4.0);
    EXPECT_DOUBLE_EQ(s.dXY[3][1], 7.9);
    EXPECT_EQ(bas_K_Hata::K_Hata("No.1", s.nHata1, s.nHata2), "");
}

TEST(StationReader, LowestBedRoundsHalfAwayFromZero)
{
    struct Case {
        const char* lowest;
        double dsaisin;
    };
    for (const Case c : {Case{"12.345", 12.35}, Case{"-0.005", -0.01}, Case{"3.004", 3.0}}) {
        TempFolder site;
        // The first area-range point supplies the lowest value, since 20 lies above it. The 1 of
        // the second area-range point is lower than 12.345 and 3.004 and would show up if it were
        // included.
        const auto s = readFirst(site, oneStation({std::string("63, 1.0, ") + c.lowest, "2, 2.0, 20", "63, 3.0, 1"}));
        EXPECT_DOUBLE_EQ(s.dsaisin, c.dsaisin) << c.lowest;
    }
}

TEST(StationReader, PilesSkippedAndAStationWithOneAreaRangePoint)
{
    TempFolder site;
    // The pile head first; water-edge and sight piles neither stored nor measured.
    const auto s = readFirst(site, oneStation({"1, -5, 11", "2, -5, 10", "12, 50, -99", "63, 0, 5", "52, -60, 99",
                                               "53, 70, -70", "2, 3, 4"}));
    // No point was stored yet when the pile head came, so the number is 0, the same as for a
    // station without a pile.
    EXPECT_EQ(s.nLP, 0);
    // Stored are the lines of codes 2, 63 and 2. The others carry extreme values such as -99 and
    // 99, which would spoil the ranges checked below if they were measured.
    EXPECT_EQ(s.nTen, 3);
    EXPECT_EQ(s.nHata1, 2);
    EXPECT_EQ(s.nHata2, 0);
    // The lowest bed needs both area-range points; with one of them it stays 0 and is no
    // elevation.
    EXPECT_DOUBLE_EQ(s.dsaisin, 0);
    EXPECT_DOUBLE_EQ(s.dxmin, -5);
    EXPECT_DOUBLE_EQ(s.dxmax, 3);
    EXPECT_DOUBLE_EQ(s.dYmin, 4);
    EXPECT_DOUBLE_EQ(s.dymax, 10);
    EXPECT_EQ(bas_K_Hata::K_Hata("No.1", s.nHata1, s.nHata2), "測点 [ No.1 ] 河積範囲位置 ２ヶ無し。\n\n計算を中止します。");
    // Either number being 0 brings the message, here the first one.
    EXPECT_EQ(bas_K_Hata::K_Hata("No.2", 0, 3), "測点 [ No.2 ] 河積範囲位置 ２ヶ無し。\n\n計算を中止します。");
}

TEST(StationReader, StationsFollowOneAnotherWithLfLinesAndBlankNumbers)
{
    TempFolder site;
    // LF line ends, no final line break; blank distance and elevation read as 0; codes
    // compare as text, so "01" is a ground point, not the left pile.
    testing_support::putBytes(site / kSectionResultFile,
                              text::toCp932("河川\nA,0,1,2,0,2026.01.02\n63,   ,   \n01,1,-1\n63,2,3\n99,  ,\n"
                                            "B  ,10,1,2,0,2026.01.03\n99,,\n,,,,,,,,,** END **"));
    SectionResultReader file(site.path());
    EXPECT_EQ(file.riverName(), "河川");
    auto a = file.nextHeader();
    ASSERT_TRUE(a);
    EXPECT_EQ(a->surveyDate, "2026.01.02");
    const auto s = bas_K_DataRead::K_DataRead(a->name, file);
    EXPECT_EQ(s.nTen, 3);
    EXPECT_EQ(s.nLP, 0);
    // The first area-range point counts with its blank elevation as 0, the point of code 01 has
    // -1, and the 3 of the second area-range point is outside.
    EXPECT_DOUBLE_EQ(s.dsaisin, -1);
    auto b = file.nextHeader();
    ASSERT_TRUE(b);
    // The blanks behind the name in the header line are removed.
    EXPECT_EQ(b->name, "B");
    EXPECT_DOUBLE_EQ(b->addedDistance, 10);
    const auto empty = bas_K_DataRead::K_DataRead(b->name, file);
    EXPECT_EQ(empty.nTen, 0);
    // With no points the extremes keep their starting values, 10000 for the minimum and -10000 for
    // the maximum. Code that uses the range has to look at nTen first.
    EXPECT_DOUBLE_EQ(empty.dxmin, 10000);
    EXPECT_DOUBLE_EQ(empty.dymax, -10000);
    EXPECT_FALSE(file.nextHeader());
}

TEST(StationReader, AStationOfTooManyLinesIsADataErrorNamingIt)
{
    TempFolder site;
    // The limit of 1000 lines includes the 99 line, so 999 points are the most a station can have.
    std::vector<std::string> points(999, "2, 1, 1");
    // 999 point lines and the end line: 1000 lines, read whole.
    EXPECT_EQ(readFirst(site, oneStation(points)).nTen, 999);
    points.push_back("2, 1, 1");
    text::atomicWriteLines(site / kSectionResultFile, oneStation(points));
    SectionResultReader file(site.path());
    const auto h = file.nextHeader();
    try {
        bas_K_DataRead::K_DataRead(h->name, file);
        FAIL() << "a station of 1001 lines was read";
    } catch (const text::RuntimeError& e) {
        EXPECT_NE(e.description().find("測点 [ No.1 ]"), std::string::npos) << e.description();
        EXPECT_NE(e.description().find("1002 行目"), std::string::npos) << e.description();
    }
}

TEST(StationReader, UnreadableLinesNameTheirLine)
{
    struct Case {
        std::vector<std::string> points;
        const char* expected;
    };
    const Case cases[] = {
        {{"2, 1, x1"}, "3 行目"},
        {{"2, 1"}, "3 行目"},
        {{"2, 1, 1", "2, 1, 1, 1"}, "4 行目"},
    };
    for (const Case& c : cases) {
        TempFolder site;
        text::atomicWriteLines(site / kSectionResultFile, oneStation(c.points));
        SectionResultReader file(site.path());
        const auto h = file.nextHeader();
        try {
            bas_K_DataRead::K_DataRead(h->name, file);
            // Unlike FAIL this does not leave the test, so the remaining cases still run.
            ADD_FAILURE() << c.expected;
        } catch (const text::RuntimeError& e) {
            EXPECT_NE(e.description().find(c.expected), std::string::npos) << e.description();
        }
    }
    TempFolder site;
    // The file ends inside a station.
    text::atomicWriteLines(site / kSectionResultFile, {"川", "A,0,0,0,0,2026.01.01", "2,1,1"});
    SectionResultReader file(site.path());
    const auto h = file.nextHeader();
    // The missing 99 line is an error: the points read so far are not returned as a station.
    EXPECT_THROW(bas_K_DataRead::K_DataRead(h->name, file), text::RuntimeError);
    // The constructor opens the file, so a missing one is reported here and not at the first
    // header.
    EXPECT_THROW(SectionResultReader{site / "missing"}, text::RuntimeError);
}

}  // namespace
}  // namespace zv::river
