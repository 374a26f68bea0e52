// Every window of the revision-of-results correction program reads whole (ui/testing/LayoutCheck.h). A new
// window of the program joins with one line in gridshiftWindows().
#include "forms/CorrectionProgram.h"
#include "InstalledSite.h"
#include "MDI_Patch.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/Cp932.h"
#include "ui/testing/LayoutCheck.h"

#include <gtest/gtest.h>

namespace zv::gridshift {
namespace {

using ui::testing::WindowEntry;
using ui::testing::WindowHost;

// The program started as a new process starts it: the frame with its step panel.
MDI_Patch* start(WindowHost& host)
{
    const std::string programFolder = site::gs().ProgramFolder;
    site::resetState();
    site::gs().ProgramFolder = programFolder;
    auto* frame = host.own(new MDI_Patch());
    frame->showFrame();
    return frame;
}

const std::vector<WindowEntry>& gridshiftWindows()
{
    static const std::vector<WindowEntry> windows{
        {"MDI_Patch", [](WindowHost& host) -> QWidget* { return start(host); }},
        {"frmPatch", [](WindowHost& host) -> QWidget* { return start(host)->frmPatch(); }},
        {"frmPatch_Keisan",
         [](WindowHost& host) -> QWidget* {
             auto* panel = start(host)->frmPatch();
             panel->cmdKeisan_Click();
             return panel->calcWindow();
         }},
    };
    return windows;
}

// A site with a data file of one point, so that the calculation window opens.
class GridshiftWindowLayout : public ::testing::TestWithParam<WindowEntry> {
protected:
    void SetUp() override
    {
        testing_support::installSite(temp_.path(), {"改正作業", 9, 1000, true});
        testing_support::putBytes(testing_support::installedSiteFolder(temp_.path()) / "PatchData.dat",
                                  text::toCp932("** 成果改正 **\r\n作業名 ： 改正作業\r\n    0,測点名,緯度,経度,標高,\r\n"
                                                "    1,P1,  35.404000000, 139.454000000,     12.000,\r\n"
                                                "    2,,,,** DATA END **,\r\n"));
    }
    void TearDown() override { site::resetState(); }

private:
    testing_support::TempFolder temp_;
};

TEST_P(GridshiftWindowLayout, ReadsWhole) { ui::testing::expectReadsWhole(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Gridshift, GridshiftWindowLayout, ::testing::ValuesIn(gridshiftWindows()), ui::testing::entryName);

}  // namespace
}  // namespace zv::gridshift
