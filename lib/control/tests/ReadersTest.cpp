/*
 * Writes small survey files into a temporary folder and reads them back through the control file
 * readers. The tests build the text lines or raw bytes themselves, so the expected values stand
 * beside the input. Three kinds of input are covered: comma-separated rows under a header, binary
 * records of fixed length, and point-number rows with a companion file of four numbers. Bad input
 * has to surface as a RuntimeError, not as a shorter result.
 */
#include "control/files/KnownPointData.h"
#include "control/files/LinefitterFiles.h"
#include "control/files/ReducedObservations.h"
#include "HostileFiles.h"
#include "TempFolder.h"
#include "text/BinaryRecord.h"
#include "text/RuntimeError.h"

#include <gtest/gtest.h>

namespace zv::control {
namespace {

using testing_support::TempFolderTest;

// Seven lines that the reader has to pass over before the first row. Several begin with a 0 and a
// comma, so they look much like data rows.
std::vector<std::string> knownPointHeader() {
    return {"         ※※  基準点測量 既知点データファイル作成  ※※       [ T_KititenData.dat ]",
            "作業名 ： 試験",
            "    0,",
            "    0, Area =,  9",
            "    0,    m =,  0.999900",
            "    0,",
            "    0, 測点名             Ｘ            Ｙ         Ｈ     ｼﾞｵｲﾄﾞ高"};
}

using KnownPointDataTest = TempFolderTest;

TEST_F(KnownPointDataTest, ReadsSixItemsOfEachRowAfterTheHeader) {
    auto lines = knownPointHeader();
    lines.push_back("    1, 基準１    ,     1000.000,     2000.000,    10.500,   36.123,");
    lines.push_back("    2, K2        ,    -1500.250,     2100.000,    12.000,         ,");
    writeLines(kKnownPointDataFile, lines);

    const auto rows = readKnownPointRows(folder());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name, "基準１");  // a bare item loses its trailing blanks
    EXPECT_DOUBLE_EQ(rows[0].X, 1000.0);
    EXPECT_DOUBLE_EQ(rows[0].Y, 2000.0);
    EXPECT_DOUBLE_EQ(rows[0].H, 10.5);
    EXPECT_DOUBLE_EQ(rows[0].geoidHeight, 36.123);
    EXPECT_DOUBLE_EQ(rows[1].X, -1500.25);
    EXPECT_DOUBLE_EQ(rows[1].geoidHeight, 0.0);  // nine blanks read as 0
}

TEST_F(KnownPointDataTest, HeaderOnlyGivesNoRowsAndMissingFileThrows) {
    writeLines(kKnownPointDataFile, knownPointHeader());
    EXPECT_TRUE(readKnownPointRows(folder()).empty());
    std::filesystem::remove(folder() / kKnownPointDataFile);
    try {
        readKnownPointRows(folder());
        // FAIL returns from the test, so a reader that quietly gave no rows ends here; the catch
        // is left to check the error number.
        FAIL() << "no error for a missing file";
    } catch (const text::RuntimeError& e) {
        EXPECT_EQ(e.number(), text::err::FileNotFound);
    }
}

// The record has no separators, so order and widths are the format: 10 + 8 + 10 + 6 × 8 + 3 × 8 +
// 8 × 8 + 1 = 165 bytes. Leaving out one number would shift the mark and the record after it.
std::string reducedRecord(const std::string& station, const std::string& sighted, double x, double y, double h,
                          const std::string& mark = " ") {
    text::RecordWriter w;
    w.text(station, 10);
    w.f64(1.5);
    w.text(sighted, 10);
    for (int i = 0; i < 6; ++i) w.f64(0.1 * (i + 1));  // fields 4 to 9
    w.f64(x);
    w.f64(y);
    w.f64(h);
    for (int i = 0; i < 8; ++i) w.f64(0);
    w.text(mark, 1);
    return w.bytes();
}

using ReducedObservationsTest = TempFolderTest;

TEST_F(ReducedObservationsTest, ReadsStationSightedAndStationCoordinatesOfEveryRecord) {
    const std::string r1 = reducedRecord("T1", "T2", 100.25, 200.5, 30.125);
    ASSERT_EQ(r1.size(), 165u);
    writeBytes(kReducedObservationFile, r1 + reducedRecord("新点１", "T1", -5, 6, 7, "*"));

    const auto recs = readReducedObservations(folder());
    ASSERT_EQ(recs.size(), 2u);
    // Names from binary records keep their padding to ten columns, unlike the known point names
    // above.
    EXPECT_EQ(recs[0].StationName, "T1        ");
    EXPECT_EQ(recs[0].SightedName, "T2        ");
    EXPECT_DOUBLE_EQ(recs[0].InstrumentHeight, 1.5);
    // The last of the six loop values, 0.1 × 6; a reader one field early would show 0.5.
    EXPECT_DOUBLE_EQ(recs[0].DirectionAngle, 0.6);
    EXPECT_DOUBLE_EQ(recs[0].StationX, 100.25);
    EXPECT_DOUBLE_EQ(recs[0].StationY, 200.5);
    EXPECT_DOUBLE_EQ(recs[0].StationH, 30.125);
    EXPECT_EQ(recs[1].StationName, "新点１    ");
    EXPECT_EQ(recs[1].Mark, "*");
}

TEST_F(ReducedObservationsTest, ATruncatedRecordIsAFault) {
    // 100 of 165 bytes: the part record has to raise an error, not be dropped as an odd tail.
    writeBytes(kReducedObservationFile, reducedRecord("A", "B", 1, 2, 3).substr(0, 100));
    EXPECT_THROW(readReducedObservations(folder()), text::RuntimeError);
}

using LinefitterFilesTest = TempFolderTest;

TEST_F(LinefitterFilesTest, ReadsPointNumbersAfterThreeHeaderLinesAndTheLineEnds) {
    writeLines(kLinefitterDataFile, {"            ※※  回帰直線 データ作成  ※※           [ LinefitterData.dat ]",
                                     "作業名 ： 試験", "       登録No  点名",
                                     "    1,      3, P3             ,", "    2,     12, 点１２         ,"});
    writeLines(kLinefitterLineFile, {"100,200.5,300,-400.25"});

    const auto rows = readLinefitterRows(folder());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].pointNumber, 3);
    EXPECT_EQ(rows[1].pointNumber, 12);
    const FittedLine line = readFittedLine(folder());
    EXPECT_DOUBLE_EQ(line.X1, 100);
    EXPECT_DOUBLE_EQ(line.Y1, 200.5);
    EXPECT_DOUBLE_EQ(line.X2, 300);
    EXPECT_DOUBLE_EQ(line.Y2, -400.25);
}

// A point number beyond 16 bits, or "1x2" (never point 1), is refused naming the line.
TEST_F(LinefitterFilesTest, APointNumberBeyondSixteenBitsOrWithLettersIsRefused) {
    for (const char* number : {"  40000", "    1x2"}) {
        SCOPED_TRACE(number);
        writeLines(kLinefitterDataFile, {"h1", "h2", "h3", "    1,      3, Q,", std::string("    2,") + number + ", P,"});
        testing_support::expectRefusedNamingLine([&] { readLinefitterRows(folder()); }, kLinefitterDataFile, 5, "");
    }
}

}  // namespace
}  // namespace zv::control
