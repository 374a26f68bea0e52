// The check-survey menu: the reduced main observation it needs, the model check and
// the conversion window in check-survey mode.
#include "frmT_TenkenData.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "text/Files.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QComboBox>
#include <QLineEdit>

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace zv::cpsuite
