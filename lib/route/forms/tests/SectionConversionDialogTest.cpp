// The observation-file creation dialog of the river and route cross-section programs: what
// it shows for each survey kind, the name box fitted on Enter, a conversion with the
// typed name and its result list, and a cancel that converts nothing.
#include "corridor/bas_RD_RosenMei.h"
#include "route/forms/frmRoadsectionDataMak.h"
#include "site/forms/frmKaniGosa.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/LegacyText.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::route::forms {
namespace {

namespace keyboard = zv::ui::testing::keyboard;

using ::testing::Contains;

// Each test starts from reset global state and its own temporary folder. The survey kind, names
// and folder are set before open(), because the dialog takes what it shows from them as it loads.
// The default is the river kind, 2; a test wanting the route kind changes it and opens another
// dialog.
class SectionConversionDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        site::resetState();
        auto& g = site::gs();
        g.GenbaFolder = temp_.path().string() + "/";
        g.WorkName = "河川の作業";
        g.HTModel = "標準ﾌｫｰﾏｯﾄ(APA)";
        g.SurveyKind = 2;
    }
    void TearDown() override
    {
        // Both pointers are QPointers, so a window already destroyed reads as null and deleting it
        // does nothing. The globals are reset only after both windows are gone.
        delete form_;
        delete list_;
        site::resetState();
    }
    frmRoadsectionDataMak& open()
    {
        // The dialog fills the fixture's own list_, which starts null, so a test can tell
        // afterwards whether a result list was made.
        form_ = new frmRoadsectionDataMak(list_);
        form_->showModeless();
        return *form_;
    }

    testing_support::TempFolder temp_;
    ui::testing::ScopedDialogs dialogs_;
    QPointer<frmRoadsectionDataMak> form_;
    QPointer<site::forms::frmKaniGosa> list_;
};

TEST_F(SectionConversionDialogTest, ShowsTheKindsNamesAndFile)
{
    // Stored for kind 2 only and before opening; the route dialog further down therefore still
    // finds no name.
    corridor::bas_RD_RosenMei::WriteRouteName(2, "一級河川 多摩川");
    frmRoadsectionDataMak& w = open();
    EXPECT_EQ(w.windowTitle().toStdString(), "河川横断測量 観測データ作成");
    EXPECT_EQ(w.lblRosen->text().toStdString(), "河川名 ：");
    EXPECT_EQ(w.txtSagyou->text().toStdString(), "河川の作業");
    EXPECT_EQ(w.txtDensiKisyu->text().toStdString(), "標準ﾌｫｰﾏｯﾄ(APA)");
    EXPECT_EQ(w.txtFileName->text().toStdString(), "RivsectionData.dat");
    EXPECT_EQ(w.txtRosenMei->toPlainText().toStdString(), "一級河川 多摩川");
    EXPECT_FALSE(w.txtSagyou->isEnabled());
    EXPECT_FALSE(w.txtFileName->isEnabled());
    w.unload();

    // The route kind, without a name file yet.
    site::gs().SurveyKind = 1;
    frmRoadsectionDataMak& r = open();
    EXPECT_EQ(r.windowTitle().toStdString(), "横断測量 観測データ作成");
    EXPECT_EQ(r.lblRosen->text().toStdString(), "路線名 ：");
    EXPECT_EQ(r.txtFileName->text().toStdString(), "RoadsectionData.dat");
    EXPECT_EQ(r.txtRosenMei->toPlainText().toStdString(), "");
}

TEST_F(SectionConversionDialogTest, EnterFitsTheNameTo34Columns)
{
    frmRoadsectionDataMak& w = open();
    keyboard::clickInto(w.txtRosenMei);
    // Thirty half-width letters take 30 columns and each kanji takes 2, so this is 36. Two kanji
    // reach exactly 34 and the third is dropped.
    keyboard::type(std::string(30, 'A') + "多摩川");
    keyboard::pressEnter();
    EXPECT_EQ(w.txtRosenMei->toPlainText().toStdString(), std::string(30, 'A') + "多摩");
}

TEST_F(SectionConversionDialogTest, StartConvertsWithTheTypedNameAndShowsTheList)
{
    // An empty input file is enough: the conversion still ends normally and writes its header
    // lines.
    testing_support::putBytes(temp_ / "Zv_KOdnData.dat", "");
    frmRoadsectionDataMak& w = open();
    // Set without pressing Enter, so the surrounding blanks must be trimmed on the way to the
    // file.
    w.txtRosenMei->setPlainText("  荒川  ");
    w.cmdStart->click();
    EXPECT_FALSE(w.isLoaded());
    const auto lines = text::readLines(temp_ / "RivsectionData.dat");
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[1], "作業名 ： 河川の作業");
    EXPECT_EQ(lines[2], "河川名 ： 荒川");
    ASSERT_TRUE(list_);
    EXPECT_EQ(list_->windowTitle().toStdString(), "河川横断データ作成");
    EXPECT_EQ(list_->Label1->text().toStdString(), "観測データファイル");
    EXPECT_THAT(list_->lines(), Contains(" 観測データファイルの作成が正常に"));
}

TEST_F(SectionConversionDialogTest, CancelConvertsNothing)
{
    // The input is present as in the start test, so a missing output can only come from the
    // cancel.
    testing_support::putBytes(temp_ / "Zv_KOdnData.dat", "");
    frmRoadsectionDataMak& w = open();
    w.cmdCAN->click();
    EXPECT_FALSE(w.isLoaded());
    EXPECT_FALSE(std::filesystem::exists(temp_ / "RivsectionData.dat"));
    EXPECT_FALSE(list_);
}

}  // namespace
}  // namespace zv::route::forms
