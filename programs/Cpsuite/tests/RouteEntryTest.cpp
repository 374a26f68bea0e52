// The check-route entry windows and the horizontal-check menu: what a route written from
// picks becomes in the route file, the refusals that leave the file alone, the grade
// preset from the adjustment-kind file, and how the menus open and close the windows.
#include "control/files/AdjustmentKindFile.h"
#include "control/files/KnownPointFiles.h"
#include "control/files/ReducedObservations.h"
#include "control/files/RouteFiles.h"
#include "control/files/StepFlags.h"
#include "forms/CallerWindows.h"
#include "frmT_KouteiData.h"
#include "frmT_Suihei.h"
#include "frmT_SuiheiData.h"
#include "plot/PlotPicking.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <gtest/gtest.h>

namespace zv::cpsuite {
namespace {

using ::testing::HasSubstr;
using site::gs;

// Returns the rows from top to bottom with their padding kept, so the tests can compare the fixed
// ten-column names exactly.
std::vector<std::string> listTexts(const QListWidget* list) {
    std::vector<std::string> out;
    for (int i = 0; i < list->count(); ++i) out.push_back(list->item(i)->text().toStdString());
    return out;
}

// Serves the height window, the horizontal window and the horizontal menu with one set of
// observations. No adjustment-kind file is seeded, so tests that need a preset grade write it
// themselves.
class RouteEntryTest : public ::testing::Test {
protected:
    void SetUp() override {
        site::resetState();
        gs().GenbaFolder = temp_.path().string() + "/";
        gs().WorkName = "  試験作業  ";
        auto sight = [](const char* station, const char* sighted, const char* mark = " ") {
            control::ReducedObservation r;
            r.StationName = station;
            r.SightedName = sighted;
            r.Mark = mark;
            return r;
        };
        // The records are arranged to test the station lists. K1, P2 and K2 are occupied in that
        // order, T9 is only sighted, and B1 occurs only in a record marked "*", which keeps it out
        // of the lists.
        control::writeReducedObservations(folder(), {sight("K1", "P2"), sight("P2", "K1"), sight("P2", "K2"),
                                                     sight("K2", "T9"), sight("B1", "K2", "*")});
    }
    void TearDown() override { site::resetState(); }
    std::filesystem::path folder() const { return temp_.path(); }
    bool exists(const char* name) const { return text::findFile(folder(), name).has_value(); }
    std::vector<std::string> routeFile(const char* name) const { return text::readLines(folder() / name); }

    // Goes through the base window, so the same helper feeds both the height and the horizontal
    // window.
    static void pick(RouteEntryWindow& w, std::initializer_list<const char*> names) {
        for (const char* n : names) w.AddRoutePoint(n);
    }
    // Sets the text instead of an index, which also allows a spelling that is not in the list and
    // works when the list has no entries.
    static void chooseGrade(QComboBox* combo, const char* name) { combo->setEditText(ui::qs(name)); }

    testing_support::TempFolder temp_;
    ui::testing::ScopedDialogs dialogs_;
};

// Writes two routes in one session and compares the whole file. Routes are appended as they are
// written, and the line that ends the file is added only by the end button.
TEST_F(RouteEntryTest, HeightRoutesAreWrittenAsPickedAndEndedByTheEndButton) {
    frmT_KouteiData w;
    w.showModeless();
    // Every station first, in the order of its first record, then the points only sighted.
    EXPECT_EQ(listTexts(w.List2), (std::vector<std::string>{"K1", "P2", "K2", "T9"}));
    // Holds the same four points as List2, sorted by name.
    EXPECT_EQ(listTexts(w.List3), (std::vector<std::string>{"K1", "K2", "P2", "T9"}));
    EXPECT_EQ(w.txtSagyou->text(), "試験作業");
    EXPECT_EQ(w.txtFileMei->text(), "T_KouteiData.dat");
    EXPECT_EQ(w.Combo1->count(), 4);
    EXPECT_EQ(w.Combo2->count(), 7);
    // The grade names as the route files and books spell them, digits full-width.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(w.Combo1->itemText(i).toStdString(), std::string(std::vector<const char*>{"１", "２", "３", "４"}[i]) +
                                                           "級 基準点測量");
    // The number under which the window is registered for picks from the plot. The horizontal
    // window registers under 3.
    EXPECT_EQ(gs().PlotPickForm, 1);
    EXPECT_EQ(forms::plotPickFormCallers().find(1), &w);

    chooseGrade(w.Combo1, "３級 基準点測量");
    // The type number in the route row is the option's index less 4: Option[5] is written as 1,
    // Option[6] as 2 and, in the horizontal window, Option[8] as 4.
    w.Option[5]->click();
    EXPECT_EQ(w.Label7->text(), "＊ 起点、節点 ・ ・ ・ 、終点の順に入力してください。");
    pick(w, {"K1", "   "});  // a blank pick is ignored
    // A station picked in the plot continues the same route.
    const plot::PickHandOver fromPlot = plot::pickStation(gs(), "P2", 0);
    ASSERT_EQ(fromPlot.lists.size(), 1u);
    EXPECT_EQ(fromPlot.lists[0].lines, (std::vector<std::string>{"K1        ", "P2        "}));
    pick(w, {"K2"});
    w.txtRosen->setText("2");
    w.cmdWrite_Click();
    EXPECT_EQ(w.txtRosen->text(), "3");
    // InputRow is the row the next point will take, so 1 means an empty route. It is 3 after two
    // points and 101 after a hundred.
    EXPECT_EQ(gs().InputRow, 1);
    EXPECT_FALSE(w.Option[5]->isChecked());
    EXPECT_EQ(gs().PlotMarkColor, 1);

    w.Option[6]->click();
    // Replaces the proposed 3, which shows that route numbers need not follow one another.
    w.txtRosen->setText("4");
    w.cmdWrite_Click();  // a route without points: its route row and its end row
    w.cmdEnd_Click();
    EXPECT_EQ(routeFile(control::kHeightRouteFile),
              (std::vector<std::string>{"      ※※  標高の点検計算 データ作成  ※※   [ T_KouteiData.dat ]",
                                        "作業名 ： 試験作業", "  等級 =, 3", "    1,    2,点検路線 , 1, 結合路線",
                                        "    2, K1        ,", "    3, P2        ,", "    4, K2        ,",
                                        "    5,           ,", "    6,    4,点検路線 , 2, 閉合路線", "    7,           ,",
                                        "    8,,,,** DATA END **"}));
    EXPECT_EQ(gs().GradeCode, 0);
    EXPECT_FALSE(w.isLoaded());
}

// The route number is a whole number and the work name text the route file holds: "2,5",
// "2a", "2.5" or "𠮷" is refused naming the box and nothing is written; "２" is route 2.
TEST_F(RouteEntryTest, ARouteNumberOrWorkNameTheFileCannotHoldIsRefused) {
    namespace keyboard = ui::testing::keyboard;
    frmT_KouteiData w;
    w.showModeless();
    // The test asks which box has the focus, and that needs an active window.
    w.activateWindow();
    chooseGrade(w.Combo1, "３級 基準点測量");
    w.Option[5]->click();
    // Picked once for all cases. The final write succeeds with these points, so the refusals must
    // not have dropped them.
    pick(w, {"K1", "K2"});
    struct Case {
        QLineEdit* box;
        const char* typed;
        const char* named;
    };
    for (const Case& c : {Case{w.txtRosen, "2,5", "「点検路線」の 「2,5」"}, Case{w.txtRosen, "2a", "「点検路線」の 「2a」"},
                          Case{w.txtRosen, "2.5", "「点検路線」の 「2.5」"},
                          Case{w.txtSagyou, "試験𠮷", "「作業名」の「𠮷」"}}) {
        keyboard::clickInto(c.box);
        keyboard::retypeInto(c.box, c.typed);
        dialogs_->expectMessage(ui::Answer::OK, "入力エラー", HasSubstr(c.named));
        QTest::mouseClick(w.cmdWrite, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_FALSE(exists(control::kHeightRouteFile)) << c.typed;
        // The refusal returns the focus to the box it names, although the click was on the write
        // button.
        EXPECT_TRUE(keyboard::hasFocus(c.box)) << c.typed;
        // Puts a sound value back, so that the next case has a single fault. The full-width ２
        // stays in the box for the final write, which must store it as 2.
        keyboard::retypeInto(c.box, c.box == w.txtRosen ? "２" : "試験作業");
    }
    QTest::mouseClick(w.cmdWrite, Qt::LeftButton);
    QApplication::processEvents();
    w.cmdEnd_Click();
    const auto lines = routeFile(control::kHeightRouteFile);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[3], "    1,    2,点検路線 , 1, 結合路線");
}

// Picks alone create nothing: without a write, the end button does not leave a file holding only
// its closing line, and it asks no question.
TEST_F(RouteEntryTest, EndWithoutAWriteLeavesNoRouteFile) {
    frmT_KouteiData w;
    w.showModeless();
    pick(w, {"K1", "P2"});
    w.cmdEnd_Click();
    EXPECT_FALSE(exists(control::kHeightRouteFile));
    EXPECT_TRUE(dialogs_->records().empty());
}

// The height window reports a missing grade or type in a message window of its own, which is why
// no dialog is recorded. The horizontal window uses a message box for the same refusal.
TEST_F(RouteEntryTest, AWriteWithoutGradeOrTypeIsRefusedAndKeepsTheRoute) {
    frmT_KouteiData w;
    w.showModeless();
    pick(w, {"K1", "P2"});
    w.Option[5]->click();
    chooseGrade(w.Combo1, "３級基準点測量");  // not a grade name: the space is part of it
    w.cmdWrite_Click();
    ASSERT_NE(w.messageWindow(), nullptr);
    EXPECT_EQ(w.messageWindow()->Label1->text(), "点検路線の等級を選択してください。");
    EXPECT_TRUE(w.messageWindow()->isVisible());
    EXPECT_NEAR(w.messageWindow()->Left(), w.Left() - 4300, 15);  // whole pixels

    chooseGrade(w.Combo1, "１級 基準点測量");
    // A radio button in an exclusive group cannot be unchecked by setChecked(false), so
    // exclusiveness is switched off first to get a route without a type.
    w.Option[5]->setAutoExclusive(false);
    w.Option[5]->setChecked(false);
    w.cmdWrite_Click();
    EXPECT_EQ(w.messageWindow()->Label1->text(), "点検路線の種類を選んでください。");
    EXPECT_FALSE(exists(control::kHeightRouteFile));
    // Two points are still held, with the third row next, so the user can correct the choice and
    // write again.
    EXPECT_EQ(gs().InputRow, 3);
    EXPECT_TRUE(dialogs_->records().empty());
}

// Both lists carry a grade while Option1 still marks the first family. The cadastral choice
// decides, so the file gets 25 and not 2.
TEST_F(RouteEntryTest, ACadastralGradeWinsWhicheverOptionIsChosen) {
    frmT_KouteiData w;
    w.showModeless();
    chooseGrade(w.Combo1, "２級 基準点測量");
    chooseGrade(w.Combo2, "乙２ 図根多角測量");
    EXPECT_TRUE(w.Option1->isChecked());
    w.Option[7]->click();
    pick(w, {"K1"});
    w.cmdWrite_Click();
    EXPECT_EQ(routeFile(control::kHeightRouteFile)[2], "  等級 =, 25");
    // The code stays in the state after a write; the end button, not pressed here, is what sets it
    // back to 0.
    EXPECT_EQ(gs().GradeCode, 25);
}

TEST_F(RouteEntryTest, TheRouteListShowsItsTailAndStopsAtAHundredPoints) {
    frmT_KouteiData w;
    w.showModeless();
    // Until the first pick, the list shows instructions in place of points.
    EXPECT_EQ(listTexts(w.List1)[3], "右のリスト、又は");
    for (int i = 1; i <= 20; ++i) w.AddRoutePoint("S" + std::to_string(i));
    std::vector<std::string> tail;
    // Thirteen rows are visible, so after twenty picks the list starts at S8.
    for (int i = 8; i <= 20; ++i) tail.push_back(text::padRight("S" + std::to_string(i), 10));
    EXPECT_EQ(listTexts(w.List1), tail);

    // Removing S20 moves the next row from 21 back to 20. The list keeps its position and ends in
    // a blank row of ten columns.
    w.cmdOneClear_Click();
    EXPECT_EQ(gs().InputRow, 20);
    EXPECT_EQ(listTexts(w.List1).back(), std::string(10, ' '));

    // Starts at 20 again because S20 was just removed: the 19 remaining points and these 81 make
    // exactly 100, still without a box.
    for (int i = 20; i <= 100; ++i) w.AddRoutePoint("S" + std::to_string(i));
    EXPECT_TRUE(dialogs_->records().empty());
    dialogs_->expectMessage(ui::Answer::OK, "エラー", "計算点 Over Flow Max=100点");
    w.AddRoutePoint("S101");
    EXPECT_EQ(dialogs_->records().back().icon, ui::Icon::Critical);
    // The refused point is not counted; the next row is still 101.
    EXPECT_EQ(gs().InputRow, 101);

    // A full route still ends with its end row.
    chooseGrade(w.Combo1, "４級 基準点測量");
    w.Option[7]->click();
    w.cmdWrite_Click();
    const auto lines = routeFile(control::kHeightRouteFile);
    // Three heading lines, then the route row, a hundred points and the end row. Row n stands at
    // index n + 2, so S100 in row 101 is lines[103]. The closing line is missing because the end
    // button was not pressed.
    ASSERT_EQ(lines.size(), 3u + 102u);
    EXPECT_EQ(lines[103], "  101, S100      ,");
    EXPECT_EQ(lines[104], "  102,           ,");
}

// The grade saved by the earlier check is taken over without any choice by the user. Code 21
// belongs to the cadastral family, so Option2 is checked and the first list is hidden.
TEST_F(RouteEntryTest, TheHorizontalWindowPresetsTheGradeOfTheHeightCheck) {
    control::writeAdjustmentKind(folder(), {0, 21});
    frmT_SuiheiData w;
    w.showModeless();
    EXPECT_EQ(w.Combo2->currentText(), "甲１ 図根多角測量");
    EXPECT_EQ(w.Combo1->currentText(), "路線の等級");
    EXPECT_TRUE(w.Option2->isChecked());
    EXPECT_FALSE(w.Combo1->isVisibleTo(&w));
    // The boxes show a text but offer no entries at this point.
    EXPECT_EQ(w.Combo1->count() + w.Combo2->count(), 0);
    EXPECT_EQ(forms::plotPickFormCallers().find(3), &w);

    w.Option[8]->click();
    EXPECT_EQ(w.Label7->text(), "＊ 起点、節点 ・ ・ ・ 、終点の順に入力してください。");
    pick(w, {"K1", "P2", "K2"});
    w.cmdWrite_Click();
    w.cmdEnd_Click();
    // The heading carries 21 straight from the kind file, and Option[8] gives type 4.
    EXPECT_EQ(routeFile(control::kHorizontalRouteFile),
              (std::vector<std::string>{"      ※※  水平位置の点検計算 データ作成  ※※   [ T_SuiheiData.dat ]",
                                        "作業名 ： 試験作業", "  等級 =, 21", "    1,    1,点検路線 , 4, 方向角取付（無し）",
                                        "    2, K1        ,", "    3, P2        ,", "    4, K2        ,",
                                        "    5,           ,", "    6,,,,** DATA END **"}));
}

// Without a kind file, opening the window raises an error box, so the expectation has to be in
// place before the window is built.
TEST_F(RouteEntryTest, TheHorizontalWindowAsksForAGradeInABoxAndOpensWithoutTheGradeFile) {
    dialogs_->expectMessage(ui::Answer::OK, "ｴﾗｰ", HasSubstr("53"));
    frmT_SuiheiData w;
    w.showModeless();
    // The rest of the window is set up all the same.
    EXPECT_EQ(w.txtRosen->text(), "1");
    EXPECT_EQ(w.List2->count(), 4);
    EXPECT_TRUE(w.Option1->isChecked());

    // Selects an option and a point first, so that the grade is what the write finds missing.
    w.Option[9]->click();
    pick(w, {"K1"});
    dialogs_->expectMessage(ui::Answer::OK, "エラー", "点検路線の等級を選択してください。");
    w.cmdWrite_Click();
    EXPECT_EQ(dialogs_->records().back().icon, ui::Icon::Exclamation);
    // Switching the family puts the prompt back into the hidden box.
    chooseGrade(w.Combo1, "１級 基準点測量");
    // The grade entered for the first family is discarded with the switch, so it cannot return
    // unnoticed when that list is shown again.
    w.Option2->click();
    EXPECT_EQ(w.Combo1->currentText(), "路線の等級");
    EXPECT_FALSE(exists(control::kHorizontalRouteFile));
}

TEST_F(RouteEntryTest, TheNetworkPlotButtonNeedsTheFirstStepAndTheOrderChoiceSwapsTheLists) {
    {
        // The scope ends the first window before the step flag is set; the second one is then
        // opened with the flag in place.
        frmT_KouteiData w;
        w.showModeless();
        // isVisibleTo asks about the button's own setting relative to the window, so the answer
        // does not depend on whether the window itself is on screen.
        EXPECT_FALSE(w.cmdMouzu->isVisibleTo(&w));
        EXPECT_TRUE(w.List2->isVisibleTo(&w));
        EXPECT_FALSE(w.List3->isVisibleTo(&w));
        w.cmdSorted_Click();
        EXPECT_TRUE(w.fraSort->isVisibleTo(&w));
        // In this window the option selects name order, hides the order frame and puts List3 in
        // the place of List2.
        w.Option[9]->click();
        EXPECT_FALSE(w.fraSort->isVisibleTo(&w));
        EXPECT_TRUE(w.List3->isVisibleTo(&w));
        EXPECT_FALSE(w.List2->isVisibleTo(&w));
        // Sends the click signal directly. The second row is K2 in the sorted list but P2 in the
        // other, so the recorded pick shows which list was used.
        w.List3->itemClicked(w.List3->item(1));
        EXPECT_EQ(gs().PlotPickStations[1][1], "K2        ");
    }
    control::setStepFlag(folder(), control::VerticalAngleStep);
    frmT_KouteiData w;
    w.showModeless();
    EXPECT_TRUE(w.cmdMouzu->isVisibleTo(&w));
}

// Goes through the menu in the order a user could: calculating without routes, refusing and then
// accepting their loss, and leaving a route unfinished. The route file is the state that links
// these steps.
TEST_F(RouteEntryTest, TheHorizontalMenuAsksBeforeItDropsTheRoutesAndNeedsThemToCalculate) {
    frmT_Suihei menu;
    menu.showModeless();
    dialogs_->expectMessage(ui::Answer::OK, "水平位置の点検計算",
                            "水平位置の点検データがありません。\n\n「点検データ作成」から実行してください。");
    menu.cmdKeisan_Click();
    EXPECT_EQ(ui::backColor(menu.SSPanel[3]), 0xFF80FFu);

    text::atomicWriteLines(folder() / control::kHorizontalRouteFile, {"old routes"});
    dialogs_->expectMessage(ui::Answer::Cancel, "水平位置の点検データ作成", "今までの点検データが失われます。");
    menu.cmdDataIn_Click();
    EXPECT_TRUE(exists(control::kHorizontalRouteFile));
    EXPECT_EQ(menu.dataWindow(), nullptr);

    // Needed before the window opens: it supplies the preset grade 2, and without it the opening
    // would raise a further error box.
    control::writeAdjustmentKind(folder(), {0, 2});
    dialogs_->expectMessage(ui::Answer::OK, "水平位置の点検データ作成", "今までの点検データが失われます。");
    menu.cmdDataIn_Click();
    // Here the routes are deleted as soon as the question is answered with OK. The rigorous data,
    // by contrast, remain until a new creation succeeds.
    EXPECT_FALSE(exists(control::kHorizontalRouteFile));
    ASSERT_NE(menu.dataWindow(), nullptr);
    EXPECT_TRUE(menu.dataWindow()->isLoaded());
    EXPECT_EQ(menu.dataWindow()->Combo1->currentText(), "２級 基準点測量");
    EXPECT_EQ(dialogs_->records().back().icon, ui::Icon::Exclamation);
    EXPECT_EQ(dialogs_->records().back().buttons, ui::Buttons::OKCancel);

    // Another step closes the route window without its end line.
    frmT_SuiheiData* data = menu.dataWindow();
    data->Option[5]->click();
    data->AddRoutePoint("K1");
    data->cmdWrite_Click();
    // A route file without its end line is a fault of the run: the step stays undone.
    dialogs_->expectMessage(ui::Answer::OK, "ｴﾗｰ");
    menu.cmdKeisan_Click();
    EXPECT_FALSE(control::readStepFlags(folder()).done(control::HorizontalCheckStep));
    EXPECT_FALSE(data->isLoaded());
    // One point gives three rows: the route, K1 and the route's end. The run closed the window
    // without adding the closing line.
    EXPECT_EQ(routeFile(control::kHorizontalRouteFile).back(), "    3,           ,");
    // The result list opens even when the run fails.
    ASSERT_NE(menu.resultList(), nullptr);
    EXPECT_EQ(menu.resultList()->caption(), "水平位置の点検計算");
}

// Runs one traverse twice with the same measurements and changes only the route type. The first
// run passes and sets the step, the second reports a data error and must leave it unset.
TEST_F(RouteEntryTest, TheHorizontalCheckRunsFromItsMenuAndCountsAsDoneOnlyWhenEveryRouteWasChecked) {
    // These records carry plane distances and, where given, a known direction and station
    // coordinates, unlike the bare sights of the fixture.
    auto sight = [](const char* station, const char* sighted, double H, double S, double dir = 0, double X = 0, double Y = 0) {
        control::ReducedObservation r;
        r.StationName = station;
        r.SightedName = sighted;
        r.HorizontalAngle = H;
        r.PlaneDistance = S;
        r.DirectionAngle = dir;
        r.StationX = X;
        r.StationY = Y;
        r.Mark = " ";
        return r;
    };
    text::removeFile(folder() / control::kReducedObservationFile);
    // From A at (1000, 1000), K0 lies at 270, so P at 90 from it has direction 0 and, at 100,
    // falls on (1100, 1000). P then turns 180 and measures 100.02, which arrives at (1200.02,
    // 1000). B is known at (1200, 1000), so the route misses by 0.02 with no error in the angles.
    control::writeReducedObservations(folder(), {sight("A", "K0", 0, 0, 270, 1000, 1000), sight("A", "P", 90, 100, 0, 1000, 1000),
                                                 sight("P", "A", 0, 100), sight("P", "B", 180, 100.02),
                                                 sight("B", "P", 0, 100.02, 0, 1200, 1000), sight("B", "K1", 180, 0, 0, 1200, 1000)});
    // K0, A, B and K1 are the known points, with A and B at the coordinates used in the records. P
    // is left out because it is the new point.
    text::atomicWriteLines(folder() / "T_KititenData.dat",
                           {"", "作業名 ： 試験", "    0,", "    0, Area =,  0", "    0,    m =,  1.000000", "    0,", "    0, 測点名",
                            control::knownPointDataRow(1, {"1", "K0", 1000, 900, 0, 0}),
                            control::knownPointDataRow(2, {"2", "A", 1000, 1000, 0, 0}),
                            control::knownPointDataRow(3, {"3", "B", 1200, 1000, 0, 0}),
                            control::knownPointDataRow(4, {"4", "K1", 1300, 1000, 0, 0})});
    text::atomicWriteLines(folder() / control::kNewPointListFile, {"\"P         \""});
    // The program's own functions build the heading, rows and closing line. Only the type text is
    // a parameter, so the two runs differ in nothing else.
    auto routes = [&](const char* typeText) {
        std::vector<std::string> l = control::routeFileHeader(control::RouteFileKind::Horizontal, "試験", 3);
        int row = 1;
        for (auto& line : control::routeRows(row, 1, typeText, {"K0", "A", "P", "B", "K1"})) l.push_back(line);
        l.push_back(control::routeFileEndLine(row));
        text::atomicWriteLines(folder() / control::kHorizontalRouteFile, l);
    };

    frmT_Suihei menu;
    menu.showModeless();
    routes("1, 結合路線");
    menu.cmdKeisan_Click();
    EXPECT_TRUE(control::readStepFlags(folder()).done(control::HorizontalCheckStep));
    ASSERT_NE(menu.resultList(), nullptr);
    EXPECT_EQ(menu.resultList()->caption(), "水平位置の点検計算");
    const auto lines = menu.resultList()->lines();
    // The 0 is the angular misclosure and 0.020 the misclosure in position worked into the
    // records. The line is searched for anywhere in the list.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "   1       0      44     0.020   0.164  ○"), lines.end());
    EXPECT_TRUE(exists("T_Suihei.txt"));

    // A closed route that ends elsewhere: the box, and the step is not done.
    control::clearStepFlags(folder());
    routes("2, 閉合路線");
    dialogs_->expectMessage(ui::Answer::OK, "水平位置の点検計算", "点検路線  1  データエラー  計算結果を参照してください。");
    menu.cmdKeisan_Click();
    EXPECT_EQ(dialogs_->records().back().icon, ui::Icon::Critical);
    EXPECT_FALSE(control::readStepFlags(folder()).done(control::HorizontalCheckStep));
    // The list stays available after the error, and its last line sends the user back to the check
    // data.
    EXPECT_EQ(menu.resultList()->lines().back(), " [点検計算データ]を再チェックしてください。");
}

}  // namespace
}  // namespace zv::cpsuite
