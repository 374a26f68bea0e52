// The sheet window of the section drawings as the user fills it in: the sheet it opens
// with, a named size chosen with the inner frame off, a typed size, and a size the
// file's 16-bit values cannot hold.
#include "dxf/bas_Yousi_DXF_Const.h"
#include "dxf/forms/frmRD_WakuSyousai.h"
#include "FaultInjection.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "ui/Controls.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::dxf::forms {
namespace {

namespace ys = dxf::bas_Yousi_DXF_Const;
using Lines = std::vector<std::string>;

class SheetWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        site::resetState();
        site::gs().GenbaFolder = dir_.path().string() + "/";
        // The drawing program's main window loads the sheet when it opens.
        ys::LoadPaperSettings();
        window_ = std::make_unique<frmRD_WakuSyousai>("frmRD_OuWakuSyousai", "横断図用紙 詳細設定",
                                                      [this](const std::string& s) { summary_ = s; });
        window_->showModeless();
    }
    void TearDown() override
    {
        window_.reset();
        site::resetState();
    }
    void pick(const char* entry)
    {
        window_->Combo1->setCurrentIndex(window_->Combo1->findText(ui::qs(entry)));
        window_->Combo1_Click();
    }
    Lines file() const { return text::readLines(dir_.path() / ys::SheetFileName); }
    bool saved() const { return text::findFile(dir_.path(), ys::SheetFileName).has_value(); }

    testing_support::TempFolder dir_;
    ui::testing::ScopedDialogs dialogs_;
    std::unique_ptr<frmRD_WakuSyousai> window_;
    std::string summary_;
};

TEST_F(SheetWindowTest, OpensWithTheDefaultSheetAndConfirmsItUnchanged)
{
    auto& w = *window_;
    EXPECT_EQ(w.Combo1->count(), 11);
    EXPECT_EQ(w.Combo1->currentText().toStdString(), "A1横");
    EXPECT_EQ(w.txtYousiTate->text().toStdString(), "594");
    EXPECT_EQ(w.txtL->text().toStdString(), "15");
    EXPECT_EQ(w.cmdWakuAri->text().toStdString(), "内枠有り");
    EXPECT_FALSE(saved());
    w.cmdEND->click();
    EXPECT_EQ(summary_, "A1横  594㎜ × 841㎜");
    EXPECT_EQ(file(), (Lines{"A1横", " 594 ", " 841 ", " 1 ", " 15 ", " 15 ", " 15 ", " 15 "}));
    EXPECT_FALSE(w.isLoaded());
}

TEST_F(SheetWindowTest, ANamedSizeWithoutInnerFrameStoresNoMargins)
{
    auto& w = *window_;
    pick("A4縦");
    EXPECT_FALSE(w.txtYousiTate->isEnabled());
    EXPECT_EQ(w.txtYousiYoko->text().toStdString(), "210");
    w.cmdWakuAri->click();
    EXPECT_EQ(w.cmdWakuAri->text().toStdString(), "内枠無し");
    EXPECT_FALSE(w.txtL->isVisibleTo(&w));
    // The switch takes effect at once, before OK.
    EXPECT_EQ(site::gs().Drawing.Sheet.InnerFrame, 0);
    w.cmdEND->click();
    EXPECT_EQ(file(), (Lines{"A4縦", " 297 ", " 210 ", " 0 ", " 0 ", " 0 ", " 0 ", " 0 "}));
    EXPECT_EQ(summary_, "A4縦  297㎜ × 210㎜");
}

// OK on a disk too full for the sheet file: one box 61, the window stays, and the file,
// the sheet and the summary stay as they were.
TEST_F(SheetWindowTest, ASheetThatCannotBeSavedIsNotKeptEither)
{
    auto& w = *window_;
    w.cmdEND->click();
    const Lines before = file();
    const std::string summary = summary_;
    window_ = std::make_unique<frmRD_WakuSyousai>("frmRD_OuWakuSyousai", "横断図用紙 詳細設定",
                                                  [this](const std::string& s) { summary_ = s; });
    window_->showModeless();
    testing_support::SmallDisk disk(dir_.path(), 0);
    if (!disk.available())
        GTEST_SKIP() << "this machine does not let a test mount a small disk";
    pick("A3横");
    dialogs_->expectMessage(ui::Answer::OK, "ｴﾗｰ", ::testing::HasSubstr("ｴﾗｰ番号  61"));
    window_->cmdEND->click();
    dialogs_->verifyAllUsed();
    EXPECT_TRUE(window_->isLoaded());
    EXPECT_EQ(file(), before);
    EXPECT_EQ(summary_, summary);
    EXPECT_EQ(site::gs().Drawing.Sheet.SheetWidth, 841);
}

TEST_F(SheetWindowTest, ATypedSizeIsStoredOrRefusedWhenTooLarge)
{
    auto& w = *window_;
    pick(ys::CustomSheet);
    ASSERT_TRUE(w.txtYousiTate->isEnabled());
    EXPECT_TRUE(w.txtYousiTate->text().isEmpty());
    w.txtYousiTate->setText("40000");
    w.txtYousiYoko->setText("500");
    dialogs_->expectMessage(ui::Answer::OK, "入力エラー");
    w.cmdEND->click();
    dialogs_->verifyAllUsed();
    EXPECT_TRUE(w.isLoaded());
    EXPECT_FALSE(saved());
    EXPECT_EQ(site::gs().Drawing.Sheet.SheetName, "A1横");

    w.txtYousiTate->setText("400.5");
    w.txtL->setText("25");
    w.cmdEND->click();
    EXPECT_EQ(file(), (Lines{"指定ｻｲｽﾞ", " 400 ", " 500 ", " 1 ", " 25 ", " 15 ", " 15 ", " 15 "}));
}

// A size or margin typed as a surveyor types it, then OK: what is no number (a comma, a
// unit, an exponent) is refused naming the box and nothing is saved; full-width digits
// are taken as their ASCII reading.
TEST_F(SheetWindowTest, ATypedSizeOrMarginThatIsNoNumberIsRefusedNamingTheBox)
{
    namespace keyboard = ui::testing::keyboard;
    auto& w = *window_;
    pick(ys::CustomSheet);
    const struct {
        QLineEdit* box;
        const char* typed;
        const char* field;
    } cases[] = {{w.txtYousiTate, "400,5", "用紙の高さ"}, {w.txtYousiYoko, "500mm", "用紙の幅"},
                 {w.txtL, "1e2", "左余白"},              {w.txtSita, "1-0", "下余白"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        keyboard::clickInto(c.box);
        keyboard::retypeInto(c.box, c.typed);
        dialogs_->expectMessage(ui::Answer::OK, "入力エラー",
                                ::testing::HasSubstr(std::string("「") + c.field + "」の 「" + c.typed));
        QTest::mouseClick(w.cmdEND, Qt::LeftButton);
        dialogs_->verifyAllUsed();
        EXPECT_TRUE(w.isLoaded());
        EXPECT_FALSE(saved());
        EXPECT_TRUE(keyboard::hasFocus(c.box));
        keyboard::retypeInto(c.box, "２５");
    }
    QTest::mouseClick(w.cmdEND, Qt::LeftButton);
    EXPECT_EQ(file(), (Lines{"指定ｻｲｽﾞ", " 25 ", " 25 ", " 1 ", " 25 ", " 15 ", " 15 ", " 25 "}));
}

// The paper's name typed into its list, then OK: it is a delimited item of the settings
// file, so a comma (which would end it there and shift the sizes after it) and a
// character CP932 cannot hold are refused naming the list, and nothing is saved.
TEST_F(SheetWindowTest, ATypedPaperNameTheSettingsCannotHoldIsRefusedNamingTheList)
{
    namespace keyboard = ui::testing::keyboard;
    auto& w = *window_;
    pick(ys::CustomSheet);
    QLineEdit* name = w.Combo1->lineEdit();
    ASSERT_NE(name, nullptr);
    for (const char* typed : {"特注,A1", "𠮷"}) {
        SCOPED_TRACE(typed);
        keyboard::clickInto(name);
        keyboard::retypeInto(name, typed);
        dialogs_->expectMessage(ui::Answer::OK, "入力エラー", ::testing::HasSubstr("「用紙サイズ」"));
        QTest::mouseClick(w.cmdEND, Qt::LeftButton);
        dialogs_->verifyAllUsed();
        EXPECT_TRUE(w.isLoaded());
        EXPECT_FALSE(saved());
        EXPECT_TRUE(keyboard::hasFocus(name));
    }
    keyboard::retypeInto(name, "特注A1");
    QTest::mouseClick(w.cmdEND, Qt::LeftButton);
    ASSERT_FALSE(file().empty());
    EXPECT_EQ(file()[0], "特注A1");
}

}  // namespace
}  // namespace zv::dxf::forms
