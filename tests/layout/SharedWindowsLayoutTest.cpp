// Every shared window reads whole (ui/testing/LayoutCheck.h). A new shared window joins
// with one line in sharedWindows().
#include "corridor/forms/frmRD_SeidoKanri.h"
#include "corridor/forms/frmRD_SeidoRosenMei.h"
#include "corridor/forms/frmRD_SeidoSakusei.h"
#include "dxf/forms/frmRD_WakuSyousai.h"
#include "fieldbook/forms/frmHT_Data.h"
#include "fieldbook/forms/frmHT_Tuusin.h"
#include "fieldbook/forms/frmRadialobs_toTrv.h"
#include "fieldbook/forms/frmT_NamaDataLis.h"
#include "fieldbook/RadialobsResults.h"
#include "forms/frmT_TrvLis.h"
#include "geodesy/forms/frmCrustdrift_Data.h"
#include "geodesy/forms/frmGeoid_Data.h"
#include "geodesy/forms/frmKyoukaiTenkanData.h"
#include "geodesy/forms/frmLatlonplane_Data.h"
#include "geodesy/forms/frmPatch_Data.h"
#include "geodesy/forms/frmST_Data.h"
#include "geodesy/forms/frmZoneswitch_Data.h"
#include "plot/frmG_Area.h"
#include "plot/frmG_Kyori.h"
#include "plot/frmGR_Kakuti.h"
#include "PlotSiteFixture.h"
#include "route/forms/frmAxialineData.h"
#include "site/forms/frmKaniGosa.h"
#include "site/Globals.h"
#include "ui/FixedChild.h"
#include "ui/MdiFrame.h"
#include "ui/testing/LayoutCheck.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace zv::forms {
namespace {

using ui::testing::WindowEntry;
using ui::testing::WindowHost;

// The plot in the point-file mode, inside a frame as the point plotter shows it: the
// frame maximised, as the program shows it (a frame of the default size has no room for
// the plot on a small screen).
plot::frmGR_Kakuti* plot(WindowHost& host)
{
    auto* frame = host.frame();
    site::gs().PlotMode = 0;
    auto* window = new plot::frmGR_Kakuti(frame);
    host.showChild(frame, window);
    return window;
}

// The programs open these windows inside their frames with a fixed border: the window
// made for `frame`, opened there.
template <class Make>
ui::Form* inFrame(WindowHost& host, Make make)
{
    ui::MdiFrame* frame = host.frame();
    return host.open(make(frame), [frame](ui::Form* w) { showFixedChild(frame, w); });
}

// A program's entry window, made for its frame as the step panel makes it.
template <class W>
QWidget* entryWindow(WindowHost& host)
{
    return inFrame(host, [](ui::MdiFrame* frame) { return new W(frame); });
}

// An entry window its program shows on its own, waiting for it.
template <class W>
QWidget* modalEntryWindow(WindowHost& host)
{
    return host.show(new W());
}

// The field-book import's second step as its first step opens it for a source: the
// source's button clicked.
QWidget* htData(WindowHost& host, QPushButton* fieldbook::forms::frmHT_Tuusin::*source)
{
    auto* first = static_cast<fieldbook::forms::frmHT_Tuusin*>(inFrame(host, [](ui::MdiFrame* f) { return new fieldbook::forms::frmHT_Tuusin(f); }));
    (first->*source)->click();
    return host.own(first->dataWindow());
}

const std::vector<WindowEntry>& sharedWindows()
{
    static const std::vector<WindowEntry> windows{
        {"frmGR_Kakuti", [](WindowHost& host) -> QWidget* { return plot(host); }},
        {"frmG_Kyori",
         [](WindowHost& host) -> QWidget* {
             auto* p = plot(host);
             p->Toolbar6_ButtonClick();
             return p->distanceTool();
         }},
        {"frmG_Area",
         [](WindowHost& host) -> QWidget* {
             auto* p = plot(host);
             p->Toolbar7_ButtonClick();
             return p->areaTool();
         }},
        {"frmT_TrvLis",
         [](WindowHost& host) -> QWidget* {
             auto* owner = host.show(new geodesy::forms::frmST_Data());
             return host.own(frmT_TrvLis::showFor(owner, 7000));
         }},
        {"frmHT_Tuusin",
         [](WindowHost& host) -> QWidget* { return inFrame(host, [](ui::MdiFrame* f) { return new fieldbook::forms::frmHT_Tuusin(f); }); }},
        {"frmRD_WakuSyousai",
         [](WindowHost& host) -> QWidget* {
             return host.show(new dxf::forms::frmRD_WakuSyousai("frmRD_OuWakuSyousai", "横断図用紙 詳細設定", {}));
         }},
        // The second step in each of its wordings: its note names the source chosen.
        {"frmHT_Data",
         [](WindowHost& host) -> QWidget* { return htData(host, &fieldbook::forms::frmHT_Tuusin::cmdFileSitei); }},
        {"frmHT_Data_Sernavisor",
         [](WindowHost& host) -> QWidget* { return htData(host, &fieldbook::forms::frmHT_Tuusin::cmdSernavisor); }},
        {"frmHT_Data_Hypertrm",
         [](WindowHost& host) -> QWidget* { return htData(host, &fieldbook::forms::frmHT_Tuusin::cmdHypertrm); }},
        {"frmT_NamaDataLis",
         [](WindowHost& host) -> QWidget* { return inFrame(host, [](ui::MdiFrame*) { return new fieldbook::forms::frmT_NamaDataLis(); }); }},
        {"frmRadialobsNamaDataLis",
         [](WindowHost& host) -> QWidget* {
             return inFrame(host, [](ui::MdiFrame*) { return new fieldbook::forms::frmT_NamaDataLis(fieldbook::forms::frmT_NamaDataLis::Kind::Radial); });
         }},
        {"frmI_NamaDataLis",
         [](WindowHost& host) -> QWidget* {
             return inFrame(host,
                            [](ui::MdiFrame*) { return new fieldbook::forms::frmT_NamaDataLis(fieldbook::forms::frmT_NamaDataLis::Kind::TraverseProgram); });
         }},
        {"frmRadialobs_toTrv",
         [](WindowHost& host) -> QWidget* {
             fieldbook::writeRadialobsResults(site::gs().GenbaFolder, {{"P1", 1, 2, 3}, {"P2", 4, 5, 6}});
             return inFrame(host, [](ui::MdiFrame*) { return new fieldbook::forms::frmRadialobs_toTrv(1); });
         }},
        {"frmST_Data", entryWindow<geodesy::forms::frmST_Data>},
        {"frmLatlonplane_Data", entryWindow<geodesy::forms::frmLatlonplane_Data>},
        {"frmZoneswitch_Data", entryWindow<geodesy::forms::frmZoneswitch_Data>},
        {"frmAxialineData", modalEntryWindow<route::forms::frmAxialineData>},
        {"frmKyoukaiTenkanData", [](WindowHost& host) -> QWidget* { return host.show(new geodesy::forms::frmKyoukaiTenkanData()); }},
        {"frmGeoid_Data", entryWindow<geodesy::forms::frmGeoid_Data>},
        {"frmCrustdrift_Data", entryWindow<geodesy::forms::frmCrustdrift_Data>},
        {"frmPatch_Data", entryWindow<geodesy::forms::frmPatch_Data>},
        // The longitudinal computation dialog opens from the step panel of the route
        // longitudinal program, in its direct kind, and is catalogued there.
        // The cross-section hand entry and creation dialog open from the river and route
        // programs' data menus, in the kind each menu sets, and are catalogued there.
    };
    return windows;
}

// A site of system 9 with a few points, as the windows meet it in a program.
class SharedWindowLayout : public testing::PlotSiteTest, public ::testing::WithParamInterface<WindowEntry> {
protected:
    void SetUp() override
    {
        PlotSiteTest::SetUp();
        site::gs().AreaNo = 9;
        site::gs().WorkName = "基準点測量";
        site::gs().ProgramFolder = folder().string() + "/";
        writePoints({{1, "A1", 1000, 2000, 12.345, 0}, {2, "B2", 1060, 2090, 0, 1}, {4, "C4", 1030, 2050, 8.5, 21}}, 4);
    }
    void TearDown() override
    {
        frmT_TrvLis::closeOpen();
        PlotSiteTest::TearDown();
    }
};

TEST_P(SharedWindowLayout, ReadsWhole) { ui::testing::expectReadsWhole(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Shared, SharedWindowLayout, ::testing::ValuesIn(sharedWindows()), ui::testing::entryName);

// The route accuracy-control table windows as the table menu opens them: the table
// panel of each kind (1 longitudinal, 2 cross-section) and its name window. The river
// kind opens from the river program's results list and is catalogued there.
corridor::forms::frmRD_SeidoSakusei* tablePanelOfKind(WindowHost& host, int kind)
{
    auto* menu = static_cast<corridor::forms::frmRD_SeidoKanri*>(entryWindow<corridor::forms::frmRD_SeidoKanri>(host));
    if (kind == 1)
        menu->cmdZyuudan_Click();
    else
        menu->cmdOudan_Click();
    return menu->tablePanel();
}

std::vector<WindowEntry> precisionTableWindows()
{
    std::vector<WindowEntry> windows{{"frmRD_SeidoKanri", entryWindow<corridor::forms::frmRD_SeidoKanri>}};
    for (int kind : {1, 2}) {
        windows.push_back({"frmRD_SeidoSakusei_" + std::to_string(kind),
                           [kind](WindowHost& host) -> QWidget* { return tablePanelOfKind(host, kind); }});
        windows.push_back({"frmRD_SeidoRosenMei_" + std::to_string(kind), [kind](WindowHost& host) -> QWidget* {
                               corridor::forms::frmRD_SeidoSakusei* table = tablePanelOfKind(host, kind);
                               table->cmdSakusei_Click();
                               return table->nameWindow();
                           }});
    }
    return windows;
}

INSTANTIATE_TEST_SUITE_P(PrecisionTables, SharedWindowLayout, ::testing::ValuesIn(precisionTableWindows()),
                         ui::testing::entryName);

}  // namespace
}  // namespace zv::forms
