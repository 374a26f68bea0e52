// Every window of the observation-entry library reads whole (ui/testing/LayoutCheck.h). A
// new window of this library joins with one line in controlWindows().
#include "control/files/AdjustmentKindFile.h"
#include "control/files/KnownPointData.h"
#include "control/files/KnownPointFiles.h"
#include "control/files/RigorousResultFiles.h"
#include "control/files/RouteResultFiles.h"
#include "control/files/SimpleNetworkFiles.h"
#include "control/forms/frmFreewalk_Data.h"
#include "control/forms/frmGenmitu_toTrv.h"
#include "control/forms/frmGenmituKeisan.h"
#include "control/forms/frmGenmituSeika.h"
#include "control/forms/frmGenmituSeika_Data.h"
#include "control/forms/frmKani_toTrv.h"
#include "control/forms/frmKaniKeisan.h"
#include "control/forms/frmT_Data.h"
#include "control/forms/frmT_KansokuData.h"
#include "control/forms/frmT_Kititen.h"
#include "control/forms/frmT_KititenData.h"
#include "control/forms/frmT_KititenDataFile.h"
#include "control/forms/frmT_KititenDataIn.h"
#include "control/forms/frmT_KititenGeoid.h"
#include "control/forms/frmT_KititenKeisan.h"
#include "control/forms/frmT_KititenM.h"
#include "control/forms/frmT_KititenST.h"
#include "control/forms/frmT_Seika.h"
#include "control/forms/frmT_SeikaComment.h"
#include "control/forms/frmT_Syubo.h"
#include "control/forms/frmTrv_SeikaSuuti.h"
#include "control/forms/frmTrv_ZokuseiData.h"
#include "control/forms/frmTrvKessenSyousai.h"
#include "control/forms/frmTrvMarkSyousai_2.h"
#include "control/forms/frmTrvMeshSyousai.h"
#include "control/forms/frmTrvNet_toDXF.h"
#include "control/forms/frmTrvSokutenSyousai.h"
#include "control/forms/frmTrvWakuSyousai.h"
#include "control/forms/frmVertical_Data.h"
#include "site/forms/frmKaniGosa.h"
#include "site/GenbaKanriFile.h"
#include "site/Globals.h"
#include "site/InstallationSettings.h"
#include "site/TrvFile.h"
#include "TempFolder.h"
#include "text/Files.h"
#include "ui/FixedChild.h"
#include "ui/MdiFrame.h"
#include "ui/testing/LayoutCheck.h"

#include <gtest/gtest.h>

namespace zv::control::forms {
namespace {

using ui::testing::WindowEntry;
using ui::testing::WindowHost;

// The programs open these windows inside their frames with a fixed border, one beside
// the step panel: the window made for `frame`, opened there.
template <class Make>
ui::Form* inFrame(WindowHost& host, Make make)
{
    // The same frame goes to `make` and to the show step, so a window that takes a parent is built
    // for the very frame it is opened in. Makers whose window takes no frame leave the parameter
    // unnamed.
    ui::MdiFrame* frame = host.frame();
    // The callback replaces the plain show of `host.show`: it captures the frame pointer by value
    // and puts the finished window into that frame as a fixed child.
    return host.open(make(frame), [frame](ui::Form* w) { ui::showFixedChild(frame, w); });
}

// An entry pairs the window's name with a function that prepares its data, builds it and returns
// it shown. Use `host.show` for a window that stands alone, `inFrame` for one opened in the frame,
// and `host.showChild` where the frame is the widget's parent. Data needed by a single window
// belongs in its entry; data shared by several belongs in `SetUp`.
const std::vector<WindowEntry>& controlWindows()
{
    // Built on the first call and kept for the whole run. Building the list opens no window: the
    // lambdas run from the test body, after `SetUp`, so they can count on the site folder and
    // state being ready.
    static const std::vector<WindowEntry> windows{
        {"frmT_Data",
         [](WindowHost& host) -> QWidget* {
             auto* frame = host.frame();
             return host.showChild(frame, new frmT_Data(frame));
         }},
        {"frmT_KansokuData", [](WindowHost& host) -> QWidget* { return host.show(new frmT_KansokuData()); }},
        {"frmVertical_Data", [](WindowHost& host) -> QWidget* { return inFrame(host, [](ui::MdiFrame* f) { return new frmVertical_Data(f); }); }},
        {"frmFreewalk_Data", [](WindowHost& host) -> QWidget* { return inFrame(host, [](ui::MdiFrame* f) { return new control::forms::frmFreewalk_Data(f); }); }},
        {"frmT_Syubo", [](WindowHost& host) -> QWidget* { return inFrame(host, [](ui::MdiFrame*) { return new frmT_Syubo(); }); }},
        {"frmT_Kititen", [](WindowHost& host) -> QWidget* { return inFrame(host, [](ui::MdiFrame* f) { return new frmT_Kititen(f); }); }},
        {"frmT_KititenData", [](WindowHost& host) -> QWidget* { return inFrame(host, [](ui::MdiFrame* f) { return new frmT_KititenData(f); }); }},
        {"frmT_KititenDataIn", [](WindowHost& host) -> QWidget* { return inFrame(host, [](ui::MdiFrame*) { return new frmT_KititenDataIn(); }); }},
        {"frmT_KititenDataFile", [](WindowHost& host) -> QWidget* { return inFrame(host, [](ui::MdiFrame*) { return new frmT_KititenDataFile(); }); }},
        {"frmT_KititenKeisan", [](WindowHost& host) -> QWidget* { return inFrame(host, [](ui::MdiFrame* f) { return new frmT_KititenKeisan(f); }); }},
        {"frmT_KititenM", [](WindowHost& host) -> QWidget* { return inFrame(host, [](ui::MdiFrame*) { return new frmT_KititenM(); }); }},
        {"frmT_KititenGeoid", [](WindowHost& host) -> QWidget* { return inFrame(host, [](ui::MdiFrame*) { return new frmT_KititenGeoid(); }); }},
        {"frmT_KititenST", [](WindowHost& host) -> QWidget* { return inFrame(host, [](ui::MdiFrame*) { return new frmT_KititenST(); }); }},
        {"frmTrvNet_toDXF", [](WindowHost& host) -> QWidget* { return inFrame(host, [](ui::MdiFrame*) { return new frmTrvNet_toDXF(); }); }},
        {"frmTrvWakuSyousai", [](WindowHost& host) -> QWidget* { return host.show(new frmTrvWakuSyousai()); }},
        {"frmTrvMeshSyousai", [](WindowHost& host) -> QWidget* { return host.show(new frmTrvMeshSyousai()); }},
        {"frmTrvMarkSyousai_2", [](WindowHost& host) -> QWidget* { return host.show(new frmTrvMarkSyousai_2()); }},
        {"frmTrvSokutenSyousai", [](WindowHost& host) -> QWidget* { return host.show(new frmTrvSokutenSyousai()); }},
        {"frmTrvKessenSyousai", [](WindowHost& host) -> QWidget* { return host.show(new frmTrvKessenSyousai()); }},
        {"frmKaniKeisan",
         [](WindowHost& host) -> QWidget* {
             // Starts null, as no list window is open. Being static, it outlives this lambda while
             // the window is still shown, and the inner lambda can name it without a capture.
             static QPointer<site::forms::frmKaniGosa> list;
             return inFrame(host, [](ui::MdiFrame* f) { return new frmKaniKeisan(list, f); });
         }},
        {"frmT_SeikaComment", [](WindowHost& host) -> QWidget* { return inFrame(host, [](ui::MdiFrame*) { return new frmT_SeikaComment(); }); }},
        {"frmT_Seika", [](WindowHost& host) -> QWidget* { return inFrame(host, [](ui::MdiFrame* f) { return new frmT_Seika(f); }); }},
        {"frmGenmituSeika", [](WindowHost& host) -> QWidget* { return inFrame(host, [](ui::MdiFrame* f) { return new frmGenmituSeika(f); }); }},
        {"frmGenmituSeika_Data",
         [](WindowHost& host) -> QWidget* {
             // One known point and no new ones: `fresh` stays empty here, unlike in the
             // frmGenmitu_toTrv entry.
             control::AdjustedPoints points;
             points.header = control::AdjustedPointHeader::of(9, 0, 1, 0, 3);
             points.known = {{"基準点１", "基準点１", 1000, 2000, 10, 40}};
             // The file has to be in the site folder before the next line builds the window, which
             // reads its data on loading. `GenbaFolder` is this test's temporary folder by then.
             control::writeAdjustedPoints(site::gs().GenbaFolder, points);
             return inFrame(host, [](ui::MdiFrame* f) { return new frmGenmituSeika_Data(f); });
         }},
        {"frmTrv_属性Data",
         [](WindowHost& host) -> QWidget* {
             // Set here and not in `SetUp`, so the other windows keep the values `resetState`
             // leaves.
             site::gs().AdjustKind = 2;
             site::gs().GradeCode = 3;
             return host.show(new frmTrv_属性Data());
         }},
        {"frmTrv_成果数値",
         [](WindowHost& host) -> QWidget* {
             // Must come before the window is made; set afterwards, the window would open with the
             // value left by `resetState`.
             site::gs().PlotPickForm = 3;
             return inFrame(host, [](ui::MdiFrame*) { return new frmTrv_成果数値(); });
         }},
        {"frmKani_toTrv",
         [](WindowHost& host) -> QWidget* {
             site::gs().AdjustKind = 2;
             // The state and the file created on the next line get the same 1000; change both
             // together, and `info.Trvmax` in `SetUp` with them.
             site::gs().Trvmax = 1000;
             site::initialiseTrvFile(std::filesystem::path(site::gs().GenbaFolder) / site::TrvFileName, 1000);
             // The coordinates and the heights are two files describing the same route: the key "
             // 1", with its two leading blanks, and the point K1 must be spelled alike in both.
             control::writeRouteCoordinates(site::gs().GenbaFolder, {9, 4, 2026, 12, 17, {{"  1", {{"K1", 0, 0, 0, 0}}}}});
             control::writeRouteHeights(site::gs().GenbaFolder, {{"  1", {{"K1", 10}}}});
             return inFrame(host, [](ui::MdiFrame*) { return new frmKani_toTrv(); });
         }},
        {"frmGenmituKeisan",
         [](WindowHost& host) -> QWidget* {
             static QPointer<site::forms::frmKaniGosa> list;
             // Written as literal lines, while the other entries go through the library's writers.
             // A change to the layout of this file therefore has to be repeated here by hand.
             text::atomicWriteLines(std::filesystem::path(site::gs().GenbaFolder) / "GenmituData.dat",
                                    {"", "作業名 ： 基準点測量", "    1,", "    2,     9,  3.50,  1.00,  5.00,",
                                     "    3,           ,           ,              ,         ,    ,** DATA END **,"});
             // The run window stands on its own beside the program's frame.
             return host.show(new frmGenmituKeisan(list, host.frame()));
         }},
        {"frmGenmitu_toTrv",
         [](WindowHost& host) -> QWidget* {
             site::gs().Trvmax = 1000;
             site::initialiseTrvFile(std::filesystem::path(site::gs().GenbaFolder) / site::TrvFileName, 1000);
             control::AdjustedPoints p;
             p.header = control::AdjustedPointHeader::of(9, 0, 1, 1, 1);
             // One known and one new point, so both lists have a row. P1 differs from K1 in its
             // third value (100 against 0) and its fifth (11 against 10).
             p.known = {{"K1", "K1", 0, 0, 10, 38}};
             p.fresh = {{"P1", "P1", 100, 0, 11, 38}};
             control::writeAdjustedPoints(site::gs().GenbaFolder, p);
             return inFrame(host, [](ui::MdiFrame*) { return new frmGenmitu_toTrv(); });
         }},
    };
    return windows;
}

// A site folder with its work name and zone, as the windows read them on loading.
class ControlWindowLayout : public ::testing::Test, public ::testing::WithParamInterface<WindowEntry> {
protected:
    // Runs before each window's entry. The order matters: state is reset first, then the folders
    // are set, then the files are written, and an entry may add to or replace what is laid down
    // here.
    void SetUp() override
    {
        // The site state is shared by the whole process, so values set by an earlier test must go
        // before new ones are assigned.
        site::resetState();
        // The trailing slash lets a file name be appended as plain text. Entries that join it
        // through `std::filesystem::path` reach the same folder, as no second separator is added.
        site::gs().GenbaFolder = temp_.path().string() + "/";
        site::gs().WorkName = "基準点測量";
        // Work name and zone appear in the state, the entry file, the site's work details and the
        // simple network. Keep all four alike, so that every window sees one consistent site.
        site::gs().AreaNo = 9;
        // The known-point calculation windows list the points of the entry file.
        auto lines = control::knownPointEntryHeader("基準点測量", 9);
        // Coordinates are passed as text here. The first point returns as a row of the known-point
        // data file below with the same values: 1000, 2000 and 10.
        lines.push_back(control::knownPointEntryRow(1, "基準点１", "1000.000", "2000.000", "10.000", ""));
        lines.push_back(control::knownPointEntryRow(2, "基準点２", "1500.000", "2500.000", "12.000", ""));
        text::atomicWriteLines(temp_.path() / control::kKnownPointEntryFile, lines);
        // The network-diagram window loads the network and the site's work details.
        site::gs().ProgramFolder = temp_.path().string() + "/";
        // Seven empty lines stand before the point, which makes it the eighth line; dropping one
        // would move the row.
        text::atomicWriteLines(temp_.path() / control::kKnownPointDataFile,
                               {"", "", "", "", "", "", "", "1,基準点１,1000,2000,10,35,"});
        site::GenbaInfo info;
        info.Trvmax = 1000;
        info.AreaNo = 9;
        info.WorkName = "基準点測量";
        site::writeGenbaInfo(temp_.path(), info);
        // Takes no folder, unlike the writes around it. Keep it after the assignments that point
        // both folders of the state at the temporary one.
        site::writeEraFile({"令和", 2018});
        control::writeAdjustmentKind(temp_.path(), {1, 3});
        // The simple adjustment run form reads the work name and zone of its input.
        control::SimpleNetworkData simple;
        // Only the work name line and the zone are filled in; the rest of the network keeps its
        // defaults.
        simple.workNameLine = control::simpleWorkNameLine("基準点測量");
        simple.areaNo = 9;
        control::writeNetworkLines(temp_.path(), control::networkDataLines(simple));
    }
    // Runs before the fixture and its `temp_` are destroyed, so the shared state does not go on
    // naming this test's folder afterwards.
    void TearDown() override { site::resetState(); }

    // GoogleTest builds a new fixture for each parameter, so each window gets its own folder and
    // files written by one entry do not reach the next.
    testing_support::TempFolder temp_;
};

// One body serves all windows; a failure is reported under the name of the window's entry.
TEST_P(ControlWindowLayout, ReadsWhole) { ui::testing::expectReadsWhole(GetParam()); }

// `ValuesIn` copies the entries when the tests are registered. GoogleTest requires distinct test
// names within a suite, so give each entry its own name.
INSTANTIATE_TEST_SUITE_P(Control, ControlWindowLayout, ::testing::ValuesIn(controlWindows()),
                         ui::testing::entryName);

}  // namespace
}  // namespace zv::control::forms
