// Every window of the Simxform program reads whole (ui/testing/LayoutCheck.h). A new
// window of the program joins with one line in simxformWindows().
#include "fieldbook/forms/frmRadialobs_toTrv.h"
#include "frmIkkatuHenkan.h"
#include "frmSimxformHenkan.h"
#include "frmZahyoList.h"
#include "InstalledSite.h"
#include "MDISimxformHenkan.h"
#include "site/Globals.h"
#include "site/TrvFile.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "ui/FixedChild.h"
#include "ui/testing/LayoutCheck.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace zv::simxform {
namespace {

using ui::testing::WindowEntry;
using ui::testing::WindowHost;

// Every entry begins here with fresh site globals. The program folder is saved and put back around
// the reset, so the frame starts with the same folder whatever the reset does to it. The frame is
// handed to the host and shown before callers ask it for mainWindow().
MDISimxformHenkan* start(WindowHost& host)
{
    const std::string programFolder = site::gs().ProgramFolder;
    site::resetState();
    site::gs().ProgramFolder = programFolder;
    auto* frame = host.own(new MDISimxformHenkan());
    frame->showFrame();
    return frame;
}

// The main window after a fit of its sample pairs.
frmSimxformHenkan* fitted(WindowHost& host)
{
    frmSimxformHenkan* w = start(host)->mainWindow();
    w->cmdKeisuKeisan_Click();
    return w;
}

// Prepares both sources, a SIMA file and a registered point, whichever kind is asked for, so the
// two list entries differ only in the kind passed to the window.
frmZahyoList* pickList(WindowHost& host, int kind)
{
    // The frame starts first because start() resets the globals that GenbaFolder is read from
    // below.
    MDISimxformHenkan* frame = start(host);
    const std::filesystem::path folder = site::gs().GenbaFolder;
    testing_support::putBytes(folder / "points.sim",
                              "A00,\r\nA01,    1,W8             ,    1751.750,    3016.004,     12.345,\r\nA99,\r\n");
    auto file = site::TrvFile::openCurrent();
    site::TrvRecord r;
    r.Name = "W8";
    r.X = -60382.477;
    r.Y = -72022.192;
    r.Code = 1;
    site::registerPoints(file, 1, {r});
    // Flushed before the list window is built, so the registered point is already written out when
    // the window looks for it.
    file.flush();
    auto* list = new frmZahyoList(kind, (folder / "points.sim").string(), frame->mainWindow()->SS1);
    // The list is not given to the host as the frame is; it deletes itself when unloaded.
    list->setDeleteOnUnload(true);
    ui::showFixedChild(frame, list);
    return list;
}

const std::vector<WindowEntry>& simxformWindows()
{
    // The entries hold functions, so building this list opens no window; each runs only when
    // called with a host.
    static const std::vector<WindowEntry> windows{
        {"MDISimxformHenkan", [](WindowHost& host) -> QWidget* { return start(host); }},
        {"frmSimxformHenkan", [](WindowHost& host) -> QWidget* { return start(host)->mainWindow(); }},
        {"frmSimxformHenkan fitted", [](WindowHost& host) -> QWidget* { return fitted(host); }},
        {"frmIkkatuHenkan",
         [](WindowHost& host) -> QWidget* {
             frmSimxformHenkan* w = fitted(host);
             w->cmd_Ikkatu_Click();
             return w->batchWindow();
         }},
        {"frmZahyoList SIMA", [](WindowHost& host) -> QWidget* { return pickList(host, 1); }},
        {"frmZahyoList point file", [](WindowHost& host) -> QWidget* { return pickList(host, 2); }},
        {"frmRadialobs_toTrv similarity",
         [](WindowHost& host) -> QWidget* {
             // The registration window is reached through the batch window, so the fit and the
             // batch click come first.
             frmSimxformHenkan* w = fitted(host);
             // One converted point is written by hand in place of a batch run, and the button is
             // then enabled by hand for the same reason.
             testing_support::putBytes(std::filesystem::path(site::gs().GenbaFolder) / "SimxformKekka.sav",
                                       "\"W8             \",-60382.462,-72022.221,12.345\r\n");
             w->cmd_Ikkatu_Click();
             w->batchWindow()->cmdtoTrv->setEnabled(true);
             w->batchWindow()->cmdtoTrv_Click();
             return w->batchWindow()->registrationWindow();
         }},
    };
    return windows;
}

class SimxformWindowLayout : public ::testing::TestWithParam<WindowEntry> {
protected:
    void SetUp() override { testing_support::installSite(temp_.path(), {"変換作業", 9, 1000, true}); }
    void TearDown() override { site::resetState(); }

private:
    // As a member it outlives TearDown(), so the globals are reset before the folder goes.
    testing_support::TempFolder temp_;
};

TEST_P(SimxformWindowLayout, ReadsWhole) { ui::testing::expectReadsWhole(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Simxform, SimxformWindowLayout, ::testing::ValuesIn(simxformWindows()),
                         ui::testing::entryName);

}  // namespace
}  // namespace zv::simxform
