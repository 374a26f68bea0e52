// Every window of the Area program reads whole (ui/testing/LayoutCheck.h). A new window
// of the program joins with one line in areaWindows().
#include "frmAreaKeisan.h"
#include "frmArea計算.h"
#include "InstalledSite.h"
#include "MDIArea.h"
#include "parcel/forms/frmAreaKeisanPage.h"
#include "parcel/forms/frmParcelmaker.h"
#include "parcel/forms/frmParcelmakerIn.h"
#include "site/Globals.h"
#include "SitePoints.h"
#include "TempFolder.h"
#include "ui/testing/LayoutCheck.h"

#include <gtest/gtest.h>

namespace zv::area {
namespace {

using ui::testing::WindowEntry;
using ui::testing::WindowHost;

// The program folder is carried across the reset, and this must happen before the frame is
// created, so that each window starts from fresh globals.
MDIArea* start(WindowHost& host)
{
    const std::string programFolder = site::gs().ProgramFolder;
    site::resetState();
    site::gs().ProgramFolder = programFolder;
    auto* frame = host.own(new MDIArea());
    frame->showFrame();
    return frame;
}

MDIArea* withSteps(WindowHost& host)
{
    auto* frame = start(host);
    frame->Ari_Click();
    return frame;
}

// The plot beside the entry window needs a registered point to draw.
void registerOnePoint() { testing_support::putSitePoints({{1, "P1", 10, 20}}); }

// Holds recipes, not windows: the test framework reads this table while registering tests, and a
// lambda opens its window only when its test body runs, after SetUp has installed the site.
const std::vector<WindowEntry>& areaWindows()
{
    static const std::vector<WindowEntry> windows{
        {"MDIArea", [](WindowHost& host) -> QWidget* { return start(host); }},
        {"frmArea計算", [](WindowHost& host) -> QWidget* { return start(host)->chooser(); }},
        {"frmAreaKeisan", [](WindowHost& host) -> QWidget* { return withSteps(host)->stepPanel(); }},
        {"frmAreaKeisan2",
         [](WindowHost& host) -> QWidget* {
             auto* frame = start(host);
             frame->Nasi_Click();
             return frame->quickGrid();
         }},
        {"frmParcelmaker",
         [](WindowHost& host) -> QWidget* {
             auto* frame = withSteps(host);
             frame->stepPanel()->cmdData_Click();
             return frame->parcelMenu();
         }},
        {"frmAreaKeisanPage",
         [](WindowHost& host) -> QWidget* {
             // Opened directly, because the panel's cmdKeisan_Click shows a message instead of the
             // settings when there is no parcel file.
             auto* frame = withSteps(host);
             frame->showSettings();
             return frame->settingsWindow();
         }},
        {"frmParcelmakerIn",
         [](WindowHost& host) -> QWidget* {
             auto* frame = withSteps(host);
             // The point must be registered before cmdTuika_Click opens the entry window and its
             // plot. That click also works without a parcel file.
             registerOnePoint();
             frame->stepPanel()->cmdData_Click();
             frame->parcelMenu()->cmdTuika_Click();
             return frame->parcelEntry();
         }},
    };
    return windows;
}

// The framework creates a new fixture object per window, so each one gets its own temporary folder
// and site.
class AreaWindowLayout : public ::testing::TestWithParam<WindowEntry> {
protected:
    void SetUp() override { testing_support::installSite(temp_.path(), {"面積作業", 9, 1000, true}); }
    // Runs before temp_ is destroyed, so the globals are reset while the site folder still exists.
    void TearDown() override { site::resetState(); }

private:
    testing_support::TempFolder temp_;
};

TEST_P(AreaWindowLayout, ReadsWhole) { ui::testing::expectReadsWhole(GetParam()); }

// entryName supplies the last part of each test's name, which must be unique within the suite.
INSTANTIATE_TEST_SUITE_P(Area, AreaWindowLayout, ::testing::ValuesIn(areaWindows()), ui::testing::entryName);

}  // namespace
}  // namespace zv::area
