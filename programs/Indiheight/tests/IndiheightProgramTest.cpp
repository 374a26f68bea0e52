// The indirect levelling program clicked as a user does: the frame and its step panel
// with the data-file checks of the computation, the observation-data menu (model before
// anything is lost, conversion into the list, a conversion that stops leaving the file
// before, append that starts a missing file, each write replacing the file whole with its
// end line, a new file that replaces the old one only with its first route), the
// hand entry (set-ups, rows below a gap, 74-byte rows, Enter, the close that leaves no
// empty file) and the results list with its read-only books.
#include "FaultInjection.h"
#include "fieldbook/forms/frmT_NamaDataLis.h"
#include "frmIndiheight.h"
#include "frmIndiheightData.h"
#include "frmIndiheightDataIn.h"
#include "frmIndiheightKekkaLis.h"
#include "HostileFiles.h"
#include "IndiheightBooks.h"
#include "IndiheightDataFile.h"
#include "IndiheightKititenFile.h"
#include "MDIIndiheight.h"
#include "ProgramSiteFixture.h"
#include "site/forms/frmKaniGosa.h"
#include "site/Globals.h"
#include "TestFiles.h"
#include "text/Cp932.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/Grid.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zv::indiheight::program_tests {
namespace {

namespace keyboard = zv::ui::testing::keyboard;

using ::testing::Contains;
using ::testing::ElementsAre;
using ui::Answer;
using ui::testing::ScopedDialogs;
using ui::testing::ScopedLauncher;
using ui::testing::ScopedModals;

const std::string kMenu = "間接水準データ作成";
using bas_IndiheightKeisan::kKekkaCsv;
using bas_IndiheightKeisan::kKeisanFile;
using bas_IndiheightKeisan::kSeikaFile;
using bas_IndiheightKeisan::kSyuboFile;

class IndiheightProgram : public testing_support::ProgramSiteFixture<MDIIndiheight> {
protected:
    IndiheightProgram() : ProgramSiteFixture(9, "水準作業") {}

    frmIndiheight& panel()
    {
        EXPECT_NE(frame->menu(), nullptr);
        return *frame->menu();
    }
    frmIndiheightData& dataMenu()
    {
        panel().cmdData->click();
        EXPECT_NE(panel().dataMenu(), nullptr);
        return *panel().dataMenu();
    }
    // The append button on a site without observation file: the window starts a new file.
    frmIndiheightDataIn& entry()
    {
        frmIndiheightData& menu = dataMenu();
        menu.cmdDataAppend->click();
        EXPECT_NE(menu.entryWindow(), nullptr);
        return *menu.entryWindow();
    }
    void observe(frmIndiheightDataIn& w, int row, const std::string& instrument, const std::string& target)
    {
        ASSERT_TRUE(w.SS1->enterText(1, row, instrument));
        ASSERT_TRUE(w.SS1->enterText(2, row, target));
        ASSERT_TRUE(w.SS1->enterText(3, row, "35.0423"));
        ASSERT_TRUE(w.SS1->enterText(4, row, "90"));
        ASSERT_TRUE(w.SS1->enterText(5, row, "1.5"));
        ASSERT_TRUE(w.SS1->enterText(6, row, "25.25"));
    }
    void close(frmIndiheightDataIn& w)
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::Yes, "間接水準データ作成", "間接水準データ作成 を終了しますか ？");
        w.cmdEnd->click();
    }
    bool siteHas(const std::string& name) const { return std::filesystem::exists(siteFolder() / name); }
    bool writable(const std::string& name) const
    {
        using std::filesystem::perms;
        return (std::filesystem::status(siteFolder() / name).permissions() & perms::owner_write) != perms::none;
    }
};

TEST_F(IndiheightProgram, ComputationNeedsTheObservationFileFirst)
{
    EXPECT_EQ(frame->caption(), "間接水準測量  " + site::gs().GenbaFolder);
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "間接水準計算",
                           "観測データファイルが有りません。\n\n「観測データ作成」からやり直してください。");
    panel().cmdKeisan->click();
    EXPECT_EQ(dialogs->records().size(), 1u);
    EXPECT_EQ(panel().computation(), nullptr);
    EXPECT_EQ(ui::backColor(panel().SSPanel[3]), 0x00FF00u);

    putLines(kDataFile, {bannerLine(), workNameLine("水準作業"), endLine(0)});
    dialogs->expectMessage(Answer::OK, "間接水準計算",
                           "既知点データファイルが有りません。\n\n「既知点データ作成」からやり直してください。");
    panel().cmdKeisan->click();
    EXPECT_EQ(panel().computation(), nullptr);
    putLines(kKititenFile, {"a", "b", "    0,"});
    panel().cmdKeisan->click();
    EXPECT_NE(panel().computation(), nullptr);
    panel().cmdData->click();   // another step closes it
    EXPECT_EQ(panel().computation(), nullptr);
}

TEST_F(IndiheightProgram, ConversionChecksTheModelBeforeTheOldFileGoes)
{
    putLines(kDataFile, {bannerLine(), workNameLine("旧"), "old"});
    putLines("Zv_TSLData.dat", {"B,A,GF,1,OBS,2024/1/5,", "C,1,2,20,1013,10,1,", "D,T1,", "E,",
                                "F,BM1,,1.5,,10.0,90.0,25.0,"});
    frmIndiheightData& menu = dataMenu();
    EXPECT_EQ(menu.Combo1->count(), 8);
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, kMenu, "電子野帳の機種を選択してください。");
    menu.cmdSyubo->click();
    EXPECT_EQ(lines(kDataFile).back(), "old");

    menu.Combo1->setCurrentIndex(menu.Combo1->findText("標準ﾌｫｰﾏｯﾄ(APA)"));
    menu.Combo1_Click();
    dialogs->expectMessage(Answer::OK, kMenu, "今までの 間接水準データが失われます。");
    menu.cmdSyubo->click();
    const auto written = lines(kDataFile);
    ASSERT_EQ(written.size(), 9u);
    EXPECT_EQ(written[6], "    4, T1        , BM1       ,   10.0000,   90.0000,     1.500,    25.000,");
    ASSERT_NE(menu.resultList(), nullptr);
    EXPECT_EQ(menu.resultList()->caption(), kMenu);
    EXPECT_THAT(menu.resultList()->lines(), Contains(" 観測データファイル作成が正常終了しました。"));
}

// A conversion that stops -- a raw book with a damaged row, none there, a disk without
// room for the new file -- shows one box after the question and leaves the site as the
// sound conversion before left it: the observation file byte for byte.
TEST_F(IndiheightProgram, AConversionThatStopsLeavesTheSiteOfTheRunBefore)
{
    const std::string raw = "Zv_TSLData.dat";
    putLines(raw, {"B,A,GF,1,OBS,2024/1/5,", "C,1,2,20,1013,10,1,", "D,T1,", "E,", "F,BM1,,1.5,,10.0,90.0,25.0,",
                   "F,No.1,,1.5,,12.0,90.0,25.0,", "D,T2,", "F,BM2,,1.6,,14.0,90.0,30.0,"});
    const std::string good = testing_support::fileBytes(siteFolder() / raw);
    frmIndiheightData& menu = dataMenu();
    menu.Combo1->setCurrentIndex(menu.Combo1->findText("標準ﾌｫｰﾏｯﾄ(APA)"));
    menu.Combo1_Click();
    {
        ScopedDialogs dialogs;   // no file before: no question, and a sound book gives no box
        menu.cmdSyubo->click();
        dialogs->verifyAllUsed();
        ASSERT_TRUE(dialogs->records().empty());
    }
    ASSERT_EQ(lines(kDataFile).back(), endLine(9));
    const std::string sound = testing_support::fileBytes(siteFolder() / kDataFile);
    // What a case changes is the raw book; every other file is as the sound run left it.
    const auto withoutRaw = [&](std::map<std::string, std::string> state) {
        state.erase(raw);
        return state;
    };
    const auto soundSite = withoutRaw(testing_support::treeState(siteFolder()));
    const auto dataError = ::testing::HasSubstr("データエラー 観測結果を参照してください。");
    struct Case {
        std::string what;
        std::function<void()> spoil;
        std::string title;
        ::testing::Matcher<const std::string&> box;
        std::optional<std::uintmax_t> smallDisk = {};   // free bytes of a small disk under the site
    };
    std::vector<Case> cases;
    for (const auto& damage : testing_support::rowDamageCases(good)) {
        // A second copy of the first record names the same route again: the book reads as before.
        // A blank line between the comma records is passed over and the book reads as the
        // sound one (the field-book library's damaged-book tables compare the two).
        if (damage.name == "one extra line after the first" || damage.name == "blank line after the row")
            continue;
        cases.push_back({damage.name, [&, bytes = damage.bytes] { testing_support::putBytes(siteFolder() / raw, bytes); },
                         "観測データファイル作成", ::testing::AllOf(dataError, ::testing::HasSubstr(raw + " の "))});
    }
    cases.push_back({"no raw file", [&] { std::filesystem::remove(siteFolder() / raw); }, "観測データファイル作成",
                     dataError});
    for (const std::uintmax_t free : testing_support::fullDiskSizes(sound.size()))
        cases.push_back({"a small disk with " + std::to_string(free) + " bytes free",
                         [&] { testing_support::putBytes(siteFolder() / raw, good); }, "ｴﾗｰ",
                         ::testing::HasSubstr("ディスクの空き容量が不足しています。"), free});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.spoil();
        std::optional<testing_support::SmallDisk> small;
        if (c.smallDisk) {
            small.emplace(siteFolder(), *c.smallDisk);
            if (!small->available())
                GTEST_SKIP() << "this machine does not let a test mount a small disk";
        }
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, kMenu, "今までの 間接水準データが失われます。");
        dialogs->expectMessage(Answer::OK, c.title, c.box);
        menu.cmdSyubo->click();
        dialogs->verifyAllUsed();
        EXPECT_EQ(dialogs->records().size(), 2u);
        EXPECT_EQ(withoutRaw(testing_support::treeState(siteFolder())), soundSite);
        if (c.title != "ｴﾗｰ") {
            // The list shows how far the book was read.
            ASSERT_NE(menu.resultList(), nullptr);
            EXPECT_THAT(menu.resultList()->lines(), Contains("  ** データエラー **"));
        }
    }
}

TEST_F(IndiheightProgram, EntryWritesSetupsAndKeepsRowsBelowAGap)
{
    frmIndiheightDataIn& w = entry();
    EXPECT_EQ(site::gs().HeaderWritten, 0);   // no file to add to: it is started
    w.txtRosen->setText("R1");
    for (int row : {1, 2, 3, 4, 6, 7, 8, 9, 12})
        observe(w, row, row == 1 ? "器械点一二" : "", row == 12 ? "目標点あいうえ" : "BM" + std::to_string(row));
    w.cmdWrite->click();
    const auto all = lines(kDataFile);
    ASSERT_EQ(all.size(), 2u + 4u + 4u + 1u + 4u + 1u + 1u + 1u + 1u);   // the end line with the route
    EXPECT_EQ(all[0], bannerLine());
    EXPECT_EQ(all[2], "    0,,,,,,,");
    EXPECT_EQ(all[6], "    4, 器械点一二, BM1       ,   35.0423,   90.0000,     1.500,    25.250,");
    EXPECT_EQ(all[10], blankRowLine(8));
    EXPECT_EQ(all[15], blankRowLine(13));   // rows 10 and 11: one blank row, and row 12 is kept
    EXPECT_EQ(all[17], blankRowLine(15));
    for (size_t i = 6; i + 1 < all.size(); ++i)
        EXPECT_EQ(text::toCp932(all[i]).size(), 74u) << all[i];
    EXPECT_EQ(all.back(), endLine(16));
    EXPECT_EQ(w.SS1->GetText(6, 1), "");
    EXPECT_TRUE(w.txtRosen->text().isEmpty());

    keyboard::clickInto(w.txtDate);
    keyboard::retypeInto(w.txtDate, "2024/1/5");
    keyboard::pressEnter();
    EXPECT_EQ(w.txtDate->text().toStdString(), "2024/1/5  ");
    close(w);
    EXPECT_EQ(lines(kDataFile).back(), endLine(16));
}

// A route typed as a surveyor types it, then 書き込み: a header box or a cell holding what
// is no value of its field (a comma in the comma-separated file, a character it cannot
// hold, letters or an exponent in a number, 60 minutes of an angle) is refused naming the
// field and row and nothing is written; full-width digits are stored as their ASCII reading.
TEST_F(IndiheightProgram, TypedValuesAreStoredAsTypedOrRefusedNamingTheField)
{
    frmIndiheightDataIn& w = entry();
    struct Case {
        QWidget* box;  // the box or list typed into, or none for the grid cell
        int col;
        const char* typed;
        const char* named;
    };
    const Case cases[] = {
        {w.txtRosen, 0, "R,1", "「路線名」に「,」は使えません"},
        {w.txtName, 0, "𠮷田", "「観測者」の「𠮷」は Shift-JIS にない文字"},
        {w.txtOndo, 0, "20,5", "「温度」の 「20,5」"},
        {w.txtPPM, 0, "1e3", "「気象補正値」の 「1e3」"},
        // Beyond their fields of the route lines: never written cut.
        {w.txtRosen, 0, "ROUTE-12345", "「路線名」の 「ROUTE-12345」 は長すぎて、ファイルの項目に入りきりません。\n\n10 文字以内"},
        {w.txtName, 0, "測量太郎次郎", "「観測者」の 「測量太郎次郎」 は長すぎて、ファイルの項目に入りきりません。\n\n半角 10 文字"},
        {w.Combo1, 0, "晴,曇", "「天候」に「,」は使えません"},
        {w.Combo2, 0, "𠮷風", "「風力」の「𠮷」は Shift-JIS にない文字"},
        {w.Combo1, 0, "晴のち曇一時雨", "「天候」の 「晴のち曇一時雨」 は長すぎて"},
        {w.txtOndo, 0, "-12.34567", "「温度」の 「-12.34567」 は長すぎて、ファイルの項目に入りきりません。\n\n8 文字以内"},
        {w.txtKiatu, 0, "1013.2", "「気圧」の 「1013.2」 は長すぎて、ファイルの項目に入りきりません。\n\n5 文字以内"},
        {w.txtPPM, 0, "12.345678901", "「気象補正値」の 「12.345678901」 は長すぎて"},
        {nullptr, 1, "A,1", "1 行目の「器械点」に「,」は使えません"},
        {nullptr, 3, "35.6", "1 行目の「水平角」の 「35.6」 は角度として読めません"},
        {nullptr, 6, "25,25", "1 行目の「斜距離」の 「25,25」"},
    };
    const char* sound[] = {"", "P1", "BM1", "３５．０４２３", "９０", "１．５", "２５．２５"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        keyboard::clickInto(w.txtRosen);
        keyboard::retypeInto(w.txtRosen, "Ｒ１");
        keyboard::clickInto(w.SS1);
        w.SS1->SetActiveCell(1, 1);
        for (int col = 1; col <= 6; ++col) {
            keyboard::type(col == c.col ? c.typed : sound[col]);
            if (col == c.col)
                break;
            keyboard::press(Qt::Key_Tab);
        }
        if (c.box) {
            keyboard::clickInto(c.box);
            keyboard::retypeInto(c.box, c.typed);
        }
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "入力エラー", ::testing::HasSubstr(c.named));
        QTest::mouseClick(w.cmdWrite, Qt::LeftButton);
        dialogs->verifyAllUsed();
        EXPECT_FALSE(siteHas(kDataFile));
        EXPECT_TRUE(keyboard::hasFocus(c.box ? static_cast<QWidget*>(c.box) : w.SS1));
        if (c.box) {
            keyboard::retypeInto(c.box, "");
        } else {
            keyboard::press(Qt::Key_Escape);
            w.SS1->ClearRange(1, 1, 6, 1);
        }
    }
    keyboard::clickInto(w.txtOndo);
    keyboard::retypeInto(w.txtOndo, "２０");
    // In hectopascals the pressure has a character more of its field.
    keyboard::clickInto(w.Combo4);
    keyboard::press(Qt::Key_Down);
    keyboard::clickInto(w.txtKiatu);
    keyboard::retypeInto(w.txtKiatu, "1013.2");
    keyboard::clickInto(w.SS1);
    w.SS1->SetActiveCell(1, 1);
    for (int col = 1; col <= 6; ++col) {
        keyboard::type(sound[col]);
        keyboard::press(Qt::Key_Tab);
    }
    QTest::mouseClick(w.cmdWrite, Qt::LeftButton);
    const auto all = lines(kDataFile);
    ASSERT_GE(all.size(), 7u);
    EXPECT_THAT(all[4], ::testing::HasSubstr("20℃"));
    EXPECT_THAT(all[4], ::testing::HasSubstr(",1013.2 hPa,"));
    EXPECT_EQ(all[6], "    4, P1        , BM1       ,   35.0423,   90.0000,     1.500,    25.250,");
}

TEST_F(IndiheightProgram, NewEntryClosedWithoutAWriteLeavesNoFile)
{
    frmIndiheightData& menu = dataMenu();
    ScopedModals modals;
    modals.expect<frmIndiheightDataIn>([this](frmIndiheightDataIn& w) {
        EXPECT_EQ(site::gs().HeaderWritten, 0);
        close(w);
    });
    menu.cmdDataFileIn->click();
    EXPECT_EQ(modals.pending(), 0u);
    EXPECT_FALSE(siteHas(kDataFile));
}

TEST_F(IndiheightProgram, AppendLeavesTheFileAsItIsAndAnEntryClosedUnwrittenPutsItsEndLineBack)
{
    putLines(kDataFile, {bannerLine(), workNameLine("旧作業"), routeStartLine(0, 7), blankRowLine(1), endLine(2), "tail"});
    const auto before = testing_support::treeState(siteFolder());
    frmIndiheightData& menu = dataMenu();
    menu.cmdDataAppend->click();
    EXPECT_EQ(testing_support::treeState(siteFolder()), before);
    ASSERT_NE(menu.entryWindow(), nullptr);
    EXPECT_EQ(site::gs().WorkName, "旧作業");
    close(*menu.entryWindow());
    EXPECT_THAT(lines(kDataFile),
                ElementsAre(bannerLine(), workNameLine("旧作業"), routeStartLine(0, 7), blankRowLine(1), endLine(0)));
}

// The entry writes the file back whole from the lines it read: a line it cannot hold as
// text (a CP932 lead byte without its second byte, a character of a UTF-8 file that CP932
// has not) would go back as "?". Such a file is refused naming its line, at the append
// (no entry opens) and at a write or close of an entry opened before the damage came, and
// it stays byte for byte.
TEST_F(IndiheightProgram, AFileWithALineThatIsNotTextIsRefusedNamingItAndKeptByteForByte)
{
    const std::vector<std::string> good = {bannerLine(), workNameLine("旧作業"), routeStartLine(0, 7),
                                           blankRowLine(1), endLine(2)};
    std::string goodBytes;
    for (const auto& line : good)
        goodBytes += text::toCp932(line) + "\r\n";
    const struct {
        const char* what;
        std::string bytes;
        const char* refusal;
    } cases[] = {
        {"a lone lead byte", text::toCp932(good[0]) + "\r\n" + text::toCp932(good[1]) + "\x82\r\n" +
                                 text::toCp932(good[2]) + "\r\n" + text::toCp932(good[4]) + "\r\n",
         "IndiheightData.dat の 2 行目を読めません。"},
        {"a UTF-8 character CP932 has not", good[0] + "\r\n" + good[1] + "\r\n" + good[2] + "\r\n作業🌊\r\n" + good[4] + "\r\n",
         "IndiheightData.dat の 4 行目を読めません。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::putBytes(siteFolder() / kDataFile, c.bytes);
        frmIndiheightData& menu = dataMenu();
        {
            ScopedDialogs dialogs;
            dialogs->expectMessage(Answer::OK, "ｴﾗｰ", ::testing::HasSubstr(c.refusal));
            menu.cmdDataAppend->click();
            dialogs->verifyAllUsed();
        }
        EXPECT_EQ(menu.entryWindow(), nullptr);
        EXPECT_EQ(testing_support::fileBytes(siteFolder() / kDataFile), c.bytes);

        // Damaged while an entry of a sound file is open: its write and its close refuse.
        testing_support::putBytes(siteFolder() / kDataFile, goodBytes);
        menu.cmdDataAppend->click();
        ASSERT_NE(menu.entryWindow(), nullptr);
        frmIndiheightDataIn& w = *menu.entryWindow();
        testing_support::putBytes(siteFolder() / kDataFile, c.bytes);
        w.txtRosen->setText("R1");
        observe(w, 1, "BM1", "No.1");
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "ｴﾗｰ", ::testing::HasSubstr(c.refusal));
        w.cmdWrite->click();
        dialogs->verifyAllUsed();
        EXPECT_EQ(testing_support::fileBytes(siteFolder() / kDataFile), c.bytes);
        EXPECT_EQ(w.SS1->GetText(2, 1), "No.1");
        dialogs->expectMessage(Answer::Yes, "間接水準データ作成", "間接水準データ作成 を終了しますか ？");
        dialogs->expectMessage(Answer::OK, "ｴﾗｰ", ::testing::HasSubstr(c.refusal));
        w.cmdEnd->click();
        dialogs->verifyAllUsed();
        EXPECT_EQ(menu.entryWindow(), nullptr);
        EXPECT_EQ(testing_support::fileBytes(siteFolder() / kDataFile), c.bytes);
    }
}

// Each 書き込み of an addition replaces the file whole: the lines up to its end line, the
// new route and one end line. A write the disk has no room for leaves the file byte for
// byte with one box, and the route stays in the grid for the next try.
TEST_F(IndiheightProgram, AppendedRoutesAndTheEndLineGoInTogether)
{
    const std::vector<std::string> old = {bannerLine(), workNameLine("旧作業"), routeStartLine(0, 7),
                                          blankRowLine(1), endLine(2)};
    putLines(kDataFile, old);
    const auto before = testing_support::treeState(siteFolder());
    frmIndiheightData& menu = dataMenu();
    menu.cmdDataAppend->click();
    ASSERT_NE(menu.entryWindow(), nullptr);
    frmIndiheightDataIn& w = *menu.entryWindow();
    ScopedDialogs dialogs;
    {
        testing_support::SmallDisk disk(siteFolder(), 0);
        if (!disk.available()) {
            dialogs->expectMessage(Answer::Yes, "間接水準データ作成", "間接水準データ作成 を終了しますか ？");
            w.cmdEnd->click();
            GTEST_SKIP() << "this machine does not let a test mount a small disk";
        }
        w.txtRosen->setText("R1");
        observe(w, 1, "BM1", "No.1");
        dialogs->expectMessage(Answer::OK, "ｴﾗｰ", ::testing::HasSubstr("ディスクの空き容量が不足しています。"));
        w.cmdWrite->click();
        dialogs->verifyAllUsed();
        EXPECT_EQ(dialogs->records().size(), 1u);
        EXPECT_EQ(testing_support::treeState(siteFolder()), before);
        EXPECT_EQ(w.SS1->GetText(2, 1), "No.1");
    }
    w.cmdWrite->click();   // with room again, the route kept in the grid goes in
    EXPECT_EQ(lines(kDataFile).back(), endLine(6));
    w.txtRosen->setText("R2");
    observe(w, 1, "BM1", "No.2");
    w.cmdWrite->click();
    dialogs->expectMessage(Answer::Yes, "間接水準データ作成", "間接水準データ作成 を終了しますか ？");
    w.cmdEnd->click();
    dialogs->verifyAllUsed();

    // The old lines up to their end line, the two routes numbered from 0, one end line.
    const auto written = lines(kDataFile);
    ASSERT_EQ(written.size(), old.size() - 1 + 6 + 6 + 1);
    EXPECT_TRUE(std::equal(old.begin(), old.end() - 1, written.begin()));
    EXPECT_EQ(written[old.size() - 1], routeStartLine(0, 7));
    EXPECT_EQ(written[old.size() - 1 + 6], routeStartLine(6, 7));
    EXPECT_EQ(written.back(), endLine(12));
    EXPECT_EQ(std::count_if(written.begin(), written.end(), [](const std::string& l) { return isEndLine(l); }), 1);
}

// A new file's entry leaves the file before until its first route replaces it whole:
// closed before a write, or after a write with no room on the disk, the file is as it was.
TEST_F(IndiheightProgram, ANewFileReplacesTheOldOneOnlyWithItsFirstRoute)
{
    const std::vector<std::string> old = {bannerLine(), workNameLine("旧作業"), routeStartLine(0, 7),
                                          blankRowLine(1), endLine(2)};
    putLines(kDataFile, old);
    const auto before = testing_support::treeState(siteFolder());
    frmIndiheightData& menu = dataMenu();
    {
        ScopedDialogs dialogs;
        ScopedModals modals;
        dialogs->expectMessage(Answer::OK, kMenu, "今までの 「編集済み」 間接水準データが失われます。");
        modals.expect<frmIndiheightDataIn>([&](frmIndiheightDataIn& w) {
            EXPECT_EQ(site::gs().HeaderWritten, 0);
            EXPECT_EQ(testing_support::treeState(siteFolder()), before);
            close(w);
        });
        menu.cmdDataFileIn->click();
        EXPECT_EQ(modals.pending(), 0u);
    }
    EXPECT_EQ(testing_support::treeState(siteFolder()), before);

    ScopedDialogs dialogs;
    ScopedModals modals;
    dialogs->expectMessage(Answer::OK, kMenu, "今までの 「編集済み」 間接水準データが失われます。");
    modals.expect<frmIndiheightDataIn>([&](frmIndiheightDataIn& w) {
        EXPECT_EQ(w.txtSagyou->text().toStdString(), "水準作業");   // the site's, not the old file's
        w.txtRosen->setText("R1");
        observe(w, 1, "BM1", "No.1");
        {
            testing_support::SmallDisk disk(siteFolder(), 0);
            if (disk.available()) {
                dialogs->expectMessage(Answer::OK, "ｴﾗｰ", ::testing::HasSubstr("ディスクの空き容量が不足しています。"));
                w.cmdWrite->click();
                EXPECT_EQ(testing_support::treeState(siteFolder()), before);
            }
        }
        w.cmdWrite->click();
        dialogs->expectMessage(Answer::Yes, "間接水準データ作成", "間接水準データ作成 を終了しますか ？");
        w.cmdEnd->click();
    });
    menu.cmdDataFileIn->click();
    EXPECT_EQ(modals.pending(), 0u);
    dialogs->verifyAllUsed();
    const auto written = lines(kDataFile);
    ASSERT_EQ(written.size(), 2u + 6u + 1u);
    EXPECT_EQ(written[1], workNameLine("水準作業"));
    EXPECT_EQ(written[2], routeStartLine(0, 7));
    EXPECT_EQ(written.back(), endLine(6));
}

TEST_F(IndiheightProgram, ResultsListMarksOnlyTheThreeBooksReadOnly)
{
    for (const char* name : {kSyuboFile, kKeisanFile, kSeikaFile, kKekkaCsv, kDataFile, kKititenFile})
        putLines(name, {"x"});
    panel().cmdKekka->click();
    frmIndiheightKekkaLis* list = panel().resultsList();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->List1->count(), 7);
    ScopedLauncher launcher;
    list->List1_Click(6);
    for (const char* name : {kSyuboFile, kKeisanFile, kSeikaFile})
        EXPECT_FALSE(writable(name)) << name;
    for (const char* name : {kKekkaCsv, kDataFile, kKititenFile})
        EXPECT_TRUE(writable(name)) << name;
    ASSERT_EQ(launcher.recorder()->launches.size(), 1u);
    EXPECT_EQ(launcher.recorder()->launches[0].arguments.back(), (siteFolder() / kKekkaCsv).string());
    list->List1_Click(0);
    fieldbook::forms::frmT_NamaDataLis* raw = list->rawDataList();
    ASSERT_NE(raw, nullptr);
    EXPECT_EQ(raw->objectName().toStdString(), "frmIndiheightNamaDataLis");
    raw->Combo1->setCurrentIndex(1);   // a Topcon model: the block file as captured
    raw->Combo1_Click();
    EXPECT_EQ(launcher.recorder()->launches.back().arguments.back(), (siteFolder() / "FcTSLData.dat").string());
    panel().cmdEnd->click();
    EXPECT_FALSE(frame->isLoaded());
}

}  // namespace
}  // namespace zv::indiheight::program_tests
