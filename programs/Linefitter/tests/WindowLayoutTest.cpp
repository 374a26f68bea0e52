// Every window of the Linefitter program reads whole (ui/testing/LayoutCheck.h). A new
// window of the program joins with one line in linefitterWindows().
#include "frmLinefitterData.h"
#include "InstalledSite.h"
#include "MDILinefitter.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "ui/testing/LayoutCheck.h"

#include <gtest/gtest.h>

namespace zv::linefitter {
namespace {

using ui::testing::WindowEntry;
using ui::testing::WindowHost;

// Gives each entry a frame started on freshly reset globals, so that no window depends on the one
// tested before it.
MDILinefitter* start(WindowHost& host)
{
    // The folder is copied into a string of its own before resetState() and put back after it, so
    // it outlasts the reset and is in place before the frame is made.
    const std::string programFolder = site::gs().ProgramFolder;
    site::resetState();
    site::gs().ProgramFolder = programFolder;
    auto* frame = host.own(new MDILinefitter());
    frame->showFrame();
    return frame;
}

const std::vector<WindowEntry>& linefitterWindows()
{
    // The table holds functions, not windows: googletest reads it while registering tests, before
    // any SetUp has installed a site.
    static const std::vector<WindowEntry> windows{
        {"MDILinefitter", [](WindowHost& host) -> QWidget* { return start(host); }},
        {"frmLinefitter", [](WindowHost& host) -> QWidget* { return start(host)->stepPanel(); }},
        {"frmLinefitterData",
         [](WindowHost& host) -> QWidget* {
             // The frame comes first because the data window is built on its step panel.
             auto* frame = start(host);
             return host.show(new frmLinefitterData(frame->stepPanel()));
         }},
    };
    return windows;
}

class LinefitterWindowLayout : public ::testing::TestWithParam<WindowEntry> {
protected:
    void SetUp() override { testing_support::installSite(temp_.path(), {"回帰", 9, 1000, true}); }
    // Runs before temp_ is destroyed, so the globals are reset while the site folder still exists.
    void TearDown() override { site::resetState(); }

private:
    testing_support::TempFolder temp_;
};

TEST_P(LinefitterWindowLayout, ReadsWhole) { ui::testing::expectReadsWhole(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Linefitter, LinefitterWindowLayout, ::testing::ValuesIn(linefitterWindows()),
                         ui::testing::entryName);

}  // namespace
}  // namespace zv::linefitter
