// The registration of rigorous results: the counts shown, the records written (second
// name, millimetres, height 0 where none was computed), known points left out, the
// range message, and the result file gone after a registration.
#include "control/files/RigorousResultFiles.h"
#include "control/forms/frmGenmitu_toTrv.h"
#include "site/Globals.h"
#include "site/TrvFile.h"
#include "TempFolder.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::control::forms {
namespace {

using site::gs;

// The whole text of the error box. Two tests use it: one opens the window after a registration has
// removed the result file, the other after deleting that file by hand.
constexpr const char* kNoPoints =
    "* 登録する点がありません。\n\n* 計算結果のファイルがありません。\n\n\n[ 平均計算 ] からやり直してください。";

class RigorousRegistrationWindowTest : public ::testing::Test {
protected:
    // The site state is global, so it is reset before anything else is set. Trvmax and the size
    // given to initialiseTrvFile are the same number here; a test that changes one changes the
    // other too.
    void SetUp() override {
        site::resetState();
        gs().GenbaFolder = temp_.path().string() + "/";
        gs().Trvmax = 1000;
        site::initialiseTrvFile(temp_.path() / site::TrvFileName, 1000);
        control::AdjustedPoints p;
        p.header = control::AdjustedPointHeader::of(9, 0, 2, 2, 2);
        // The values are chosen for the checks below: K1 and P1 have a second name unlike the
        // first, which shows which of the two is written, K1 and P1 have more than three decimals
        // to round, and P2 has no computed height.
        p.known = {{"K1", "基準１", 1000.00049, 2000, 12.5, 38}, {"K2", "K2", 1100, 2100, 13.5, 38}};
        p.fresh = {{"P1", "新点１", 1050.1234, 2050.5678, 11.23456, 38}, {"P2", "P2", 1060, 2060, control::kNotComputed, 38}};
        control::writeAdjustedPoints(temp_.path(), p);
    }
    // The form goes before the state is reset. Deleting a null pointer does nothing, so a test
    // need not have opened a window.
    void TearDown() override {
        delete form_;
        site::resetState();
    }

    // Deletes the form of an earlier call, so a reference from that call must not be used after
    // the next one. The form object exists even when the window refuses to load, which is why
    // callers can still ask isLoaded.
    frmGenmitu_toTrv& open() {
        delete form_;
        form_ = new frmGenmitu_toTrv();
        form_->showModeless();
        return *form_;
    }
    // Opens the point file afresh on each call, so the test sees what is stored in the file and
    // not a copy held from before the registration.
    site::TrvRecord point(int no) const { return site::TrvFile::openCurrent(false).read(no); }
    int lastNo() const { return site::TrvFile::openCurrent(false).lastNo(); }
    bool resultsKept() const { return std::filesystem::exists(temp_.path() / control::kAdjustedPointFile); }

    testing_support::TempFolder temp_;
    ui::testing::ScopedDialogs dialogs_;
    // Becomes null by itself if the form is destroyed elsewhere, so the deletes in open and
    // TearDown cannot hit the same object twice.
    QPointer<frmGenmitu_toTrv> form_;
};

TEST_F(RigorousRegistrationWindowTest, EveryPointIsRegisteredOnceAndTheResultFileGoes) {
    auto& f = open();
    EXPECT_EQ(f.windowTitle().toStdString(), "厳密網 座標ﾌｧｲﾙ登録");
    EXPECT_EQ(f.Label1->text().toStdString(), "計 算 点 は 4 点");
    EXPECT_EQ(f.Label3->text().toStdString(), "既知点：  2点");
    EXPECT_EQ(f.Label4->text().toStdString(), "新  点：  2点");
    EXPECT_EQ(f.Label2->text().toStdString(), "座標ファイルは 0 番まで登録済み");
    // The start offered is the last registered number plus one: 0 + 1 here, and 21 in the next
    // test where the last number is 20.
    EXPECT_EQ(f.Text1->text().toStdString(), "1");
    EXPECT_TRUE(f.Check1->isChecked());
    // The area and grade come from the header of the result file and are already in the site state
    // when the window has opened, before ＯＫ.
    EXPECT_EQ(gs().AreaNo, 9);
    EXPECT_EQ(gs().GradeCode, 2);
    // The expected box is named before the click because it is answered while cmdOK_Click runs.
    // Four points from 1 end at 1 + 4 - 1 = 4.
    dialogs_->expectMessage(ui::Answer::OK, "座標ファイル", "4 番まで書き込まれました。");
    f.cmdOK_Click();
    // Known points come first, then the new ones, each under its second name.
    const char* names[] = {"基準１", "K2", "新点１", "P2"};
    for (int no = 1; no <= 4; ++no) {
        SCOPED_TRACE(no);
        EXPECT_EQ(text::trimmed(point(no).Name), names[no - 1]);
        EXPECT_EQ(point(no).Code, 1);
    }
    // Exact comparison proves the stored value is rounded: 1000.00049 becomes 1000.000, and below
    // 2050.5678 becomes 2050.568 and 11.23456 becomes 11.235.
    EXPECT_EQ(point(1).X, 1000.0);
    EXPECT_EQ(point(3).X, 1050.123);
    EXPECT_EQ(point(3).Y, 2050.568);
    EXPECT_EQ(point(3).H, 11.235);
    EXPECT_EQ(point(4).H, 0);   // height never computed
    EXPECT_TRUE(point(5).empty());
    EXPECT_EQ(lastNo(), 4);
    EXPECT_FALSE(f.isLoaded());
    EXPECT_FALSE(resultsKept());

    // Opened again: nothing left to register.
    dialogs_->expectMessage(ui::Answer::OK, "エラー", kNoPoints);
    auto& again = open();
    EXPECT_FALSE(again.isLoaded());
}

TEST_F(RigorousRegistrationWindowTest, KnownPointsLeftOutTakeNoNumberAndALowerRangeKeepsTheLastNumber) {
    site::TrvFile::openCurrent().setLastNo(20);
    auto& f = open();
    EXPECT_EQ(f.Text1->text().toStdString(), "21");
    // With the box unticked K1 and K2 are skipped without leaving gaps, so P1 takes 10 and P2
    // takes 11.
    f.Check1->setChecked(false);
    f.Text1->setText("10");
    dialogs_->expectMessage(ui::Answer::OK, "座標ファイル", "11 番まで書き込まれました。");
    f.cmdOK_Click();
    EXPECT_EQ(text::trimmed(point(10).Name), "新点１");
    EXPECT_EQ(text::trimmed(point(11).Name), "P2");
    EXPECT_TRUE(point(12).empty());
    // Writing 10 and 11 lies below the last number 20, which therefore stays.
    EXPECT_EQ(lastNo(), 20);
}

// The start typed as a surveyor types it, then ＯＫ clicked: what is no whole number (a
// comma, letters, decimals) is refused naming the box, and nothing is registered;
// full-width digits are taken as ASCII.
TEST_F(RigorousRegistrationWindowTest, AStartThatIsNoWholeNumberIsRefusedNamingTheBox) {
    namespace keyboard = ui::testing::keyboard;
    auto& f = open();
    keyboard::clickInto(f.Text1);
    for (const char* typed : {"1,5", "1a", "10.5"}) {
        SCOPED_TRACE(typed);
        keyboard::retypeInto(f.Text1, typed);
        // Only the part naming the box and repeating the typed text is checked; the rest of the
        // message is left open.
        dialogs_->expectMessage(ui::Answer::OK, "入力エラー",
                                ::testing::HasSubstr(std::string("「登録開始番号」の 「") + typed + "」"));
        QTest::mouseClick(f.cmdOK, Qt::LeftButton);
        // Checked inside the loop, so a box that did not appear is reported under the input that
        // should have caused it.
        dialogs_->verifyAllUsed();
        EXPECT_TRUE(keyboard::hasFocus(f.Text1));
        EXPECT_EQ(lastNo(), 0);
        EXPECT_TRUE(resultsKept());
    }
    // The same window is still usable after three refusals. The full-width digits read as 10, and
    // four points from there end at 13.
    keyboard::retypeInto(f.Text1, "１０");
    dialogs_->expectMessage(ui::Answer::OK, "座標ファイル", "13 番まで書き込まれました。");
    QTest::mouseClick(f.cmdOK, Qt::LeftButton);
    dialogs_->verifyAllUsed();
    EXPECT_EQ(text::trimmed(point(10).Name), "基準１");
}

TEST_F(RigorousRegistrationWindowTest, ARangePastTheFileCountsTheKnownPointsAndWritesNothing) {
    gs().Trvmax = 10;   // numbers 1 to 9
    // The file made in SetUp holds 1000 numbers, so it is made again to match the smaller limit
    // before the window opens.
    site::initialiseTrvFile(temp_.path() / site::TrvFileName, 10);
    auto& f = open();
    f.Check1->setChecked(false);
    // Counting only the two new points would give 7 + 2 = 9 and pass, so this start tells the two
    // ways of counting apart.
    f.Text1->setText("7");   // 7 + 4 points > 10, although only two would be written
    dialogs_->expectMessage(ui::Answer::OK, "エラー", "登録範囲を超えています。 Max = 9番まで\n\n登録開始番号を変えてください。");
    f.cmdOK_Click();
    EXPECT_TRUE(f.isLoaded());
    // The refusal leaves the window open and puts the start back to the number first offered.
    EXPECT_EQ(f.Text1->text().toStdString(), "1");
    EXPECT_TRUE(point(7).empty());
    EXPECT_TRUE(resultsKept());

    // A start below 1: the common error box; the result file stays.
    f.Text1->setText("0");
    dialogs_->expectMessage(ui::Answer::OK);
    f.cmdOK_Click();
    // The expectation above fixes only the answer, so the kind of box is read from the latest
    // record.
    EXPECT_EQ(dialogs_->records().back().icon, ui::Icon::Critical);
    EXPECT_EQ(lastNo(), 0);
    EXPECT_TRUE(resultsKept());
}

TEST_F(RigorousRegistrationWindowTest, AMissingResultFileOpensNothing) {
    std::filesystem::remove(temp_.path() / control::kAdjustedPointFile);
    dialogs_->expectMessage(ui::Answer::OK, "エラー", kNoPoints);
    auto& f = open();
    EXPECT_FALSE(f.isLoaded());
    EXPECT_FALSE(resultsKept());   // not created by the look
}

}  // namespace
}  // namespace zv::control::forms
