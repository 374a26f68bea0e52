// The distance reduction: the reduction of one slope distance, the run over the reduced
// observations with its book, and the stops that leave the earlier directions reduced.
#include "control/files/KnownPointFiles.h"
#include "control/files/ReducedObservations.h"
#include "control/observations/bas_T_Kyori.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace zv::control::bas_T_Kyori {
namespace {

using testing_support::TempFolderTest;

TEST(ReduceDistance, EllipsoidAndPlaneDistances) {
    const struct {
        double D, alpha, Hm, Ng, m;
        int area;
        double S0, S;
    } cases[] = {
        {1000, 0, 100, 40, 0.9999, 9, 999.978, 999.878},  // 1000 x R / (R + 140)
        {1000, 0, 100, 40, 0.9999, 0, 1000.0, 1000.0},    // a local system: D cos a for both
        {1000, 60, 100, 40, 0.9999, 0, 500.0, 500.0},
        {1000, -60, 0, 0, 1.0, 9, 500.0, 500.0},          // the sign of the angle does not matter
        {123.4567, 2.5, 250, 36.5, 0.99995, 1, 123.334, 123.327},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.alpha);
        const Reduced r = ReduceDistance(c.D, c.alpha, c.Hm, c.Ng, c.m, c.area);
        EXPECT_DOUBLE_EQ(r.ellipsoid, c.S0);
        EXPECT_DOUBLE_EQ(r.plane, c.S);
    }
    // With Hm = -R and Ng = 0 the divisor R + Hm + Ng is zero. The reduction has to raise here and
    // not return an infinite distance.
    EXPECT_THROW(ReduceDistance(1000, 0, -kEarthRadius, 0, 1, 9), text::RuntimeError);
}

// Builds one direction with equal instrument and target heights. Two zeros carry meaning in the
// tests below: D = 0 is a record without a slope distance, which is passed over, and H = 0 is a
// station without an approximate height, which stops the run.
ReducedObservation sight(const char* station, const char* sighted, double D, double H, double V = 0) {
    ReducedObservation r;
    r.StationName = station;
    r.SightedName = sighted;
    r.InstrumentHeight = 1.5;
    r.TargetHeight = 1.5;
    r.SlopeDistance = D;
    r.HeightVerticalAngle = V;
    r.StationH = H;
    r.Mark = " ";
    return r;
}

class DistanceReductionTest : public TempFolderTest {
protected:
    // The area number is set after the reset, since the reset would otherwise wipe it. Area 9
    // selects the reduction with R and scale factor; a test for a local system sets 0 itself. The
    // two files hold the means the run reads, 0.9999 and 40 m, the same values as in the first row
    // of the formula table.
    void SetUp() override {
        site::resetState();
        site::gs().AreaNo = 9;
        writeLines(kMeanScaleFactorFile, {"  0.999900"});
        writeLines(kMeanGeoidFile, {" 40.000,1"});
    }
    // The site state is global and outlives the fixture, so an abort flag or page number left by
    // one test would reach the next one.
    void TearDown() override { site::resetState(); }
    std::vector<std::string> book() const { return text::readLines(folder() / kReportFile); }
    // Compares whole lines, so the leading blanks and column widths of the book are part of what
    // is checked.
    static bool has(const std::vector<std::string>& lines, const std::string& l) {
        return std::find(lines.begin(), lines.end(), l) != lines.end();
    }
};

// The file holds K1 -> P and its reverse, with a record without distance between them, so the
// reverse must be found by its names and not by its place next to the first.
TEST_F(DistanceReductionTest, EachDirectionIsReducedFromItsOwnRecordAndPrinted) {
    // Hm = (99 + 98 + 1.5 + 1.5) / 2 = 100 for both directions of the line.
    writeReducedObservations(folder(), {sight("K1", "P", 1000, 99), sight("K1", "Q", 0, 99), sight("P", "K1", 1000, 98)});
    // An empty result means the run went through. When it stops on bad data the result holds the
    // message text instead, and the abort flag is 1.
    EXPECT_FALSE(DistanceReduction(folder()));
    EXPECT_EQ(site::gs().AbortFlag, 0);
    const auto r = readReducedObservations(folder());
    EXPECT_DOUBLE_EQ(r[0].EllipsoidDistance, 999.978);
    EXPECT_DOUBLE_EQ(r[0].PlaneDistance, 999.878);
    EXPECT_DOUBLE_EQ(r[2].EllipsoidDistance, 999.978);
    EXPECT_DOUBLE_EQ(r[2].PlaneDistance, 999.878);
    // Without a slope distance a record is neither changed nor printed.
    EXPECT_EQ(r[1].EllipsoidDistance, 0);
    EXPECT_EQ(r[1].PlaneDistance, 0);

    const auto lines = book();
    // Stops the test before the fixed indexes below could run past the end of a short book.
    ASSERT_GE(lines.size(), 11u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[3], std::string(49, ' ') + "基準点測量 距離補正計算");
    EXPECT_EQ(lines[5], std::string(78, ' ') + "平均ｼﾞｵｲﾄﾞ高 = 40.000");
    EXPECT_EQ(lines[6], std::string(78, ' ') + "平均縮尺係数 =  0.999900");
    EXPECT_TRUE(has(lines, std::string(20, ' ') + "K1         g =    1.500    V1 =   0  0  0    H1 =    99.000"));
    EXPECT_TRUE(has(lines, std::string(20, ' ') + "P          m =    1.500    V2 =   0  0  0    H2 =    98.000"));
    EXPECT_TRUE(has(lines, std::string(31, ' ') + "D =1 000.000    Vm = + 0  0  0    Hm =   100.000    999.978    999.878"));
    // Each printed direction has exactly one line with " g =", so counting them counts directions:
    // three records, but two printed.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.find(" g =") != std::string::npos; }), 2);
}

// 1000 x cos 1° = 999.848 is expected for both distances. Had the scale factor file been applied,
// the plane distance would be 999.748. The backward angle enters with its sign turned: (1 - (-1))
// / 2 = 1, where a plain mean would give 0.
TEST_F(DistanceReductionTest, ALocalSystemTakesTheHorizontalDistanceAndPrintsNoHeights) {
    site::gs().AreaNo = 0;
    // Elevation +1 deg forwards, -1 deg backwards: the mean angle is 1 deg.
    writeReducedObservations(folder(), {sight("K1", "P", 1000, 99, 1.0), sight("P", "K1", 1000, 98, -1.0)});
    EXPECT_FALSE(DistanceReduction(folder()));
    const auto r = readReducedObservations(folder());
    EXPECT_DOUBLE_EQ(r[0].EllipsoidDistance, 999.848);
    EXPECT_DOUBLE_EQ(r[0].PlaneDistance, 999.848);
    const auto lines = book();
    // The geoid label stays but its value is left off, just as the height columns below keep their
    // width and are filled with nine blanks.
    EXPECT_TRUE(has(lines, std::string(78, ' ') + "平均ｼﾞｵｲﾄﾞ高 ="));
    EXPECT_TRUE(has(lines, std::string(20, ' ') + "K1         g =    1.500    V1 = + 1  0  0    H1 = " + std::string(9, ' ')));
    EXPECT_TRUE(has(lines, std::string(31, ' ') + "D =1 000.000    Vm = + 1  0  0    Hm = " + std::string(9, ' ') +
                               "    999.848    999.848"));
}

// Runs for area 9 and area 0, because a missing height stops a local system too, although its
// distances do not use heights.
TEST_F(DistanceReductionTest, AStationWithoutApproximateHeightStopsTheRunAfterTheDirectionsBefore) {
    for (int area : {9, 0}) {
        SCOPED_TRACE(area);
        site::gs().AreaNo = static_cast<int16_t>(area);
        writeReducedObservations(folder(), {sight("K1", "P", 1000, 99), sight("P", "K1", 1000, 98), sight("A", "K1", 500, 0),
                                            sight("K1", "A", 500, 99)});
        const auto box = DistanceReduction(folder());
        ASSERT_TRUE(box);
        EXPECT_EQ(*box, "測点名  A  は、概算標高が有りません。\n\n「標高の点検計算」 からやり直してください。");
        EXPECT_EQ(site::gs().AbortFlag, 1);
        const auto r = readReducedObservations(folder());
        // Results reduced before the stop are in the file already, while the direction that caused
        // it and the one after it keep their zeros.
        EXPECT_GT(r[1].EllipsoidDistance, 0);
        EXPECT_EQ(r[2].EllipsoidDistance, 0);
        EXPECT_EQ(r[3].EllipsoidDistance, 0);
        // The book keeps the two directions reduced before the stop.
        const auto lines = book();
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.find(" g =") != std::string::npos; }), 2);
    }
    // The sighted end without a height names the sighted point.
    writeReducedObservations(folder(), {sight("K1", "B", 1000, 99), sight("B", "K1", 1000, 0)});
    // Here K1 has its height and the run stops at the first record, K1 -> B, because the height of
    // B is taken from the reverse record B -> K1.
    EXPECT_EQ(DistanceReduction(folder()), "測点名  B  は、概算標高が有りません。\n\n「標高の点検計算」 からやり直してください。");
}

// The Q -> K2 record makes sure that finding Q as a station is not enough: the reverse must match
// both names, station Q and sighted P.
TEST_F(DistanceReductionTest, AMissingReverseDirectionIsADataErrorNotTheLineBefore) {
    // P -> Q has no Q -> P: it must not take the angle and height of K1 <-> P.
    writeReducedObservations(folder(), {sight("K1", "P", 1000, 99), sight("P", "K1", 1000, 98), sight("P", "Q", 300, 98),
                                        sight("Q", "K2", 300, 50)});
    const auto box = DistanceReduction(folder());
    ASSERT_TRUE(box);
    EXPECT_EQ(*box, "測点名  Q  から  P  への観測が有りません。\n\n「高低角の補正計算」 からやり直してください。");
    EXPECT_EQ(site::gs().AbortFlag, 1);
    // The index is that of P -> Q, which stays at zero since the stop comes before anything is
    // stored for it.
    EXPECT_EQ(readReducedObservations(folder())[2].EllipsoidDistance, 0);
}

// Eleven directions from K1 carry distances of 101 to 111 m. Their reverse records have D = 0, so
// they supply angle and height without being printed themselves, and the book gets eleven entries
// and not twenty-two.
TEST_F(DistanceReductionTest, TheEleventhDirectionStartsTheNextPage) {
    std::vector<ReducedObservation> records;
    for (int k = 1; k <= 11; ++k) {
        const std::string p = "P" + std::to_string(k);
        records.push_back(sight("K1", p.c_str(), 100 + k, 10));
    }
    for (int k = 1; k <= 11; ++k) {
        const std::string p = "P" + std::to_string(k);
        records.push_back(sight(p.c_str(), "K1", 0, 10));
    }
    writeReducedObservations(folder(), records);
    // A page number left over from an earlier print must not carry on: the second page is expected
    // to be 2, not 8 or 9.
    site::gs().PageNo = 7;
    EXPECT_FALSE(DistanceReduction(folder()));
    const auto lines = book();
    const auto ff = std::find(lines.begin(), lines.end(), "\f");
    ASSERT_NE(ff, lines.end());
    // Counting on both sides of the form feed fixes the page size: ten directions before it, the
    // eleventh after it.
    EXPECT_EQ(std::count_if(lines.begin(), ff, [](const std::string& l) { return l.find(" g =") != std::string::npos; }), 10);
    EXPECT_EQ(*(ff + 1), std::string(100, ' ') + "Page   2");
    EXPECT_EQ(std::count_if(ff, lines.end(), [](const std::string& l) { return l.find(" g =") != std::string::npos; }), 1);
}

// A missing file is raised as an error, unlike a gap in the observations, which comes back as a
// message. The abort flag is set in both cases, and no record has been reduced by then.
TEST_F(DistanceReductionTest, MissingInputFilesRaiseAfterClosingTheBook) {
    writeReducedObservations(folder(), {sight("K1", "P", 1000, 99), sight("P", "K1", 1000, 98)});
    text::removeFile(folder() / kMeanScaleFactorFile);
    EXPECT_THROW(DistanceReduction(folder()), text::RuntimeError);
    EXPECT_EQ(site::gs().AbortFlag, 1);
    EXPECT_EQ(readReducedObservations(folder())[0].EllipsoidDistance, 0);
}

}  // namespace
}  // namespace zv::control::bas_T_Kyori
