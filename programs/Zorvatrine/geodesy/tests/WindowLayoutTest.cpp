// The geodetic calculators' entry and option windows read whole (ui/testing/LayoutCheck.h); the
// four-step windows themselves are checked with the main program's registered windows.
#include <gtest/gtest.h>

#include "GeodesySiteFixture.h"
#include "frmBLH_XYZData.h"
#include "frmBL_UTM_Data.h"
#include "frmGeoid_Keisan.h"
#include "frmSA_Data.h"
#include "frmToueiData.h"
#include "frmVectorData.h"
#include "ui/testing/LayoutCheck.h"

namespace zorvatrine::geodesy {
namespace {

using zv::ui::testing::WindowEntry;
using zv::ui::testing::WindowHost;

class GeodesyWindowLayout : public testing::GeodesySiteTest {};

TEST_F(GeodesyWindowLayout, EntryWindowsReadWhole)
{
    const std::vector<WindowEntry> windows{
        {"frmBL_UTM_Data", [](WindowHost& host) -> QWidget* { return host.show(new frmBL_UTM_Data()); }},
        {"frmBLH_XYZData", [](WindowHost& host) -> QWidget* { return host.show(new frmBLH_XYZData()); }},
        {"frmVectorData", [](WindowHost& host) -> QWidget* { return host.show(new frmVectorData()); }},
        {"frmSA_Data", [](WindowHost& host) -> QWidget* { return host.show(new frmSA_Data()); }},
        {"frmGeoid_Keisan", [](WindowHost& host) -> QWidget* { return host.show(new frmGeoid_Keisan()); }},
        {"frmToueiData", [](WindowHost& host) -> QWidget* { return host.show(new frmToueiData()); }},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.name);
        zv::ui::testing::expectReadsWhole(w);
    }
}

}  // namespace
}  // namespace zorvatrine::geodesy
