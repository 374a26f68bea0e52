// Every window of the dam sediment program reads whole (ui/testing/LayoutCheck.h).
// A new window of the program joins with one line in damsedimentWindows().
#include "frmDamsediment.h"
#include "frmDamsedimentData.h"
#include "frmDamsedimentKeisan.h"
#include "hydraulics/forms/frmGR_K_HA.h"
#include "MDIDamsediment.h"
#include "site/Globals.h"
#include "SiteWindowLayout.h"
#include "text/Files.h"

#include <gtest/gtest.h>

namespace zv::damsediment {
namespace {

using ui::testing::WindowEntry;
using ui::testing::WindowHost;

// Each factory below goes through this first: the panel and its child windows are reached from the
// started frame, so nothing can be clicked before it.
MDIDamsediment* start(WindowHost& host) { return testing_support::startFrame<MDIDamsediment>(host); }

// Takes the folder from the site globals at the moment of the call, so the entries that use it
// start the frame first and write afterwards.
void putCalculated()
{
    const std::string site = site::gs().GenbaFolder;
    text::atomicWriteLines(text::sitePath(site, "DamsedimentData.dat"),
                           {"         ※※  砂防ダム貯砂量データ作成  ※※     [ DamsedimentData.dat ]",
                            "作業名 ： 砂防ダム", "     0,    水  位  摘  要", "     1,   105.000, HWL       ,",
                            "     2,   104.000,           ,", "     3,,,,*** DATA END ***"});
    text::atomicWriteLines(text::sitePath(site, "Damsediment_HV.dat"),
                           {"0,0,0,\"B\"", "1,700,1100,\"\"", "2,900,2200,\"HWL\"", ",,,"});
}

const std::vector<WindowEntry>& damsedimentWindows()
{
    // A function-local static is built on the first call, so the suite registration at namespace
    // scope does not depend on the initialisation order of other globals. The lambdas are merely
    // stored here; a window is created when a test runs its entry.
    static const std::vector<WindowEntry> windows{
        {"MDIDamsediment", [](WindowHost& host) -> QWidget* { return start(host); }},
        {"frmDamsediment", [](WindowHost& host) -> QWidget* { return start(host)->panel(); }},
        {"frmDamsedimentData",
         [](WindowHost& host) -> QWidget* {
             auto* frame = start(host);
             frame->panel()->cmdData->click();
             return frame->panel()->dataWindow();
         }},
        {"frmDamsedimentKeisan",
         [](WindowHost& host) -> QWidget* {
             auto* frame = start(host);
             // Both files have to be in the site folder before the click, because the window under
             // test is opened by it.
             putCalculated();
             frame->panel()->cmdKeisan->click();
             return frame->panel()->calculationWindow();
         }},
        // The dam's two storage-effect curves.
        {"frmGR_K_HA",
         [](WindowHost& host) -> QWidget* {
             auto* frame = start(host);
             putCalculated();
             frame->panel()->cmdHV->click();
             return frame->panel()->curveWindow();
         }},
    };
    return windows;
}

class DamsedimentWindowLayout : public testing_support::SiteWindowLayout {
protected:
    DamsedimentWindowLayout() : SiteWindowLayout("砂防ダムの作業") {}
};

// One test per table entry; entryName supplies the name it is reported under, so the entries need
// distinct names.
TEST_P(DamsedimentWindowLayout, ReadsWhole) { ui::testing::expectReadsWhole(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Damsediment, DamsedimentWindowLayout, ::testing::ValuesIn(damsedimentWindows()),
                         ui::testing::entryName);

}  // namespace
}  // namespace zv::damsediment
