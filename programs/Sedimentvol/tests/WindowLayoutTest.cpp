// Every window of the sedimentation volume program reads whole (ui/testing/LayoutCheck.h).
// A new window of the program joins with one line in sedimentvolWindows().
#include "frmSedimentvol.h"
#include "frmSedimentvolData.h"
#include "frmSedimentvolKeisan.h"
#include "hydraulics/SedimentvolDataFile.h"
#include "InstalledSite.h"
#include "MDISedimentvol.h"
#include "site/bas_GenbaKanri.h"
#include "TempFolder.h"
#include "ui/FixedChild.h"
#include "ui/testing/LayoutCheck.h"

#include <gtest/gtest.h>

namespace zv::sedimentvol::tests {
namespace {

using ui::testing::WindowEntry;
using ui::testing::WindowHost;

// The three entries built on the frame begin here, so each gets a new frame that is handed to the
// host before it is shown.
MDISedimentvol* start(WindowHost& host)
{
    auto* frame = host.own(new MDISedimentvol());
    frame->showFrame();
    return frame;
}

const std::vector<WindowEntry>& sedimentvolWindows()
{
    // Built on the first call, so the list does not depend on the initialisation order of other
    // static objects. It stores only lambdas; a window is made when a test calls its entry, not
    // when the list is read.
    static const std::vector<WindowEntry> windows{
        {"MDISedimentvol", [](WindowHost& host) -> QWidget* { return start(host); }},
        {"frmSedimentvol", [](WindowHost& host) -> QWidget* { return start(host)->panel(); }},
        {"frmSedimentvolKeisan",
         [](WindowHost& host) -> QWidget* {
             // The second lambda captures the frame pointer by value, because the local variable
             // is gone once this entry returns. It shows the form as a fixed child of that frame.
             auto* frame = start(host);
             return host.open(new frmSedimentvolKeisan(frame), [frame](ui::Form* w) { ui::showFixedChild(frame, w); });
         }},
        {"frmSedimentvolData", [](WindowHost& host) -> QWidget* { return host.show(new frmSedimentvolData()); }},
    };
    return windows;
}

class SedimentvolWindowLayout : public testing_support::TempFolderTest,
                                public ::testing::WithParamInterface<WindowEntry> {
protected:
    void SetUp() override
    {
        // The site has to be installed before ReadCurrentSite runs and before data is appended to
        // its folder.
        testing_support::installSite(folder() / "inst", {"堆砂試験", 9, 1000, true});
        site::bas_GenbaKanri::ReadCurrentSite();
        hydraulics::appendSedimentvolData(testing_support::installedSiteFolder(folder() / "inst"), "堆砂試験", "鬼怒川", 1.05,
                                       {{"No.0", "11.00", "", "", ""}});
    }
    // The site state is reset after each window, so the next parameter begins from its own SetUp.
    void TearDown() override { site::resetState(); }
};

TEST_P(SedimentvolWindowLayout, ReadsWhole) { ui::testing::expectReadsWhole(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Sedimentvol, SedimentvolWindowLayout, ::testing::ValuesIn(sedimentvolWindows()),
                         ui::testing::entryName);

}  // namespace
}  // namespace zv::sedimentvol::tests
