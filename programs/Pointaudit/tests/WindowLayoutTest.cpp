// Every window of the existing-point check reads whole (ui/testing/LayoutCheck.h).
// A new window of the program joins with one line in pointauditWindows().
#include "frmKitiTrv_Keisan.h"
#include "frmKitiTrv_KekkaLis.h"
#include "frmPointaudit.h"
#include "MDI_Pointaudit.h"
#include "PointauditFixture.h"
#include "ui/FixedChild.h"
#include "ui/testing/LayoutCheck.h"

#include <gtest/gtest.h>

namespace zv::pointaudit {
namespace {

using ui::testing::WindowEntry;
using ui::testing::WindowHost;

// Makes a new frame on each call, so no entry leans on a window another test opened.
MDI_Pointaudit* start(WindowHost& host)
{
    auto* frame = host.own(new MDI_Pointaudit());
    frame->showFrame();
    return frame;
}

const std::vector<WindowEntry>& pointauditWindows()
{
    // Built once, on the first call; the static keeps the returned reference valid for the whole
    // test run.
    static const std::vector<WindowEntry> windows{
        {"MDI_Pointaudit", [](WindowHost& host) -> QWidget* { return start(host); }},
        {"frmPointaudit", [](WindowHost& host) -> QWidget* { return start(host)->stepPanel(); }},
        {"frmKitiTrv_Keisan",
         [](WindowHost& host) -> QWidget* {
             auto* frame = start(host);
             // The frame is captured by value because this local pointer is gone once the outer
             // lambda returns.
             return host.open(new frmKitiTrv_Keisan(frame), [frame](ui::Form* w) { ui::showFixedChild(frame, w); });
         }},
        {"frmKitiTrv_KekkaLis",
         [](WindowHost& host) -> QWidget* {
             auto* frame = start(host);
             // The constructor is handed the step panel's Combo1, so the frame has to be shown and
             // its panel in place before this line; start() sees to that.
             return host.open(new frmKitiTrv_KekkaLis(frame->stepPanel()->Combo1), [frame](ui::Form* w) { ui::showFixedChild(frame, w); });
         }},
    };
    return windows;
}

class PointauditWindowLayout : public testing::PointauditTest, public ::testing::WithParamInterface<WindowEntry> {};

TEST_P(PointauditWindowLayout, ReadsWhole) { ui::testing::expectReadsWhole(GetParam()); }

// Turns each table entry into a test of its own, named by entryName.
INSTANTIATE_TEST_SUITE_P(Pointaudit, PointauditWindowLayout, ::testing::ValuesIn(pointauditWindows()),
                         ui::testing::entryName);

}  // namespace
}  // namespace zv::pointaudit
