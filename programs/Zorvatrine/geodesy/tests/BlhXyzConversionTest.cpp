/*
 * Tests the conversion between latitude, longitude and height and the Cartesian X, Y, Z, first as
 * bare formulas and then through the data file and the report. toCartesian and toGeodetic are
 * checked against known points of the ellipsoid and against each other, with the hemisphere given
 * as a word beside the angle. The file tests build rows with dataLines, where direction 0 means
 * geodetic and 1 Cartesian input. They read them back with readDataFile or run BlhXyzCalculation
 * and look at fixed lines of the report.
 */
#include "GeodesySiteFixture.h"
#include "HostileFiles.h"
#include "Zorvatrine/geodesy/bas_BLH_XYZKeisan.h"

#include <cmath>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::zorvatrine::geodesy {
namespace {

namespace K = bas_BLH_XYZKeisan;
using ::testing::HasSubstr;

TEST(BlhToXyz, EquatorPoleAndHemisphereWords)
{
    // Latitude and longitude 0 lie on the X axis, at the semi-major axis of GRS80, 6378137 m.
    auto c = K::toCartesian(0, 0, 0, "北緯", "東経");
    EXPECT_NEAR(c.X, 6378137.0, 1e-6);
    EXPECT_NEAR(c.Y, 0, 1e-6);
    EXPECT_NEAR(c.Z, 0, 1e-6);
    c = K::toCartesian(90, 0, 0, "北緯", "東経");
    EXPECT_NEAR(c.Z, 6356752.314140, 1e-5);  // b of GRS80
    EXPECT_NEAR(K::toCartesian(0, 90, 10, "", "").Y, 6378147.0, 1e-6);
    // South turns the sign of Z and west that of Y. X keeps its sign, because the cosine is the
    // same for an angle and its negative.
    const auto n = K::toCartesian(35.5, 139.75, 50, "北緯", "東経");
    const auto s = K::toCartesian(35.5, 139.75, 50, "南緯", "西経");
    EXPECT_DOUBLE_EQ(s.X, n.X);
    EXPECT_DOUBLE_EQ(s.Y, -n.Y);
    EXPECT_DOUBLE_EQ(s.Z, -n.Z);
}

TEST(XyzToBlh, RoundTripsInEveryQuadrantAndNearThePoles)
{
    struct Case {
        double B, L, H;
        const char* ns;
        const char* ew;
    };
    for (const Case& c : {Case{35.0, 135.0, 100.0, "北緯", "東経"}, Case{10.0, 100.0, -30.0, "南緯", "東経"},
                          Case{60.0, 170.0, 2000.0, "南緯", "西経"}, Case{0.0, 0.0, 0.0, "北緯", "東経"},
                          Case{89.9999, 20.0, 5.0, "北緯", "西経"}, Case{45.0, 179.5, 0.0, "北緯", "東経"}}) {
        SCOPED_TRACE(c.B);
        const auto x = K::toCartesian(c.B, c.L, c.H, c.ns, c.ew);
        const auto g = K::toGeodetic(x.X, x.Y, x.Z);
        // 1e-9 degrees is about 0.1 mm on the ground, which matches the 1e-4 m allowed for the
        // height.
        EXPECT_NEAR(g.B, c.B, 1e-9);
        EXPECT_NEAR(g.L, c.L, 1e-9);
        EXPECT_NEAR(g.H, c.H, 1e-4);
        // At 0 there is no hemisphere to recover from the coordinates; the words expected then are
        // 北緯 and 東経, whatever the case says.
        EXPECT_EQ(g.latitudeWord, c.B == 0 ? "北緯" : c.ns);
        EXPECT_EQ(g.longitudeWord, c.L == 0 ? "東経" : c.ew);
    }
}

TEST(XyzToBlh, AxisAndZeroXAndNoConvergenceDeepInside)
{
    // The point lies on the polar axis 100 m above the pole: 6356752.314 + 100. X and Y are both
    // 0, so the longitude is undefined and is not checked.
    const auto pole = K::toGeodetic(0, 0, 6356852.314);
    EXPECT_NEAR(pole.B, 90, 1e-12);
    EXPECT_NEAR(pole.H, 100, 1e-3);
    // With X = 0 a plain Y / X would divide by zero. The negative Y has to show in the word, as
    // the angle itself stays positive.
    const auto west = K::toGeodetic(0, -6378137, 0);
    EXPECT_DOUBLE_EQ(west.L, 90);
    EXPECT_EQ(west.longitudeWord, "西経");
    // A point a few metres from the centre: the answer is meaningless, but it must end.
    try {
        (void)K::toGeodetic(1e-3, 0, 1e-3);
    } catch (const zv::text::RuntimeError& e) {
        // A normal return passes too; if an error is raised instead, its text has to speak of
        // convergence (収束).
        EXPECT_THAT(e.description(), HasSubstr("収束"));
    }
}

class BlhXyzConversion : public testing::GeodesySiteTest {};

TEST_F(BlhXyzConversion, DataFileStopsAtFirstBlankNameAndNumbersItsEnd)
{
    // The first blank name ends the list, so P4 is not written; the BL_UTM file, by contrast,
    // skips such rows. The end line carries the number after the last row, here 3.
    const auto lines = K::dataLines(0, "作業", {{"P1", "北緯", "35.04231846", "東経", "135", "12.5"},
                                                {"P2", "", "1", "", "2", "3"},
                                                {"", "", "", "", "", ""},
                                                {"P4", "北緯", "1", "東経", "1", "1"}});
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[2], "    0, 測点名            緯  度             経  度        楕円体高");
    EXPECT_EQ(lines[3], "    1, P1        , 北緯, 35.04231846, 東経,          135,     12.5,");
    EXPECT_EQ(lines[4], "    2, P2        ,     ,           1,     ,            2,        3,");
    EXPECT_EQ(lines[5], "    3,,,,,,,,** DATA END **");
    // With 200 named rows there is no blank one to stop at, and the end line gets the number 201.
    std::vector<K::Row> full(200, K::Row{"P", "1", "2", "3"});
    EXPECT_EQ(K::dataLines(1, "", full).back(), "  201,,,,,,,,** DATA END **");
    EXPECT_EQ(K::dataLines(1, "", full)[3], "    1, P         ,            1,            2,            3,");
}

// Cells at the widest the grids hold are written whole and read back by the calculation's
// reader; a longitude whose text is wider than its 12 columns would lose its last digit
// and is refused naming the row.
TEST_F(BlhXyzConversion, EdgeCellsReadBackAndACellItsFieldWouldCutIsRefused)
{
    // Both names take exactly 10 bytes in Shift-JIS, ten letters at one byte and five characters
    // at two. The latitude and longitude are 12 characters long and fill their columns.
    const std::vector<K::Row> rows = {{"ABCDEFGHIJ", "南緯", "-89.59599999", "西経", "179.59599999", "-9999.999"},
                                      {"境界杭一二", "北緯", "0", "東経", "0", "0"}};
    putLines(K::DataFileName, K::dataLines(0, "作業", rows));
    const auto read = K::readDataFile(folder() / K::DataFileName);
    ASSERT_EQ(read.points.size(), rows.size());
    for (size_t k = 0; k < rows.size(); ++k) {
        SCOPED_TRACE(rows[k][0]);
        EXPECT_EQ(read.points[k].name, rows[k][0]);
        EXPECT_EQ(read.points[k].geodetic.latitudeWord, rows[k][1]);
        EXPECT_EQ(read.points[k].geodetic.longitudeWord, rows[k][3]);
        EXPECT_DOUBLE_EQ(read.points[k].geodetic.H, zv::text::Val(rows[k][5]));
    }
    // 179°59′59.9999″ west: its last digit kept.
    EXPECT_NEAR(read.points[0].geodetic.L, 180 - 0.0001 / 3600, 1e-12);
    // -99999999.999 fills the 13 columns of a coordinate, sign included. The second name is again
    // 10 bytes, since half-width katakana take one each, and the blank inside it has to survive
    // the trimming.
    const std::vector<K::Row> xyz = {{"Q1", "-99999999.999", "99999999.999", "0"}, {"ｷｮｳｶｲｸｲ No", "0.001", "-0.001", "1"}};
    putLines(K::DataFileName, K::dataLines(1, "作業", xyz));
    const auto back = K::readDataFile(folder() / K::DataFileName);
    ASSERT_EQ(back.points.size(), xyz.size());
    for (size_t k = 0; k < xyz.size(); ++k) {
        EXPECT_EQ(back.points[k].name, xyz[k][0]);
        // Exact comparison is meant here: the coordinate is written as text without loss, so
        // reading it has to give the same double as std::stod.
        EXPECT_EQ(back.points[k].cartesian.X, std::stod(xyz[k][1]));
        EXPECT_EQ(back.points[k].cartesian.Y, std::stod(xyz[k][2]));
        EXPECT_EQ(back.points[k].cartesian.Z, std::stod(xyz[k][3]));
    }
    try {
        // The minus sign makes the longitude 13 characters long, one more than its field. The good
        // row before it shows that the message counts rows and does not just say 1.
        K::dataLines(0, "作業", {rows[1], {"P3", "北緯", "35", "西経", "-179.59599999", "0"}});
        ADD_FAILURE() << "written";
    } catch (const zv::text::RuntimeError& e) {
        EXPECT_EQ(e.description(), "2 行目の点「P3」の経度が大きすぎて 12 桁の欄に書けません。");
    }
    try {
        K::dataLines(1, "作業", {{"Q", "1", "-12345678901.25", "0"}});
        ADD_FAILURE() << "written";
    } catch (const zv::text::RuntimeError& e) {
        EXPECT_EQ(e.description(), "1 行目の点「Q」のＹ座標が大きすぎて 13 桁の欄に書けません。");
    }
}

TEST_F(BlhXyzConversion, ReportEchoesTheAngleAndBreaksBeforeThe12thPoint)
{
    // A page holds 11 points, so twelve are the fewest that give a second page.
    std::vector<K::Row> rows{{"P1", "北緯", "35.04231846", "東経", "135", "0"}};
    for (int i = 2; i <= 12; ++i)
        rows.push_back({"P" + std::to_string(i), "南緯", "0", "西経", "0", "0"});
    putLines(K::DataFileName, K::dataLines(0, "作業", rows));
    ASSERT_FALSE(K::BlhXyzCalculation(folder()).has_value());
    const auto lines = reportLines(K::ReportFileName);
    EXPECT_EQ(lines[0], "");
    EXPECT_THAT(lines[7], HasSubstr("緯度 = 北緯  35  4 23.1846"));
    // This is already the line of P2, as a point takes four lines. At latitude and longitude 0 its
    // X equals the semi-major axis; the X of P1, at longitude 135°, would be negative.
    EXPECT_THAT(lines[11], HasSubstr("Ｘ =  6 378 137.000"));
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "\f"), 1);
    const auto ff = std::find(lines.begin(), lines.end(), "\f");
    EXPECT_THAT(*(ff + 1), HasSubstr("Page   2"));
    EXPECT_THAT(*(ff + 7), HasSubstr("P12"));
}

TEST_F(BlhXyzConversion, DirectionOneComputesTheWordsAndBadDirectionGivesItsBox)
{
    putLines(K::DataFileName, K::dataLines(1, "", {{"Q", "-6378137", "0", "-1"}}));
    ASSERT_FALSE(K::BlhXyzCalculation(folder()).has_value());
    const auto lines = reportLines(K::ReportFileName);
    // One metre south of the equator, where the meridian's radius of curvature is about 6335439 m:
    // 1 / 6335439 rad is 0.0326″.
    EXPECT_THAT(lines[7], HasSubstr("緯度 = 南緯   0  0  0.0326"));
    // Y = 0 with a negative X is the 180° meridian, which could bear either word; the report calls
    // it east.
    EXPECT_THAT(lines[8], HasSubstr("経度 = 東経 180  0  0.0000"));
    // In this file the direction is the number at the start of the third line, not of the first,
    // and 7 is neither 0 nor 1.
    putLines(K::DataFileName, {"x", "作業名 ： ", "    7, 測点名"});
    const auto problem = K::BlhXyzCalculation(folder());
    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(problem->title, "データ 不備");
    EXPECT_EQ(zv::testing_support::fileBytes(folder() / K::ReportFileName), "\r\n");
}

TEST_F(BlhXyzConversion, DamagedDataFilesReadOrRaise)
{
    // Both directions are tried because their rows differ in form: two hemisphere words and three
    // numbers against three numbers alone.
    for (int direction : {0, 1}) {
        std::string good;
        const std::vector<K::Row> rows = direction == 0
                                             ? std::vector<K::Row>{{"P1", "北緯", "35", "東経", "135", "10"}}
                                             : std::vector<K::Row>{{"P1", "-3900000", "3300000", "3600000"}};
        for (const auto& l : K::dataLines(direction, "作業", rows))
            good += zv::text::toCp932(l) + "\r\n";
        const auto read = [this] {
            const auto d = K::readDataFile(folder() / K::DataFileName);
            // Takes in the geodetic and the Cartesian values whatever the direction.
            // std::to_string gives six decimals, so a smaller difference between two readings does
            // not show.
            std::string summary = std::to_string(d.direction);
            for (const auto& p : d.points)
                summary += " " + p.name + p.geodetic.latitudeWord + p.geodetic.longitudeWord +
                           std::to_string(p.geodetic.B) + std::to_string(p.geodetic.L) + std::to_string(p.geodetic.H) +
                           std::to_string(p.cartesian.X) + std::to_string(p.cartesian.Y) + std::to_string(p.cartesian.Z);
            return summary;
        };
        zv::testing_support::expectTextReaderSound(folder() / K::DataFileName, good, read);
        // With one row in the file its end line starts with "    2,", so this argument has to
        // change if a row is added above.
        zv::testing_support::expectRowsRefusedNamingTheLine(folder() / K::DataFileName, good, read, "    2,");
    }
}

}  // namespace
}  // namespace zv::zorvatrine::geodesy
