/*
 * Writes small plot input files into the fixture's temporary folder, then hands that folder to the
 * readers, which find each file by its fixed name. Axialine data is binary in fixed 107-byte
 * records, built here by axialineRecord; stakecoords data is comma-separated text whose lines are
 * picked by their leading tag.
 */
#include "route/AxialineResults.h"
#include "route/StakecoordsFile.h"
#include "TempFolder.h"
#include "text/BinaryRecord.h"
#include "text/RuntimeError.h"

#include <gtest/gtest.h>

namespace zv::route {
namespace {

using PlotReadersTest = testing_support::TempFolderTest;

std::string axialineRecord(int16_t code, const std::string& sta, double td, double x, double y) {
    text::RecordWriter w;
    w.i16(code);
    w.text(sta, 15);
    // Code (2 bytes) and station (15) come first, so the distance, x and y start at 25, 33 and 41;
    // they end at 49 and 58 blanks fill the rest.
    w.f64(-1);  // offset 17
    w.f64(td);
    w.f64(x);
    w.f64(y);
    while (w.bytes().size() < 107) w.text(" ", 1);
    return w.bytes();
}

TEST_F(PlotReadersTest, AxialineRecordsGiveCodeStationAddedDistanceAndCoordinates) {
    const std::string r1 = axialineRecord(0, "IP.1", 0, 1000, 2000);
    ASSERT_EQ(r1.size(), 107u);
    writeBytes(kAxialineResultFile, r1 + axialineRecord(3, "R5.0", 100.25, 1010.5, 2005.75));

    const auto points = readAxialinePoints(folder());
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].Code, 0);
    // The station keeps its padding to 15 characters, unlike the stake names, which come back
    // trimmed.
    EXPECT_EQ(points[0].STA, "IP.1           ");
    EXPECT_DOUBLE_EQ(points[0].X, 1000);
    EXPECT_EQ(points[1].Code, 3);
    EXPECT_DOUBLE_EQ(points[1].TD, 100.25);
    EXPECT_DOUBLE_EQ(points[1].X, 1010.5);
    EXPECT_DOUBLE_EQ(points[1].Y, 2005.75);
}

TEST_F(PlotReadersTest, AxialineOfBrokenLengthIsAFault) {
    // 107 + 2 bytes is not a whole number of records, so the read throws even though the first
    // record is complete.
    writeBytes(kAxialineResultFile, axialineRecord(1, "No.1", 0, 0, 0) + "xx");
    EXPECT_THROW(readAxialinePoints(folder()), text::RuntimeError);
}

TEST_F(PlotReadersTest, StakecoordsTakesOnlyA01Lines) {
    writeLines(kStakecoordsFile, {"G00,01,試験,", "Z00,** 縦・横断点座標データ **,", "A00,",
                                  "A01,    1,J12.5          ,    1000.000,    2000.000,   12.500,",
                                  "A01,    2,No.1L5         ,    1001.000,    1995.000,   11.250,", "A99,"});
    const auto points = readStakePoints(folder());
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].name, "J12.5");
    EXPECT_DOUBLE_EQ(points[0].X, 1000);
    EXPECT_DOUBLE_EQ(points[0].H, 12.5);
    EXPECT_EQ(points[1].name, "No.1L5");
    EXPECT_DOUBLE_EQ(points[1].Y, 1995);
}

}  // namespace
}  // namespace zv::route
