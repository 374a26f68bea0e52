// The longitudinal computation dialog in both programs' kinds: what it shows at load, the
// tolerance box, a run that replaces read-only reports and ends in the ruled table and the
// result list, a declined closure question and a data stop of the indirect computation.
#include "FaultInjection.h"
#include "LongitudinalSurveys.h"
#include "route/forms/frmRoadprofileKeisan.h"
#include "route/ProfileFiles.h"
#include "site/forms/frmKaniGosa.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>

namespace zv::route::forms {
namespace {

namespace keyboard = zv::ui::testing::keyboard;

using ::testing::Contains;
using ::testing::HasSubstr;
using zv::testing_support::fileBytes;

class LongitudinalDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        site::resetState();
        site::gs().GenbaFolder = temp_.path().string() + "/";
        route::testing::writeKnown(temp_.path());
        route::IndiprofileData d;
        d.workName = "間接の作業";
        d.routes = {route::testing::closingRoute()};
        writeIndiprofileData(temp_.path(), d);
        route::testing::directRoute().write(temp_.path());
    }
    void TearDown() override
    {
        delete form_;
        delete list_;
        site::resetState();
    }
    frmRoadprofileKeisan& open(int16_t viewKind)
    {
        site::gs().ViewKind = viewKind;
        form_ = new frmRoadprofileKeisan(list_);
        form_->showModeless();
        return *form_;
    }
    bool exists(const char* name) const { return text::findFile(temp_.path(), name).has_value(); }
    std::vector<std::string> listLines() const { return list_ ? list_->lines() : std::vector<std::string>{}; }
    void oldReadOnly(const char* name)
    {
        zv::testing_support::putBytes(temp_.path() / name, "old report\r\n");
        text::setReadOnly(temp_.path() / name, true);
    }

    testing_support::TempFolder temp_;
    ui::testing::ScopedDialogs dialogs_;
    QPointer<site::forms::frmKaniGosa> list_;
    frmRoadprofileKeisan* form_ = nullptr;
};

TEST_F(LongitudinalDialogTest, EachKindOpensWithItsCaptionToleranceAndNames)
{
    auto& indirect = open(3);
    EXPECT_EQ(indirect.caption(), "間接縦断測量 計算");
    EXPECT_NEAR(indirect.Left(), 3050, 15);
    EXPECT_NEAR(indirect.Top(), 1100, 15);
    EXPECT_EQ(indirect.txtSeigen->text().toStdString(), "10");
    EXPECT_FALSE(indirect.lblRosen->isVisible());
    EXPECT_FALSE(indirect.txtRosenMei->isVisible());
    EXPECT_EQ(indirect.txtSagyou->text().toStdString(), "間接の作業");
    EXPECT_TRUE(indirect.txtSagyou->isEnabled());
    EXPECT_EQ(site::gs().WorkName, "間接の作業");
    delete form_;
    form_ = nullptr;

    auto& direct = open(1);
    EXPECT_EQ(direct.caption(), "直接縦断測量 計算");
    EXPECT_EQ(direct.txtSeigen->text().toStdString(), "5");
    EXPECT_TRUE(direct.txtRosenMei->isVisible());
    EXPECT_EQ(direct.txtRosenMei->text().toStdString(), "県道１号");
    EXPECT_FALSE(direct.txtRosenMei->isEnabled());
    EXPECT_FALSE(direct.txtSagyou->isEnabled());
    EXPECT_EQ(site::gs().WorkName, "直接作業");
}

TEST_F(LongitudinalDialogTest, EnterLeavesTheWholeNumberOfTheTolerance)
{
    auto& w = open(3);
    struct Case {
        const char* typed;
        const char* left;
    };
    for (const Case& c : {Case{"7.5", "8"}, Case{"6.5", "6"}, Case{"12", "12"}, Case{"１２", "12"}}) {
        keyboard::clickInto(w.txtSeigen);
        keyboard::retypeInto(w.txtSeigen, c.typed);
        keyboard::pressEnter();
        EXPECT_EQ(w.txtSeigen->text().toStdString(), c.left) << c.typed;
    }
    // What is no number, or none a 16-bit whole number holds, is refused naming the box
    // rather than made 0.
    for (const char* typed : {"abc", "99999", "1,2"}) {
        keyboard::clickInto(w.txtSeigen);
        keyboard::retypeInto(w.txtSeigen, typed);
        dialogs_->expectMessage(ui::Answer::OK, "入力エラー", HasSubstr(std::string("「往復較差の制限」の 「") + typed + "」"));
        keyboard::pressEnter();
        dialogs_->verifyAllUsed();
        EXPECT_EQ(w.txtSeigen->text().toStdString(), typed);
    }
}

TEST_F(LongitudinalDialogTest, IndirectRunReplacesReadOnlyReportsAndEndsInTheRuledTableAndList)
{
    oldReadOnly("IndiprofileSyubo.txt");
    oldReadOnly("JyudanWakuSeika.txt");
    auto& w = open(3);
    w.txtSeigen->setText("5");
    dialogs_->expectMessage(ui::Answer::Yes, "間接縦断計算", HasSubstr("計算を続ける ？"));
    w.cmdKeisan->click();
    EXPECT_EQ(site::gs().AbortFlag, 0);
    EXPECT_THAT(fileBytes(temp_.path() / "IndiprofileSyubo.txt"), ::testing::Not(HasSubstr("old report")));
    EXPECT_THAT(fileBytes(temp_.path() / "JyudanWakuSeika.txt"), HasSubstr("No.0"));
    EXPECT_FALSE(exists("JyudanKekka.sav"));
    ASSERT_TRUE(list_);
    EXPECT_EQ(list_->caption(), "間接縦断計算");
    EXPECT_NEAR(list_->Left(), 8180, 15);
    // The typed 5 mm is the limit: No.0 differs by 6 mm.
    EXPECT_THAT(listLines(), Contains("No.0               -0.006     ×"));
    EXPECT_THAT(listLines(), Contains("間接縦断計算が正常終了しました。"));
    EXPECT_TRUE(w.isLoaded());
}

TEST_F(LongitudinalDialogTest, DirectRunWritesTheRouteResultsAndTheRuledTable)
{
    auto& w = open(1);
    dialogs_->expectMessage(ui::Answer::Yes, "縦断計算", HasSubstr("計算を続ける ?"));
    w.cmdKeisan->click();
    EXPECT_TRUE(exists("RoadprofileKekka.sav"));
    EXPECT_TRUE(exists("JyudanWakuSeika.txt"));
    ASSERT_TRUE(list_);
    EXPECT_EQ(list_->caption(), "縦断計算");
    EXPECT_THAT(listLines(), Contains("No.5               -0.002     ○"));
}

// A line added above the route name of the levelling data is refused naming the file and
// the line when the dialog opens, as the calculation refuses it: the route box stays
// empty rather than showing the added line as the route's name, and the run writes nothing.
TEST_F(LongitudinalDialogTest, ALineAddedAboveTheRouteNameIsRefusedWhenTheDialogOpens)
{
    std::vector<std::string> lines = text::readLines(temp_.path() / route::kRoadprofileDataFile);
    ASSERT_GT(lines.size(), 3u);
    lines.insert(lines.begin() + 2, "メモ：再測");
    text::atomicWriteLines(temp_.path() / route::kRoadprofileDataFile, lines);
    const std::string refusal = std::string(route::kRoadprofileDataFile) + " の 3 行目を読めません。（路線名の行のはずです）";
    dialogs_->expectMessage(ui::Answer::OK, ::testing::_, HasSubstr(refusal));
    auto& w = open(1);
    dialogs_->verifyAllUsed();
    EXPECT_EQ(w.txtRosenMei->text().toStdString(), "");
    const auto before = testing_support::treeState(temp_.path());
    dialogs_->expectMessage(ui::Answer::OK, ::testing::_, HasSubstr(refusal));
    w.cmdKeisan->click();
    dialogs_->verifyAllUsed();
    EXPECT_EQ(site::gs().AbortFlag, 1);
    EXPECT_EQ(testing_support::treeState(temp_.path()), before);
}

// The book, the results and the ruled table made from them are one run's: a disk that
// fills at any of them, whatever room it leaves, keeps those of the run before (and no
// list of the run that did not reach the site) with one box; room for all gives the new.
TEST_F(LongitudinalDialogTest, AFullDiskLeavesTheBookResultsAndRuledTableAllOldOrAllNew)
{
    auto& w = open(1);
    dialogs_->expectMessage(ui::Answer::Yes, "縦断計算", HasSubstr("計算を続ける ?"));
    w.cmdKeisan->click();
    ASSERT_EQ(site::gs().AbortFlag, 0);
    dialogs_->verifyAllUsed();
    const std::vector<std::string> outputs{"RoadprofileSyubo.txt", "RoadprofileSeika.txt", "RoadprofileKekka.sav",
                                           "JyudanWakuSeika.txt"};
    std::map<std::string, std::string> after;
    size_t largest = 0;
    for (const auto& f : outputs) {
        ASSERT_TRUE(exists(f.c_str())) << f;
        after[f] = fileBytes(temp_.path() / f);
        largest = std::max(largest, after[f].size());
    }
    const auto putOld = [&] {
        for (const auto& f : outputs) {
            text::setReadOnly(temp_.path() / f, false);
            std::filesystem::remove(temp_.path() / f);
            oldReadOnly(f.c_str());
        }
    };
    // Just below and at each new file's size, so that each in turn is the first that does
    // not fit, and room for all.
    std::vector<rlim_t> limits{1};
    for (const auto& f : outputs) {
        limits.push_back(after[f].size() - 1);
        limits.push_back(after[f].size());
    }
    limits.push_back(largest + 1);
    for (const rlim_t limit : limits) {
        SCOPED_TRACE(limit);
        putOld();
        const auto before = testing_support::treeState(temp_.path());
        if (list_)
            list_->clearList();
        // The run goes on a copy of the site, which needs room for the largest file there:
        // without it the run stops before its question.
        size_t needed = 0;
        for (const auto& e : std::filesystem::directory_iterator(temp_.path()))
            if (e.is_regular_file())
                needed = std::max(needed, static_cast<size_t>(e.file_size()));
        const bool fits = limit >= std::max(largest, needed);
        if (limit >= needed)
            dialogs_->expectMessage(ui::Answer::Yes, "縦断計算", HasSubstr("計算を続ける ?"));
        if (!fits)
            dialogs_->expectMessage(ui::Answer::OK, ::testing::_, HasSubstr("ディスクの空き容量が不足しています。"));
        {
            testing_support::FileSizeLimit full(limit);
            w.cmdKeisan->click();
        }
        dialogs_->verifyAllUsed();
        if (fits) {
            EXPECT_EQ(site::gs().AbortFlag, 0);
            for (const auto& f : outputs)
                EXPECT_EQ(fileBytes(temp_.path() / f), after[f]) << f;
            EXPECT_FALSE(exists("JyudanKekka.sav"));
            EXPECT_THAT(listLines(), Contains("No.5               -0.002     ○"));
        } else {
            EXPECT_EQ(site::gs().AbortFlag, 1);
            EXPECT_EQ(testing_support::treeState(temp_.path()), before);
            EXPECT_TRUE(listLines().empty());
        }
    }
    // A run the surveyor stops at the closure question leaves them too, with no box more.
    putOld();
    const auto before = testing_support::treeState(temp_.path());
    dialogs_->expectMessage(ui::Answer::No, "縦断計算", HasSubstr("計算を続ける ?"));
    w.cmdKeisan->click();
    dialogs_->verifyAllUsed();
    EXPECT_EQ(site::gs().AbortFlag, 1);
    EXPECT_EQ(testing_support::treeState(temp_.path()), before);
}

TEST_F(LongitudinalDialogTest, DecliningTheClosureQuestionLeavesNoTableAndNoList)
{
    auto& w = open(3);
    dialogs_->expectMessage(ui::Answer::No, "間接縦断計算");
    w.cmdKeisan->click();
    EXPECT_EQ(site::gs().AbortFlag, 1);
    EXPECT_FALSE(exists("JyudanWakuSeika.txt"));
    EXPECT_FALSE(list_);
    EXPECT_TRUE(w.isLoaded());
}

TEST_F(LongitudinalDialogTest, AnIndirectDataStopShowsItsBoxThenTheListWithTheReason)
{
    route::writeKnownPoints(temp_.path(), "作業", {{"BM9", "10.000"}});
    auto& w = open(3);
    dialogs_->expectMessage(ui::Answer::OK, "エラー", "「計算過程表示」を参照してください。");
    w.cmdKeisan->click();
    EXPECT_EQ(dialogs_->records().back().icon, ui::Icon::Critical);
    EXPECT_EQ(site::gs().AbortFlag, 0);
    EXPECT_TRUE(exists("JyudanWakuSeika.txt"));
    EXPECT_THAT(listLines(), Contains("後視点 [ BM1 ] は既知点データにありません。"));
}

// Known points without the closing benchmark: the run is refused with the common box
// naming the observation file's line, the run and the known-point file, never the bare end
// of the data; nothing on the site changes.
TEST_F(LongitudinalDialogTest, KnownPointsWithoutTheClosingBenchmarkStopTheRunNamingWhatIsMissing)
{
    route::writeKnownPoints(temp_.path(), "作業", {{"BM1", "10.000"}});
    auto& w = open(3);
    const auto before = testing_support::treeState(temp_.path());
    dialogs_->expectMessage(ui::Answer::OK, ::testing::_,
                            ::testing::AllOf(HasSubstr("IndiprofileData.dat の "),
                                             HasSubstr("路線名 [ R1 ] 復路の観測が既知点に届く前に終わっています。"
                                                       "終点の既知点が TS_JyuKititenData.dat にあるか確かめてください")));
    w.cmdKeisan->click();
    dialogs_->verifyAllUsed();
    EXPECT_EQ(site::gs().AbortFlag, 1);
    EXPECT_EQ(testing_support::treeState(temp_.path()), before);
}

TEST_F(LongitudinalDialogTest, CancelClosesTheListAndTheDialog)
{
    auto& w = open(3);
    dialogs_->expectMessage(ui::Answer::Yes, "間接縦断計算");
    w.cmdKeisan->click();
    ASSERT_TRUE(list_ && list_->isLoaded());
    w.cmdCAN->click();
    EXPECT_FALSE(list_ && list_->isLoaded());
    EXPECT_FALSE(w.isLoaded());
}

}  // namespace
}  // namespace zv::route::forms
