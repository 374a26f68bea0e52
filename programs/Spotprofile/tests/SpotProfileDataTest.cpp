// The longitudinal and cross-section results made from spot heights along a centreline.
#include "bas_RD_P_Jyudan.h"
#include "bas_RD_P_Oudan.h"
#include "route/AxialineResults.h"
#include "route/ProfileFiles.h"
#include "route/RoadsectionResults.h"
#include "SpotprofileFixture.h"
#include "TempFolder.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::spotprofile {
namespace {

using contour::HeightPoint;
using route::AxialineRecord;
using testing::plane;
using testing::planeLattice;
using testing::rec;
using testing::northLine;

std::vector<std::string> fileLines(const std::filesystem::path& file)
{
    return text::readLines(file);
}

// GoogleTest makes a new fixture object for each test, so the list and both naming states start
// empty. There are two states because the profile and the sections each walk the records from the
// start, and names left by one walk must not reach the other.
class SpotProfileDataTest : public testing_support::TempFolderTest {
protected:
    std::vector<std::string> list;
    StationNameState profileNames, sectionNames;
};

// The expected heights follow a plane of 100 m at the start that rises 0.01 per metre along the
// line and 0.02 per metre to the right. The stake 3.5 m to the left at 20 m thus gets 100 + 0.20 -
// 0.07 = 100.13.
TEST_F(SpotProfileDataTest, ProfileRowsTakeThePlaneHeightsAndTheRouteNames)
{
    route::writeAxialineRecords(folder(), northLine());
    bas_RD_P_Jyudan::MakeProfileData(folder(), "WORK", planeLattice(), profileNames, list);

    const std::vector<std::string> lines = fileLines(folder() / "RoadprofileKekka.sav");
    // The work name and nine rows; the profile file has no end line, unlike the section file.
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0], "WORK");
    EXPECT_EQ(lines[1], "BP             ,       0.000,      100.00,           ,");
    EXPECT_EQ(lines[2], "NO.3           ,      20.000,      100.20,           ,");
    // The width stake keeps its stored name; the calculation point has a blank name.
    EXPECT_EQ(lines[3], "L3.5           ,      20.000,      100.13,           ,");
    EXPECT_EQ(lines[4], "               ,      25.000,      100.25,           ,");
    EXPECT_EQ(lines[5], "BC.1           ,      27.000,      100.27,           ,");
    // The plus stake on the main point is that main point again.
    EXPECT_EQ(lines[6], "BC.1           ,      27.000,      100.27,           ,");
    // Compared only up to the chainage: the height at 27.5 m is 100.275, a tie at two decimals
    // that floating point may round either way.
    EXPECT_EQ(lines[7].substr(0, 28), "NO.3+7.5       ,      27.500");
    EXPECT_EQ(lines[8], "NO.4           ,      40.000,      100.40,           ,");
    // The record after the EP is never written.
    EXPECT_EQ(lines[9], "EP             ,      50.000,      100.50,           ,");

    const auto results = route::readProfileResults(folder(), route::kRoadprofileKekkaFile);
    ASSERT_TRUE(results.has_value());
    // The tolerance is half of the last written decimal, 0.005, with 1e-9 added for floating-point
    // error. The width stake is the one row off the centreline, hence its own y.
    for (const route::ProfileResultRow& row : results->rows) {
        const double y = row.name.rfind("L3.5", 0) == 0 ? -3.5 : 0;
        EXPECT_NEAR(row.ground, plane(row.added, y), 0.005 + 1e-9) << row.name;
    }

    // Width stakes and BP get no list line; the calculation point lists its stored name.
    const std::vector<std::string> expected{
        "    NO.3           ○", "                   ○", "    BC.1           ○",
        "    BC.1           ○", "    NO.3+7.5       ○", "    NO.4           ○", "    EP             ○"};
    EXPECT_EQ(list, expected);
}

TEST_F(SpotProfileDataTest, SectionsLieAtRightAnglesWithLeftOffsetsNegative)
{
    route::writeAxialineRecords(folder(), northLine());
    // Half width 20 at pitch 4 gives 20 / 4 + 1 = 6 points a side; with the centre shared, a
    // section has 6 + 6 - 1 = 11.
    bas_RD_P_Oudan::MakeSectionData(folder(), "WORK", planeLattice(), 20, 4, sectionNames, list);

    const std::vector<std::string> lines = fileLines(folder() / "RoadsectionKekka.sav");
    // The work name, then the first block: its station line, 11 points and the closing line, 1 + 1
    // + 11 + 1 = 14.
    ASSERT_GE(lines.size(), 14u);
    EXPECT_EQ(lines[0], "WORK");
    EXPECT_EQ(lines[1], "BP        ,     0.000,    100.00,,");
    EXPECT_EQ(lines[2], "    -20.00,     99.60,          ,,");
    // The centre is the sixth point, so it stands at 2 + 5 = 7. It is the one row that repeats the
    // height in the third field.
    EXPECT_EQ(lines[7], "      0.00,    100.00,    100.00,,");
    EXPECT_EQ(lines[12], "     20.00,    100.40,          ,,");
    EXPECT_EQ(lines[13], "          ,          ,          ,,");
    EXPECT_EQ(lines.back(), ",,,,,,,,,END");

    const auto results = route::readRoadsectionResults(folder());
    ASSERT_TRUE(results.has_value());
    EXPECT_TRUE(results->ended);
    std::vector<std::string> names;
    for (const route::RoadsectionStation& station : results->stations) {
        names.push_back(station.name);
        EXPECT_NEAR(station.ground, plane(station.added, 0), 0.005 + 1e-9) << station.name;
        ASSERT_EQ(station.points.size(), 11u) << station.name;
        for (size_t k = 0; k < station.points.size(); ++k) {
            const route::RoadsectionPoint& p = station.points[k];
            // Offsets run from -20 on the left to 20 on the right without a break, which shows
            // that the left side was turned round and the centre written once.
            EXPECT_DOUBLE_EQ(p.offset, -20.0 + 4.0 * double(k)) << station.name;
            EXPECT_NEAR(p.ground, plane(station.added, p.offset), 0.005 + 1e-9) << station.name << " " << p.offset;
        }
    }
    // Width stakes and calculation points get no section; BP and EP do.
    EXPECT_EQ(names, (std::vector<std::string>{"BP", "NO.3", "BC.1", "BC.1", "NO.3+7.5", "NO.4", "EP"}));
    // One line for each section. BP is listed here, though the profile gives it no line.
    EXPECT_EQ(list.size(), 7u);
}

TEST_F(SpotProfileDataTest, PointsWithoutHeightAreListedAsFailuresAndLeftOut)
{
    // A station on a level cloud, and one far outside it.
    std::vector<HeightPoint> cloud;
    // Eight by eight points from -35 to 35, all at height 5. The station at 1000 finds none of
    // them in its search square, which reaches 0.5 + 50 = 50.5 m each way.
    for (int x = -35; x <= 35; x += 10)
        for (int y = -35; y <= 35; y += 10)
            cloud.push_back({double(x), double(y), 5});
    route::writeAxialineRecords(folder(), {rec(1, "NO.0", 0), rec(1, "NO.50", 1000)});

    // The failed station is missing from the file but stands in the list, so the list is where the
    // user learns of the gap.
    bas_RD_P_Jyudan::MakeProfileData(folder(), "W", cloud, profileNames, list);
    EXPECT_EQ(fileLines(folder() / "RoadprofileKekka.sav"),
              (std::vector<std::string>{"W", "NO.0           ,       0.000,        5.00,           ,"}));
    EXPECT_EQ(list, (std::vector<std::string>{"    NO.0           ○", "    NO.50          計算に失敗"}));

    // Both calls append to the list they are given, so it is emptied to check the sections' lines
    // by themselves.
    list.clear();
    bas_RD_P_Oudan::MakeSectionData(folder(), "W", cloud, 0.5, 1, sectionNames, list);
    // A half width below the pitch gives the centre point alone.
    EXPECT_EQ(fileLines(folder() / "RoadsectionKekka.sav"),
              (std::vector<std::string>{"W", "NO.0      ,     0.000,      5.00,,", "      0.00,      5.00,      5.00,,",
                                        "          ,          ,          ,,", ",,,,,,,,,END"}));
    EXPECT_EQ(list, (std::vector<std::string>{"    NO.0           ○", "    NO.50          計算に失敗"}));
}

// Guards against taking 0 or a negative height for a missing one: a missing height is an empty
// optional, and 0 is a valid result.
TEST_F(SpotProfileDataTest, GroundAtAndBelowZeroIsMeasuredLikeAnyOther)
{
    // The plane lowered so that the centreline crosses 0 m at NO.1 and the left side of
    // every section lies lower still.
    std::vector<HeightPoint> cloud = planeLattice();
    // The plane has 100.2 at 20 m along the line, so after the shift NO.1 lies at 0 on the
    // centreline and at -0.4 at its left end, 20 m out.
    for (HeightPoint& p : cloud)
        p.H -= 100.2;
    route::writeAxialineRecords(folder(), {rec(1, "NO.0", 0), rec(1, "NO.1", 20), rec(1, "NO.2", 40)});

    bas_RD_P_Jyudan::MakeProfileData(folder(), "W", cloud, profileNames, list);
    const auto profile = route::readProfileResults(folder(), route::kRoadprofileKekkaFile);
    ASSERT_TRUE(profile.has_value());
    ASSERT_EQ(profile->rows.size(), 3u);
    for (const route::ProfileResultRow& row : profile->rows)
        EXPECT_NEAR(row.ground, plane(row.added, 0) - 100.2, 0.005 + 1e-9) << row.name;

    bas_RD_P_Oudan::MakeSectionData(folder(), "W", cloud, 20, 4, sectionNames, list);
    const auto sections = route::readRoadsectionResults(folder());
    ASSERT_TRUE(sections.has_value());
    ASSERT_EQ(sections->stations.size(), 3u);
    for (const route::RoadsectionStation& station : sections->stations) {
        EXPECT_NEAR(station.ground, plane(station.added, 0) - 100.2, 0.005 + 1e-9) << station.name;
        // All 11 points must be there; a height dropped for being 0 or less would shorten the
        // section.
        ASSERT_EQ(station.points.size(), 11u) << station.name;
        for (const route::RoadsectionPoint& p : station.points)
            EXPECT_NEAR(p.ground, plane(station.added, p.offset) - 100.2, 0.005 + 1e-9) << station.name;
    }
    for (const std::string& line : list)
        EXPECT_EQ(line.find("計算に失敗"), std::string::npos) << line;
    // Three stations listed by the profile and three by the sections, since the list is not
    // cleared in between.
    EXPECT_EQ(list.size(), 6u);
}

TEST_F(SpotProfileDataTest, CentrelineWithoutPointsGivesHeadsAlone)
{
    // Both records have code 0, which the section step passes over without a list line. The files
    // are still written: the profile with its work name, the sections with work name and end line.
    route::writeAxialineRecords(folder(), {rec(0, "IP.0", 0), rec(0, "IP.1", 0)});
    bas_RD_P_Jyudan::MakeProfileData(folder(), "W", planeLattice(), profileNames, list);
    bas_RD_P_Oudan::MakeSectionData(folder(), "W", planeLattice(), 10, 1, sectionNames, list);
    EXPECT_EQ(fileLines(folder() / "RoadprofileKekka.sav"), std::vector<std::string>{"W"});
    EXPECT_EQ(fileLines(folder() / "RoadsectionKekka.sav"), (std::vector<std::string>{"W", ",,,,,,,,,END"}));
    EXPECT_TRUE(list.empty());
}

TEST_F(SpotProfileDataTest, LongNamesAreCutToTheirFields)
{
    // The name fills 15 characters. The section file's name field cuts it to 10, while the list
    // shows it whole, directly followed by the mark.
    route::writeAxialineRecords(folder(), {rec(1, "STATION-ABCDEFG", 0)});
    // A half width of 0 is accepted and gives the centre point alone, as 0 / 1 + 1 = 1.
    bas_RD_P_Oudan::MakeSectionData(folder(), "W", planeLattice(), 0, 1, sectionNames, list);
    EXPECT_EQ(fileLines(folder() / "RoadsectionKekka.sav")[1], "STATION-AB,     0.000,    100.00,,");
    EXPECT_EQ(list, std::vector<std::string>{"    STATION-ABCDEFG○"});
}

TEST_F(SpotProfileDataTest, TooManySpotHeightsNearAStationStopTheRunKeepingEarlierSections)
{
    std::vector<HeightPoint> cloud = planeLattice();
    // 10001 points stacked at X 500 make the second station's square overfull.
    for (int i = 0; i <= 10000; ++i)
        cloud.push_back({500, 0.001 * i, 7});
    route::writeAxialineRecords(folder(), {rec(1, "NO.0", 0), rec(1, "NO.25", 500)});
    try {
        // Even with half width 0 the search square reaches 50 m each way, so the stacked points,
        // with Y from 0 to 10, all fall inside it. They alone exceed the limit of 10000 by one.
        bas_RD_P_Oudan::MakeSectionData(folder(), "W", cloud, 0, 1, sectionNames, list);
        FAIL() << "no error";
    } catch (const text::RuntimeError& e) {
        EXPECT_EQ(e.number(), text::err::Subscript);
        // The message names the station by its trimmed name, so the padding of the name field must
        // not show up in it.
        EXPECT_EQ(e.description(), "1 測点の近くの標高点は 10000 点までです。（測点 NO.25）");
    }
    const std::vector<std::string> lines = fileLines(folder() / "RoadsectionKekka.sav");
    // The first block has three lines: station, centre point and closing line. The second station
    // fails while its spot heights are gathered, before it adds a line of its own.
    ASSERT_EQ(lines.size(), 4u);   // work name and the first section, no end line
    EXPECT_EQ(lines[1], "NO.0      ,     0.000,    100.00,,");
}

TEST(SpotSectionPointsPerSide, CountsTheCentreAndRefusesBeyondSixteenBits)
{
    struct Case {
        double halfWidth, pitch;
        int32_t n;
    };
    // 199.5 / 0.5 + 1 = 400 is the largest count the creation dialog accepts. The 401 of the next
    // case is refused there and not by this function, which returns it like any other.
    for (const Case& c : {Case{199.5, 0.5, 400}, Case{200, 0.5, 401}, Case{0.5, 1, 1}, Case{20, 5, 5}})
        EXPECT_EQ(bas_RD_P_Oudan::PointsPerSide(c.halfWidth, c.pitch), c.n) << c.halfWidth << " / " << c.pitch;
    // 400 / 0.01 + 1 is about 40001, above the 32767 that the count may reach.
    EXPECT_THROW(bas_RD_P_Oudan::PointsPerSide(400, 0.01), text::RuntimeError);
}

TEST_F(SpotProfileDataTest, MissingCentrelineWritesNothing)
{
    // No centreline records are written in this test, so the profile step must throw and must do
    // so before it creates its results file.
    EXPECT_THROW(bas_RD_P_Jyudan::MakeProfileData(folder(), "W", planeLattice(), profileNames, list), text::RuntimeError);
    EXPECT_FALSE(std::filesystem::exists(folder() / "RoadprofileKekka.sav"));
}

}  // namespace
}  // namespace zv::spotprofile
