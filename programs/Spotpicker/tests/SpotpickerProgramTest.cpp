// The spot-height extraction program as a user drives it: the menu on the current site,
// the spot heights chosen in the selection windows, the extraction dialog and its file.
#include "contour/forms/frmHyoukouData.h"
#include "contour/forms/frmHyoukouDataIn.h"
#include "frmHeight.h"
#include "frmSpotpicker.h"
#include "MDISpotpicker.h"
#include "ProgramSiteFixture.h"
#include "site/Globals.h"
#include "site/TrvFile.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/Grid.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <tuple>
#include <vector>

namespace zv::spotpicker {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ui::Answer;
using ui::testing::ScopedDialogs;
using ui::testing::ScopedLauncher;

class SpotpickerProgram : public testing_support::ProgramSiteFixture<MDISpotpicker> {
protected:
    SpotpickerProgram() : ProgramSiteFixture(9, "抽出作業") {}

    frmSpotpicker& menu()
    {
        EXPECT_NE(frame->menu(), nullptr);
        return *frame->menu();
    }
    // Points 1 to 3 lie in one cell of 20 m; point 4 has no height.
    void registerPoints()
    {
        auto file = site::TrvFile::openCurrent();
        std::vector<site::TrvRecord> records;
        for (const auto& [name, X, Y, H] : std::vector<std::tuple<const char*, double, double, double>>{
                 {"S1", 105, 205, 10.25}, {"S2", 111, 209, 11.5}, {"S3", 118, 218, 12.75}, {"S4", 150, 250, 0}}) {
            site::TrvRecord r;
            r.Name = name;
            r.X = X;
            r.Y = Y;
            r.H = H;
            r.Code = 17;
            records.push_back(r);
        }
        site::registerPoints(file, 1, records);
    }
    // The range 1 to 4 chosen through the selection step.
    void selectAllPoints()
    {
        menu().cmdHyoukou->click();
        contour::forms::frmHyoukouData* selection = menu().selection();
        ASSERT_NE(selection, nullptr);
        selection->cmdSentaku_Click();
        contour::forms::frmHyoukouDataIn* grid = selection->rangeWindow();
        ASSERT_NE(grid, nullptr);
        ASSERT_TRUE(grid->SS1->enterText(1, 1, "1"));
        ASSERT_TRUE(grid->SS1->enterText(2, 1, "4"));
        grid->cmdWrite_Click();
        EXPECT_EQ(selection->rangeWindow(), nullptr);
    }
};

TEST_F(SpotpickerProgram, WithoutSelectedSpotHeightsTheDialogStaysShut)
{
    ASSERT_TRUE(frame->isLoaded());
    EXPECT_EQ(frame->caption(), "標高点の抽出  " + site::gs().GenbaFolder);
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "標高点の抽出",
                           "標高点データが選択されていません。\n\n「標高点データ選択」 からやり直してください。");
    menu().cmdSankaku->click();
    EXPECT_EQ(menu().dialog(), nullptr);
    EXPECT_EQ(ui::backColor(menu().SSPanel[2]), 0x00FF00u);
}

TEST_F(SpotpickerProgram, SelectionThenExtractionWritesOnePointACell)
{
    registerPoints();
    selectAllPoints();
    EXPECT_EQ(ui::backColor(menu().SSPanel[1]), 0x00FF00u);

    menu().cmdSankaku->click();
    EXPECT_EQ(menu().selection(), nullptr);
    frmHeight* d = menu().dialog();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->txtSagyou->toPlainText().toStdString(), "抽出作業");
    EXPECT_EQ(d->txtFileMei->text().toStdString(), " Spotpicker.sim");
    EXPECT_FALSE(d->txtFileMei->isEnabled());
    EXPECT_EQ(d->Combo1->currentText().toStdString(), "500");
    EXPECT_EQ(d->Combo1->count(), 6);
    EXPECT_EQ(d->Combo2->currentText().toStdString(), "4");
    EXPECT_EQ(d->Combo2->count(), 10);
    EXPECT_FALSE(d->cmdKekka->isEnabled());

    d->txtSagyou->setPlainText(" 新しい作業 ");
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "標高点の抽出", "1 点抽出しました。");
        d->cmdKeisan->click();
    }
    EXPECT_THAT(lines("Spotpicker.sim"),
                ElementsAre("G00,01,新しい作業,", "Z00,** 標高点抽出 座標データ **,", "A00,",
                            "A01,1,1,    111.00,    209.00,  11.50,", "A99,"));
    EXPECT_TRUE(d->cmdKekka->isEnabled());

    // A density or scale that is no number of its list and a work name with a comma (an
    // item more on the SIMA head line) are refused naming the field as 抽出開始 is clicked,
    // and the file stays as it was; full-width digits are taken as ASCII.
    {
        namespace keyboard = ui::testing::keyboard;
        const auto before = lines("Spotpicker.sim");
        ScopedDialogs dialogs;
        for (auto [box, typed, named] : {std::tuple<QWidget*, const char*, const char*>{d->Combo2, "4,5", "「抽出する標高点の密度」の 「4,5」"},
                                         {d->Combo1, "1/500", "「展開する図面の縮尺」の 「1/500」"},
                                         {d->txtSagyou, "新しい,作業", "「作業名」に「,」は使えません"},
                                         {d->txtSagyou, "新しい\r作業", "「作業名」に改行があります"}}) {
            SCOPED_TRACE(typed);
            const QString kept = box == d->txtSagyou ? d->txtSagyou->toPlainText() : static_cast<QComboBox*>(box)->currentText();
            keyboard::clickInto(box);
            const std::string_view all = typed;
            keyboard::retypeInto(box, all.substr(0, all.find('\r')));
            if (const auto enter = all.find('\r'); enter != std::string_view::npos) {  // Enter, and the line after
                keyboard::pressEnter();
                keyboard::type(all.substr(enter + 1));
            }
            dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr(named));
            QTest::mouseClick(d->cmdKeisan, Qt::LeftButton);
            dialogs->verifyAllUsed();
            EXPECT_TRUE(keyboard::hasFocus(box));
            EXPECT_EQ(lines("Spotpicker.sim"), before);
            if (box == d->txtSagyou) {  // all its lines, not only the last
                keyboard::press(Qt::Key_A, Qt::ControlModifier);
                keyboard::press(Qt::Key_Delete);
            }
            keyboard::retypeInto(box, kept.toStdString());
        }
        keyboard::clickInto(d->Combo2);
        keyboard::retypeInto(d->Combo2, "１");
        keyboard::clickInto(d->Combo1);
        keyboard::retypeInto(d->Combo1, "１００");
        dialogs->expectMessage(Answer::OK, "標高点の抽出", "3 点抽出しました。");
        QTest::mouseClick(d->cmdKeisan, Qt::LeftButton);
        dialogs->verifyAllUsed();
        EXPECT_EQ(lines("Spotpicker.sim").size(), 7u);
    }

    // Cells of 1 m keep every point, the first lying on the lower edges of the grid;
    // the file is written anew.
    d->Combo2->setEditText("1");
    d->Combo1->setEditText("100");
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "標高点の抽出", "3 点抽出しました。");
        d->cmdKeisan->click();
    }
    EXPECT_EQ(lines("Spotpicker.sim").size(), 7u);

    {
        ScopedLauncher launcher;
        d->cmdKekka->click();
        ASSERT_EQ(launcher.recorder()->launches.size(), 1u);
        EXPECT_THAT(launcher.recorder()->launches[0].arguments.back(), HasSubstr("Spotpicker.sim"));
    }

    // The dialog opens again with the file there and the work name typed before; the
    // end closes the program.
    menu().cmdSankaku->click();
    ASSERT_NE(menu().dialog(), nullptr);
    EXPECT_TRUE(menu().dialog()->cmdKekka->isEnabled());
    EXPECT_EQ(menu().dialog()->txtSagyou->toPlainText().toStdString(), " 新しい作業 ");
    menu().cmdEnd->click();
    EXPECT_FALSE(frame->isLoaded());
}

// The cell size is the density times the scale: a list typed 0 divides the extent by
// nothing, and the common error box names the list; a negative value is refused by the
// list's range as 抽出開始 is clicked. Nothing is written either way.
TEST_F(SpotpickerProgram, ACellSizeOfZeroOrBelowNamesTheListThatMakesIt)
{
    namespace keyboard = ui::testing::keyboard;
    registerPoints();
    selectAllPoints();
    menu().cmdSankaku->click();
    frmHeight* d = menu().dialog();
    ASSERT_NE(d, nullptr);
    struct Case {
        QComboBox* list;
        const char* typed;
        const char* title;
        const char* text;
    };
    const Case cases[] = {
        {d->Combo2, "0", "ｴﾗｰ", "0 で除算しました。\n「抽出する標高点の密度」が 0 です。"},
        {d->Combo1, "０", "ｴﾗｰ", "0 で除算しました。\n「展開する図面の縮尺」が 0 です。"},
        {d->Combo2, "-4", "入力エラー", "「抽出する標高点の密度」の 「-4」 は入力できる範囲を外れています。"},
        {d->Combo1, "-500", "入力エラー", "「展開する図面の縮尺」の 「-500」 は入力できる範囲を外れています。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const QString kept = c.list->currentText();
        keyboard::clickInto(c.list);
        keyboard::retypeInto(c.list, c.typed);
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, c.title, HasSubstr(c.text));
        QTest::mouseClick(d->cmdKeisan, Qt::LeftButton);
        dialogs->verifyAllUsed();
        EXPECT_FALSE(d->cmdKekka->isEnabled());
        EXPECT_FALSE(std::filesystem::exists(siteFolder() / "Spotpicker.sim"));
        keyboard::clickInto(c.list);
        keyboard::retypeInto(c.list, kept.toStdString());
    }
}

TEST_F(SpotpickerProgram, AFailedExtractionIsReportedAndLeavesTheResultButtonOff)
{
    registerPoints();
    selectAllPoints();
    menu().cmdSankaku->click();
    frmHeight* d = menu().dialog();
    ASSERT_NE(d, nullptr);
    d->Combo2->setEditText("");
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, ::testing::_, HasSubstr("0 で除算"));
        d->cmdKeisan->click();
    }
    EXPECT_FALSE(d->cmdKekka->isEnabled());
    EXPECT_FALSE(std::filesystem::exists(siteFolder() / "Spotpicker.sim"));
}

}  // namespace
}  // namespace zv::spotpicker
