// Every window of the route longitudinal program reads whole (ui/testing/LayoutCheck.h),
// opened as the surveyor opens it. A new window of the program joins with one line in
// roadprofileWindows().
#include "corridor/forms/frmGR_Oudan.h"
#include "frmJyudanKekkaLis.h"
#include "frmRoadprofile.h"
#include "frmRoadprofileData.h"
#include "frmRoadprofileSeikaData.h"
#include "frmRoadprofileSyuboData.h"
#include "InstalledSite.h"
#include "LongitudinalSurveys.h"
#include "MDIRoadprofile.h"
#include "route/forms/frmRoadprofileKeisan.h"
#include "SectionResultSamples.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "ui/testing/LayoutCheck.h"

#include <gtest/gtest.h>

namespace zv::roadprofile {
namespace {

using ui::testing::WindowEntry;
using ui::testing::WindowHost;

MDIRoadprofile* start(WindowHost& host)
{
    auto* frame = host.own(new MDIRoadprofile());
    frame->showFrame();
    return frame;
}

const std::vector<WindowEntry>& roadprofileWindows()
{
    static const std::vector<WindowEntry> windows{
        {"MDIRoadprofile", [](WindowHost& host) -> QWidget* { return start(host); }},
        {"frmRoadprofile", [](WindowHost& host) -> QWidget* { return start(host)->menu(); }},
        {"frmRoadprofileData",
         [](WindowHost& host) -> QWidget* {
             frmRoadprofile* panel = start(host)->menu();
             panel->cmdData->click();
             return panel->dataMenu();
         }},
        {"frmJyudanKekkaLis",
         [](WindowHost& host) -> QWidget* {
             frmRoadprofile* panel = start(host)->menu();
             panel->cmdSyubo->click();
             return panel->resultsList();
         }},
        // The computation dialog in its direct kind, from the step panel over a field book.
        {"frmRoadprofileKeisan",
         [](WindowHost& host) -> QWidget* {
             frmRoadprofile* panel = start(host)->menu();
             route::testing::directRoute().write(site::gs().GenbaFolder);
             panel->cmdKeisan->click();
             return panel->computation();
         }},
        // The route longitudinal profile from the step panel, in the route variant.
        {"frmGR_Oudan_route",
         [](WindowHost& host) -> QWidget* {
             testing_support::writeProfileResults(site::siteFolder(), "RoadprofileKekka.sav",
                                                  {{"BM1", 0.0, 30.0}, {"NO.1", 20.0, 30.8}, {"", 31.5, 31.1},
                                                   {"NO.2", 40.0, 29.6}, {"NO.3", 60.0, 28.9}, {"BM2", 72.0, 29.4}});
             frmRoadprofile* panel = start(host)->menu();
             panel->cmdGKS->click();
             corridor::forms::frmGR_Oudan* w = panel->graphics();
             if (w)
                 w->cmdHyouzi->click();
             return w;
         }},
        // The entry windows are modal over the data menu; shown here on their own.
        {"frmRoadprofileSyuboData", [](WindowHost& host) -> QWidget* { return host.show(new frmRoadprofileSyuboData()); }},
        {"frmRoadprofileSeikaData", [](WindowHost& host) -> QWidget* { return host.show(new frmRoadprofileSeikaData()); }},
    };
    return windows;
}

class RoadprofileWindowLayout : public ::testing::TestWithParam<WindowEntry> {
protected:
    void SetUp() override
    {
        testing_support::installSite(temp_.path(), {"縦断測量の作業名", 9, 1000, true});
        site::bas_GenbaKanri::ReadCurrentSite();
    }
    void TearDown() override { site::resetState(); }

private:
    testing_support::TempFolder temp_;
};

TEST_P(RoadprofileWindowLayout, ReadsWhole) { ui::testing::expectReadsWhole(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Roadprofile, RoadprofileWindowLayout, ::testing::ValuesIn(roadprofileWindows()),
                         ui::testing::entryName);

}  // namespace
}  // namespace zv::roadprofile
