// The known-point window of the indirect longitudinal program: its load, the file a write
// gives (rows up to the first without a name, each line in its columns), the row buttons,
// the cancel that writes nothing and a write that fails and keeps the rows.
#include "frmTS_JyuKititenData.h"
#include "route/ProfileFiles.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "ui/Grid.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::indiprofile {
namespace {

using ::testing::ElementsAre;

class KnownPointWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        site::resetState();
        site::gs().GenbaFolder = temp_.path().string() + "/";
        site::gs().WorkName = "  縦断作業  ";
        w_ = new frmTS_JyuKititenData();
        w_->showModeless();
    }
    void TearDown() override
    {
        delete w_;
        site::resetState();
    }
    void type(int row, const char* name, const char* height)
    {
        w_->SS1->enterText(1, row, name);
        w_->SS1->enterText(2, row, height);
    }
    std::vector<std::string> written() const
    {
        return text::readLines(temp_.path() / route::kKnownPointFile);
    }

    testing_support::TempFolder temp_;
    ui::testing::ScopedDialogs dialogs_;
    frmTS_JyuKititenData* w_ = nullptr;
};

TEST_F(KnownPointWindowTest, LoadsWithTheTrimmedWorkNameAndTheFileName)
{
    EXPECT_EQ(w_->caption(), "間接縦断測量 既知点データ作成");
    EXPECT_NEAR(w_->Left(), 6070, 15);
    EXPECT_NEAR(w_->Top(), 2100, 15);
    EXPECT_EQ(w_->Width(), 5325);
    EXPECT_EQ(w_->Height(), 5850);
    EXPECT_EQ(w_->txtSagyou->text().toStdString(), "縦断作業");
    EXPECT_EQ(w_->txtFileName->text().toStdString(), "TS_JyuKititenData.dat");
    EXPECT_FALSE(w_->txtSagyou->isEnabled());
    EXPECT_FALSE(w_->txtFileName->isEnabled());
    EXPECT_EQ(w_->SS1->MaxRows(), 100);
}

// The file ends at the first row without a name: a row typed below it is refused naming
// the empty row, nothing is written and the window stays; once the row is gone the rows
// above it are written and the window closes.
TEST_F(KnownPointWindowTest, ARowBelowTheFirstWithoutANameIsRefusedThenTheRowsAboveAreWritten)
{
    namespace keyboard = ui::testing::keyboard;
    w_->activateWindow();
    const struct {
        int row;
        const char* name;
        const char* height;
    } typed[] = {{1, "BM1", "12.5"}, {2, "基準点五文", ""}, {4, "BM4", "3"}};
    keyboard::clickInto(w_->SS1);
    for (const auto& t : typed) {
        w_->SS1->SetActiveCell(1, t.row);
        keyboard::type(t.name);
        keyboard::press(Qt::Key_Tab);
        if (*t.height) keyboard::type(t.height);
        keyboard::press(Qt::Key_Tab);
    }
    dialogs_->expectMessage(ui::Answer::OK, "入力エラー", ::testing::HasSubstr("3 行目の「既知点名」が空欄です"));
    QTest::mouseClick(w_->cmdWrite, Qt::LeftButton);
    dialogs_->verifyAllUsed();
    EXPECT_TRUE(w_->isLoaded());
    EXPECT_FALSE(std::filesystem::exists(temp_.path() / route::kKnownPointFile));
    w_->SS1->SetActiveCell(1, 4);
    QTest::mouseClick(w_->cmdOneClear, Qt::LeftButton);
    QTest::mouseClick(w_->cmdWrite, Qt::LeftButton);
    EXPECT_THAT(written(), ElementsAre("      ※※  間接縦断測量 既知点データ作成  ※※    [ TS_JyuKititenData.dat ]",
                                       "作業名 ： 縦断作業", "    0,",
                                       "    1, BM1       ,    12.500,",
                                       "    2, 基準点五文,          ,"));
    EXPECT_EQ(site::gs().WorkName, "縦断作業");
    EXPECT_FALSE(w_->isLoaded());
    // What the computation reads back.
    const auto points = route::readKnownPoints(temp_.path());
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].name, "BM1");
    EXPECT_EQ(points[0].height, 12.5);
}

TEST_F(KnownPointWindowTest, HundredFilledRowsAreAllWritten)
{
    for (int r = 1; r <= 100; ++r)
        type(r, ("K" + std::to_string(r)).c_str(), "1");
    w_->cmdWrite->click();
    const auto lines = written();
    ASSERT_EQ(lines.size(), 103u);
    EXPECT_EQ(lines.back(), "  100, K100      ,     1.000,");
}

TEST_F(KnownPointWindowTest, RowButtonsInsertDeleteAndClear)
{
    type(1, "A", "1");
    type(2, "B", "2");
    w_->SS1->SetActiveCell(1, 2);
    w_->cmdTuika->click();
    EXPECT_EQ(w_->SS1->GetText(1, 2), "");
    EXPECT_EQ(w_->SS1->GetText(1, 3), "B");
    w_->cmdOneClear->click();
    EXPECT_EQ(w_->SS1->GetText(1, 2), "B");
    w_->cmdAllClear->click();
    EXPECT_EQ(w_->SS1->GetText(1, 1), "");
    EXPECT_EQ(w_->SS1->GetText(2, 2), "");
    EXPECT_EQ(w_->SS1->ActiveRow(), 1);
}

TEST_F(KnownPointWindowTest, CancelWritesNothing)
{
    type(1, "BM1", "1");
    w_->cmdCAN->click();
    EXPECT_FALSE(w_->isLoaded());
    EXPECT_FALSE(text::findFile(temp_.path(), route::kKnownPointFile));
}

TEST_F(KnownPointWindowTest, AFailedWriteShowsTheErrorBoxAndKeepsTheRows)
{
    site::gs().GenbaFolder = (temp_.path() / "gone").string() + "/";
    type(1, "BM1", "1");
    dialogs_->expectMessage(ui::Answer::OK);
    w_->cmdWrite->click();
    EXPECT_TRUE(w_->isLoaded());
    EXPECT_EQ(w_->SS1->GetText(1, 1), "BM1");
}

// A known point typed as a surveyor types it, then 書き込み: a name with a comma or a
// character the file cannot hold, or a height that is no plain number, is refused naming
// the row and column and nothing is written; full-width digits are stored as ASCII.
TEST_F(KnownPointWindowTest, TypedValuesAreStoredAsTypedOrRefusedNamingTheField)
{
    namespace keyboard = ui::testing::keyboard;
    struct Case {
        const char* name;
        const char* height;
        const char* named;
    };
    const Case cases[] = {
        {"BM,1", "", "1 行目の「既知点名」に「,」は使えません"},
        {"BM𠮷", "", "1 行目の「既知点名」の「𠮷」は Shift-JIS にない文字"},
        {"BM1", "12,5", "1 行目の「標　高」の 「12,5」"},
        {"BM1", "12a", "1 行目の「標　高」の 「12a」"},
    };
    w_->activateWindow();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        keyboard::clickInto(w_->SS1);
        w_->SS1->SetActiveCell(1, 1);
        keyboard::type(c.name);
        if (*c.height) {
            keyboard::press(Qt::Key_Tab);
            keyboard::type(c.height);
        }
        dialogs_->expectMessage(ui::Answer::OK, "入力エラー", ::testing::HasSubstr(c.named));
        QTest::mouseClick(w_->cmdWrite, Qt::LeftButton);
        dialogs_->verifyAllUsed();
        EXPECT_FALSE(std::filesystem::exists(temp_.path() / route::kKnownPointFile));
        EXPECT_TRUE(keyboard::hasFocus(w_->SS1));
        keyboard::press(Qt::Key_Escape);
        w_->SS1->ClearRange(1, 1, 2, 1);
    }
    keyboard::clickInto(w_->SS1);
    w_->SS1->SetActiveCell(1, 1);
    keyboard::type("BM1");
    keyboard::press(Qt::Key_Tab);
    keyboard::type("１２．５");
    keyboard::press(Qt::Key_Tab);
    QTest::mouseClick(w_->cmdWrite, Qt::LeftButton);
    const auto lines = written();
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[3], "    1, BM1       ,    12.500,");
}

}  // namespace
}  // namespace zv::indiprofile
