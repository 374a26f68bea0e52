// Every window of the simple-network program reads whole (ui/testing/LayoutCheck.h).
// A new window of the program joins with one line in quicknetWindows().
#include "frmKaniData.h"
#include "frmKaniKekkaLis.h"
#include "frmQuicknet.h"
#include "InstalledSite.h"
#include "MDIQuicknet.h"
#include "site/Globals.h"
#include "site/InstallationSettings.h"
#include "TempFolder.h"
#include "ui/FixedChild.h"
#include "ui/testing/LayoutCheck.h"

#include <gtest/gtest.h>

namespace zv::quicknet::tests {
namespace {

using ui::testing::WindowEntry;
using ui::testing::WindowHost;

// The host owns the frame, so the callers use the returned pointer without deleting it.
MDIQuicknet* start(WindowHost& host)
{
    auto* frame = host.own(new MDIQuicknet());
    frame->showFrame();
    return frame;
}

const std::vector<WindowEntry>& quicknetWindows()
{
    // The list is needed when the tests are registered, before any of them runs. It therefore
    // holds functions that build the windows later, inside the test, and not the windows
    // themselves.
    static const std::vector<WindowEntry> windows{
        {"MDIQuicknet", [](WindowHost& host) -> QWidget* { return start(host); }},
        {"frmQuicknet", [](WindowHost& host) -> QWidget* { return start(host)->panel(); }},
        {"frmKaniKekkaLis",
         [](WindowHost& host) -> QWidget* {
             auto* frame = start(host);
             // The result list is placed as a fixed child of a started frame, not shown as a
             // window of its own.
             return host.open(new frmKaniKekkaLis(frame), [frame](ui::Form* w) { ui::showFixedChild(frame, w); });
         }},
        {"frmKaniData", [](WindowHost& host) -> QWidget* { return host.show(new frmKaniData()); }},
    };
    return windows;
}

class QuicknetWindowLayout : public ::testing::TestWithParam<WindowEntry> {
protected:
    void SetUp() override
    {
        // The site and its geoid paths have to be in place before the parameter's function builds
        // a window, as that happens in the test body.
        testing_support::installSite(temp_.path(), {"簡易網試験", 9, 1000, true});
        site::writeGeoidPathFile({"/g/1.asc", "/g/2.asc", "/g/3.asc", "2011"});
    }
    // The site values are global, so they are reset for the next window's test.
    void TearDown() override { site::resetState(); }
    testing_support::TempFolder temp_;
};

TEST_P(QuicknetWindowLayout, ReadsWhole) { ui::testing::expectReadsWhole(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Quicknet, QuicknetWindowLayout, ::testing::ValuesIn(quicknetWindows()), ui::testing::entryName);

}  // namespace
}  // namespace zv::quicknet::tests
