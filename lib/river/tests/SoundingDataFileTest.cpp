// The sounding observation file: the lines of a block, the ending of the file and the
// removal of the end line before additions.
#include "HostileFiles.h"
#include "river/RivsectionKekkaFile.h"
#include "river/SoundingDataFile.h"
#include "TempFolder.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::river {
namespace {

using testing_support::TempFolder;

// Sample block of the tests below. Only the first three of its five rows reach the output: the
// fourth is blank but for its last item, and such a row ends the block, so the filled row after it
// is dropped as well.
SoundingBlock threeRowBlock()
{
    SoundingBlock b;
    b.station = "No.12";
    b.date = "2026/04/01";
    b.model = "AT-G2";
    b.instrument = "123456";
    b.observer = "山田太郎";
    b.weather = "晴";
    b.wind = "軟風";
    b.leftDistance = "12.5";
    b.leftElevation = "10.25";
    b.rightDistance = "48.25";
    // A text that is no number is written as 0.000, see the right bank line of the first test.
    b.rightElevation = "abc";
    b.direction = SoundingDirection::Right;
    b.rows = {{"RWP", "0.000", "1.234", "", ""},
              {"W", "5.500", "", "2.100", "16"},
              {"LWP", "35.750", "", "1.300", ""},
              {"", "", "", "", "16"},
              {"after", "9.000", "", "1.000", ""}};
    return b;
}

TEST(SoundingDataFile, BlockLinesHaveTheirWidthsAndSevenItems)
{
    const auto lines = formatSoundingBlock(threeRowBlock());
    const std::vector<std::string> expected = {
        "Le1, No.12     ,2026/04/01,AT-G2     ,123456    ,山田太郎  ,",
        "Le2, 晴        ,軟風      ,          ,          ,          ,",
        "Le2, 左岸水際杭,    12.500,    10.250,          ,          ,",
        "Le2, 右岸水際杭,    48.250,     0.000,          ,          ,",
        "Le3,",
        "Le4, RWP       ,     0.000,     1.234,          ,          ,",
        "LeR, W         ,     5.500,          ,     2.100, 16       ,",
        "LeR, LWP       ,    35.750,          ,     1.300,          ,",
    };
    EXPECT_EQ(lines, expected);  // the row after the blank one is not written
    for (const auto& l : lines) {
        // A full line splits into seven items because its closing comma leaves an empty one at the
        // end: the tag, five fields and nothing. Le3 carries no fields.
        if (l != "Le3,") {
            EXPECT_EQ(commaItems(l).size(), 7u) << l;
        }
    }
}

TEST(SoundingDataFile, LongTextsAreCutAndABlankFirstRowWritesNoRows)
{
    SoundingBlock b = threeRowBlock();
    b.station = "右岸第1十二号";          // the full-width 二 would cross the tenth column
    b.date = "2026年04月01日(水)";        // 14 characters, cut to 10
    b.direction = SoundingDirection::Left;
    // The check for a blank row applies to the first row too. The 5 in its last item does not save
    // it, and the filled W row behind it is not reached.
    b.rows = {{"", "", "", "", "5"}, {"W", "1.000", "", "1.000", ""}};
    const auto lines = formatSoundingBlock(b);
    // These are the Le1 line and the three Le2 lines; without rows the Le3 line is left out as
    // well.
    ASSERT_EQ(lines.size(), 4u);
    // The name is cut by columns: three full-width characters, the 1 and 十 take 6 + 1 + 2 = 9, and
    // a blank fills the tenth. The date is cut by characters, so its ten characters take 12
    // columns.
    EXPECT_EQ(lines[0].substr(0, std::string("Le1, 右岸第1十 ,2026年04月01,").size()), "Le1, 右岸第1十 ,2026年04月01,");
}

TEST(SoundingDataFile, NewFileOfOneThreeRowBlockHoldsFourteenLines)
{
    TempFolder site;
    text::TextWriter out(site / kSoundingDataFile, text::TextWriter::Mode::Append);
    for (const auto& l : soundingDataHeader("作業一", "一級河川"))
        out.line(l);
    for (const auto& l : formatSoundingBlock(threeRowBlock()))
        out.line(l);
    // Closed before finishing, because finishSoundingData opens the file by itself from the
    // folder.
    out.close();
    EXPECT_TRUE(finishSoundingData(site.path()));
    const auto lines = text::readLines(site / kSoundingDataFile);
    // Four heading lines, the eight lines of the block, the closing separator and the end line: 4
    // + 8 + 1 + 1.
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_EQ(lines[0], "       ※※  深浅測量 観測データ作成  ※※     [ K_SinsenData.dat ]");
    EXPECT_EQ(lines[1], "作業名 ： 作業一");
    EXPECT_EQ(lines[3], "LeE,--------------------------------------------------------");
    EXPECT_EQ(lines[12], lines[3]);
    EXPECT_EQ(lines[13], "End,,,,,,,,*** DATA END ***");
    EXPECT_EQ(readSoundingRiverName(site.path()), "一級河川");
}

TEST(SoundingDataFile, FinishingWithoutABlockLeavesNoFile)
{
    TempFolder site;
    // False tells the caller that there was nothing to finish; the call must not create a file
    // holding only an ending.
    EXPECT_FALSE(finishSoundingData(site.path()));
    EXPECT_FALSE(text::findFile(site.path(), kSoundingDataFile));
}

TEST(SoundingDataFile, AdditionsFollowTheClosingSeparatorAndAnEmptyOpeningStaysReadable)
{
    TempFolder site;
    std::vector<std::string> file = soundingDataHeader("作業一", "一級河川 ");
    for (const auto& l : formatSoundingBlock(threeRowBlock()))
        file.push_back(l);
    text::atomicWriteLines(site / kSoundingDataFile, file);
    ASSERT_TRUE(finishSoundingData(site.path()));

    stripSoundingEndLine(site.path());
    auto lines = text::readLines(site / kSoundingDataFile);
    // Only the end line goes, 14 - 1. The separator that closed the last block stays, so an added
    // block starts right behind it.
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines.back(), soundingSeparator());

    // Opened for additions and closed without a block: a second separator, then the end.
    ASSERT_TRUE(finishSoundingData(site.path()));
    lines = text::readLines(site / kSoundingDataFile);
    // Finishing adds its separator without looking at the one already there: 13 + 2 = 15. Readers
    // must put up with two separators in a row.
    ASSERT_EQ(lines.size(), 15u);
    EXPECT_EQ(lines[12], soundingSeparator());
    EXPECT_EQ(lines[13], soundingSeparator());
    EXPECT_EQ(lines[14], soundingEndLine());
    EXPECT_EQ(readSoundingRiverName(site.path()), "一級河川 ");  // as it stands

    TempFolder empty;
    // A folder without the file is accepted and stays without one.
    stripSoundingEndLine(empty.path());
    EXPECT_FALSE(text::findFile(empty.path(), kSoundingDataFile));
}

TEST(SoundingDataFile, AShortFileIsRefusedAndCanBeSetAside)
{
    TempFolder site;
    text::atomicWriteLines(site / kSoundingDataFile, {"banner", "作業名 ： x"});
    EXPECT_EQ(testing_support::expectRefusedNamingLine([&] { readSoundingRiverName(site.path()); },
                                                       "K_SinsenData.dat", 2, ""),
              "（見出しの途中でファイルが終わっています）");
    // Setting aside renames the file with a number behind its name and keeps its content, which
    // frees the usual name for a new file. With nothing to move, the second call returns an empty
    // path.
    const auto aside = setSoundingDataAside(site.path());
    EXPECT_EQ(aside.filename(), "K_SinsenData.dat.1");
    EXPECT_EQ(text::readLines(aside).size(), 2u);
    EXPECT_FALSE(text::findFile(site.path(), kSoundingDataFile));
    EXPECT_TRUE(setSoundingDataAside(site.path()).empty());
}

}  // namespace
}  // namespace zv::river
