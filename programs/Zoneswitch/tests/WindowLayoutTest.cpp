// Every window of the Zoneswitch program reads whole (ui/testing/LayoutCheck.h). A new
// window of the program joins with one line in zoneswitchWindows().
#include "InstalledSite.h"
#include "MDI_Zoneswitch.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "ui/testing/LayoutCheck.h"

#include <gtest/gtest.h>

namespace zv::zoneswitch {
namespace {

using ui::testing::WindowEntry;
using ui::testing::WindowHost;

// Starts the program's frame on fresh global state. The program folder is saved and put back
// around the reset, because resetState would otherwise drop it. The host owns the frame; the
// returned pointer is for use while the host lives.
MDI_Zoneswitch* start(WindowHost& host)
{
    const std::string programFolder = site::gs().ProgramFolder;
    site::resetState();
    site::gs().ProgramFolder = programFolder;
    auto* frame = host.own(new MDI_Zoneswitch());
    frame->showFrame();
    return frame;
}

const std::vector<WindowEntry>& zoneswitchWindows()
{
    static const std::vector<WindowEntry> windows{
        {"MDI_Zoneswitch", [](WindowHost& host) -> QWidget* { return start(host); }},
        {"frmZoneswitch_Keisan", [](WindowHost& host) -> QWidget* { return start(host)->frmZoneswitch_Keisan(); }},
        {"frmZoneswitch_Kekka",
         [](WindowHost& host) -> QWidget* {
             auto* frame = start(host);
             // The result window is reached through the frame, so this step is run first and the
             // window is fetched afterwards.
             frame->frmZoneswitch_Keisan()->extraStep_Click(0);
             return frame->resultDisplay();
         }},
        {"frmZoneswitch_Keisan2",
         [](WindowHost& host) -> QWidget* {
             auto* frame = start(host);
             // The menu action opens the single-point window; the getter after it hands that
             // window over.
             frame->Nasi_Click();
             return frame->singlePointWindow();
         }},
    };
    return windows;
}

class ZoneswitchWindowLayout : public ::testing::TestWithParam<WindowEntry> {
protected:
    void SetUp() override { testing_support::installSite(temp_.path(), {"変換作業", 9, 1000, true}); }
    // The site state is global to the process, so it is reset for the tests that follow.
    void TearDown() override { site::resetState(); }

private:
    testing_support::TempFolder temp_;
};

TEST_P(ZoneswitchWindowLayout, ReadsWhole) { ui::testing::expectReadsWhole(GetParam()); }

// One test is made from each entry of the list, four at present, and entryName names it.
INSTANTIATE_TEST_SUITE_P(Zoneswitch, ZoneswitchWindowLayout, ::testing::ValuesIn(zoneswitchWindows()),
                         ui::testing::entryName);

}  // namespace
}  // namespace zv::zoneswitch
