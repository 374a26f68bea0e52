// The thinning of spot heights to one point a cell and the file it writes.
#include "FaultInjection.h"
#include "SpotExtraction.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::spotpicker {
namespace {

using contour::SpotHeight;

SpotHeight at(double X, double Y, double H) { return {0, "", X, Y, H}; }

class SpotExtractionTest : public testing_support::TempFolderTest {
protected:
    std::filesystem::path file() const { return folder() / kSpotpickerFile; }
    std::vector<std::string> lines() const { return text::readLines(file()); }
    // The heights of the written points, in file order.
    std::vector<double> keptHeights() const
    {
        std::vector<double> heights;
        for (const std::string& line : lines())
            if (line.rfind("A01,", 0) == 0)
                heights.push_back(std::stod(line.substr(line.rfind(',', line.size() - 2) + 1)));
        return heights;
    }
};

TEST_F(SpotExtractionTest, ThreePointsInOneCellGiveOneLineNearestTheCentre)
{
    const std::vector<SpotHeight> cloud{at(5, 5, 101.234), at(12, 9, 100.5), at(15, 15, 99.9)};
    EXPECT_EQ(ExtractSpotHeights(folder(), "  標高 作業  ", cloud, cellSize("4", "500")), 1);
    EXPECT_EQ(testing_support::fileBytes(file()),
              text::toCp932("G00,01,標高 作業,\r\nZ00,** 標高点抽出 座標データ **,\r\nA00,\r\n"
                            "A01,1,1,     12.00,      9.00, 100.50,\r\nA99,\r\n"));
}

TEST_F(SpotExtractionTest, PointLinesHoldTheNumberTwiceAndTwoDecimals)
{
    EXPECT_EQ(spotpickerPointLine(12, -12345.678, 98765.4321, -3.456), "A01,12,12, -12345.68,  98765.43,  -3.46,");
    EXPECT_EQ(spotpickerPointLine(100000, 0.004, 0, 1234.5), "A01,100000,100000,      0.00,      0.00,1234.50,");
}

TEST_F(SpotExtractionTest, CellSizeIsDensityTimesScaleInCentimetres)
{
    EXPECT_DOUBLE_EQ(cellSize("4", "500"), 20.0);
    EXPECT_DOUBLE_EQ(cellSize("10", " 50"), 5.0);
    EXPECT_DOUBLE_EQ(cellSize("", "500"), 0.0);
}

TEST_F(SpotExtractionTest, EachPointBelongsToOneCellAndEveryCellKeepsItsNearest)
{
    struct Case {
        const char* what;
        std::vector<SpotHeight> cloud;
        std::vector<double> kept;
    };
    const std::vector<Case> cases{
        // The lowest X and Y are whole cells: points on the grid's lower edges are kept.
        {"lower edges", {at(0, 7, 1), at(13, -20, 2), at(30, 30, 3)}, {2, 1, 3}},
        // X = 20 is the edge of two cells: the point lies in the southern one, where it
        // is nearer the centre than the other point, and the northern cell stays empty.
        {"common edge", {at(1, 1, 1), at(20, 5, 2), at(39, 39, 3)}, {2, 3}},
        {"equally near", {at(15, 15, 7), at(5, 5, 8)}, {7}},
        {"negative extent", {at(-35, -35, 1), at(-1, -1, 2)}, {1, 2}},
        {"partial last cells", {at(0.5, 0.5, 1), at(21, 21, 2)}, {1, 2}},
        // Cells go south to north, and within a column west to east.
        {"cell order", {at(30, 5, 1), at(5, 30, 2), at(5, 5, 3)}, {3, 2, 1}},
    };
    for (const Case& c : cases) {
        ExtractSpotHeights(folder(), "W", c.cloud, 20);
        EXPECT_EQ(keptHeights(), c.kept) << c.what;
        EXPECT_EQ(lines().back(), "A99,") << c.what;
    }
}

TEST_F(SpotExtractionTest, GridFaultsWriteNothing)
{
    struct Case {
        const char* what;
        std::vector<SpotHeight> cloud;
        double c;
        int error;
        std::string says;   // what the box says after the error's own text ("": nothing more)
    };
    const std::vector<Case> cases{
        {"cell of 0", {at(1, 1, 1)}, 0, text::err::DivisionByZero, ""},
        {"no point", {}, 20, text::err::Overflow, ""},
        {"too many cells", {at(0, 0, 1), at(20000, 20000, 2)}, 20, text::err::Overflow,
         "標高点の範囲 X 0 ～ 20000 m、Y 0 ～ 20000 m は一辺 20 m の区画では 32767 区画を超えます。"
         "標高点の座標と抽出の密度・縮尺を確かめてください。"},
        {"too many along X", {at(0, 0, 1), at(700000, 0, 2)}, 20, text::err::Overflow,
         "標高点の範囲 X 0 ～ 700000 m、Y 0 ～ 0 m は一辺 20 m の区画では 32767 区画を超えます。"
         "標高点の座標と抽出の密度・縮尺を確かめてください。"},
        // A point at 1e300 m: the extent is said, never converted.
        {"a point far off", {at(0, 0, 1), at(1e300, 0, 2)}, 20, text::err::Overflow,
         "標高点の範囲 X 0 ～ 1E+300 m、Y 0 ～ 0 m は一辺 20 m の区画では 32767 区画を超えます。"
         "標高点の座標と抽出の密度・縮尺を確かめてください。"},
    };
    for (const Case& c : cases) {
        try {
            ExtractSpotHeights(folder(), "W", c.cloud, c.c);
            ADD_FAILURE() << c.what;
        } catch (const text::RuntimeError& e) {
            EXPECT_EQ(e.number(), c.error) << c.what;
            EXPECT_EQ(e.description(), text::RuntimeError::describe(c.error) + (c.says.empty() ? "" : "\n" + c.says))
                << c.what;
        }
        EXPECT_FALSE(std::filesystem::exists(file())) << c.what;
    }
}

// A cell one point over its capacity stops the run before anything is written: the
// file of the run before stays byte for byte, never one cut short at that cell.
TEST_F(SpotExtractionTest, ACellHoldsAtMostItsCapacityAndAStoppedRunKeepsTheFileBefore)
{
    std::vector<SpotHeight> cloud{at(5, 5, 1)};
    for (size_t i = 0; i < kCellCapacity; ++i)
        cloud.push_back(at(25, 5 + 0.001 * double(i), 2));
    EXPECT_EQ(ExtractSpotHeights(folder(), "W", cloud, 20), 2);
    const std::string before = testing_support::fileBytes(file());

    cloud.push_back(at(26, 6, 3));
    try {
        ExtractSpotHeights(folder(), "X", cloud, 20);
        ADD_FAILURE() << "one point too many in a cell";
    } catch (const text::RuntimeError& e) {
        EXPECT_EQ(e.number(), text::err::Subscript);
        EXPECT_TRUE(e.description().starts_with("1 区画の標高点は 1000 点までです。（区画 ")) << e.description();
    }
    EXPECT_EQ(testing_support::fileBytes(file()), before);
    EXPECT_EQ(lines().back(), kSpotpickerEndLine);
}

// A disk that fills up as the new points are written, at nothing free, a little free and
// almost room for them: DiskFull each time, and the folder as the run before left it.
TEST_F(SpotExtractionTest, ASmallDiskKeepsTheFileOfTheRunBefore)
{
    std::vector<SpotHeight> cloud;
    for (int i = 0; i < 4000; ++i)
        cloud.push_back(at(5 + 10.0 * (i % 80), 5 + 10.0 * (i / 80), 100 + i % 7));
    ASSERT_EQ(ExtractSpotHeights(folder(), "W", {at(5, 5, 1)}, 10), 1);
    const auto before = testing_support::treeState(folder());
    for (const std::uintmax_t free : {std::uintmax_t(0), std::uintmax_t(4096), std::uintmax_t(4000 * 40)}) {
        SCOPED_TRACE(free);
        testing_support::SmallDisk disk(folder(), free);
        if (!disk.available())
            GTEST_SKIP() << "this machine does not let a test mount a small disk";
        EXPECT_EQ(testing_support::errorNumberOf([&] { ExtractSpotHeights(folder(), "W", cloud, 10); }),
                  text::err::DiskFull);
        EXPECT_EQ(testing_support::treeState(folder()), before);
    }
}

}  // namespace
}  // namespace zv::spotpicker
