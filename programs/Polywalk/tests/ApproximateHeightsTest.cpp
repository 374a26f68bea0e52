// Approximate heights carried along the routes: the height of a side, the forward and the
// reverse observation, what is stored and what is never overwritten, the closures, the
// limits and the data errors, and the step panel that runs it.
#include "bas_I_Koutei.h"
#include "control/files/ReducedObservations.h"
#include "FaultInjection.h"
#include "frmI_Koutei.h"
#include "frmI_KouteiData.h"
#include "PolywalkFixture.h"
#include "PolywalkState.h"
#include "site/forms/frmKaniGosa.h"
#include "TestFiles.h"
#include "text/Files.h"
#include "text/RuntimeError.h"
#include "TraverseRouteFile.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QListWidget>

#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace zv::polywalk::tests {
namespace {

using site::gs;

// Builds one observation record. A height H of 0 stands for a station whose height is not yet
// known, and the equal default instrument and target heights cancel out, so that only the angle
// and the distance change the height.
control::ReducedObservation sight(const std::string& from, const std::string& to, double V, double S, double H = 0,
                                  double i = 1.5, double f = 1.5)
{
    control::ReducedObservation r;
    r.StationName = from;
    r.SightedName = to;
    r.VerticalAngle = V;
    r.SlopeDistance = S;
    r.StationH = H;
    r.InstrumentHeight = i;
    r.TargetHeight = f;
    r.Mark = " ";
    return r;
}

struct Route {
    int number, type;
    std::vector<std::string> stations;
};

class ApproximateHeightsTest : public PolywalkTest {
protected:
    // Writes a complete route file: the banner, the work name, the rows of each route and the end
    // row, without which the reader refuses the file.
    void routes(const std::vector<Route>& list)
    {
        std::vector<std::string> lines = {routeBanner(kHeightRouteMode), "作業名 ： 試験"};
        int n = 1;
        for (const auto& r : list)
            for (auto& row : routeRows(n, r.number, r.type, r.stations))
                lines.push_back(row);
        lines.push_back(routeFileEndRow(n));
        writeLines(kHeightRouteFile, lines);
    }
    bas_I_Koutei::Result run() { return bas_I_Koutei::ApproximateHeights(folder()); }
    // Reads the records from disk again, so it sees what a run really stored. It gives the height
    // of the first record of the station, and -1 when the station has none, which differs from the
    // 0 of a record without a height.
    double heightOf(const std::string& station) const
    {
        for (const auto& r : control::readReducedObservations(folder()))
            if (text::trimmed(r.StationName) == station)
                return r.StationH;
        return -1;
    }
};

TEST(NextHeight, CarriesTheHeightWithTheTwoWayTerm)
{
    // 10 + 100 sin 1° + 1.5 - 1.5 + 100² x 0.867 / 12 740 000
    EXPECT_NEAR(bas_I_Koutei::NextHeight(10, 1.0, 100, 1.5, 1.5), 11.746, 0.0005);
    // The term is added also when the angle looks down.
    EXPECT_NEAR(bas_I_Koutei::NextHeight(10, -1.0, 100, 1.5, 1.5), 10 - 1.745240644 + 0.000680534, 1e-8);
}

// The second K1 to P1 record has a steep angle but no distance and must not be used. From K2 the
// side is turned round: the angle becomes +0°30' and the instrument and target heights change
// places, so K2 gets 11.745921 + 1.745307 + 1.6 - 1.4 + 0.002722 = 13.693950. Against the known
// 14.000 that leaves the closure of -0.306.
TEST_F(ApproximateHeightsTest, AConnectingRouteCarriesHeightsStoresThemAndReportsItsClosure)
{
    // K1 -> P1 observed forward; P1 -> K2 only from K2 (angle -0°30', i 1.4, f 1.6).
    control::writeReducedObservations(folder(), {sight("K1", "P1", 1.0, 100, 10), sight("K1", "P1", 5.0, 0, 10),
                                                 sight("P1", "K1", 0, 0), sight("P1", "X", 0, 0, 0),
                                                 sight("K2", "P1", -0.3, 200, 14.0, 1.4, 1.6)});
    routes({{1, 1, {"K1", "P1", "K2"}}});
    // Set beforehand so that the check below proves that the run itself clears the flag.
    gs().AbortFlag = 1;
    const auto r = run();
    EXPECT_FALSE(r.box);
    EXPECT_EQ(gs().AbortFlag, 0);
    const auto recs = control::readReducedObservations(folder());
    // The tolerance of 1e-6 shows that the stored height is not rounded to the three decimals
    // printed in the report.
    EXPECT_NEAR(recs[2].StationH, 11.745921, 1e-6);   // every record of P1 without a height
    EXPECT_NEAR(recs[3].StationH, 11.745921, 1e-6);
    EXPECT_EQ(recs[4].StationH, 14.0);                  // the known end keeps its height
    EXPECT_EQ(r.list, (std::vector<std::string>{"", " 概算標高の計算 結果", "", " 路線番号    閉合差    トラバースの型",
                                                "               m", "      1      -0.306    結合トラバース"}));

    const auto book = lines(bas_I_Koutei::kReportFile);
    auto has = [&](const std::string& l) { return std::find(book.begin(), book.end(), l) != book.end(); };
    EXPECT_TRUE(has(sp(46) + "トラバース測量 概算標高の計算"));
    EXPECT_TRUE(has(sp(20) + "路線番号   1   ( K1         ) ――→ ( K2         )"));
    // The row of P1 shows the turned observation: a positive angle, then 1.600 before 1.400,
    // although the record of K2 holds 1.4 and 1.6.
    EXPECT_TRUE(has(sp(20) + "P1        " + sp(3) + "+ 0 30  0" + sp(4) + "   200.000" + sp(4) + "     1.600" + sp(4) +
                    "     1.400" + sp(4) + "        11.746"));
    EXPECT_TRUE(has(sp(20) + "K2        " + sp(58) + "        13.694"));
    EXPECT_TRUE(has(sp(41) + "ΣS =   300.000" + sp(25) + "成果表  H =    14.000"));
    EXPECT_TRUE(has(sp(81) + "閉合差    =    -0.306"));
    EXPECT_EQ(book.back(), "\f");

    // A second run finds every height in place and changes none.
    const auto before = text::readBytes(folder() / control::kReducedObservationFile);
    run();
    // Comparing the bytes of the whole file also catches a record that is rewritten with only a
    // slightly different value.
    EXPECT_EQ(text::readBytes(folder() / control::kReducedObservationFile), before);
}

// These two types end at a station without a known height, so there is no closure and the list
// shows dashes. The records with neither angle nor distance are there to give P2 and Q a place
// where their height can be stored.
TEST_F(ApproximateHeightsTest, OpenAndRadialRoutesStoreTheirLastStation)
{
    control::writeReducedObservations(folder(), {sight("K1", "P1", 0, 100, 10), sight("P1", "P2", 0, 100),
                                                 sight("P2", "P1", 0, 0), sight("K1", "Q", 0, 50, 10), sight("Q", "K1", 0, 0)});
    // The numbers 7 and 8 differ from the positions 1 and 2 in the file, so the list is shown to
    // print the number of the route.
    routes({{7, 5, {"K1", "P1", "P2"}}, {8, 6, {"K1", "Q"}}});
    const auto r = run();
    EXPECT_FALSE(r.box);
    // Two level sides of 100 add only the distance term: 10 + 2 x 0.000681 = 10.001361.
    EXPECT_NEAR(heightOf("P2"), 10.001, 0.0005);
    EXPECT_NEAR(heightOf("Q"), 10.000, 0.0005);
    // The first five entries are the heading lines, so the routes start at index 5.
    EXPECT_EQ(r.list[5], "      7        ---     開放トラバース");
    EXPECT_EQ(r.list[6], "      8        ---     放射トラバース");
}

TEST_F(ApproximateHeightsTest, ARouteOfAHundredSidesPassesAndOneMoreIsRefused)
{
    std::vector<control::ReducedObservation> recs;
    std::vector<std::string> names;
    // The names P0 to P101 make 102 stations, which is 101 sides.
    for (int i = 0; i <= 101; ++i)
        names.push_back("P" + std::to_string(i));
    // Every station sights the next one over 10; only P0 has a height. The last station sights P0,
    // so that it too has a record.
    for (int i = 0; i <= 101; ++i)
        recs.push_back(sight(names[static_cast<size_t>(i)], i < 101 ? names[static_cast<size_t>(i) + 1] : "P0", 0, 10,
                             i == 0 ? 10 : 0));
    control::writeReducedObservations(folder(), recs);
    // The end iterator leaves out P101: the stations P0 to P100 make exactly 100 sides, the most
    // that is accepted.
    routes({{1, 5, std::vector<std::string>(names.begin(), names.begin() + 101)}});
    EXPECT_FALSE(run().box);
    routes({{1, 5, names}});
    const auto r = run();
    ASSERT_TRUE(r.box);
    EXPECT_EQ(*r.box, "路線番号 1DATA OVER FLOW  路線の辺数 MAX = 100辺");
    EXPECT_EQ(gs().AbortFlag, 1);
}

TEST_F(ApproximateHeightsTest, DataErrorsStopWithTheirBoxAndKeepTheRoutesBefore)
{
    // Each case puts a good route 1 before the bad route 2, so the box has to name route 2 and the
    // height stored by route 1 can be checked.
    const std::string box = "点検路線  2  データエラー  計算結果を参照してください。";
    const struct {
        const char* what;
        Route second;
        std::vector<std::string> lines;
    } cases[] = {
        {"start station without a record", {2, 1, {"Z", "P1"}}, {" 路線番号 2 の測点名[ Z ]は観測 DATA に", sp(33) + "有りません"}},
        {"end station without a record", {2, 1, {"K1", "P1", "Y"}}, {" 路線番号 2 の測点名[ Y ]は観測 DATA に", sp(33) + "有りません"}},
        {"side without a distance", {2, 4, {"K1", "P2", "K1"}}, {" 路線番号 2 の測点名 K1 視準点名 P2 は、", " 観測距離が有りません"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The records are written afresh for each case; otherwise P1 would still have its height
        // from the case before and the last check would prove nothing.
        std::filesystem::remove(folder() / control::kReducedObservationFile);
        control::writeReducedObservations(folder(), {sight("K1", "P1", 0, 100, 10), sight("P1", "K1", 0, 0),
                                                     sight("P1", "Y", 0, 100), sight("P2", "K1", 0, 0)});
        routes({{1, 5, {"K1", "P1"}}, c.second});
        const auto r = run();
        ASSERT_TRUE(r.box);
        EXPECT_EQ(*r.box, box);
        EXPECT_EQ(gs().AbortFlag, 1);
        std::vector<std::string> expected = {"  ** データエラー **", ""};
        for (const auto& l : c.lines)
            expected.push_back(l);
        expected.push_back("");
        expected.push_back(" [点検計算データ]を再チェックしてください。");
        // Only the end of the list is compared, because the heading and the result of route 1
        // stand before the error lines.
        EXPECT_EQ(std::vector<std::string>(r.list.end() - static_cast<long>(expected.size()), r.list.end()), expected);
        EXPECT_NEAR(heightOf("P1"), 10.001, 0.0005);  // the first route's height stays
    }
    // Without observation records the first route has no start station.
    std::filesystem::remove(folder() / control::kReducedObservationFile);
    routes({{1, 1, {"K1", "P1"}}});
    EXPECT_EQ(*run().box, "点検路線  1  データエラー  計算結果を参照してください。");
}

TEST_F(ApproximateHeightsTest, ARouteFileWithoutItsEndRowIsARunTimeFault)
{
    control::writeReducedObservations(folder(), {sight("K1", "P1", 0, 100, 10)});
    // The file is written by hand because the routes helper would add the end row. It stops after
    // the first station of an open route.
    writeLines(kHeightRouteFile, {"b", "w", "    1,    1,路線 , 5, 開放トラバース", "    2, K1        ,"});
    // Refused as a file that ends inside a route, naming the line where it ends.
    EXPECT_EQ(testing_support::errorNumberOf([&] { run(); }), text::err::TypeMismatch);
    // The flag has to be set even though the fault leaves the run as an exception.
    EXPECT_EQ(gs().AbortFlag, 1);
}

TEST_F(ApproximateHeightsTest, ThePanelAsksBeforeReplacingTheRoutesAndShowsTheResults)
{
    PolywalkState state;
    ui::testing::ScopedDialogs dialogs;
    frmI_Koutei panel(state);
    panel.showModeless();
    // The editor opens for the mode held in the state, so this has to be set before the button is
    // clicked.
    state.RouteEditorMode = kHeightRouteMode;
    writeLines(kHeightRouteFile, {"old"});
    // After Cancel the old route file must still be there and no editor open; after OK the file is
    // removed before the editor appears.
    dialogs->expectMessage(ui::Answer::Cancel, "概算標高の計算 データ作成", "今までの概算標高の計算 データが失われます。");
    panel.cmdDataIn_Click();
    EXPECT_TRUE(exists(kHeightRouteFile));
    EXPECT_EQ(panel.routeEditor(), nullptr);
    dialogs->expectMessage(ui::Answer::OK, "概算標高の計算 データ作成");
    panel.cmdDataIn_Click();
    EXPECT_FALSE(exists(kHeightRouteFile));
    ASSERT_NE(panel.routeEditor(), nullptr);
    EXPECT_EQ(panel.routeEditor()->caption(), "概算標高の計算 データ作成");

    control::writeReducedObservations(folder(), {sight("K1", "P1", 1.0, 100, 10), sight("P1", "K1", 0, 0)});
    routes({{1, 5, {"K1", "P1"}}});
    panel.cmdKeisan_Click();
    // The start of the calculation closes the route editor, which was still open from the step
    // before.
    EXPECT_EQ(panel.routeEditor(), nullptr);
    ASSERT_NE(panel.resultList(), nullptr);
    EXPECT_EQ(panel.resultList()->caption(), "概算標高の計算");
    EXPECT_NEAR(heightOf("P1"), 11.746, 0.0005);
}

// The panel's run that stops, on a data error, a route file cut before its end row, no route
// file or a full disk, leaves the book and the heights in the records as the good run before
// left them, and its box says what stopped it.
TEST_F(ApproximateHeightsTest, ThePanelsRunThatStopsLeavesTheBookAndTheHeightsOfTheRunBefore)
{
    PolywalkState state;
    ui::testing::ScopedDialogs dialogs;
    frmI_Koutei panel(state);
    panel.showModeless();
    const std::vector<control::ReducedObservation> records{sight("K1", "P1", 1.0, 100, 10), sight("P1", "K1", 0, 0),
                                                           sight("P1", "P2", 0.5, 80), sight("P2", "P1", 0, 0)};
    control::writeReducedObservations(folder(), records);
    routes({{1, 5, {"K1", "P1", "P2"}}});
    // Kept so that each case can be followed by a restored route file, since three of the four
    // spoil or remove it.
    const std::string goodRoutes = text::readBytes(folder() / kHeightRouteFile);
    panel.cmdKeisan_Click();
    ASSERT_EQ(gs().AbortFlag, 0);
    ASSERT_TRUE(exists(bas_I_Koutei::kReportFile));
    ASSERT_NEAR(heightOf("P1"), 11.746, 0.0005);
    // The records as a surveyor leaves them for the next run: P1 and P2 without heights
    // again, so that a run that stored any would show.
    control::writeReducedObservations(folder(), records);

    // Declared outside the cases so that the limit set by one of them lasts through the click and
    // is lifted by the reset in the loop.
    std::optional<testing_support::FileSizeLimit> full;
    struct Case {
        const char* what;
        std::function<void()> spoil;
        std::string box;
    };
    const std::vector<Case> cases{
        // The second route starts at a station without a record, after the first stored P1.
        {"a data error in the second route", [&] { routes({{1, 5, {"K1", "P1", "P2"}}, {2, 5, {"Q9", "P1"}}}); },
         "点検路線  2  データエラー  計算結果を参照してください。"},
        {"a route file without its end row",
         [&] { writeLines(kHeightRouteFile, {"b", "w", "    1,    1,路線 , 5, 開放トラバース", "    2, K1        ,"}); },
         "路線の途中でファイルが終わっています"},
        {"no route file", [&] { std::filesystem::remove(folder() / kHeightRouteFile); }, "ファイルが見つかりません。"},
        {"a full disk", [&] { full.emplace(64); }, "ディスクの空き容量が不足しています。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.spoil();
        // The state is taken after spoiling the input, so any difference found later comes from
        // the run alone.
        const auto before = testing_support::treeState(folder());
        dialogs->expectMessage(ui::Answer::OK, ::testing::_, ::testing::HasSubstr(c.box));
        panel.cmdKeisan_Click();
        // The limit must be lifted before the route file is written back below, or that write
        // would be limited too.
        full.reset();
        // Without this check a run that stopped silently, with no box, would pass.
        dialogs->verifyAllUsed();
        EXPECT_EQ(testing_support::treeState(folder()), before);
        text::atomicWrite(folder() / kHeightRouteFile, goodRoutes);
    }
    // After four stopped runs a good one still goes through without any box, so nothing left
    // behind by them stands in its way.
    panel.cmdKeisan_Click();
    EXPECT_EQ(gs().AbortFlag, 0);
    EXPECT_NEAR(heightOf("P1"), 11.746, 0.0005);
}

}  // namespace
}  // namespace zv::polywalk::tests
