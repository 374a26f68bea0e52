// Every window of the centreline program reads whole (ui/testing/LayoutCheck.h).
// A new window of the program joins with one line in axialineWindows().
#include "AxialineFixture.h"
#include "frmAxialine.h"
#include "frmAxialine_toTrv.h"
#include "frmAxialineKeisan.h"
#include "frmRD_HabaData.h"
#include "InstalledSite.h"
#include "MDIAxialine.h"
#include "ui/FixedChild.h"
#include "ui/testing/LayoutCheck.h"

#include <gtest/gtest.h>

namespace zv::axialine::tests {
namespace {

using ui::testing::WindowEntry;
using ui::testing::WindowHost;

// A step window opened inside the frame with a fixed border, as the step panel opens it.
ui::Form* fixedChild(WindowHost& host, ui::MdiFrame* frame, ui::Form* form)
{
    // The lambda captures the frame pointer by value, so it stays usable whenever the host runs
    // it.
    return host.open(form, [frame](ui::Form* w) { ui::showFixedChild(frame, w); });
}

// The frame is shown before it is returned, because callers ask it for its panel or open a child
// window in it straight away.
MDIAxialine* start(WindowHost& host)
{
    auto* frame = host.own(new MDIAxialine());
    frame->showFrame();
    return frame;
}

// Building the list creates no window: an entry holds a name and a function, and a window comes
// into being only when that function is called.
const std::vector<WindowEntry>& axialineWindows()
{
    static const std::vector<WindowEntry> windows{
        {"MDIAxialine", [](WindowHost& host) -> QWidget* { return start(host); }},
        {"frmAxialine", [](WindowHost& host) -> QWidget* { return start(host)->panel(); }},
        {"frmAxialineKeisan",
         [](WindowHost& host) -> QWidget* {
             auto* frame = start(host);
             return fixedChild(host, frame, new frmAxialineKeisan(frame));
         }},
        {"frmAxialine_toTrv",
         [](WindowHost& host) -> QWidget* {
             auto* frame = start(host);
             return fixedChild(host, frame, new frmAxialine_toTrv());
         }},
        {"frmRD_HabaData", [](WindowHost& host) -> QWidget* { return host.show(new frmRD_HabaData()); }},
    };
    return windows;
}

class AxialineWindowLayout : public AxialineTest, public ::testing::WithParamInterface<WindowEntry> {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the steps below work in its folder().
        AxialineTest::SetUp();
        testing_support::installSite(folder() / "inst", {"中心線試験", 9, 1000, true});
        // Reads the site that installSite has just put in place, so these two calls cannot be
        // swapped.
        site::bas_GenbaKanri::ReadCurrentSite();
        writeData({{0, 0, 0}, {0, 200, 1, 0, 100}, {200, 200, 7}});
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no window is opened
        // over an aborted computation.
        ASSERT_FALSE(compute().aborted);
    }
    // GoogleTest runs this even after a failed SetUp, so the site state does not reach the next
    // case.
    void TearDown() override { site::resetState(); }
};

TEST_P(AxialineWindowLayout, ReadsWhole) { ui::testing::expectReadsWhole(GetParam()); }

// GoogleTest needs a distinct name for each case, so no two entries may yield the same one.
INSTANTIATE_TEST_SUITE_P(Axialine, AxialineWindowLayout, ::testing::ValuesIn(axialineWindows()),
                         ui::testing::entryName);

}  // namespace
}  // namespace zv::axialine::tests
