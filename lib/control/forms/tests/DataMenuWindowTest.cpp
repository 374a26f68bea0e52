// The main observation menu: the model check, the manual entry with an existing data
// file, and the conversion window opened afresh.
#include "control/files/ObservationData.h"
#include "control/forms/frmT_Data.h"
#include "control/forms/frmT_KansokuData.h"
#include "control/forms/frmT_Syubo.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/MdiFrame.h"
#include "ui/testing/ScriptedDialogs.h"
#include "ui/Twips.h"

#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <gtest/gtest.h>

namespace zv::control::forms {
namespace {

using site::gs;

// Gives each test a fresh global state, its own site folder and scripted message boxes. Modal
// windows are not run: the handler only notes their object names in modals_, so a test can check
// what would have opened without waiting for a user.
class DataMenuWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Must come before the folder is set, as the reset would undo it.
        site::resetState();
        gs().GenbaFolder = temp_.path().string() + "/";
        previous_ = ui::Form::setModalHandler([this](ui::Form& form) { modals_.push_back(form.objectName().toStdString()); });
        menu_.showModeless();
    }
    void TearDown() override
    {
        // The handler captures this fixture, so it must be taken out before the fixture is
        // destroyed.
        ui::Form::setModalHandler(previous_);
        site::resetState();
    }
    void choose(const std::string& model)
    {
        menu_.Combo1->setCurrentIndex(menu_.Combo1->findText(QString::fromStdString(model)));
        // Selecting an index in code is not a user's choice, so the click handler is called
        // directly.
        menu_.Combo1_Click();
    }

    // Members are destroyed in reverse order, so the menu goes first, while the folder and the
    // dialogs still exist.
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
    // A QPointer turns null when its object is deleted, so the check below proves that the first
    // window is gone and not merely hidden.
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
    // The answer has to be queued before the click, because the box is answered during the call.
    dialogs_->expectMessage(ui::Answer::Cancel, "観測データ作成", "今までの観測データが失われます。");
    menu_.cmdDataFileIn_Click();
    EXPECT_EQ(text::readBytes(temp_ / control::kObservationDataFile), "old\r\n");
    EXPECT_TRUE(modals_.empty());

    dialogs_->expectMessage(ui::Answer::OK, "観測データ作成", "今までの観測データが失われます。");
    menu_.cmdDataFileIn_Click();
    EXPECT_FALSE(text::findFile(temp_.path(), control::kObservationDataFile).has_value());
    // Comparing the whole list also shows that the cancelled attempt opened nothing.
    EXPECT_EQ(modals_, std::vector<std::string>{"frmT_KansokuData"});

    // Without a data file the window opens at once.
    menu_.cmdDataFileIn_Click();
    // No message is scripted for this click; the second entry shows that the window opened.
    EXPECT_EQ(modals_.size(), 2u);
}


// In the program's frame the entry window, whose own place is the screen's top-left
// corner, opens in the frame's client area beside the menu, over neither the frame's
// title bar nor the menu.
TEST(DataMenuPlacementTest, ManualEntryOpensBesideTheMenuInTheFrame)
{
    testing_support::TempFolder temp;
    site::resetState();
    gs().GenbaFolder = temp.path().string() + "/";
    QRect entryAt;
    QWidget* client = nullptr;
    // Position is measured while the entry window is open, then unload ends it. The client pointer
    // is captured by reference because it is set only after the frame is shown. Mapping to the
    // viewport gives the same coordinates as the geometry of the menu's subwindow.
    const auto previous = ui::Form::setModalHandler([&](ui::Form& form) {
        const QRect outer = ui::twipsOf(&form).pixels();
        entryAt = QRect(client->mapFromGlobal(outer.topLeft()), outer.size());
        form.unload();
    });
    ui::MdiFrame frame;
    frame.resize(1260, 760);
    frame.showFrame();
    client = frame.mdiArea()->viewport();
    auto* menu = new frmT_Data(&frame);
    menu->setDeleteOnUnload(true);
    frame.showFixedChild(menu);
    menu->cmdDataFileIn_Click();
    ui::Form::setModalHandler(previous);
    const QRect beside = menu->subWindow()->geometry();
    // QRect::right() is the last pixel inside: a menu 300 wide at 0 ends at 299, so the entry
    // window must start at 300.
    EXPECT_EQ(entryAt.left(), beside.right() + 1);
    EXPECT_GE(entryAt.top(), 0);
    EXPECT_FALSE(entryAt.intersects(beside));
    frame.mdiArea()->closeAllSubWindows();
    site::resetState();
}

}  // namespace
}  // namespace zv::control::forms
