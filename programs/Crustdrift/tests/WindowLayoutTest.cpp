// Every window of the semi-dynamic correction program reads whole (ui/testing/LayoutCheck.h). A new
// window of the program joins with one line in crustdriftWindows().
#include "forms/CorrectionProgram.h"
#include "InstalledSite.h"
#include "MDI_Crustdrift.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/Cp932.h"
#include "ui/testing/LayoutCheck.h"

#include <gtest/gtest.h>

namespace zv::crustdrift {
namespace {

using ui::testing::WindowEntry;
using ui::testing::WindowHost;

// The program started as a new process starts it: the frame with its step panel.
MDI_Crustdrift* start(WindowHost& host)
{
    const std::string programFolder = site::gs().ProgramFolder;
    site::resetState();
    site::gs().ProgramFolder = programFolder;
    auto* frame = host.own(new MDI_Crustdrift());
    frame->showFrame();
    return frame;
}

const std::vector<WindowEntry>& crustdriftWindows()
{
    static const std::vector<WindowEntry> windows{
        {"MDI_Crustdrift", [](WindowHost& host) -> QWidget* { return start(host); }},
        {"frmCrustdrift", [](WindowHost& host) -> QWidget* { return start(host)->frmCrustdrift(); }},
        {"frmCrustdrift_Keisan",
         [](WindowHost& host) -> QWidget* {
             auto* panel = start(host)->frmCrustdrift();
             panel->cmdKeisan_Click();
             return panel->calcWindow();
         }},
    };
    return windows;
}

// A site with a data file of one point, so that the calculation window opens.
class CrustdriftWindowLayout : public ::testing::TestWithParam<WindowEntry> {
protected:
    void SetUp() override
    {
        testing_support::installSite(temp_.path(), {"改正作業", 0, 1000, true});
        testing_support::putBytes(testing_support::installedSiteFolder(temp_.path()) / "CrustdriftData.dat",
                                  text::toCp932("** セミ・ダイナミック **\r\n作業名 ： 改正作業\r\n    0,測点名,緯度,経度,標高,\r\n"
                                                "    1,P1,  35.404000000, 139.454000000,     12.000,\r\n"
                                                "    2,,,,** DATA END **,\r\n"));
    }
    void TearDown() override { site::resetState(); }

private:
    testing_support::TempFolder temp_;
};

TEST_P(CrustdriftWindowLayout, ReadsWhole) { ui::testing::expectReadsWhole(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Crustdrift, CrustdriftWindowLayout, ::testing::ValuesIn(crustdriftWindows()), ui::testing::entryName);

}  // namespace
}  // namespace zv::crustdrift
