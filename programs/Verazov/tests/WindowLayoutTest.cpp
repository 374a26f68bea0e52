// Every window of the contour program reads whole (ui/testing/LayoutCheck.h). A new window
// of the program joins with one line in verazovWindows().
#include "contour/BreakLineFile.h"
#include "contour/forms/frmHyoukouData.h"
#include "contour/forms/frmHyoukouDataIn.h"
#include "contour/forms/frmKessenData.h"
#include "contour/forms/frmKessenDataIn.h"
#include "contour/SpotHeightRanges.h"
#include "ContourDxfDialogs.h"
#include "ContourMethodWindow.h"
#include "ContourResultFixture.h"
#include "frmCont_toDXF.h"
#include "frmContour.h"
#include "frmGR_Contour.h"
#include "frmToukousen.h"
#include "MDIContour.h"
#include "site/Globals.h"
#include "ui/testing/LayoutCheck.h"
#include "ui/testing/ScriptedDialogs.h"
#include "VerazovFixture.h"

#include <gtest/gtest.h>

namespace zv::verazov {
namespace {

using ui::testing::WindowEntry;
using ui::testing::WindowHost;

// The program started as a new process starts it: the frame with its menu of steps.
MDIContour* start(WindowHost& host)
{
    // Copied before the reset, which clears the field it comes from; it is the one setting carried
    // over into the new start.
    const std::string programFolder = site::gs().ProgramFolder;
    site::resetState();
    site::gs().ProgramFolder = programFolder;
    // Handed to the host at once. The entries are plain functions outside the fixture and cannot
    // use its frame member.
    auto* frame = host.own(new MDIContour());
    frame->showFrame();
    return frame;
}

// The table behind the parameterized test. Each entry pairs a window's name with a function that
// starts the program afresh and clicks its way to that window, so no entry depends on another
// having run.
const std::vector<WindowEntry>& verazovWindows()
{
    // Built on the first call, which comes while the tests are being registered. The functions in
    // it run only later, inside a test, when SetUp has written the site they need.
    static const std::vector<WindowEntry> windows{
        {"MDIContour", [](WindowHost& host) -> QWidget* { return start(host); }},
        {"frmContour", [](WindowHost& host) -> QWidget* { return start(host)->menu(); }},
        {"frmHyoukouData",
         [](WindowHost& host) -> QWidget* {
             auto* menu = start(host)->menu();
             menu->cmdHyoukou_Click();
             return menu->spotHeightMenu();
         }},
        {"frmHyoukouDataIn",
         [](WindowHost& host) -> QWidget* {
             auto* menu = start(host)->menu();
             menu->cmdHyoukou_Click();
             // The site already has a selection: choosing afresh asks first.
             ui::testing::ScopedDialogs dialogs;
             // Only the title is given here; the text of the question is compared in the
             // spot-height tests. The script has to live until the click below has returned.
             dialogs->expectMessage(ui::Answer::OK, "標高点データ選択");
             menu->spotHeightMenu()->cmdSentaku_Click();
             return menu->spotHeightMenu()->rangeWindow();
         }},
        {"frmKessenData",
         [](WindowHost& host) -> QWidget* {
             auto* menu = start(host)->menu();
             menu->cmdSankaku_Click();
             return menu->breakLineMenu();
         }},
        {"frmKessenDataIn",
         [](WindowHost& host) -> QWidget* {
             auto* menu = start(host)->menu();
             menu->cmdSankaku_Click();
             // This step opens the plot window as well; the entry window is the one handed on for
             // the check.
             menu->breakLineMenu()->cmdTuika_Click();
             return menu->breakLineMenu()->entryWindow();
         }},
        {"frmToukousen",
         [](WindowHost& host) -> QWidget* {
             auto* menu = start(host)->menu();
             // Opens the chooser only because the fixture has written a spot-height selection;
             // without one a message would come instead.
             menu->cmdContour_Click();
             return menu->methodChooser();
         }},
        {"frmContour_1",
         [](WindowHost& host) -> QWidget* {
             auto* menu = start(host)->menu();
             menu->cmdContour_Click();
             // cmdHougan_Click leads to the window listed as frmContour_1, cmdSankaku_Click in the
             // next entry to frmContour_2.
             menu->methodChooser()->cmdHougan_Click();
             return menu->methodChooser()->methodWindow();
         }},
        {"frmContour_2",
         [](WindowHost& host) -> QWidget* {
             auto* menu = start(host)->menu();
             menu->cmdContour_Click();
             menu->methodChooser()->cmdSankaku_Click();
             return menu->methodChooser()->methodWindow();
         }},
        {"frmGR_Contour",
         [](WindowHost& host) -> QWidget* {
             auto* menu = start(host)->menu();
             menu->cmdContour_Click();
             menu->methodChooser()->cmdHougan_Click();
             // methodWindow() and resultView() give a more general type, so both are cast to reach
             // the buttons of the window itself.
             auto* method = dynamic_cast<ContourMethodWindow*>(menu->methodChooser()->methodWindow());
             // Shows the result the fixture has stored; nothing is calculated here.
             method->cmdKekka_Click();
             auto* view = dynamic_cast<frmGR_Contour*>(method->resultView());
             // The grid list stays hidden until the first drawing, so the view is drawn before it
             // is checked.
             view->cmdHyouzi_Click();
             return view;
         }},
        {"frmCont_toDXF",
         [](WindowHost& host) -> QWidget* {
             auto* menu = start(host)->menu();
             // Goes straight from the menu, without a method window: the run it asks for is the
             // one stored by the fixture.
             menu->cmdDXF_Click();
             return menu->dxfWindow();
         }},
        {"frmContColor",
         [](WindowHost& host) -> QWidget* {
             // Built directly from the frame's state and not through the DXF window. start(host)
             // runs as part of the argument, so the program is up before the dialog exists.
             return host.show(new frmContColor(start(host)->state(), {}));
         }},
        {"frmContMeshSyousai",
         [](WindowHost& host) -> QWidget* { return host.show(new frmContMeshSyousai(start(host)->state())); }},
        {"frmContMarkSyousai",
         [](WindowHost& host) -> QWidget* { return host.show(new frmContMarkSyousai(start(host)->state())); }},
    };
    return windows;
}

// A site with a few points with heights, a chosen range of them, one break line and a
// contour result, so that every step's window opens.
class VerazovWindowLayout : public testing::ContourResultTest, public ::testing::WithParamInterface<WindowEntry> {
};

// SetUp has finished by the time the entry's function is called, so the site is complete when the
// program starts.
TEST_P(VerazovWindowLayout, ReadsWhole) { ui::testing::expectReadsWhole(GetParam()); }

// ValuesIn copies the entries. entryName supplies the name of each test, so a failure can be
// traced to its window.
INSTANTIATE_TEST_SUITE_P(Verazov, VerazovWindowLayout, ::testing::ValuesIn(verazovWindows()),
                         ui::testing::entryName);

}  // namespace
}  // namespace zv::verazov
