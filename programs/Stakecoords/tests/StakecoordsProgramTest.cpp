// The point-coordinate program as a user drives it: the start on a site with and without a
// computed centreline, the dialog's choices, a calculation into the SIMA file and the
// result list, the plot of the file.
#include "frmStakecoords.h"
#include "InstalledSite.h"
#include "MDIStakecoords.h"
#include "plot/frmGR_Kakuti.h"
#include "site/forms/frmKaniGosa.h"
#include "site/Globals.h"
#include "StakecoordsFixture.h"
#include "ui/DialogService.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>
#include <memory>

namespace zv::stakecoords {
namespace {

using ui::Answer;
using ui::testing::ScopedDialogs;

// Runs the program on an installed site instead of the bare temporary folder. The base SetUp is
// replaced, not called, so site_ and GenbaFolder are both pointed at the installed folder here,
// and the inherited writers follow.
class StakecoordsProgram : public tests::StakecoordsSite {
protected:
    void SetUp() override
    {
        testing_support::installSite(folder_.path(), {"座標作業", 9, 1000, true});
        site_ = testing_support::installedSiteFolder(folder_.path());
        site::gs().GenbaFolder = site_.string() + "/";
    }
    void TearDown() override
    {
        // The frame goes first, so that its windows are destroyed while the site state they were
        // started with still stands.
        frame_.reset();
        site::resetState();
    }
    // The returned reference holds until TearDown or the next call, which replaces the frame.
    MDIStakecoords& start()
    {
        frame_ = std::make_unique<MDIStakecoords>();
        frame_->showFrame();
        return *frame_;
    }
    std::unique_ptr<MDIStakecoords> frame_;
};

TEST_F(StakecoordsProgram, WithoutACentrelineTheProgramEnds)
{
    // The script must be in place before start(), because the message comes up while the frame
    // loads.
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "縦・横断点座標計算",
                           "中心線計算結果のファイルが有りません。\n\n[ 中心線測量 ] [ 中心線座標計算 ] からやり直してください。");
    EXPECT_FALSE(start().isLoaded());
}

TEST_F(StakecoordsProgram, CalculationFromTheDialog)
{
    // A straight centreline of 100 m along the first coordinate, with a profile at chainages 0 and
    // 25 and one section of three points. All of it is written before start(), which looks for the
    // centreline result.
    writeData({{0, 0, 0}, {100, 0, 7}});
    computeCentreline();
    writeProfile({{"NO.0", 0, 9.7}, {"NO.1", 25, 12.2}});
    writeSections({{"NO.1", {{-5, 10.5}, {0, 11.0}, {5, 12.5}}}});
    MDIStakecoords& frame = start();
    ASSERT_TRUE(frame.isLoaded());
    EXPECT_EQ(frame.caption(), "縦・横断点座標計算  " + site_.string() + "/");
    frmStakecoords* d = frame.dialog();
    // ASSERT, not EXPECT: the checks below dereference the dialog.
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->txtSagyou->text().toStdString(), "座標作業");
    EXPECT_EQ(d->txtRosenMei->text().toStdString(), "試験路線");
    EXPECT_EQ(d->txtFileMei->text().toStdString(), "Stakecoords.sim");
    EXPECT_TRUE(d->Option6->isChecked());
    EXPECT_TRUE(d->Option1->isChecked());
    EXPECT_TRUE(d->Opt10->isChecked());
    EXPECT_FALSE(d->cmdKekka->isEnabled());
    EXPECT_FALSE(d->cmdSIMA->isEnabled());

    // The section data type must be chosen first.
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "エラー", "横断データタイプを選択してください。");
        d->cmdKeisan->click();
    }
    // The refused calculation must leave no file behind, so the file read further down can only
    // come from the second click.
    EXPECT_FALSE(std::filesystem::exists(site_ / "Stakecoords.sim"));
    d->Option7->click();
    EXPECT_EQ(d->SectionSign, 1);
    d->cmdKeisan->click();
    const auto lines = simLines();
    // The header and the end mark frame seven lines between them.
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines.front(), "G00,01,座標作業,");
    EXPECT_EQ(lines.back(), "A99,");
    site::forms::frmKaniGosa* list = d->resultList();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(d->cmdKekka->isEnabled());
    EXPECT_TRUE(d->cmdSIMA->isEnabled());

    // Longitudinal data only hides the section type; change points only hide the pitch.
    d->Option4->click();
    EXPECT_EQ(d->CalcTarget, 1);
    EXPECT_TRUE(d->Frame4->isHidden());
    d->Option2->click();
    EXPECT_TRUE(d->Frame2->isHidden());

    d->cmdKekka->click();
    // The window is asked for again, as the click closes the result list and the earlier pointer
    // must not be used any more.
    EXPECT_EQ(d->resultList(), nullptr);
    plot::frmGR_Kakuti* plot = d->plotWindow();
    ASSERT_NE(plot, nullptr);
    EXPECT_EQ(site::gs().PlotMode, 18);
    // The options were switched after the calculation and cmdKeisan was not clicked again.
    EXPECT_EQ(plot->entryCount(), 5);
}

}  // namespace
}  // namespace zv::stakecoords
