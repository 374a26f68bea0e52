/*
 * Runs the geoid calculation on small made-up models and checks its reports, the point and mean
 * files, and the on-screen list. Each test writes a point file, passes it with the two grids and a
 * set of output paths to the calculation, and compares the returned result with what lies in the
 * folder. Both grids are constant, so every point inside gets 30.25 + 0.5 = 30.75 and any other
 * mean shows a wrong count or a wrong point. Plane coordinates lead to a mean, latitude and
 * longitude do not. The point file reader is also tested alone, for its limit.
 */
#include "calc/sub_Latlonplane.h"
#include "control/adjust/bas_Geoid_Keisan.h"
#include "control/files/KnownPointFiles.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <gtest/gtest.h>

namespace zv::control::bas_Geoid_Keisan {
namespace {

using testing_support::TempFolderTest;

// A model of 3 x 3 nodes at the south-west corner of the national grid: 15°00'-15°02'N,
// 120°00'-120°03'E.
geoid::GeoidGrid tinyGrid(double value) {
    // The grid indexes start at 1, hence the loops from 1 to 3 inclusive.
    geoid::GeoidGrid g(3, 3);
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c) g(r, c) = value;
    return g;
}

// The grids are members because the run receives pointers to them. They have to live as long as
// the call, and a test can change them before it.
class GeoidCalculationTest : public TempFolderTest {
protected:
    void SetUp() override { site::resetState(); }
    Outputs siteOutputs() const {
        // The order of the paths matters, as they are given by position: report, point values,
        // mean report, mean value.
        return {folder() / kReportFile, folder() / kPointGeoidFile, folder() / kMeanReportFile, folder() / kMeanGeoidFile};
    }
    Result run(const Outputs& out, int decimals = 3) {
        return GeoidCalculation(folder() / "points.dat", out, {&geoidGrid, &correctionGrid, "TEST2024"}, decimals, list);
    }
    std::vector<std::string> lines(const char* name) { return text::readLines(folder() / name); }

    geoid::GeoidGrid geoidGrid = tinyGrid(30.25);
    geoid::GeoidGrid correctionGrid = tinyGrid(0.5);
    std::vector<std::string> list;
};

// A is entered twice on purpose: repeated names are not merged and count twice in the mean.
TEST_F(GeoidCalculationTest, APointOutsideTheModelGetsNoValueAndNoPartInTheMean) {
    // Plane coordinates in system 16 of two points inside the model and one outside.
    auto xy = [](double B, double L) { return calc::sub_Latlonplane::Latlonplane(16, B, L); };
    const auto a = xy(15.005, 120.02), b = xy(15.01, 120.01), c = xy(16.0, 121.0);
    KnownPointRow pa{"1", "A", a.X, a.Y, 0, 0}, pb{"2", "B", b.X, b.Y, 0, 0}, pc{"3", "C", c.X, c.Y, 0, 0};
    writeLines("points.dat", knownPointGeoidDataLines("試験", 16, {pa, pb, pc, pa}));
    writeLines(kMeanGeoidFile, {" 99.999,2"});

    const Result r = run(siteOutputs());
    EXPECT_EQ(r.points, 4);
    EXPECT_EQ(r.outside, std::vector<std::string>{"C"});
    ASSERT_TRUE(r.meanWritten);
    // The sum is 3 x 30.75 = 92.25. Dividing by all four points would give about 23.06, and
    // counting C with its -9999 would be far off.
    EXPECT_NEAR(r.mean, 30.75, 1e-9);  // three points inside, not divided by four
    // The old 99.999 written above must be replaced, not added to.
    EXPECT_EQ(lines(kMeanGeoidFile), std::vector<std::string>{"  30.750,2"});
    EXPECT_DOUBLE_EQ(ReadKnownPointGeoid(folder() / kMeanGeoidFile), 30.75);

    const auto pairs = readPointGeoids(folder());
    // The file of point values has no marker for a point outside; its line is simply absent, so
    // the third entry is the second A.
    ASSERT_EQ(pairs.size(), 3u);  // C has no line
    EXPECT_EQ(pairs[0].name, "A");
    EXPECT_DOUBLE_EQ(pairs[0].N, 30.75);
    EXPECT_EQ(pairs[2].name, "A");

    EXPECT_NE(std::find(list.begin(), list.end(), "   C          -9999.000     無効領域"), list.end());
    EXPECT_NE(std::find(list.begin(), list.end(), "   A             30.750"), list.end());

    const auto report = lines(kReportFile);
    const auto mean = lines(kMeanReportFile);
    EXPECT_EQ(mean.back(), std::string(92, ' ') + "平均値  30.750");
    // The point line is the same in both reports: -9999 in every height column of C.
    const auto cLine = std::find_if(report.begin(), report.end(), [](const std::string& l) { return l.rfind(std::string(12, ' ') + "C ", 0) == 0; });
    ASSERT_NE(cLine, report.end());
    EXPECT_NE(std::find(mean.begin(), mean.end(), *cLine), mean.end());
    // The last 27 characters hold three adjoining height columns, the first with two decimals and
    // the others with three.
    EXPECT_EQ(cLine->substr(cLine->size() - 27), "-9999.00-9999.000 -9999.000");
}

// The 0 in the third line marks latitude and longitude, given as degrees.minutes and seconds:
// 15.0030 is 15° 0' 30". The second output path is empty and gives no file. The mean paths are
// given, yet nothing is written to them in this mode.
TEST_F(GeoidCalculationTest, LatitudeLongitudePointsWriteOnlyTheOutputsNamed) {
    writeLines("points.dat", {"x", "y", "  0, 測点名", "  1, P1        , 15.0030, 120.0100,", "  2, 遠方      , 40.0000, 140.0000,",
                              "  3,           ,        ,         , ** DATA END **,"});
    writeLines(kMeanGeoidFile, {" 12.000,1"});
    const Result r = run({folder() / "own.txt", {}, folder() / kMeanReportFile, folder() / kMeanGeoidFile}, 4);
    EXPECT_FALSE(r.meanWritten);
    EXPECT_EQ(r.outside, std::vector<std::string>{"遠方"});
    // The site's files are left alone: no mean for latitude/longitude points.
    EXPECT_EQ(lines(kMeanGeoidFile), std::vector<std::string>{" 12.000,1"});
    EXPECT_FALSE(std::filesystem::exists(folder() / kMeanReportFile));
    EXPECT_FALSE(std::filesystem::exists(folder() / kPointGeoidFile));
    const auto own = text::readLines(folder() / "own.txt");
    const auto p1 = std::find_if(own.begin(), own.end(), [](const std::string& l) { return l.rfind(std::string(15, ' ') + "P1", 0) == 0; });
    // The iterator is read on the next line, so a missing point line has to end the test here.
    ASSERT_NE(p1, own.end());
    EXPECT_EQ(*p1, std::string(15, ' ') + "P1        " + "    15  0 30.0000    " + "  120  1  0.0000" + "     30.2500" +
                       "        0.5000   " + "       30.7500");
    EXPECT_NE(std::find(list.begin(), list.end(), "   P1            30.7500"), list.end());
}

// X = Y = 0 in system 9 is that system's origin, far north of the small model. With no point
// inside there is no mean, and the old file must go, or a later step would read 99.999 as the
// current value.
TEST_F(GeoidCalculationTest, NoPointInsideRemovesTheOldMeanAndTheDataFileReadsBack) {
    KnownPointRow far{"1", "FAR", 0, 0, 0, 0};
    const auto data = knownPointGeoidDataLines("試験", 9, {far});
    // The first column of the heading line carries the number of the plane system, which tells the
    // reader how to take the coordinates.
    EXPECT_EQ(data[2], "  9, 測点名    ,       Ｘ      ,       Ｙ      ,");
    EXPECT_EQ(data[3], "  1, FAR       ,          0.000,          0.000,");
    EXPECT_EQ(data[4], "  2,           ,               , ** DATA END **,");
    writeLines("points.dat", data);
    writeLines(kMeanGeoidFile, {" 99.999,2"});
    const Result r = run(siteOutputs());
    EXPECT_FALSE(r.meanWritten);
    EXPECT_FALSE(std::filesystem::exists(folder() / kMeanGeoidFile));

    writeLines("points.dat", {"x", "y", "  9,", "  1, A, 1.0, 2.0,"});  // ends before its end line
    // Running out of lines before the end line is an error, so a cut-off file cannot pass as a
    // shorter list of points.
    EXPECT_THROW(run(siteOutputs()), text::RuntimeError);
}

// The 1001 points have no end line after them. Reading still succeeds because it stops at the
// thousandth point, before the end of the file is reached; P1001 is left out without an error.
TEST_F(GeoidCalculationTest, ThePointFileReaderStopsAtAThousandPoints) {
    std::vector<std::string> l = {"x", "y", "  0,"};
    for (int i = 1; i <= 1001; ++i) l.push_back(std::to_string(i) + ", P" + std::to_string(i) + ", 15.0, 120.0,");
    writeLines("points.dat", l);
    const auto f = readGeoidPointFile(folder() / "points.dat");
    EXPECT_EQ(f.mode, 0);
    EXPECT_EQ(f.points.size(), 1000u);
    EXPECT_EQ(f.points.back().name, "P1000");
}

}  // namespace
}  // namespace zv::control::bas_Geoid_Keisan
