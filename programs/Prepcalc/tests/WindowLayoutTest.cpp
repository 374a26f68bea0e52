// Every window of the preparation program reads whole (ui/testing/LayoutCheck.h). A new
// window of the program (a kind's calculation window among them) joins with one line in
// prepcalcWindows().
#include <gtest/gtest.h>

#include <QListWidget>

#include "MDIPrepcalc.h"
#include "PrepcalcFixture.h"
#include "frmZ_PrepcalcMenu.h"
#include "frmZ_ZahyoList.h"
#include "site/Globals.h"
#include "ui/testing/LayoutCheck.h"

namespace zv::prepcalc {
namespace {

using ui::testing::WindowEntry;
using ui::testing::WindowHost;

// The program started as a new process starts it: the frame with its menu of kinds.
MDIPrepcalc* start(WindowHost& host)
{
    const std::string programFolder = site::gs().ProgramFolder;
    site::resetState();
    site::gs().ProgramFolder = programFolder;
    auto* frame = host.own(new MDIPrepcalc());
    frame->showFrame();
    return frame;
}

const std::vector<WindowEntry>& prepcalcWindows()
{
    static const std::vector<WindowEntry> windows{
        {"MDIPrepcalc", [](WindowHost& host) -> QWidget* { return start(host); }},
        {"frmZ_PrepcalcMenu", [](WindowHost& host) -> QWidget* { return start(host)->menu(); }},
        {"frmZ_ZahyoList",
         [](WindowHost& host) -> QWidget* {
             // A kind chosen in compute mode opens the point list with its points listed.
             auto* menu = start(host)->menu();
             menu->List1->setCurrentRow(2);
             menu->List1_Click();
             menu->pointList()->cmdList_Click();
             return menu->pointList();
         }},
    };
    return windows;
}

// A site with a few points, so that the point list has something to show.
class PrepcalcWindowLayout : public testing::PrepcalcTest, public ::testing::WithParamInterface<WindowEntry> {
protected:
    void SetUp() override
    {
        PrepcalcTest::SetUp();
        writePoints({{1, "A1", 1000.5, 2000.25}, {2, "BM-12", -5, 7}, {3, "T3", 12345.678, -9876.543}});
    }
};

TEST_P(PrepcalcWindowLayout, ReadsWhole) { ui::testing::expectReadsWhole(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Prepcalc, PrepcalcWindowLayout, ::testing::ValuesIn(prepcalcWindows()),
                         ui::testing::entryName);

}  // namespace
}  // namespace zv::prepcalc
