// Every window of the Parcelmaker program reads whole (ui/testing/LayoutCheck.h). A new
// window of the program joins with one line in parcelmakerWindows().
#include "InstalledSite.h"
#include "MDIKakuti.h"
#include "parcel/forms/frmParcelmaker.h"
#include "parcel/forms/frmParcelmakerIn.h"
#include "site/Globals.h"
#include "SitePoints.h"
#include "TempFolder.h"
#include "ui/testing/LayoutCheck.h"

#include <gtest/gtest.h>

namespace zv::parcelmaker {
namespace {

using ui::testing::WindowEntry;
using ui::testing::WindowHost;

// Works on the site that SetUp installed. With it the frame's load can get past StartProgramFrame
// and make the menu; when that call returns false, parcelMenu() stays null.
MDIKakuti* start(WindowHost& host)
{
    // Held by value, since the reset would otherwise change the string before it is put back.
    const std::string programFolder = site::gs().ProgramFolder;
    site::resetState();
    site::gs().ProgramFolder = programFolder;
    auto* frame = host.own(new MDIKakuti());
    frame->showFrame();
    return frame;
}

// The plot beside the entry window needs a registered point to draw.
void registerOnePoint() { testing_support::putSitePoints({{1, "P1", 10, 20}}); }

const std::vector<WindowEntry>& parcelmakerWindows()
{
    static const std::vector<WindowEntry> windows{
        {"MDIKakuti", [](WindowHost& host) -> QWidget* { return start(host); }},
        {"frmParcelmaker", [](WindowHost& host) -> QWidget* { return start(host)->parcelMenu(); }},
        {"frmParcelmakerIn",
         [](WindowHost& host) -> QWidget* {
             // The order matters: start() resets the globals, so the point is registered after it,
             // and before the click that opens the entry window with its plot. entryWindow() is
             // read last because that click is what makes the window.
             auto* menu = start(host)->parcelMenu();
             registerOnePoint();
             menu->cmdTuika_Click();
             return menu->entryWindow();
         }},
    };
    return windows;
}

// Each table entry becomes a test with its own fixture, so its own temporary folder and newly
// installed site; a point registered for one window does not reach the next.
class ParcelmakerWindowLayout : public ::testing::TestWithParam<WindowEntry> {
protected:
    void SetUp() override { testing_support::installSite(temp_.path(), {"画地作業", 9, 1000, true}); }
    void TearDown() override { site::resetState(); }

private:
    testing_support::TempFolder temp_;
};

TEST_P(ParcelmakerWindowLayout, ReadsWhole) { ui::testing::expectReadsWhole(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Parcelmaker, ParcelmakerWindowLayout, ::testing::ValuesIn(parcelmakerWindows()),
                         ui::testing::entryName);

}  // namespace
}  // namespace zv::parcelmaker
