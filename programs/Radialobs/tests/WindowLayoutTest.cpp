// Every window of the radial observation program reads whole (ui/testing/LayoutCheck.h).
// A new window of the program joins with one line in radialobsWindows().
#include "frmRadialobs.h"
#include "frmRadialobs_Syubo.h"
#include "frmRadialobs_SyuboLis.h"
#include "frmRadialobsData.h"
#include "frmRadialobsDataDa.h"
#include "frmRadialobsDataIn.h"
#include "frmRadialobsKeisan.h"
#include "frmRadialobsKekkaLis.h"
#include "MDIRadialobs.h"
#include "RadialobsFixture.h"
#include "ui/FixedChild.h"
#include "ui/testing/LayoutCheck.h"

#include <gtest/gtest.h>

namespace zv::radialobs {
namespace {

using ui::testing::WindowEntry;
using ui::testing::WindowHost;

// Runs one layout test for each entry in a table of window names and factories. A factory receives
// the test's WindowHost, starts a main frame on it through start(), then returns either that
// frame, its menu or a form built for the check. The fixture writes its input data in SetUp, which
// runs before the test body hands the entry to the layout check.
MDIRadialobs* start(WindowHost& host)
{
    auto* frame = host.own(new MDIRadialobs());
    frame->showFrame();
    return frame;
}

const std::vector<WindowEntry>& radialobsWindows()
{
    // Building the table creates no widget: the lambdas only run when called, so it can be filled
    // during test registration. Being static, it outlives the returned reference.
    static const std::vector<WindowEntry> windows{
        {"MDIRadialobs", [](WindowHost& host) -> QWidget* { return start(host); }},
        {"frmRadialobs", [](WindowHost& host) -> QWidget* { return start(host)->menu(); }},
        {"frmRadialobsData",
         [](WindowHost& host) -> QWidget* {
             auto* frame = start(host);
             // The callback captures the frame pointer by value, so it does not depend on this
             // lambda's local variable still existing when it is called.
             return host.open(new frmRadialobsData(frame->state(), frame),
                              [frame](ui::Form* w) { ui::showFixedChild(frame, w); });
         }},
        {"frmRadialobsDataDa",
         [](WindowHost& host) -> QWidget* {
             auto* frame = start(host);
             return host.showChild(frame, new frmRadialobsDataDa({}));
         }},
        {"frmRadialobsDataIn",
         [](WindowHost& host) -> QWidget* { return host.show(new frmRadialobsDataIn(start(host)->state())); }},
        {"frmRadialobsKeisan",
         [](WindowHost& host) -> QWidget* {
             auto* frame = start(host);
             return host.open(new frmRadialobsKeisan(frame), [frame](ui::Form* w) { ui::showFixedChild(frame, w); });
         }},
        {"frmRadialobsKekkaLis",
         [](WindowHost& host) -> QWidget* {
             auto* frame = start(host);
             return host.open(new frmRadialobsKekkaLis(frame), [frame](ui::Form* w) { ui::showFixedChild(frame, w); });
         }},
        {"frmRadialobs_Syubo",
         [](WindowHost& host) -> QWidget* {
             // Kept in a local because a second start() call would create another frame, and the
             // form's state must come from the frame that shows it.
             auto* frame = start(host);
             return host.showChild(frame, new frmRadialobs_Syubo(frame->state()));
         }},
        {"frmRadialobs_SyuboLis",
         [](WindowHost& host) -> QWidget* {
             auto* frame = start(host);
             return host.showChild(frame, new frmRadialobs_SyuboLis());
         }},
    };
    return windows;
}

// The leading :: is needed since plain testing here names the project's own namespace, not
// GoogleTest's.
class RadialobsWindowLayout : public testing::RadialobsTest, public ::testing::WithParamInterface<WindowEntry> {
protected:
    void SetUp() override
    {
        install(9);
        writeData({{"A", 1.5, {{"B", "0", "0", "1.5", "100"}, {"P", "90", "0", "1.5", "10"}}}});
    }
};

TEST_P(RadialobsWindowLayout, ReadsWhole) { ui::testing::expectReadsWhole(GetParam()); }

// GoogleTest needs the generated names to be unique, so two entries must not yield the same one.
INSTANTIATE_TEST_SUITE_P(Radialobs, RadialobsWindowLayout, ::testing::ValuesIn(radialobsWindows()),
                         ui::testing::entryName);

}  // namespace
}  // namespace zv::radialobs
