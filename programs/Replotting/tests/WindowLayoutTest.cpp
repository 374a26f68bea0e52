// Every window of the land readjustment program reads whole (ui/testing/LayoutCheck.h). A
// new window of the program joins with one line in replottingWindows().
#include "CornerSetWindow.h"
#include "frmGR_Kukaku.h"
#include "frmL_Area.h"
#include "frmL_AreaData.h"
#include "frmL_GaikuKyoku.h"
#include "frmL_KessenDataIn.h"
#include "frmL_Kyori.h"
#include "frmL_SanBun.h"
#include "frmL_TeiBun.h"
#include "frmL_TSumikiri.h"
#include "InstalledSite.h"
#include "parcel/AreaRecords.h"
#include "parcel/LineFiles.h"
#include "PointEditWindows.h"
#include "site/Globals.h"
#include "SitePoints.h"
#include "TempFolder.h"
#include "ui/testing/LayoutCheck.h"

#include <QAction>

#include <gtest/gtest.h>

namespace zv::replotting {
namespace {

using ui::testing::WindowEntry;
using ui::testing::WindowHost;

frmGR_Kukaku* start(WindowHost& host)
{
    const std::string programFolder = site::gs().ProgramFolder;
    site::resetState();
    site::gs().ProgramFolder = programFolder;
    auto* window = host.own(new frmGR_Kukaku());
    window->showFrame();
    return window;
}

// The main window as it looks at work: points with names, a route of each kind of line
// and a parcel labelled with its area.
frmGR_Kukaku* plotted(WindowHost& host)
{
    auto* window = start(host);
    testing_support::putSitePoints({{1, "K1", 100, 100}, {2, "K2", 100, 180}, {3, "K3", 160, 180}, {4, "K4", 160, 100},
                                    {5, "C1", 90, 90}, {6, "C2", 90, 200}, {7, "C3", 180, 200}});
    const std::filesystem::path site = site::gs().GenbaFolder;
    parcel::appendLineRoute(site, 11, 1, {{"5", "C1"}, {"6", "C2"}, {"7", "C3"}});
    parcel::appendLineRoute(site, 13, 1, {{"1", "K1"}, {"2", "K2"}, {"3", "K3"}, {"4", "K4"}, {"1", "K1"}});
    parcel::writeAreaRun(site / parcel::AreaRecordFileName, {{"1-1", "", 123.456789, 130, 140}});
    window->Check2->setChecked(true);
    window->cmdHyouzi_Click();
    return window;
}

const std::vector<WindowEntry>& replottingWindows()
{
    static const std::vector<WindowEntry> windows{
        {"frmGR_Kukaku", [](WindowHost& host) -> QWidget* { return plotted(host); }},
        {"frmL_KessenDataIn",
         [](WindowHost& host) -> QWidget* {
             auto* window = plotted(host);
             window->Kes_Tyuusin->trigger();
             return window->lineEntry();
         }},
        {"frmL_Kyori",
         [](WindowHost& host) -> QWidget* {
             auto* window = plotted(host);
             window->K_Kyori->trigger();
             return window->distanceWindow();
         }},
        {"frmL_TSumikiri",
         [](WindowHost& host) -> QWidget* {
             auto* window = plotted(host);
             window->K_TyokuSumikiri->trigger();
             return window->straightCornerWindow();
         }},
        {"frmL_GaikuKyoku",
         [](WindowHost& host) -> QWidget* {
             auto* window = plotted(host);
             window->K_Kyoku->trigger();
             return window->curvePitchWindow();
         }},
        {"frmL_EnTyoku",
         [](WindowHost& host) -> QWidget* {
             auto* window = plotted(host);
             window->K_EnTyoku->trigger();
             return window->straightCurveWindow();
         }},
        {"frmL_EnEn",
         [](WindowHost& host) -> QWidget* {
             auto* window = plotted(host);
             window->K_EnEn->trigger();
             return window->twoCurveWindow();
         }},
        {"frmL_TeiBun",
         [](WindowHost& host) -> QWidget* {
             auto* window = plotted(host);
             window->K_TeiBun->trigger();
             return window->divisionWindow();
         }},
        {"frmL_TeiBun_Tyokaku",
         [](WindowHost& host) -> QWidget* {
             auto* window = plotted(host);
             window->K_TyokakuBun->trigger();
             return window->divisionWindow();
         }},
        {"frmL_TeiBun_Taihei",
         [](WindowHost& host) -> QWidget* {
             auto* window = plotted(host);
             window->K_TaiheiBun->trigger();
             return window->divisionWindow();
         }},
        {"frmL_TeiBun_Teiten",
         [](WindowHost& host) -> QWidget* {
             auto* window = plotted(host);
             window->K_TeitenBun->trigger();
             return window->divisionWindow();
         }},
        {"frmL_Area",
         [](WindowHost& host) -> QWidget* {
             auto* window = plotted(host);
             window->K_AreaSokutei->trigger();
             return window->areaWindow();
         }},
        {"frmL_AreaData",
         [](WindowHost& host) -> QWidget* {
             auto* window = plotted(host);
             window->K_AreaData->trigger();
             return window->areaDataWindow();
         }},
        {"frmL_TenHenkou",
         [](WindowHost& host) -> QWidget* {
             auto* window = plotted(host);
             window->E_TenHeiko->trigger();
             return window->renameWindow();
         }},
        {"frmL_TenSakuzyo",
         [](WindowHost& host) -> QWidget* {
             auto* window = plotted(host);
             window->E_TenDel->trigger();
             return window->deleteWindow();
         }},
        {"frmL_SanBun",
         [](WindowHost& host) -> QWidget* {
             auto* window = plotted(host);
             window->K_SankakuBun->trigger();
             return window->triangleWindow();
         }},
    };
    return windows;
}

class ReplottingWindowLayout : public ::testing::TestWithParam<WindowEntry> {
protected:
    void SetUp() override { testing_support::installSite(temp_.path(), {"区画整理作業", 9, 1000, true}); }
    void TearDown() override { site::resetState(); }

private:
    testing_support::TempFolder temp_;
};

TEST_P(ReplottingWindowLayout, ReadsWhole) { ui::testing::expectReadsWhole(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Replotting, ReplottingWindowLayout, ::testing::ValuesIn(replottingWindows()),
                         ui::testing::entryName);

}  // namespace
}  // namespace zv::replotting
