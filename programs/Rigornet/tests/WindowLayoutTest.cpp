// Every window of the rigorous network-adjustment program reads whole (ui/testing/LayoutCheck.h).
// A new window of the program joins with one line in rigornetWindows().
#include "frmGenmituData.h"
#include "frmGenmituKekkaLis.h"
#include "frmRigornet.h"
#include "InstalledSite.h"
#include "MDIRigornet.h"
#include "site/Globals.h"
#include "site/InstallationSettings.h"
#include "TempFolder.h"
#include "ui/FixedChild.h"
#include "ui/testing/LayoutCheck.h"

#include <QTabWidget>

#include <gtest/gtest.h>

namespace zv::rigornet::tests {
namespace {

using ui::testing::WindowEntry;
using ui::testing::WindowHost;

// A step window opened inside the frame with a fixed border, as the step panel opens it.
ui::Form* fixedChild(WindowHost& host, ui::MdiFrame* frame, ui::Form* form)
{
    return host.open(form, [frame](ui::Form* w) { ui::showFixedChild(frame, w); });
}

MDIRigornet* start(WindowHost& host)
{
    auto* frame = host.own(new MDIRigornet());
    frame->showFrame();
    return frame;
}

const std::vector<WindowEntry>& rigornetWindows()
{
    static const std::vector<WindowEntry> windows{
        {"MDIRigornet", [](WindowHost& host) -> QWidget* { return start(host); }},
        {"frmRigornet", [](WindowHost& host) -> QWidget* { return start(host)->panel(); }},
        {"frmGenmituKekkaLis",
         [](WindowHost& host) -> QWidget* {
             auto* frame = start(host);
             return fixedChild(host, frame, new frmGenmituKekkaLis());
         }},
        {"frmGenmituData", [](WindowHost& host) -> QWidget* { return host.show(new frmGenmituData()); }},
        // The tabs with the most hints, each in front.
        {"frmGenmituData_angles",
         [](WindowHost& host) -> QWidget* {
             auto* e = new frmGenmituData();
             host.show(e);
             e->SSTab->setCurrentIndex(4);
             return e;
         }},
        {"frmGenmituData_heights",
         [](WindowHost& host) -> QWidget* {
             auto* e = new frmGenmituData();
             host.show(e);
             e->SSTab->setCurrentIndex(5);
             return e;
         }},
    };
    return windows;
}

class RigornetWindowLayout : public ::testing::TestWithParam<WindowEntry> {
protected:
    void SetUp() override
    {
        testing_support::installSite(temp_.path(), {"厳密網試験", 9, 1000, true});
        site::writeGeoidPathFile({"/g/1.asc", "/g/2.asc", "/g/3.asc", "2011"});
    }
    void TearDown() override { site::resetState(); }
    testing_support::TempFolder temp_;
};

TEST_P(RigornetWindowLayout, ReadsWhole) { ui::testing::expectReadsWhole(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Rigornet, RigornetWindowLayout, ::testing::ValuesIn(rigornetWindows()), ui::testing::entryName);

}  // namespace
}  // namespace zv::rigornet::tests
