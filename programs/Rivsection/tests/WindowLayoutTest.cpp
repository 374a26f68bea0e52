// Every window of the river cross-section program reads whole (ui/testing/LayoutCheck.h).
// A new window of the program joins with one line in rivsectionWindows().
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "frmRivsectionData.h"
#include "site/Globals.h"
#include "ui/testing/LayoutCheck.h"

namespace zv::rivsection {
namespace {

using ui::testing::WindowEntry;
using ui::testing::WindowHost;

const std::vector<WindowEntry>& rivsectionWindows()
{
    static const std::vector<WindowEntry> windows{
        {"frmRivsectionData", [](WindowHost& host) -> QWidget* { return host.show(new frmRivsectionData(nullptr)); }},
    };
    return windows;
}

class RivsectionWindowLayout : public ::testing::TestWithParam<WindowEntry> {
protected:
    void SetUp() override
    {
        site::resetState();
        site::gs().GenbaFolder = temp_.path().string() + "/";
        site::gs().WorkName = "河川横断測量の作業名";
    }
    void TearDown() override { site::resetState(); }

private:
    testing_support::TempFolder temp_;
};

TEST_P(RivsectionWindowLayout, ReadsWhole) { ui::testing::expectReadsWhole(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Rivsection, RivsectionWindowLayout, ::testing::ValuesIn(rivsectionWindows()),
                         ui::testing::entryName);

}  // namespace
}  // namespace zv::rivsection
