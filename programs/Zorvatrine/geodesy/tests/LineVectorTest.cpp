/*
 * Checks the turning of baseline vectors between earth-fixed XYZ and north, east, up at a known
 * point, first as plain arithmetic and then through files. The file tests form the lines with
 * dataLines, put them in the test's folder, run VectorCalculation there and read back its report,
 * so the data file has to exist before the calculation runs. The last test hands one good file and
 * a reading function to shared helpers.
 */
#include "GeodesySiteFixture.h"
#include "HostileFiles.h"
#include "Zorvatrine/geodesy/bas_LineVector.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::zorvatrine::geodesy {
namespace {

namespace V = bas_LineVector;
using ::testing::HasSubstr;

TEST(BaselineRotation, WorkedValuesAt35N135E)
{
    // Latitude and longitude are in degrees. The Z axis has a north part cos 35° = 0.819152 and an
    // up part sin 35° = 0.573576.
    const V::Rotation r(35, 135);
    const auto neu = r.toNeu({0, 0, 1});
    EXPECT_NEAR(neu[0], 0.819152, 1e-6);
    EXPECT_NEAR(neu[1], 0, 1e-12);
    EXPECT_NEAR(neu[2], 0.573576, 1e-6);
    const auto xyz = r.toXyz({1, 0, 0});
    EXPECT_NEAR(xyz[0], 0.405579, 1e-6);
    EXPECT_NEAR(xyz[1], -0.405579, 1e-6);
    EXPECT_NEAR(xyz[2], 0.819152, 1e-6);
}

TEST(BaselineRotation, RoundTripsAlsoOnTheEquatorAndAtLongitude90)
{
    for (auto [B, L] : {std::pair{0.0, 0.0}, {0.0, 90.0}, {35.0, -90.0}, {-40.0, 170.0}}) {
        const V::Rotation r(B, L);
        const V::Vector3 d{0.012, -0.034, 0.056};
        const auto back = r.toXyz(r.toNeu(d));
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(back[i], d[i], 1e-15) << B << "/" << L;
    }
    // On the equator at longitude 0 north is +Z, east +Y, up +X.
    const auto xyz = V::Rotation(0, 0).toXyz({1, 2, 3});
    EXPECT_NEAR(xyz[0], 3, 1e-15);
    EXPECT_NEAR(xyz[1], 2, 1e-15);
    EXPECT_NEAR(xyz[2], 1, 1e-15);
}

class LineVectorConversion : public testing::GeodesySiteTest {};

TEST_F(LineVectorConversion, KnownPointChecksComeInOrder)
{
    EXPECT_EQ(V::checkKnownPoint({" ", "35", "135"})->text, "既知点名を入力して下さい。");
    EXPECT_EQ(V::checkKnownPoint({"K", "", "135"})->text, "既知点の緯度（Ｂ）を入力して下さい。");
    EXPECT_EQ(V::checkKnownPoint({"K", "35", " "})->field, 2);
    EXPECT_FALSE(V::checkKnownPoint({"K", "35", "135"}).has_value());
}

TEST_F(LineVectorConversion, DataFileAndReport)
{
    // The empty start name in row 3 ends the data, so D-E is dropped too, while row 2 with only
    // its end name empty is kept. The end marker takes the next number, 3.
    const auto lines = V::dataLines(0, "作業", {"既知点", "35", "135"},
                                    {{"A", "B", "0", "0", "1"}, {"B", "", "0.001", "-0.002", "0.003"},
                                     {"", "C", "1", "1", "1"}, {"D", "E", "1", "1", "1"}});
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[2], "既知点名, 既知点      ,");
    EXPECT_EQ(lines[3], " 緯度(B),  35.00000000,");
    EXPECT_EQ(lines[6], "    1, A         , B         ,      0,      0,      1,");
    EXPECT_EQ(lines[8], "    3,,,,,,** DATA END **");
    putLines(V::DataFileName, lines);
    ASSERT_FALSE(V::VectorCalculation(folder()).has_value());
    const auto report = reportLines(V::ReportFileName);
    ASSERT_EQ(report.size(), 13u);
    EXPECT_EQ(report[6], std::string(14, ' ') + "〃  緯度(B)： 35° 0′ 0.0000″");
    EXPECT_EQ(report[11], std::string(13, ' ') + "A           ～  B         " + "  " + "    0.000    0.000    1.000" +
                              "     →  " + "    0.819    0.000    0.574");
    EXPECT_THAT(report[12], HasSubstr("B         " + std::string(6, ' ') + "          " + "  " + "    0.001"));
}

TEST_F(LineVectorConversion, DirectionOneOnTheEquatorAndFortyRowsAPage)
{
    std::vector<V::Row> rows(41, V::Row{"A", "B", "1", "0", "0"});
    putLines(V::DataFileName, V::dataLines(1, "", {"K", "0", "90"}, rows));
    ASSERT_FALSE(V::VectorCalculation(folder()).has_value());
    const auto report = reportLines(V::ReportFileName);
    EXPECT_THAT(report[11], HasSubstr("→      0.000    0.000    1.000"));
    const auto ff = std::find(report.begin(), report.end(), "\f");
    ASSERT_NE(ff, report.end());
    EXPECT_EQ(ff - report.begin(), 11 + 40);
    EXPECT_THAT(*(ff + 5), HasSubstr("基準既知点名：K"));
}

TEST_F(LineVectorConversion, DamagedDataFilesReadOrRaise)
{
    std::string good;
    for (const auto& l : V::dataLines(0, "作業", {"K", "35", "135"}, {{"A", "B", "0.001", "0.002", "0.003"}}))
        good += zv::text::toCp932(l) + "\r\n";
    // Puts every value read into one string, so that a change in any of them changes the result.
    const auto read = [this] {
        const auto d = V::readDataFile(folder() / V::DataFileName);
        std::string summary = d.name + std::to_string(d.B) + "/" + std::to_string(d.L) + "/" + std::to_string(d.direction);
        for (const auto& r : d.rows)
            summary += " " + r.from + r.to + std::to_string(r.given[0]) + std::to_string(r.given[1]) +
                       std::to_string(r.given[2]);
        return summary;
    };
    zv::testing_support::expectTextReaderSound(folder() / V::DataFileName, good, read);
    // The good file has a single row, so the line starting with 2 is its end marker.
    zv::testing_support::expectRowsRefusedNamingTheLine(folder() / V::DataFileName, good, read, "    2,");
}

}  // namespace
}  // namespace zv::zorvatrine::geodesy
