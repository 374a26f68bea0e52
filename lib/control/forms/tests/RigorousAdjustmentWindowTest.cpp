// The rigorous adjustment run form: what it shows and records on loading, the packed
// date, a complete run of both networks (formats written, coordinates stored, success
// lines), and runs whose first step fails, which leave the formats and the reduced
// observations as they were.
#include "control/files/ReducedObservations.h"
#include "control/files/ResultFormatFiles.h"
#include "control/files/RigorousResultFiles.h"
#include "control/forms/frmGenmituKeisan.h"
#include "site/forms/frmKaniGosa.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cmath>
#include <gtest/gtest.h>

namespace zv::control::forms {
namespace {

using ::testing::HasSubstr;
using site::gs;
using Lines = std::vector<std::string>;

// Known K1 (1000, 1000) and K2 (1000, 2000) at 100 m, the new point P1 near (1500, 1500) at 105 m
// (approximately 104 m): both distances, a direction set at P1 and the height pair
// K1 ↔ P1, all exact; `badName` puts an unknown station into the distances.
Lines rigorousData(bool badName = false) {
    // Horizontal distance from P1 to either known point: both differ from it by 500 in X and in Y,
    // giving about 707.107, the value in the distance rows.
    const double S = std::sqrt(2.0) * 500;
    // Vertical angle in decimal degrees for a rise of 5 m over that distance, about 0.4051. It is
    // what makes 105 the exact height while the data start from 104.
    const double a = std::atan(5 / S) * 180 / 3.14159265358979323846;
    // Splits the angle into degrees, minutes and seconds: 0.4051 gives 0, 24 and about 18.5.
    const double D = std::floor(a), M = std::floor((a - D) * 60), sec = ((a - D) * 60 - M) * 60;
    char angle[40], reverse[40];
    // Packs them as degrees.minutes-seconds, so 0°24′18.5″ becomes about 0.24185. Ten decimals
    // keep the seconds fine enough for the height to come out within the tolerance.
    std::snprintf(angle, sizeof angle, "%.10f", D + M / 100 + sec / 10000);
    // The opposite sight takes the same digits with a minus sign in front. Splitting the negative
    // angle itself would go wrong, since floor would make its degrees -1.
    std::snprintf(reverse, sizeof reverse, "-%.10f", D + M / 100 + sec / 10000);
    // The rows must keep their columns and running numbers. Seen from P1, K1 lies at azimuth 225°
    // and K2 at 135°, so with K1 as zero the direction to K2 is 270°. Both heights of 1.500 in a
    // vertical-angle row are equal and cancel out.
    return {"                    ※※  厳密網データ作成  ※※           [ GenmituData.dat ]",
            "作業名 ： 厳密試験",
            "    1,",
            "    2,     0,  3.50,  1.00,  5.00,",
            "    3,                                                                -----[ 既知点データ ]",
            "    4, K1        ,           ,      1000.000,      1000.000,  100.000,",
            "    5, K2        ,           ,      1000.000,      2000.000,  100.000,",
            "    6,           ,           ,              ,              ,         ,-----[ 新点データ ]",
            "    7, P1        ,           ,      1500.020,      1499.980,  104.000,",
            "    8,           ,           ,              ,              ,         ,-----[ 測距データ ]",
            "    9, K1        , P1        ,       707.107,",
            std::string("   10, K2        , ") + (badName ? "X9" : "P1") + "        ,       707.107,",
            "   11,           ,           ,              ,-----[ 固定データ ]",
            "   12,           ,           ,              ,-----[ 測角データ ]",
            "   13, P1        , K1        ,      0.000000,",
            "   14,           , K2        ,    270.000000,",
            "   15,           ,           ,              ,",
            "   16,           ,           ,              ,-----[ 高低データ ]",
            std::string("   17, K1        , P1        ,") + angle + ",    1.500,    1.500,         ,",
            "   18,           ,           ,              ,         ,         ,         ,",
            std::string("   19, P1        , K1        ,") + reverse + ",    1.500,    1.500,         ,",
            "   20,           ,           ,              ,         ,         ,         ,",
            "   21,           ,           ,              ,         ,    ,** DATA END **,"};
}

// Each test opens the run form on a temporary folder holding a small exact network. The form fills
// list_ when a calculation starts, so a null list_ means that none did. Both windows are held by
// guarded pointers, which turn null when a window is deleted elsewhere.
class RigorousAdjustmentWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        site::resetState();
        gs().GenbaFolder = temp_.path().string() + "/";
        gs().ProgramFolder = gs().GenbaFolder;
        gs().SolutionMode = 11;
        text::atomicWriteLines(temp_.path() / "S_Kanrisya.sav", {"\"測量社\"", "\"山田\""});
        // The geoid model is not loaded in a local system, but its settings are read.
        text::atomicWriteLines(temp_.path() / "GeoidPath.sav", {"\"g1\",\"g2\",\"g3\",\"2011\""});
        text::atomicWriteLines(temp_.path() / "GenmituData.dat", rigorousData());
        // The kind starts as 2, so that the change to 1 made by loading the form can be seen.
        text::atomicWriteLines(temp_.path() / "T_Toukyu.sav", {"2,23"});
        // The X values 5 and 7 are far from any coordinate of the network. A later 5 therefore
        // means that the record was not touched, and 1500 that the adjusted X was stored.
        control::ReducedObservation p1, k1;
        p1.StationName = "P1";
        p1.StationX = 5;
        k1.StationName = "K1";
        k1.StationX = 7;
        control::writeReducedObservations(temp_.path(), {p1, k1});
    }
    void TearDown() override {
        // The form goes before the list it was given. Deleting a null pointer does nothing, so
        // tests that never opened a form or never started a run end here without trouble.
        delete form_;
        delete list_;
        site::resetState();
    }

    // Overwrites form_ without deleting what it held, so a test that opens a second form has to
    // delete the first one itself. The files have to be ready before the call, because loading
    // reads them.
    frmGenmituKeisan& open() {
        form_ = new frmGenmituKeisan(list_);
        form_->showModeless();
        return *form_;
    }
    bool exists(const char* name) const { return text::findFile(temp_.path(), name).has_value(); }
    // Records count from 0 in the order SetUp wrote them: 0 is P1, 1 is K1. The file is read
    // afresh on each call, so the value is what the run left on disk.
    double storedX(size_t record) const { return control::readReducedObservations(temp_.path())[record].StationX; }
    // Looks for the complete line, leading blank included. Without a list the answer is false,
    // which lets a test ask even when no calculation started.
    bool listed(const std::string& line) const {
        if (!list_) return false;
        const Lines l = list_->lines();
        return std::find(l.begin(), l.end(), line) != l.end();
    }

    testing_support::TempFolder temp_;
    ui::testing::ScopedDialogs dialogs_;
    QPointer<site::forms::frmKaniGosa> list_;
    QPointer<frmGenmituKeisan> form_;
};

TEST_F(RigorousAdjustmentWindowTest, LoadingShowsTheDataAndRecordsTheRigorousKind) {
    auto& f = open();
    EXPECT_EQ(f.windowTitle().toStdString(), "厳密網平均計算");
    EXPECT_EQ(f.txtSagyou->text().toStdString(), "厳密試験");
    // The area and the two values below come from the row numbered 2 of the data, which holds 0,
    // 3.50, 1.00 and 5.00.
    EXPECT_EQ(f.txtArea->text().toStdString(), "0");
    EXPECT_EQ(f.txtMt->text().toStdString(), " 3.50");
    EXPECT_EQ(f.txtMg->text().toStdString(), " 5.00");
    EXPECT_EQ(f.txtKubun->text().toStdString(), "甲３地籍図根多角測量");
    EXPECT_FALSE(f.txtKubun->isEnabled());
    EXPECT_TRUE(f.Option5->isChecked());
    EXPECT_TRUE(f.Option9->isChecked());
    EXPECT_TRUE(f.Option6->isHidden());
    EXPECT_TRUE(f.txtArea2->isHidden());
    // Loading alone rewrites the kind file: 2 becomes 1 and the grade 23 is kept. The same two
    // numbers go into the program-wide values.
    EXPECT_EQ(text::readLines(temp_.path() / "T_Toukyu.sav"), Lines{"1,23"});
    EXPECT_EQ(gs().AdjustKind, 1);
    EXPECT_EQ(gs().GradeCode, 23);

    f.txtNen->setText("2026");
    f.txtTuki->setText("3");
    f.txtDay->setText("5");
    // Year 2026, month 3 and day 5 pack to 2026 + 0.03 + 0.0005 = 2026.0305. The year is
    // subtracted so that the small part is compared.
    EXPECT_NEAR(f.packedDate() - 2026, 0.0305, 1e-9);

    // A grade outside the table leaves the grade box empty.
    text::atomicWriteLines(temp_.path() / "T_Toukyu.sav", {"1,7"});
    // The grade is looked up on loading, so the form is deleted and opened again to see the new
    // file.
    delete form_;
    EXPECT_EQ(open().txtKubun->text().toStdString(), "");
}

TEST_F(RigorousAdjustmentWindowTest, ARunOfBothNetworksWritesTheFormatsAndStoresTheCoordinates) {
    // The grade is changed before the form opens, since loading takes it from this file.
    text::atomicWriteLines(temp_.path() / "T_Toukyu.sav", {"1,1"});
    auto& f = open();
    // The order matters: the horizontal network asks first, and the height network asks after it
    // because it builds on the horizontal result.
    dialogs_->expectMessage(ui::Answer::Yes, "ＸＹ網平均計算", HasSubstr("計算を続ける ？"));
    dialogs_->expectMessage(ui::Answer::Yes, "高低網平均計算", HasSubstr("計算を続ける ？"));
    f.cmdStart_Click();
    EXPECT_EQ(gs().AbortFlag, 0);
    EXPECT_TRUE(listed(" 平均計算が正常終了しました。"));
    EXPECT_EQ(list_->caption(), "厳密網平均計算");
    EXPECT_TRUE(exists("XYmou_Keisan.txt"));
    EXPECT_TRUE(exists("Komou_Keisan.txt"));
    const auto points = control::readAdjustedPoints(temp_.path());
    ASSERT_EQ(points.fresh.size(), 1u);
    // The data start P1 at 1500.020 with a height of 104, so 1500 and 105 can come only from the
    // adjustment, not from the input.
    EXPECT_NEAR(points.fresh[0].X, 1500, 0.001);
    EXPECT_NEAR(points.fresh[0].Height, 105, 0.001);
    const Lines formats = text::readLines(temp_.path() / control::kControlPointFormatFile);
    ASSERT_FALSE(formats.empty());
    EXPECT_EQ(formats[0], "0,1,1,厳密試験,");
    EXPECT_NEAR(storedX(0), 1500, 0.001);   // P1 takes its adjusted X
    EXPECT_EQ(storedX(1), 7);              // the known point keeps its own
}

// The administrator file holds its two names one a line or both on one line: both give
// the same run and the same books. One the reader cannot take (three names) is refused
// naming its line before the network is solved: no m0 question, nothing replaced.
TEST_F(RigorousAdjustmentWindowTest, TheAdministratorFileInEitherLayoutGivesTheRunAndADamagedOneStopsItBeforeTheSolve) {
    text::atomicWriteLines(temp_.path() / "T_Toukyu.sav", {"1,1"});
    std::string firstBook;
    // The first content has both names quoted on one line, the second has them bare on two lines.
    for (const char* content : {"\"監査測量株式会社\",\"監査 太郎\"", "監査測量株式会社\r\n監査 太郎"}) {
        SCOPED_TRACE(content);
        // Written as raw CP932 bytes so that the layout on disk is exactly the one under test.
        text::atomicWrite(temp_.path() / "S_Kanrisya.sav", text::toCp932(std::string(content) + "\r\n"));
        auto& f = open();
        dialogs_->expectMessage(ui::Answer::Yes, "ＸＹ網平均計算", HasSubstr("計算を続ける ？"));
        dialogs_->expectMessage(ui::Answer::Yes, "高低網平均計算", HasSubstr("計算を続ける ？"));
        f.cmdStart_Click();
        dialogs_->verifyAllUsed();
        EXPECT_EQ(gs().AbortFlag, 0);
        EXPECT_TRUE(listed(" 平均計算が正常終了しました。"));
        const Lines book = text::readLines(temp_.path() / "XYmou_Keisan.txt");
        // Compared after trimming, since this test is about the names and not about the column
        // they are printed in.
        EXPECT_NE(std::find_if(book.begin(), book.end(),
                               [](const std::string& l) { return text::trimmed(l) == "PROGRAM 管理者  監査 太郎"; }),
                  book.end());
        EXPECT_NE(std::find_if(book.begin(), book.end(),
                               [](const std::string& l) { return text::trimmed(l) == "監査測量株式会社"; }),
                  book.end());
        const auto points = control::readAdjustedPoints(temp_.path());
        ASSERT_EQ(points.fresh.size(), 1u);
        EXPECT_NEAR(points.fresh[0].X, 1500, 0.001);
        EXPECT_NEAR(points.fresh[0].Height, 105, 0.001);
        const std::string bytes = text::readBytes(temp_.path() / "XYmou_Keisan.txt");
        // The first pass stores its report and the second must match it byte for byte, so the
        // layout of the names file leaves no trace in the result.
        if (firstBook.empty())
            firstBook = bytes;
        else
            EXPECT_EQ(bytes, firstBook);
        // Both windows go before the next pass. A list left over would still hold the success line
        // and could let a failed second run pass.
        delete form_;
        delete list_;
    }

    // Replaces the good report with a recognisable line, so that a report rewritten or removed by
    // the refused run would show.
    text::atomicWriteLines(temp_.path() / "XYmou_Keisan.txt", {"the book of the run before"});
    text::atomicWriteLines(temp_.path() / "S_Kanrisya.sav", {"\"監査測量\",\"監査 太郎\",\"監査 花子\""});
    auto& f = open();
    // The error is the one box queued. No question is scripted, since the run has to stop before
    // it would ask one.
    dialogs_->expectMessage(ui::Answer::OK, ::testing::_, HasSubstr("S_Kanrisya.sav の 1 行目を読めません。"));
    f.cmdStart_Click();
    dialogs_->verifyAllUsed();
    EXPECT_EQ(gs().AbortFlag, 1);
    EXPECT_EQ(text::readLines(temp_.path() / "XYmou_Keisan.txt"), Lines{"the book of the run before"});
}

// The date and the work name as typed: a month 13, a day 45, 2月30日 or a work name the
// reports cannot hold is refused naming the box before any report is removed; the date
// typed with the input method on is the run's date.
TEST_F(RigorousAdjustmentWindowTest, ADateOrWorkNameThatIsNoneIsRefusedAndFullWidthDigitsAreTheDate) {
    namespace keyboard = ui::testing::keyboard;
    text::atomicWriteLines(temp_.path() / "T_Toukyu.sav", {"1,1"});
    text::atomicWriteLines(temp_.path() / "XYmou_Keisan.txt", {"old"});
    auto& f = open();
    // The focus is checked below, and a box can hold it only in the active window.
    f.activateWindow();
    struct Case {
        QLineEdit* box;
        const char* typed;
        const char* named;
    };
    // The first two cases name the box of the wrong part. The third has a possible month and a
    // possible day, but February 2026 ends on the 28th, so the whole date is named. The last has a
    // character that CP932 cannot hold.
    for (const Case& c : {Case{f.txtTuki, "13", "「計算年月日の月」の 「13」"}, Case{f.txtDay, "45", "「計算年月日の日」の 「45」"},
                          Case{f.txtDay, "30", "「計算年月日」の 「2026.0230」"},
                          Case{f.txtSagyou, "厳密𠮷", "「作業名」の「𠮷」"}}) {
        SCOPED_TRACE(c.typed);
        // Year and month are typed anew for each case. The 2 matters for the third one, where it
        // makes the day 30 impossible; the case's own value is typed last and so wins over it.
        for (const auto& [box, typed] : {std::pair<QLineEdit*, const char*>{f.txtNen, "2026"}, {f.txtTuki, "2"}}) {
            keyboard::clickInto(box);
            keyboard::retypeInto(box, typed);
        }
        keyboard::clickInto(c.box);
        keyboard::retypeInto(c.box, c.typed);
        dialogs_->expectMessage(ui::Answer::OK, "入力エラー", HasSubstr(c.named));
        QTest::mouseClick(f.cmdStart, Qt::LeftButton);
        QApplication::processEvents();
        // The refusal puts the user back into the box to be corrected.
        EXPECT_TRUE(keyboard::hasFocus(c.box));
        // The date is not stored until everything typed has passed, even where the wrong box is
        // the work name.
        EXPECT_TRUE(gs().CalcDate.empty());
        EXPECT_EQ(text::readLines(temp_.path() / "XYmou_Keisan.txt"), Lines{"old"});
        // No list window exists, so the calculation was not even started.
        EXPECT_FALSE(list_);
        // The box gets a sound value again, so that the next case has a single fault to name.
        keyboard::retypeInto(c.box, c.box == f.txtSagyou ? "厳密試験" : "1");
    }
    for (const auto& [box, typed] :
         {std::pair<QLineEdit*, const char*>{f.txtNen, "２０２６"}, {f.txtTuki, "１２"}, {f.txtDay, "１７"}}) {
        keyboard::clickInto(box);
        keyboard::retypeInto(box, typed);
    }
    dialogs_->expectMessage(ui::Answer::Yes, "ＸＹ網平均計算", HasSubstr("計算を続ける ？"));
    dialogs_->expectMessage(ui::Answer::Yes, "高低網平均計算", HasSubstr("計算を続ける ？"));
    QTest::mouseClick(f.cmdStart, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(gs().AbortFlag, 0);
    // The date is compared as a number: full-width 2026, 12 and 17 must give the same 2026.1217 as
    // plain digits.
    EXPECT_NEAR(text::Val(gs().CalcDate), 2026.1217, 1e-9);
}

TEST_F(RigorousAdjustmentWindowTest, AFailedHorizontalRunLeavesTheFormatsAndTheObservationsAlone) {
    text::atomicWriteLines(temp_.path() / control::kControlPointFormatFile, {"old"});
    // The second distance now starts from K2 and ends at X9, a station given nowhere in the data.
    text::atomicWriteLines(temp_.path() / "GenmituData.dat", rigorousData(true));
    auto& f = open();
    dialogs_->expectMessage(ui::Answer::OK, "ＸＹ網 データエラー");
    f.cmdStart_Click();
    EXPECT_EQ(gs().AbortFlag, 1);
    EXPECT_FALSE(listed(" 平均計算が正常終了しました。"));
    // The list stays on screen after a data error, because it holds the reasons.
    EXPECT_TRUE(list_->isVisible());
    EXPECT_EQ(text::readLines(temp_.path() / control::kControlPointFormatFile), Lines{"old"});
    EXPECT_EQ(storedX(0), 5);
}

TEST_F(RigorousAdjustmentWindowTest, WithoutGeoidSettingsTheRunEndsAfterTheHorizontalStep) {
    std::filesystem::remove(temp_.path() / "GeoidPath.sav");
    text::atomicWriteLines(temp_.path() / "T_Toukyu.sav", {"1,1"});
    text::atomicWriteLines(temp_.path() / "XYmou_Keisan.txt", {"the book of the run before"});
    auto& f = open();
    // The horizontal step itself succeeds and asks its question. The run ends at the box after it,
    // so no question for the height network is queued.
    dialogs_->expectMessage(ui::Answer::Yes, "ＸＹ網平均計算", HasSubstr("計算を続ける ？"));
    dialogs_->expectMessage(ui::Answer::OK);   // the model settings box
    f.cmdStart_Click();
    EXPECT_EQ(gs().AbortFlag, 1);
    // A run without heights is no run: the book of the run before stays.
    EXPECT_EQ(text::readLines(temp_.path() / "XYmou_Keisan.txt"), Lines{"the book of the run before"});
    EXPECT_FALSE(exists("Komou_Keisan.txt"));
    EXPECT_FALSE(exists(control::kControlPointFormatFile));
    // Unlike after a data error, the list is hidden: the box has already told the reason.
    EXPECT_FALSE(list_->isVisible());
    // P1 keeps its 5 although the horizontal network was solved, because coordinates are stored
    // only by a run that completes.
    EXPECT_EQ(storedX(0), 5);
}

TEST_F(RigorousAdjustmentWindowTest, AHeightRunWithoutAHorizontalResultSaysSoAndWritesNothing) {
    auto& f = open();
    // Selects the height network alone, which needs the result file of an earlier horizontal run.
    // SetUp writes none.
    f.Option8->click();
    // The box names the file that is lacking. It comes in place of the question, so nothing has
    // been calculated or written by then.
    dialogs_->expectMessage(ui::Answer::OK, "高低網平均計算", HasSubstr("XYmou_Kekka.sav"));
    f.cmdStart_Click();
    EXPECT_EQ(gs().AbortFlag, 1);
    EXPECT_FALSE(exists(control::kAdjustedPointFile));
    EXPECT_FALSE(exists(control::kControlPointFormatFile));
    EXPECT_EQ(storedX(0), 5);
}

}  // namespace
}  // namespace zv::control::forms
