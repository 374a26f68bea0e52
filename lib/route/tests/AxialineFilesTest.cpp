// The centreline data file as the computation reads it, and the whole record of the
// centreline result file.
#include "route/AxialineDataFile.h"
#include "route/AxialineResults.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/BinaryRecord.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::route {
namespace {

using AxialineFilesTest = testing_support::TempFolderTest;

// Builds a whole data file around the two parts the tests vary. The stake header is the twelfth
// line and the stake rows follow it, so the caller must supply the closing row itself. ipRow
// becomes rows[1], between the fixed start and end rows.
std::vector<std::string> dataFile(const std::string& header, const std::vector<std::string>& stakeRows,
                                  const std::string& ipRow = "    1,   100.000000,     0.000000,  1,単曲線        R     ,  ,  -50.000000,  ,")
{
    std::vector<std::string> l{"banner", "路線名 ： 第二路線", "    0,", "    0,     起点 TD=,    125.500000",
                               "    0, 最初のIP.No=,      7", "    0, titles",
                               "    0,     0.000000,     0.000000,  0,起点                ,  ,  ,  ,", ipRow,
                               "    2,   100.000000,   100.000000,  7,終点                ,  ,  ,  ,", "    3,",
                               "    4, プラス杭及び幅杭データ", header};
    l.insert(l.end(), stakeRows.begin(), stakeRows.end());
    return l;
}

// The left offsets come before the distance and the right ones after it; the reader takes the
// column order from this line.
const std::string NormalHeader = "    5,     L2         L1        追加距離      R1         R2";

TEST_F(AxialineFilesTest, DataFileHeadRowsAndStakes)
{
    // The row with distance -9999 closes the stake block and is not counted, which leaves one
    // stake.
    writeLines(kAxialineDataFile, dataFile(NormalHeader, {"    6,          ,    -5.000,     40.0000,          ,     7.000,",
                                                          "    7,          ,          ,  -9999.0000,          ,          ,",
                                                          "    8,,,** DATA END **,"}));
    const AxialineDataFile d = readAxialineDataFile(folder());
    EXPECT_EQ(d.routeLine, "路線名 ： 第二路線");
    EXPECT_EQ(d.startTD, 125.5);
    EXPECT_EQ(d.firstIpNo, 7);
    ASSERT_EQ(d.rows.size(), 3u);
    EXPECT_EQ(d.rows[1].curveType, 1);
    EXPECT_EQ(d.rows[1].R, -50);  // as written: the computation drops the sign
    EXPECT_EQ(d.rows[2].curveType, 7);
    EXPECT_FALSE(d.swapped);
    EXPECT_FALSE(d.ipOverflow);
    EXPECT_FALSE(d.stakeOverflow);
    ASSERT_EQ(d.stakes.size(), 1u);
    EXPECT_EQ(d.stakes[0].TD, 40);
    // (0, -5, 0, 7) moves its widths to the front.
    EXPECT_EQ(d.stakes[0].offset[0], -5);
    // After the move a slot no longer tells its column: 7 stood in the last one, R2, and is now
    // second. Here the sign still tells left from right.
    EXPECT_EQ(d.stakes[0].offset[1], 7);
    EXPECT_EQ(d.stakes[0].offset[2], 0);
    EXPECT_EQ(d.stakes[0].offset[3], 0);
}

TEST_F(AxialineFilesTest, DataFileSwappedHeaderBlankTypeAndBrokenItems)
{
    // With a blank type the row is one field shorter: the radius is the sixth field here but the
    // seventh in the default row, and both must end up in R. No DATA END line follows, so the
    // -9999 row alone is enough to finish the read.
    writeLines(kAxialineDataFile, dataFile("    5,     R2         R1        追加距離      L1         L2",
                                           {"    6,          ,          ,  -9999.0000,          ,          ,"},
                                           "    1,   100.000000,     0.000000,                      ,  ,  50.000000,  ,"));
    AxialineDataFile d = readAxialineDataFile(folder());
    EXPECT_TRUE(d.swapped);
    // -1 keeps a blank type apart from the 0 that the start row carries.
    EXPECT_EQ(d.rows[1].curveType, -1);
    EXPECT_EQ(d.rows[1].R, 50);

    // A blank offset reads as 0 but text does not, even on the closing row.
    writeLines(kAxialineDataFile, dataFile(NormalHeader, {"    6,   abc,          ,  -9999.0000,          ,          ,"}));
    EXPECT_EQ(testing_support::errorNumberOf([&] { readAxialineDataFile(folder()); }), text::err::TypeMismatch);
    // A file that ends inside the stake block is refused naming the file and its last line.
    writeLines(kAxialineDataFile, dataFile(NormalHeader, {}));
    EXPECT_EQ(testing_support::errorNumberOf([&] { readAxialineDataFile(folder()); }), text::err::TypeMismatch);
    // A stake row cut short loses its right-hand offsets: refused, not read as 0.
    writeLines(kAxialineDataFile, dataFile(NormalHeader, {"    6,          ,    -3.000,     25.5000,"}));
    EXPECT_EQ(testing_support::errorNumberOf([&] { readAxialineDataFile(folder()); }), text::err::TypeMismatch);
}

TEST_F(AxialineFilesTest, ResultRecordFieldsArePacked)
{
    AxialineRecord r;
    r.Code = 16;
    r.STA = "KE12-2";
    // These fractions are exact in binary, so the round trip can be compared with EXPECT_EQ.
    r.Dist = 1.5, r.TD = 1234.25, r.X = -100.125, r.Y = 200.5;
    r.DirD = 359, r.DirM = 59, r.DirS = 59.75;
    r.A1 = 1, r.L1 = 2, r.R = -300, r.A2 = 4, r.L2 = 5;
    const std::string bytes = encodeAxialineRecord(r);
    // 2 bytes of code, 15 of name, four doubles, 4 bytes for degrees and minutes together, six
    // doubles and 6 zero bytes: 2 + 15 + 32 + 4 + 48 + 6 = 107. Alignment padding would move the
    // first double from 17 to 24.
    ASSERT_EQ(bytes.size(), 107u);
    text::RecordReader at17(std::string_view(bytes).substr(17));
    EXPECT_EQ(at17.f64(), 1.5);
    text::RecordReader at53(std::string_view(bytes).substr(53));
    EXPECT_EQ(at53.f64(), 59.75);
    text::RecordReader at93(std::string_view(bytes).substr(93));
    EXPECT_EQ(at93.f64(), 5);
    EXPECT_EQ(bytes.substr(2, 15), "KE12-2         ");
    EXPECT_EQ(bytes.substr(101), std::string(6, '\0'));

    writeAxialineRecords(folder(), {r, AxialineRecord{}});
    const auto back = readAxialineRecords(folder());
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].Code, 16);
    // The padding survives reading, so a comparison with a bare name has to allow for the blanks.
    EXPECT_EQ(back[0].STA, "KE12-2         ");
    EXPECT_EQ(back[0].DirD, 359);
    EXPECT_EQ(back[0].DirM, 59);
    EXPECT_EQ(back[0].R, -300);
    EXPECT_EQ(back[0].L2, 5);
    // The plot's reader takes the same bytes.
    EXPECT_EQ(readAxialinePoints(folder())[0].TD, 1234.25);

    // Cut inside the second record: refused naming the file and the record, by both readers.
    const std::string whole = text::readBytes(folder() / kAxialineResultFile);
    // Ten bytes is more than the 6-byte zero tail, so the cut reaches into L2.
    testing_support::putBytes(folder() / kAxialineResultFile, whole.substr(0, whole.size() - 10));
    // Each lambda has its own type; std::function gives the list a single one.
    for (const auto& read : {std::function<void()>([&] { readAxialineRecords(folder()); }),
                             std::function<void()>([&] { readAxialinePoints(folder()); })}) {
        try {
            read();
            // Without this the test would pass when nothing is thrown.
            ADD_FAILURE() << "a cut result file read without a word";
        } catch (const text::RuntimeError& e) {
            EXPECT_EQ(e.number(), text::err::InputPastEnd);
            // The message counts records from 1, so back[1] is number 2.
            EXPECT_THAT(e.description(), ::testing::HasSubstr("Axialine.sav: 2 番目のレコードが"));
        }
    }
}

}  // namespace
}  // namespace zv::route
