// The frame and step panel of the river cross-section program: the start on the current
// site, the steps that are open, the file test of the calculation step, the closing of the
// previous step's windows and the end.
#include "corridor/forms/frmGR_Oudan.h"
#include "frmK_Kyorihyo.h"
#include "frmRivsectionData.h"
#include "frmRivsectionKekkaLis.h"
#include "frmRivsectionSeika.h"
#include "RivsectionFixture.h"
#include "SectionResultSamples.h"
#include "site/Globals.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/MdiFrame.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gmock/gmock.h>

namespace zv::rivsection::tests {
namespace {

using ui::Answer;
using ui::testing::ScopedDialogs;

// Both vectors are filled in one pass over the buttons, so the same index in captions and enabled
// means the same button, and the expected captions must stand in the order of the loop. The loaded
// frame and the panel are asserted first because the loop would otherwise read through a null
// panel.
TEST_F(RivsectionTest, FrameStartsOnTheCurrentSiteWithItsTenSteps)
{
    ASSERT_TRUE(frame->isLoaded());
    EXPECT_EQ(frame->caption(), "河川横断測量  " + site::gs().GenbaFolder);
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(panel()->caption(), "河川横断測量");
    std::vector<std::string> captions;
    std::vector<bool> enabled;
    for (QPushButton* b : {panel()->cmdData, panel()->cmdKyorihyoData, panel()->cmdKeisan, panel()->cmdOudanGR,
                           panel()->cmdSeido, panel()->cmdOudanPitch, panel()->cmdJyudan, panel()->cmdJyudanGR,
                           panel()->cmdKekka, panel()->cmdEnd}) {
        captions.push_back(b->text().toStdString());
        enabled.push_back(b->isEnabled());
    }
    EXPECT_EQ(captions, (std::vector<std::string>{"観測データ 作成", "距離標データ 作成", "河川横断計算",
                                                  "横断面グラフィックス", "深 浅 測 量", "横断面ピッチ割",
                                                  "河川縦断データ 作成", "縦断面グラフィックス", "各種結果表示・出力",
                                                  "終了"}));
    EXPECT_EQ(enabled, (std::vector<bool>(10, true)));
}

// A panel with the calculation step given, in the frame the program started.
class CalculationStepTest : public RivsectionTest {
protected:
    // The base runs first because the new panel is built on its frame. The step given here merely
    // counts, so a click that passes the file test shows as opened going up by one, with no
    // calculation window involved.
    void SetUp() override
    {
        RivsectionTest::SetUp();
        RivsectionSteps steps;
        steps.calculation = [this] { ++opened; };
        withCalculation = new frmRivsection(frame.get(), steps);
        withCalculation->showModeless();
    }
    // The panel is deleted before the base takes its own set-up down, the reverse of SetUp.
    // GoogleTest runs TearDown even after a fatal failure in SetUp; the null default then makes
    // the delete do nothing.
    void TearDown() override
    {
        delete withCalculation;
        RivsectionTest::TearDown();
    }
    frmRivsection* withCalculation = nullptr;
    int opened = 0;
};

TEST_F(CalculationStepTest, NeedsTheMarkerTableAndAnObservationFile)
{
    ASSERT_TRUE(withCalculation->cmdKeisan->isEnabled());
    {
        // Both inputs missing: only the marker table's box.
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "河川横断計算",
                               "距離標のデータファイルがありません。\n\n「距離標データ作成」からやり直してください。");
        withCalculation->cmdKeisan->click();
        EXPECT_EQ(dialogs->records()[0].icon, ui::Icon::Exclamation);
        // The step's panel is coloured even though the step was refused.
        EXPECT_EQ(ui::backColor(withCalculation->SSPanel[3]), 0x00FF00u);
    }
    // An observation file alone changes nothing: the marker table is tested first and its box
    // comes again.
    put("RivsectionData_T.dat", "x");
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "河川横断計算",
                               "距離標のデータファイルがありません。\n\n「距離標データ作成」からやり直してください。");
        withCalculation->cmdKeisan->click();
    }
    // With the observation file gone and a marker table there, the click gets past the first test
    // and reaches the second.
    std::filesystem::remove(sitePath("RivsectionData_T.dat"));
    put("k_kyorihyodata.DAT");   // an empty table in other letter case passes
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "河川横断計算",
                               "観測データファイルがありません。\n\n「観測データ作成」からやり直してください。");
        withCalculation->cmdKeisan->click();
    }
    EXPECT_EQ(opened, 0);
    put("RivsectionData_T.dat", "x");   // the hand-typed file alone
    withCalculation->cmdKeisan->click();
    EXPECT_EQ(opened, 1);
}

// dataMenu, markerMenu and resultsList give null once their window is closed, which is how the
// test sees that a step cleared away its predecessor. The last click goes back to an earlier step,
// so closing does not depend on moving forward through the panel.
TEST_F(RivsectionTest, EachStepClosesTheWindowsOfTheStepBefore)
{
    panel()->cmdData->click();
    ASSERT_NE(panel()->dataMenu(), nullptr);
    EXPECT_EQ(ui::backColor(panel()->SSPanel[1]), 0x00FF00u);
    panel()->cmdKyorihyoData->click();
    EXPECT_EQ(panel()->dataMenu(), nullptr);
    ASSERT_NE(panel()->markerMenu(), nullptr);
    EXPECT_EQ(ui::backColor(panel()->SSPanel[1]), ui::buttonFace());
    EXPECT_EQ(ui::backColor(panel()->SSPanel[2]), 0x00FF00u);
    panel()->cmdKekka->click();
    EXPECT_EQ(panel()->markerMenu(), nullptr);
    ASSERT_NE(panel()->resultsList(), nullptr);
    panel()->cmdData->click();
    EXPECT_EQ(panel()->resultsList(), nullptr);
}

TEST_F(RivsectionTest, TheEndStepMarksItsPanelAndEndsTheProgram)
{
    // The pointer is taken while the frame is loaded, and the guarded copy turns null if the panel
    // is destroyed. The end step unloads the frame, but the panel object has to outlive the click
    // for its colour to be read; index 10 is the tenth step of the panel.
    frmRivsection* p = panel();
    QPointer<frmRivsection> alive(p);
    panel()->cmdKekka->click();
    p->cmdEnd->click();
    EXPECT_EQ(site::gs().SurveyKind, 0);
    EXPECT_EQ(site::gs().ViewKind, 0);
    EXPECT_FALSE(frame->isLoaded());
    ASSERT_TRUE(alive);
    EXPECT_EQ(ui::backColor(alive->SSPanel[10]), 0x00FF00u);
}

// The section graphics open from the step panel in the program's frame.
corridor::forms::frmGR_Oudan* graphicsIn(ui::MdiFrame* frame)
{
    // A form that is still a child but unloaded is passed over, so null means that no section
    // graphics are open, whether they were closed or never opened.
    for (ui::Form* f : frame->childForms())
        if (auto* w = qobject_cast<corridor::forms::frmGR_Oudan*>(f); w && w->isLoaded())
            return w;
    return nullptr;
}

TEST_F(RivsectionTest, SectionGraphicsShowTheRiverSectionsAndCloseWithTheNextStep)
{
    // The result files have to be there before the click; without them the step ends in an error
    // box, as the next test shows.
    testing_support::writeRiverSections(siteFolder());
    panel()->cmdOudanGR->click();
    corridor::forms::frmGR_Oudan* w = graphicsIn(frame.get());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->DispMode, corridor::section_graphics::kRiverSection);
    EXPECT_EQ(w->caption(), "横断面グラフィックス");
    w->cmdHyouzi->click();
    EXPECT_EQ(w->lblSokuten->text().toStdString(), "NO.1");
    EXPECT_EQ(w->txtRD_Sokuten->text().toStdString(), "NO.2");

    panel()->cmdKekka->click();
    EXPECT_EQ(graphicsIn(frame.get()), nullptr);
}

TEST_F(RivsectionTest, GraphicsWithoutResultsSayWhichCalculationToRun)
{
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "エラー", "河川横断の結果ファイルがありません。\n\n「河川横断計算」からやり直してください。");
    panel()->cmdOudanGR->click();
    EXPECT_EQ(graphicsIn(frame.get()), nullptr);
    dialogs->expectMessage(Answer::OK, "エラー", "河川縦断の結果ファイルがありません。\n\n「河川縦断計算」からやり直してください。");
    panel()->cmdJyudanGR->click();
    EXPECT_EQ(graphicsIn(frame.get()), nullptr);
    EXPECT_EQ(site::gs().AbortFlag, 1);
}

}  // namespace
}  // namespace zv::rivsection::tests
