// The stake block of the centreline data file, the settings file of a computation and
// the calculation pitch a run uses.
#include "HostileFiles.h"
#include "route/AxialineDataFile.h"
#include "route/AxialineResults.h"
#include "route/AxialineSettingsFile.h"
#include "route/AxialineStakeBlock.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/Cp932.h"
#include "text/RuntimeError.h"

#include <gtest/gtest.h>

namespace zv::route {
namespace {

using testing_support::TempFolderTest;

// Follows the stake block from grid rows to text and back, and pins the settings line and pitch
// limits beside it. The reader keeps the centreline lines before the stake header together with
// the next line number; the writer puts them back and numbers a new block on from there, which the
// computation's reader then takes in. Tests that touch files work in the folder of their fixture.
// Expected text is compared in full, so column widths, blanks and line numbers are all part of the
// format held here.
const char* kNormalHeader = ",     L2         L1        追加距離      R1         R2";

// The column alone decides the sign written, whatever sign was typed: 2.000 before the chainage
// becomes -2.000, and -4.250 after it becomes 4.250. A width as small as 0.0000001 is left blank
// like a zero.
TEST(AxialineStakeBlock, RowsCarryTheSideByColumnAndSign)
{
    const struct {
        AxialineStakeRow row;
        const char* line;
    } cases[] = {
        // Widths before the chainage are written negative, after it positive.
        {{"", "3.500", "40.0000", "3.500", ""}, "    8,          ,    -3.500,     40.0000,     3.500,          ,"},
        {{"2.000", "", "120.0000", "-4.250", "999.000"},
         "    8,    -2.000,          ,    120.0000,     4.250,   999.000,"},
        // Zero is no width; a chainage text longer than its column keeps its first 12.
        {{"0.000", "-0.000", "123456.78901234", "0.0000001", ""},
         "    8,          ,          ,123456.78901,          ,          ,"},
    };
    for (const auto& c : cases) {
        const auto block = axialineStakeBlock(7, false, {c.row});
        // Header, the one row, the filler row and the end line. The header takes number 7, so the
        // row under test is numbered 8 and stands at index 1.
        ASSERT_EQ(block.size(), 4u);
        EXPECT_EQ(block[1], c.line) << c.row.chainage;
    }
}

TEST(AxialineStakeBlock, EndsAtTheFirstBlankChainageWithFillerAndEndRows)
{
    // The second row has no widths but is still written, since only the chainage ends the list.
    // The third holds a single space, which counts as blank, so the row at 80.0000 behind it is
    // not written.
    const std::vector<AxialineStakeRow> rows = {
        {"", "1.000", "20.0000", "", ""}, {"", "", "25.5000", "", ""}, {"", "", " ", "", ""}, {"", "9.000", "80.0000", "", ""}};
    EXPECT_EQ(axialineStakeBlock(12, false, rows),
              (std::vector<std::string>{"   12" + std::string(kNormalHeader),
                                        "   13,          ,    -1.000,     20.0000,          ,          ,",
                                        "   14,          ,          ,     25.5000,          ,          ,",
                                        "   15,          ,          ,  -9999.0000,          ,          ,",
                                        "   16,,,** DATA END **,"}));
    // An empty grid gives the three lines the data window writes.
    EXPECT_EQ(axialineStakeBlock(5, true, {}),
              (std::vector<std::string>{"    5,     R2         R1        追加距離      L1         L2",
                                        "    6,          ,          ,  -9999.0000,          ,          ,",
                                        "    7,,,** DATA END **,"}));
}

TEST(AxialineStakeBlock, AFullGridEndsAfterItsLastRowWithoutFiller)
{
    // Five rows more than the grid holds, all with a chainage, so that the stop comes from the
    // grid's size and not from a blank row.
    std::vector<AxialineStakeRow> rows(kAxialineStakeGridRows + 5, AxialineStakeRow{"", "", "1.0000", "", ""});
    const auto block = axialineStakeBlock(10, false, rows);
    ASSERT_EQ(block.size(), 1u + kAxialineStakeGridRows);
    // The header is 10 and the rows start at 11, so the last of 3000 rows is 3010. It is an
    // ordinary row: neither the -9999 filler nor the end line follows.
    EXPECT_EQ(block.back(), " 3010,          ,          ,      1.0000,          ,          ,");
}

// Supplies centreline parts of a chosen length, to which each test adds its own stake header and
// rows.
class AxialineCentrelinePartTest : public TempFolderTest {
protected:
    // Gives ipRows + 8 lines: six head lines, the IP rows, a bare number line and the stake title.
    // The rows are numbered from 0, so the title has number ipRows + 1 and a stake header added
    // after it should carry ipRows + 2. For head(3) that is 11 lines and a header numbered 5.
    std::vector<std::string> head(int ipRows)
    {
        std::vector<std::string> lines = {"  ** 中心線データ **", "路線名 ： 国道１号バイパス    ", "    0,",
                                          "    0,     起点 TD=,      0.000000", "    0, 最初のIP.No=,      1",
                                          "    0, titles"};
        for (int k = 0; k < ipRows; ++k) {
            // The first row is the start and the last the end; those between are single curves.
            const char* type = k == 0 ? "0,起点" : k == ipRows - 1 ? "7,終点" : "1,単曲線        R";
            lines.push_back(text::padLeft(std::to_string(k), 5) + ",  0.0,  " + std::to_string(k) + ".0,  " + type + ",  ,  ,  ,");
        }
        lines.push_back(text::padLeft(std::to_string(ipRows), 5) + ",");
        lines.push_back(text::padLeft(std::to_string(ipRows + 1), 5) + ", プラス杭及び幅杭データ");
        return lines;
    }
};

TEST_F(AxialineCentrelinePartTest, KeepsTheLinesBeforeTheHeaderAndNumbersOnFromThem)
{
    // Both column orders must be recognised as the stake header; if one were missed, the search
    // would run past it.
    for (const char* header : {kNormalHeader, ",     R2         R1        追加距離      L1         L2"}) {
        std::vector<std::string> lines = head(3);
        const std::vector<std::string> kept = lines;
        lines.push_back("    5" + std::string(header));
        lines.push_back("    6,          ,    -3.000,     25.5000,     4.500,          ,");
        writeLines(kAxialineDataFile, lines);
        const auto part = readAxialineCentrelinePart(folder());
        ASSERT_TRUE(part);
        // Neither the header nor the stake row under it may be among the kept lines.
        EXPECT_EQ(part->lines, kept);
        // One more than the last kept line, whose number is 4 for head(3).
        EXPECT_EQ(part->nextNo, 5);
        // The blanks at the end of the route name are kept, not trimmed.
        EXPECT_EQ(part->routeName, "国道１号バイパス    ");
    }
}

TEST_F(AxialineCentrelinePartTest, WritesTheKeptPartAndTheNewBlockBackByteForByte)
{
    std::vector<std::string> lines = head(2);
    lines.push_back("    4" + std::string(kNormalHeader));
    lines.push_back("    5,          ,    -3.500,     40.0000,     3.500,          ,");
    lines.push_back("    6,          ,          ,  -9999.0000,          ,          ,");
    lines.push_back("    7,,,** DATA END **,");
    writeLines(kAxialineDataFile, lines);
    // Taken before the rewrite, which replaces this same file.
    const std::string before = testing_support::fileBytes(folder() / kAxialineDataFile);
    const auto part = readAxialineCentrelinePart(folder());
    ASSERT_TRUE(part);
    // The typed signs are the reverse of those in the file: 3.5 stands before the chainage and is
    // written -3.500, -3.5 stands after it and is written 3.500. With the numbers running on as 4
    // to 7, the bytes must come out the same.
    writeAxialineStakeBlock(folder(), *part, false, {{"", "3.5", "40.0000", "-3.5", ""}});
    EXPECT_EQ(testing_support::fileBytes(folder() / kAxialineDataFile), before);
    // The computation reads the block the window wrote.
    const AxialineDataFile data = readAxialineDataFile(folder());
    // The filler row at -9999 ends the list and is not itself a stake.
    ASSERT_EQ(data.stakes.size(), 1u);
    EXPECT_DOUBLE_EQ(data.stakes[0].TD, 40);
    EXPECT_DOUBLE_EQ(data.stakes[0].offset[0], -3.5);
    EXPECT_DOUBLE_EQ(data.stakes[0].offset[1], 3.5);
}

TEST_F(AxialineCentrelinePartTest, ALineNumberPastAnyCounterIsRefusedNamingTheLine)
{
    std::vector<std::string> lines = head(3);
    lines.back() = "8  d9, プラス杭及び幅杭データ";   // reads as 8e9
    lines.push_back("    9" + std::string(kNormalHeader));
    writeLines(kAxialineDataFile, lines);
    // The damaged title was the last line until the header was added, so its number counted from 1
    // is lines.size() - 1, here 11. Its value of 8e9 is past the 2147483647 a 32-bit integer
    // holds.
    EXPECT_EQ(testing_support::expectRefusedNamingLine([&] { readAxialineCentrelinePart(folder()); },
                                                       kAxialineDataFile, lines.size() - 1, ""),
              "（行番号「8  d9」が整数の範囲を超えています）");
}

TEST_F(AxialineCentrelinePartTest, FilesWithoutAWholeCentrelinePartAreRefused)
{
    writeLines(kAxialineDataFile, head(2));   // no stake header
    // A missing header gives an empty result and no error, unlike the missing file at the end of
    // this test.
    EXPECT_FALSE(readAxialineCentrelinePart(folder()));

    std::vector<std::string> tooLong = head(203);   // 211 lines before the header
    tooLong.push_back("  205" + std::string(kNormalHeader));
    writeLines(kAxialineDataFile, tooLong);
    EXPECT_EQ(testing_support::errorNumberOf([&] { readAxialineCentrelinePart(folder()); }), text::err::Subscript);
    // The line named is the first one past the limit of 210.
    EXPECT_EQ(testing_support::expectRefusedNamingLine([&] { readAxialineCentrelinePart(folder()); }, kAxialineDataFile, 211,
                                                       "", text::err::Subscript),
              "（中心線の行は 210 行までです）");
    std::vector<std::string> atTheLimit = head(202);   // 210 lines before the header
    atTheLimit.push_back("  204" + std::string(kNormalHeader));
    writeLines(kAxialineDataFile, atTheLimit);
    // Exactly 210 lines still read, so the limit itself is allowed.
    ASSERT_TRUE(readAxialineCentrelinePart(folder()));
    EXPECT_EQ(readAxialineCentrelinePart(folder())->lines.size(), 210u);

    std::filesystem::remove(folder() / kAxialineDataFile);
    EXPECT_EQ(testing_support::errorNumberOf([&] { readAxialineCentrelinePart(folder()); }), text::err::FileNotFound);
}

TEST(AxialineStakeBlock, ChainagesOfStationsPlusStakesMainPointsAndTheEnd)
{
    std::vector<AxialinePoint> records;
    // Codes 1, 2, 11 and 9 give a chainage; 0, 5, 4 and 3 do not. Values are rounded to four
    // decimals: 25.123449 becomes 25.1234 and 30.00005 becomes 30.0001. The station after the end
    // at 47.5 still gives its 60.
    const struct {
        int16_t code;
        double td;
    } rows[] = {{0, 0}, {5, 0}, {4, 10}, {1, 20}, {2, 25.123449}, {3, 0}, {11, 30.00005}, {9, 47.5}, {1, 60}};
    for (const auto& r : rows) {
        AxialinePoint p;
        p.Code = r.code;
        p.TD = r.td;
        records.push_back(p);
    }
    // IPs, the BP, calculation points and width stakes give no row.
    EXPECT_EQ(axialineStakeChainages(records), (std::vector<double>{20, 25.1234, 30.0001, 47.5, 60}));
}

TEST(AxialineSettings, TheLineOfEachRun)
{
    // Numbers are written without padding or trailing zeros but with the zero before the point, as
    // in 0.5. The comma after the page number belongs to the line, and a negative first page is
    // written as it stands.
    const struct {
        AxialineRunSettings s;
        const char* line;
    } cases[] = {
        {{100, 20, 1, "STA", 1}, "100,20,1,STA,1,"},
        {{20, 0.5, 0, "NO.", 3}, "20,0.5,0,NO.,3,"},
        {{10, 7.25, 0, "NO.", -2}, "10,7.25,0,NO.,-2,"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(axialineSettingsLine(c.s), c.line);
}

class AxialineSettingsFileTest : public TempFolderTest {};

TEST_F(AxialineSettingsFileTest, IsOneLineEndedByCrLf)
{
    writeAxialineSettings(folder(), {100, 20, 1, "STA", 1});
    // Compared as bytes, because a text read could hide a wrong line end.
    EXPECT_EQ(testing_support::fileBytes(folder() / kAxialineSettingsFile), "100,20,1,STA,1,\r\n");
}

TEST_F(AxialineSettingsFileTest, ReadsBackWhatARunWroteAndRefusesADamagedFile)
{
    // The second run writes over the first one's file, so a writer that appended would leave the
    // old values in front and fail here.
    for (const AxialineRunSettings& w : {AxialineRunSettings{100, 20, 1, "STA", 1}, AxialineRunSettings{20, 0.5, 0, "NO.", 3}}) {
        writeAxialineSettings(folder(), w);
        const auto r = readAxialineSettings(folder());
        EXPECT_EQ(r.stationPitch, w.stationPitch);
        EXPECT_EQ(r.calcPitch, w.calcPitch);
        EXPECT_EQ(r.calcRange, w.calcRange);
        EXPECT_EQ(r.stationPrefix, w.stationPrefix);
        EXPECT_EQ(r.firstPage, w.firstPage);
    }
    // The second case stops after the prefix and so lacks the page number. In the last, 99999 is a
    // number but too large for a page, and it raises the same error as text that is no number.
    const struct {
        const char* bytes;
        int error;
    } damaged[] = {{"", text::err::TypeMismatch},
                   {"100,20,1,STA\r\n", text::err::TypeMismatch},
                   {"x20,20,1,STA,1,\r\n", text::err::TypeMismatch},
                   {"100,20,1,STA,99999,\r\n", text::err::TypeMismatch}};
    // Each refused naming the file and its line: empty, cut short, no number, beyond a page number.
    for (const auto& d : damaged) {
        testing_support::putBytes(folder() / kAxialineSettingsFile, d.bytes);
        EXPECT_EQ(testing_support::errorNumberOf([&] { readAxialineSettings(folder()); }), d.error) << d.bytes;
        testing_support::expectRefusedNamingLine([&] { readAxialineSettings(folder()); },
                                                 kAxialineSettingsFile, 1, "", d.error);
    }
    std::filesystem::remove(folder() / kAxialineSettingsFile);
    EXPECT_EQ(testing_support::errorNumberOf([&] { readAxialineSettings(folder()); }), text::err::FileNotFound);
    // The missing file is named, so that the surveyor knows which step to run again.
    try {
        // The check above has already shown that this read raises, so the try block needs no
        // failure of its own for a read that returns.
        readAxialineSettings(folder());
    } catch (const text::RuntimeError& e) {
        EXPECT_EQ(e.description(), "ファイルが見つかりません。 (AxialineYouso.sav)");
    }
}

TEST(AxialineSettings, CalculationPitchIsHeldBetweenHalfAMetreAndTheStationPitch)
{
    // Empty text and abc give the lower limit, as a value of zero would. Numbers beyond the range
    // of a double are held too: 1e999 gives the station pitch and -1e999 gives 0.5. A value
    // between the limits passes unchanged, such as 20 with a station pitch of 100.
    const struct {
        const char* typed;
        double stationPitch, pitch;
    } cases[] = {{"30", 20, 20}, {"0.2", 20, 0.5}, {"", 20, 0.5}, {"abc", 20, 0.5}, {"12.", 20, 12},
                 {"12.5", 20, 12.5}, {"20", 100, 20}, {"1e999", 20, 20}, {"-1e999", 20, 0.5}, {"-3", 10, 0.5}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(fitCalcPitch(c.typed, c.stationPitch), c.pitch) << c.typed;
}

}  // namespace
}  // namespace zv::route
