// Every window of the check-survey programs reads whole (ui/testing/LayoutCheck.h). A new
// window joins with one line in cpsuiteWindows().
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "frmT_Hensin.h"
#include "frmT_HensinData.h"
#include "frmT_KakusyuKeisan.h"
#include "frmT_TenkenData.h"
#include "site/Globals.h"
#include "ui/MdiFrame.h"
#include "ui/testing/LayoutCheck.h"

namespace zv::cpsuite {
namespace {

using ui::testing::WindowEntry;
using ui::testing::WindowHost;

const std::vector<WindowEntry>& cpsuiteWindows()
{
    static const std::vector<WindowEntry> windows{
        {"frmT_KakusyuKeisan",
         [](WindowHost& host) -> QWidget* {
             auto* frame = host.own(new ui::MdiFrame());
             frame->showFrame();
             return host.showChild(frame, new frmT_KakusyuKeisan(frame));
         }},
        {"frmT_Hensin",
         [](WindowHost& host) -> QWidget* {
             auto* frame = host.own(new ui::MdiFrame());
             frame->showFrame();
             return host.showChild(frame, new frmT_Hensin(frame));
         }},
        {"frmT_HensinData",
         [](WindowHost& host) -> QWidget* { return host.show(new frmT_HensinData()); }},
        {"frmT_TenkenData",
         [](WindowHost& host) -> QWidget* {
             auto* frame = host.own(new ui::MdiFrame());
             frame->showFrame();
             return host.showChild(frame, new frmT_TenkenData(frame));
         }},
    };
    return windows;
}

class CpsuiteWindowLayout : public ::testing::Test, public ::testing::WithParamInterface<WindowEntry> {
protected:
    void SetUp() override
    {
        site::resetState();
        site::gs().GenbaFolder = temp_.path().string() + "/";
        site::gs().WorkName = "点検測量";
        site::gs().AreaNo = 9;
    }
    void TearDown() override { site::resetState(); }

    testing_support::TempFolder temp_;
};

TEST_P(CpsuiteWindowLayout, ReadsWhole) { ui::testing::expectReadsWhole(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Cpsuite, CpsuiteWindowLayout, ::testing::ValuesIn(cpsuiteWindows()),
                         ui::testing::entryName);

}  // namespace
}  // namespace zv::cpsuite
