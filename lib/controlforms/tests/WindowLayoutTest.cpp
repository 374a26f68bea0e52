// Every window of the observation-entry library reads whole (ui/testing/LayoutCheck.h). A
// new window of this library joins with one line in controlWindows().
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "controlforms/frmT_Data.h"
#include "controlforms/frmT_KansokuData.h"
#include "controlforms/frmT_Syubo.h"
#include "site/Globals.h"
#include "ui/MdiFrame.h"
#include "ui/testing/LayoutCheck.h"

namespace zv::controlforms {
namespace {

using ui::testing::WindowEntry;
using ui::testing::WindowHost;

const std::vector<WindowEntry>& controlWindows()
{
    static const std::vector<WindowEntry> windows{
        {"frmT_Data",
         [](WindowHost& host) -> QWidget* {
             auto* frame = host.own(new ui::MdiFrame());
             frame->showFrame();
             return host.showChild(frame, new frmT_Data(frame));
         }},
        {"frmT_KansokuData", [](WindowHost& host) -> QWidget* { return host.show(new frmT_KansokuData()); }},
        {"frmT_Syubo", [](WindowHost& host) -> QWidget* { return host.show(new frmT_Syubo()); }},
    };
    return windows;
}

// A site folder with its work name and zone, as the windows read them on loading.
class ControlWindowLayout : public ::testing::Test, public ::testing::WithParamInterface<WindowEntry> {
protected:
    void SetUp() override
    {
        site::resetState();
        site::gs().GenbaFolder = temp_.path().string() + "/";
        site::gs().WorkName = "基準点測量";
        site::gs().AreaNo = 9;
    }
    void TearDown() override { site::resetState(); }

    testing_support::TempFolder temp_;
};

TEST_P(ControlWindowLayout, ReadsWhole) { ui::testing::expectReadsWhole(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Control, ControlWindowLayout, ::testing::ValuesIn(controlWindows()),
                         ui::testing::entryName);

}  // namespace
}  // namespace zv::controlforms
