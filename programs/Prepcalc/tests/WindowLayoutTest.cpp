// Every window of the preparation program reads whole (ui/testing/LayoutCheck.h). A new
// window of the program (a kind's calculation window among them) joins with one line in
// prepcalcWindows().
#include "CalcWindow.h"
#include "frmZ_PrepcalcMenu.h"
#include "frmZ_ZahyoList.h"
#include "MDIPrepcalc.h"
#include "PrepcalcFixture.h"
#include "site/Globals.h"
#include "ui/testing/LayoutCheck.h"

#include <QListWidget>

#include <gtest/gtest.h>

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

// The calculation window of a kind as the menu opens it in compute mode, with the
// points `picks` taken from the point list.
QWidget* calcWindow(WindowHost& host, int kind, std::initializer_list<int32_t> picks = {})
{
    auto* menu = start(host)->menu();
    menu->List1->setCurrentRow(kind - 1);
    menu->List1_Click();
    menu->pointList()->cmdList_Click();
    for (int32_t n : picks)
        menu->pointList()->HandPick(n);
    return menu->calcWindow();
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
        {"frmZ_ZahyoList_sort",
         [](WindowHost& host) -> QWidget* {
             // ソート shows the order options over the list.
             auto* menu = start(host)->menu();
             menu->List1->setCurrentRow(2);
             menu->List1_Click();
             menu->pointList()->cmdList_Click();
             menu->pointList()->cmdSort->click();
             return menu->pointList();
         }},
        {"frmZ_2Ten_2Hou", [](WindowHost& host) { return calcWindow(host, 3, {1, 2}); }},
        {"frmZ_3Ten_1Hou", [](WindowHost& host) { return calcWindow(host, 4, {1, 2, 3}); }},
        {"frmZ_3Ten_Tyoku", [](WindowHost& host) { return calcWindow(host, 5, {1, 2, 3}); }},
        {"frmZ_3Ten_Hei", [](WindowHost& host) { return calcWindow(host, 6, {1, 2, 3}); }},
        {"frmZ_4Ten", [](WindowHost& host) { return calcWindow(host, 7, {1, 3, 2, 4}); }},
        {"frmZ_Tyoku_Zyou", [](WindowHost& host) { return calcWindow(host, 13, {1, 2}); }},
        {"frmZ_Tyoku_Tyukan", [](WindowHost& host) { return calcWindow(host, 14, {1, 3}); }},
        {"frmZ_Tyoku_Hei", [](WindowHost& host) { return calcWindow(host, 15, {1, 2}); }},
        {"frmZ_Open", [](WindowHost& host) { return calcWindow(host, 1, {1, 2}); }},
        {"frmZ_ST_Keisan", [](WindowHost& host) { return calcWindow(host, 2, {1, 2}); }},
        {"frmZ_En_Tyoku", [](WindowHost& host) { return calcWindow(host, 8, {1, 2}); }},
        {"frmZ_En_Sessen", [](WindowHost& host) { return calcWindow(host, 9, {1}); }},
        {"frmZ_En_En", [](WindowHost& host) { return calcWindow(host, 10, {1, 2}); }},
        {"frmZ_3Ten_En", [](WindowHost& host) { return calcWindow(host, 12, {1, 2, 3}); }},
        {"frmZ_Sumikiri", [](WindowHost& host) { return calcWindow(host, 16, {1, 2, 3}); }},
        {"frmZ_Area", [](WindowHost& host) { return calcWindow(host, 22, {1, 2, 3}); }},
        {"frmZ_Sankaku", [](WindowHost& host) { return calcWindow(host, 23, {1, 2, 3}); }},
        {"frmZ_En_Pitch", [](WindowHost& host) { return calcWindow(host, 20, {1, 2}); }},
        {"frmZ_En_Pitch (division)", [](WindowHost& host) { return calcWindow(host, 21, {1, 2}); }},
        {"frmZ_2En_Sessen", [](WindowHost& host) { return calcWindow(host, 11, {1, 2}); }},
        {"frmZ_Tyoku_Pitch", [](WindowHost& host) { return calcWindow(host, 17, {1, 2}); }},
        {"frmZ_Tyoku_Pitch (division)", [](WindowHost& host) { return calcWindow(host, 18, {1, 2}); }},
    };
    return windows;
}

// A site with a few points, so that the point list has something to show.
class PrepcalcWindowLayout : public testing::PrepcalcTest, public ::testing::WithParamInterface<WindowEntry> {
protected:
    // The largest site the suite allows: its numbers are the longest the windows show.
    int siteCapacity() const override { return 99999; }
    void SetUp() override
    {
        PrepcalcTest::SetUp();
        writePoints({{1, "A1", 1000.5, 2000.25}, {2, "BM-12", -5, 7}, {3, "T3", 12345.678, -9876.543},
                     {4, "No.4-ABCDEFGHIJ", 500, 12000}});
    }
};

TEST_P(PrepcalcWindowLayout, ReadsWhole) { ui::testing::expectReadsWhole(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Prepcalc, PrepcalcWindowLayout, ::testing::ValuesIn(prepcalcWindows()),
                         ui::testing::entryName);

}  // namespace
}  // namespace zv::prepcalc
