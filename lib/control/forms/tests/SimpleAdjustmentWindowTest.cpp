// The simple adjustment run form: the grade it insists on, the adjustment-kind file, the
// scopes, the success lines only after a complete run, the store of the adjusted
// coordinates into the reduced observations and the packed date.
#include "control/files/ReducedObservations.h"
#include "control/files/RouteResultFiles.h"
#include "control/files/SimpleNetworkFiles.h"
#include "control/forms/frmKaniKeisan.h"
#include "SimpleNetworkSample.h"
#include "site/forms/frmKaniGosa.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <gtest/gtest.h>

namespace zv::control::forms {
namespace {

namespace keyboard = zv::ui::testing::keyboard;

using ::testing::HasSubstr;
using site::gs;
using Lines = std::vector<std::string>;

// The work name given here is the one the opening test expects to find in txtSagyou.
control::SimpleNetworkData levelledNetwork() { return testing_support::twoRouteSimpleNetwork("試験網"); }

// Each test gets its own folder, which serves as site and program folder at once, and a form that
// is already open with no grade chosen. A test that wants a run has to click a grade first.
class SimpleAdjustmentWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        site::resetState();
        gs().GenbaFolder = temp_.path().string() + "/";
        gs().ProgramFolder = gs().GenbaFolder;
        text::atomicWriteLines(temp_.path() / "S_Kanrisya.sav", {"\"測量社\"", "\"山田\""});
        // The input files have to be in place before the form is shown, because it opens with the
        // work name taken from them.
        control::writeNetworkLines(temp_.path(), control::networkDataLines(levelledNetwork()));
        // A1 lies on a route and Z9 on none. Their X values of 5 and 7 are chosen so that a store
        // shows: A1 drops from 5 to about 0, while Z9 must keep its 7.
        control::ReducedObservation a1, z9;
        a1.StationName = "A1";
        a1.StationX = 5;
        z9.StationName = "Z9";
        z9.StationX = 7;
        control::writeReducedObservations(temp_.path(), {a1, z9});
        // The form fills list_ itself when a run brings up the result list. Until then the pointer
        // is null, which the refusal tests use as proof that no run began.
        form_ = new frmKaniKeisan(list_);
        // Switched on for all tests, so an X that is still 5 after a stopped run is due to the
        // stop and not to this setting.
        form_->storeAdjustedXY = true;
        form_->showModeless();
    }
    // The form goes first. If the list window has been destroyed by then, the QPointer is null and
    // the second delete does nothing.
    void TearDown() override {
        delete form_;
        delete list_;
        site::resetState();
    }

    bool exists(const char* name) const { return text::findFile(temp_.path(), name).has_value(); }
    // Gives an empty list as long as no run has created the window, so callers need no null check.
    Lines listLines() const { return list_ ? list_->lines() : Lines{}; }
    // Queues the three Yes answers of a run over both scopes, in the order they are asked: two for
    // the horizontal network, one for the heights. Call it before the start, since the boxes come
    // up while the start is still running. The height text is matched in full, so a change to the
    // sample heights can change the 0.077 expected here.
    void answerAll() {
        dialogs_->expectMessage(ui::Answer::Yes, "簡易水平網平均計算", HasSubstr("計算を続ける ？"));
        dialogs_->expectMessage(ui::Answer::Yes, "簡易水平網 計算結果", HasSubstr("計算を続ける ？"));
        dialogs_->expectMessage(ui::Answer::Yes, "簡易高低網平均計算", "標高の単位重量の標準偏差 mh = ±   0.077   計算を続ける ？");
    }
    // Reads the file anew on each call, so it shows what is on disk. The index counts from 0,
    // whereas writeReducedObservation counts records from 1.
    double storedX(size_t record) const { return control::readReducedObservations(temp_.path())[record].StationX; }

    testing_support::TempFolder temp_;
    ui::testing::ScopedDialogs dialogs_;
    QPointer<site::forms::frmKaniGosa> list_;
    frmKaniKeisan* form_ = nullptr;
};

TEST_F(SimpleAdjustmentWindowTest, OpensWithBothScopesNoGradeAndTheInputsWorkName) {
    // Option3 is the scope with both networks. Option4 and Option5 are grades, which the runs
    // below record as 3 and 4 in T_Toukyu.sav.
    EXPECT_TRUE(form_->Option3->isChecked());
    EXPECT_FALSE(form_->Option4->isChecked());
    EXPECT_FALSE(form_->Option5->isChecked());
    EXPECT_EQ(form_->txtSagyou->text().toStdString(), "試験網");
    EXPECT_FALSE(form_->txtArea->isEnabled());
}

TEST_F(SimpleAdjustmentWindowTest, WithoutAGradeOnlyTheWarningIsShown) {
    // Stands for the report of an earlier run. It must survive, which shows that the grade is
    // checked before any report is touched.
    text::atomicWriteLines(temp_.path() / "Kani_XY.txt", {"old"});
    dialogs_->expectMessage(ui::Answer::OK, "簡易網平均計算", "路線の等級を選択してください。");
    form_->cmdStart_Click();
    EXPECT_EQ(dialogs_->records().back().icon, ui::Icon::Exclamation);
    EXPECT_FALSE(exists("T_Toukyu.sav"));
    EXPECT_TRUE(exists("Kani_XY.txt"));
    EXPECT_FALSE(list_);
}

TEST_F(SimpleAdjustmentWindowTest, ACompleteRunRecordsTheKindStoresTheCoordinatesAndSaysSo) {
    form_->Option5->click();
    // The date typed with Enter alone, on to 計算開始, which Enter starts.
    keyboard::clickInto(form_->txtNen);
    for (const auto& [box, typed] : {std::pair<QLineEdit*, const char*>{form_->txtNen, "2026"},
                                     {form_->txtTuki, "12"}, {form_->txtDay, "17"}}) {
        keyboard::retypeInto(box, typed);
        keyboard::pressEnter();
    }
    // Enter in the day box must have moved the focus to the button. Otherwise the next Enter would
    // go to another control and the queued answers would wait for a run that never starts.
    ASSERT_TRUE(keyboard::hasFocus(form_->cmdStart));
    answerAll();
    keyboard::pressEnter();
    EXPECT_EQ(gs().AbortFlag, 0);
    // 2026 + 12/100 + 17/10000 = 2026.1217.
    EXPECT_NEAR(text::Val(gs().CalcDate), 2026.1217, 1e-9);   // opens the result tables
    EXPECT_EQ(gs().AdjustKind, 2);
    EXPECT_EQ(gs().GradeCode, 4);
    // The file holds the two values checked above, kind and then grade, on one line.
    EXPECT_EQ(text::readLines(temp_.path() / "T_Toukyu.sav"), Lines{"2,4"});
    const Lines list = listLines();
    // Fewer than three lines would put end() - 3 before the beginning of the vector.
    ASSERT_GE(list.size(), 3u);
    EXPECT_EQ(Lines(list.end() - 3, list.end()), (Lines{"", " 平均計算が正常終了しました。", ""}));
    EXPECT_EQ(list_->caption(), "簡易網平均計算");
    // The junction between 10.00 and 10.06 m with equal weights.
    const auto heights = control::readRouteHeights(temp_.path());
    ASSERT_EQ(heights.size(), 2u);
    // Equal weights give the plain mean, (10.00 + 10.06) / 2 = 10.03.
    EXPECT_NEAR(heights[0].points.back().H, 10.03, 1e-9);
    EXPECT_NEAR(storedX(0), 0, 0.01);   // A1 takes its adjusted X
    EXPECT_EQ(storedX(1), 7);           // Z9 is on no route
    EXPECT_TRUE(exists(control::kSimpleEntryFile));
}

TEST_F(SimpleAdjustmentWindowTest, ADeclinedHeightQuestionIsAStopWithoutSuccessOrStore) {
    form_->Option4->click();
    answerAll();
    form_->cmdStart_Click();
    ASSERT_EQ(gs().AbortFlag, 0);
    ASSERT_FALSE(gs().CalcDate.empty());
    // The first run stored about 0 for A1. Putting 5 back makes a wrong store by the second run
    // visible.
    control::ReducedObservation a1;
    a1.StationName = "A1";
    a1.StationX = 5;
    control::writeReducedObservation(temp_.path(), 1, a1);
    const std::string horizontalBook = text::readBytes(temp_.path() / "Kani_XY.txt");
    const std::string heightBook = text::readBytes(temp_.path() / "Kani_H.txt");

    // With the heights alone, the height question is the first one asked, so a single No stops the
    // run.
    form_->Option2->click();
    dialogs_->expectMessage(ui::Answer::No, "簡易高低網平均計算", HasSubstr("計算を続ける ？"));
    form_->cmdStart_Click();
    EXPECT_EQ(gs().AbortFlag, 1);
    EXPECT_TRUE(gs().CalcDate.empty());   // no result table from the files of the first run
    const Lines list = listLines();
    // The first run did write this line, so searching the whole list also proves that its text was
    // cleared.
    EXPECT_EQ(std::find(list.begin(), list.end(), " 平均計算が正常終了しました。"), list.end());
    // The reports of the first run stay as they were.
    EXPECT_EQ(text::readBytes(temp_.path() / "Kani_H.txt"), heightBook);
    EXPECT_EQ(text::readBytes(temp_.path() / "Kani_XY.txt"), horizontalBook);
    EXPECT_EQ(storedX(0), 5);
    EXPECT_EQ(text::readLines(temp_.path() / "T_Toukyu.sav"), Lines{"2,3"});
}

// A run that stops leaves the entry data as the surveyor left them, without a second box;
// one that goes through brings the data it adjusted back into them.
TEST_F(SimpleAdjustmentWindowTest, OnlyARunThatWentThroughRewritesTheEntryData) {
    text::atomicWriteLines(temp_.path() / control::kSimpleEntryFile, {"edited entry"});
    const std::string edited = text::readBytes(temp_.path() / control::kSimpleEntryFile);
    form_->Option4->click();
    dialogs_->expectMessage(ui::Answer::No, "簡易水平網平均計算", HasSubstr("計算を続ける ？"));
    form_->cmdStart_Click();
    dialogs_->verifyAllUsed();
    EXPECT_EQ(gs().AbortFlag, 1);
    EXPECT_EQ(text::readBytes(temp_.path() / control::kSimpleEntryFile), edited);

    // The grade clicked above still holds after the stopped run, so the second start needs no new
    // choice.
    answerAll();
    form_->cmdStart_Click();
    dialogs_->verifyAllUsed();
    EXPECT_EQ(gs().AbortFlag, 0);
    EXPECT_NE(text::readBytes(temp_.path() / control::kSimpleEntryFile), edited);
}

// The date and the work name as typed: a month 13, a day 45, 2月30日, "2026,5" or a work
// name the reports cannot hold is refused naming the box, and nothing of the run starts;
// the date typed with the input method on is the run's date.
TEST_F(SimpleAdjustmentWindowTest, ADateOrWorkNameThatIsNoneIsRefusedAndFullWidthDigitsAreTheDate) {
    text::atomicWriteLines(temp_.path() / "Kani_XY.txt", {"old"});
    form_->Option5->click();
    struct Case {
        QLineEdit* box;
        const char* typed;
        const char* named;
    };
    // Month 13 and day 45 fail on their own. Day 30 is a possible day and fails only together with
    // month 2, so the message names the whole date, 2026.0230. The character 𠮷 does not exist in
    // Shift-JIS.
    for (const Case& c : {Case{form_->txtTuki, "13", "「計算年月日の月」の 「13」"},
                          Case{form_->txtDay, "45", "「計算年月日の日」の 「45」"},
                          Case{form_->txtDay, "30", "「計算年月日」の 「2026.0230」"},
                          Case{form_->txtNen, "2026,5", "「計算年月日の年」の 「2026,5」"},
                          Case{form_->txtSagyou, "𠮷田網", "「作業名」の「𠮷」"}}) {
        SCOPED_TRACE(c.typed);
        // Sound values go in before each case, so the refusal can come only from the value under
        // test. Month 2 is also what makes day 30 impossible.
        for (const auto& [box, typed] : {std::pair<QLineEdit*, const char*>{form_->txtNen, "2026"},
                                         {form_->txtTuki, "2"}, {form_->txtSagyou, "試験網"}}) {
            keyboard::clickInto(box);
            keyboard::retypeInto(box, typed);
        }
        keyboard::clickInto(c.box);
        keyboard::retypeInto(c.box, c.typed);
        dialogs_->expectMessage(ui::Answer::OK, "入力エラー", HasSubstr(c.named));
        QTest::mouseClick(form_->cmdStart, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_TRUE(keyboard::hasFocus(c.box));
        EXPECT_TRUE(gs().CalcDate.empty());
        EXPECT_FALSE(exists("T_Toukyu.sav"));
        EXPECT_TRUE(exists("Kani_XY.txt"));
        EXPECT_FALSE(list_);
        // Takes the refused value out again. The day box needs this, since the loop above does not
        // reset it.
        keyboard::retypeInto(c.box, c.box == form_->txtSagyou ? "試験網" : "1");
    }
    for (const auto& [box, typed] : {std::pair<QLineEdit*, const char*>{form_->txtNen, "２０２６"},
                                     {form_->txtTuki, "１２"}, {form_->txtDay, "１７"}}) {
        keyboard::clickInto(box);
        keyboard::retypeInto(box, typed);
    }
    answerAll();
    QTest::mouseClick(form_->cmdStart, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(gs().AbortFlag, 0);
    EXPECT_NEAR(text::Val(gs().CalcDate), 2026.1217, 1e-9);
    EXPECT_EQ(gs().WorkName, "試験網");
}

// No horizontal run came before this one, unlike in the declined-question test, so the heights
// have no coordinates to work with.
TEST_F(SimpleAdjustmentWindowTest, HeightsAloneWithoutCoordinatesShowTheCommonErrorOnce) {
    form_->Option2->click();
    form_->Option5->click();
    dialogs_->expectMessage(ui::Answer::OK);
    form_->cmdStart_Click();
    EXPECT_EQ(dialogs_->records().size(), 1u);
    EXPECT_EQ(gs().AbortFlag, 1);
    EXPECT_EQ(storedX(0), 5);
    EXPECT_TRUE(list_->isVisible());
    // The kind file is written even though the run failed, so it is recorded before the
    // calculation is complete.
    EXPECT_EQ(text::readLines(temp_.path() / "T_Toukyu.sav"), Lines{"2,4"});
}

TEST_F(SimpleAdjustmentWindowTest, TheDateIsPackedFromTheLeadingNumbersOfItsBoxes) {
    struct Case {
        const char *year, *month, *day;
        double packed;
    };
    // The function packs without checking ranges: month 13 and day 5 give 2026.1305, and refusing
    // them is left to the start button. Text after a number is dropped and a box without one
    // counts as 0, so "2026年", "x", "9" give 2026 + 0 + 0.0009.
    for (const Case& c : {Case{"2026", "12", "17", 2026.1217}, Case{"", "", "", 0}, Case{"2026", "13", "5", 2026.1305},
                          Case{"2026年", "x", "9", 2026.0009}}) {
        SCOPED_TRACE(c.year);
        form_->txtNen->setText(c.year);
        form_->txtTuki->setText(c.month);
        form_->txtDay->setText(c.day);
        EXPECT_NEAR(form_->packedDate(), c.packed, 1e-9);
    }
}

TEST_F(SimpleAdjustmentWindowTest, EndClosesTheResultListToo) {
    form_->Option4->click();
    answerAll();
    form_->cmdStart_Click();
    ASSERT_TRUE(list_->isLoaded());
    form_->cmdEnd_Click();
    // The window may be destroyed or merely unloaded. The null test comes first so that a
    // destroyed one is not dereferenced.
    EXPECT_FALSE(list_ && list_->isLoaded());
    EXPECT_FALSE(form_->isLoaded());
}

}  // namespace
}  // namespace zv::control::forms
