// The check-survey menu: the reduced main observation it needs, the model check and
// the conversion window in check-survey mode, and a check-survey run that stops.
#include "ApaFieldBooks.h"
#include "control/forms/frmT_Data.h"
#include "FaultInjection.h"
#include "frmT_TenkenData.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "text/Files.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::cpsuite {
namespace {

using site::gs;

class CheckSurveyMenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        site::resetState();
        gs().GenbaFolder = temp_.path().string() + "/";
        menu_.showModeless();
    }
    void TearDown() override { site::resetState(); }
    void choose(const std::string& model)
    {
        menu_.Combo1->setCurrentIndex(menu_.Combo1->findText(QString::fromStdString(model)));
        menu_.Combo1_Click();
    }

    testing_support::TempFolder temp_;
    ui::testing::ScopedDialogs dialogs_;
    frmT_TenkenData menu_;
};

TEST_F(CheckSurveyMenuTest, NeedsTheReducedMainObservationBeforeTheModel)
{
    dialogs_->expectMessage(ui::Answer::OK, "点検測量簿の作成",
                            "本観測の観測データが整理されていません。\n\n「各種計算」 を正常終了してからやり直してください。");
    menu_.cmdSyubo_Click();
    EXPECT_EQ(menu_.syuboWindow(), nullptr);

    text::atomicWrite(temp_ / "T_Ho_Kek.sav", std::string(165, ' '));
    dialogs_->expectMessage(ui::Answer::OK, "観測データ作成", "電子野帳の機種を選択してください。");
    menu_.cmdSyubo_Click();
    EXPECT_EQ(menu_.syuboWindow(), nullptr);
    EXPECT_EQ(gs().AbortFlag, 0);
}

TEST_F(CheckSurveyMenuTest, ConversionRunsInCheckSurveyModeAndClosingResetsIt)
{
    text::atomicWrite(temp_ / "T_Ho_Kek.sav", std::string(165, ' '));
    choose("ﾄﾌﾟｺﾝ GTS-6");
    menu_.cmdSyubo_Click();
    ASSERT_NE(menu_.syuboWindow(), nullptr);
    EXPECT_EQ(gs().SyuboMode, 2);
    EXPECT_EQ(menu_.syuboWindow()->txtFileName->text().toStdString(), "T_TenkenData.dat");
    menu_.cmdEnd_Click();
    EXPECT_EQ(gs().SyuboMode, 0);
    EXPECT_FALSE(menu_.isLoaded());
}

// The main observation converted from its field book through the observation menu, its
// reduction standing, and the check survey's field book beside it: the check-survey menu
// with the model chosen, its conversion window open for a new run.
class CheckSurveyRunTest : public CheckSurveyMenuTest {
protected:
    void SetUp() override
    {
        CheckSurveyMenuTest::SetUp();
        text::atomicWrite(temp_ / "Zv_TrvData.dat", testing_support::triangleMainBook());
        {
            control::forms::frmT_Data data;
            data.showModeless();
            data.Combo1->setCurrentIndex(data.Combo1->findText(QString::fromStdString(kApa)));
            data.Combo1_Click();
            data.cmdSyubo->click();
            ASSERT_NE(data.syuboWindow(), nullptr);
            data.syuboWindow()->Option1->click();
            data.syuboWindow()->cmdKaisi->click();
            ASSERT_EQ(gs().AbortFlag, 0);
        }
        text::atomicWrite(temp_ / "T_Ho_Kek.sav", std::string(165, ' '));
        choose(kApa);
    }
    // The check survey's conversion started anew from the menu.
    void convert()
    {
        menu_.cmdSyubo->click();
        ASSERT_NE(menu_.syuboWindow(), nullptr);
        menu_.syuboWindow()->Option1->click();
        menu_.syuboWindow()->cmdKaisi->click();
    }
    const std::string kApa = "標準ﾌｫｰﾏｯﾄ(APA)";
};

// A check station the main observation does not hold stops the run with its own box, and
// nothing of the run is written: not the station before it, not the contents.
TEST_F(CheckSurveyRunTest, ARejectedCheckStationWritesNothing)
{
    text::atomicWrite(temp_ / "Zv_TrvTenkenData.dat",
                      testing_support::apaFieldBook({{"P", {{"K1", "0.0000", "180.0002"}, {"K2", "300.0003", "120.0001"}}},
                                                     {"C9", {{"K1", "0.0000", "180.0000"}}}}));
    const auto before = testing_support::treeState(temp_.path());
    dialogs_->expectMessage(ui::Answer::OK, "エラー", "測点 ： C9\n\nは、観測データファイルにありません。");
    convert();
    dialogs_->verifyAllUsed();
    EXPECT_EQ(dialogs_->records().back().icon, ui::Icon::Critical);
    EXPECT_EQ(gs().AbortFlag, 1);
    EXPECT_TRUE(menu_.syuboWindow()->cmdKaisi->isEnabled());
    EXPECT_EQ(testing_support::treeState(temp_.path()), before);
}

// A new check survey keeps the main survey's entries of the contents file: a damaged entry
// there stops the run with the data-error box naming the file and its line, and the
// contents and every output stay as they were. Mended, the run goes through.
TEST_F(CheckSurveyRunTest, ADamagedContentsFileIsRefusedNamingItsLine)
{
    text::atomicWrite(temp_ / "Zv_TrvTenkenData.dat", testing_support::triangleCheckBook());
    const std::string contents = text::readBytes(temp_ / "T_SyuboMokuzi.sav");
    text::atomicWrite(temp_ / "T_SyuboMokuzi.sav", "1,K1        ,\r\n2\r\n");
    const auto before = testing_support::treeState(temp_.path());
    dialogs_->expectMessage(ui::Answer::OK, "観測手簿作成",
                            ::testing::AllOf(::testing::HasSubstr("データエラー"),
                                             ::testing::HasSubstr(
                                                 "T_SyuboMokuzi.sav の 2 行目を読めません。（項目が 2 個のはずが 1 個です）")));
    convert();
    dialogs_->verifyAllUsed();
    EXPECT_EQ(dialogs_->records().back().icon, ui::Icon::Critical);
    EXPECT_EQ(gs().AbortFlag, 1);
    EXPECT_EQ(testing_support::treeState(temp_.path()), before);

    text::atomicWrite(temp_ / "T_SyuboMokuzi.sav", contents);
    convert();
    dialogs_->verifyAllUsed();
    EXPECT_EQ(gs().AbortFlag, 0);
    // The main survey's entries, trimmed as the check section's cleanup writes them, then the
    // check survey's.
    EXPECT_EQ(text::readLines(temp_ / "T_SyuboMokuzi.sav"),
              (std::vector<std::string>{"1,K1,", "2,P,", "3,K2,", "0,点検測量,", "1,P         ,"}));
    EXPECT_TRUE(text::findFile(temp_.path(), "T_TenkenSyubo.txt").has_value());
    EXPECT_EQ(text::readLines(temp_ / "T_Tenken.sav").size(), 2u);
}

}  // namespace
}  // namespace zv::cpsuite
