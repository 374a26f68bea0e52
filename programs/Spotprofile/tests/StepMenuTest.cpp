// The step menu of the spot-height profile program, started on an installed site as the
// main program starts it.
#include "contour/forms/frmKessenData.h"
#include "contour/SpotHeightRanges.h"
#include "frmRD_Pran.h"
#include "frmSpotprofile.h"
#include "MDISpotprofile.h"
#include "ProgramSiteFixture.h"
#include "SectionResultSamples.h"
#include "site/Globals.h"
#include "SpotprofileFixture.h"
#include "ui/MdiFrame.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QPushButton>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::spotprofile {
namespace {

using ::testing::HasSubstr;
using ui::Answer;
using ui::testing::ScopedDialogs;

class SpotprofileSteps : public testing_support::ProgramSiteFixture<MDISpotprofile> {
protected:
    SpotprofileSteps() : ProgramSiteFixture(9, "標高作業") {}
    frmSpotprofile& menu()
    {
        EXPECT_NE(frame->menu(), nullptr);
        return *frame->menu();
    }
    // Finds the first child window of type W that is still loaded, or null. Unloaded forms are
    // skipped, so a step that closed its window counts as closed even while the frame still lists
    // it.
    template <class W>
    W* openChild() const
    {
        for (ui::Form* f : frame->childForms())
            if (auto* w = qobject_cast<W*>(f); w && w->isLoaded())
                return w;
        return nullptr;
    }
};

TEST_F(SpotprofileSteps, FrameShowsTheMenuOnTheCurrentSite)
{
    // The frame unloads itself when its start fails, so this comes before anything is asked of the
    // menu.
    ASSERT_TRUE(frame->isLoaded());
    EXPECT_THAT(frame->windowTitle().toStdString(), HasSubstr("標高点 → 縦・横断図作成  "));
    EXPECT_EQ(menu().cmdContour->text().toStdString(), "縦・横断データの作成");
}

TEST_F(SpotprofileSteps, CreationStepOpensTheDialogAfreshAndOtherStepsCloseIt)
{
    // Without a centreline the creation dialog would show a message and close at once.
    route::writeAxialineRecords(siteFolder(), testing::northLine());
    menu().cmdContour->click();
    ASSERT_NE(menu().creation(), nullptr);
    EXPECT_EQ(menu().creation()->txtSagyou->text().toStdString(), "標高作業");
    // A second click while the dialog is open must again end with an open dialog, not with none.
    menu().cmdContour->click();
    ASSERT_NE(menu().creation(), nullptr);

    // The break-line step closes the dialog; the graphics step closes the break lines.
    contour::writeSpotHeightRanges(siteFolder(), "標高作業", {{"1", "10"}});
    menu().cmdSankaku->click();
    EXPECT_EQ(menu().creation(), nullptr);
    EXPECT_NE(openChild<contour::forms::frmKessenData>(), nullptr);
    // Two profile rows give the graphics step something to draw; the next test runs the same step
    // without results and gets a message.
    testing_support::writeProfileResults(siteFolder(), "RoadprofileKekka.sav", {{"NO.0", 0.0, 100.0}, {"NO.1", 20.0, 100.2}});
    menu().cmdGKSJyudan->click();
    EXPECT_EQ(openChild<contour::forms::frmKessenData>(), nullptr);
    // The step leaves its choice in the global state, which the drawing windows share.
    EXPECT_EQ(site::gs().SurveyKind, 1);
    EXPECT_EQ(site::gs().ViewKind, 1);
}

TEST_F(SpotprofileSteps, MissingProgramsAreNamedAndTheEndRemovesTheGridFile)
{
    {
        // Each step has its own script of dialogs, so a message can only answer the step that was
        // expected to show it.
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "エラー", HasSubstr("Pointregistry.exe"));
        frame->Toolbar1_ButtonClick();
    }
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "エラー", HasSubstr("Axialine.exe"));
        menu().cmdCent->click();
    }
    // Put there by the test, so that its absence after the end step shows that the step removed
    // it.
    putLines("Mesh.sav", {"1"});
    {
        // The longitudinal graphics step sets the route kind; without results its window
        // says so and closes.
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK);
        menu().cmdGKSJyudan->click();
    }
    // The route kind stays set although the window closed for want of results; the end step below
    // puts it back to 0.
    EXPECT_EQ(site::gs().SurveyKind, 1);
    menu().cmdEnd->click();
    EXPECT_FALSE(std::filesystem::exists(siteFolder() / "Mesh.sav"));
    EXPECT_EQ(site::gs().SurveyKind, 0);
    EXPECT_FALSE(frame->isLoaded());
}

}  // namespace
}  // namespace zv::spotprofile
