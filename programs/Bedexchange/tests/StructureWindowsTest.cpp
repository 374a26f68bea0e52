// The river structure steps as the user clicks them: a new file of three structures, an
// addition in the same run, the station lookup from the name, names the JACIC files could
// not carry, and the closing question.
#include "BedexchangeState.h"
#include "corridor/ResultHeads.h"
#include "CurrentSiteFixture.h"
#include "FaultInjection.h"
#include "frmJ_Kouzoubutu.h"
#include "frmJ_KouzoubutuData.h"
#include "river/KDataFile.h"
#include "river/RiverStructureFile.h"
#include "site/Globals.h"
#include "TestFiles.h"
#include "text/Cp932.h"
#include "ui/MdiFrame.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gmock/gmock.h>

namespace zv::bedexchange {
namespace {

namespace keyboard = zv::ui::testing::keyboard;

using ::testing::HasSubstr;
using ui::Answer;
using ui::testing::ScopedDialogs;
using ui::testing::ScopedLauncher;

class StructureStepsTest : public testing_support::CurrentSiteTest {
protected:
    StructureStepsTest() : CurrentSiteTest("構造物の作業", 8) {}

    void SetUp() override
    {
        CurrentSiteTest::SetUp();
        resetBedexchangeState();
        frame.showFrame();
    }
    void TearDown() override
    {
        resetBedexchangeState();
        CurrentSiteTest::TearDown();
    }

    // The step panel as the program's frame opens it.
    frmJ_Kouzoubutu* openPanel()
    {
        auto* panel = new frmJ_Kouzoubutu();
        panel->setDeleteOnUnload(true);
        panel->showChild = [this](ui::Form* f) { frame.showFixedChild(f); };
        frame.showFixedChild(panel);
        return panel;
    }
    void putProfile(const std::string& river)
    {
        testing_support::putBytes(sitePath(river::kRiverProfileFile),
                                  text::toCp932(river + ",\r\n" + river::kRiverProfileHeading + "\r\n"));
    }
    static void type(QLineEdit* box, const char* text) { box->setText(QString::fromUtf8(text)); }
    std::vector<std::string> fileLines() const { return siteLines(river::kRiverStructureFile); }

    ui::MdiFrame frame;
};

TEST_F(StructureStepsTest, ANewFileOfThreeStructuresThenAnAdditionInTheSameRun)
{
    putProfile("天竜川");
    frmJ_Kouzoubutu* panel = openPanel();
    EXPECT_EQ(panel->caption(), "構造物属性データ作成");
    panel->cmdSinki->click();
    frmJ_KouzoubutuData* entry = panel->entryWindow();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->txtKasenMei->text().toStdString(), "天竜川");
    EXPECT_EQ(entry->txtSagyou->text().toStdString(), "構造物の作業");
    EXPECT_FALSE(entry->txtSagyou->isEnabled());
    EXPECT_EQ(entry->txtFileMei->text().toStdString(), "J_KouzoubutuData.dat");
    EXPECT_EQ(entry->tabs[0].Namae->text().toStdString(), "橋");

    type(entry->tabs[0].Namae, "第一橋");
    type(entry->txt1_PW, "1.5");
    type(entry->txt1_PN, "3");
    entry->cmdWrite->click();
    // After a write every box of every tab is empty again, the bridge names read "橋".
    EXPECT_EQ(entry->txt1_PW->text().toStdString(), "");
    EXPECT_EQ(entry->tabs[3].Namae->text().toStdString(), "橋");
    entry->SSTab1->setCurrentIndex(1);
    type(entry->tabs[1].Namae, "第一堰");
    type(entry->txt2_TH, "1.25");
    entry->cmdWrite->click();
    entry->SSTab1->setCurrentIndex(2);
    type(entry->tabs[2].Namae, "落差工");
    entry->cmdWrite->click();

    auto lines = fileLines();
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[2], "河川名 ： 天竜川");
    EXPECT_EQ(lines[5], "    2,  1 ,第一橋          ,          ,   0.000,          ,   0.000,   0.000,   0.000,   1.500,"
                        "       3,");
    EXPECT_THAT(lines[7], ::testing::StartsWith("    4,  2 ,第一堰"));
    EXPECT_EQ(lines[9], "    6,  3 ,落差工          ,          ,   0.000,          ,   0.000,   0.000,   0.000,   0.000,");

    // The add step in the same run: no second banner, numbers go on at 7, and the river
    // name comes from the file.
    putProfile("別の川");
    {
        // The step closes the open entry window first, which asks.
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::Yes, "河川構造物データの作成", "河川構造物データの作成 を終了しますか ？");
        panel->cmdTuika->click();
    }
    entry = panel->entryWindow();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->txtKasenMei->text().toStdString(), "天竜川");
    entry->SSTab1->setCurrentIndex(3);
    type(entry->tabs[3].Namae, "潜水橋");
    entry->cmdWrite->click();
    lines = fileLines();
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_THAT(lines[10], ::testing::StartsWith("    7,ﾌﾗｸﾞ"));
    EXPECT_THAT(lines[11], ::testing::StartsWith("    8,  4 ,潜水橋"));
}

TEST_F(StructureStepsTest, TheNewFileStepAsksBeforeTheOldStructuresGo)
{
    testing_support::putBytes(sitePath(river::kRiverStructureFile), "old\r\n");
    frmJ_Kouzoubutu* panel = openPanel();
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::Cancel, "河川構造物データ作成", "今までの河川構造物データが失われます。");
        panel->cmdSinki->click();
    }
    EXPECT_EQ(panel->entryWindow(), nullptr);
    EXPECT_EQ(testing_support::fileBytes(sitePath(river::kRiverStructureFile)), "old\r\n");
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "河川構造物データ作成", "今までの河川構造物データが失われます。");
        panel->cmdSinki->click();
    }
    ASSERT_NE(panel->entryWindow(), nullptr);
    // The old structures go only when the first new one is written: an entry closed
    // before that, or a write that fails, leaves them.
    EXPECT_EQ(testing_support::fileBytes(sitePath(river::kRiverStructureFile)), "old\r\n");
    frmJ_KouzoubutuData* entry = panel->entryWindow();
    type(entry->txtKasenMei, "川");
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, ::testing::_, ::testing::HasSubstr("ディスクの空き容量が不足しています。"));
        testing_support::FileSizeLimit full(64);
        entry->cmdWrite->click();
    }
    EXPECT_EQ(testing_support::fileBytes(sitePath(river::kRiverStructureFile)), "old\r\n");
    entry->cmdWrite->click();
    EXPECT_EQ(fileLines().size(), 6u);   // a banner and the first structure
}

TEST_F(StructureStepsTest, TheAddStepWithoutAFileStartsItWithItsBanner)
{
    putProfile("天竜川");
    frmJ_Kouzoubutu* panel = openPanel();
    panel->cmdTuika->click();
    ASSERT_NE(panel->entryWindow(), nullptr);
    panel->entryWindow()->cmdWrite->click();
    const auto lines = fileLines();
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[3], "    0,");
    EXPECT_THAT(lines[5], ::testing::StartsWith("    2,  1 ,橋"));
}

TEST_F(StructureStepsTest, TheNameOfAStationProposesThePrecedingMarkerAndDistances)
{
    river::KDataFile records(siteFolder());
    auto station = [](const char* name, double left, double right) {
        river::KDataRecord r;
        r.StationName = name;
        r.LeftBankTD = left;
        r.RightBankTD = right;
        return r;
    };
    records.put(1, station("No.0", 0, 0));
    records.put(2, station("No.1", 1000, 1010));
    records.put(3, station("No.1+50", 2234.5, 1010));
    records.save();
    putProfile("天竜川");
    frmJ_Kouzoubutu* panel = openPanel();
    panel->cmdSinki->click();
    frmJ_KouzoubutuData* entry = panel->entryWindow();
    ASSERT_NE(entry, nullptr);

    entry->SSTab1->setCurrentIndex(1);
    type(entry->tabs[1].Namae, " No.1+50 ");
    entry->Namae_LostFocus(1);
    const auto& weir = entry->tabs[1];
    EXPECT_EQ(weir.Lkyorihyo->text().toStdString(), "No.1      ");
    EXPECT_EQ(weir.Rkyorihyo->text().toStdString(), "No.1      ");
    EXPECT_EQ(weir.Lkyori->text().toStdString(), "1 234.500");   // the grouped form, read back whole
    EXPECT_EQ(weir.Rkyori->text().toStdString(), "");            // a difference of 0
    entry->cmdWrite->click();
    EXPECT_THAT(fileLines().back(), HasSubstr(",No.1+50         ,No.1      ,1234.500,No.1      ,   0.000,"));

    // The first station has none before it: nothing is proposed.
    type(entry->tabs[1].Namae, "No.0");
    entry->Namae_LostFocus(1);
    EXPECT_EQ(weir.Lkyorihyo->text().toStdString(), "");
    EXPECT_EQ(weir.Lkyori->text().toStdString(), "");

    // No station of that name: the proposals go.
    type(entry->tabs[1].Lkyorihyo, "typed");
    type(entry->tabs[1].Namae, "No.7");
    entry->Namae_LostFocus(1);
    EXPECT_EQ(weir.Lkyorihyo->text().toStdString(), "");
    EXPECT_EQ(weir.Lkyori->text().toStdString(), "");
}

TEST_F(StructureStepsTest, EnterMovesThroughTheTabInFileOrderAndOnToTheWriteButton)
{
    putProfile("天竜川");
    frmJ_Kouzoubutu* panel = openPanel();
    panel->cmdSinki->click();
    frmJ_KouzoubutuData* entry = panel->entryWindow();
    ASSERT_NE(entry, nullptr);
    entry->SSTab1->setCurrentIndex(2);
    const auto& drop = entry->tabs[2];
    QWidget* const order[] = {drop.Namae,    drop.Lkyorihyo, drop.Lkyori, drop.Rkyorihyo, drop.Rkyori,
                              entry->txt3_TenH, entry->txt3_TenW, entry->txt3_H, entry->cmdWrite};
    keyboard::clickInto(order[0]);
    for (size_t i = 0; i + 1 < std::size(order); ++i) {
        ASSERT_TRUE(keyboard::hasFocus(order[i])) << "stop " << i;
        keyboard::pressEnter();
    }
    EXPECT_TRUE(keyboard::hasFocus(entry->cmdWrite));
    EXPECT_FALSE(siteHas(river::kRiverStructureFile));   // Enter in the boxes only moves
    keyboard::pressEnter();
    EXPECT_TRUE(siteHas(river::kRiverStructureFile));
}

// The bridge tab walked with Enter as a surveyor types it, from the name to 書き込み: a
// value that is no number of its box or beyond its 8 columns, a pier count with decimals,
// a name or marker beyond its columns or with a character the file cannot hold are
// refused naming the box as it is left, and nothing is written; full-width digits are
// stored as ASCII.
TEST_F(StructureStepsTest, TypedValuesAreStoredAsTypedOrRefusedNamingTheBox)
{
    putProfile("天竜川");
    frmJ_Kouzoubutu* panel = openPanel();
    panel->cmdSinki->click();
    frmJ_KouzoubutuData* entry = panel->entryWindow();
    ASSERT_NE(entry, nullptr);
    const auto& bridge = entry->tabs[0];
    QLineEdit* const chain[] = {bridge.Namae,  bridge.Lkyorihyo, bridge.Lkyori,  bridge.Rkyorihyo,
                                bridge.Rkyori, entry->txt1_LH,   entry->txt1_RH, entry->txt1_PW,
                                entry->txt1_PN};
    const char* const sound[] = {"第一橋", "No.1", "１２．５", "No.2", "-3.25", "１０", "10.5", "1.5", "３"};
    struct Case {
        QLineEdit* box;
        const char* typed;
        const char* named;
    };
    for (const Case& c : {Case{bridge.Namae, "𠮷野橋", "「橋梁名」の「𠮷」は Shift-JIS にない文字"},
                          Case{bridge.Namae, "第一橋梁第二橋梁第", "「橋梁名」の 「第一橋梁第二橋梁第」 は長すぎて"},
                          Case{bridge.Lkyorihyo, "No.1+20.50m", "「左岸距離標」の 「No.1+20.50m」 は長すぎて"},
                          Case{bridge.Lkyori, "12,5", "「左岸距離標からの距離」の 「12,5」"},
                          Case{bridge.Rkyori, "1-0", "「右岸距離標からの距離」の 「1-0」"},
                          Case{entry->txt1_LH, "12345.6", "「左岸敷高」の 「12345.6」 は入力できる範囲を外れています"},
                          Case{entry->txt1_RH, "1e3", "「右岸敷高」の 「1e3」"},
                          Case{entry->txt1_PN, "3.5", "「橋脚数」の 「3.5」 は小数以下 0 桁まで"}}) {
        SCOPED_TRACE(c.typed);
        keyboard::clickInto(bridge.Namae);
        for (size_t i = 0; i < std::size(chain) && chain[i] != c.box; ++i) {
            keyboard::retypeInto(chain[i], sound[i]);
            keyboard::pressEnter();
        }
        keyboard::retypeInto(c.box, c.typed);
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr(c.named));
        keyboard::pressEnter();
        // A distance, which the window proposes grouped, is checked as 書き込み is pressed.
        if (c.box == bridge.Lkyori || c.box == bridge.Rkyori)
            QTest::mouseClick(entry->cmdWrite, Qt::LeftButton);
        dialogs->verifyAllUsed();
        EXPECT_TRUE(keyboard::hasFocus(c.box));
        EXPECT_FALSE(siteHas(river::kRiverStructureFile));
        keyboard::retypeInto(c.box, "");
    }
    keyboard::clickInto(bridge.Namae);
    for (size_t i = 0; i < std::size(chain); ++i) {
        keyboard::retypeInto(chain[i], sound[i]);
        keyboard::pressEnter();
    }
    EXPECT_TRUE(keyboard::hasFocus(entry->cmdWrite));
    keyboard::pressEnter();
    const auto lines = fileLines();
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[5], "    2,  1 ,第一橋          ,No.1      ,  12.500,No.2      ,  -3.250,  10.000,  10.500,   1.500,"
                        "       3,");
}

TEST_F(StructureStepsTest, NamesWithACommaOrAQuoteAreRefusedAndKept)
{
    putProfile("天竜川");
    frmJ_Kouzoubutu* panel = openPanel();
    panel->cmdSinki->click();
    frmJ_KouzoubutuData* entry = panel->entryWindow();
    ASSERT_NE(entry, nullptr);
    type(entry->txtKasenMei, "川");
    for (const char* name : {"橋,1", "橋\"1"}) {
        type(entry->tabs[0].Namae, name);
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "河川構造物データ作成", HasSubstr("は使えません"));
        entry->cmdWrite->click();
        EXPECT_EQ(entry->tabs[0].Namae->text().toStdString(), name);
    }
    type(entry->tabs[0].Namae, "橋");
    type(entry->tabs[0].Rkyorihyo, "No,1");
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "河川構造物データ作成", HasSubstr("は使えません"));
        entry->cmdWrite->click();
    }
    EXPECT_FALSE(siteHas(river::kRiverStructureFile));
    // The next write after a refusal still starts the file with its banner.
    type(entry->tabs[0].Rkyorihyo, "No.1");
    entry->cmdWrite->click();
    EXPECT_EQ(fileLines().size(), 6u);
}

TEST_F(StructureStepsTest, AnEmptyRiverNameIsReportedAndClosingAsksFirst)
{
    frmJ_Kouzoubutu* panel = openPanel();
    panel->cmdSinki->click();   // no longitudinal results: the river name stays empty
    frmJ_KouzoubutuData* entry = panel->entryWindow();
    ASSERT_NE(entry, nullptr);
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "河川構造物属性データ作成", "河川名を入力してください。");
        entry->txtKasenMei_LostFocus();
        EXPECT_EQ(dialogs->records()[0].icon, ui::Icon::Critical);
    }
    type(entry->tabs[0].Namae, "第一橋");
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::No, "河川構造物データの作成", "河川構造物データの作成 を終了しますか ？");
        entry->cmdEnd->click();
    }
    ASSERT_NE(panel->entryWindow(), nullptr);
    EXPECT_EQ(entry->tabs[0].Namae->text().toStdString(), "第一橋");
    // Another step closes the entry window first, with the same question.
    ScopedLauncher launcher;
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::Yes, "河川構造物データの作成", HasSubstr("終了しますか"));
        dialogs->expectMessage(Answer::OK, "河川構造物データ", HasSubstr("「A4横」"));
        panel->cmdData->click();
    }
    EXPECT_EQ(panel->entryWindow(), nullptr);
    ASSERT_EQ(launcher.recorder()->launches.size(), 1u);
    EXPECT_THAT(launcher.recorder()->launches[0].arguments, ::testing::ElementsAre(site::gs().GenbaFolder + "J_KouzoubutuData.dat"));
}

}  // namespace
}  // namespace zv::bedexchange
