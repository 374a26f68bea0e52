// Every window of the indirect longitudinal program reads whole (ui/testing/LayoutCheck.h).
// A new window of the program joins with one line in indiprofileWindows().
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "frmTS_JyuKititenData.h"
#include "site/Globals.h"
#include "ui/testing/LayoutCheck.h"

namespace zv::indiprofile {
namespace {

using ui::testing::WindowEntry;
using ui::testing::WindowHost;

const std::vector<WindowEntry>& indiprofileWindows()
{
    static const std::vector<WindowEntry> windows{
        {"frmTS_JyuKititenData", [](WindowHost& host) -> QWidget* { return host.show(new frmTS_JyuKititenData()); }},
    };
    return windows;
}

class IndiprofileWindowLayout : public ::testing::TestWithParam<WindowEntry> {
protected:
    void SetUp() override
    {
        site::resetState();
        site::gs().GenbaFolder = temp_.path().string() + "/";
        site::gs().WorkName = "間接縦断測量の作業名";
    }
    void TearDown() override { site::resetState(); }

private:
    testing_support::TempFolder temp_;
};

TEST_P(IndiprofileWindowLayout, ReadsWhole) { ui::testing::expectReadsWhole(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Indiprofile, IndiprofileWindowLayout, ::testing::ValuesIn(indiprofileWindows()),
                         ui::testing::entryName);

}  // namespace
}  // namespace zv::indiprofile
