// Every window of the Latlonplane program reads whole (ui/testing/LayoutCheck.h). A new
// window of the program joins with one line in latlonplaneWindows().
#include "InstalledSite.h"
#include "MDILatlonplane.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "ui/testing/LayoutCheck.h"

#include <gtest/gtest.h>

namespace zv::latlonplane {
namespace {

using ui::testing::WindowEntry;
using ui::testing::WindowHost;

// Builds a frame on fresh globals. ProgramFolder is read before resetState and put back
// afterwards, so the new frame still finds the value set before the reset. The host takes the
// frame before it is shown.
MDILatlonplane* start(WindowHost& host)
{
    const std::string programFolder = site::gs().ProgramFolder;
    site::resetState();
    site::gs().ProgramFolder = programFolder;
    auto* frame = host.own(new MDILatlonplane());
    frame->showFrame();
    return frame;
}

const std::vector<WindowEntry>& latlonplaneWindows()
{
    // Static because the function returns a reference to it. The lambdas run only when a test asks
    // for its window, by which time SetUp has installed the site.
    static const std::vector<WindowEntry> windows{
        {"MDILatlonplane", [](WindowHost& host) -> QWidget* { return start(host); }},
        {"frmLatlonplane_Keisan", [](WindowHost& host) -> QWidget* { return start(host)->frmLatlonplane_Keisan(); }},
        {"frmLatlonplane_Keisan2",
         [](WindowHost& host) -> QWidget* {
             auto* frame = start(host);
             // The frame starts with the step panel. The single-point window exists only after
             // this click, which takes the panel away.
             frame->Nasi_Click();
             return frame->singlePointWindow();
         }},
    };
    return windows;
}

class LatlonplaneWindowLayout : public ::testing::TestWithParam<WindowEntry> {
protected:
    // Runs before the test body, so the site is in place when an entry's lambda starts the frame.
    void SetUp() override { testing_support::installSite(temp_.path(), {"変換作業", 9, 1000, true}); }
    void TearDown() override { site::resetState(); }

private:
    testing_support::TempFolder temp_;
};

TEST_P(LatlonplaneWindowLayout, ReadsWhole) { ui::testing::expectReadsWhole(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Latlonplane, LatlonplaneWindowLayout, ::testing::ValuesIn(latlonplaneWindows()),
                         ui::testing::entryName);

}  // namespace
}  // namespace zv::latlonplane
