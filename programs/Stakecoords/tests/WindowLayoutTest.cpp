// Every window of the Stakecoords program reads whole (ui/testing/LayoutCheck.h). A new
// window of the program joins with one line in stakecoordsWindows().
#include "frmStakecoords.h"
#include "InstalledSite.h"
#include "MDIStakecoords.h"
#include "route/AxialineResults.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "ui/testing/LayoutCheck.h"

#include <gtest/gtest.h>

namespace zv::stakecoords {
namespace {

using ui::testing::WindowEntry;
using ui::testing::WindowHost;

// The program started as a new process starts it: the frame with its dialog.
MDIStakecoords* start(WindowHost& host)
{
    const std::string programFolder = site::gs().ProgramFolder;
    site::resetState();
    site::gs().ProgramFolder = programFolder;
    auto* frame = host.own(new MDIStakecoords());
    frame->showFrame();
    return frame;
}

const std::vector<WindowEntry>& stakecoordsWindows()
{
    static const std::vector<WindowEntry> windows{
        {"MDIStakecoords", [](WindowHost& host) -> QWidget* { return start(host); }},
        {"frmStakecoords", [](WindowHost& host) -> QWidget* { return start(host)->dialog(); }},
    };
    return windows;
}

// A site with a computed centreline, so that the dialog opens.
class StakecoordsWindowLayout : public ::testing::TestWithParam<WindowEntry> {
protected:
    void SetUp() override
    {
        testing_support::installSite(temp_.path(), {"座標作業", 9, 1000, true});
        testing_support::putBytes(testing_support::installedSiteFolder(temp_.path()) / route::kAxialineResultFile, "");
    }
    void TearDown() override { site::resetState(); }

private:
    testing_support::TempFolder temp_;
};

TEST_P(StakecoordsWindowLayout, ReadsWhole) { ui::testing::expectReadsWhole(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Stakecoords, StakecoordsWindowLayout, ::testing::ValuesIn(stakecoordsWindows()),
                         ui::testing::entryName);

}  // namespace
}  // namespace zv::stakecoords
