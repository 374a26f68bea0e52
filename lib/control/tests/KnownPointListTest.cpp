/*
 * Checks the printed list of known points. A test writes a data file into a temporary folder, or
 * leaves it out, runs WriteKnownPointList on the folder and looks at the listing file it finds
 * afterwards. The system number travels in the fourth line of the data file and ends up in the
 * global state. The expected texts hold the column positions, so a change of the layout has to be
 * made here too.
 */
#include "control/books/bas_T_KititenDataLis.h"
#include "control/files/KnownPointData.h"
#include "control/files/KnownPointFiles.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace zv::control::bas_T_KititenDataLis {
namespace {

using testing_support::TempFolderTest;
using testing_support::errorNumberOf;

class KnownPointListTest : public TempFolderTest {
protected:
    // WriteKnownPointList sets AreaNo in the global state, so the state is cleared before a test
    // and after it; otherwise one test's system number could reach the next.
    void SetUp() override { site::resetState(); }
    void TearDown() override { site::resetState(); }
    // A data file of system `areaNo` with `count` points K1, K2, ...; K1 has a geoid height.
    void writeDataFile(int areaNo, int count) {
        // Seven lines stand before the first point, as in the built file. The area number is
        // padded to three columns: system 9 gives two blanks and a 9.
        std::vector<std::string> lines{"banner", "作業名 ： 試験作業", "    0,",
                                       "    0, Area =," + text::padLeft(std::to_string(areaNo), 3),
                                       "    0,    m =,  0.999950", "    0,", "    0, 測点名"};
        for (int i = 1; i <= count; ++i) {
            KnownPointRow row;
            row.name = "K" + std::to_string(i);
            row.X = -12345.678;
            row.Y = 1234567.891;
            row.H = 12.5;
            row.geoidHeight = i == 1 ? 36.123 : 0;
            lines.push_back(knownPointDataRow(i, row));
        }
        writeLines(kKnownPointDataFile, lines);
    }
    std::vector<std::string> listing() { return text::readLines(folder() / kListFile); }
};

TEST_F(KnownPointListTest, ListsEveryPointUnderTheHeader) {
    writeDataFile(9, 2);
    WriteKnownPointList(folder());
    EXPECT_EQ(site::gs().AreaNo, 9);
    // The whole file is compared, so blank lines and leading blanks count. Thousands are set apart
    // by a blank, and the end mark takes the number after the last point, here 3.
    const std::vector<std::string> expected{
        "",
        std::string(100, ' ') + "Page   1",
        std::string(98, ' ') + "世界測地系",
        "                                              基準点測量 既知点データリスト",
        "",
        "                    作業名 ： 試験作業",
        "",
        "                      座標系 =  9",
        "",
        "                    recNo    既知点名          Ｘ座標            Ｙ座標       標  高     ｼﾞｵｲﾄﾞ高",
        "                                                  m                 m            m           m",
        "                       1     K1            -12 345.678     1 234 567.891       12.500      36.123",
        "                       2     K2            -12 345.678     1 234 567.891       12.500       0.000",
        "                       3     *** DATA END ***",
    };
    EXPECT_EQ(listing(), expected);
}

TEST_F(KnownPointListTest, FortySecondPointStartsPageTwoWithoutTheZone) {
    writeDataFile(0, 42);
    WriteKnownPointList(folder());
    const auto lines = listing();
    // The form feed has a line of its own, so the lines around it are reached by offset: feed[-1]
    // is the last row of page one, feed[9] the first of page two.
    const auto feed = std::find(lines.begin(), lines.end(), "\f");
    ASSERT_NE(feed, lines.end());
    // 41 rows on page one, then the page head, title, work name and column heads again.
    EXPECT_TRUE(feed[-1].starts_with("                      41     K41"));
    EXPECT_EQ(feed[1], std::string(100, ' ') + "Page   2");
    EXPECT_EQ(feed[2], "");  // system 0: no datum
    EXPECT_EQ(feed[5], "                    作業名 ： 試験作業");
    EXPECT_TRUE(feed[7].starts_with("                    recNo"));
    EXPECT_TRUE(feed[9].starts_with("                      42     K42"));
    // The system line is printed on page one alone, so the column heads of page two come two lines
    // sooner.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "                      座標系 =  0"), 1);
}

// Neither failure may touch the old listing: first there is no data file at all, then one whose
// area field holds X in place of a number.
TEST_F(KnownPointListTest, DamagedDataFileLeavesTheOldListing) {
    writeBytes(kListFile, "old\r\n");
    EXPECT_EQ(errorNumberOf([&] { WriteKnownPointList(folder()); }), text::err::FileNotFound);
    writeLines(kKnownPointDataFile, {"banner", "作業名 ： x", "    0,", "    0, Area =,  X"});
    EXPECT_NE(errorNumberOf([&] { WriteKnownPointList(folder()); }), 0);
    EXPECT_EQ(text::readBytes(folder() / kListFile), "old\r\n");
}

}  // namespace
}  // namespace zv::control::bas_T_KititenDataLis
