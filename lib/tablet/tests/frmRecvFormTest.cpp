// The receive-format dialog: what it shows from Tablet.ini, what OK saves and reports,
// and that it reads whole in the suite's font.
#include "FaultInjection.h"
#include "tablet/frmRecvForm.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/Profile.h"
#include "ui/Launcher.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/LayoutCheck.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::tablet {
namespace {

class RecvFormTest : public ::testing::Test {
protected:
    void SetUp() override { old_ = ui::setProgramFolder(folder.path().string() + "/"); }
    void TearDown() override { ui::setProgramFolder(old_); }
    testing_support::TempFolder folder;
    std::string old_;
};

TEST_F(RecvFormTest, ShowsTheSavedPortAndFormat)
{
    text::writeProfileInt(folder.path() / TabletIniName, "Tablet", "PortNo", 2);
    text::writeProfileInt(folder.path() / TabletIniName, "Tablet", "PositionY", 6);
    frmRecvForm w;
    w.load();
    EXPECT_EQ(w.cmbPort->currentText(), "COM2");
    EXPECT_EQ(w.txtRecLen->text(), "13");
    EXPECT_EQ(w.txtYpos->text(), "6");
    EXPECT_TRUE(w.optButton[0]->isChecked());
}

TEST_F(RecvFormTest, OkSavesAndReportsOnlyWhatChanged)
{
    frmRecvForm w;
    w.load();
    int16_t reportedPort = -1;
    clsTabletFormat reported;
    w.SetComm = [&](int16_t port, const clsTabletFormat& f) {
        reportedPort = port;
        reported = f;
    };
    w.optButton[1]->click();
    w.txtFldLen->setText("");   // an emptied box keeps its value
    w.cmdOK_Click();
    EXPECT_EQ(reportedPort, 1);
    clsTabletFormat expected;
    expected.ButtonMode = 1;
    EXPECT_EQ(reported, expected);
    int16_t port = 0;
    clsTabletFormat saved;
    basComm::LoadTabletIni(folder.path(), port, saved);
    EXPECT_EQ(port, 1);
    EXPECT_EQ(saved, expected);
}

TEST_F(RecvFormTest, CancelSavesNothing)
{
    frmRecvForm w;
    w.load();
    bool reported = false;
    w.SetComm = [&](int16_t, const clsTabletFormat&) { reported = true; };
    w.txtRecLen->setText("20");
    w.cmdCancel_Click();
    EXPECT_FALSE(reported);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / TabletIniName));
}

// The port and the format are one setting: a save that cannot be written whole keeps
// Tablet.ini as it was (never the first keys new and the rest old), says so, and reports
// nothing to the window, which keeps its old format.
TEST_F(RecvFormTest, ASaveThatFailsKeepsTheOldSettingsWhole)
{
    const auto ini = folder.path() / TabletIniName;
    testing_support::putBytes(ini, "[Tablet]\r\nPortNo=2\r\n");
    ui::testing::ScopedDialogs dialogs;
    frmRecvForm w;
    w.load();
    bool reported = false;
    w.SetComm = [&](int16_t, const clsTabletFormat&) { reported = true; };
    w.txtRecLen->setText("20");
    w.optButton[1]->click();
    dialogs->expectMessage(ui::Answer::OK, "受信データフォーマット設定 ｴﾗｰ");
    {
        // Room for the first keys of the new file, not for all of them.
        testing_support::FileSizeLimit limit(48);
        w.cmdOK_Click();
    }
    dialogs->verifyAllUsed();
    EXPECT_EQ(testing_support::fileBytes(ini), "[Tablet]\r\nPortNo=2\r\n");
    EXPECT_FALSE(reported);
    EXPECT_TRUE(w.isLoaded());
}

// The record layout typed as a surveyor types it, with the input method on or off, then
// OK: what is no whole number of two digits is refused naming the box and nothing is
// saved; full-width digits are saved as their ASCII reading.
TEST_F(RecvFormTest, ATypedPositionIsSavedAsItsAsciiReadingOrRefusedNamingTheBox)
{
    namespace keyboard = ui::testing::keyboard;
    ui::testing::ScopedDialogs dialogs;
    frmRecvForm w;
    w.load();
    w.show();
    bool reported = false;
    w.SetComm = [&](int16_t, const clsTabletFormat&) { reported = true; };
    struct Case {
        QLineEdit* box;
        const char* typed;
        const char* field;
    };
    for (const Case& c : {Case{w.txtRecLen, "１ａ", "レコード長"}, Case{w.txtXpos, "１，", "Ｘバイト位置"},
                          Case{w.txtBpos, "－１", "ボタンバイト位置"},
                          // typed keys: none is kept out of the box unseen
                          Case{w.txtRecLen, "12,5", "レコード長"}, Case{w.txtFldLen, "1e3", "座標桁数"},
                          Case{w.txtYpos, "125", "Ｙバイト位置"}}) {
        SCOPED_TRACE(c.field);
        keyboard::clickInto(c.box);
        keyboard::retypeInto(c.box, c.typed);
        dialogs->expectMessage(ui::Answer::OK, "入力エラー", ::testing::HasSubstr(std::string("「") + c.field + "」"));
        QTest::mouseClick(w.cmdOK, Qt::LeftButton);
        dialogs->verifyAllUsed();
        EXPECT_FALSE(reported);
        EXPECT_FALSE(std::filesystem::exists(folder.path() / TabletIniName));
        EXPECT_TRUE(keyboard::waitForFocus(c.box));
        keyboard::retypeInto(c.box, "1");
    }
    keyboard::clickInto(w.txtYpos);
    keyboard::retypeInto(w.txtYpos, "１２");
    EXPECT_EQ(w.txtYpos->text(), "12");
    QTest::mouseClick(w.cmdOK, Qt::LeftButton);
    EXPECT_TRUE(reported);
    int16_t port = 0;
    clsTabletFormat saved;
    basComm::LoadTabletIni(folder.path(), port, saved);
    EXPECT_EQ(saved.PositionY, 12);
    EXPECT_EQ(saved.RecordLength, 1);
}

TEST_F(RecvFormTest, ReadsWhole)
{
    ui::testing::expectReadsWhole({"frmRecvForm", [](ui::testing::WindowHost& host) -> QWidget* {
                                       return host.show(new frmRecvForm());
                                   }});
}

}  // namespace
}  // namespace zv::tablet
