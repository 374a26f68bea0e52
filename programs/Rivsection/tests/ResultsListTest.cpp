// The results list of the river cross-section program and its results-table dialog: the
// entries, the documents of the program folder, the hints, the entries that wait for their
// writers, the river accuracy-control table panel, and the table written from the chosen
// first page.
#include "corridor/bas_RD_RosenMei.h"
#include "corridor/forms/frmRD_SeidoRosenMei.h"
#include "corridor/forms/frmRD_SeidoSakusei.h"
#include "frmRivsectionKekkaLis.h"
#include "frmRivsectionSeika.h"
#include "RivsectionFixture.h"
#include "site/Globals.h"
#include "site/InstallationSettings.h"
#include "site/ProgramSettings.h"
#include "text/Cp932.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>

#include <gmock/gmock.h>

namespace zv::rivsection::tests {
namespace {

using ui::Answer;
using ui::testing::ScopedDialogs;
using ::testing::AllOf;
using ::testing::HasSubstr;
using ui::testing::ScopedLauncher;

// Clicks entry `index` of the list with the mouse, as the user does.
void clickEntry(QListWidget* list, int index)
{
    QListWidgetItem* item = list->item(index);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

TEST_F(RivsectionTest, ResultsListOpensEachEntry)
{
    ScopedLauncher launcher;
    site::writeAcrobatPath("/usr/bin/pdf");
    put("RivsectionSyubo.txt", "book");
    panel()->cmdKekka->click();
    frmRivsectionKekkaLis* list = panel()->resultsList();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->List1->count(), 17);
    EXPECT_EQ(list->List1->item(1)->text().toStdString(), " 2.JACIC_Formatに必要なコード");
    EXPECT_EQ(list->List1->item(16)->text().toStdString(), "17.成　果　表");
    for (int i : {7, 12, 13, 16})
        EXPECT_TRUE(list->List1->item(i)->flags() & Qt::ItemIsEnabled) << i;

    list->List1_Click(0);
    list->List1_Click(1);
    list->List1_Click(2);   // no field-book file: the viewer starts all the same
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "精度管理表",
                               "距離標データ 「出力」 上の注意\n\nプリンタ設定で、印刷の向きを 「A4横」 にしてください。");
        list->List1_Click(4);
    }
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "河川縦断結果ファイル",
                               "河川縦断結果ファイル 「出力」 上の注意\n\nプリンタ設定で、印刷の向きを 「A4横」 にしてください。");
        list->List1_Click(14);
    }
    list->List1_Click(15);
    const auto& l = launcher.recorder()->launches;
    std::vector<std::string> opened;
    for (const auto& launch : l)
        opened.push_back(launch.arguments.back());
    const std::string p = site::gs().ProgramFolder, s = site::gs().GenbaFolder;
    EXPECT_EQ(opened, (std::vector<std::string>{p + "RivsectionCode.pdf", p + "K_JACIC.pdf", s + "RivsectionData.dat",
                                                s + "K_KyorihyoData.dat", s + "K_JyudanKekka.sav",
                                                s + "K_HeikinKasyou.txt"}));
    // The field book is a finished document: the viewer must not change it.
    EXPECT_TRUE(readOnly("RivsectionSyubo.txt"));
}

TEST_F(RivsectionTest, WaterEdgeEntryWritesTheTableAndOpensIt)
{
    ScopedLauncher launcher;
    panel()->cmdKekka->click();
    frmRivsectionKekkaLis* list = panel()->resultsList();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->List1->item(7)->flags() & Qt::ItemIsEnabled);
    {
        // No section results: the box, and nothing opened.
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "エラー",
                               "河川横断測量の結果ファイルがありません。\n\n「河川横断計算」からやり直してください。");
        clickEntry(list->List1, 7);
    }
    EXPECT_TRUE(launcher.recorder()->launches.empty());

    put("RivsectionKekka.sav", text::toCp932("一級河川\r\nNo.1,0,10,10,0,2026.04.01\r\n 1, 0, 11.5\r\n12, 0, 9.3\r\n"
                                             "52, 8, 9.4\r\n18, 10, 11.2\r\n99,          ,\r\n,,,,,,,,,** END **\r\n"));
    // An old table, read-only, is replaced.
    put("K_MizugiwaSeika.txt", "old");
    std::filesystem::permissions(sitePath("K_MizugiwaSeika.txt"), std::filesystem::perms::owner_read);
    clickEntry(list->List1, 7);
    ASSERT_EQ(launcher.recorder()->launches.size(), 1u);
    EXPECT_EQ(launcher.recorder()->launches[0].arguments.back(), site::gs().GenbaFolder + "K_MizugiwaSeika.txt");
    EXPECT_TRUE(readOnly("K_MizugiwaSeika.txt"));
    EXPECT_THAT(testing_support::fileBytes(sitePath("K_MizugiwaSeika.txt")),
                HasSubstr(text::toCp932("No.1         0.000    11.500       0.000     9.300       8.000     9.400")));
}

TEST_F(RivsectionTest, AccuracyEntryOpensTheRiverTablePanel)
{
    ScopedLauncher launcher;
    // The table's date line needs the era setting of the installation.
    site::writeEraFile({"令和", 2018});
    corridor::bas_RD_RosenMei::WriteRouteName(2, "一級河川 荒川");
    const std::string nameFile = testing_support::fileBytes(sitePath("K_RosenMei.sav"));
    panel()->cmdKekka->click();
    frmRivsectionKekkaLis* list = panel()->resultsList();
    ASSERT_NE(list, nullptr);
    clickEntry(list->List1, 12);
    corridor::forms::frmRD_SeidoSakusei* table = list->accuracyPanel();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(site::gs().SurveyKind, 6);
    EXPECT_EQ(table->kind(), 6);
    EXPECT_EQ(table->caption(), "河川横断測量");
    // Twips land on whole pixels.
    EXPECT_NEAR(table->Left(), 7700, 15);
    EXPECT_NEAR(table->Top(), 1100, 15);

    // No table yet: the name window opens without a question, with the river's name.
    table->cmdSakusei->click();
    corridor::forms::frmRD_SeidoRosenMei* name = table->nameWindow();
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->caption(), "河川横断測量 精度管理表作成");
    EXPECT_EQ(name->lblRosen->text().toStdString(), "河川名 ：");
    EXPECT_EQ(name->txtRosenMei->toPlainText().trimmed().toStdString(), "一級河川 荒川");
    {
        ui::testing::ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "精度管理表", "精度管理表作成 終了");
        name->cmdStart->click();
    }
    ASSERT_TRUE(siteHas("RivsectionSeido.sei"));
    EXPECT_THAT(testing_support::fileBytes(sitePath("RivsectionSeido.sei")), HasSubstr(text::toCp932("一級河川 荒川")));
    // Only the river table is written; the name file is only read.
    EXPECT_FALSE(siteHas("RoadsectionSeido.sei"));
    EXPECT_FALSE(siteHas("RoadprofileSeido.sei"));
    EXPECT_EQ(testing_support::fileBytes(sitePath("K_RosenMei.sav")), nameFile);

    // Showing it: the printing hints, then the viewer on the river table.
    {
        ui::testing::ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "精度管理表", HasSubstr("A4横"));
        table->cmdHyouzi->click();
    }
    ASSERT_EQ(launcher.recorder()->launches.size(), 1u);
    EXPECT_EQ(launcher.recorder()->launches[0].arguments.back(), site::gs().GenbaFolder + "RivsectionSeido.sei");

    // Another entry closes the panel and its name window.
    {
        ui::testing::ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "河川横断測量 精度管理表作成", HasSubstr("よろしいですか ？"));
        table->cmdSakusei->click();
    }
    ASSERT_NE(list->accuracyPanel()->nameWindow(), nullptr);
    QPointer<corridor::forms::frmRD_SeidoRosenMei> open = list->accuracyPanel()->nameWindow();
    clickEntry(list->List1, 13);
    EXPECT_EQ(list->accuracyPanel(), nullptr);
    EXPECT_TRUE(!open || !open->isLoaded());
}

// The table's title holds 34 columns of the river's name: a longer name typed and started
// without Enter is refused naming the field and its length; Enter cuts it where the user sees it.
TEST_F(RivsectionTest, ARiverNameLongerThanTheTitleFieldIsNotCutUnseen)
{
    site::writeEraFile({"令和", 2018});
    panel()->cmdKekka->click();
    frmRivsectionKekkaLis* list = panel()->resultsList();
    ASSERT_NE(list, nullptr);
    clickEntry(list->List1, 12);
    corridor::forms::frmRD_SeidoSakusei* table = list->accuracyPanel();
    ASSERT_NE(table, nullptr);
    table->cmdSakusei->click();
    corridor::forms::frmRD_SeidoRosenMei* name = table->nameWindow();
    ASSERT_NE(name, nullptr);
    QApplication::setActiveWindow(name);
    ui::testing::keyboard::clickInto(name->txtRosenMei);
    ui::testing::keyboard::type("一級河川荒川水系入間川右岸支川小畔川");  // 18 full-width: 36 columns
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "入力エラー",
                               AllOf(HasSubstr("「河川名」の 「一級河川荒川水系入間川右岸支川小畔川」 は長すぎて"),
                                     HasSubstr("半角 34 文字（全角 17 文字）以内")));
        QTest::mouseClick(name->cmdStart, Qt::LeftButton);
    }
    EXPECT_FALSE(siteHas("RivsectionSeido.sei"));
    EXPECT_TRUE(ui::testing::keyboard::hasFocus(name->txtRosenMei));
    ui::testing::keyboard::pressEnter();
    EXPECT_EQ(name->txtRosenMei->toPlainText().toStdString(), "一級河川荒川水系入間川右岸支川小畔");
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "精度管理表", "精度管理表作成 終了");
        QTest::mouseClick(name->cmdStart, Qt::LeftButton);
    }
    ASSERT_TRUE(siteHas("RivsectionSeido.sei"));
    EXPECT_THAT(testing_support::fileBytes(sitePath("RivsectionSeido.sei")),
                HasSubstr(text::toCp932("一級河川荒川水系入間川右岸支川小畔")));
}

// A results list whose results-table writer is given.
class ResultsTableTest : public RivsectionTest {
protected:
    void SetUp() override
    {
        RivsectionTest::SetUp();
        RivsectionSteps steps;
        steps.resultsTable = [this](int kind, const std::string& fileName) {
            calls.push_back(std::to_string(kind) + ":" + fileName + ":" + std::to_string(site::gs().PageNo));
            site::gs().AbortFlag = failing ? 1 : 0;
            if (!failing)
                put(fileName, "table");
        };
        list = new frmRivsectionKekkaLis(frame.get(), steps);
        list->showModeless();
    }
    void TearDown() override
    {
        delete list;
        RivsectionTest::TearDown();
    }
    frmRivsectionKekkaLis* list = nullptr;
    std::vector<std::string> calls;
    bool failing = false;
};

// The first page typed as a surveyor types it, then 作成開始: what is no whole page of the
// tables (a comma, a letter, beyond 16 bits) is refused naming the box and no table is
// written; a page typed full-width is taken as its ASCII reading.
TEST_F(ResultsTableTest, ATypedPageThatIsNoWholeNumberIsRefusedNamingTheBox)
{
    namespace keyboard = ui::testing::keyboard;
    list->List1_Click(16);
    frmRivsectionSeika* dialog = list->tableDialog();
    ASSERT_NE(dialog, nullptr);
    for (const char* typed : {"3,5", "3a", "40000"}) {
        SCOPED_TRACE(typed);
        keyboard::clickInto(dialog->txtPage);
        keyboard::retypeInto(dialog->txtPage, typed);
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr(std::string("「帳票のページ」の 「") + typed));
        QTest::mouseClick(dialog->cmdStart, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(dialogs->records().size(), 1u);
        EXPECT_TRUE(calls.empty());
        EXPECT_EQ(list->tableDialog(), dialog);
    }
    ScopedLauncher launcher;
    keyboard::retypeInto(dialog->txtPage, "１２");
    QTest::mouseClick(dialog->cmdStart, Qt::LeftButton);
    EXPECT_EQ(calls, (std::vector<std::string>{"0:RivsectionSeika.txt:12"}));
}

TEST_F(ResultsTableTest, TheTableIsWrittenFromTheChosenPage)
{
    ScopedLauncher launcher;
    // A table written earlier and made read-only is replaced.
    put("RivsectionSeikaPitch.txt", "old");
    std::filesystem::permissions(sitePath("RivsectionSeikaPitch.txt"), std::filesystem::perms::owner_read);
    list->List1_Click(16);
    frmRivsectionSeika* dialog = list->tableDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->caption(), "成果表作成");
    EXPECT_TRUE(dialog->Option1->isChecked());
    EXPECT_EQ(dialog->txtPage->text().toStdString(), "1");
    dialog->Option2->click();
    dialog->txtPage->setText(QString());
    dialog->cmdStart->click();
    EXPECT_EQ(list->tableDialog(), nullptr);   // the dialog closes after the run
    EXPECT_EQ(calls, (std::vector<std::string>{"1:RivsectionSeikaPitch.txt:0"}));
    EXPECT_EQ(testing_support::fileBytes(sitePath("RivsectionSeikaPitch.txt")), "table");
    EXPECT_TRUE(readOnly("RivsectionSeikaPitch.txt"));
    ASSERT_EQ(launcher.recorder()->launches.size(), 1u);

    // A writer that failed (and said so) leaves nothing shown; the dialog closes anyway.
    failing = true;
    list->List1_Click(16);
    list->tableDialog()->txtPage->setText(QStringLiteral("12"));
    list->tableDialog()->cmdStart->click();
    EXPECT_EQ(calls.back(), "0:RivsectionSeika.txt:12");
    EXPECT_EQ(list->tableDialog(), nullptr);
    EXPECT_EQ(launcher.recorder()->launches.size(), 1u);
}

TEST_F(ResultsTableTest, AnotherEntryClosesTheDialog)
{
    ScopedLauncher launcher;
    list->List1_Click(16);
    ASSERT_NE(list->tableDialog(), nullptr);
    list->List1_Click(13);
    EXPECT_EQ(list->tableDialog(), nullptr);
    list->List1_Click(16);
    list->cmdEnd->click();
    EXPECT_EQ(list->tableDialog(), nullptr);
    EXPECT_FALSE(list->isLoaded());
}

}  // namespace
}  // namespace zv::rivsection::tests
