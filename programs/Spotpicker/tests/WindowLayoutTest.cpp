// Every window of the spot-height extraction program reads whole (ui/testing/LayoutCheck.h).
// A new window of the program joins with one line in spotpickerWindows().
#include "contour/SpotHeightRanges.h"
#include "frmHeight.h"
#include "frmSpotpicker.h"
#include "MDISpotpicker.h"
#include "site/Globals.h"
#include "SiteWindowLayout.h"
#include "ui/testing/LayoutCheck.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace zv::spotpicker {
namespace {

using ui::testing::WindowEntry;
using ui::testing::WindowHost;

MDISpotpicker* start(WindowHost& host) { return testing_support::startFrame<MDISpotpicker>(host); }

const std::vector<WindowEntry>& spotpickerWindows()
{
    // The entries hold functions, so building the list for test registration opens no window; each
    // runs only when its own test calls it.
    static const std::vector<WindowEntry> windows{
        {"MDISpotpicker", [](WindowHost& host) -> QWidget* { return start(host); }},
        {"frmSpotpicker", [](WindowHost& host) -> QWidget* { return start(host)->menu(); }},
        {"frmHeight",
         [](WindowHost& host) -> QWidget* {
             // cmdSankaku_Click looks for this file and shows a message box instead of the dialog
             // when it is missing, so it is written before the click. GenbaFolder must already be
             // set here, ahead of start().
             contour::writeSpotHeightRanges(site::gs().GenbaFolder, "標高点の作業名", {{"1", "10"}});
             frmSpotpicker* menu = start(host)->menu();
             menu->cmdSankaku->click();
             // dialog() gives nullptr unless the click really loaded the window.
             return menu->dialog();
         }},
    };
    return windows;
}

class SpotpickerWindowLayout : public testing_support::SiteWindowLayout {
protected:
    SpotpickerWindowLayout() : SiteWindowLayout("標高点の作業名") {}
};

TEST_P(SpotpickerWindowLayout, ReadsWhole) { ui::testing::expectReadsWhole(GetParam()); }

// Makes one ReadsWhole test per window entry, named through entryName.
INSTANTIATE_TEST_SUITE_P(Spotpicker, SpotpickerWindowLayout, ::testing::ValuesIn(spotpickerWindows()),
                         ui::testing::entryName);

}  // namespace
}  // namespace zv::spotpicker
