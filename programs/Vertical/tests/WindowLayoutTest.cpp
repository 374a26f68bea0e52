// Every window of the Vertical program reads whole (ui/testing/LayoutCheck.h). A new window
// of the program joins with one line in verticalWindows(); the data window is checked with
// the windows of lib/control/forms.
#include "frmVertical_Kekka.h"
#include "InstalledSite.h"
#include "MDI_Vertical.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "ui/testing/LayoutCheck.h"

#include <gtest/gtest.h>

namespace zv::vertical {
namespace {

using ui::testing::WindowEntry;
using ui::testing::WindowHost;

// Gives each entry a frame built on freshly reset state, so nothing a previous window left in the
// globals carries over.
MDI_Vertical* start(WindowHost& host)
{
    // Copied by value before the reset and put back after it, so the new frame finds the same
    // program folder whatever resetState clears.
    const std::string programFolder = site::gs().ProgramFolder;
    site::resetState();
    site::gs().ProgramFolder = programFolder;
    auto* frame = host.own(new MDI_Vertical());
    frame->showFrame();
    return frame;
}

// googletest reads this list while it registers the tests, before a SetUp has run, so the entries
// hold callables and a window is built only when its callable is run.
const std::vector<WindowEntry>& verticalWindows()
{
    static const std::vector<WindowEntry> windows{
        {"MDI_Vertical", [](WindowHost& host) -> QWidget* { return start(host); }},
        {"frmVertical", [](WindowHost& host) -> QWidget* { return start(host)->frmVertical(); }},
        {"frmVertical_Kekka",
         [](WindowHost& host) -> QWidget* {
             auto* frame = start(host);
             frame->frmVertical()->cmdKekka_Click();
             return frame->childWindow<frmVertical_Kekka>();
         }},
        {"frmVertical2",
         [](WindowHost& host) -> QWidget* {
             auto* frame = start(host);
             frame->Nasi_Click();
             return frame->singlePointWindow();
         }},
    };
    return windows;
}

// googletest makes a new fixture per entry, so each window gets its own folder. TearDown runs
// before temp_ is destroyed, so the state is reset first.
class VerticalWindowLayout : public ::testing::TestWithParam<WindowEntry> {
protected:
    void SetUp() override { testing_support::installSite(temp_.path(), {"高低作業", 9, 1000, true}); }
    void TearDown() override { site::resetState(); }

private:
    testing_support::TempFolder temp_;
};

TEST_P(VerticalWindowLayout, ReadsWhole) { ui::testing::expectReadsWhole(GetParam()); }

// googletest needs the names from entryName to be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Vertical, VerticalWindowLayout, ::testing::ValuesIn(verticalWindows()),
                         ui::testing::entryName);

}  // namespace
}  // namespace zv::vertical
