// The river observation-data menu as the user clicks it: the conversion refused without a
// model (nothing deleted), the conversion after the deletion question, the hand-typed
// file started anew or added to (its end line cut off), and the hand entry's close
// question asked before another step opens.
#include "fieldbook/forms/frmHT_Tuusin.h"
#include "frmRivsectionData.h"
#include "route/forms/frmRoadsectionDataIn.h"
#include "route/forms/frmRoadsectionDataMak.h"
#include "site/forms/frmKaniGosa.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/Cp932.h"
#include "text/LegacyText.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QComboBox>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::rivsection {
namespace {

using ::testing::ElementsAre;
using testing_support::fileBytes;
using testing_support::putBytes;
using ui::Answer;

// Each test gets its own temporary site folder, reset global state and a shown menu. Answers to
// message boxes are queued in dialogs_ before the click that raises them, because the click does
// not return until the box is answered. TearDown deletes the menu itself, so the folder and the
// scripted dialogs, destroyed later as members, outlive it.
class DataMenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        site::resetState();
        // Folder and work name are set before the menu is built, so anything it reads while
        // opening already belongs to this test.
        site::gs().GenbaFolder = temp_.path().string() + "/";
        site::gs().WorkName = "河川測量";
        menu_ = new frmRivsectionData(nullptr);
        menu_->showModeless();
    }
    void TearDown() override
    {
        // Unloading the menu also closes an open hand entry, which asks its close question; the
        // Yes is queued only when that question will come.
        if (menu_->entryWindow())
            dialogs_->expectMessage(Answer::Yes);
        menu_->unload();
        delete menu_;
        site::resetState();
    }
    void choose(const char* model)
    {
        // The text must match a list entry exactly, half-width kana included: findText gives -1
        // otherwise, which clears the selection. The handler is then called directly, so the
        // choice takes effect without depending on the signal.
        menu_->Combo1->setCurrentIndex(menu_->Combo1->findText(QString::fromUtf8(model)));
        menu_->Combo1_Click();
    }
    std::filesystem::path file(const char* name) const { return temp_.path() / name; }

    testing_support::TempFolder temp_;
    ui::testing::ScopedDialogs dialogs_;
    frmRivsectionData* menu_ = nullptr;
};

TEST_F(DataMenuTest, ConversionWithoutAModelDeletesNothing)
{
    EXPECT_EQ(menu_->caption(), "河川横断データ作成");
    EXPECT_EQ(site::gs().HTModel, "");
    putBytes(file("RivsectionData.dat"), "edited\r\n");
    dialogs_->expectMessage(Answer::OK, "河川横断データ作成", "電子野帳の機種を選択してください。");
    menu_->cmdSyubo->click();
    EXPECT_EQ(fileBytes(file("RivsectionData.dat")), "edited\r\n");
    EXPECT_EQ(menu_->resultList(), nullptr);
    // A refusal is not an aborted run: the flag stays 0 here, while the damaged field book in the
    // next test sets it to 1.
    EXPECT_EQ(site::gs().AbortFlag, 0);
}

TEST_F(DataMenuTest, ConversionAfterTheDeletionQuestion)
{
    choose("標準ﾌｫｰﾏｯﾄ(APA)");
    EXPECT_EQ(site::gs().HTModel, "標準ﾌｫｰﾏｯﾄ(APA)");
    putBytes(file("RivsectionData.dat"), "edited\r\n");
    // The field book exists but holds no records, so the conversion yields only four header lines
    // and the end line, the five lines checked below.
    putBytes(file("Zv_KOdnData.dat"), "");
    // Cancel keeps the edited file.
    dialogs_->expectMessage(Answer::Cancel, "横断データ作成", "今までの 「編集済み」 横断データが失われます。");
    menu_->cmdSyubo->click();
    EXPECT_EQ(fileBytes(file("RivsectionData.dat")), "edited\r\n");
    // OK opens the creation dialog, whose start converts the (empty) field book.
    dialogs_->expectMessage(Answer::OK, "横断データ作成");
    menu_->cmdSyubo->click();
    EXPECT_EQ(site::gs().SurveyKind, 2);
    ASSERT_NE(menu_->conversionWindow(), nullptr);
    // The menu's click only asks and opens the dialog; the conversion itself runs from this
    // button, so its messages are queued just before it.
    menu_->conversionWindow()->cmdStart->click();
    const auto lines = text::readLines(file("RivsectionData.dat"));
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[1], "作業名 ： 河川測量");
    EXPECT_EQ(lines[4], "End,,,,,,,,*** DATA END ***");
    ASSERT_NE(menu_->resultList(), nullptr);
    EXPECT_THAT(menu_->resultList()->lines(), ::testing::Contains(" 観測データファイルの作成が正常に"));
    // A damaged field book: the data error box, the list of causes, the stop flag.
    putBytes(file("Zv_KOdnData.dat"), "C,1,2,12,1013,0,x,\r\n");
    dialogs_->expectMessage(Answer::OK, "横断データ作成");
    menu_->cmdSyubo->click();
    dialogs_->expectMessage(Answer::OK, "観測データファイル作成", ::testing::HasSubstr("データエラー"));
    menu_->conversionWindow()->cmdStart->click();
    EXPECT_EQ(site::gs().AbortFlag, 1);
    EXPECT_THAT(menu_->resultList()->lines(), ::testing::Contains("  ** データエラー **"));
}

// Of the eight lines written, the first end line is the sixth. It and everything after it go,
// including "Xy1, B" and the second end line, which leaves five.
TEST_F(DataMenuTest, AddingCutsTheFileBeforeItsFirstEndLine)
{
    const std::string sep = "LeE," + std::string(59, '-');
    putBytes(file("RivsectionData_T.dat"),
             text::toCp932("title\r\n作業名 ： 前の作業\r\n河川名 ： 川\r\nXy1, A\r\n" + sep +
                           "\r\nEnd,,,,,,,,*** DATA END ***\r\nXy1, B\r\nEnd,,,,,,,,*** DATA END ***\r\n"));
    menu_->cmdDataAppend->click();
    EXPECT_THAT(text::readLines(file("RivsectionData_T.dat")),
                ElementsAre("title", "作業名 ： 前の作業", "河川名 ： 川", "Xy1, A", sep));
    // The header already in the file is kept, so it counts as written; a newly started file gives
    // 0.
    EXPECT_EQ(site::gs().HeaderWritten, 1);
    EXPECT_EQ(site::gs().SurveyKind, 2);
    ASSERT_NE(menu_->entryWindow(), nullptr);
    // The name comes from the second line of the file, not from the work name set in SetUp.
    EXPECT_EQ(menu_->entryWindow()->txtSagyou->text().toStdString(), "前の作業");
    // Another step asks the entry's close question first; yes ends the file again.
    dialogs_->expectMessage(Answer::Yes, "河川横断データ作成", "河川横断データ作成を終了しますか ？");
    dialogs_->expectMessage(Answer::OK, "河川横断データ作成", "電子野帳の機種を選択してください。");
    menu_->cmdFcDatain->click();
    EXPECT_EQ(menu_->entryWindow(), nullptr);
    // Closing the entry puts back the end line that adding had cut off.
    EXPECT_EQ(text::readLines(file("RivsectionData_T.dat")).back(), "End,,,,,,,,*** DATA END ***");
}

// Both adding and opening the conversion run with these two files in the site folder, and their
// bytes must stay the same.
TEST_F(DataMenuTest, UsersFilesOfWorkFileNamesAreLeftAlone)
{
    putBytes(file("Data.txt"), "user data\r\n");
    putBytes(file("a.txt"), "user a\r\n");
    putBytes(file("RivsectionData_T.dat"), text::toCp932("t\r\n作業名 ： w\r\n河川名 ： r\r\nEnd\r\n"));
    menu_->cmdDataAppend->click();
    choose("標準ﾌｫｰﾏｯﾄ(APA)");
    putBytes(file("Zv_KOdnData.dat"), "");
    // Only this question is queued: there is no RivsectionData.dat in the folder, so no deletion
    // question is expected.
    dialogs_->expectMessage(Answer::Yes);   // the entry's close question
    menu_->cmdSyubo->click();
    EXPECT_EQ(fileBytes(file("Data.txt")), "user data\r\n");
    EXPECT_EQ(fileBytes(file("a.txt")), "user a\r\n");
}

TEST_F(DataMenuTest, NewHandFileAsksBeforeItIsLost)
{
    // No file: the entry opens at once.
    menu_->cmdDataFileIn->click();
    ASSERT_NE(menu_->entryWindow(), nullptr);
    EXPECT_EQ(site::gs().HeaderWritten, 0);
    dialogs_->expectMessage(Answer::Yes);
    menu_->entryWindow()->unload();
    // Replaces whatever the closed entry left, so the next click finds hand-typed data to lose.
    putBytes(file("RivsectionData_T.dat"), "kept\r\n1\r\n2\r\n3\r\n");
    dialogs_->expectMessage(Answer::Cancel, "横断データ作成", "今までの 「手入力」 横断データが失われます。");
    menu_->cmdDataFileIn->click();
    EXPECT_EQ(menu_->entryWindow(), nullptr);
    EXPECT_TRUE(std::filesystem::exists(file("RivsectionData_T.dat")));
    dialogs_->expectMessage(Answer::OK);
    menu_->cmdDataFileIn->click();
    EXPECT_NE(menu_->entryWindow(), nullptr);
    // OK deletes the old file before the entry opens, and no new one exists until something is
    // written. The entry left open here is closed by TearDown.
    EXPECT_FALSE(std::filesystem::exists(file("RivsectionData_T.dat")));
}

TEST_F(DataMenuTest, ImportOpensBesideTheMenuForRiverSections)
{
    dialogs_->expectMessage(Answer::OK, "河川横断データ作成", "電子野帳の機種を選択してください。");
    menu_->cmdFcDatain->click();
    EXPECT_EQ(menu_->importWindow(), nullptr);
    choose("ﾄﾌﾟｺﾝ Fc-5");
    menu_->cmdFcDatain->click();
    ASSERT_NE(menu_->importWindow(), nullptr);
    EXPECT_EQ(site::gs().HTDataKind, 7);
    // The offset is measured from the menu's own left edge, so the check holds wherever the menu
    // opens; 3005 to 3035 passes.
    EXPECT_NEAR(menu_->importWindow()->Left() - menu_->Left(), 3020, 15);
}

}  // namespace
}  // namespace zv::rivsection
