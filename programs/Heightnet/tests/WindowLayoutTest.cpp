// Every window of the levelling-network program reads whole (ui/testing/LayoutCheck.h). A
// new window of the program joins with one line in heightnetWindows().
#include "control/files/LevelDataFile.h"
#include "control/files/LevelResultFiles.h"
#include "frmHeightnet.h"
#include "frmLevel_ZokuseiData.h"
#include "frmLevelData.h"
#include "frmLevelDataDa.h"
#include "frmLevelHeikinSeika.h"
#include "frmLevelKansokuData.h"
#include "frmLevelKansokuSeika.h"
#include "frmLevelKeisan.h"
#include "frmLevelKekkaLis.h"
#include "frmLevelTenken.h"
#include "frmLevelTenkenData.h"
#include "HeightnetFixture.h"
#include "MDIHeightnet.h"
#include "site/forms/frmKaniGosa.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "ui/FixedChild.h"
#include "ui/testing/LayoutCheck.h"

#include <gtest/gtest.h>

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

// A window a step opens inside the frame with a fixed border, as the program opens it.
ui::Form* step(WindowHost& host, MDIHeightnet* frame, ui::Form* form)
{
    return host.open(form, [frame](ui::Form* w) { ui::showFixedChild(frame, w); });
}

const std::vector<WindowEntry>& heightnetWindows()
{
    static const std::vector<WindowEntry> windows{
        {"MDIHeightnet", [](WindowHost& host) -> QWidget* { return start(host); }},
        {"frmHeightnet", [](WindowHost& host) -> QWidget* { return start(host)->panel(); }},
        {"frmLevelKansokuData",
         [](WindowHost& host) -> QWidget* {
             auto* frame = start(host);
             return step(host, frame, new frmLevelKansokuData(frame->state(), frame));
         }},
        {"frmLevelData",
         [](WindowHost& host) -> QWidget* { return host.show(new frmLevelData(start(host)->state())); }},
        {"frmLevelDataDa",
         [](WindowHost& host) -> QWidget* {
             auto* frame = start(host);
             return step(host, frame, new frmLevelDataDa(frame->state()));
         }},
        {"frmLevelKansokuSeika",
         [](WindowHost& host) -> QWidget* {
             auto* frame = start(host);
             return step(host, frame, new frmLevelKansokuSeika(frame->state(), frame));
         }},
        {"frmLevelKansokuSeikaDa",
         [](WindowHost& host) -> QWidget* {
             auto* frame = start(host);
             return step(host, frame, new frmLevelKansokuSeikaDa(frame->state()));
         }},
        {"frmLevelKekkaLis",
         [](WindowHost& host) -> QWidget* { return step(host, start(host), new frmLevelKekkaLis()); }},
        {"frmLevelKeisan",
         [](WindowHost& host) -> QWidget* {
             static QPointer<site::forms::frmKaniGosa> list;
             auto* frame = start(host);
             control::appendLevelData(site::gs().GenbaFolder, control::levelBannerLines("水準網の試験作業"));
             return step(host, frame, new frmLevelKeisan(frame->state(), frame, list));
         }},
        {"frmLevelTenken",
         [](WindowHost& host) -> QWidget* {
             auto* frame = start(host);
             return step(host, frame, new frmLevelTenken(frame->state(), frame));
         }},
        {"frmLevelTenkenData",
         [](WindowHost& host) -> QWidget* {
             auto* frame = start(host);
             control::writeLevelSummary(site::gs().GenbaFolder, {{"R1", "A", "J", 1.0, 1.01, 0, 0, 0}});
             return host.show(new frmLevelTenkenData(frame->state()));
         }},
        {"frmLevelHeikinSeika",
         [](WindowHost& host) -> QWidget* {
             auto* frame = start(host);
             return step(host, frame, new frmLevelHeikinSeika(frame->state(), frame));
         }},
        {"frmLevel_ZokuseiData",
         [](WindowHost& host) -> QWidget* {
             auto* frame = start(host);
             const std::filesystem::path site = site::gs().GenbaFolder;
             auto data = control::levelBannerLines("水準網の試験作業");
             data.insert(data.end(), {control::levelPointLine(1, "BM1", "10.0000", ""), control::levelJunctionHeader(2),
                                      control::levelObservationHeader(3), control::levelReferenceDateLine(4, ""),
                                      control::levelEndLine(5)});
             text::atomicWriteLines(site / control::kLevelDataFile, data);
             text::atomicWriteLines(site / control::kLevelResultFile,
                                    {"水準網の試験作業", control::levelResultHeaderLine(4, 0),
                                     control::levelResultRouteLine("R1"), control::levelResultPointLine("N1", 11.5, 4)});
             return host.show(new frmLevel_属性Data(frame->state()));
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
