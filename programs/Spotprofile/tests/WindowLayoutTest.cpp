// Every window of the spot-height profile program reads whole (ui/testing/LayoutCheck.h).
// A new window of the program joins with one line in spotprofileWindows().
#include "contour/BreakLineFile.h"
#include "contour/forms/frmKessenData.h"
#include "contour/SpotHeightRanges.h"
#include "frmRD_Pran.h"
#include "frmSpotprofile.h"
#include "MDISpotprofile.h"
#include "plot/frmGR_Kakuti.h"
#include "site/forms/frmKaniGosa.h"
#include "site/Globals.h"
#include "site/TrvFile.h"
#include "SiteWindowLayout.h"
#include "SpotprofileFixture.h"
#include "ui/MdiFrame.h"
#include "ui/testing/LayoutCheck.h"

#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

namespace zv::spotprofile {
namespace {

using ui::testing::WindowEntry;
using ui::testing::WindowHost;

MDISpotprofile* start(WindowHost& host) { return testing_support::startFrame<MDISpotprofile>(host); }

// Each entry opens one window when its function is called. Building the table therefore needs no
// site and no application window, which matters because the test names are made from it before a
// test runs.
const std::vector<WindowEntry>& spotprofileWindows()
{
    // Static, so that the pointer outlives the dialog it is handed to and the lambda can use it
    // without a capture.
    static QPointer<site::forms::frmKaniGosa> list;
    static const std::vector<WindowEntry> windows{
        {"MDISpotprofile", [](WindowHost& host) -> QWidget* { return start(host); }},
        {"frmSpotprofile", [](WindowHost& host) -> QWidget* { return start(host)->menu(); }},
        {"frmSpotprofileZu",
         [](WindowHost& host) -> QWidget* {
             // The drawing menu exists only after its button was clicked, so the entry goes
             // through the step menu.
             frmSpotprofile* menu = start(host)->menu();
             menu->cmdJyuOudan->click();
             return menu->drawingMenu();
         }},
        {"frmRD_Pran",
         [](WindowHost& host) -> QWidget* {
             // The dialog closes itself when the site has no centreline, and there would be no
             // window left to check.
             route::writeAxialineRecords(site::gs().GenbaFolder, testing::northLine());
             return host.show(new frmRD_Pran(list));
         }},
        // The plot beside the break-line entry, over spot heights every 20 m with one
        // break line running north-east from the first.
        {"frmGR_Kakuti",
         [](WindowHost& host) -> QWidget* {
             const std::string folder = site::gs().GenbaFolder;
             std::vector<site::TrvRecord> records;
             // Gives 6 by 5 = 30 points, numbered along Y first: the point at i, j has the number
             // 5 * i + j + 1.
             for (int i = 0; i <= 5; ++i)
                 for (int j = 0; j <= 4; ++j) {
                     site::TrvRecord r;
                     r.Name = "S" + std::to_string(records.size() + 1);
                     r.X = 20.0 * i;
                     r.Y = 20.0 * j;
                     r.H = testing::plane(r.X, r.Y);
                     r.Code = 17;
                     records.push_back(r);
                 }
             {
                 // The inner block ends the file object before the program starts and works on the
                 // same site.
                 site::TrvFile file = site::TrvFile::openCurrent();
                 site::registerPoints(file, 1, records);
             }
             contour::writeSpotHeightRanges(folder, "標高点の作業名", {{"1", std::to_string(records.size())}});
             // Numbers 1, 7, 13 and 19 are the points with i = j from 0 to 3, that is (0, 0), (20,
             // 20), (40, 40) and (60, 60). A change of the grid above changes which points these
             // numbers mean.
             contour::appendBreakLine(folder, 1, {{"    1", "S1"}, {"    7", "S7"}, {"   13", "S13"}, {"   19", "S19"}});
             MDISpotprofile* frame = start(host);
             // The break-line step opens its window as a child of the frame; the loop finds it
             // there and starts the entry of a new line, which brings up the plot that is
             // returned.
             frame->menu()->cmdSankaku->click();
             for (ui::Form* f : frame->childForms())
                 if (auto* menu = qobject_cast<contour::forms::frmKessenData*>(f))
                     menu->cmdTuika_Click();
             return plot::frmGR_Kakuti::current();
         }},
    };
    return windows;
}

class SpotprofileWindowLayout : public testing_support::SiteWindowLayout {
protected:
    // The same work name as in the ranges that the plot entry writes.
    SpotprofileWindowLayout() : SiteWindowLayout("標高点の作業名") {}
};

TEST_P(SpotprofileWindowLayout, ReadsWhole) { ui::testing::expectReadsWhole(GetParam()); }

// Makes one test for each entry of the table, named by entryName, so a failure names the window.
INSTANTIATE_TEST_SUITE_P(Spotprofile, SpotprofileWindowLayout, ::testing::ValuesIn(spotprofileWindows()),
                         ui::testing::entryName);

}  // namespace
}  // namespace zv::spotprofile
