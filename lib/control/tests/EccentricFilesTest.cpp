// The files of the eccentric correction: the entry data blocks and their reading, and the
// distance and height lines the adjustments read.
#include "control/files/EccentricFiles.h"
#include "TempFolder.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <gtest/gtest.h>

namespace zv::control {
namespace {

using testing_support::TempFolderTest;

// Adds nothing to the base fixture; the name groups the tests, which write and read in the
// fixture's folder.
class EccentricFilesTest : public TempFolderTest {};

// The line counter is passed by reference and runs through both blocks: the first takes 1 to 8,
// the second 9 to 15, and the end line prints 16 without moving it on. Names fill ten columns, a
// double-byte character counting as two, so 偏心点 gets four blanks. K3 is lost because the empty
// name before it ends the list.
TEST_F(EccentricFilesTest, BlocksAreNumberedOnWithoutAGapAndEndWithTheEndLine) {
    int lineNo = 1;
    std::vector<std::string> lines = eccentricDataBanner("試験");
    for (const auto& l : eccentricDataBlock(lineNo, {"C1", "K1", "B1", {"K1", "K2", "", "K3"}})) lines.push_back(l);
    for (const auto& l : eccentricDataBlock(lineNo, {"偏心点", "K2", "B2", {"K2"}})) lines.push_back(l);
    lines.push_back(eccentricDataEndLine(lineNo));
    const std::vector<std::string> expected = {
        "      ※※  偏心補正計算 データ作成  ※※      [ T_HensinData.dat ]",
        "作業名 ： 試験",
        "    1,------------------------",
        "    2,   観測点 =, C1        ,",
        "    3, 零方向点 =, K1        ,",
        "    4,   本  点 =, B1        ,",
        "    5,           ,           ,",
        "    6,   視準点 =, K1        ,",
        "    7,   視準点 =, K2        ,",  // the rows stop at the first empty one
        "    8,           ,           ,",
        "    9,------------------------",
        "   10,   観測点 =, 偏心点    ,",
        "   11, 零方向点 =, K2        ,",
        "   12,   本  点 =, B2        ,",
        "   13,           ,           ,",
        "   14,   視準点 =, K2        ,",
        "   15,           ,           ,",
        "   16,,,,,,** DATA END **",
    };
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(lineNo, 16);

    // Reading back must strip the padding, and the closing row without a name must not turn up as
    // a sighted point.
    appendEccentricData(folder(), lines);
    const auto blocks = readEccentricData(folder());
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(blocks[0].observation, "C1");
    EXPECT_EQ(blocks[0].zeroDirection, "K1");
    EXPECT_EQ(blocks[0].main, "B1");
    EXPECT_EQ(blocks[0].sighted, (std::vector<std::string>{"K1", "K2"}));
    EXPECT_EQ(blocks[1].observation, "偏心点");
    EXPECT_EQ(blocks[1].sighted, (std::vector<std::string>{"K2"}));
}

// Each append adds to the same file, so the steps build on one another: one block without end
// line, then a blank block, then C2 behind it.
TEST_F(EccentricFilesTest, ABlankBlockEndsTheDataAndAFileWithoutEndLineReadsItsBlocks) {
    int lineNo = 1;
    std::vector<std::string> lines = eccentricDataBanner("試験");
    for (const auto& l : eccentricDataBlock(lineNo, {"C1", "K1", "B1", {"K1"}})) lines.push_back(l);
    appendEccentricData(folder(), lines);
    EXPECT_EQ(readEccentricData(folder()).size(), 1u);  // closed from the menu: no end line

    // "書き込み" on an empty entry writes a block of blank names: the reading stops there.
    appendEccentricData(folder(), eccentricDataBlock(lineNo, {}));
    appendEccentricData(folder(), eccentricDataBlock(lineNo, {"C2", "K1", "B2", {"K1"}}));
    // The count stays at one because C2 lies behind the blank block and is not reached.
    EXPECT_EQ(readEccentricData(folder()).size(), 1u);

    // A block whose head is cut short is a damaged file.
    text::atomicWriteLines(folder() / kEccentricDataFile, {lines[0], lines[1], lines[2], lines[3]});
    // The file is replaced by the two banner lines, the rule and the observation point row. The
    // zero direction and main point are missing, so this is an error and not an early end of the
    // data.
    EXPECT_THROW(readEccentricData(folder()), text::RuntimeError);
}

// Names are padded to ten columns on writing and come back trimmed. Numbers are written in their
// shortest form, and the values read must equal those written exactly.
TEST_F(EccentricFilesTest, DistanceAndHeightLines) {
    writeEccentricDistances(folder(), {{"NAME", 1.5}, {"C2", 0.25}, {"C3", 12.345}});
    EXPECT_EQ(text::readLines(folder() / kEccentricDistanceFile),
              (std::vector<std::string>{"NAME      ,1.5", "C2        ,0.25", "C3        ,12.345"}));
    const auto d = readEccentricDistances(folder());
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d[0].observation, "NAME");
    EXPECT_EQ(d[2].e, 12.345);

    resetEccentricDistances(folder());
    // A reset leaves a single line with a blank name, not an empty file. Reading must treat that
    // line as no entry.
    EXPECT_EQ(text::readBytes(folder() / kEccentricDistanceFile), " ,\r\n");
    EXPECT_TRUE(readEccentricDistances(folder()).empty());

    writeEccentricHeights(folder(), {{"C1", 12.345}, {"偏心点", -0.5}});
    // The height lines differ from the distance lines: the name is in quotes, and a fraction has
    // no zero before the point, so -0.5 becomes -.5 and must still read back as -0.5.
    EXPECT_EQ(text::readLines(folder() / kEccentricHeightFile),
              (std::vector<std::string>{"\"C1        \",12.345", "\"偏心点    \",-.5"}));
    const auto h = readEccentricHeights(folder());
    ASSERT_EQ(h.size(), 2u);
    EXPECT_EQ(h[1].observation, "偏心点");
    EXPECT_EQ(h[1].H, -0.5);
    text::removeFile(folder() / kEccentricHeightFile);
    // A height file that does not exist reads as an empty list and raises nothing.
    EXPECT_TRUE(readEccentricHeights(folder()).empty());
}

}  // namespace
}  // namespace zv::control
