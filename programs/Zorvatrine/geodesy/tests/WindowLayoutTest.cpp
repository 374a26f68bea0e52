// The geodetic calculators' entry and option windows read whole (ui/testing/LayoutCheck.h); the
// four-step windows themselves are checked with the main program's registered windows.
#include "GeodesySiteFixture.h"
#include "ui/FixedChild.h"
#include "ui/MdiFrame.h"
#include "ui/testing/LayoutCheck.h"
#include "Zorvatrine/geodesy/frmBL_UTM_Data.h"
#include "Zorvatrine/geodesy/frmBLH_XYZData.h"
#include "Zorvatrine/geodesy/frmGeoid_Keisan.h"
#include "Zorvatrine/geodesy/frmSA_Data.h"
#include "Zorvatrine/geodesy/frmToueiData.h"
#include "Zorvatrine/geodesy/frmVectorData.h"

#include <gtest/gtest.h>

namespace zv::zorvatrine::geodesy {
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

class GeodesyWindowLayout : public testing::GeodesySiteTest {};

TEST_F(GeodesyWindowLayout, EntryWindowsReadWhole)
{
    const std::vector<WindowEntry> windows{
        {"frmBL_UTM_Data", [](WindowHost& host) -> QWidget* { return host.show(new frmBL_UTM_Data()); }},
        {"frmBLH_XYZData", [](WindowHost& host) -> QWidget* { return host.show(new frmBLH_XYZData()); }},
        {"frmVectorData", [](WindowHost& host) -> QWidget* { return host.show(new frmVectorData()); }},
        // The entry of the four-step menu without a modal entry, and the geoid calculation,
        // open inside the frame with a fixed border.
        {"frmSA_Data", [](WindowHost& host) -> QWidget* { return inFrame(host, [](zv::ui::MdiFrame*) { return new frmSA_Data(); }); }},
        {"frmGeoid_Keisan",
         [](WindowHost& host) -> QWidget* { return inFrame(host, [](zv::ui::MdiFrame* f) { return new frmGeoid_Keisan(f); }); }},
        {"frmToueiData", [](WindowHost& host) -> QWidget* { return host.show(new frmToueiData()); }},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.name);
        zv::ui::testing::expectReadsWhole(w);
    }
}

}  // namespace
}  // namespace zv::zorvatrine::geodesy
