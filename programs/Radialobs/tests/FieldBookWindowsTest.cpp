// The field-book conversion driven from the observation data window as a user would:
// the settings window with its new and added runs and its data-error box, and the
// window that shows the printed field books.
#include "bas_Radialobs_Keisan.h"
#include "bas_Radialobs_Syubo.h"
#include "FaultInjection.h"
#include "fieldbook/RadialobsData.h"
#include "frmRadialobs_Syubo.h"
#include "frmRadialobs_SyuboLis.h"
#include "frmRadialobsData.h"
#include "RadialobsFixture.h"
#include "RadialobsState.h"
#include "TestFiles.h"
#include "text/Cp932.h"
#include "ui/Colors.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <filesystem>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>

namespace zv::radialobs::testing {
namespace {

using ::testing::Contains;
using ui::Answer;
using ui::testing::ScopedDialogs;
using ui::testing::ScopedLauncher;

class FieldBookWindowsTest : public RadialobsTest {
protected:
    void writeApa(const std::string& station)
    {
        std::string bytes;
        for (const std::string& l : {"D," + station + ",,1.500,0,x,09:00,10:00,", std::string("E,0,"),
                                    std::string("F,P1,,1.6,x,0.0000,90.3000,123.456,123.458,"),
                                    std::string("F,P2,,1.6,x,45.3020,85.0000,20.1,0,"), std::string("Z,")})
            bytes += text::toCp932(l) + "\r\n";
        text::atomicWrite(sitePath("Zv_RadialobsData.dat"), bytes);
    }
    std::vector<std::string> listLines(QListWidget* list)
    {
        std::vector<std::string> lines;
        for (int i = 0; i < list->count(); ++i)
            lines.push_back(list->item(i)->text().toStdString());
        return lines;
    }
    // The settings window as the data window opens it for the APA model.
    frmRadialobs_Syubo* openSettings(frmRadialobsData& data)
    {
        data.load();
        data.Combo1->setCurrentText(QString::fromStdString("標準ﾌｫｰﾏｯﾄ(APA)"));
        data.Combo1_Click();
        data.cmdSyubo->click();
        return data.settingsWindow();
    }
    RadialobsState state;
};

TEST_F(FieldBookWindowsTest, NewRunThenAddedRunContinueTheBooksAndTheData)
{
    writeApa("S1");
    frmRadialobsData data(state, nullptr);
    frmRadialobs_Syubo* w = openSettings(data);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->txtKisyu->text().toStdString(), "標準ﾌｫｰﾏｯﾄ(APA)");
    EXPECT_FALSE(w->txtKisyu->isEnabled());
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "観測手簿作成", "作成方法を選択してください。");
        w->cmdKaisi->click();
    }
    w->Option1->click();
    EXPECT_EQ(site::gs().DataAppendFlag, 0);
    w->Combo1->setCurrentIndex(1);
    w->txtPage->setText("3");
    // The work name heads the handbook and the data, one line of each: a character they
    // cannot hold, or Enter breaking the line, is refused naming the box, and nothing is made.
    {
        namespace keyboard = ui::testing::keyboard;
        // Typed as at the keyboard: a "\r" is the Enter key, which breaks the box's line.
        const auto typeLines = [](std::string_view s) {
            for (std::size_t at; (at = s.find('\r')) != std::string_view::npos; s.remove_prefix(at + 1)) {
                ui::testing::keyboard::type(s.substr(0, at));
                ui::testing::keyboard::pressEnter();
            }
            ui::testing::keyboard::type(s);
        };
        const std::string work = w->txtSagyou->toPlainText().toStdString();
        for (auto [typed, named] : {std::pair{"放射𠮷", "「作業名」の「𠮷」"}, {"放射\r観測", "「作業名」に改行があります"},
                                    {"放射,観測", "「作業名」に「,」は使えません"}}) {
            keyboard::clickInto(w->txtSagyou);
            keyboard::press(Qt::Key_A, Qt::ControlModifier);
            typeLines(typed);
            ScopedDialogs dialogs;
            dialogs->expectMessage(Answer::OK, "入力エラー", ::testing::HasSubstr(named));
            w->cmdKaisi->click();
            EXPECT_TRUE(w->cmdKaisi->isEnabled()) << typed;
            EXPECT_TRUE(keyboard::hasFocus(w->txtSagyou)) << typed;
            EXPECT_FALSE(std::filesystem::exists(sitePath(bas_Radialobs_Syubo::kPageFile))) << typed;
        }
        // A work name pasted so long that its line passes what the readers of the data file
        // take is refused the same way.
        {
            QApplication::clipboard()->setText(QString(fieldbook::kRadialobsWorkNameMaxChars + 1, u'測'));
            keyboard::press(Qt::Key_A, Qt::ControlModifier);
            keyboard::press(Qt::Key_V, Qt::ControlModifier);
            ScopedDialogs dialogs;
            dialogs->expectMessage(Answer::OK, "入力エラー",
                                   ::testing::AllOf(::testing::HasSubstr("「作業名」の 「測測"),
                                                    ::testing::HasSubstr("は長すぎて"),
                                                    ::testing::HasSubstr(std::to_string(fieldbook::kRadialobsWorkNameMaxChars) +
                                                                         " 文字以内")));
            w->cmdKaisi->click();
            EXPECT_TRUE(keyboard::hasFocus(w->txtSagyou));
            EXPECT_FALSE(std::filesystem::exists(sitePath(bas_Radialobs_Syubo::kPageFile)));
        }
        keyboard::press(Qt::Key_A, Qt::ControlModifier);
        keyboard::type(work);
    }
    w->cmdKaisi->click();
    EXPECT_EQ(site::gs().AbortFlag, 0);
    EXPECT_EQ(w->Label5->text().toStdString(), "観　測　結　果");
    EXPECT_THAT(listLines(w->List1), Contains(" 測点 [ S1         ]   2点 処理終了"));
    EXPECT_FALSE(w->cmdKaisi->isEnabled());
    EXPECT_FALSE(w->Option1->isEnabled());
    EXPECT_EQ(siteLines(bas_Radialobs_Syubo::kPageFile), std::vector<std::string>{"現　況　点,4,4"});

    writeApa("S2");
    w->Option2->click();
    EXPECT_EQ(site::gs().DataAppendFlag, 1);
    EXPECT_EQ(w->txtPage->text().toStdString(), "4");
    EXPECT_EQ(w->Combo1->currentText().toStdString(), "現　況　点");
    EXPECT_FALSE(w->Combo1->isEnabled());
    ASSERT_TRUE(w->cmdKaisi->isEnabled());
    w->cmdKaisi->click();
    EXPECT_EQ(site::gs().AbortFlag, 0);
    // The books hold the stations of this run only; the data file both.
    const auto book = siteLines(bas_Radialobs_Syubo::kSyuboFile);
    EXPECT_EQ(book.at(0), std::string(100, ' ') + "Page   4");
    const auto stations = fieldbook::readRadialobsData(siteFolder()).stations;
    ASSERT_EQ(stations.size(), 2u);
    EXPECT_EQ(stations[1].name, "S2");
    EXPECT_EQ(siteLines(bas_Radialobs_Syubo::kPageFile), std::vector<std::string>{"現　況　点,5,5"});
}

// The first page and the work name typed as a surveyor types them, then 作成開始: a page
// that is no whole number (a comma, a letter, beyond 16 bits) or a work name the books
// cannot hold is refused naming the box and nothing is written; a page typed full-width is
// taken as its ASCII reading.
TEST_F(FieldBookWindowsTest, ATypedPageOrWorkNameTheBooksCannotHoldIsRefusedNamingTheBox)
{
    namespace keyboard = ui::testing::keyboard;
    writeApa("S1");
    frmRadialobsData data(state, nullptr);
    frmRadialobs_Syubo* w = openSettings(data);
    ASSERT_NE(w, nullptr);
    w->show();
    w->Option1->click();
    w->Combo1->setCurrentIndex(1);
    const auto refused = [&](QWidget* box, const std::string& named) {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "入力エラー", ::testing::HasSubstr(named));
        QTest::mouseClick(w->cmdKaisi, Qt::LeftButton);
        EXPECT_EQ(dialogs->records().size(), 1u);
        EXPECT_FALSE(std::filesystem::exists(sitePath(bas_Radialobs_Syubo::kSyuboFile)));
        EXPECT_FALSE(std::filesystem::exists(sitePath(bas_Radialobs_Syubo::kPageFile)));
        EXPECT_TRUE(keyboard::hasFocus(box));
    };
    for (const char* typed : {"3,5", "3a", "40000"}) {
        SCOPED_TRACE(typed);
        keyboard::clickInto(w->txtPage);
        keyboard::retypeInto(w->txtPage, typed);
        refused(w->txtPage, std::string("「手簿のページ」の 「") + typed);
    }
    keyboard::retypeInto(w->txtPage, "３");
    keyboard::clickInto(w->txtSagyou);
    keyboard::type("𠮷田");
    refused(w->txtSagyou, "「作業名」の「𠮷」");
    keyboard::clickInto(w->txtSagyou);
    keyboard::press(Qt::Key_A, Qt::ControlModifier);
    keyboard::type("吉田");
    QTest::mouseClick(w->cmdKaisi, Qt::LeftButton);
    EXPECT_EQ(site::gs().AbortFlag, 0);
    EXPECT_THAT(siteLines(bas_Radialobs_Syubo::kSyuboFile), Contains(std::string(100, ' ') + "Page   3"));
    EXPECT_EQ(siteLines(bas_Radialobs_Syubo::kPageFile), std::vector<std::string>{"現　況　点,4,4"});
}

// The title heads the books and goes to the data and page files, all CP932: "𠮷" typed
// into its list would be printed and stored as "?", so it is refused naming the list and
// nothing is written.
TEST_F(FieldBookWindowsTest, ATitleTheBooksCannotHoldIsRefusedNamingTheList)
{
    namespace keyboard = ui::testing::keyboard;
    writeApa("S1");
    frmRadialobsData data(state, nullptr);
    frmRadialobs_Syubo* w = openSettings(data);
    ASSERT_NE(w, nullptr);
    w->show();
    w->Option1->click();
    keyboard::clickInto(w->txtPage);
    keyboard::retypeInto(w->txtPage, "1");
    keyboard::clickInto(w->Combo1);
    keyboard::retypeInto(w->Combo1->lineEdit(), "𠮷田の放射");
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "入力エラー", ::testing::HasSubstr("「計算簿のタイトル名」の「𠮷」"));
        QTest::mouseClick(w->cmdKaisi, Qt::LeftButton);
        EXPECT_EQ(dialogs->records().size(), 1u);
    }
    EXPECT_FALSE(std::filesystem::exists(sitePath(bas_Radialobs_Syubo::kSyuboFile)));
    EXPECT_FALSE(std::filesystem::exists(sitePath(bas_Radialobs_Syubo::kPageFile)));
    EXPECT_TRUE(keyboard::hasFocus(w->Combo1->lineEdit()) || keyboard::hasFocus(w->Combo1));
    keyboard::retypeInto(w->Combo1->lineEdit(), "吉田の放射");
    QTest::mouseClick(w->cmdKaisi, Qt::LeftButton);
    EXPECT_EQ(site::gs().AbortFlag, 0);
    const auto pages = siteLines(bas_Radialobs_Syubo::kPageFile);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_THAT(pages[0], ::testing::StartsWith("吉田の放射,"));
}

TEST_F(FieldBookWindowsTest, MissingRawFileShowsTheDataErrorAndKeepsTheStartButton)
{
    frmRadialobsData data(state, nullptr);
    frmRadialobs_Syubo* w = openSettings(data);
    ASSERT_NE(w, nullptr);
    w->Option1->click();
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "観測データファイル作成", "測 点：   データエラー 観測結果を参照してください。");
    w->cmdKaisi->click();
    EXPECT_EQ(site::gs().AbortFlag, 1);
    EXPECT_TRUE(w->cmdKaisi->isEnabled());
    EXPECT_THAT(listLines(w->List1), Contains("「観測生データ」をチェックしてください。"));
    EXPECT_FALSE(siteHas(bas_Radialobs_Syubo::kSyubo2File));
    EXPECT_FALSE(siteHas(bas_Radialobs_Syubo::kPageFile));
}

// A conversion that stops, on a raw file that is gone, a data error after a completed
// station, an angle the angle conversion cannot hold or a full disk, shows one box and
// leaves the books, the data file and the page file of the run before, and the books of
// the calculation, byte for byte.
TEST_F(FieldBookWindowsTest, AConversionThatStopsLeavesTheFilesOfTheRunBefore)
{
    writeApa("S1");
    frmRadialobsData data(state, nullptr);
    frmRadialobs_Syubo* w = openSettings(data);
    ASSERT_NE(w, nullptr);
    w->Option1->click();
    w->cmdKaisi->click();
    ASSERT_EQ(site::gs().AbortFlag, 0);
    text::atomicWriteLines(sitePath(bas_Radialobs_Keisan::kCheckBookFile), {"check book"});
    const std::string raw = testing_support::fileBytes(sitePath("Zv_RadialobsData.dat"));
    const auto sound = testing_support::treeState(siteFolder());

    std::optional<testing_support::FileSizeLimit> full;
    const struct {
        const char* what;
        std::function<void()> spoil;
        const char* title;
        ::testing::Matcher<const std::string&> box;
    } cases[] = {
        {"no raw file", [&] { std::filesystem::remove(sitePath("Zv_RadialobsData.dat")); }, "観測データファイル作成",
         ::testing::HasSubstr("データエラー")},
        {"a full disk", [&] { full.emplace(64); }, "ｴﾗｰ", ::testing::HasSubstr("ディスクの空き容量が不足しています。")},
        {"a data error after a station",
         [&] {
             // A second station of more sights than a station may hold follows the sound one.
             std::string bytes = raw.substr(0, raw.rfind("Z,")) + "D,S2,,1.500,0,x,09:00,10:00,\r\nE,0,\r\n";
             for (int i = 1; i <= 1001; ++i)
                 bytes += "F,P" + std::to_string(i) + ",,1.6,x,0.0000,90.3000,10.000,10.000,\r\n";
             testing_support::putBytes(sitePath("Zv_RadialobsData.dat"), bytes + "Z,\r\n");
         },
         "観測データファイル作成", ::testing::HasSubstr("データエラー")},
        {"an angle beyond the angle conversion",
         [&] {
             std::string bytes = raw;
             bytes.replace(bytes.find("45.3020"), 7, "40000.0000");
             testing_support::putBytes(sitePath("Zv_RadialobsData.dat"), bytes);
         },
         "観測データファイル作成",
         ::testing::HasSubstr("Zv_RadialobsData.dat の 4 行目を読めません。（6 番目の項目「40000.0000」が角度の範囲を超えています）")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const bool added : {false, true}) {
            // A settings window of its own for each run, as the data window opens it.
            frmRadialobsData again(state, nullptr);
            frmRadialobs_Syubo* run = openSettings(again);
            ASSERT_NE(run, nullptr);
            (added ? run->Option2 : run->Option1)->click();
            c.spoil();
            ScopedDialogs dialogs;
            dialogs->expectMessage(Answer::OK, c.title, c.box);
            run->cmdKaisi->click();
            full.reset();
            dialogs->verifyAllUsed();
            EXPECT_EQ(site::gs().AbortFlag, 1);
            auto expected = sound, now = testing_support::treeState(siteFolder());
            expected.erase("Zv_RadialobsData.dat");
            now.erase("Zv_RadialobsData.dat");
            EXPECT_EQ(now, expected) << (added ? "added" : "new");
            testing_support::putBytes(sitePath("Zv_RadialobsData.dat"), raw);
        }
    }
}

TEST_F(FieldBookWindowsTest, BookListShowsEachBookReadOnly)
{
    writeApa("S1");
    bas_Radialobs_Syubo::ConversionOptions o;
    o.siteFolder = siteFolder();
    o.model = "標準ﾌｫｰﾏｯﾄ(APA)";
    int lineNo = 0;
    ASSERT_TRUE(bas_Radialobs_Syubo::ConvertFieldBook(o, lineNo).ok);
    frmRadialobsData data(state, nullptr);
    data.load();
    data.cmdSyuboMi->click();
    frmRadialobs_SyuboLis* list = data.bookList();
    ASSERT_NE(list, nullptr);
    ScopedLauncher launcher;
    list->cmdIppan->click();
    EXPECT_EQ(ui::backColor(list->SSPanel2), 0xFF80FFu);
    ASSERT_EQ(launcher.recorder()->launches.size(), 1u);
    EXPECT_EQ(launcher.recorder()->launches[0].arguments.back(), (siteFolder() / "Radialobs_Syubo2.txt").string());
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(sitePath("Radialobs_Syubo2.txt")).permissions() & perms::owner_write, perms::none);
    // Another step of the data window closes the list.
    data.Combo1->setCurrentText(QString::fromStdString("標準ﾌｫｰﾏｯﾄ(APA)"));
    data.Combo1_Click();
    data.cmdSyubo->click();
    EXPECT_EQ(data.bookList(), nullptr);
    ASSERT_NE(data.settingsWindow(), nullptr);
    // The start button replaces the read-only books of the last run.
    data.settingsWindow()->Option1->click();
    data.settingsWindow()->cmdKaisi->click();
    EXPECT_EQ(site::gs().AbortFlag, 0);
    EXPECT_NE(std::filesystem::status(sitePath("Radialobs_Syubo2.txt")).permissions() & perms::owner_write, perms::none);
}

}  // namespace
}  // namespace zv::radialobs::testing
