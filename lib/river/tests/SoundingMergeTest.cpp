// The merge of the sounding results into the section results.
#include "FaultInjection.h"
#include "river/bas_K_Sinsen_toOudan.h"
#include "TempFolder.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::river {
namespace {

using testing_support::TempFolder;
namespace so = bas_K_Sinsen_toOudan;

const std::vector<std::string> kSection = {
    "一級河川",
    "No.1,100.0,11.5,11.2,0,2026.04.01",
    " 2, 0.000, 11.500",
    " 1, 0.000, 11.500",
    " 2, 4.000, 9.300",
    "12, 4.000, 9.300",
    " 2, 20.000, 9.350",
    "52, 20.000, 9.350",
    " 2, 25.000, 11.200",
    "18, 25.000, 11.200",
    "99,          ,",
    "No.2,200.0,11.0,11.0,0,2026.04.01",
    " 1, 0.000, 11.000",
    "99,          ,",
    ",,,,,,,,,** END **"};

// Adds the river name and the end line around the given lines. The 99 line of each block is left
// to the caller.
std::vector<std::string> sounding(std::vector<std::string> blocks)
{
    blocks.insert(blocks.begin(), "一級河川");
    blocks.push_back(",,,,,,,,,** END **");
    return blocks;
}

TEST(SoundingMerge, BedPointsGoAfterTheLeftPileAndEveryStationIsRewrittenInTheMergeWidths)
{
    // The first and last points of the block only say where it belongs; the two points of code 0
    // between them are what gets inserted. The zeros in its header are not taken over: No.1 keeps
    // 100.0, 11.5 and 11.2 and receives just the date.
    const auto merged = so::mergeSoundings(
        kSection, sounding({"No.1,100.0,0,0,0,2026.05.10", " 2, 4.000, 9.300", " 0, 8.000, 7.100", " 0, 14.000, 6.800",
                            " 2, 20.000, 9.350", "99,          ,"}));
    const std::vector<std::string> expected = {
        "一級河川",
        "No.1         ,     100.0,     11.5,     11.2,        0,2026.05.10",
        " 2,     0.000,    11.500",
        " 1,     0.000,    11.500",
        " 2,     4.000,     9.300",
        " 0,     8.000,     7.100",
        " 0,    14.000,     6.800",
        "12,     4.000,     9.300",
        " 2,    20.000,     9.350",
        "52,    20.000,     9.350",
        " 2,    25.000,    11.200",
        "18,    25.000,    11.200",
        "99,          ,          ",
        "No.2         ,     200.0,     11.0,     11.0,        0,2026.04.01",
        " 1,     0.000,    11.000",
        "99,          ,          ",
        ",,,,,,,,,** END **"};
    EXPECT_EQ(merged, expected);
}

TEST(SoundingMerge, OnlyAnExactPileTextMatchesAndLaterBlocksGoFirst)
{
    // Third decimal differs: nothing is inserted, the date is the block's all the same.
    auto merged = so::mergeSoundings(kSection, sounding({"No.1,100,0,0,0,2026.05.10", " 2, 4.001, 9.300",
                                                          " 0, 8.000, 7.100", " 2, 20.000, 9.350", "99,          ,"}));
    // 4.001 against 4.000 is enough to find no place for the point at 8.000, so the number of
    // lines is unchanged.
    ASSERT_EQ(merged.size(), kSection.size());
    // The date is the last item of the header and ten characters long, so the tail of the line is
    // compared.
    EXPECT_EQ(merged[1].substr(merged[1].size() - 10), "2026.05.10");

    // Two blocks of one left pile; a block for a station the sections lack.
    merged = so::mergeSoundings(kSection, sounding({"No.1,100,0,0,0,2026.05.10", " 2, 4.000, 9.300", " 0, 8.000, 7.100",
                                                     " 2, 20.000, 9.350", "99,          ,",
                                                     "No.1,100,0,0,0,2026.05.11", " 2, 4.000, 9.300", " 0, 9.000, 7.000",
                                                     " 2, 20.000, 9.350", "99,          ,",
                                                     "No.9,100,0,0,0,2026.05.12", " 2, 4.000, 9.300", " 0, 1.000, 1.000",
                                                     " 2, 20.000, 9.350", "99,          ,"}));
    // One point from each of the two No.1 blocks makes 2; the block of No.9 adds nothing and
    // raises no error.
    ASSERT_EQ(merged.size(), kSection.size() + 2);
    // Each block is inserted directly behind the matching ground point, index 4. The second block
    // therefore pushes the first one down, and 9.000 comes before 8.000: the merge does not sort
    // by distance.
    EXPECT_EQ(merged[5], " 0,     9.000,     7.000");
    EXPECT_EQ(merged[6], " 0,     8.000,     7.100");
    // With several blocks for one station the date of the last one remains.
    EXPECT_EQ(merged[1].substr(merged[1].size() - 10), "2026.05.11");
}

TEST(SoundingMerge, CountsBlocksAndRefusesABlockWithoutItsEnd)
{
    EXPECT_EQ(so::countSoundingBlocks(sounding({})), 0);
    // Point lines do not count, and a block of only a header and its 99 line does.
    EXPECT_EQ(so::countSoundingBlocks(sounding({"No.1,1,0,0,0,d", " 2, 1, 1", "99,,", "No.2,1,0,0,0,d", "99,,"})), 2);
    try {
        // Built without the helper, so the lines stop inside the block with neither a 99 line nor
        // an end line.
        so::mergeSoundings(kSection, {"一級河川", "No.1,100,0,0,0,2026.05.10", " 2, 4.000, 9.300"});
        FAIL() << "a block without its 99 line";
    } catch (const text::RuntimeError& e) {
        // The merge is given lines, not a path, but its error still names the sounding result
        // file, so that the user knows which file to look at.
        EXPECT_NE(e.description().find("K_SinsenKekka.sav"), std::string::npos) << e.description();
    }
}

TEST(SoundingMerge, NoBlocksLeaveTheSectionsAndTheMarkerAndASecondMergeIsRefusedByTheMarker)
{
    TempFolder site;
    text::atomicWriteLines(site / "RivsectionKekka.sav", kSection);
    text::atomicWriteLines(site / so::kMarkerFile, {"\"123\""});
    text::atomicWriteLines(site / "K_SinsenKekka.sav", sounding({}));
    EXPECT_EQ(so::K_Sinsen_toOudan(site.path()), so::MergeResult::NoBlocks);
    // The lines are equal to the narrow originals: without blocks the file is not even rewritten
    // in the merge widths.
    EXPECT_EQ(text::readLines(site / "RivsectionKekka.sav"), kSection);
    EXPECT_EQ(text::readLines(site / so::kMarkerFile), std::vector<std::string>{"\"123\""});

    // A damaged block: both files stay as they were.
    text::atomicWriteLines(site / "K_SinsenKekka.sav", {"一級河川", "No.1,100,0,0,0,d", " 2, 4.000"});
    EXPECT_THROW(so::K_Sinsen_toOudan(site.path()), text::RuntimeError);
    EXPECT_EQ(text::readLines(site / "RivsectionKekka.sav"), kSection);
    EXPECT_EQ(text::readLines(site / so::kMarkerFile), std::vector<std::string>{"\"123\""});

    text::atomicWriteLines(site / "K_SinsenKekka.sav",
                           sounding({"No.1,100,0,0,0,2026.05.10", " 2, 4.000, 9.300", " 0, 8.000, 7.100",
                                     " 2, 20.000, 9.350", "99,          ,"}));
    EXPECT_EQ(so::K_Sinsen_toOudan(site.path()), so::MergeResult::Merged);
    // One bed point was inserted, so the file grew by one line.
    EXPECT_EQ(text::readLines(site / "RivsectionKekka.sav").size(), kSection.size() + 1);
    // After a merge the marker file still exists and holds an empty quoted text instead of the
    // number.
    EXPECT_EQ(text::readLines(site / so::kMarkerFile), std::vector<std::string>{"\"\""});
}

// The merged results and the emptied marker are replaced together: a marker that cannot be
// written (a folder in its place, a full disk) leaves the section results unmerged as well,
// so that the merge can be repeated.
TEST(SoundingMerge, AMarkerThatCannotBeWrittenLeavesTheSectionsUnmerged)
{
    TempFolder site;
    text::atomicWriteLines(site / "RivsectionKekka.sav", kSection);
    text::atomicWriteLines(site / "K_SinsenKekka.sav",
                           sounding({"No.1,100,0,0,0,2026.05.10", " 2, 4.000, 9.300", " 0, 8.000, 7.100",
                                     " 2, 20.000, 9.350", "99,          ,"}));
    // A folder under the marker's name cannot be replaced by a file, which makes that half of the
    // write fail on systems where no small disk can be mounted.
    std::filesystem::create_directory(site / so::kMarkerFile);
    // The state of the site folder is compared as a whole, not just the section results.
    const auto before = testing_support::treeState(site.path());
    EXPECT_THROW(so::K_Sinsen_toOudan(site.path()), text::RuntimeError);
    EXPECT_EQ(testing_support::treeState(site.path()), before);
    for (const std::uintmax_t free : {std::uintmax_t{0}, std::uintmax_t{4096}}) {
        SCOPED_TRACE(free);
        // In the first pass this removes the empty folder made above, in the second the marker
        // file of the pass before.
        std::filesystem::remove(site / so::kMarkerFile);
        text::atomicWriteLines(site / so::kMarkerFile, {"\"123\""});
        // Taken after the marker is written and before the disk becomes small, so that it
        // describes the state the failed merge must leave behind.
        const auto sound = testing_support::treeState(site.path());
        // Declared inside the loop, so it is gone before the next pass writes its marker again.
        testing_support::SmallDisk disk(site.path(), free);
        if (!disk.available())
            GTEST_SKIP() << "this machine does not let a test mount a small disk";
        EXPECT_THROW(so::K_Sinsen_toOudan(site.path()), text::RuntimeError);
        EXPECT_EQ(testing_support::treeState(site.path()), sound);
    }
}

}  // namespace
}  // namespace zv::river
