// The simple-network data menu and its entry window: what the picks of the three tabs
// become in the entry file, the limits and clears of the entry, the plot's picks, and
// the menu's discard question and build boxes, and what a failed build leaves.
#include "control/files/ReducedObservations.h"
#include "control/files/SimpleNetworkFiles.h"
#include "FaultInjection.h"
#include "forms/CallerWindows.h"
#include "frmT_DataKekka.h"
#include "frmT_KaniData.h"
#include "plot/PlotPicking.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>

namespace zv::cpsuite {
namespace {

using site::gs;
using Lines = std::vector<std::string>;

// Rows come out top to bottom as UTF-8, so a test can compare a whole list with one literal,
// padding blanks and guidance lines included. An empty list gives an empty vector.
Lines entryLines(const QListWidget* list) {
    Lines out;
    for (int i = 0; i < list->count(); ++i) out.push_back(list->item(i)->text().toStdString());
    return out;
}

// The defaults describe a counted record with an angle but no distance: observed("K1", "R1", 0)
// gets PlaneDistance 0 and a blank mark. Only the X9 record of the fixture passes "*", which keeps
// its station out of the lists the window offers.
control::ReducedObservation observed(const char* station, const char* sighted, double angle, double distance = 0,
                                  const char* mark = " ") {
    control::ReducedObservation r;
    r.StationName = station;
    r.SightedName = sighted;
    r.HorizontalAngle = angle;
    r.PlaneDistance = distance;
    r.Mark = mark;
    return r;
}

class SimpleNetworkEntryTest : public ::testing::Test {
protected:
    // The reset comes first so that the folder and work name set after it stand. The folder ends
    // in "/" because it is kept as plain text, not as a path.
    void SetUp() override {
        site::resetState();
        gs().GenbaFolder = temp_.path().string() + "/";
        // The outer blanks are deliberate: the entry window must show the name trimmed, with the
        // blank inside it kept.
        gs().WorkName = "  簡易網 試験  ";
        // The fourth line carries the area number: the 9 here shows up in txtArea and later as
        // areaNo of the built network.
        text::atomicWriteLines(folder() / "T_KititenData.dat",
                               {"banner", "作業名 ： 試験", "    0,", "    0, Area =,  9", "    0,    m =,  0.999900",
                                "    0,", "    0, 測点名"});
        // The records form a chain K1, A, K2 with 100 and 120 between the points, each leg
        // observed from both ends. R1 and R2 are sighted from K1 and K2 but are never stations
        // themselves.
        control::writeReducedObservations(
            folder(), {observed("K1", "R1", 0), observed("K1", "A", 90, 100), observed("A", "K1", 0, 100),
                       observed("A", "K2", 180, 120), observed("K2", "A", 0, 120), observed("K2", "R2", 270),
                       observed("X9", "K1", 0, 0, "*")});
    }
    void TearDown() override { site::resetState(); }

    std::filesystem::path folder() const { return temp_.path(); }
    bool exists(const char* name) const { return text::findFile(folder(), name).has_value(); }
    Lines file(const char* name) const { return text::readLines(folder() / name); }

    // Order matters, because each name goes to the next free place. On the first two tabs two
    // picks make one row, station then sight; on the route tab each pick is a row of its own.
    static void pick(frmT_KaniData& w, std::initializer_list<const char*> names) {
        for (const char* n : names) w.AddPickedPoint(n);
    }
    // Writes the three tabs of the test network: K1 → R1 and K2 → R2, no junctions, and
    // the route R1, K1, A, K2, R2 (A picked in the plot).
    static void enterNetwork(frmT_KaniData& w) {
        pick(w, {"K1", "R1", "K2", "R2"});
        // Each tab has to be written before the next is selected, since a tab change drops the
        // picks that were not written.
        w.Command1_Click();
        w.SSTab->setCurrentIndex(1);
        w.Command1_Click();
        w.SSTab->setCurrentIndex(2);
        pick(w, {"R1", "K1"});
        // A takes the plot's way in, through gs() and the window's current pick tab, and must land
        // between K1 and K2 for the route to follow the observed legs.
        plot::pickStation(gs(), "A", w.plotPickTab());
        pick(w, {"K2", "R2"});
        w.Command1_Click();
    }

    // Members are destroyed in reverse order after TearDown, so the folder outlives the dialog
    // script.
    testing_support::TempFolder temp_;
    ui::testing::ScopedDialogs dialogs_;
};

TEST_F(SimpleNetworkEntryTest, TheTabsWrittenInTurnMakeTheEntryFile) {
    frmT_KaniData w;
    w.showModeless();
    EXPECT_EQ(w.txtSagyou->text(), "簡易網 試験");
    EXPECT_EQ(w.txtArea->text(), "9");
    EXPECT_EQ(w.txtFileName->text(), "T_KaniData.dat");
    EXPECT_EQ(w.txtRosen->text(), "1");
    // The plot finds the window it hands picks to by this number: the same 4 is the key under
    // which the caller map holds the window.
    EXPECT_EQ(gs().PlotPickForm, 4);
    EXPECT_EQ(forms::plotPickFormCallers().find(4), &w);
    // The excluded record's station is not offered.
    EXPECT_EQ(entryLines(w.List2), (Lines{"K1", "A", "K2", "R1", "R2"}));
    // This list is in name order. List2 above has the stations in file order, K1, A, K2, and after
    // them R1 and R2, which were only sighted.
    EXPECT_EQ(entryLines(w.List3), (Lines{"A", "K1", "K2", "R1", "R2"}));
    EXPECT_EQ(w.Label14->text(), "既知点  視点  ・ ・ ・");

    pick(w, {"K1", "R1", "  ", "K2"});   // a blank pick is ignored
    // Names are padded to ten characters. The blank pick uses up no place, so K2 opens the second
    // row as a station and its sight column stays empty.
    EXPECT_EQ(entryLines(w.List1), (Lines{"K1        | R1        ", "K2        |           "}));
    pick(w, {"R2"});
    w.Command1_Click();
    EXPECT_EQ(entryLines(w.List1), (Lines{"", "", "", "", "  書き込み終了", "", "    交点データのタブを", "",
                                         "           選んでください。"}));
    EXPECT_EQ(gs().PlotMarkColor, 1);

    w.SSTab->setCurrentIndex(1);
    EXPECT_EQ(w.Label14->text(), "交点  視点  ・ ・ ・");
    w.Command1_Click();   // no junctions: both headers back to back
    w.SSTab->setCurrentIndex(2);
    EXPECT_EQ(w.Label14->text(), "視点 起点 測点・・ 終点 視点");
    pick(w, {"R1", "K1"});
    // The hand-over carries the whole route so far, not just the new name, so the plot's pick has
    // to join the two typed before it in the same rows.
    const plot::PickHandOver fromPlot = plot::pickStation(gs(), "A", w.plotPickTab());
    ASSERT_EQ(fromPlot.lists.size(), 2u);
    EXPECT_EQ(fromPlot.lists[1].list, 5);
    EXPECT_EQ(fromPlot.lists[1].lines, (Lines{"R1        ", "K1        ", "A         "}));
    pick(w, {"K2", "R2"});
    // The sixth, blank row is the one waiting for the next pick.
    EXPECT_EQ(entryLines(w.List5), (Lines{"R1        ", "K1        ", "A         ", "K2        ", "R2        ", "          "}));
    w.Command1_Click();
    // Writing a route moves the number on from 1 to 2, ready for another route on the same tab.
    EXPECT_EQ(w.txtRosen->text(), "2");
    EXPECT_EQ(gs().PlotMarkColor, 3);
    // Ending adds the "DATA END" line, which is why the file is compared only after this click.
    w.cmdEnd_Click();
    EXPECT_FALSE(w.isLoaded());
    EXPECT_EQ(file(control::kSimpleEntryFile),
              (Lines{"      ※※  簡易網平均データ作成  ※※    [ T_KaniData.dat ]", "作業名 ： 簡易網 試験",
                     "    1, 測 点       視 点      [ 既知点データ ]", "    2, K1        , R1        ,",
                     "    3, K2        , R2        ,", "    4,           ,           ,[ 交点データ ]",
                     "    5,           ,           ,[ 観測データ ]", "    6,   1,路線", "    7, R1        ,",
                     "    8, K1        ,", "    9, A         ,", "   10, K2        ,", "   11, R2        ,",
                     "   12,           ,", "   13,,*** DATA END ***"}));
}

// The route number is a number and the work name text the entry file holds: "1,5", "1a"
// or "𠮷" is refused naming the box and nothing is written.
TEST_F(SimpleNetworkEntryTest, ARouteNumberOrWorkNameTheFileCannotHoldIsRefused) {
    namespace keyboard = ui::testing::keyboard;
    // This test works through real key and mouse events instead of calling the handlers, because
    // it also checks where the focus ends up.
    frmT_KaniData w;
    w.showModeless();
    w.activateWindow();
    pick(w, {"K1", "R1"});
    struct Case {
        QLineEdit* box;
        const char* typed;
        const char* named;
    };
    // "1.5" shows that only whole numbers pass. The character 𠮷 lies outside the Basic
    // Multilingual Plane, so Qt holds it as two units, yet the box must name it as one character
    // and without the rest of the work name.
    for (const Case& c : {Case{w.txtRosen, "1,5", "「路線」の 「1,5」"}, Case{w.txtRosen, "1a", "「路線」の 「1a」"},
                          Case{w.txtRosen, "1.5", "「路線」の 「1.5」"},
                          Case{w.txtSagyou, "簡易𠮷", "「作業名」の「𠮷」"}}) {
        keyboard::clickInto(c.box);
        keyboard::retypeInto(c.box, c.typed);
        // The answer is scripted before the click, because the box comes up while the click is
        // being handled.
        dialogs_->expectMessage(ui::Answer::OK, "入力エラー", ::testing::HasSubstr(c.named));
        QTest::mouseClick(w.Command1, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_FALSE(exists(control::kSimpleEntryFile)) << c.typed;
        EXPECT_TRUE(keyboard::hasFocus(c.box)) << c.typed;
        // A valid value goes back in so that the next case is refused for its own box alone. The
        // full-width "１" must be accepted as a number.
        keyboard::retypeInto(c.box, c.box == w.txtRosen ? "１" : "簡易網 試験");
    }
    // The picks were made once, before the four refusals, so finding K1 and R1 in the file also
    // shows that a refusal keeps them.
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    QApplication::processEvents();
    const Lines lines = file(control::kSimpleEntryFile);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[1], "作業名 ： 簡易網 試験");
    EXPECT_EQ(lines[3], "    2, K1        , R1        ,");
}

TEST_F(SimpleNetworkEntryTest, ChangingTheTabDropsPicksAndTheOneRowClearFollowsTheEntry) {
    frmT_KaniData w;
    w.showModeless();
    pick(w, {"K1"});
    // K1 is a half-entered row at this point; the change of tab must put the row and slot back to
    // 1 and blank the stored station.
    w.SSTab->setCurrentIndex(1);
    EXPECT_EQ(gs().InputRow, 1);
    EXPECT_EQ(gs().PlotPickSlot, 1);
    EXPECT_EQ(gs().PlotPickStations[1][1], "");
    // An untouched junction tab shows guidance instead of rows; its last line asks for the empty
    // write that enterNetwork does.
    EXPECT_EQ(entryLines(w.List4).back(), " 空書き込み」してください。");

    struct Case {
        int tab;
        std::vector<const char*> picks;
        int row, slot;   // after "１行削除"
        Lines shown;
    };
    // The clear removes the row last entered, whole or half. K1, R1, K2, R2 stand at row 3, and
    // clearing drops K2 and R2 and returns to row 2, slot 1. J1, K1, J2 stand at row 2, slot 2,
    // and only J2 goes. Three route points stand at row 4, and A goes, leaving row 3. The first
    // row with only K1 in it is the exception and is left alone.
    const Case cases[] = {
        {0, {"K1"}, 1, 2, {"K1        |           "}},   // a half-entered first row stays
        {0, {"K1", "R1", "K2", "R2"}, 2, 1, {"K1        | R1        ", "          |           "}},
        {1, {"J1", "K1", "J2"}, 2, 1, {"J1        | K1        ", "          |           "}},
        {2, {"R1", "K1", "A"}, 3, 1, {"R1        ", "K1        ", "          "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picks.size());
        w.SSTab->setCurrentIndex(c.tab);
        // The first two cases use the same tab, and selecting the current tab again changes
        // nothing, so each case has to empty the entry itself.
        w.cmdAllClear_Click();
        for (const char* p : c.picks) w.AddPickedPoint(p);
        w.cmdOneClear_Click();
        EXPECT_EQ(gs().InputRow, c.row);
        EXPECT_EQ(gs().PlotPickSlot, c.slot);
        if (c.row > 1) {
            EXPECT_EQ(entryLines(c.tab == 0 ? w.List1 : c.tab == 1 ? w.List4 : w.List5), c.shown);
        }
    }
}

TEST_F(SimpleNetworkEntryTest, EachTabStopsAtItsLimitWithItsBox) {
    frmT_KaniData w;
    w.showModeless();
    struct Case {
        int tab, picks;
        const char* message;
    };
    // The first two tabs take two picks a row, so 200 picks fill 100 known points and 600 fill 300
    // junctions. The route takes one pick a row, so 100 picks fill it.
    for (const Case& c : {Case{0, 200, "既知点 Over Flow Max=100点"}, Case{1, 600, "交点 Over Flow Max=300点"},
                          Case{2, 100, "測点数 Over Flow Max=100点"}}) {
        SCOPED_TRACE(c.message);
        w.SSTab->setCurrentIndex(c.tab);
        for (int i = 1; i <= c.picks; ++i) w.AddPickedPoint("P" + std::to_string(i));
        // With all rows full the input row is already one past the last, row 101 on the first tab.
        // The refused pick must neither move it nor leave a name in it.
        const int row = gs().InputRow;
        dialogs_->expectMessage(ui::Answer::OK, "エラー", c.message);
        w.AddPickedPoint("OVER");
        EXPECT_EQ(dialogs_->records().back().icon, ui::Icon::Critical);
        EXPECT_EQ(gs().InputRow, row);
        EXPECT_EQ(gs().PlotPickStations[static_cast<size_t>(row)][1], "");
    }
    // The full route is written whole, with its end line.
    w.Command1_Click();
    const Lines lines = file(control::kSimpleEntryFile);
    // Only the route tab is written here, so the file has no title or point sections: one route
    // header, 100 points and the end line make 102. Numbering starts at the header, which puts
    // P100 on number 101.
    EXPECT_EQ(lines.size(), 102u);
    EXPECT_EQ(lines[100], "  101, P100      ,");
    EXPECT_EQ(lines[101], "  102,           ,");
}

TEST_F(SimpleNetworkEntryTest, EndingWithoutAWriteLeavesNoEntryFile) {
    frmT_KaniData w;
    w.showModeless();
    pick(w, {"K1", "R1"});
    w.cmdEnd_Click();
    // Picks live in memory until a write, and ending must not create a file that holds nothing but
    // an end line.
    EXPECT_FALSE(exists(control::kSimpleEntryFile));
}

TEST_F(SimpleNetworkEntryTest, TheMenuAsksBeforeItDropsTheEntryAndTheInput) {
    frmT_DataKekka menu;
    menu.showModeless();
    // Either file stands for work that would be lost, so both are put in place: Cancel must keep
    // both, and OK must remove both before the entry window opens.
    text::atomicWriteLines(folder() / control::kSimpleEntryFile, {"old entry"});
    text::atomicWriteLines(folder() / control::kSimpleNetworkFile, {"old input"});
    dialogs_->expectMessage(ui::Answer::Cancel, "簡易網平均データ作成", "今までのデータが失われます。");
    menu.cmdDataIn_Click();
    EXPECT_EQ(ui::backColor(menu.SSPanel[1]), 0x80FFFFu);
    EXPECT_EQ(dialogs_->records().back().icon, ui::Icon::Exclamation);
    EXPECT_EQ(dialogs_->records().back().buttons, ui::Buttons::OKCancel);
    EXPECT_TRUE(exists(control::kSimpleEntryFile));
    EXPECT_TRUE(exists(control::kSimpleNetworkFile));
    EXPECT_EQ(menu.entryWindow(), nullptr);

    dialogs_->expectMessage(ui::Answer::OK, "簡易網平均データ作成", "今までのデータが失われます。");
    menu.cmdDataIn_Click();
    EXPECT_FALSE(exists(control::kSimpleEntryFile));
    EXPECT_FALSE(exists(control::kSimpleNetworkFile));
    ASSERT_NE(menu.entryWindow(), nullptr);
    EXPECT_TRUE(menu.entryWindow()->isLoaded());
}

TEST_F(SimpleNetworkEntryTest, TheMenuBuildsTheInputAndSaysSo) {
    frmT_DataKekka menu;
    menu.showModeless();
    // The folder holds neither an entry nor an input yet, so the discard question is not asked and
    // no answer is scripted.
    menu.cmdDataIn_Click();
    frmT_KaniData* w = menu.entryWindow();
    ASSERT_NE(w, nullptr);
    enterNetwork(*w);
    // The build step closes the entry window; the entry still gets its end line.
    dialogs_->expectMessage(ui::Answer::OK, "簡易網平均データ作成", "**  作成 終了  **");
    menu.cmdKibo_Click();
    EXPECT_EQ(dialogs_->records().back().icon, ui::Icon::Information);
    // The window may be gone or only closed after the build; both are accepted. For the same
    // reason w must not be used after the build click.
    EXPECT_TRUE(!menu.entryWindow() || !menu.entryWindow()->isLoaded());
    EXPECT_EQ(gs().AbortFlag, 0);
    const control::SimpleNetworkData data = control::readNetworkData(folder());
    ASSERT_EQ(data.routes.size(), 1u);
    // Five rows were entered, R1, K1, A, K2, R2. The first and last are the sights at the ends,
    // which leaves K1, A and K2 as stations.
    EXPECT_EQ(data.routes[0].stations.size(), 3u);
    EXPECT_EQ(data.areaNo, 9);

    // A known point without its sight: the box names it and no completion is shown.
    std::filesystem::remove(folder() / control::kReducedObservationFile);
    // With only K1 to R1 left, the first known point passes and K2 with R2 is the one the box must
    // name.
    control::writeReducedObservations(folder(), {observed("K1", "R1", 0)});
    dialogs_->expectMessage(ui::Answer::OK, "エラー",
                            ::testing::StartsWith("既知点の 測点名 K2 視準点名 R2 は、既知点データに有りません。"));
    // The entry window is closed by now, so this build works from the entry file the first one
    // left in the folder.
    menu.cmdKibo_Click();
    EXPECT_EQ(dialogs_->records().back().icon, ui::Icon::Critical);
    EXPECT_EQ(gs().AbortFlag, 1);
    EXPECT_EQ(ui::backColor(menu.SSPanel[3]), 0x80FFFFu);

    // Without the entry file: the common error box.
    std::filesystem::remove(folder() / control::kSimpleEntryFile);
    dialogs_->expectMessage(ui::Answer::OK, "ｴﾗｰ", ::testing::HasSubstr("53"));
    menu.cmdKibo_Click();
    EXPECT_EQ(gs().AbortFlag, 1);

    menu.cmdEnd_Click();
    EXPECT_FALSE(menu.isLoaded());
}

// A build that stops on a damaged or missing input or a full disk leaves the site as it
// was, the input of the build before whole, with one box; a build refused for the data
// removes that input whole, so that no network of other data is adjusted, and says so.
TEST_F(SimpleNetworkEntryTest, AFailedBuildLeavesTheInputBeforeWholeOrRemovesItAndSaysSo) {
    frmT_DataKekka menu;
    menu.showModeless();
    menu.cmdDataIn_Click();
    ASSERT_NE(menu.entryWindow(), nullptr);
    enterNetwork(*menu.entryWindow());
    dialogs_->expectMessage(ui::Answer::OK, "簡易網平均データ作成", "**  作成 終了  **");
    menu.cmdKibo_Click();
    ASSERT_TRUE(exists(control::kSimpleNetworkFile));
    // The state of the whole folder is the measure, so a stray temporary file or a changed entry
    // counts as a failure just like a damaged input.
    const auto sound = testing_support::treeState(folder());
    const std::string observations = text::readBytes(folder() / control::kReducedObservationFile);
    const std::string knownPoints = text::readBytes(folder() / "T_KititenData.dat");

    struct Case {
        const char* what;
        std::function<void()> spoil;
        std::string message;
    };
    const Case cases[] = {
        {"reduced observations cut inside a record",
         [&] { text::atomicWrite(folder() / control::kReducedObservationFile, observations.substr(0, 200)); },
         control::kReducedObservationFile},
        {"known-point data missing", [&] { std::filesystem::remove(folder() / "T_KititenData.dat"); }, "53"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.spoil();
        // Taken after the damage is done, so that the comparison shows only what the build itself
        // changed.
        const auto before = testing_support::treeState(folder());
        const size_t boxes = dialogs_->records().size();
        dialogs_->expectMessage(ui::Answer::OK, "ｴﾗｰ", ::testing::HasSubstr(c.message));
        menu.cmdKibo_Click();
        dialogs_->verifyAllUsed();
        // verifyAllUsed shows that the expected box came, and the count shows that no second one
        // followed it.
        EXPECT_EQ(dialogs_->records().size(), boxes + 1);
        EXPECT_EQ(testing_support::treeState(folder()), before);
        // Both files are put back whichever one the case spoiled, and the comparison with the
        // first state keeps one case from leaking into the next.
        text::atomicWrite(folder() / control::kReducedObservationFile, observations);
        text::atomicWrite(folder() / "T_KititenData.dat", knownPoints);
        EXPECT_EQ(testing_support::treeState(folder()), sound);
    }
    {
        // The disk without room lasts as long as this block. Where it cannot be set up the check
        // is skipped, and the folder is compared once more after the block ends.
        testing_support::SmallDisk disk(folder(), 0);
        if (disk.available()) {
            const size_t boxes = dialogs_->records().size();
            dialogs_->expectMessage(ui::Answer::OK, "ｴﾗｰ", ::testing::HasSubstr("ディスクの空き容量が不足しています。"));
            menu.cmdKibo_Click();
            dialogs_->verifyAllUsed();
            EXPECT_EQ(dialogs_->records().size(), boxes + 1);
            EXPECT_EQ(testing_support::treeState(folder()), sound);
        }
    }
    EXPECT_EQ(testing_support::treeState(folder()), sound);

    // The sight of a known point missing: the input before goes whole, and the box says so;
    // refused again, with no input left to remove, the box is the refusal alone.
    control::writeReducedObservations(folder(), {observed("K1", "R1", 0)});
    const std::string refusal = "既知点の 測点名 K2 視準点名 R2 は、既知点データに有りません。";
    dialogs_->expectMessage(ui::Answer::OK, "エラー",
                            refusal + "\n\n前回の平均データ ( KaniData.dat ) は、別のデータの平均計算に使われないよう削除しました。");
    menu.cmdKibo_Click();
    EXPECT_FALSE(exists(control::kSimpleNetworkFile));
    EXPECT_EQ(gs().AbortFlag, 1);
    // The expected text is the refusal alone, so a second notice of removal would fail here.
    dialogs_->expectMessage(ui::Answer::OK, "エラー", refusal);
    menu.cmdKibo_Click();
    dialogs_->verifyAllUsed();
    EXPECT_FALSE(exists(control::kSimpleNetworkFile));
}

}  // namespace
}  // namespace zv::cpsuite
