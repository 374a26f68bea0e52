// Every window of the non-uniform flow program reads whole (ui/testing/LayoutCheck.h).
// A new window of the program joins with one line in varflowcalcWindows().
#include "corridor/forms/frmGR_Oudan.h"
#include "frmVarflowcalc.h"
#include "frmVarflowcalc_Q_Data.h"
#include "frmVarflowcalc_toKyorihyo.h"
#include "frmVarflowcalcData.h"
#include "frmVarflowcalcKeisan.h"
#include "InstalledSite.h"
#include "MDIVarflowcalc.h"
#include "river/KyorihyoFile.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "text/Files.h"
#include "ui/testing/LayoutCheck.h"

#include <QProgressBar>
#include <QPushButton>

#include <gtest/gtest.h>

namespace zv::varflowcalc::tests {
namespace {

using ui::testing::WindowEntry;
using ui::testing::WindowHost;

// Read from the global site state at each call and not kept, so it follows the site that SetUp
// reads for the running case.
std::filesystem::path siteFolder() { return site::gs().GenbaFolder; }

// One river section as the entry grid writes it, and its marker.
void writeRiver()
{
    // The points go down from 15 to 10 at distance 0, across to 10 and up to 15 again, which gives
    // a channel 10 wide and 5 deep.
    text::atomicWriteLines(siteFolder() / "RivsectionKekka.sav",
                           {"試験川", "No.0         ,     0.000,         ,         ,         ,", "63,         0,        15",
                            "  ,         0,        15", "  ,         0,        10", "  ,        10,        10",
                            "  ,        10,        15", "63,        10,        15", "99,          ,",
                            ",,,,,,,,,*** DATA END ***"});
    // The marker repeats the name No.0 and the river name of the section file above, so that both
    // describe the same section.
    river::MarkerCells c;
    c.name = "No.0";
    c.numbers = {"0", "0", "15", "15", "10", "0", "0", "15", "12", "500", "0.04", "10"};
    c.flag = "0";
    river::writeMarkerTable(siteFolder(), "不等流試験", "試験川", {c});
}

MDIVarflowcalc* start(WindowHost& host)
{
    // The host owns the frame, so the openers below can return windows that hang on it without
    // deleting anything themselves.
    auto* frame = host.own(new MDIVarflowcalc());
    frame->showFrame();
    return frame;
}

const std::vector<WindowEntry>& varflowcalcWindows()
{
    // GoogleTest reads this list before a SetUp has run, so building it must not touch the site.
    // The openers are stored here and do their work when a case calls them.
    static const std::vector<WindowEntry> windows{
        {"MDIVarflowcalc", [](WindowHost& host) -> QWidget* { return start(host); }},
        {"frmVarflowcalc", [](WindowHost& host) -> QWidget* { return start(host)->menu(); }},
        {"frmVarflowcalcData",
         [](WindowHost& host) -> QWidget* {
             frmVarflowcalc* menu = start(host)->menu();
             menu->cmdData->click();
             return menu->dataMenu();
         }},
        // The conditions with the progress bar of a run showing.
        {"frmVarflowcalcKeisan",
         [](WindowHost& host) -> QWidget* {
             frmVarflowcalc* menu = start(host)->menu();
             menu->cmdKeisan->click();
             frmVarflowcalcKeisan* k = menu->conditionsWindow();
             // A window that did not open is returned as null, without a step on its bar.
             if (k)
                 k->ProgressBar1->setVisible(true);
             return k;
         }},
        // The discharge window with the station list of the site's sections.
        {"frmVarflowcalc_Q_Data",
         [](WindowHost& host) -> QWidget* {
             start(host);
             // The section files are written before the window is created, so that they are there
             // when it loads.
             writeRiver();
             return host.show(new frmVarflowcalc_Q_Data());
         }},
        {"frmVarflowcalc_toKyorihyo",
         [](WindowHost& host) -> QWidget* {
             frmVarflowcalc* menu = start(host)->menu();
             writeRiver();
             // The result names the same station, No.0, as the section and its marker, and has to
             // be in place before the click opens the window.
             text::atomicWriteLines(siteFolder() / "VarflowcalcKekka.sav", {"\"No.0      \",11.646,20,0.03"});
             menu->cmdKyorihyou->click();
             return menu->transferWindow();
         }},
        // The section graphics from the data menu, showing a river section.
        {"frmGR_Oudan",
         [](WindowHost& host) -> QWidget* {
             frmVarflowcalc* menu = start(host)->menu();
             writeRiver();
             menu->cmdData->click();
             frmVarflowcalcData* data = menu->dataMenu();
             if (!data)
                 return nullptr;
             // The graphics window is reached through the data menu, so each step needs the window
             // opened by the step before it.
             data->cmdOudanGR->click();
             corridor::forms::frmGR_Oudan* w = data->graphics();
             if (w)
                 w->cmdHyouzi->click();
             return w;
         }},
    };
    return windows;
}

class VarflowcalcWindowLayout : public testing_support::TempFolderTest,
                                public ::testing::WithParamInterface<WindowEntry> {
protected:
    void SetUp() override
    {
        // The installation is laid out first, because reading the current site depends on it.
        testing_support::installSite(folder() / "inst", {"不等流試験", 9, 1000, true});
        site::bas_GenbaKanri::ReadCurrentSite();
    }
    // The site state is global and outlives the fixture, so it is reset before the next case
    // installs its own.
    void TearDown() override { site::resetState(); }
};

TEST_P(VarflowcalcWindowLayout, ReadsWhole) { ui::testing::expectReadsWhole(GetParam()); }

// Each entry of the list becomes a case of its own, named by entryName, so a failure points to one
// window.
INSTANTIATE_TEST_SUITE_P(Varflowcalc, VarflowcalcWindowLayout, ::testing::ValuesIn(varflowcalcWindows()),
                         ui::testing::entryName);

}  // namespace
}  // namespace zv::varflowcalc::tests
