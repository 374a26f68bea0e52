// The road-CAD text file: its lines from route and river results in each layout, the
// profile limit and the section lists built around piles.
#include "corridor/RoadTextFile.h"
#include "FaultInjection.h"
#include "river/KDataFile.h"
#include "route/ProfileFiles.h"
#include "route/RoadsectionResults.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "WriteRefusal.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::corridor {
namespace {

// Writes result files into a temporary folder in the formats the route programs use, and reads the
// exported Road.txt back as lines.
class RoadTextFileTest : public testing_support::TempFolderTest {
protected:
    std::vector<std::string> road() { return text::readLines(folder() / kRoadTextFile); }
    // The rows come in by value, so putting the route name line in front leaves the caller's list
    // as it was.
    void routeProfile(std::vector<std::string> rows)
    {
        rows.insert(rows.begin(), "路線A,");
        writeLines(route::kRoadprofileKekkaFile, rows);
    }
    void routeSections()
    {
        // The cases are chosen for the split. The first NO.1 has a 0.0 line with a second height
        // and points on both sides; the second NO.1 has one point and no such line; the 0.0 line
        // of NO.2 has a second height of 0.
        writeLines(route::kRoadsectionKekkaFile,
                   {"路線A,", route::roadsectionStationLine("NO.1", 20.0, 12.0, 12.5), route::roadsectionPointLine(-5.0, 11.0, 0, "GL"),
                    route::roadsectionPointLine(-2.0, 11.5, 11.9, ""), route::roadsectionPointLine(0.0, 12.0, 12.5, ""),
                    route::roadsectionPointLine(3.0, 12.2, -1.0, "AS"), route::kRoadsectionStationEnd,
                    route::roadsectionStationLine("NO.1", 20.0, 12.0, 12.5), route::roadsectionPointLine(1.0, 12.0, 0, ""),
                    route::kRoadsectionStationEnd, route::roadsectionStationLine("NO.2", 40.0, 13.0, 0), route::roadsectionPointLine(-1.0, 13.0, 0, ""),
                    route::roadsectionPointLine(0.0, 13.0, 0, ""), route::roadsectionPointLine(1.0, 13.1, 0, ""),
                    route::kRoadsectionStationEnd, route::kRoadsectionEndLine});
    }
};

// The left and right point counts, four columns each, and 34 blanks make 42 columns. It follows a
// station that has no section points.
const std::string kEmptyBlock = "   0   0" + std::string(34, ' ');

TEST_F(RoadTextFileTest, RouteProfileOnly)
{
    // Four rows give three stations, because "no.0" repeats NO.0 in another case and is dropped.
    // The distance 12.34567 comes out as 12.3460, rounded to three decimals though four are
    // printed. A missing second height is written as 0, and a row without a name starts with 00
    // instead of 01.
    routeProfile({route::kekkaSavRow("NO.0", 0.0, 0.0, std::nullopt), route::kekkaSavRow("NO.1", 12.34567, 10.0, 10.5),
                  route::kekkaSavRow("no.0", 0.0, 0.0, 3.0), route::kekkaSavRow("", 15.0, 10.2, std::nullopt)});
    const auto r = writeRoadText(folder(), RoadTextData::Route, RoadTextLayout::Profile);
    EXPECT_FALSE(r.overflow);
    const std::vector<std::string> expected = {
        "ROAD-1 Text file Ver.1", "   3",
        "01NO.0            0.0000    0.0000      0.0000", kEmptyBlock,
        "01NO.1           10.0000   10.5000     12.3460", kEmptyBlock,
        "00               10.2000    0.0000     15.0000", kEmptyBlock,
    };
    EXPECT_EQ(road(), expected);
    EXPECT_EQ(road()[2].size(), 46u);
    EXPECT_EQ(kEmptyBlock.size(), 42u);
}

TEST_F(RoadTextFileTest, ProfileLimitIsFiveThousandPoints)
{
    // The order matters: the run with 5000 points succeeds and leaves the Road.txt that the run
    // with 5001 must not touch.
    for (int n : {5000, 5001}) {
        std::vector<std::string> rows;
        for (int i = 1; i <= n; ++i)
            rows.push_back(route::kekkaSavRow("P" + std::to_string(i), i * 1.0, 10.0, std::nullopt));
        routeProfile(rows);
        // Taken after the profile is written, so the only change it could show is one made by the
        // export, a leftover working file included.
        const auto before = testing_support::treeState(folder());
        const auto r = writeRoadText(folder(), RoadTextData::Route, RoadTextLayout::Profile);
        EXPECT_EQ(r.overflow, n > 5000);
        // The export that stops on its 5001st point leaves the Road.txt of the one before.
        EXPECT_EQ(road().size(), 2u + 2u * 5000u);
        EXPECT_EQ(road()[0], kRoadTextTitle);
        if (r.overflow) {
            EXPECT_EQ(testing_support::treeState(folder()), before);
        }
    }
}

TEST_F(RoadTextFileTest, RouteSectionsSplitAtTheCentrePile)
{
    routeSections();
    writeRoadText(folder(), RoadTextData::Route, RoadTextLayout::Sections);
    const auto lines = road();
    // The left side counts four points: three for -2.0, whose second height is 11.9, and one for
    // -5.0. The right side has only 3.0. The centre line itself is not written as a point, and
    // left offsets change sign.
    const std::vector<std::string> first = {
        "   3",
        "01NO.1           12.0000   12.5000     20.0000",
        "   4   1" + std::string(34, ' '),
        // Left from the centre out: the rise to the second height and back, then the far point.
        "     2.000    11.500", "     2.000    11.900", "     2.000    11.500", "     5.000    11.000",
        // A negative second height adds no points.
        "     3.000    12.200",
    };
    // Checked first, because the iterators below would otherwise run past the end of a short file.
    ASSERT_GE(lines.size(), 1 + first.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.begin() + 1 + first.size()), first);
    // Without a centre pile line every point stays on the left.
    EXPECT_EQ(lines[lines.size() - 4], "   3   0" + std::string(34, ' '));
    // The left side runs backwards through the section, so the last line of NO.2 is its first
    // point, -1.0, with the sign turned.
    EXPECT_EQ(lines.back(), "     1.000    13.000");
}

TEST_F(RoadTextFileTest, BothLayoutMatchesStationsByName)
{
    // The profile decides which stations are written. NO.2 has a section but no profile row and
    // does not appear; NO.9 and the unnamed row have no section and get an empty block.
    routeProfile({route::kekkaSavRow("NO.1", 20.0, 12.0, 12.5), route::kekkaSavRow("NO.9", 30.0, 12.0, std::nullopt),
                  route::kekkaSavRow("", 35.0, 12.0, std::nullopt)});
    routeSections();
    writeRoadText(folder(), RoadTextData::Route, RoadTextLayout::Both);
    const auto lines = road();
    EXPECT_EQ(lines[1], "   3");
    // NO.1 is listed twice among the sections: two blocks after its one station line.
    EXPECT_EQ(lines[3], "   4   1" + std::string(34, ' '));
    // The first block is the count line at index 3 and five points at 4 to 8, so the second starts
    // at 9. Its single point is at 10, and NO.9 follows at 11.
    EXPECT_EQ(lines[9], "   1   0" + std::string(34, ' '));
    EXPECT_EQ(lines[11].substr(0, 12), "01NO.9      ");
    EXPECT_EQ(lines[12], kEmptyBlock);
    EXPECT_EQ(lines[13].substr(0, 2), "00");
    EXPECT_EQ(lines[14], kEmptyBlock);
    EXPECT_EQ(lines.size(), 15u);
}

TEST_F(RoadTextFileTest, TooManyPointsOnASideIsAnErrorAndKeepsTheOldFile)
{
    std::vector<std::string> lines = {"路線A,", route::roadsectionStationLine("NO.1", 0, 1, 0)};
    // No line here marks a centre pile, so all 401 points fall on the left side.
    for (int i = 0; i < 401; ++i)
        lines.push_back(route::roadsectionPointLine(1.0 + i, 1.0, 0, ""));
    lines.push_back(route::kRoadsectionStationEnd);
    lines.push_back(route::kRoadsectionEndLine);
    writeLines(route::kRoadsectionKekkaFile, lines);
    // A marker text that the export would replace if it wrote anything before failing.
    writeLines(kRoadTextFile, {"old"});
    EXPECT_EQ(testing_support::errorNumberOf(
                  [&] { writeRoadText(folder(), RoadTextData::Route, RoadTextLayout::Sections); }),
              text::err::Subscript);
    EXPECT_EQ(road(), std::vector<std::string>{"old"});
}

// The fields of Road.txt stand side by side: an offset the route sections hold in their 13
// columns but Road.txt cannot in its 10 would push every field after it. Refused naming the
// station; the Road.txt of the export before stays.
TEST_F(RoadTextFileTest, AnOffsetWiderThanItsFieldIsRefusedNamingTheStationAndKeepsTheOldFile)
{
    // 1234567.891 takes 11 characters, one more than the field of Road.txt holds. The first point
    // has a second height and serves as the centre.
    writeLines(route::kRoadsectionKekkaFile,
               {"路線A,", route::roadsectionStationLine("NO.1", 0, 1, 1), route::roadsectionPointLine(0, 1, 1, ""),
                route::roadsectionPointLine(1234567.891, 1.0, 0, ""), route::kRoadsectionStationEnd,
                route::kRoadsectionEndLine});
    writeLines(kRoadTextFile, {"old"});
    EXPECT_EQ(testing_support::refusalOf([&] { writeRoadText(folder(), RoadTextData::Route, RoadTextLayout::Sections); }),
              "測点「NO.1」の点の横断距離が大きすぎて 10 桁の欄に書けません。");
    EXPECT_EQ(road(), std::vector<std::string>{"old"});
}

// Adds river results to the fixture: a section file with one station, and the station record that
// goes with it.
class RiverRoadTextTest : public RoadTextFileTest {
protected:
    // Each point is a line of code, distance and height. The helper puts the river name and
    // station NO.1 in front, then closes the section with 99 and the file with the END line.
    void riverFiles(const std::vector<std::string>& points)
    {
        std::vector<std::string> lines = {"本川,", "NO.1,100.0,15.5,15.8,0,2026.01.05"};
        lines.insert(lines.end(), points.begin(), points.end());
        lines.push_back("99,,");
        lines.push_back(",,,,,,,,,** END **");
        writeLines("RivsectionKekka.sav", lines);
        river::KDataRecord rec;
        rec.StationName = "NO.1";
        // This height, and not one from the section file, is the first height expected in the
        // station line; 15.5 and the distance 100.0 come from the section file.
        rec.LeftPileGround = 15.25;
        testing_support::putBytes(folder() / river::kStationRecordFile, encodeKDataRecord(rec));
    }
};

TEST_F(RiverRoadTextTest, BankPilesRiseAndReturnOnTheirSide)
{
    // The pile with code 1 closes the left side: the points at 0.0 and 3.0 give four lines with
    // the rise and return. The code 18 pile at 12.0 does the same on the right, making five. The
    // code 12 line at 2.0 is written on neither side.
    riverFiles({"0,0.0,15.0", "12,2.0,14.0", "0,3.0,13.0", "1,3.0,15.5", "0,8.0,12.0", "0,12.0,13.0",
                "18,12.0,15.8", "2,14.0,15.0"});
    const auto r = writeRoadText(folder(), RoadTextData::River, RoadTextLayout::Sections);
    EXPECT_EQ(r.entries, 1);
    const std::vector<std::string> expected = {
        kRoadTextTitle, "   1", "01NO.1           15.2500   15.5000    100.0000", "   4   5" + std::string(34, ' '),
        // Left from the centre out: the copy of the point before the pile, the pile (its
        // distance as recorded, not negated like the ground points), the point, the far point.
        "    -3.000    13.000", "     3.000    15.500", "    -3.000    13.000", "     0.000    15.000",
        "     8.000    12.000", "    12.000    13.000", "    12.000    15.800", "    12.000    13.000",
        "    14.000    15.000"};
    EXPECT_EQ(road(), expected);
}

TEST_F(RiverRoadTextTest, PileWithoutAPointBeforeItIsAnError)
{
    // The rise starts from a copy of the point before the pile. A pile on the first line has none,
    // which raises the subscript error.
    riverFiles({"1,0.0,15.5", "0,5.0,12.0"});
    EXPECT_EQ(testing_support::errorNumberOf(
                  [&] { writeRoadText(folder(), RoadTextData::River, RoadTextLayout::Sections); }),
              text::err::Subscript);
}

TEST_F(RiverRoadTextTest, RiverProfileDropsRowsWithoutABed)
{
    writeLines("K_JyudanKekka.sav",
               {"本川,", "距離標,a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,",
                "1K,0,100.5,0,0,0,0,0,0,12.34,0,0,0,0,0,0,", "2K,0,200.0,0,0,0,0,0,0,0,0,0,0,0,0,0,"});
    writeRoadText(folder(), RoadTextData::River, RoadTextLayout::Profile);
    const std::vector<std::string> expected = {kRoadTextTitle, "   1",
                                               "011K             12.3400    0.0000    100.5000", kEmptyBlock};
    EXPECT_EQ(road(), expected);
    // River data has no combined layout, so asking for one raises an invalid call.
    EXPECT_EQ(testing_support::errorNumberOf(
                  [&] { writeRoadText(folder(), RoadTextData::River, RoadTextLayout::Both); }),
              text::err::InvalidCall);
}

}  // namespace
}  // namespace zv::corridor
