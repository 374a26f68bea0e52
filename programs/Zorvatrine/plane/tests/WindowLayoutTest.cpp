// The plane calculators' entry windows read whole (ui/testing/LayoutCheck.h); the windows
// the menu opens are checked with the main program's registered windows.
#include "PlaneSiteFixture.h"
#include "ui/FixedChild.h"
#include "ui/MdiFrame.h"
#include "ui/testing/LayoutCheck.h"
#include "Zorvatrine/plane/frmHeron_Data.h"
#include "Zorvatrine/plane/frmHeronKeisan.h"
#include "Zorvatrine/plane/frmMatrixData.h"

#include <QGroupBox>

#include <gtest/gtest.h>

namespace zv::zorvatrine::plane {
namespace {

using zv::ui::testing::WindowEntry;
using zv::ui::testing::WindowHost;

// A window the program opens inside its frame with a fixed border: the window made for
// `frame`, opened there.
template <class Make>
zv::ui::Form* inFrame(WindowHost& host, Make make)
{
    zv::ui::MdiFrame* frame = host.frame();
    return host.open(make(frame), [frame](zv::ui::Form* w) { zv::ui::showFixedChild(frame, w); });
}

class PlaneWindowLayout : public testing::PlaneSiteTest {};

TEST_F(PlaneWindowLayout, EntryWindowsReadWhole)
{
    const std::vector<WindowEntry> windows{
        {"frmMatrixData", [](WindowHost& host) -> QWidget* {
             auto* w = new frmMatrixData();
             host.show(w);
             // As the user meets it in the middle of the entry: the coefficient box shown.
             w->Frame3->show();
             return w;
         }},
        {"frmHeron_Data", [](WindowHost& host) -> QWidget* { return host.show(new frmHeron_Data()); }},
        // The calculation step opens its window inside the frame with a fixed border.
        {"frmHeronKeisan", [](WindowHost& host) -> QWidget* { return inFrame(host, [](zv::ui::MdiFrame*) { return new frmHeronKeisan(); }); }},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.name);
        zv::ui::testing::expectReadsWhole(w);
    }
}

}  // namespace
}  // namespace zv::zorvatrine::plane
