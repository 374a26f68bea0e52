// Every window of the Freewalk program reads whole (ui/testing/LayoutCheck.h). A new
// window of the program joins with one line in freewalkWindows().
#include "InstalledSite.h"
#include "MDIFreewalk.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "ui/testing/LayoutCheck.h"

#include <gtest/gtest.h>

namespace zv::freewalk {
namespace {

using ui::testing::WindowEntry;
using ui::testing::WindowHost;

// Clears the site globals so that no window test inherits values from the one before, then shows a
// frame handed to the host.
MDIFreewalk* start(WindowHost& host)
{
    // A copy, because resetState() runs before the value is put back.
    const std::string programFolder = site::gs().ProgramFolder;
    site::resetState();
    site::gs().ProgramFolder = programFolder;
    auto* frame = host.own(new MDIFreewalk());
    frame->showFrame();
    return frame;
}

const std::vector<WindowEntry>& freewalkWindows()
{
    // The lambdas only say how to reach a window. The table is read while the tests are
    // registered, before SetUp() has installed a site, so nothing may be built here.
    static const std::vector<WindowEntry> windows{
        {"MDIFreewalk", [](WindowHost& host) -> QWidget* { return start(host); }},
        {"frmFreewalk", [](WindowHost& host) -> QWidget* { return start(host)->frmFreewalk(); }},
        {"frmFreewalk2",
         [](WindowHost& host) -> QWidget* {
             auto* frame = start(host);
             // The click handler runs first because singlePointWindow() is read straight after it.
             frame->Nasi_Click();
             return frame->singlePointWindow();
         }},
    };
    return windows;
}

class FreewalkWindowLayout : public ::testing::TestWithParam<WindowEntry> {
protected:
    // Runs before the test body, so the site is there when start() shows the frame.
    void SetUp() override { testing_support::installSite(temp_.path(), {"開放", 9, 1000, true}); }
    void TearDown() override { site::resetState(); }

private:
    testing_support::TempFolder temp_;
};

TEST_P(FreewalkWindowLayout, ReadsWhole) { ui::testing::expectReadsWhole(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Freewalk, FreewalkWindowLayout, ::testing::ValuesIn(freewalkWindows()),
                         ui::testing::entryName);

}  // namespace
}  // namespace zv::freewalk
