// Every window of the uniform flow program reads whole (ui/testing/LayoutCheck.h).
// A new window of the program joins with one line in uniflowcalcWindows().
#include "corridor/forms/frmGR_Oudan.h"
#include "frmUniflowcalc.h"
#include "frmUniflowcalcKeisan.h"
#include "hydraulics/forms/frmUniflowcalcData.h"
#include "InstalledSite.h"
#include "MDIUniflowcalc.h"
#include "site/bas_GenbaKanri.h"
#include "TempFolder.h"
#include "text/Files.h"
#include "ui/FixedChild.h"
#include "ui/testing/LayoutCheck.h"

#include <gtest/gtest.h>

namespace zv::uniflowcalc::tests {
namespace {

using ui::testing::WindowEntry;
using ui::testing::WindowHost;

MDIUniflowcalc* start(WindowHost& host)
{
    auto* frame = host.own(new MDIUniflowcalc());
    frame->showFrame();
    return frame;
}

const std::vector<WindowEntry>& uniflowcalcWindows()
{
    static const std::vector<WindowEntry> windows{
        {"MDIUniflowcalc", [](WindowHost& host) -> QWidget* { return start(host); }},
        {"frmUniflowcalc", [](WindowHost& host) -> QWidget* { return start(host)->panel(); }},
        // The conditions with every field of a kind and a method shown.
        {"frmUniflowcalcKeisan",
         [](WindowHost& host) -> QWidget* {
             auto* frame = start(host);
             auto* w = host.open(new frmUniflowcalcKeisan(),
                                 [frame](ui::Form* f) { ui::showFixedChild(frame, f); });
             auto* k = static_cast<frmUniflowcalcKeisan*>(w);
             k->Option2->click();
             k->Option5->click();
             return w;
         }},
        // The section graphics from the step panel, showing a river section.
        {"frmGR_Oudan",
         [](WindowHost& host) -> QWidget* {
             auto* frame = start(host);
             text::atomicWriteLines(std::filesystem::path(site::gs().GenbaFolder) / "RivsectionKekka.sav",
                                    {"試験川", "NO.1         ,   100.000,,,   10.500,2024.05.12", "63,     0.000,    12.000",
                                     "  ,    10.000,     8.000", "63,    20.000,    12.000", "99,          ,",
                                     ",,,,,,,,,*** DATA END ***"});
             frame->panel()->cmdOudanGR->click();
             corridor::forms::frmGR_Oudan* w = frame->panel()->graphics();
             if (w)
                 w->cmdHyouzi->click();
             return w;
         }},
        // The section entry grid as the step panel shows it, on its own.
        {"frmUniflowcalcData",
         [](WindowHost& host) -> QWidget* {
             start(host);
             return host.show(new hydraulics::forms::frmUniflowcalcData(3050));
         }},
    };
    return windows;
}

class UniflowcalcWindowLayout : public testing_support::TempFolderTest,
                                public ::testing::WithParamInterface<WindowEntry> {
protected:
    void SetUp() override
    {
        testing_support::installSite(folder() / "inst", {"等流試験", 9, 1000, true});
        site::bas_GenbaKanri::ReadCurrentSite();
    }
    void TearDown() override { site::resetState(); }
};

TEST_P(UniflowcalcWindowLayout, ReadsWhole) { ui::testing::expectReadsWhole(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Uniflowcalc, UniflowcalcWindowLayout, ::testing::ValuesIn(uniflowcalcWindows()),
                         ui::testing::entryName);

}  // namespace
}  // namespace zv::uniflowcalc::tests
