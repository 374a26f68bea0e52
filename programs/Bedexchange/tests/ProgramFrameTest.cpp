// The JACIC exchange program as the surveyor clicks it: the frame and its step panel, one
// step window at a time (the structure entry may refuse to go), and the result list.
#include "BedexchangeState.h"
#include "frmBedexchange_Henkan.h"
#include "frmJ_KekkaLis.h"
#include "frmJ_Kouzoubutu.h"
#include "frmJ_KouzoubutuData.h"
#include "frmK_JACIC.h"
#include "InstalledSite.h"
#include "MDIK_JACIC.h"
#include "site/Globals.h"
#include "site/ProgramSettings.h"
#include "TempFolder.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QListWidget>
#include <QPushButton>

#include <filesystem>
#include <gmock/gmock.h>

namespace zv::bedexchange {
namespace {

using ::testing::ElementsAre;
using ui::Answer;
using ui::testing::ScopedDialogs;
using ui::testing::ScopedLauncher;

// Each test gets a freshly installed site and its own program frame, and reaches the step windows
// through the panel's accessors, which give null for a window that isn't open.
class BedexchangeProgram : public testing_support::TempFolderTest {
protected:
    void SetUp() override
    {
        testing_support::installSite(folder() / "inst", {"JACIC変換試験", 8, 1000, true});
        // State left by another test is cleared before the frame is built on it.
        resetBedexchangeState();
        frame_ = std::make_unique<MDIK_JACIC>();
        frame_->showFrame();
        // A fatal failure in SetUp keeps the test body from running, so the tests use frame_ and
        // panel_ without checking them again.
        ASSERT_TRUE(frame_->isLoaded());
        panel_ = frame_->panel();
        ASSERT_NE(panel_, nullptr);
    }
    void TearDown() override
    {
        // The frame goes first, so its windows are gone before the state is reset under them.
        frame_.reset();
        resetBedexchangeState();
        site::resetState();
    }

    std::unique_ptr<MDIK_JACIC> frame_;
    // Taken from frame_ and not deleted here; not to be used once frame_ is reset.
    frmK_JACIC* panel_ = nullptr;
};

TEST_F(BedexchangeProgram, FrameShowsTheStepPanel)
{
    EXPECT_EQ(frame_->caption(), "JACIC_Format変換  " + site::gs().GenbaFolder);
    EXPECT_EQ(panel_->caption(), "JACIC_Format変換");
    std::vector<std::string> captions;
    for (QPushButton* b : {panel_->cmdKouzoubutuData, panel_->cmdHenkan, panel_->cmdSeirihyou, panel_->cmdKekka,
                           panel_->cmdEnd})
        captions.push_back(b->text().toStdString());
    // Compared in order, so the captions must follow the order of the buttons in the loop above.
    EXPECT_THAT(captions, ElementsAre("構造物属性データ作成", "河床ﾃﾞｰﾀ←→JACIC_Format変換", "縦・横断成果整理表作成",
                                      "各種結果表示・出力", "終了"));
}

TEST_F(BedexchangeProgram, EachStepClosesTheWindowsOfTheOthers)
{
    // Green marks the panel of the current step. After each click the windows are asked for anew
    // from the panel, since a pointer kept from before may belong to a closed window.
    panel_->cmdKouzoubutuData->click();
    frmJ_Kouzoubutu* steps = panel_->structureSteps();
    ASSERT_NE(steps, nullptr);
    EXPECT_EQ(ui::backColor(panel_->SSPanel1), ui::vbGreen);

    panel_->cmdHenkan->click();
    EXPECT_EQ(panel_->structureSteps(), nullptr);
    ASSERT_NE(panel_->conversion(), nullptr);
    EXPECT_EQ(ui::backColor(panel_->SSPanel2), ui::vbGreen);
    EXPECT_NE(ui::backColor(panel_->SSPanel1), ui::vbGreen);

    panel_->cmdKekka->click();
    EXPECT_EQ(panel_->conversion(), nullptr);
    ASSERT_NE(panel_->resultList(), nullptr);
    // Headings and empty lines count too; the rows 1 to 19 of the result list test rest on this
    // number.
    EXPECT_EQ(panel_->resultList()->List1->count(), 19);

    // Going back to an earlier step closes the later one just the same.
    panel_->cmdKouzoubutuData->click();
    EXPECT_EQ(panel_->resultList(), nullptr);
    EXPECT_NE(panel_->structureSteps(), nullptr);
}

TEST_F(BedexchangeProgram, AStructureEntryKeptOpenByItsQuestionStaysBesideTheNextStep)
{
    panel_->cmdKouzoubutuData->click();
    panel_->structureSteps()->cmdSinki->click();
    frmJ_KouzoubutuData* entry = panel_->structureEntry();
    ASSERT_NE(entry, nullptr);
    // A typed text shows later that the entry stayed open with its content, not merely that some
    // entry window exists.
    entry->txtKasenMei->setText("天竜川");
    {
        ScopedDialogs dialogs;
        // The answer has to be scripted before the click, because the question comes up while the
        // click is being handled.
        dialogs->expectMessage(Answer::No, "河川構造物データの作成", "河川構造物データの作成 を終了しますか ？");
        panel_->cmdKekka->click();
    }
    // No keeps only the entry itself: the steps window it was opened from closes, and the result
    // list opens beside it.
    EXPECT_EQ(panel_->structureEntry(), entry);
    EXPECT_EQ(entry->txtKasenMei->text().toStdString(), "天竜川");
    EXPECT_EQ(panel_->structureSteps(), nullptr);
    EXPECT_NE(panel_->resultList(), nullptr);
    {
        ScopedDialogs dialogs;
        // The question comes again at the next change of step; Yes now closes the entry.
        dialogs->expectMessage(Answer::Yes, "河川構造物データの作成", "河川構造物データの作成 を終了しますか ？");
        panel_->cmdHenkan->click();
    }
    EXPECT_EQ(panel_->structureEntry(), nullptr);
    EXPECT_NE(panel_->conversion(), nullptr);
}

TEST_F(BedexchangeProgram, ResultListOpensTheFileOfTheClickedLine)
{
    panel_->cmdKekka->click();
    frmJ_KekkaLis* list = panel_->resultList();
    ASSERT_NE(list, nullptr);
    // Set before any click, so that a start by the spreadsheet can be told from others by its
    // program path.
    site::writeExcelPath("/usr/bin/calc");
    // The variable may share the namespace's name because a name before :: is looked up among
    // namespaces and types only. The folder already ends in its separator, as file names are
    // appended directly.
    const std::string site = site::gs().GenbaFolder;
    ScopedLauncher launcher;
    // A reference, so it shows the launches added by later clicks.
    const auto& l = launcher.recorder()->launches;

    // Headings and empty lines start nothing and ask nothing (the strict defaults fail on
    // any box or start).
    for (int row : {1, 5, 6, 11, 12, 19})
        list->List1_Click(row);
    EXPECT_TRUE(l.empty());

    struct Case {
        int row;
        const char* file;
        bool spreadsheet;
    };
    // The extension doesn't decide the program: the JACIC csv files open without the spreadsheet,
    // the csv tables of rows 13 to 15 with it. With the six silent rows above and row 4 below,
    // these twelve cover all 19 lines.
    const Case cases[] = {
        {2, "K_KyorihyoData.dat", false},      {3, "RivsectionKekka.sav", false},
        {7, "JACIC_Jyudan基礎.csv", false},     {8, "JACIC_Jyudan構造物左岸.csv", false},
        {9, "JACIC_Jyudan構造物右岸.csv", false}, {10, "JACIC_Oudan.csv", false},
        {13, "K_JyudanSeirihyo1.csv", true},   {14, "K_JyudanSeirihyo2.csv", true},
        {15, "RivsectionSeirihyo.csv", true},  {16, "河川縦断成果整理表(1).xls", true},
        {17, "河川縦断成果整理表(2).xls", true}, {18, "河川横断成果整理表.xls", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const size_t before = l.size();
        // The widget counts items from 0 and List1_Click rows from 1, so row 2 is item 1. Emitting
        // the signal by hand doesn't select the line, hence the selection first.
        list->List1->item(c.row - 1)->setSelected(true);
        emit list->List1->itemClicked(list->List1->item(c.row - 1));
        // Exactly one start per click.
        ASSERT_EQ(l.size(), before + 1);
        EXPECT_EQ(l.back().arguments.back(), site + c.file);
        if (c.spreadsheet)
            EXPECT_EQ(l.back().program, "/usr/bin/calc");
        else
            EXPECT_NE(l.back().program, "/usr/bin/calc");
    }

    // The structure data comes with the printing hint first.
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "河川構造物属性データ",
                               "河川構造物属性データ 「出力」 上の注意\n\nプリンタ設定で、印刷の向きを 「A4横」 にしてください。");
        // Row 4 is called directly, as its message box must be scripted first.
        list->List1_Click(4);
    }
    EXPECT_EQ(l.back().arguments.back(), site + "J_KouzoubutuData.dat");
    EXPECT_NE(panel_->resultList(), nullptr);
}

TEST_F(BedexchangeProgram, EndClosesTheProgram)
{
    panel_->cmdEnd->click();
    // Closing unloads the frame but leaves the object to frame_, so it can still be asked here;
    // TearDown destroys it.
    EXPECT_FALSE(frame_->isLoaded());
}

}  // namespace
}  // namespace zv::bedexchange
