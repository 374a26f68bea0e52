// The mean scale factor and S・T windows: picking known points, the calculation they
// start and what it writes.
#include "calc/sub_Latlonplane.h"
#include "control/adjust/bas_Geoid_Keisan.h"
#include "control/adjust/bas_ST_Keisan.h"
#include "control/files/KnownPointFiles.h"
#include "control/forms/frmT_KititenGeoid.h"
#include "control/forms/frmT_KititenM.h"
#include "control/forms/frmT_KititenST.h"
#include "control/observations/bas_T_KititenM.h"
#include "FaultInjection.h"
#include "KnownPointFixture.h"
#include "site/InstallationSettings.h"
#include "text/Cp932.h"
#include "ui/testing/Keyboard.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace zv::control::forms {
namespace {

using site::gs;

// Row order is kept and so is the padding of each text, which is why callers trim a name before
// comparing it but compare whole message screens as they are.
std::vector<std::string> texts(const QListWidget* list) {
    std::vector<std::string> out;
    for (int i = 0; i < list->count(); ++i) out.push_back(list->item(i)->text().toStdString());
    return out;
}

// The page-number line of page `n`.
std::string pageLine(int n) {
    // The 100 blanks are part of the expected text, because the line is compared whole:
    // `pageLine(2)` is 100 blanks followed by "Page   2".
    std::string line(100, ' ');
    line += "Page   " + std::to_string(n);
    return line;
}

// The eight rows the pick list shows once a calculation has ended well. Tests compare the whole
// list with it, so a pick still listed, a missing blank row or a changed indent fails them.
const std::vector<std::string> kFinished{"", "", "", "計算が", "", "     正常終了", "", "             しました。"};

// Holds what the tests of the pick windows share: opening a window of type `W` and picking points
// in it by name. `W` has to offer `showModeless`, `List1` (the picks), `List2` (the points on
// offer) and `List2_Click`. The picks themselves live in the global site state, so tests check
// them through `gs()` as well as through the lists.
template <class W>
class CalculationWindowTest : public testing::KnownPointWindowTest {
protected:
    W& show() {
        // A second call builds the new window first and then destroys the one held before, so a
        // reference from an earlier `show()` must not be used any more.
        window_ = std::make_unique<W>();
        window_->showModeless();
        return *window_;
    }
    // Clicks the point of "全既知点" named `name`.
    void pick(const std::string& name) {
        // The list is read afresh for each pick and its names are trimmed, since the rows hold
        // them padded.
        const auto all = texts(window_->List2);
        const auto it = std::find_if(all.begin(), all.end(), [&](const std::string& s) { return text::trimmed(s) == name; });
        // A failed ASSERT leaves `pick` but not the test that called it, so a missing name is
        // reported here with its text and the test runs on without that pick.
        ASSERT_NE(it, all.end()) << name;
        // Selecting the row and then calling the handler directly lets the same point be picked
        // twice in a row: setting the current row to the row it already has would signal no
        // change.
        window_->List2->setCurrentRow(static_cast<int>(it - all.begin()));
        window_->List2_Click();
    }
    // Owns the open window until the next one replaces it or the test ends. It is protected so
    // that a derived fixture can put in a window it has prepared itself.
    std::unique_ptr<W> window_;
};

using ScaleFactorWindowTest = CalculationWindowTest<frmT_KititenM>;
using StWindowTest = CalculationWindowTest<frmT_KititenST>;

// A is picked twice and B once, so the mean must be (2 * mA + mB) / 3 and not the mean of two
// distinct points. C is on offer but not picked and must not count.
TEST_F(ScaleFactorWindowTest, PicksWeighByTheirCountAndAPointOnTheMeridianIsTheOriginFactor) {
    writeEntries({{"A", 1000, 0, 5}, {"B", 2000, 60000, 6}, {"C", 0, 0, 0}});
    auto& w = show();
    EXPECT_EQ(w.List2->count(), 3);
    EXPECT_FALSE(w.cmdKekka->isEnabled());
    pick("A");
    pick("A");
    pick("B");
    // `InputRow` is the row the next pick will take: it starts at 1, so three picks leave it at 4.
    // The rows of `PlotPickStations` count from 1 too, with the name in column 1.
    EXPECT_EQ(gs().InputRow, 4);
    EXPECT_EQ(text::trimmed(gs().PlotPickStations[2][1]), "A");
    EXPECT_EQ(texts(w.List1).size(), 3u);

    w.cmdKeisan_Click();
    // The expected factors come from the window's own calculation module, with 9 as the area
    // number and then X and Y. This test therefore checks the weighting and the file, while the
    // 0.999900 below pins a factor itself.
    const double mA = control::bas_T_KititenM::pointScaleFactor(9, 1000, 0);
    const double mB = control::bas_T_KititenM::pointScaleFactor(9, 2000, 60000);
    EXPECT_EQ(lines(control::kMeanScaleFactorFile),
              std::vector<std::string>{control::meanScaleFactorText((2 * mA + mB) / 3)});
    const auto report = lines(control::bas_T_KititenM::kReportFile);
    // The blanks around the A keep the search from stopping at a heading or a word that merely
    // contains the letter.
    const auto rowA = std::find_if(report.begin(), report.end(), [](const std::string& l) { return l.find(" A ") != std::string::npos; });
    ASSERT_NE(rowA, report.end());
    // A has Y = 0, so it lies on the central meridian, where the factor is 0.9999 whatever X is.
    EXPECT_TRUE(rowA->ends_with("  0.999900"));
    EXPECT_EQ(texts(w.List1), kFinished);
    // A calculation that ends well uses up the picks: the next free row is 1 again and the first
    // row has no name. The next calculation needs new picks.
    EXPECT_EQ(gs().InputRow, 1);
    EXPECT_TRUE(text::trimmed(gs().PlotPickStations[1][1]).empty());
    EXPECT_TRUE(w.cmdKekka->isEnabled());
}

// A calculation that stops on a full disk leaves the report and the mean factor of the
// calculation before byte for byte, and the picks for another try.
TEST_F(ScaleFactorWindowTest, AStoppedCalculationKeepsTheResultsOfTheOneBefore) {
    writeEntries(2);
    auto& w = show();
    pick("P1");
    pick("P2");
    w.cmdKeisan_Click();
    ASSERT_TRUE(exists(control::bas_T_KititenM::kReportFile));
    // The state is taken after a good calculation, so the comparison below has real results to
    // protect. The points are picked again because that calculation emptied the picks.
    const auto before = testing_support::treeState(folder());
    pick("P1");
    pick("P2");
    {
        // The inner block ends the limit before the folder is compared. The message is queued
        // before the click because the dialog is answered while the handler runs.
        testing_support::FileSizeLimit full(100);
        dialogs_->expectMessage(ui::Answer::OK, "ｴﾗｰ", ::testing::HasSubstr("ディスクの空き容量が不足しています。"));
        w.cmdKeisan_Click();
    }
    dialogs_->verifyAllUsed();
    EXPECT_EQ(testing_support::treeState(folder()), before);
    // Two picks are still held, so the next free row is 3. After a success it would be 1.
    EXPECT_EQ(gs().InputRow, 3);
}

// With no pick there is nothing to average: the user is asked for a point and no mean factor file
// appears.
TEST_F(ScaleFactorWindowTest, NothingPickedAsksForAPoint) {
    writeEntries(2);
    auto& w = show();
    dialogs_->expectMessage(ui::Answer::OK, "平均縮尺係数の計算", "「既知点名」を選択してください。");
    w.cmdKeisan_Click();
    // The expected message covers the answer, the title and the text. The icon is looked up
    // separately in the record of the dialog shown last.
    EXPECT_EQ(dialogs_->records().back().icon, ui::Icon::Exclamation);
    EXPECT_FALSE(exists(control::kMeanScaleFactorFile));
}

// Of 15 picks the list shows the last 13, so the two oldest scroll off and P3 comes first. Twenty
// entries are written so that P1 to P15 all exist to be picked.
TEST_F(ScaleFactorWindowTest, ShowsOnlyTheNewestThirteenPicks) {
    writeEntries(20);
    auto& w = show();
    for (int i = 1; i <= 15; ++i) pick("P" + std::to_string(i));
    const auto shown = texts(w.List1);
    ASSERT_EQ(shown.size(), 13u);
    EXPECT_EQ(text::trimmed(shown.front()), "P3");
    EXPECT_EQ(text::trimmed(shown.back()), "P15");
}

TEST_F(ScaleFactorWindowTest, OnePointIsTooFew) {
    writeEntries(1);
    // The message is queued before `show()`, as the number of points is checked while the window
    // opens and not when the calculation is started.
    dialogs_->expectMessage(ui::Answer::OK, "既知点データ",
                            "既知点数  1 点\n\n既知点は最低２点必要になります。\n\n"
                            "「既知点データ作成」 により既知点を追加してください。");
    auto& w = show();
    EXPECT_EQ(dialogs_->records().back().icon, ui::Icon::Critical);
    // The refusal is passed on through the global abort flag, and the list stays empty, so even
    // the one existing point cannot be picked.
    EXPECT_EQ(gs().AbortFlag, 1);
    EXPECT_EQ(w.List2->count(), 0);
}

// Clearing takes back the picks and also deletes the report, which would otherwise show results
// for picks that are gone.
TEST_F(ScaleFactorWindowTest, ClearingDropsPicksAndTheOldReport) {
    writeEntries(2);
    text::atomicWrite(folder() / control::bas_T_KititenM::kReportFile, "old\r\n");
    // With the read-only mark set, the deletion has to succeed on a file that Windows would refuse
    // to delete as it stands.
    text::setReadOnly(folder() / control::bas_T_KititenM::kReportFile, true);
    auto& w = show();
    // The result button is already enabled on opening because a report is there, although this
    // window has calculated nothing yet.
    EXPECT_TRUE(w.cmdKekka->isEnabled());
    pick("P1");
    w.cmdAllClear_Click();
    EXPECT_EQ(gs().InputRow, 1);
    // The fourth row of the list belongs to the prompt to choose from the list on the right, which
    // takes the place of the picks.
    EXPECT_EQ(texts(w.List1)[3], "右のリストから");
    EXPECT_FALSE(exists(control::bas_T_KititenM::kReportFile));
}

// Picks alternate between a base point and its sight point. Area 0 makes the scale factor 1, so
// the expected angles and distances are those of plain plane geometry.
TEST_F(StWindowTest, PicksMakePairsAndALoneBasePointIsDropped) {
    gs().AreaNo = 0;
    writeEntries({{"A", 0, 0, 0}, {"B", 300, 400, 0}, {"C", 100000, -0.174533, 0}});
    auto& w = show();
    pick("A");
    // `PairPosition` tells what the next pick will be: 1 a base point, 2 the sight point of the
    // base just picked.
    EXPECT_EQ(w.PairPosition, 2);
    pick("B");
    EXPECT_EQ(w.PairPosition, 1);
    // A pair takes three rows, the two points and an empty one behind them, so the next free row
    // after the first pair is 4.
    EXPECT_EQ(gs().InputRow, 4);
    EXPECT_TRUE(text::trimmed(gs().PlotPickStations[3][1]).empty());
    EXPECT_EQ(texts(w.List1).back(), "");
    pick("A");
    pick("C");
    pick("B");  // a base point without its sight point

    w.txtSagyou->setText("作業Ｘ");
    w.cmdST_Keisan_Click();
    EXPECT_EQ(gs().WorkName, "作業Ｘ");
    const auto data = lines(control::bas_ST_Keisan::kKnownPointStDataFile);
    // Three heading lines, two pairs of three rows and two closing rows. The lone B would have
    // added to this, so the count shows that it was dropped.
    ASSERT_EQ(data.size(), 3u + 6u + 2u);
    EXPECT_EQ(data[1], "作業名 ： 作業Ｘ");
    EXPECT_EQ(data[2], "    0,AREA =,  0");
    EXPECT_EQ(data[4], "    2, B         ,        300.000,        400.000,");
    // Row 7 is where the lone B stood among the picks. In the file it is the first closing row and
    // carries no name.
    EXPECT_EQ(data[9], "    7,           ,               ,               ,");
    EXPECT_EQ(data[10], "    8,           ,               , ** DATA END **,");

    const auto report = lines(control::bas_ST_Keisan::kKnownPointStReport);
    // Pair A-B: T = 53° 07′ 48.37″, back T + 180, the distance and scale 1 unchanged.
    std::string baseStart(23, ' ');
    baseStart += "A ";
    // The 23 blanks tie the match to the column of the base point, so the first hit is the base
    // row of pair A-B. `base` is an iterator: `base[1]` is the report line after it, and `base[3]`
    // the base row of the next pair.
    const auto base = std::find_if(report.begin(), report.end(), [&](const std::string& l) { return l.starts_with(baseStart); });
    ASSERT_NE(base, report.end());
    // The differences are 300 in X and 400 in Y: the distance is 500 and the angle atan(400 / 300)
    // = 53.1301°, which prints as 53 7 48.37.
    EXPECT_TRUE(base->ends_with(" 53  7 48.37         500.000")) << *base;
    EXPECT_TRUE(base[1].ends_with("233  7 48.37        1.000000")) << base[1];
    // Pair A-C: just west of north prints as 359° 59′ 59.64″.
    EXPECT_TRUE(base[3].find("359 59 59.64") != std::string::npos) << base[3];
    // B appears as the sight point of the first pair and nowhere else, so the dropped base point
    // has left no row in the report either.
    EXPECT_EQ(std::count_if(report.begin(), report.end(), [](const std::string& l) { return l.find(" B ") != std::string::npos; }), 1);
    EXPECT_EQ(texts(w.List1), kFinished);
    EXPECT_EQ(w.PairPosition, 1);
    EXPECT_TRUE(w.cmdKekka->isEnabled());
}

// A page holds 14 pairs. With 15, the form feed stands alone on its line, the page number follows
// it and one pair is left for page 2.
TEST_F(StWindowTest, FifteenthPairStartsPageTwo) {
    gs().AreaNo = 0;
    writeEntries(2);
    auto& w = show();
    for (int i = 0; i < 15; ++i) {
        pick("P1");
        pick("P2");
    }
    w.cmdST_Keisan_Click();
    const auto report = lines(control::bas_ST_Keisan::kKnownPointStReport);
    const auto feed = std::find(report.begin(), report.end(), "\f");
    ASSERT_NE(feed, report.end());
    // P1 is the base of every pair here and appears in one row per pair, so counting its rows
    // counts the pairs before and after the feed.
    EXPECT_EQ(std::count_if(report.begin(), feed, [](const std::string& l) { return l.find("P1") != std::string::npos; }), 14);
    EXPECT_EQ(feed[1], pageLine(2));
    EXPECT_EQ(std::count_if(feed, report.end(), [](const std::string& l) { return l.find("P1") != std::string::npos; }), 1);
}

}  // namespace
}  // namespace zv::control::forms

namespace zv::control::forms {
namespace {

// The first calculation in this folder fails, so there is no older report to fall back on: none
// may appear and the result button stays disabled.
TEST_F(StWindowTest, ADataFileThatCannotBeWrittenStopsBeforeTheCalculation) {
    writeEntries(2);
    auto& w = show();
    pick("P1");
    pick("P2");
    {
        testing_support::FileSizeLimit full(100);
        dialogs_->expectMessage(ui::Answer::OK, "ｴﾗｰ", ::testing::HasSubstr("ｴﾗｰ番号"));
        w.cmdST_Keisan_Click();
    }
    EXPECT_FALSE(exists(control::bas_ST_Keisan::kKnownPointStReport));
    // One pair fills rows 1 to 3, which leaves 4 as the next free row.
    EXPECT_EQ(gs().InputRow, 4);  // the picks stay for another try
    EXPECT_FALSE(w.cmdKekka->isEnabled());
}

// After a good calculation, one that stops on a full disk leaves its data file and its
// report byte for byte.
TEST_F(StWindowTest, AStoppedCalculationKeepsTheResultsOfTheOneBefore) {
    writeEntries(2);
    auto& w = show();
    pick("P1");
    pick("P2");
    w.cmdST_Keisan_Click();
    ASSERT_TRUE(exists(control::bas_ST_Keisan::kKnownPointStReport));
    // Data file and report both exist at this point, and the new attempt must change neither of
    // them, even though the data file is written before the report.
    const auto before = testing_support::treeState(folder());
    pick("P1");
    pick("P2");
    {
        testing_support::FileSizeLimit full(100);
        dialogs_->expectMessage(ui::Answer::OK, "ｴﾗｰ", ::testing::HasSubstr("ディスクの空き容量が不足しています。"));
        w.cmdST_Keisan_Click();
    }
    dialogs_->verifyAllUsed();
    EXPECT_EQ(testing_support::treeState(folder()), before);
}

}  // namespace
}  // namespace zv::control::forms

namespace zv::control::forms {
namespace {

namespace G = control::bas_Geoid_Keisan;

// Adds small geoid model files and a window set to their size, so that the model calculation runs
// without a full national grid.
class GeoidWindowTest : public CalculationWindowTest<frmT_KititenGeoid> {
protected:
    // A model of 3 x 3 nodes holding `value`, at the south-west corner of the national
    // grid (15°00'-15°02'N, 120°00'-120°03'E), in the published layout.
    std::string writeModel(const std::string& name, double value) {
        // 28 heading lines come first, then three rows of three values, each 11 characters wide.
        // As all nodes hold the same value, interpolation gives that value anywhere inside the
        // grid and the expected heights need no further working.
        std::string t;
        for (int i = 0; i < 28; ++i) t += "header\r\n";
        const std::string field = text::padLeft(text::plainNumber(value), 11);
        for (int r = 0; r < 3; ++r) t += field + field + field + "\r\n";
        text::atomicWrite(folder() / name, t);
        return (folder() / name).string();
    }
    void setModels() {
        gs().ProgramFolder = folder().string() + "/";
        // The two models hold 30.25 and 0.5, so a point inside the grid gets 30.25 + 0.5 = 30.75.
        site::writeGeoidPathFile({writeModel("geoid.isg", 30.25), writeModel("hosei.isg", 0.5), "", "試験2024"});
    }
    frmT_KititenGeoid& showSmall() {
        auto& w = *new frmT_KititenGeoid();
        // The fixture takes ownership at once, so the window is freed even if a later step throws.
        window_.reset(&w);
        // The size must match the 3 x 3 nodes of `writeModel` and is set between construction and
        // showing, a gap that `show()` does not leave.
        w.ModelRows = 3;
        w.ModelColumns = 3;
        w.showModeless();
        return w;
    }
};

// The mean runs over picks and not over distinct points: A counts twice with 36.5 and B once with
// 0, giving 73 / 3 = 24.333.
TEST_F(GeoidWindowTest, TypedHeightsAreAveragedOverEveryPick) {
    writeEntries({{"A", 1000, 2000, 5, 36.5}, {"B", 1500, 2500, 6}});
    auto& w = show();
    // Neither method is chosen when the window opens, so the user has to decide before a
    // calculation can start.
    EXPECT_FALSE(w.Option1->isChecked());
    EXPECT_FALSE(w.Option2->isChecked());
    pick("A");
    pick("A");
    pick("B");
    w.Option1->setChecked(true);
    w.cmdST_Keisan_Click();

    // B was typed without a geoid height and counts as 0.
    EXPECT_EQ(lines(control::kMeanGeoidFile), std::vector<std::string>{"   24.333,1"});
    EXPECT_EQ(lines(control::kPointGeoidFile),
              (std::vector<std::string>{"\"A         \",36.5", "\"A         \",36.5", "\"B         \",0"}));
    const auto report = lines(G::kMeanReportFile);
    EXPECT_EQ(report[0], "");
    // The expected row is that of the second pick. A has its own numbered row for each time it was
    // picked.
    const std::string rowA = std::string(22, ' ') + "  2" + std::string(8, ' ') + "A         " + std::string(31, ' ') + "         36.500";
    EXPECT_NE(std::find(report.begin(), report.end(), rowA), report.end());
    EXPECT_EQ(report.back(), std::string(74, ' ') + "平均値   24.333");
    EXPECT_EQ(texts(w.List1), kFinished);
    EXPECT_TRUE(w.cmdKekka->isEnabled());
}

// Each case lacks one condition: no method chosen, no point picked, or the model chosen in area 0.
// The old report must survive all three and no new data or mean file may appear.
TEST_F(GeoidWindowTest, ARefusedPressChangesNothing) {
    writeEntries(2);
    text::atomicWriteLines(folder() / G::kMeanReportFile, {"old"});
    const struct {
        bool pickOne;
        int option;  // 0 none, 1 or 2
        int area;
        const char* text;
    } cases[] = {{true, 0, 9, "「平均ジオイド高の求め方」を選択してください。"},
                 {false, 1, 9, "「既知点名」を選択してください。"},
                 {true, 2, 0, "座標系 0 では、ジオイド・モデルによる計算はできません。\n\n"
                              "「入力した既知点データの中から平均する。」を選択してください。"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        gs().AreaNo = static_cast<int16_t>(c.area);
        // A fresh window per case starts without a chosen method. The second case also relies on
        // opening to drop the pick that the first one left in the global state.
        auto& w = show();
        if (c.pickOne) pick("P1");
        if (c.option == 1) w.Option1->setChecked(true);
        if (c.option == 2) w.Option2->setChecked(true);
        dialogs_->expectMessage(ui::Answer::OK, "平均ジオイド高の計算", c.text);
        w.cmdST_Keisan_Click();
        EXPECT_EQ(dialogs_->records().back().icon, ui::Icon::Exclamation);
        EXPECT_EQ(lines(G::kMeanReportFile), std::vector<std::string>{"old"});
        EXPECT_FALSE(exists(G::kKnownPointGeoidDataFile));
        EXPECT_FALSE(exists(control::kMeanGeoidFile));
    }
}

// A lies inside the small grid, C a degree north and east of its corner. C is named in a warning,
// but the calculation goes on with A.
TEST_F(GeoidWindowTest, TheModelGivesEachPointItsHeightAndLeavesAPointOutsideOutOfTheMean) {
    gs().AreaNo = 16;
    setModels();
    auto xy = [](double B, double L) { return calc::sub_Latlonplane::Latlonplane(16, B, L); };
    const auto a = xy(15.005, 120.02), c = xy(16.0, 121.0);
    // Rounds to three decimals, the precision to which the known-point file prints coordinates.
    auto mm = [](double v) { return std::round(v * 1000) / 1000; };
    writeEntries({{"A", mm(a.X), mm(a.Y), 5}, {"C", mm(c.X), mm(c.Y), 6}});
    auto& w = showSmall();
    pick("A");
    pick("C");
    w.Option2->setChecked(true);
    w.txtSagyou->setText("作業Ｇ");
    dialogs_->expectMessage(ui::Answer::OK, "平均ジオイド高の計算", ::testing::HasSubstr("  C\n"));
    w.cmdST_Keisan_Click();
    EXPECT_EQ(dialogs_->records().back().icon, ui::Icon::Exclamation);

    const auto data = lines(G::kKnownPointGeoidDataFile);
    ASSERT_EQ(data.size(), 6u);
    EXPECT_EQ(data[1], "作業名 ： 作業Ｇ");
    EXPECT_TRUE(data[2].starts_with(" 16, 測点名"));
    // Only A counts: 30.25 + 0.5 = 30.750. Had C entered the mean with 0, the result would be
    // 15.375.
    EXPECT_EQ(lines(control::kMeanGeoidFile), std::vector<std::string>{"  30.750,2"});
    // The file of single heights leaves C out as well, so a reader finds no height for it instead
    // of a 0.
    const auto pairs = control::readPointGeoids(folder());
    ASSERT_EQ(pairs.size(), 1u);
    EXPECT_EQ(pairs[0].name, "A");
    EXPECT_TRUE(exists(G::kReportFile));
    EXPECT_EQ(lines(G::kMeanReportFile).back(), std::string(92, ' ') + "平均値  30.750");
    EXPECT_EQ(texts(w.List1), kFinished);
}

// The work name heads the data file of both pick calculations (S・T and the geoid model):
// a character the file cannot hold is refused naming the box as 計算開始 is clicked, and
// no data file is written; the name typed afterwards is written as typed.
TEST_F(GeoidWindowTest, AWorkNameTheDataFileCannotHoldIsRefusedByBothCalculations) {
    namespace keyboard = ui::testing::keyboard;
    gs().AreaNo = 16;
    setModels();
    const auto a = calc::sub_Latlonplane::Latlonplane(16, 15.005, 120.02);
    // B lies 10 m from A in X and Y, still well inside the grid, so no warning about an outside
    // point gets in the way.
    writeEntries({{"A", std::round(a.X * 1000) / 1000, std::round(a.Y * 1000) / 1000, 5}, {"B", a.X + 10, a.Y + 10, 6}});
    frmT_KititenST st;
    st.showModeless();
    auto& geoid = showSmall();
    geoid.Option2->setChecked(true);
    struct Case {
        KnownPointPickWindow* window;
        QPushButton* start;
        // Calls the click handler of the concrete window. The lambdas hold references to `st` and
        // `geoid`, which both outlive the loop.
        std::function<void()> clickList;
        const char* dataFile;
    };
    for (const Case& c : {Case{&st, st.cmdST_Keisan, [&] { st.List2_Click(); }, control::bas_ST_Keisan::kKnownPointStDataFile},
                          Case{&geoid, geoid.cmdST_Keisan, [&] { geoid.List2_Click(); }, G::kKnownPointGeoidDataFile}}) {
        SCOPED_TRACE(c.dataFile);
        // Two windows are open at once. Typed keys and the focus check below need the one under
        // test to be active.
        c.window->activateWindow();
        // A and B make one complete pair for S・T and two points for the geoid mean, so the work
        // name is the one thing left to refuse.
        for (const char* name : {"A", "B"}) {
            const auto all = texts(c.window->List2);
            const auto it = std::find_if(all.begin(), all.end(), [&](const std::string& t) { return text::trimmed(t) == name; });
            ASSERT_NE(it, all.end());
            c.window->List2->setCurrentRow(static_cast<int>(it - all.begin()));
            c.clickList();
        }
        keyboard::clickInto(c.window->txtSagyou);
        keyboard::retypeInto(c.window->txtSagyou, "𠮷田");
        dialogs_->expectMessage(ui::Answer::OK, "入力エラー", ::testing::HasSubstr("「作業名」の「𠮷」"));
        QTest::mouseClick(c.start, Qt::LeftButton);
        // Lets pending events run, so that the focus check sees the state after the refusal has
        // been handled.
        QApplication::processEvents();
        EXPECT_FALSE(exists(c.dataFile));
        EXPECT_TRUE(keyboard::hasFocus(c.window->txtSagyou));
        // 吉 exists in Shift-JIS, unlike the 𠮷 typed before. No point is picked again, so the
        // second click also shows that the refusal kept the picks.
        keyboard::retypeInto(c.window->txtSagyou, "吉田 作業");
        QTest::mouseClick(c.start, Qt::LeftButton);
        QApplication::processEvents();
        const auto data = lines(c.dataFile);
        ASSERT_GE(data.size(), 2u);
        EXPECT_EQ(data[1], "作業名 ： 吉田 作業");
    }
}

// The first model file is there and the second is missing, so loading fails halfway. The mean and
// both reports are filled beforehand to show that the failure touches none of them.
TEST_F(GeoidWindowTest, AModelThatCannotBeLoadedWritesNoResult) {
    gs().AreaNo = 16;
    gs().ProgramFolder = folder().string() + "/";
    site::writeGeoidPathFile({writeModel("geoid.isg", 30.25), (folder() / "missing.isg").string(), "", "試験2024"});
    writeEntries(2);
    text::atomicWriteLines(folder() / control::kMeanGeoidFile, {" 12.000,1"});
    // The reports of the run before stay with the mean they belong to.
    text::atomicWriteLines(folder() / G::kMeanReportFile, {"old mean report"});
    text::atomicWriteLines(folder() / G::kReportFile, {"old report"});
    auto& w = showSmall();
    pick("P1");
    w.Option2->setChecked(true);
    dialogs_->expectMessage(ui::Answer::OK, "ジオイド・モデルの設定 エラー", ::testing::HasSubstr("再設定"));
    w.cmdST_Keisan_Click();
    EXPECT_EQ(gs().AbortFlag, 1);
    EXPECT_EQ(lines(control::kMeanGeoidFile), std::vector<std::string>{" 12.000,1"});
    EXPECT_EQ(lines(G::kMeanReportFile), std::vector<std::string>{"old mean report"});
    EXPECT_EQ(lines(G::kReportFile), std::vector<std::string>{"old report"});
    // The data file is not written either: the models have to load before anything goes to disk.
    EXPECT_FALSE(exists(G::kKnownPointGeoidDataFile));
    EXPECT_EQ(gs().InputRow, 2);  // the picks stay for another try
}

}  // namespace
}  // namespace zv::control::forms
