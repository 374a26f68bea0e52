// The distance-marker step as the user clicks it: the question before an old table goes,
// the entry grid written into "K_KyorihyoData.dat" and "K_RosenMei.sav", the empty river
// name refused, and the table shown for printing.
#include "corridor/bas_RD_RosenMei.h"
#include "frmK_Kyorihyo.h"
#include "frmK_KyorihyoData.h"
#include "river/KDataFile.h"
#include "river/KyorihyoFile.h"
#include "RivsectionFixture.h"
#include "site/Globals.h"
#include "text/Cp932.h"
#include "text/LegacyText.h"
#include "ui/Grid.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <gmock/gmock.h>

namespace zv::rivsection::tests {
namespace {

using ui::Answer;
using ui::testing::ScopedDialogs;
using ui::testing::ScopedLauncher;
using ui::testing::ScopedModals;

class MarkerStepTest : public RivsectionTest {
protected:
    frmK_Kyorihyo* openMenu()
    {
        panel()->cmdKyorihyoData->click();
        return panel()->markerMenu();
    }
    std::string row(int line) const { return lines(river::kMarkerTableFile).at(static_cast<size_t>(line - 1)); }
};

TEST_F(MarkerStepTest, TheEntryWindowWritesTheTableAndTheRiverName)
{
    frmK_Kyorihyo* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->caption(), "河川距離標データ作成");
    ScopedModals modals;
    modals.expect<frmK_KyorihyoData>([](frmK_KyorihyoData& w) {
        EXPECT_EQ(w.txtSagyou->text().toStdString(), "河川横断の作業");
        EXPECT_FALSE(w.txtSagyou->isEnabled());
        EXPECT_EQ(w.txtFileName->text().toStdString(), "K_KyorihyoData.dat");
        EXPECT_EQ(w.SS1->MaxRows(), 500);
        // Without a river name nothing is written and the grid keeps its rows.
        EXPECT_TRUE(w.SS1->enterText(1, 1, "ABCDEFGHIJKL"));
        EXPECT_TRUE(w.SS1->enterText(2, 1, "12.5"));
        EXPECT_FALSE(w.SS1->enterText(12, 1, "10"));   // the roughness takes -9 to 9
        EXPECT_TRUE(w.SS1->enterText(12, 1, "0.035"));
        EXPECT_TRUE(w.SS1->enterText(1, 2, "No.2"));
        w.SS1->SetActiveCell(3, 2);
        w.Combo1->setCurrentIndex(w.Combo1->findText(QStringLiteral("2:堰")));
        w.Combo1_Click();
        EXPECT_TRUE(w.SS1->enterText(1, 4, "after a gap"));
        {
            ScopedDialogs dialogs;
            dialogs->expectMessage(Answer::OK, "距離標データ作成", "河川名を入力してください。");
            w.cmdWrite->click();
            EXPECT_EQ(dialogs->records()[0].icon, ui::Icon::Critical);
        }
        EXPECT_EQ(w.SS1->GetText(1, 1), "ABCDEFGHIJKL");
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(site::gs().GenbaFolder) / "K_KyorihyoData.dat"));
        w.txtKasenMei->setPlainText(QStringLiteral("  一級河川　多摩川  "));
        {
            // The row after the empty name would be lost: refused naming the empty row.
            ScopedDialogs dialogs;
            dialogs->expectMessage(Answer::OK, "入力エラー",
                                   ::testing::HasSubstr("3 行目の「" + w.SS1->colHeader(1) + "」が空欄です"));
            w.cmdWrite->click();
        }
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(site::gs().GenbaFolder) / "K_KyorihyoData.dat"));
        EXPECT_TRUE(w.SS1->enterText(1, 4, ""));
        w.cmdWrite->click();
    });
    menu->cmdKitiData->click();
    ASSERT_EQ(modals.shown().size(), 1u);

    const auto all = lines(river::kMarkerTableFile);
    ASSERT_EQ(all.size(), 6u);   // the header and rows 1 and 2
    EXPECT_EQ(all[1], "作業名 ： 河川横断の作業");
    EXPECT_EQ(all[2], "河川名 ： 一級河川　多摩川");
    const std::string first = text::toCp932(all[4]);
    ASSERT_EQ(first.size(), 155u);
    EXPECT_EQ(first.substr(0, 18), "    1, ABCDEFGHIJ,");
    EXPECT_EQ(first.substr(18, 13), "      12.500,");
    EXPECT_EQ(first.substr(129, 10), " 0.035000,");
    EXPECT_EQ(first.substr(150), "   0,");
    EXPECT_EQ(text::toCp932(all[5]).substr(150), "   2,");
    EXPECT_EQ(text::trimmed(corridor::bas_RD_RosenMei::ReadRouteName(2)), "一級河川　多摩川");
}

// A marker row typed as a surveyor types it, then 書き込み: a name or flag with a comma or
// a character the file cannot hold, or a number that is none, is refused naming the row
// and nothing is written; full-width digits are stored as ASCII.
TEST_F(MarkerStepTest, TypedRowsAreStoredAsTypedOrRefusedNamingTheField)
{
    namespace keyboard = ui::testing::keyboard;
    frmK_Kyorihyo* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    ScopedModals modals;
    modals.expect<frmK_KyorihyoData>([](frmK_KyorihyoData& w) {
        w.activateWindow();
        keyboard::clickInto(w.txtKasenMei);
        keyboard::type("多摩川");
        struct Case {
            int col;
            const char* typed;
            const char* named;
        };
        const Case cases[] = {
            {1, "No,1", "1 行目の「距離標名」に「,」は使えません"},
            {1, "No𠮷", "1 行目の「距離標名」の「𠮷」は Shift-JIS にない文字"},
            {2, "12,5", "の 「12,5」 は数値として読めません"},
            {2, "1e3", "の 「1e3」 は数値として読めません"},
            {14, ",", "1 行目の「ﾌﾗｸﾞ」に「,」は使えません"},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.named);
            keyboard::clickInto(w.SS1);
            w.SS1->SetActiveCell(1, 1);
            if (c.col != 1) {
                keyboard::type("No.1");
                w.SS1->SetActiveCell(c.col, 1);
            }
            keyboard::type(c.typed);
            ScopedDialogs dialogs;
            dialogs->expectMessage(Answer::OK, "入力エラー", ::testing::HasSubstr(c.named));
            QTest::mouseClick(w.cmdWrite, Qt::LeftButton);
            dialogs->verifyAllUsed();
            EXPECT_TRUE(w.isLoaded());
            EXPECT_TRUE(keyboard::hasFocus(w.SS1));
            EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(site::gs().GenbaFolder) / "K_KyorihyoData.dat"));
            keyboard::press(Qt::Key_Escape);
            w.SS1->ClearRange(1, 1, 14, 1);
        }
        // The river name box takes no mark of its own: it is checked as 書き込み is pressed.
        keyboard::clickInto(w.txtKasenMei);
        keyboard::retypeInto(w.txtKasenMei, "多摩𠮷川");
        {
            ScopedDialogs dialogs;
            dialogs->expectMessage(Answer::OK, "入力エラー", ::testing::HasSubstr("「河川名」の「𠮷」は Shift-JIS にない文字"));
            QTest::mouseClick(w.cmdWrite, Qt::LeftButton);
            dialogs->verifyAllUsed();
        }
        EXPECT_TRUE(keyboard::hasFocus(w.txtKasenMei));
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(site::gs().GenbaFolder) / "K_KyorihyoData.dat"));
        keyboard::retypeInto(w.txtKasenMei, "多摩川");
        keyboard::clickInto(w.SS1);
        w.SS1->SetActiveCell(1, 1);
        keyboard::type("No.1");
        keyboard::press(Qt::Key_Tab);
        keyboard::type("１２．５");
        QTest::mouseClick(w.cmdWrite, Qt::LeftButton);
        EXPECT_FALSE(w.isLoaded());
    });
    menu->cmdKitiData->click();
    ASSERT_EQ(modals.shown().size(), 1u);
    const std::string first = text::toCp932(row(5));
    EXPECT_EQ(first.substr(0, 31), "    1, No.1      ,      12.500,");
}

// The grid takes pile heights from -9999 to 9999, the table's row holds them in 8 columns:
// a height the row would cut into another number (-1234.567 read back as -1234.56) is
// refused at 書き込み naming the marker and the field, the grid keeps what was typed and no
// table is written; -9999 itself loses only zeros and is written.
TEST_F(MarkerStepTest, AHeightTheRowWouldCutIsRefusedNamingTheMarker)
{
    namespace keyboard = ui::testing::keyboard;
    frmK_Kyorihyo* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    ScopedModals modals;
    modals.expect<frmK_KyorihyoData>([](frmK_KyorihyoData& w) {
        w.activateWindow();
        keyboard::clickInto(w.txtKasenMei);
        keyboard::type("多摩川");
        keyboard::clickInto(w.SS1);
        w.SS1->SetActiveCell(1, 1);
        keyboard::type("No.1");
        w.SS1->SetActiveCell(4, 1);
        keyboard::type("-1234.567");
        {
            ScopedDialogs dialogs;
            dialogs->expectMessage(Answer::OK, "ｴﾗｰ",
                                   ::testing::HasSubstr("距離標「No.1」（1 番）の左岸杭高が大きすぎて 8 桁の欄に書けません。"));
            QTest::mouseClick(w.cmdWrite, Qt::LeftButton);
            dialogs->verifyAllUsed();
        }
        EXPECT_TRUE(w.isLoaded());
        EXPECT_EQ(w.SS1->GetText(4, 1), "-1234.567");
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(site::gs().GenbaFolder) / "K_KyorihyoData.dat"));
        w.SS1->ClearRange(4, 1, 4, 1);
        keyboard::clickInto(w.SS1);
        w.SS1->SetActiveCell(4, 1);
        keyboard::type("-9999");
        QTest::mouseClick(w.cmdWrite, Qt::LeftButton);
        EXPECT_FALSE(w.isLoaded());
    });
    menu->cmdKitiData->click();
    ASSERT_EQ(modals.shown().size(), 1u);
    const std::vector<river::MarkerRow> rows = river::readMarkerTable(site::gs().GenbaFolder);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_DOUBLE_EQ(rows[0].LeftPileHeight, -9999);
}

TEST_F(MarkerStepTest, ANewTableIsStartedOnlyAfterTheQuestion)
{
    put(river::kMarkerTableFile, "old\r\n");
    put(river::kStationRecordFile, std::string(216, '\0'));
    frmK_Kyorihyo* menu = openMenu();
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::Cancel, "距離標データ作成", "今までの 「距離標データ」 が失われます。");
        ScopedModals modals;   // nothing opens
        menu->cmdKitiData->click();
        EXPECT_TRUE(modals.shown().empty());
    }
    EXPECT_TRUE(siteHas(river::kMarkerTableFile));
    EXPECT_TRUE(siteHas(river::kStationRecordFile));
    EXPECT_EQ(ui::backColor(menu->SSPanel[1]), 0xFFFF00u);

    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "距離標データ作成");
    ScopedModals modals;
    bool gone = false;
    modals.expect<frmK_KyorihyoData>([&](frmK_KyorihyoData& w) {
        gone = !siteHas(river::kMarkerTableFile) && !siteHas(river::kStationRecordFile);
        w.cmdCAN->click();
    });
    menu->cmdKitiData->click();
    EXPECT_TRUE(gone);
    EXPECT_FALSE(siteHas(river::kMarkerTableFile));   // cancelled: nothing written
}

TEST_F(MarkerStepTest, TheTableIsShownAfterThePrintingHint)
{
    ScopedLauncher launcher;
    frmK_Kyorihyo* menu = openMenu();
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "精度管理表",
                           "距離標データ「出力」上の注意\n\nプリンタ設定で、印刷の向きを「A4横」にしてください。");
    menu->cmdKitiMi->click();
    ASSERT_EQ(launcher.recorder()->launches.size(), 1u);
    EXPECT_EQ(launcher.recorder()->launches[0].arguments.back(), site::gs().GenbaFolder + "K_KyorihyoData.dat");
}

}  // namespace
}  // namespace zv::rivsection::tests
