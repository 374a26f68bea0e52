// The soundings as the surveyor works through them: the step panel's "深 浅 測 量" opens
// the sounding menu, "観測データ 作成" the data menu, and its buttons the entry window for
// a new observation file or for additions; each block written goes into
// "K_SinsenData.dat", and closing the window ends the file.
#include "FaultInjection.h"
#include "frmK_Sinsen.h"
#include "frmK_Sinsen_toOudan.h"
#include "frmK_SinsenDataIn.h"
#include "frmK_SinsenKeisan.h"
#include "frmRivsectionKeisan.h"
#include "river/KyorihyoFile.h"
#include "river/RivsectionKekkaFile.h"
#include "RivsectionFixture.h"
#include "route/bas_RoadsectionDataFile.h"
#include "site/forms/frmKaniGosa.h"
#include "site/Globals.h"
#include "TestFiles.h"
#include "text/Cp932.h"
#include "text/LegacyText.h"
#include "ui/Colors.h"
#include "ui/Grid.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>

#include <functional>
#include <gmock/gmock.h>
#include <optional>

namespace zv::rivsection::tests {
namespace {

using ::testing::HasSubstr;
using ui::Answer;
using ui::testing::ScopedDialogs;

constexpr const char* kData = "K_SinsenData.dat";

class SoundingStepTest : public RivsectionTest {
protected:
    frmK_Sinsen* openMenu()
    {
        panel()->cmdSeido->click();
        return frame->findChild<frmK_Sinsen*>();
    }
    frmK_SinsenData* openDataMenu(frmK_Sinsen* menu)
    {
        menu->cmdData->click();
        return menu->dataMenu();
    }
    // One block from the right bank: the right pile, a sounded point, the left pile.
    static void typeBlock(frmK_SinsenDataIn* w, const char* station)
    {
        w->txtSTA->setText(station);
        w->txtKisyu->setText("AT-G2");
        w->txtName->setText("山田");
        w->OptionR->click();
        w->txtLWP_S->setText("12.5");
        w->txtLWP_H->setText("9.250");
        w->txtRWP_S->setText("48.25");
        w->txtRWP_H->setText("9.300");
        const char* rows[3][5] = {{"RWP", "0", "1.2", "", ""}, {"W", "10", "", "2.5", ""}, {"LWP", "35.75", "", "1.25", ""}};
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 5; ++c)
                w->SS1->SetText(c + 1, r + 1, rows[r][c]);
    }
    void closeEntry(frmK_SinsenDataIn* w)
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::Yes, "深浅測量データの作成", "深浅測量 観測データの作成 を終了しますか ？");
        w->cmdEnd->click();
    }
};

TEST_F(SoundingStepTest, NewFileThenAdditionsGiveOneHeaderAndOneSeparatorBetweenBlocks)
{
    putLines("RivsectionKekka.sav", {"  一級河川 多摩川  ", ",,,,,,,,,** END **"});
    ASSERT_TRUE(panel()->cmdSeido->isEnabled());
    frmK_Sinsen* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->caption(), "深浅測量");
    frmK_SinsenData* data = openDataMenu(menu);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(ui::backColor(menu->SSPanel[1]), 0xFFFF00u);

    data->cmdDataFileIn->click();
    EXPECT_EQ(ui::backColor(data->SSPanel[1]), 0xFF80FFu);
    QPointer<frmK_SinsenDataIn> entry = data->entry();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->txtKasenMei->toPlainText().toStdString(), "一級河川 多摩川");
    EXPECT_FALSE(entry->txtKasenMei->isReadOnly());
    EXPECT_EQ(entry->Combo1->currentText().toStdString(), "晴");
    EXPECT_EQ(entry->Combo2->currentText().toStdString(), "軟風");
    EXPECT_EQ(entry->Combo3->count(), 39);

    typeBlock(entry, "No.1");
    entry->txtDate->setText("2026/04/01");
    entry->txtRWP_S_LostFocus();
    EXPECT_EQ(entry->txt_S->text().toStdString(), "    35.750");
    // The code list gives the whole number of its entry's first two characters.
    entry->SS1->SetActiveCell(1, 2);
    entry->Combo3->setCurrentIndex(2);   // "03:堤防法肩位置"
    entry->Combo3_Click();
    EXPECT_EQ(entry->SS1->GetText(5, 2), "3");
    entry->Combo3->setCurrentIndex(14);  // "16:水面"
    entry->Combo3_Click();
    EXPECT_EQ(entry->SS1->GetText(5, 2), "16");
    entry->cmdWrite->click();
    // The direction is asked again for the next block, and the piles are emptied.
    EXPECT_FALSE(entry->OptionL->isChecked() || entry->OptionR->isChecked());
    EXPECT_TRUE(entry->txtLWP_S->text().isEmpty());
    EXPECT_EQ(entry->txtSTA->text().toStdString(), "No.1");
    EXPECT_TRUE(entry->txtKasenMei->isReadOnly());
    closeEntry(entry);
    EXPECT_TRUE(!entry || !entry->isLoaded());

    std::vector<std::string> file = lines(kData);
    ASSERT_EQ(file.size(), 14u);
    EXPECT_EQ(file[0], "       ※※  深浅測量 観測データ作成  ※※     [ K_SinsenData.dat ]");
    EXPECT_EQ(file[1], "作業名 ： 河川横断の作業");
    EXPECT_EQ(file[2], "河川名 ： 一級河川 多摩川");
    EXPECT_EQ(file[4], "Le1, No.1      ,2026/04/01,AT-G2     ,          ,山田      ,");
    EXPECT_EQ(file[8], "Le3,");
    EXPECT_EQ(file[9], "Le4, RWP       ,     0.000,     1.200,          ,          ,");
    EXPECT_EQ(file[10], "LeR, W         ,    10.000,          ,     2.500, 16       ,");
    EXPECT_EQ(file[13], "End,,,,,,,,*** DATA END ***");

    // Additions: the end line goes, the river name is the file's and stays, two blocks
    // in one opening are split by one separator.
    data->cmdDataAppend->click();
    entry = data->entry();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->txtKasenMei->toPlainText().toStdString(), "一級河川 多摩川");
    EXPECT_TRUE(entry->txtKasenMei->isReadOnly());
    typeBlock(entry, "No.2");
    entry->cmdWrite->click();
    typeBlock(entry, "No.3");
    entry->cmdWrite->click();
    closeEntry(entry);
    file = lines(kData);
    ASSERT_EQ(file.size(), 13u + 8 + 1 + 8 + 2);
    EXPECT_EQ(file[12], file[3]);
    EXPECT_EQ(file[13].substr(0, 10), "Le1, No.2 ");
    EXPECT_EQ(file[21], file[3]);
    EXPECT_EQ(file[22].substr(0, 10), "Le1, No.3 ");
    EXPECT_EQ(file[30], file[3]);
    EXPECT_EQ(file[31], "End,,,,,,,,*** DATA END ***");
    EXPECT_EQ(std::count(file.begin(), file.end(), file[0]), 1);

    // The additions above left the header marked as written; a new file asked for and
    // cancelled clears the mark, keeps the data and opens no entry window.
    ASSERT_EQ(site::gs().HeaderWritten, 1);
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::Cancel, "深浅測量データ作成", "今までの 深浅測量 観測データが失われます。");
        data->cmdDataFileIn->click();
    }
    EXPECT_EQ(data->entry(), nullptr);
    EXPECT_EQ(site::gs().HeaderWritten, 0);
    EXPECT_EQ(lines(kData), file);

    QPointer<frmK_Sinsen> alive(menu);
    menu->cmdEnd->click();
    EXPECT_TRUE(!alive || !alive->isLoaded());
    EXPECT_EQ(site::gs().SurveyKind, 0);
    EXPECT_EQ(site::gs().ViewKind, 0);
}

TEST_F(SoundingStepTest, ClosingWithNothingWrittenLeavesNoFile)
{
    frmK_SinsenData* data = openDataMenu(openMenu());
    ASSERT_NE(data, nullptr);
    data->cmdDataFileIn->click();
    frmK_SinsenDataIn* entry = data->entry();
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->txtKasenMei->toPlainText().isEmpty());
    {
        // Answered No, the window stays with what was typed.
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::No, "深浅測量データの作成", HasSubstr("終了しますか"));
        entry->cmdEnd->click();
    }
    ASSERT_EQ(data->entry(), entry);
    closeEntry(entry);
    EXPECT_FALSE(siteHas(kData));
}

TEST_F(SoundingStepTest, AdditionsWithoutAFileStartANewFileWithItsHeader)
{
    frmK_SinsenData* data = openDataMenu(openMenu());
    ASSERT_NE(data, nullptr);
    data->cmdDataAppend->click();
    frmK_SinsenDataIn* entry = data->entry();
    ASSERT_NE(entry, nullptr);
    entry->txtKasenMei->setPlainText("二級河川");
    typeBlock(entry, "No.1");
    entry->cmdWrite->click();
    closeEntry(entry);
    const std::vector<std::string> file = lines(kData);
    ASSERT_EQ(file.size(), 14u);
    EXPECT_EQ(file[0], "       ※※  深浅測量 観測データ作成  ※※     [ K_SinsenData.dat ]");
    EXPECT_EQ(file[2], "河川名 ： 二級河川");
}

TEST_F(SoundingStepTest, ARiverNameTheFileCannotHoldIsRefusedNamingIt)
{
    namespace keyboard = ui::testing::keyboard;
    frmK_SinsenData* data = openDataMenu(openMenu());
    ASSERT_NE(data, nullptr);
    data->cmdDataAppend->click();
    frmK_SinsenDataIn* entry = data->entry();
    ASSERT_NE(entry, nullptr);
    typeBlock(entry, "No.1");
    keyboard::clickInto(entry->txtKasenMei);
    keyboard::retypeInto(entry->txtKasenMei, "二級𠮷川");
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr("「河川名」の「𠮷」は Shift-JIS にない文字"));
        entry->cmdWrite->click();
    }
    EXPECT_FALSE(siteHas(kData));
    EXPECT_TRUE(keyboard::hasFocus(entry->txtKasenMei));
    keyboard::retypeInto(entry->txtKasenMei, "二級吉川");
    entry->cmdWrite->click();
    closeEntry(entry);
    EXPECT_EQ(lines(kData)[2], "河川名 ： 二級吉川");
}

// The boxes and lists of a block typed as the surveyor types them, then 書き込み: a comma,
// a character the file cannot hold, an entry longer than its field, and a pile value that
// is no number of its field are refused naming the box, and nothing is written; a pile
// typed in full-width digits is stored as its ASCII reading.
TEST_F(SoundingStepTest, TypedEntriesAreStoredAsTypedOrRefusedNamingTheField)
{
    namespace keyboard = ui::testing::keyboard;
    frmK_SinsenData* data = openDataMenu(openMenu());
    ASSERT_NE(data, nullptr);
    data->cmdDataAppend->click();
    frmK_SinsenDataIn* entry = data->entry();
    ASSERT_NE(entry, nullptr);
    typeBlock(entry, "No.1");
    keyboard::clickInto(entry->txtKasenMei);
    keyboard::retypeInto(entry->txtKasenMei, "二級河川");
    struct Case {
        QWidget* box;
        const char* typed;
        const char* named;
        const char* restored;  // what the box held before
    };
    const Case cases[] = {
        {entry->txtSTA, "No.1,2", "「測点」に「,」は使えません", "No.1"},
        {entry->txtSTA, "測点一二三四五", "「測点」の 「測点一二三四五」 は長すぎて、ファイルの項目に入りきりません。\n\n半角 10 文字", "No.1"},
        {entry->txtDate, "2026/04/01x", "「年月日」の 「2026/04/01x」 は長すぎて、ファイルの項目に入りきりません。\n\n10 文字以内", "2026/04/01"},
        {entry->txtKisyu, "AT𠮷", "「機種」の「𠮷」は Shift-JIS にない文字", "AT-G2"},
        {entry->txtKikai, "No,5", "「器械番号」に「,」は使えません", ""},
        {entry->txtName, "山田太郎次郎", "「観測者」の 「山田太郎次郎」 は長すぎて", "山田"},
        {entry->Combo1, "晴,曇", "「天候」に「,」は使えません", "晴"},
        {entry->Combo2, "やや強い北風", "「風力」の 「やや強い北風」 は長すぎて", "軟風"},
        {entry->txtLWP_S, "12a", "「左岸水際杭の距離」の 「12a」 は数値として読めません。", "12.5"},
        {entry->txtLWP_H, "9.2505", "「左岸水際杭の標高」の 「9.2505」 は小数以下 3 桁までで入力してください。", "9.250"},
        {entry->txtRWP_S, "1e3", "「右岸水際杭の距離」の 「1e3」 は数値として読めません。", "48.25"},
        {entry->txtRWP_H, "9,3", "「右岸水際杭の標高」の 「9,3」", "9.300"},
        {entry->txtKasenMei, "一級河川第一二三四五六七八九十号支川", "「河川名」の 「一級河川第一二三四五六七八九十号支川」 は長すぎて", "二級河川"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        keyboard::clickInto(c.box);
        keyboard::retypeInto(c.box, c.typed);
        {
            ScopedDialogs dialogs;
            dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr(c.named));
            QTest::mouseClick(entry->cmdWrite, Qt::LeftButton);
            QApplication::processEvents();
        }
        EXPECT_FALSE(siteHas(kData));
        EXPECT_TRUE(keyboard::hasFocus(c.box));
        keyboard::retypeInto(c.box, c.restored);
    }
    keyboard::clickInto(entry->txtLWP_S);
    keyboard::retypeInto(entry->txtLWP_S, "１２．５");
    keyboard::clickInto(entry->txtDate);
    keyboard::retypeInto(entry->txtDate, "2026/04/01");
    QTest::mouseClick(entry->cmdWrite, Qt::LeftButton);
    QApplication::processEvents();
    closeEntry(entry);
    const std::vector<std::string> file = lines(kData);
    ASSERT_GE(file.size(), 8u);
    EXPECT_EQ(file[2], "河川名 ： 二級河川");
    EXPECT_EQ(file[4], "Le1, No.1      ,2026/04/01,AT-G2     ,          ,山田      ,");
    EXPECT_EQ(file[6], "Le2, 左岸水際杭,    12.500,     9.250,          ,          ,");
}

TEST_F(SoundingStepTest, AnUnreadableFileIsSetAsideAndTheNewBlockGetsAHeader)
{
    putLines(kData, {"       ※※  深浅測量", "作業名 ： 古い作業"});
    frmK_SinsenData* data = openDataMenu(openMenu());
    ASSERT_NE(data, nullptr);
    frmK_SinsenDataIn* entry = nullptr;
    {
        ScopedDialogs dialogs;
        // One box: the refusal, and where the unreadable file was kept.
        dialogs->expectMessage(Answer::OK, ::testing::_,
                               ::testing::AllOf(HasSubstr("K_SinsenData.dat の 2 行目を読めません。（見出しの途中でファイルが終わっています）"),
                                                HasSubstr("読めないファイルは K_SinsenData.dat.1 として残しました。")));
        data->cmdDataAppend->click();
        entry = data->entry();
    }
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(lines("K_SinsenData.dat.1"), (std::vector<std::string>{"       ※※  深浅測量", "作業名 ： 古い作業"}));
    EXPECT_FALSE(siteHas(kData));
    entry->txtKasenMei->setPlainText("三級河川");
    typeBlock(entry, "No.1");
    entry->cmdWrite->click();
    closeEntry(entry);
    const std::vector<std::string> file = lines(kData);
    ASSERT_EQ(file.size(), 14u);
    EXPECT_EQ(file[2], "河川名 ： 三級河川");

    // A second unreadable file goes beside the first, which stays as it was kept, and the
    // box names the new place.
    putLines(kData, {"       ※※  深浅測量"});
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, ::testing::_, HasSubstr("読めないファイルは K_SinsenData.dat.2 として残しました。"));
        data->cmdDataAppend->click();
        entry = data->entry();
    }
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(lines("K_SinsenData.dat.2"), (std::vector<std::string>{"       ※※  深浅測量"}));
    EXPECT_EQ(lines("K_SinsenData.dat.1"), (std::vector<std::string>{"       ※※  深浅測量", "作業名 ： 古い作業"}));
    closeEntry(entry);
}

TEST_F(SoundingStepTest, AMissingEntryIsAskedForAndNothingIsWritten)
{
    frmK_SinsenData* data = openDataMenu(openMenu());
    ASSERT_NE(data, nullptr);
    data->cmdDataFileIn->click();
    frmK_SinsenDataIn* entry = data->entry();
    ASSERT_NE(entry, nullptr);
    typeBlock(entry, "No.1");
    struct Case {
        QLineEdit* box;
        const char* message;
    } cases[] = {{entry->txtSTA, "測点名を入力してください。"},
                 {entry->txtDate, "測量年月日を入力してください。"},
                 {entry->txtLWP_S, "左岸水際杭距離を入力してください。"},
                 {entry->txtLWP_H, "左岸水際杭標高を入力してください。"},
                 {entry->txtRWP_S, "右岸水際杭距離を入力してください。"},
                 {entry->txtRWP_H, "右岸水際杭標高を入力してください。"}};
    for (const Case& c : cases) {
        const QString kept = c.box->text();
        c.box->setText("  ");
        {
            ScopedDialogs dialogs;
            dialogs->expectMessage(Answer::OK, "観測データ", c.message);
            entry->cmdWrite->click();
        }
        c.box->setText(kept);
        EXPECT_FALSE(siteHas(kData)) << c.message;
    }
    closeEntry(entry);
    EXPECT_FALSE(siteHas(kData));
}

// The soundings end at the first row whose name, distance and sights are all blank: a
// code alone there, or a row typed below it, is refused naming the row and the columns,
// and nothing is written.
TEST_F(SoundingStepTest, ARowLeftOutBelowTheFirstEmptyRowIsRefused)
{
    frmK_SinsenData* data = openDataMenu(openMenu());
    ASSERT_NE(data, nullptr);
    data->cmdDataFileIn->click();
    frmK_SinsenDataIn* entry = data->entry();
    ASSERT_NE(entry, nullptr);
    typeBlock(entry, "No.1");
    const std::pair<int, const char*> cases[] = {{5, "3"}, {1, "X"}};
    for (const auto& [col, text] : cases) {
        SCOPED_TRACE(text);
        entry->SS1->SetText(col, 5, text);
        {
            ScopedDialogs dialogs;
            dialogs->expectMessage(Answer::OK, "入力エラー", ::testing::HasSubstr("4 行目の「" + entry->SS1->colHeader(1) + "」・「"));
            entry->cmdWrite->click();
        }
        EXPECT_FALSE(siteHas(kData));
        EXPECT_EQ(entry->SS1->ActiveRow(), 4);
        entry->SS1->SetText(col, 5, "");
    }
    closeEntry(entry);
    EXPECT_FALSE(siteHas(kData));
}

// The whole sounding work in the order of the menu: the cross-section calculation gives
// the section with its water-edge piles; the user copies the piles from the results into
// a block observed from the left, calculates, and merges the sounded bed into the section.
TEST_F(SoundingStepTest, EnteredSoundingsAreCalculatedAndMergedIntoTheSection)
{
    namespace df = route::bas_RoadsectionDataFile;
    river::writeMarkerTable(siteFolder(), "河川横断の作業", "一級河川",
                              {{"No.1", {"1200.000", "25.000", "10.350", "10.400", "50.000", "1200.000", "1200.000",
                                         "13.000", "12.500", "850.0", "0.035", "8.000"}, "0"}});
    df::HandConditions c;
    c.station = "No.1";
    c.date = "98/11/03";
    auto row = [](const char* point, const char* vertical, const char* distance, const char* code) {
        const std::string cells[5] = {point, "1.500", vertical, distance, code};
        return df::handRow("TrR", cells);
    };
    std::vector<std::string> obs = df::handHeaderLines(2, "河川横断の作業", "一級河川");
    for (const std::string& l : {df::handTr1("Tr1", c), df::handTr2(c), std::string("Tr3,"),
                                 df::handTr4("LP", "1.500", "0.150"), row("L1WP", "91.0000", "10.000", "0.100"),
                                 row("B", "92.0000", "20.000", ""), row("R1WP", "91.0000", "30.000", "0.100"),
                                 row("RP", "90.0000", "50.000", "0.200"), df::separator("TrE", 59)})
        obs.push_back(l);
    obs.emplace_back(df::kEndLine);
    putLines(df::kRiverHandFile, obs);
    panel()->cmdKeisan->click();
    auto* sectionCalc = frame->findChild<frmRivsectionKeisan*>();
    ASSERT_NE(sectionCalc, nullptr);
    sectionCalc->cmdStart->click();
    ASSERT_EQ(site::gs().AbortFlag, 0);

    // The two water-edge piles as the section results give them.
    struct Pile {
        std::string distance, height;
    } left, right;
    for (const std::string& l : lines("RivsectionKekka.sav")) {
        const auto items = river::commaItems(l);
        if (items.size() != 3)
            continue;
        const std::string code = text::trimmed(items[0]);
        if (code == "12")
            left = {text::trimmed(items[1]), text::trimmed(items[2])};
        if (code == "52")
            right = {text::trimmed(items[1]), text::trimmed(items[2])};
    }
    ASSERT_FALSE(left.distance.empty());
    ASSERT_FALSE(right.distance.empty());
    const double span = text::Val(right.distance) - text::Val(left.distance);
    ASSERT_GT(span, 4.0);

    frmK_Sinsen* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    {
        // Before any observation the calculation is refused.
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "深浅測量計算", HasSubstr("データファイルがありません"));
        menu->cmdSyuusei->click();
    }
    EXPECT_EQ(frame->findChild<frmK_SinsenKeisan*>(), nullptr);
    frmK_SinsenData* data = openDataMenu(menu);
    ASSERT_NE(data, nullptr);
    data->cmdDataFileIn->click();
    frmK_SinsenDataIn* entry = data->entry();
    ASSERT_NE(entry, nullptr);
    entry->txtSTA->setText("No.1");
    entry->txtDate->setText("2026/05/10");
    entry->OptionL->click();
    entry->txtLWP_S->setText(QString::fromStdString(left.distance));
    entry->txtLWP_H->setText(QString::fromStdString(left.height));
    entry->txtRWP_S->setText(QString::fromStdString(right.distance));
    entry->txtRWP_H->setText(QString::fromStdString(right.height));
    // Level from the left pile (back sight 1.000), a water surface 1 m inside each pile
    // read 1.400 on the staff, one sounding of 2.300 in the middle, the right pile.
    const std::string spanText = text::plainNumber(span);
    const std::string inner = text::plainNumber(span - 1);
    const std::string middle = text::plainNumber(span / 2);
    const std::string rows[5][5] = {{"L1WP", "0", "1.000", "", ""},
                                    {"P", "1", "", "1.400", "16"},
                                    {"W", middle, "", "-2.300", ""},
                                    {"P", inner, "", "1.400", "16"},
                                    {"R1WP", spanText, "", "1.000", ""}};
    for (int r = 0; r < 5; ++r)
        for (int col = 0; col < 5; ++col)
            entry->SS1->SetText(col + 1, r + 1, rows[r][col]);
    entry->cmdWrite->click();
    closeEntry(entry);

    menu->cmdSyuusei->click();
    QPointer<frmK_SinsenKeisan> calc = frame->findChild<frmK_SinsenKeisan*>();
    ASSERT_NE(calc, nullptr);
    EXPECT_EQ(calc->caption(), "河川深浅測量 計算");
    EXPECT_EQ(calc->txtKasenMei->toPlainText().toStdString(), "一級河川");
    EXPECT_FALSE(calc->txtKasenMei->isEnabled());
    EXPECT_EQ(calc->txtPage->text().toStdString(), "1");
    // The first page typed: one that is no whole number is refused naming the box and
    // nothing is calculated; one typed full-width is taken as its ASCII reading.
    namespace keyboard = ui::testing::keyboard;
    keyboard::clickInto(calc->txtPage);
    keyboard::retypeInto(calc->txtPage, "7,5");
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "入力エラー", ::testing::HasSubstr("「観測手簿のページ」の 「7,5」"));
        QTest::mouseClick(calc->cmdStart, Qt::LeftButton);
        EXPECT_EQ(dialogs->records().size(), 1u);
    }
    EXPECT_FALSE(siteHas("K_SinsenKeisan.txt"));
    EXPECT_TRUE(keyboard::hasFocus(calc->txtPage));
    keyboard::retypeInto(calc->txtPage, "７");
    calc->cmdStart->click();
    EXPECT_EQ(site::gs().AbortFlag, 0);
    auto* list = frame->findChild<site::forms::frmKaniGosa*>();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->isLoaded());
    const std::vector<std::string> listed = list->lines();
    ASSERT_GE(listed.size(), 3u);
    EXPECT_EQ(listed[listed.size() - 2], " 深浅測量計算が正常終了しました。");
    EXPECT_EQ(lines("K_SinsenKeisan.txt")[1].substr(100), "Page   7");
    // The bed under the sounding: the water level (left pile + 1.000 - 1.400) less 2.300.
    const double bed = text::Val(left.height) + 1.0 - 1.4 - 2.3;
    const std::vector<std::string> sounding = lines("K_SinsenKekka.sav");
    ASSERT_EQ(sounding.size(), 9u);
    EXPECT_EQ(text::trimmed(river::commaItems(sounding[2])[1]), left.distance);
    EXPECT_NEAR(text::Val(river::commaItems(sounding[4])[2]), bed, 0.0005);
    // A second run starts afresh and gives the same results.
    calc->cmdStart->click();
    EXPECT_EQ(list->lines(), listed);
    EXPECT_EQ(lines("K_SinsenKekka.sav"), sounding);
    // A run without its observation file or on a full disk shows one box and leaves the
    // books and the results of this run byte for byte.
    {
        const std::string data = testing_support::fileBytes(sitePath(kData));
        std::optional<testing_support::FileSizeLimit> full;
        const struct {
            const char* what;
            std::function<void()> spoil;
        } cases[] = {
            {"no observation file", [&] { std::filesystem::remove(sitePath(kData)); }},
            {"a full disk", [&] { full.emplace(64); }},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            c.spoil();
            const auto before = testing_support::treeState(siteFolder());
            {
                ScopedDialogs dialogs;
                dialogs->expectMessage(Answer::OK, ::testing::_, ::testing::_);
                calc->cmdStart->click();
                full.reset();
                dialogs->verifyAllUsed();
            }
            EXPECT_NE(site::gs().AbortFlag, 0);
            EXPECT_EQ(testing_support::treeState(siteFolder()), before);
            testing_support::putBytes(sitePath(kData), data);
        }
    }

    // The menu's merge splices the water part between the piles, once.
    menu->cmdGattai->click();
    EXPECT_TRUE(!calc || !calc->isLoaded());
    QPointer<frmK_Sinsen_toOudan> merge = frame->findChild<frmK_Sinsen_toOudan*>();
    ASSERT_NE(merge, nullptr);
    // The merge writes no work name: the box shows the site's and takes no typing.
    {
        namespace keyboard = ui::testing::keyboard;
        const QString work = merge->txtSagyou->toPlainText();
        keyboard::clickInto(merge->txtSagyou);
        keyboard::type("X2");
        EXPECT_EQ(merge->txtSagyou->toPlainText(), work);
    }
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "河川横断結果ファイル作成", HasSubstr("合体作業が終了しました"));
        merge->cmdStart->click();
    }
    const std::vector<std::string> merged = lines("RivsectionKekka.sav");
    const auto pileAt = std::find_if(merged.begin(), merged.end(), [&](const std::string& l) {
        const auto items = river::commaItems(l);
        return items.size() == 3 && text::trimmed(items[0]) == "12";
    });
    ASSERT_NE(pileAt, merged.end());
    ASSERT_LT(pileAt + 3, merged.end());
    for (int i = 1; i <= 3; ++i) {
        const auto got = river::commaItems(*(pileAt + i));
        const auto want = river::commaItems(sounding[static_cast<size_t>(2 + i)]);
        ASSERT_EQ(got.size(), 3u) << i;
        for (size_t k = 0; k < 3; ++k)
            EXPECT_EQ(text::trimmed(got[k]), text::trimmed(want[k])) << i;
    }
    EXPECT_EQ(merged[1].substr(merged[1].size() - 10), "2026.05.10");
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "エラー", HasSubstr("既に「横断＋深浅データ」の合体作業は終了しています。"));
        menu->cmdGattai->click();
    }
}

// A block typed without its water surface: the calculation names the station in a
// critical box and still shows the list, which says what to check; "終了" closes both.
TEST_F(SoundingStepTest, ABlockWithoutItsWaterSurfaceIsADataErrorShownWithTheList)
{
    frmK_Sinsen* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    frmK_SinsenData* data = openDataMenu(menu);
    ASSERT_NE(data, nullptr);
    data->cmdDataFileIn->click();
    frmK_SinsenDataIn* entry = data->entry();
    ASSERT_NE(entry, nullptr);
    typeBlock(entry, "No.7");
    entry->cmdWrite->click();
    closeEntry(entry);

    menu->cmdSyuusei->click();
    QPointer<frmK_SinsenKeisan> calc = frame->findChild<frmK_SinsenKeisan*>();
    ASSERT_NE(calc, nullptr);
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "エラー", "測点名：[ No.7 ] データエラー  計算結果を参照してください。");
        calc->cmdStart->click();
    }
    EXPECT_EQ(site::gs().AbortFlag, 1);
    QPointer<site::forms::frmKaniGosa> list = frame->findChild<site::forms::frmKaniGosa*>();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->isLoaded());
    const std::vector<std::string> listed = list->lines();
    ASSERT_FALSE(listed.empty());
    EXPECT_EQ(listed.back(), " データを、再チェックしてください。");
    EXPECT_NE(std::find(listed.begin(), listed.end(), " [ No.7       ] 水面(ｺｰﾄﾞ:16)の数が"), listed.end());
    // A run that stopped brings none of its files into the site: no results of a block
    // cut short are there for the merge to read.
    for (const char* f : {"K_SinsenKekka.sav", "K_SinsenKeisan.txt", "K_SinsenSeido.sei"})
        EXPECT_FALSE(siteHas(f)) << f;

    calc->cmdEnd->click();
    EXPECT_TRUE(!calc || !calc->isLoaded());
    EXPECT_TRUE(!list || !list->isLoaded());
}

// The merge after a cross-section calculation: offered once, refused after it ran.
TEST_F(SoundingStepTest, TheMergeSplicesTheSoundingsOnceAfterACalculation)
{
    namespace df = route::bas_RoadsectionDataFile;
    river::writeMarkerTable(siteFolder(), "河川横断の作業", "一級河川",
                              {{"No.1", {"1200.000", "25.000", "10.350", "10.400", "50.000", "1200.000", "1200.000",
                                         "13.000", "12.500", "850.0", "0.035", "8.000"}, "0"}});
    df::HandConditions c;
    c.station = "No.1";
    c.date = "98/11/03";
    auto row = [](const char* tag, const char* point, const char* vertical, const char* distance, const char* code) {
        const std::string cells[5] = {point, "1.500", vertical, distance, code};
        return df::handRow(tag, cells);
    };
    std::vector<std::string> obs = df::handHeaderLines(2, "河川横断の作業", "一級河川");
    for (const std::string& l : {df::handTr1("Tr1", c), df::handTr2(c), std::string("Tr3,"),
                                 df::handTr4("LP", "1.500", "0.150"), row("TrR", "A", "90.0000", "10.000", "63"),
                                 row("TrR", "B", "91.0000", "20.000", ""), row("TrR", "C", "90.0000", "30.000", "63"),
                                 row("TrR", "RP", "90.0000", "50.000", "0.200"), df::separator("TrE", 59)})
        obs.push_back(l);
    obs.emplace_back(df::kEndLine);
    putLines(df::kRiverHandFile, obs);
    panel()->cmdKeisan->click();
    auto* calc = frame->findChild<frmRivsectionKeisan*>();
    ASSERT_NE(calc, nullptr);
    calc->cmdStart->click();
    ASSERT_EQ(site::gs().AbortFlag, 0);

    frmK_Sinsen* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->cmdGattai->isEnabled());
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "エラー",
                               "深浅測量結果ファイルがありません。\n\n「深浅測量計算」からやり直してください。");
        menu->cmdGattai->click();
    }
    // A block whose ends are the two area-range points of the section, at 35 and 55 m.
    const std::vector<std::string> section = lines("RivsectionKekka.sav");
    std::string leftEnd, rightEnd;
    for (const std::string& l : section) {
        const auto items = river::commaItems(l);
        if (items.size() == 3 && text::trimmed(items[1]) == "35.000")
            leftEnd = l;
        if (items.size() == 3 && text::trimmed(items[1]) == "55.000")
            rightEnd = l;
    }
    ASSERT_FALSE(leftEnd.empty());
    ASSERT_FALSE(rightEnd.empty());
    putLines("K_SinsenKekka.sav", {"一級河川", "No.1,1200,0,0,0,2026/05/10", leftEnd, " 0, 45.000, 7.500", rightEnd,
                                   "99,          ,", ",,,,,,,,,** END **"});
    menu->cmdGattai->click();
    QPointer<frmK_Sinsen_toOudan> merge = frame->findChild<frmK_Sinsen_toOudan*>();
    ASSERT_NE(merge, nullptr);
    EXPECT_FALSE(merge->cmdOudanSinsenHyouzi->isEnabled());
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "河川横断結果ファイル作成",
                               "河床データの合体作業が終了しました。\n\n「横断面グラフィックス」で確認してください。");
        merge->cmdStart->click();
    }
    EXPECT_FALSE(merge->cmdStart->isEnabled());
    EXPECT_TRUE(merge->cmdOudanSinsenHyouzi->isEnabled());
    const std::vector<std::string> merged = lines("RivsectionKekka.sav");
    ASSERT_EQ(merged.size(), section.size() + 1);
    EXPECT_NE(std::find(merged.begin(), merged.end(), " 0,    45.000,     7.500"), merged.end());
    EXPECT_EQ(merged[1].substr(merged[1].size() - 10), "2026/05/10");
    EXPECT_EQ(lines("Rivsection.sav"), std::vector<std::string>{"\"\""});
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "エラー",
                               "既に「横断＋深浅データ」の合体作業は終了しています。\n\n"
                               "改めて合体作業を行う場合、「河川横断計算」からやり直してください。");
        menu->cmdGattai->click();
    }
    EXPECT_TRUE(!merge || !merge->isLoaded());
    EXPECT_EQ(lines("RivsectionKekka.sav"), merged);
}

TEST_F(SoundingStepTest, AddingToAFileWithABrokenCharacterIsRefusedNamingItsLineAndKeepsTheFile)
{
    // A lead byte without its second byte: cut at its end line and written back, the line
    // would hold a "?" instead.
    const std::string damaged = text::toCp932("       ※※  深浅測量\r\n作業名 ： 古い作業") + "\x82" +
                                text::toCp932("\r\n河川名 ： 一級河川\r\nLeE,-----\r\nEnd,,,,,,,,*** DATA END ***\r\n");
    testing_support::putBytes(siteFolder() / kData, damaged);
    frmK_SinsenData* data = openDataMenu(openMenu());
    ASSERT_NE(data, nullptr);
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "ｴﾗｰ", HasSubstr("K_SinsenData.dat の 2 行目を読めません。"));
        data->cmdDataAppend->click();
    }
    EXPECT_EQ(data->entry(), nullptr);
    EXPECT_EQ(testing_support::fileBytes(siteFolder() / kData), damaged);
}

}  // namespace
}  // namespace zv::rivsection::tests
