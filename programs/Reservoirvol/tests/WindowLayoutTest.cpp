// Every window of the reservoir capacity program reads whole (ui/testing/LayoutCheck.h).
// A new window of the program joins with one line in reservoirvolWindows().
#include "frmReservoirvol.h"
#include "frmReservoirvolData.h"
#include "frmReservoirvolKeisan.h"
#include "hydraulics/forms/frmGR_K_HA.h"
#include "MDIReservoirvol.h"
#include "site/Globals.h"
#include "SiteWindowLayout.h"
#include "text/Files.h"

#include <gtest/gtest.h>

namespace zv::reservoirvol {
namespace {

using ui::testing::WindowEntry;
using ui::testing::WindowHost;

// Gives each entry below a frame of its own on the test's host, so no case depends on windows
// another one left open.
MDIReservoirvol* start(WindowHost& host) { return testing_support::startFrame<MDIReservoirvol>(host); }

// Puts the two site files in place that stand for a finished calculation: the typed water levels
// and the computed H-V table. Entries call it after start() and before the click that opens their
// window.
void putCalculated()
{
    const std::string site = site::gs().GenbaFolder;
    text::atomicWriteLines(text::sitePath(site, "ReservoirvolData.dat"),
                           {"         ※※  貯水容量データ作成  ※※     [ ReservoirvolData.dat ]", "作業名 ： 貯水池",
                            "     0,    水  位  摘  要", "     1,   110.000, HWL                 ,",
                            "     2,   105.000,                     ,", "     3,,,,*** DATA END ***"});
    // Each line holds a level, a capacity and a quoted remark: 0 at level 100, 12500.5 at 105 and
    // 48000.25 at 110, with a line of empty items closing the table.
    text::atomicWriteLines(text::sitePath(site, "Reservoirvol_HV.dat"),
                           {"100,0,\"\"", "105,12500.5,\"\"", "110,48000.25,\"HWL\"", ",,"});
}

const std::vector<WindowEntry>& reservoirvolWindows()
{
    // Built once, at the first call, and handed out by reference. An entry pairs a name with a
    // function that opens the window and returns the widget to examine.
    static const std::vector<WindowEntry> windows{
        {"MDIReservoirvol", [](WindowHost& host) -> QWidget* { return start(host); }},
        {"frmReservoirvol", [](WindowHost& host) -> QWidget* { return start(host)->panel(); }},
        {"frmReservoirvolData",
         [](WindowHost& host) -> QWidget* {
             auto* frame = start(host);
             // The window is opened through the panel's own button, as a user would, and then
             // fetched from the panel.
             frame->panel()->cmdData->click();
             return frame->panel()->dataWindow();
         }},
        {"frmReservoirvolKeisan",
         [](WindowHost& host) -> QWidget* {
             auto* frame = start(host);
             putCalculated();
             frame->panel()->cmdKeisan->click();
             return frame->panel()->calculationWindow();
         }},
        // The reservoir's H-V curve.
        {"frmGR_K_HA",
         [](WindowHost& host) -> QWidget* {
             auto* frame = start(host);
             putCalculated();
             frame->panel()->cmdHV->click();
             return frame->panel()->curveWindow();
         }},
        // The curve drawn, up to a capacity whose axis number is six digits long.
        {"frmGR_K_HA_drawn",
         [](WindowHost& host) -> QWidget* {
             auto* frame = start(host);
             putCalculated();
             // Replaces only the H-V table, so it has to follow putCalculated(), which would
             // overwrite it. The levels stay at 100, 105 and 110 while the top capacity rises from
             // 48000.25 to 298000.25.
             text::atomicWriteLines(text::sitePath(site::gs().GenbaFolder, "Reservoirvol_HV.dat"),
                                    {"100,0,\"\"", "105,120500.5,\"\"", "110,298000.25,\"HWL\"", ",,"});
             frame->panel()->cmdHV->click();
             auto* curve = frame->panel()->curveWindow();
             // This second click is what sets the entry apart from frmGR_K_HA, which examines the
             // window as it opens.
             curve->cmdHyouzi->click();
             return curve;
         }},
    };
    return windows;
}

class ReservoirvolWindowLayout : public testing_support::SiteWindowLayout {
protected:
    ReservoirvolWindowLayout() : SiteWindowLayout("貯水池の作業") {}
};

TEST_P(ReservoirvolWindowLayout, ReadsWhole) { ui::testing::expectReadsWhole(GetParam()); }

// Runs ReadsWhole once for each entry, with entryName supplying the test's name.
INSTANTIATE_TEST_SUITE_P(Reservoirvol, ReservoirvolWindowLayout, ::testing::ValuesIn(reservoirvolWindows()),
                         ui::testing::entryName);

}  // namespace
}  // namespace zv::reservoirvol
