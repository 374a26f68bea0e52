// Every window of the indirect longitudinal program reads whole (ui/testing/LayoutCheck.h).
// A new window of the program joins with one line in indiprofileWindows().
#include "corridor/forms/frmGR_Oudan.h"
#include "fieldbook/forms/frmT_NamaDataLis.h"
#include "frmIndiprofile.h"
#include "frmIndiprofileData.h"
#include "frmIndiprofileDataIn.h"
#include "frmTS_JyuKekkaLis.h"
#include "frmTS_JyuKititen.h"
#include "frmTS_JyuKititenData.h"
#include "MDIIndiprofile.h"
#include "SectionResultSamples.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "ui/testing/LayoutCheck.h"

#include <gtest/gtest.h>

namespace zv::indiprofile {
namespace {

using ui::testing::WindowEntry;
using ui::testing::WindowHost;

// Each entry pairs a window's name with a function that builds it. Listing the entries builds no
// window: the functions are only stored here, and being a local static the table is filled on the
// first call, whatever the order of static initialisation.
const std::vector<WindowEntry>& indiprofileWindows()
{
    static const std::vector<WindowEntry> windows{
        {"frmTS_JyuKititenData", [](WindowHost& host) -> QWidget* { return host.show(new frmTS_JyuKititenData()); }},
        {"frmIndiprofile", [](WindowHost& host) -> QWidget* { return host.show(new frmIndiprofile(nullptr)); }},
        {"frmTS_JyuKititen", [](WindowHost& host) -> QWidget* { return host.show(new frmTS_JyuKititen()); }},
        {"frmIndiprofileData", [](WindowHost& host) -> QWidget* { return host.show(new frmIndiprofileData(nullptr)); }},
        {"frmIndiprofileDataIn", [](WindowHost& host) -> QWidget* { return host.show(new frmIndiprofileDataIn()); }},
        {"frmTS_JyuKekkaLis", [](WindowHost& host) -> QWidget* { return host.show(new frmTS_JyuKekkaLis()); }},
        {"frmIndiprofileNamaDataLis", [](WindowHost& host) -> QWidget* {
             // A form class shared with other surveys; the kind makes it this program's window,
             // and the entry carries that window's object name instead of the class name.
             return host.show(new fieldbook::forms::frmT_NamaDataLis(fieldbook::forms::frmT_NamaDataLis::Kind::Indiprofile));
         }},
        // The longitudinal graphics from the step panel, showing the indirect results.
        {"frmGR_Oudan", [](WindowHost& host) -> QWidget* {
             // The results must exist before the graphics step is clicked, because without them
             // the step shows an error box and closes the graphics again. The point at 31.5 has no
             // name, so an unnamed point is laid out too.
             testing_support::writeProfileResults(site::siteFolder(), "IndiprofileKekka.sav",
                                                  {{"BM1", 0.0, 30.0}, {"NO.1", 20.0, 33.8}, {"", 31.5, 36.1},
                                                   {"NO.2", 40.0, 34.6}, {"NO.3", 60.0, 31.6}, {"NO.4", 80.0, 27.9},
                                                   {"NO.5", 100.0, 29.4}, {"BM2", 112.0, 30.2}});
             auto* panel = static_cast<frmIndiprofile*>(host.show(new frmIndiprofile(nullptr)));
             panel->cmdGKS->click();
             // Null when the step left no graphics open; the drawing click is then skipped and
             // null is returned.
             corridor::forms::frmGR_Oudan* w = panel->graphics();
             if (w)
                 w->cmdHyouzi->click();
             return w;
         }},
    };
    return windows;
}

class IndiprofileWindowLayout : public ::testing::TestWithParam<WindowEntry> {
protected:
    void SetUp() override
    {
        // The reset comes first, since it would wipe the folder and work name set below.
        site::resetState();
        site::gs().GenbaFolder = temp_.path().string() + "/";
        site::gs().WorkName = "間接縦断測量の作業名";
    }
    void TearDown() override { site::resetState(); }

private:
    // Made afresh for each test and destroyed after TearDown, so the global state is reset while
    // the folder still exists.
    testing_support::TempFolder temp_;
};

TEST_P(IndiprofileWindowLayout, ReadsWhole) { ui::testing::expectReadsWhole(GetParam()); }

// GoogleTest needs the generated names to be unique, so two entries must not share one.
INSTANTIATE_TEST_SUITE_P(Indiprofile, IndiprofileWindowLayout, ::testing::ValuesIn(indiprofileWindows()),
                         ui::testing::entryName);

}  // namespace
}  // namespace zv::indiprofile
