/*
 * Runs the known-point check on small input files and compares its return value and its two output
 * files with figures worked out by hand. The fixture writes the point, geoid and observation files
 * into the test's folder; KnownPointCheck then reads that folder, so files() has to be called
 * first. Output is compared by line index and exact text, so a change in column width or block
 * height breaks these tests even when the arithmetic is right.
 */
#include "control/checks/bas_T_KititenTenken.h"
#include "control/files/KnownPointData.h"
#include "control/files/KnownPointFiles.h"
#include "control/files/ObservationData.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "text/LegacyText.h"

#include <gtest/gtest.h>

namespace zv::control::bas_T_KititenTenken {
namespace {

using testing_support::TempFolderTest;

// Metres become whole millimetres, right-aligned in the width: 0.0025 m is 2.5 mm and gives 2, the
// even neighbour. The sign takes a column too, so -1500 does not fit in four and the field is
// filled with asterisks.
TEST(KnownPointCheckMillimetres, RoundHalvesToEvenAndNeverCutDigits) {
    const struct {
        double metres;
        int width;
        const char* text;
    } cases[] = {{0.048, 4, "  48"}, {-0.0123, 4, " -12"}, {0.0025, 4, "   2"}, {9.999, 4, "9999"},
                 {12.345, 4, "****"}, {-1.5, 4, "****"}, {12.345, 5, "12345"}, {123.4, 5, "*****"}};
    for (const auto& c : cases) EXPECT_EQ(millimetres(c.metres, c.width), c.text) << c.metres;
}

class KnownPointCheckTest : public TempFolderTest {
protected:
    void SetUp() override { site::resetState(); }
    void files(const std::vector<std::string>& sights) {
        // K2 lies 1000 m from K1 along one axis and K3 500 m along the other, so the expected
        // sides are round numbers. K3's last two fields are blank to exercise a point without
        // height.
        writeLines(kKnownPointDataFile, {"h", "作業名 ： 試験", "    0,", "    0, Area =,  0", "    0,    m =,  1.000000",
                                         "    0,", "    0, 測点名",
                                         "    1, K1        ,        0.000,        0.000,    10.000,   36.000,",
                                         "    2, K2        ,     1000.000,        0.000,    10.020,   36.000,",
                                         "    3, K3        ,        0.000,      500.000,          ,         ,"});
        writeLines(kMeanGeoidFile, {" 36.000,1"});
        auto lines = observationHeader(ObservationBanner::Manual, "試験");
        for (const auto& s : sights) lines.push_back(s);
        writeLines(kObservationDataFile, lines);
    }
};

TEST_F(KnownPointCheckTest, ChecksSightsBetweenKnownPointsOnly) {
    // Rows with an empty station name still belong to K1. P1 is not a known point and the last
    // sight has no distance, which leaves K2 and K3, hence the count of 2.
    files({observationRow(1, "K1", "1.500", "K2", "0.0000", "0.0000", "1.500", "1000.010"),
           observationRow(2, "", "", "P1", "10.0000", "0.0000", "1.500", "200.000"),
           observationRow(3, "", "", "K3", "90.0000", "0.0000", "1.500", "500.000"),
           observationRow(4, "", "", "K2", "0.0000", "0.0000", "1.500", ""), observationClosingRow(5)});
    EXPECT_EQ(KnownPointCheck(folder(), 0), 2);

    const auto report = text::readLines(folder() / kReportFile);
    // Ten leading lines, then three per checked sight: K2 starts at index 10 and K3 at 13.
    ASSERT_EQ(report.size(), 1u + 9 + 2 * 3);
    // The target height and a slope distance of four digits keep a blank between them.
    EXPECT_EQ(report[10].substr(report[10].size() - 16), " 1.500 1 000.010");
    // System 0: Sc = S cos V = 1000.010, s0 = 1000.000; HBc = 10 + 1.5 - 1.5 + c(0.068).
    EXPECT_EQ(report[11], std::string(10, ' ') + "K2        " + "    1 000.000" + "         0.000" + "     10.020" +
                              " 1 000.000" + "  1 000.010" + "     10.068" + "    0.010" + "    0.048");
    // K3 has no height: the height columns are blank, the side is still checked.
    EXPECT_EQ(report[14].substr(report[14].size() - 36), "500.000" + std::string(11, ' ') + "    0.000" +
                                                                std::string(9, ' '));
    const auto table = text::readLines(folder() / kTableFile);
    // Each sight takes two lines after the first four, with its values on the second: index 5 for
    // K2, 7 for K3.
    ASSERT_EQ(table.size(), 4u + 2 * 2 + 1);
    EXPECT_EQ(table[5], "   ┃ K1         ～ K2         │ 1 000.010  │ 1 000.000  │    10  │            │            │"
                        "        │    10.068  │    10.020  │   48   ┃┃" + std::string(50, ' ') + "┃");
    EXPECT_NE(table[7].find("│        ┃┃"), std::string::npos);  // no height difference for K3
}

TEST_F(KnownPointCheckTest, NothingToCheckDeletesBothReports) {
    // Each sight fails for a different reason: an unknown target, then a missing distance.
    files({observationRow(1, "K1", "1.500", "P1", "0.0000", "0.0000", "1.500", "100.000"),
           observationRow(2, "", "", "K2", "0.0000", "0.0000", "1.500", ""), observationClosingRow(3)});
    EXPECT_EQ(KnownPointCheck(folder(), 0), 0);
    EXPECT_FALSE(std::filesystem::exists(folder() / kReportFile));
    EXPECT_FALSE(std::filesystem::exists(folder() / kTableFile));
}

}  // namespace
}  // namespace zv::control::bas_T_KititenTenken
