// Every window of the check-survey programs reads whole (ui/testing/LayoutCheck.h). A new
// window joins with one line in cpsuiteWindows().
#include "control/files/AdjustmentKindFile.h"
#include "control/files/ReducedObservations.h"
#include "frmCpsuite.h"
#include "frmT_DataKekka.h"
#include "frmT_ErrMsg.h"
#include "frmT_GenmituData.h"
#include "frmT_Heikin.h"
#include "frmT_Hensin.h"
#include "frmT_HensinData.h"
#include "frmT_KakusyuKeisan.h"
#include "frmT_KaniData.h"
#include "frmT_KekkaLis.h"
#include "frmT_Kibo.h"
#include "frmT_KiboData.h"
#include "frmT_KiboDataIn.h"
#include "frmT_Koutei.h"
#include "frmT_KouteiData.h"
#include "frmT_Mokuzi.h"
#include "frmT_Suihei.h"
#include "frmT_SuiheiData.h"
#include "frmT_TenkenData.h"
#include "MDICpsuite.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "text/Files.h"
#include "ui/FixedChild.h"
#include "ui/MdiFrame.h"
#include "ui/testing/LayoutCheck.h"

#include <QComboBox>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace zv::cpsuite {
namespace {

using ui::testing::WindowEntry;
using ui::testing::WindowHost;

// A few stations for the route windows' lists.
void observedStations()
{
    // Each pair is station, blank, sighted point, and together they run K1, 新点１, 新点２, K2, so that
    // a route list has known and new points to show.
    std::vector<control::ReducedObservation> records;
    for (const char* pair : {"K1 新点１", "新点１ 新点２", "新点２ K2"}) {
        control::ReducedObservation r;
        const std::string p = pair;
        // The cut is at the first blank: "K1 新点１" gives K1 and 新点１. A name with a blank in it
        // would be split in the wrong place.
        r.StationName = p.substr(0, p.find(' '));
        r.SightedName = p.substr(p.find(' ') + 1);
        r.Mark = " ";
        records.push_back(r);
    }
    // The records go to the site folder, so this may run only after SetUp has set GenbaFolder.
    control::writeReducedObservations(site::gs().GenbaFolder, records);
}

// The windows a step opens inside the program's frame with a fixed border: the window
// made for `frame`, opened there as the step opens it.
template <class Make>
ui::Form* inFrame(WindowHost& host, Make make)
{
    // The maker gets the frame so that it can pass it on as parent; makers of windows that take
    // none ignore it. The result is a plain ui::Form*, so an entry that needs the window's own
    // controls has to cast it back.
    ui::MdiFrame* frame = host.frame();
    return host.open(make(frame), [frame](ui::Form* w) { ui::showFixedChild(frame, w); });
}

// A route entry window, opened as a child of the program's frame as its step opens it.
template <class W>
W* routeEntry(WindowHost& host)
{
    ui::MdiFrame* frame = host.frame();
    // The window is kept under its own type, so that the caller can reach its option buttons
    // without a cast.
    auto* w = new W(frame);
    host.open(w, [frame](ui::Form* f) { frame->showChild(f); });
    return w;
}

const std::vector<WindowEntry>& cpsuiteWindows()
{
    // The table holds only names and functions that open the windows; no window exists until its
    // test runs. That matters because the table is read when the tests are listed, before any
    // SetUp, and a Qt widget needs a running QApplication. Being static, it is built once and
    // stays alive for the returned reference.
    static const std::vector<WindowEntry> windows{
        {"frmT_KakusyuKeisan",
         [](WindowHost& host) -> QWidget* {
             return inFrame(host, [](ui::MdiFrame* frame) { return new frmT_KakusyuKeisan(frame); });
         }},
        {"frmT_Hensin",
         [](WindowHost& host) -> QWidget* {
             // This window gets a frame of its own instead of host.frame(). The frame is owned by
             // the host and shown before the child is opened in it.
             auto* frame = host.own(new ui::MdiFrame());
             frame->showFrame();
             return host.showChild(frame, new frmT_Hensin(frame));
         }},
        {"frmT_Koutei",
         [](WindowHost& host) -> QWidget* {
             auto* frame = host.own(new ui::MdiFrame());
             frame->showFrame();
             return host.showChild(frame, new frmT_Koutei(frame));
         }},
        {"frmT_KouteiLis",
         [](WindowHost& host) -> QWidget* { return inFrame(host, [](ui::MdiFrame*) { return new frmT_KouteiLis(); }); }},
        {"frmT_HensinData",
         [](WindowHost& host) -> QWidget* { return host.show(new frmT_HensinData()); }},
        {"frmT_TenkenData",
         [](WindowHost& host) -> QWidget* {
             auto* frame = host.own(new ui::MdiFrame());
             frame->showFrame();
             return host.showChild(frame, new frmT_TenkenData(frame));
         }},
        {"frmT_Suihei",
         [](WindowHost& host) -> QWidget* {
             auto* frame = host.own(new ui::MdiFrame());
             frame->showFrame();
             return host.showChild(frame, new frmT_Suihei(frame));
         }},
        {"frmT_KouteiData",
         [](WindowHost& host) -> QWidget* {
             // The stations have to be in the folder before the window is made, or its lists would
             // have nothing to offer.
             observedStations();
             auto* w = routeEntry<frmT_KouteiData>(host);
             // The layout is read in the state after this option is chosen, not as the window
             // first opens.
             w->Option[5]->click();
             return w;
         }},
        {"frmT_SuiheiData",
         [](WindowHost& host) -> QWidget* {
             observedStations();
             // The adjustment kind is read from a file too, so it is written ahead of the window
             // like the stations.
             control::writeAdjustmentKind(site::gs().GenbaFolder, {0, 22});
             auto* w = routeEntry<frmT_SuiheiData>(host);
             w->Option[5]->click();
             return w;
         }},
        {"frmT_DataKekka",
         [](WindowHost& host) -> QWidget* {
             auto* frame = host.own(new ui::MdiFrame());
             frame->showFrame();
             return host.showChild(frame, new frmT_DataKekka(frame));
         }},
        {"frmT_KaniData",
         [](WindowHost& host) -> QWidget* {
             observedStations();
             // Only the fourth line matters for the area number; the blank lines around it keep it
             // in its place.
             text::atomicWriteLines(std::filesystem::path(site::gs().GenbaFolder) / "T_KititenData.dat",
                                    {"", "", "", "    0, Area =,  9", "", "", ""});
             // The cast holds because the maker on the next line creates exactly this type.
             auto* w = static_cast<frmT_KaniData*>(
                 inFrame(host, [](ui::MdiFrame* frame) { return new frmT_KaniData(frame); }));
             // The junction tab opens with its guidance lines, so their text is part of what must
             // read whole.
             w->SSTab->setCurrentIndex(1);
             return w;
         }},
        {"frmT_GenmituData",
         [](WindowHost& host) -> QWidget* {
             auto* w = host.show(new frmT_GenmituData());
             static_cast<frmT_GenmituData*>(w)->Combo1->setCurrentIndex(8);
             // The handler is called directly, after the index is set, so that the window shows
             // the chosen entry without relying on a signal from the combo box.
             static_cast<frmT_GenmituData*>(w)->Combo1_Click();
             return w;
         }},
        {"frmT_1tenData", [](WindowHost& host) -> QWidget* { return host.show(new frmT_1tenData()); }},
        {"frmT_Heikin",
         [](WindowHost& host) -> QWidget* {
             return inFrame(host, [](ui::MdiFrame* frame) { return new frmT_Heikin(frame); });
         }},
        {"frmT_HeikinKeisan",
         [](WindowHost& host) -> QWidget* {
             // The kind must be set before the window is made. It is shared state, and TearDown
             // resets it so that the next window does not inherit it.
             site::gs().AdjustKind = 1;
             auto* frame = host.own(new ui::MdiFrame());
             frame->showFrame();
             return host.showChild(frame, new frmT_HeikinKeisan(frame));
         }},
        {"frmT_Kibo",
         [](WindowHost& host) -> QWidget* {
             auto* frame = host.own(new ui::MdiFrame());
             frame->showFrame();
             return host.showChild(frame, new frmT_Kibo(frame));
         }},
        {"frmT_KiboData",
         [](WindowHost& host) -> QWidget* {
             return inFrame(host, [](ui::MdiFrame* frame) { return new frmT_KiboData(frame); });
         }},
        {"frmT_KiboDataIn",
         [](WindowHost& host) -> QWidget* {
             observedStations();
             return inFrame(host, [](ui::MdiFrame*) { return new frmT_KiboDataIn(); });
         }},
        {"frmT_Mokuzi",
         [](WindowHost& host) -> QWidget* { return inFrame(host, [](ui::MdiFrame*) { return new frmT_Mokuzi(3); }); }},
        {"frmCpsuite",
         [](WindowHost& host) -> QWidget* { return inFrame(host, [](ui::MdiFrame*) { return new frmCpsuite(nullptr); }); }},
        {"frmT_KekkaLis",
         [](WindowHost& host) -> QWidget* {
             return inFrame(host, [](ui::MdiFrame* frame) { return new frmT_KekkaLis(frame); });
         }},
        {"frmT_ErrMsg",
         [](WindowHost& host) -> QWidget* {
             // The host only takes ownership here; showMessage fills in the text and puts the
             // window up, so host.show is not used.
             auto* w = host.own(new frmT_ErrMsg());
             w->showMessage("点検路線の種類を選択してください。", 4800, 4280);
             return w;
         }},
    };
    return windows;
}

// Each table entry becomes a test of its own, with a new folder and fresh shared state, so a
// window cannot depend on what an earlier one left behind.
class CpsuiteWindowLayout : public ::testing::Test, public ::testing::WithParamInterface<WindowEntry> {
protected:
    void SetUp() override
    {
        site::resetState();
        // Set after the reset and before the test body opens the window, so the openers can write
        // their input files here.
        site::gs().GenbaFolder = temp_.path().string() + "/";
        site::gs().WorkName = "点検測量";
        site::gs().AreaNo = 9;
    }
    void TearDown() override { site::resetState(); }

    testing_support::TempFolder temp_;
};

TEST_P(CpsuiteWindowLayout, ReadsWhole) { ui::testing::expectReadsWhole(GetParam()); }

// The entry's name becomes the end of the test name, so a failure points at one window. GoogleTest
// requires these names to be unique, hence no window may be listed twice under the same name.
INSTANTIATE_TEST_SUITE_P(Cpsuite, CpsuiteWindowLayout, ::testing::ValuesIn(cpsuiteWindows()),
                         ui::testing::entryName);

}  // namespace
}  // namespace zv::cpsuite
