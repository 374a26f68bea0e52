// Every window of the route cross-section program reads whole (ui/testing/LayoutCheck.h).
// A new window of the program joins with one line in roadsectionWindows().
#include "corridor/forms/frmGR_Oudan.h"
#include "frmRoadsection.h"
#include "frmRoadsectionData.h"
#include "frmRoadsectionKeisan.h"
#include "frmRoadsectionKekkaLis.h"
#include "frmRoadsectionSeika.h"
#include "MDIRoadsection.h"
#include "RoadsectionFixture.h"
#include "route/forms/frmRoadsectionDataIn.h"
#include "route/forms/frmRoadsectionDataMak.h"
#include "route/RoadsectionResults.h"
#include "site/forms/frmKaniGosa.h"
#include "site/Globals.h"
#include "SiteWindowLayout.h"
#include "text/Files.h"
#include "ui/FixedChild.h"

#include <QComboBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace zv::roadsection {
namespace {

using ui::testing::WindowEntry;
using ui::testing::WindowHost;

// Every entry of the window list comes through here, directly or by dataMenu(), so each window is
// reached from the program's own frame by the surveyor's clicks rather than built on its own.
MDIRoadsection* start(WindowHost& host) { return testing_support::startFrame<MDIRoadsection>(host); }

// Clicks the data step and returns the menu that the click left open on the panel. The menu stays
// the panel's, so callers use the pointer but do not delete it.
frmRoadsectionData* dataMenu(WindowHost& host)
{
    auto* frame = start(host);
    frame->panel()->cmdData->click();
    return frame->panel()->dataMenu();
}

// The list is built once, on the first call, and the test suite below takes its values from it.
// The lambdas only describe how to reach a window; none runs while the list is built. Each states
// QWidget* as its return type because the windows are of different classes.
const std::vector<WindowEntry>& roadsectionWindows()
{
    static const std::vector<WindowEntry> windows{
        {"MDIRoadsection", [](WindowHost& host) -> QWidget* { return start(host); }},
        {"frmRoadsection", [](WindowHost& host) -> QWidget* { return start(host)->panel(); }},
        {"frmRoadsectionData", [](WindowHost& host) -> QWidget* { return dataMenu(host); }},
        // The route kinds of the cross-section hand entry and creation dialog, opened from
        // the data menu as the surveyor opens them.
        {"frmRoadsectionDataIn_route",
         [](WindowHost& host) -> QWidget* {
             frmRoadsectionData* menu = dataMenu(host);
             menu->cmdDataFileIn->click();
             return menu->entryWindow();
         }},
        {"frmRoadsectionDataMak_route",
         [](WindowHost& host) -> QWidget* {
             frmRoadsectionData* menu = dataMenu(host);
             // findText gives -1 for a text that is not in the box, which would leave nothing
             // selected, so this text must match the menu's item exactly, half-width kana
             // included. The choice is then passed on by calling Combo1_Click directly before the
             // conversion is started.
             menu->Combo1->setCurrentIndex(menu->Combo1->findText(QString::fromUtf8("標準ﾌｫｰﾏｯﾄ(APA)")));
             menu->Combo1_Click();
             menu->cmdSyubo->click();
             return menu->conversionWindow();
         }},
        {"frmRoadsectionKeisan",
         [](WindowHost& host) -> QWidget* {
             auto* frame = start(host);
             // The step opens it over the longitudinal results and an observation file.
             const std::filesystem::path site = site::gs().GenbaFolder;
             // The calculation step looks for the longitudinal results first and for an
             // observation file second. With either one gone it shows an error box and opens no
             // dialog, so both files must be written before the click.
             text::atomicWriteLines(site / route::kRoadprofileKekkaFile,
                                    {"県道１号", route::kekkaSavRow("NO.1", 20, 24.85, 25.0)});
             // The header lines alone are enough: the step only asks whether the file is there,
             // and this entry never starts the calculation.
             text::atomicWriteLines(site / route::bas_RoadsectionDataFile::kRouteHandFile,
                                    route::bas_RoadsectionDataFile::handHeaderLines(1, "作業", "県道１号"));
             frame->panel()->cmdKeisan->click();
             return frame->panel()->computeDialog();
         }},
        {"frmRoadsectionKekkaLis",
         [](WindowHost& host) -> QWidget* {
             auto* frame = start(host);
             frame->panel()->cmdKekka->click();
             return frame->panel()->resultsList();
         }},
        {"frmRoadsectionSeika",
         [](WindowHost& host) -> QWidget* {
             auto* frame = start(host);
             frame->panel()->cmdKekka->click();
             // Index 5 is the last entry, the results table. It opens a dialog of its own and
             // needs no results file until the table is made, so none is written here.
             frame->panel()->resultsList()->List1_Click(5);
             return frame->panel()->resultsList()->tableDialog();
         }},
        // The section graphics from the step panel, showing the first route section.
        {"frmGR_Oudan_route",
         [](WindowHost& host) -> QWidget* {
             auto* frame = start(host);
             // One complete station: its line, three points at -5, 0 and 6, the station end and
             // the file end. The point at 0 carries the same 24.85 and 25.0 as the station line.
             // The file must be there before cmdGKS is clicked, because without results the window
             // closes again and graphicsWindow() is null.
             text::atomicWriteLines(std::filesystem::path(site::gs().GenbaFolder) / route::kRoadsectionKekkaFile,
                                    {"県道１号", route::roadsectionStationLine("NO.1", 20, 24.85, 25.0),
                                     route::roadsectionPointLine(-5, 23.5, 0, "AS"),
                                     route::roadsectionPointLine(0, 24.85, 25.0, ""),
                                     route::roadsectionPointLine(6, 24.1, 0, "CO"), route::kRoadsectionStationEnd,
                                     route::kRoadsectionEndLine});
             frame->panel()->cmdGKS->click();
             corridor::forms::frmGR_Oudan* w = frame->panel()->graphicsWindow();
             // A window that did not open is handed back as null instead of being clicked through
             // a null pointer.
             if (w)
                 w->cmdHyouzi->click();
             return w;
         }},
    };
    return windows;
}

// The site's work name is all this program adds to the shared layout fixture.
class RoadsectionWindowLayout : public testing_support::SiteWindowLayout {
protected:
    RoadsectionWindowLayout() : SiteWindowLayout("横断測量の作業名") {}
};

TEST_P(RoadsectionWindowLayout, ReadsWhole) { ui::testing::expectReadsWhole(GetParam()); }

// One test is made for each entry of the list, named by entryName, so a failure points at the
// window concerned.
INSTANTIATE_TEST_SUITE_P(Roadsection, RoadsectionWindowLayout, ::testing::ValuesIn(roadsectionWindows()),
                         ui::testing::entryName);

}  // namespace
}  // namespace zv::roadsection
