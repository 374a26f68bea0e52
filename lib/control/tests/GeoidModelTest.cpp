// Reading model files of the published layout and interpolating in the grid.
#include "control/adjust/GeoidModel.h"
#include "text/RuntimeError.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using namespace zv::control::geoid;

namespace {

// The text of a model file for a grid given south row first: 28 header lines, then
// the rows from north to south, each value right-aligned in 10 columns and followed
// by a blank, except the last of a line.
std::string modelText(const std::vector<std::vector<double>>& southFirst, int headerLines = HeaderLines)
{
    std::string out;
    for (int i = 1; i <= headerLines; ++i)
        out += "header " + std::to_string(i) + " ジオイド\r\n";
    for (auto row = southFirst.rbegin(); row != southFirst.rend(); ++row) {
        std::string line;
        char field[32];
        for (double v : *row) {
            std::snprintf(field, sizeof field, "%10.4f ", v);
            line += field;
        }
        line.pop_back();
        out += line + "\r\n";
    }
    return out;
}

const std::vector<std::vector<double>> Small = {
    {1.0, 2.0, 3.0, 4.0},          // row 1 (south)
    {5.5, -6.25, NoData, 8.0},     // row 2
    {9.0, 10.0, 11.0, 12.125},     // row 3 (north)
};

int errorOf(const std::string& text, GeoidGrid& grid)
{
    try {
        ParseModel(text, grid);
    } catch (const zv::text::RuntimeError& e) {
        return e.number();
    }
    return 0;
}

}  // namespace

TEST(GeoidModelRead, RowsRunFromNorthToSouthAndFieldsFromWestToEast)
{
    GeoidGrid grid(3, 4);
    ParseModel(modelText(Small), grid);
    for (int row = 1; row <= 3; ++row)
        for (int column = 1; column <= 4; ++column)
            EXPECT_EQ(grid(row, column), Small[row - 1][column - 1]) << row << "," << column;
}

TEST(GeoidModelRead, AcceptsLfLineEndsAndALastFieldCutShort)
{
    std::string text;
    for (int i = 0; i < HeaderLines; ++i)
        text += "h\n";
    // Fields of 11 characters; the last of each line is cut short.
    text += std::string("    9.0000 ") + "   10.0000 " + "   11.0000 " + "   12.125" + "\n";
    text += std::string("    5.5000 ") + "   -6.2500 " + " -9999.0000" + "    8.0000" + "\n";
    text += std::string("          1") + "         2." + "        +.3" + "      4e-1";   // no line end
    GeoidGrid grid(3, 4);
    ParseModel(text, grid);
    EXPECT_EQ(grid(3, 4), 12.125);
    EXPECT_EQ(grid(2, 3), NoData);
    EXPECT_EQ(grid(1, 1), 1.0);
    EXPECT_EQ(grid(1, 2), 2.0);
    EXPECT_EQ(grid(1, 3), 0.3);
    EXPECT_EQ(grid(1, 4), 0.4);
}

TEST(GeoidModelRead, ReadsTheFileNamedByItsPath)
{
    const fs::path file = fs::temp_directory_path() / ("zv_geoid_model_test_" + std::to_string(::getpid()) + ".isg");
    std::ofstream(file, std::ios::binary) << modelText(Small);
    GeoidGrid grid(3, 4);
    ReadModel(file, grid);
    fs::remove(file);
    EXPECT_EQ(grid(2, 2), -6.25);
    EXPECT_EQ(grid(3, 1), 9.0);
}

TEST(GeoidModelRead, DamagedFilesRaiseTheirRunTimeError)
{
    const std::string good = modelText(Small);
    const auto replaced = [&](const std::string& from, const std::string& to) {
        std::string t = good;
        t.replace(t.find(from), from.size(), to);
        return t;
    };
    std::string lastRowGone = good.substr(0, good.rfind("    1.0000"));
    struct Case {
        const char* what;
        std::string text;
        int error;
    } cases[] = {
        {"a word in a field", replaced("    10.0000", "    10.00x0"), zv::text::err::TypeMismatch},
        {"a blank field", replaced("    10.0000", "           "), zv::text::err::TypeMismatch},
        {"two numbers in one field", replaced("    10.0000", "    10 0000"), zv::text::err::TypeMismatch},
        {"not a number", replaced("    10.0000", "        nan"), zv::text::err::TypeMismatch},
        {"a line one field short", replaced("     8.0000", ""), zv::text::err::TypeMismatch},
        {"the last row missing", lastRowGone, zv::text::err::TypeMismatch},
        {"27 header lines", modelText(Small, 27), zv::text::err::TypeMismatch},
        {"an empty file", "", zv::text::err::TypeMismatch},
    };
    for (const auto& c : cases) {
        GeoidGrid grid(3, 4);
        EXPECT_EQ(errorOf(c.text, grid), c.error) << c.what;
    }

    GeoidGrid grid(3, 4);
    try {
        ReadModel(fs::temp_directory_path() / "no such geoid model.isg", grid);
        ADD_FAILURE() << "a missing file must raise";
    } catch (const zv::text::RuntimeError& e) {
        EXPECT_EQ(e.number(), zv::text::err::FileNotFound);
    }
}

// The refusals name the file and the line, so that a surveyor finds the damage in a
// model of 1000 rows.
TEST(GeoidModelRead, RefusalsNameFileAndLine)
{
    const std::string good = modelText(Small);
    std::string badField = good;
    badField.replace(badField.find("    5.5000"), 10, "    5.5.50");
    const std::size_t header = static_cast<std::size_t>(HeaderLines);
    const struct {
        std::string text;
        std::string message;
    } cases[] = {
        {badField, "m.isg の " + std::to_string(header + 2) + " 行目を読めません。（1 番目の値が数値ではありません）"},
        {good.substr(0, good.rfind("    1.0000")), "m.isg の " + std::to_string(header + 2) +
                                                       " 行目を読めません。（ジオイド・モデルの途中でファイルが終わっています）"},
        {"", "m.isg の 1 行目を読めません。（ジオイド・モデルの途中でファイルが終わっています）"},
    };
    for (const auto& c : cases) {
        GeoidGrid grid(3, 4);
        try {
            ParseModel(c.text, grid, "m.isg");
            ADD_FAILURE() << c.message;
        } catch (const zv::text::RuntimeError& e) {
            EXPECT_EQ(e.description(), c.message);
        }
    }
}

TEST(GeoidModelRead, AFailureKeepsTheRowsAlreadyReadAndLeavesTheOthers)
{
    GeoidGrid grid(3, 4);
    grid(1, 1) = 77.0;
    std::string text = modelText(Small);
    text.replace(text.find("    5.5000"), 10, "    5.5.50");   // row 2 is bad
    EXPECT_EQ(errorOf(text, grid), zv::text::err::TypeMismatch);
    EXPECT_EQ(grid(3, 4), 12.125);   // the northern row came first
    EXPECT_EQ(grid(1, 1), 77.0);     // never reached
}

// Interpolation in a grid of the national size, whose node (1, 1) lies at 120°E 15°N.
class GeoidInterpolation : public ::testing::Test {
protected:
    // Row of latitude 35°N and column of longitude 139°45′E.
    static constexpr int Row35 = 1201;
    static constexpr int Col13945 = 791;

    void SetUp() override
    {
        grid(Row35, Col13945) = 36.5;
        grid(Row35 + 1, Col13945) = 37.5;
        grid(Row35, Col13945 + 1) = 40.0;
        grid(Row35 + 1, Col13945 + 1) = 41.0;
    }
    static double lonOf(int column) { return 120.0 + (column - 1) * 1.5 / 60.0; }
    static double latOf(int row) { return 15.0 + (row - 1) / 60.0; }

    static GeoidGrid grid;
};
GeoidGrid GeoidInterpolation::grid;

TEST_F(GeoidInterpolation, PackedPositionsOnAndBetweenNodes)
{
    // 139°45′00″, 35°00′00″: the node itself.
    EXPECT_EQ(GeoidHeight(grid, 139.45, 35.0), 36.5);
    // 35°00′30″ on the node's meridian: halfway to the node north of it.
    EXPECT_NEAR(GeoidHeight(grid, 139.45, 35.0030), 37.0, 1e-9);
    // 139°45′45″ on the parallel: halfway to the node east of it.
    EXPECT_NEAR(GeoidHeight(grid, 139.4545, 35.0), 38.25, 1e-9);
    // Inside the cell: u = 0.5, t = 0.5.
    EXPECT_NEAR(GeoidHeight(grid, 139.4545, 35.0030), 38.75, 1e-9);
}

TEST_F(GeoidInterpolation, BilinearWeightsInsideACell)
{
    const double u = 0.2, t = 0.7;
    const double expected = (1 - u) * (1 - t) * 36.5 + (1 - u) * t * 37.5 + u * (1 - t) * 40.0 + u * t * 41.0;
    EXPECT_NEAR(Interpolate(lonOf(Col13945) + u * 0.025, latOf(Row35) + t / 60.0, 120.0, 15.0, grid), expected, 1e-9);
}

TEST_F(GeoidInterpolation, WithinOneHundredThousandthOfACellCountsAsOnTheLine)
{
    // 0.999995 of a cell north: on the northern row; 0.99999 is not within the limit.
    EXPECT_EQ(Interpolate(lonOf(Col13945), latOf(Row35) + 0.999995 / 60.0, 120.0, 15.0, grid), 37.5);
    EXPECT_NEAR(Interpolate(lonOf(Col13945), latOf(Row35) + 0.99998 / 60.0, 120.0, 15.0, grid),
                36.5 + 0.99998, 1e-9);
    EXPECT_EQ(Interpolate(lonOf(Col13945) + 0.000004 * 0.025, latOf(Row35), 120.0, 15.0, grid), 36.5);
}

TEST_F(GeoidInterpolation, OutsideTheModelAndOnItsLastLinesGiveNoData)
{
    const struct {
        double lon, lat;
    } outside[] = {
        {119.5900, 35.0},   // 119°59′
        {139.45, 14.5900},  // 14°59′
        {160.0, 35.0},      // on the last column
        {139.45, 50.0},     // on the last row
        {170.0, 35.0},
        {139.45, -35.0},
    };
    for (const auto& p : outside)
        EXPECT_EQ(GeoidHeight(grid, p.lon, p.lat), NoData) << p.lon << " " << p.lat;
    // Far away or not a number at all: outside, not an overflow.
    EXPECT_EQ(Interpolate(1e12, 35.0, 120.0, 15.0, grid), NoData);
    EXPECT_EQ(Interpolate(139.75, std::nan(""), 120.0, 15.0, grid), NoData);
    // Just inside the last column and row still interpolates (the grid is 0 there).
    EXPECT_EQ(GeoidHeight(grid, 159.5959, 49.5959), 0.0);
}

TEST(GeoidInterpolationNoData, ACellWithOneEmptyNodeGivesNoDataExceptOnItsValidNodes)
{
    GeoidGrid grid(4, 4);
    // Cell (2..3, 2..3) with its north-east node empty.
    grid(2, 2) = 10.0;
    grid(2, 3) = 20.0;
    grid(3, 2) = 30.0;
    grid(3, 3) = NoData;
    const auto at = [&](double col, double row) {
        return Interpolate((col - 1) * 0.025, (row - 1) / 60.0, 0.0, 0.0, grid);
    };
    EXPECT_EQ(at(2.5, 2.5), NoData);   // inside
    EXPECT_EQ(at(2.5, 3.0), NoData);   // on the northern edge, towards the empty node
    EXPECT_EQ(at(3.0, 2.5), NoData);   // on the eastern edge
    EXPECT_NEAR(at(2.5, 2.0), 15.0, 1e-9);   // the southern edge has two valid nodes
    EXPECT_NEAR(at(2.0, 2.5), 20.0, 1e-9);   // so has the western edge
    EXPECT_EQ(at(2.0, 2.0), 10.0);     // exactly on valid nodes
    EXPECT_EQ(at(3.0, 2.0), 20.0);
    EXPECT_EQ(at(2.0, 3.0), 30.0);
    EXPECT_EQ(at(3.0, 3.0), NoData);   // the empty node is its own value
}

TEST(GeoidInterpolationNoData, AGridNeverLoadedGivesZero)
{
    const GeoidGrid grid;
    EXPECT_EQ(GeoidHeight(grid, 139.4530, 35.3015), 0.0);
}

TEST(GeoidDmsToDeg, PackedValuesKeepTheirSign)
{
    EXPECT_NEAR(DmsToDeg(35.0030), 35.0 + 30.0 / 3600.0, 1e-12);
    EXPECT_NEAR(DmsToDeg(139.4545), 139.0 + 45.0 / 60.0 + 45.0 / 3600.0, 1e-12);
    EXPECT_NEAR(DmsToDeg(-35.3), -35.5, 1e-12);
}
