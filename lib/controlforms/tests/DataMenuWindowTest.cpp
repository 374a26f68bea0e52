// The main observation menu: the model check, the manual entry with an existing data
// file, and the conversion window opened afresh.
#include <gtest/gtest.h>

#include <QComboBox>

#include "TempFolder.h"
#include "control/ObservationData.h"
#include "controlforms/frmT_Data.h"
#include "controlforms/frmT_KansokuData.h"
#include "controlforms/frmT_Syubo.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/testing/ScriptedDialogs.h"

namespace zv::controlforms {
namespace {

using site::gs;

class DataMenuWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        site::resetState();
        gs().GenbaFolder = temp_.path().string() + "/";
        previous_ = ui::Form::setModalHandler([this](ui::Form& form) { modals_.push_back(form.objectName().toStdString()); });
        menu_.showModeless();
    }
    void TearDown() override
    {
        ui::Form::setModalHandler(previous_);
        site::resetState();
    }
    void choose(const std::string& model)
    {
        menu_.Combo1->setCurrentIndex(menu_.Combo1->findText(QString::fromStdString(model)));
        menu_.Combo1_Click();
    }

    testing_support::TempFolder temp_;
    ui::testing::ScopedDialogs dialogs_;
    ui::Form::ModalHandler previous_;
    std::vector<std::string> modals_;
    frmT_Data menu_;
};

TEST_F(DataMenuWindowTest, StepsNeedAModel)
{
    EXPECT_EQ(menu_.Combo1->count(), 9);
    EXPECT_TRUE(gs().HTModel.empty());
    dialogs_->expectMessage(ui::Answer::OK, "観測データ作成", "電子野帳の機種を選択してください。");
    menu_.cmdSyubo_Click();
    EXPECT_EQ(dialogs_->records().back().icon, ui::Icon::Exclamation);
    EXPECT_EQ(gs().AbortFlag, 0);
    EXPECT_EQ(menu_.syuboWindow(), nullptr);
    EXPECT_EQ(ui::backColor(menu_.SSPanel[3]), 0xFFFF00u);
}

TEST_F(DataMenuWindowTest, ConversionWindowOpensAfreshInMainMode)
{
    choose("ｿｷｱ SDR7(SDR3P)");
    EXPECT_EQ(gs().HTModel, "ｿｷｱ SDR7(SDR3P)");
    menu_.cmdSyubo_Click();
    ASSERT_NE(menu_.syuboWindow(), nullptr);
    EXPECT_EQ(gs().SyuboMode, 1);
    QPointer<frmT_Syubo> first = menu_.syuboWindow();
    menu_.cmdSyubo_Click();
    EXPECT_TRUE(first.isNull());
    EXPECT_NE(menu_.syuboWindow(), nullptr);
    // Another step closes it.
    menu_.HighlightPanel(5);
    EXPECT_EQ(menu_.syuboWindow(), nullptr);
}

TEST_F(DataMenuWindowTest, ManualEntryAsksBeforeDroppingTheDataFile)
{
    text::atomicWrite(temp_ / control::kObservationDataFile, "old\r\n");
    dialogs_->expectMessage(ui::Answer::Cancel, "観測データ作成", "今までの観測データが失われます。");
    menu_.cmdDataFileIn_Click();
    EXPECT_EQ(text::readBytes(temp_ / control::kObservationDataFile), "old\r\n");
    EXPECT_TRUE(modals_.empty());

    dialogs_->expectMessage(ui::Answer::OK, "観測データ作成", "今までの観測データが失われます。");
    menu_.cmdDataFileIn_Click();
    EXPECT_FALSE(text::findFile(temp_.path(), control::kObservationDataFile).has_value());
    EXPECT_EQ(modals_, std::vector<std::string>{"frmT_KansokuData"});

    // Without a data file the window opens at once.
    menu_.cmdDataFileIn_Click();
    EXPECT_EQ(modals_.size(), 2u);
}

}  // namespace
}  // namespace zv::controlforms
