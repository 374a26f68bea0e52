// The page-state file "4Ten_Gyaku.sav": its rows, defaults, rewriting one row, and
// damaged files.
#include "HostileFiles.h"
#include "PlaneSiteFixture.h"
#include "text/RuntimeError.h"
#include "Zorvatrine/plane/bas_4Ten_Gyaku.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::zorvatrine::plane {
namespace {

namespace PS = bas_4Ten_Gyaku;
using ::testing::ElementsAre;

class PageStateFile : public testing::PlaneSiteTest {};

TEST_F(PageStateFile, MissingFileAndMissingRowsGivePageOneAndAnEmptyPage)
{
    const PS::PageStates fresh{};
    EXPECT_EQ(PS::LoadPageState(folder()), fresh);
    zv::testing_support::putBytes(folder() / PS::FileName, "7,12\r\n3,40\r\n");
    const auto rows = PS::LoadPageState(folder());
    EXPECT_EQ(rows[0], (PS::PageState{7, 12}));
    EXPECT_EQ(rows[1], (PS::PageState{3, 40}));
    EXPECT_EQ(rows[2], (PS::PageState{1, 0}));
    EXPECT_EQ(rows[3], (PS::PageState{1, 0}));
}

TEST_F(PageStateFile, SavedRowsAreFourPairsWithoutBlanks)
{
    PS::PageStates rows{};
    rows[1] = {9999, 45};
    rows[3] = {0, 2};
    PS::SavePageState(folder(), rows);
    EXPECT_EQ(zv::testing_support::fileBytes(folder() / PS::FileName), "1,0\r\n9999,45\r\n1,0\r\n0,2\r\n");
    EXPECT_EQ(PS::LoadPageState(folder()), rows);
}

TEST_F(PageStateFile, OneWindowsRowLeavesTheRowsOtherWindowsSaved)
{
    // Two windows opened on the same file; the second to close must not undo the first.
    PS::SavePageRow(folder(), PS::GyakuTrvSTRow, {5, 10});
    PS::SavePageRow(folder(), PS::GyakuTrvSARow, {8, 20});
    EXPECT_THAT(lines(PS::FileName), ElementsAre("1,0", "5,10", "8,20", "1,0"));
    // An unreadable file does not stop a window from keeping its own row.
    zv::testing_support::putBytes(folder() / PS::FileName, "x,99999999\r\n");
    PS::SavePageRow(folder(), PS::GyakuTrvSTRow, {6, 1});
    EXPECT_THAT(lines(PS::FileName), ElementsAre("1,0", "6,1", "1,0", "1,0"));
}

TEST_F(PageStateFile, DamagedFilesReadOrRaise)
{
    const std::string good = "2,10\r\n5,3\r\n1,0\r\n4,44\r\n";
    const auto read = [this] {
        std::string summary;
        for (const auto& row : PS::LoadPageState(folder()))
            summary += std::to_string(row.SavedPageNo) + "/" + std::to_string(row.SavedPageFill) + " ";
        return summary;
    };
    zv::testing_support::expectTextReaderSound(folder() / PS::FileName, good, read);
    zv::testing_support::expectRowsRefusedNamingTheLine(folder() / PS::FileName, good, read);
    // A page beyond the 16-bit range is refused at its line, never wrapped into another page.
    zv::testing_support::putBytes(folder() / PS::FileName, "2,10\r\n40000,3\r\n");
    zv::testing_support::expectRefusedNamingLine([&] { PS::LoadPageState(folder()); }, PS::FileName, 2, "");
}

}  // namespace
}  // namespace zv::zorvatrine::plane
