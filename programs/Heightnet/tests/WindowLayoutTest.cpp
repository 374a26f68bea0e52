// Every window of the levelling-network program reads whole (ui/testing/LayoutCheck.h). A
// new window of the program joins with one line in heightnetWindows().
#include <gtest/gtest.h>

#include "HeightnetFixture.h"
#include "MDIHeightnet.h"
#include "frmHeightnet.h"
#include "frmLevelData.h"
#include "frmLevelDataDa.h"
#include "frmLevelKansokuData.h"
#include "frmLevelKeisan.h"
#include "control/LevelDataFile.h"
#include "site/Globals.h"
#include "site/frmKaniGosa.h"
#include "frmLevelKansokuSeika.h"
#include "frmLevelKekkaLis.h"
#include "ui/testing/LayoutCheck.h"

namespace zv::heightnet {
namespace {

using ui::testing::WindowEntry;
using ui::testing::WindowHost;

// The program's frame; the windows a step opens share its state.
MDIHeightnet* start(WindowHost& host)
{
    auto* frame = host.own(new MDIHeightnet());
    frame->showFrame();
    return frame;
}

const std::vector<WindowEntry>& heightnetWindows()
{
    static const std::vector<WindowEntry> windows{
        {"MDIHeightnet", [](WindowHost& host) -> QWidget* { return start(host); }},
        {"frmHeightnet", [](WindowHost& host) -> QWidget* { return start(host)->panel(); }},
        {"frmLevelKansokuData",
         [](WindowHost& host) -> QWidget* {
             auto* frame = start(host);
             return host.showChild(frame, new frmLevelKansokuData(frame->state(), frame));
         }},
        {"frmLevelData",
         [](WindowHost& host) -> QWidget* { return host.show(new frmLevelData(start(host)->state())); }},
        {"frmLevelDataDa",
         [](WindowHost& host) -> QWidget* { return host.show(new frmLevelDataDa(start(host)->state())); }},
        {"frmLevelKansokuSeika",
         [](WindowHost& host) -> QWidget* {
             auto* frame = start(host);
             return host.showChild(frame, new frmLevelKansokuSeika(frame->state(), frame));
         }},
        {"frmLevelKansokuSeikaDa",
         [](WindowHost& host) -> QWidget* { return host.show(new frmLevelKansokuSeikaDa(start(host)->state())); }},
        {"frmLevelKekkaLis", [](WindowHost& host) -> QWidget* { return host.show(new frmLevelKekkaLis()); }},
        {"frmLevelKeisan",
         [](WindowHost& host) -> QWidget* {
             static QPointer<site::frmKaniGosa> list;
             auto* frame = start(host);
             control::appendLevelData(site::gs().GenbaFolder, control::levelBannerLines("水準網の試験作業"));
             return host.showChild(frame, new frmLevelKeisan(frame->state(), frame, list));
         }},
    };
    return windows;
}

class HeightnetWindowLayout : public testing::HeightnetTest, public ::testing::WithParamInterface<WindowEntry> {};

TEST_P(HeightnetWindowLayout, ReadsWhole) { ui::testing::expectReadsWhole(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Heightnet, HeightnetWindowLayout, ::testing::ValuesIn(heightnetWindows()),
                         ui::testing::entryName);

}  // namespace
}  // namespace zv::heightnet
