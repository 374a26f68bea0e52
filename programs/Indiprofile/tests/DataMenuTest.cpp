// The observation-data menu of the indirect longitudinal program, clicked as a user does
// from the step panel: the model chosen before anything is lost, the conversion with its
// list and its data error, a conversion that stops leaving the file before, the model
// without a grammar, and the append step whose entry replaces the file whole with the
// routes and the end line (or starts a file that is not there).
#include "FaultInjection.h"
#include "fieldbook/forms/frmHT_Tuusin.h"
#include "frmIndiprofileDataIn.h"
#include "HostileFiles.h"
#include "IndiprofileFixture.h"
#include "route/ProfileFiles.h"
#include "site/forms/frmKaniGosa.h"
#include "site/Globals.h"
#include "TestFiles.h"
#include "text/Cp932.h"
#include "ui/Colors.h"
#include "ui/Grid.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zv::indiprofile::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ui::Answer;
using ui::testing::ScopedDialogs;
using ui::testing::ScopedLauncher;
using ui::testing::ScopedModals;

const std::string kCaption = "間接縦断データ作成";

class DataMenuTest : public IndiprofileProgram {
protected:
    void choose(frmIndiprofileData& menu, const std::string& model)
    {
        menu.Combo1->setCurrentIndex(menu.Combo1->findText(QString::fromStdString(model)));
        menu.Combo1_Click();
    }
    void putOldFile() { putLines(route::kIndiprofileDataFile, {route::kIndiprofileBanner, "作業名 ： 旧", "old"}); }
};

TEST_F(DataMenuTest, ConversionWithoutAModelLosesNothing)
{
    putOldFile();
    frmIndiprofileData& menu = dataMenu();
    EXPECT_EQ(menu.caption(), kCaption);
    EXPECT_EQ(site::gs().HTModel, "");
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, kCaption, "電子野帳の機種を選択してください。");
    menu.cmdSyubo->click();
    EXPECT_EQ(lines(route::kIndiprofileDataFile).back(), "old");
    EXPECT_EQ(ui::backColor(menu.SSPanel[3]), 0xFFFF00u);
}

TEST_F(DataMenuTest, CancelKeepsTheOldFileAndOkConvertsIntoTheList)
{
    putOldFile();
    putLines("Zv_TSJData.dat", {"B,R1,GF,1,OBS,2024/1/5,", "C,1,2,20,1013,10,1,", "D,BM1,", "E,",
                                "F,No.0,,1.5,,10.0,90.0,25.0,"});
    frmIndiprofileData& menu = dataMenu();
    choose(menu, "標準ﾌｫｰﾏｯﾄ(APA)");
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::Cancel, kCaption, "今までの 間接縦断データが失われます。");
    menu.cmdSyubo->click();
    EXPECT_EQ(lines(route::kIndiprofileDataFile).back(), "old");
    EXPECT_EQ(menu.resultList(), nullptr);

    dialogs->expectMessage(Answer::OK, kCaption, "今までの 間接縦断データが失われます。");
    menu.cmdSyubo->click();
    ScopedLauncher launcher;
    const auto written = lines(route::kIndiprofileDataFile);
    ASSERT_EQ(written.size(), 9u);
    EXPECT_EQ(written[6], "    4, BM1       , No.0         ,          ,   10.0000,   90.0000,     1.500,    25.000,          ,");
    site::forms::frmKaniGosa* list = menu.resultList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->caption(), kCaption);
    EXPECT_EQ(list->Label1->text().toStdString(), "観測データファイル");
    EXPECT_THAT(list->lines(), Contains("             [ BM1         No.0          ]"));
    EXPECT_THAT(list->lines(), Contains(" 観測データファイル作成が正常終了しました。"));
    menu.cmdDataFileMi->click();   // another step closes the list
    EXPECT_EQ(menu.resultList(), nullptr);
}

// A conversion that stops -- a raw book with a damaged row, none there, a folder in its
// place, a full disk, a disk without room for the new file -- shows one box after the
// question and leaves the site as the sound conversion before left it: the observation
// file byte for byte, nothing half-written beside it.
TEST_F(DataMenuTest, AConversionThatStopsLeavesTheSiteOfTheRunBefore)
{
    const std::string raw = "Zv_TSJData.dat";
    putLines(raw, {"B,R1,GF,1,OBS,2024/1/5,", "C,1,2,20,1013,10,1,", "D,BM1,", "E,", "F,No.0,,1.5,,10.0,90.0,25.0,",
                   "F,No.1,,1.5,,12.0,90.0,25.0,", "D,TP1,", "F,No.2,,1.6,,14.0,90.0,30.0,"});
    const std::string good = testing_support::fileBytes(siteFolder() / raw);
    frmIndiprofileData& menu = dataMenu();
    choose(menu, "標準ﾌｫｰﾏｯﾄ(APA)");
    {
        ScopedDialogs dialogs;   // no file before: no question, and a sound book gives no box
        menu.cmdSyubo->click();
        dialogs->verifyAllUsed();
        ASSERT_TRUE(dialogs->records().empty());
    }
    ASSERT_EQ(route::readIndiprofileDataStrict(siteFolder()).routes.size(), 1u);
    const std::string sound = testing_support::fileBytes(siteFolder() / route::kIndiprofileDataFile);
    // What a case changes is the raw book; every other file is as the sound run left it.
    const auto withoutRaw = [&](std::map<std::string, std::string> state) {
        state.erase(raw);
        return state;
    };
    const auto soundSite = withoutRaw(testing_support::treeState(siteFolder()));
    const auto dataError = ::testing::HasSubstr("データエラー 観測結果を参照してください。");
    const auto fullDisk = ::testing::HasSubstr("ディスクの空き容量が不足しています。");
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
    std::optional<testing_support::FileSizeLimit> full;
    cases.push_back({"no raw file", [&] { std::filesystem::remove(siteFolder() / raw); }, "観測データファイル作成",
                     dataError});
    cases.push_back({"a folder for the raw file", [&] { std::filesystem::create_directory(siteFolder() / raw); },
                     "観測データファイル作成", dataError});
    const auto soundBook = [&] {
        std::filesystem::remove_all(siteFolder() / raw);
        testing_support::putBytes(siteFolder() / raw, good);
    };
    cases.push_back({"a full disk", [&] { soundBook(), full.emplace(64); }, "ｴﾗｰ", fullDisk});
    for (const std::uintmax_t free : testing_support::fullDiskSizes(sound.size()))
        cases.push_back({"a small disk with " + std::to_string(free) + " bytes free", soundBook, "ｴﾗｰ", fullDisk, free});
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
        dialogs->expectMessage(Answer::OK, kCaption, "今までの 間接縦断データが失われます。");
        dialogs->expectMessage(Answer::OK, c.title, c.box);
        menu.cmdSyubo->click();
        full.reset();
        dialogs->verifyAllUsed();
        EXPECT_EQ(dialogs->records().size(), 2u);
        EXPECT_EQ(withoutRaw(testing_support::treeState(siteFolder())), soundSite);
        small.reset();
        EXPECT_EQ(withoutRaw(testing_support::treeState(siteFolder())), soundSite);
    }
}

TEST_F(DataMenuTest, DataErrorShowsTheBoxAndTheReportInTheList)
{
    putLines("Fc_TSJData.dat", {"!!No.1", "!!2024/01/05", "!*`BM1", "t'", "!.`No.0", "!/`1.5"});
    frmIndiprofileData& menu = dataMenu();
    choose(menu, "ﾄﾌﾟｺﾝ Fc-5");
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "観測データファイル作成",
                           "測 点： BM1  データエラー 観測結果を参照してください。\n\n"
                           "Fc_TSJData.dat の 6 行目を読めません。（記録の並びが合っていません）");
    menu.cmdSyubo->click();
    ASSERT_NE(menu.resultList(), nullptr);
    EXPECT_THAT(menu.resultList()->lines(), Contains(" 「観測生データ」をチェックしてください。"));
    // The list shows how far the book was read; no half file is left where none was.
    EXPECT_THAT(menu.resultList()->lines(), Contains("路線名 No.1      "));
    EXPECT_FALSE(siteHas(route::kIndiprofileDataFile));
    EXPECT_EQ(dialogs->records().back().icon, ui::Icon::Critical);
}

// A sight record cut short once kept the angles and distance of the record before; now
// the box names the book and its line, and no row of that sight is written.
TEST_F(DataMenuTest, DamagedBookRowIsRefusedNamingTheBookAndLine)
{
    putOldFile();
    putLines("Zv_TSJData.dat", {"B,R1,GF,1,OBS,2024/1/5,", "C,1,2,20,1013,10,1,", "D,BM1,", "E,",
                                "F,No.0,,1.5,,10.0,90.0,25.0,", "F,No.1,,1.5,,12.0,"});
    frmIndiprofileData& menu = dataMenu();
    choose(menu, "標準ﾌｫｰﾏｯﾄ(APA)");
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, kCaption, "今までの 間接縦断データが失われます。");
    dialogs->expectMessage(Answer::OK, "観測データファイル作成",
                           "測 点： BM1  データエラー 観測結果を参照してください。\n\n"
                           "Zv_TSJData.dat の 6 行目を読めません。（項目が 8 個のはずが 6 個です）");
    menu.cmdSyubo->click();
    for (const auto& row : lines(route::kIndiprofileDataFile))
        EXPECT_EQ(row.find("No.1"), std::string::npos) << row;
    EXPECT_EQ(dialogs->records().back().icon, ui::Icon::Critical);
    dialogs->verifyAllUsed();
}

TEST_F(DataMenuTest, GeodimeterIsRefusedBeforeTheOldFileGoes)
{
    putOldFile();
    putLines("Gd_TSJData.dat", {"54=No.1"});
    frmIndiprofileData& menu = dataMenu();
    choose(menu, "ｼﾞｵｼﾞﾒｰﾀｰ 600");
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, kCaption, ::testing::HasSubstr("変換できません"));
    menu.cmdSyubo->click();
    EXPECT_EQ(lines(route::kIndiprofileDataFile).back(), "old");
    EXPECT_EQ(menu.resultList(), nullptr);
    // Its raw file is still shown.
    ScopedLauncher launcher;
    menu.cmdDataMi->click();
    ASSERT_EQ(launcher.recorder()->launches.size(), 1u);
    EXPECT_EQ(launcher.recorder()->launches[0].arguments.back(), (siteFolder() / "Gd_TSJData.dat").string());
}

TEST_F(DataMenuTest, ChoosingAnotherModelClosesTheImportWindow)
{
    frmIndiprofileData& menu = dataMenu();
    choose(menu, "ﾄﾌﾟｺﾝ Fc-5");
    menu.cmdFcDatain->click();
    ASSERT_NE(menu.importWindow(), nullptr);
    EXPECT_EQ(site::gs().HTDataKind, 5);
    ScopedLauncher launcher;
    menu.cmdDataFileMi->click();
    EXPECT_EQ(menu.importWindow(), nullptr);
}

// The append step leaves the file as it is; what the Part's cut takes off -- the end
// line and what follows it -- goes in the replacement the entry writes, here at the close
// without a write, which puts the end line back numbered 0.
TEST_F(DataMenuTest, AppendTakesTheEndLineAndWhatFollowsOff)
{
    putLines(route::kIndiprofileDataFile,
             {route::kIndiprofileBanner, "作業名 ： 旧作業", "    0,,,,,,,,,", "    1" + std::string(",,,,,,,,,,,,,,,*** DATA END ***,"), "tail"});
    const auto before = testing_support::treeState(siteFolder());
    frmIndiprofileData& menu = dataMenu();
    menu.cmdDataAppend->click();
    EXPECT_EQ(testing_support::treeState(siteFolder()), before);
    EXPECT_EQ(site::gs().HeaderWritten, 1);
    frmIndiprofileDataIn* entry = menu.entryWindow();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(site::gs().WorkName, "旧作業");
    EXPECT_EQ(testing_support::treeState(siteFolder()), before);
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::Yes, "間接縦断データ作成", "間接縦断データ作成 を終了しますか ？");
    entry->cmdEnd->click();
    EXPECT_THAT(lines(route::kIndiprofileDataFile),
                ElementsAre(route::kIndiprofileBanner, "作業名 ： 旧作業", "    0,,,,,,,,,",
                            "    0,,,,,,,,,,,,,,,*** DATA END ***,"));
}

// Routes added by hand go into the file together with its end line, one replacement per
// write: a disk without room leaves the file before byte for byte with the one full-disk
// box and the route still in the grid; with room, each write leaves a file that reads to
// its end line, and the closed entry leaves the lines the cut-append-end order gives.
TEST_F(DataMenuTest, AppendedRoutesAndTheEndLineGoInTogether)
{
    const std::vector<std::string> old = {route::kIndiprofileBanner, "作業名 ： 旧作業", "    0,,,,,,,,,",
                                          "    1, R0        , 2024/01/05   ,          ,          ,          ,",
                                          "    2, 晴        , 軟風         ,℃        , mmHg     ,          ,",
                                          "    3, 器械点    , 視準点       ,  追加距離,    水平角,    鉛直角,    目標高,   斜距離 ,杭高or記号,",
                                          "    4, BM1       , No.0         ,          ,   10.0000,   90.0000,     1.500,    25.000,          ,",
                                          "    5,           ,              ,          ,          ,          ,          ,          ,          ,",
                                          "    6,,,,,,,,,,,,,,,*** DATA END ***,"};
    putLines(route::kIndiprofileDataFile, old);
    const auto before = testing_support::treeState(siteFolder());
    frmIndiprofileData& menu = dataMenu();
    menu.cmdDataAppend->click();
    frmIndiprofileDataIn* entry = menu.entryWindow();
    ASSERT_NE(entry, nullptr);
    const auto typeRoute = [&](const char* name, const char* target) {
        entry->txtRosen->setText(name);
        ASSERT_TRUE(entry->SS1->enterText(1, 1, "BM1"));
        ASSERT_TRUE(entry->SS1->enterText(2, 1, target));
    };
    ScopedDialogs dialogs;
    {
        testing_support::SmallDisk disk(siteFolder(), 0);
        if (!disk.available()) {
            dialogs->expectMessage(Answer::Yes, "間接縦断データ作成", "間接縦断データ作成 を終了しますか ？");
            entry->cmdEnd->click();
            GTEST_SKIP() << "this machine does not let a test mount a small disk";
        }
        typeRoute("R1", "No.1");
        dialogs->expectMessage(Answer::OK, "ｴﾗｰ", ::testing::HasSubstr("ディスクの空き容量が不足しています。"));
        entry->cmdWrite->click();
        dialogs->verifyAllUsed();
        EXPECT_EQ(dialogs->records().size(), 1u);
        EXPECT_EQ(testing_support::treeState(siteFolder()), before);
        EXPECT_EQ(entry->SS1->GetText(2, 1), "No.1");
    }
    entry->cmdWrite->click();   // with room again, the route kept in the grid goes in
    const auto afterOne = lines(route::kIndiprofileDataFile);
    EXPECT_EQ(afterOne.back(), "    6,,,,,,,,,,,,,,,*** DATA END ***,");
    EXPECT_EQ(route::readIndiprofileDataStrict(siteFolder()).routes.size(), 2u);
    typeRoute("R2", "No.2");
    entry->cmdWrite->click();
    EXPECT_EQ(route::readIndiprofileDataStrict(siteFolder()).routes.size(), 3u);
    dialogs->expectMessage(Answer::Yes, "間接縦断データ作成", "間接縦断データ作成 を終了しますか ？");
    entry->cmdEnd->click();
    dialogs->verifyAllUsed();

    // The old lines up to their end line, the two blocks numbered from 0, one end line.
    const auto written = lines(route::kIndiprofileDataFile);
    ASSERT_EQ(written.size(), old.size() - 1 + 6 + 6 + 1);
    EXPECT_TRUE(std::equal(old.begin(), old.end() - 1, written.begin()));
    EXPECT_EQ(written[old.size() - 1], "    0,,,,,,,,,");
    EXPECT_EQ(written[old.size() - 1 + 6], "    6,,,,,,,,,");
    EXPECT_EQ(written.back(), "   12,,,,,,,,,,,,,,,*** DATA END ***,");
    EXPECT_EQ(std::count_if(written.begin(), written.end(), [](const std::string& l) { return route::isIndiEndLine(l); }),
              1);
}

// The entry writes the file back whole from the lines it read: a line it cannot hold as
// text (a CP932 lead byte without its second byte, a character of a UTF-8 file that CP932
// has not) would go back as "?". Such a file is refused naming its line, at the append
// (no entry opens) and at a write or close of an entry opened before the damage came, and
// it stays byte for byte.
TEST_F(DataMenuTest, AFileWithALineThatIsNotTextIsRefusedNamingItAndKeptByteForByte)
{
    const std::string banner = route::kIndiprofileBanner;
    const std::string work = "作業名 ： 旧作業";
    const std::string first = "    0,,,,,,,,,";
    const std::string end = "    1" + std::string(",,,,,,,,,,,,,,,*** DATA END ***,");
    const std::string goodBytes =
        text::toCp932(banner) + "\r\n" + text::toCp932(work) + "\r\n" + first + "\r\n" + end + "\r\n";
    const struct {
        const char* what;
        std::string bytes;
        const char* refusal;
    } cases[] = {
        {"a lone lead byte", text::toCp932(banner) + "\r\n" + text::toCp932(work) + "\x82\r\n" + first + "\r\n" + end + "\r\n",
         "IndiprofileData.dat の 2 行目を読めません。"},
        {"a UTF-8 character CP932 has not", banner + "\r\n" + work + "\r\n" + first + "\r\n旧🌊\r\n" + end + "\r\n",
         "IndiprofileData.dat の 4 行目を読めません。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::putBytes(siteFolder() / route::kIndiprofileDataFile, c.bytes);
        frmIndiprofileData& menu = dataMenu();
        {
            ScopedDialogs dialogs;
            dialogs->expectMessage(Answer::OK, "ｴﾗｰ", ::testing::HasSubstr(c.refusal));
            menu.cmdDataAppend->click();
            dialogs->verifyAllUsed();
        }
        EXPECT_EQ(menu.entryWindow(), nullptr);
        EXPECT_EQ(testing_support::fileBytes(siteFolder() / route::kIndiprofileDataFile), c.bytes);

        // Damaged while an entry of a sound file is open: its write and its close refuse.
        testing_support::putBytes(siteFolder() / route::kIndiprofileDataFile, goodBytes);
        menu.cmdDataAppend->click();
        frmIndiprofileDataIn* entry = menu.entryWindow();
        ASSERT_NE(entry, nullptr);
        testing_support::putBytes(siteFolder() / route::kIndiprofileDataFile, c.bytes);
        entry->txtRosen->setText("R1");
        ASSERT_TRUE(entry->SS1->enterText(1, 1, "BM1"));
        ASSERT_TRUE(entry->SS1->enterText(2, 1, "No.1"));
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "ｴﾗｰ", ::testing::HasSubstr(c.refusal));
        entry->cmdWrite->click();
        dialogs->verifyAllUsed();
        EXPECT_EQ(testing_support::fileBytes(siteFolder() / route::kIndiprofileDataFile), c.bytes);
        EXPECT_EQ(entry->SS1->GetText(2, 1), "No.1");
        dialogs->expectMessage(Answer::Yes, "間接縦断データ作成", "間接縦断データ作成 を終了しますか ？");
        dialogs->expectMessage(Answer::OK, "ｴﾗｰ", ::testing::HasSubstr(c.refusal));
        entry->cmdEnd->click();
        dialogs->verifyAllUsed();
        EXPECT_EQ(menu.entryWindow(), nullptr);
        EXPECT_EQ(testing_support::fileBytes(siteFolder() / route::kIndiprofileDataFile), c.bytes);
    }
}

TEST_F(DataMenuTest, AppendWithoutAFileStartsOneWithItsBanner)
{
    frmIndiprofileData& menu = dataMenu();
    menu.cmdDataAppend->click();
    EXPECT_EQ(site::gs().HeaderWritten, 0);
    frmIndiprofileDataIn* entry = menu.entryWindow();
    ASSERT_NE(entry, nullptr);
    entry->txtRosen->setText("R1");
    entry->cmdWrite->click();
    const auto written = lines(route::kIndiprofileDataFile);
    ASSERT_GE(written.size(), 3u);
    EXPECT_EQ(written[0], route::kIndiprofileBanner);
    EXPECT_EQ(written[1], "作業名 ： 縦断作業");
    EXPECT_EQ(written[2], "    0,,,,,,,,,");
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::Yes, "間接縦断データ作成", "間接縦断データ作成 を終了しますか ？");
    entry->cmdEnd->click();
}

TEST_F(DataMenuTest, NewFileAsksBeforeTheOldFileGoesAndOpensTheEntryModally)
{
    putOldFile();
    frmIndiprofileData& menu = dataMenu();
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::Cancel, kCaption, "今までの 「編集済み」 間接縦断データが失われます。");
    menu.cmdDataFileIn->click();
    EXPECT_TRUE(siteHas(route::kIndiprofileDataFile));

    // The file before stays until the entry writes its first route: closed before that,
    // the entry leaves it as it was.
    const auto before = testing_support::treeState(siteFolder());
    ScopedModals modals;
    modals.expect<frmIndiprofileDataIn>([&](frmIndiprofileDataIn& entry) {
        EXPECT_EQ(testing_support::treeState(siteFolder()), before);
        dialogs->expectMessage(Answer::Yes, "間接縦断データ作成", "間接縦断データ作成 を終了しますか ？");
        entry.cmdEnd->click();
    });
    dialogs->expectMessage(Answer::OK, kCaption, "今までの 「編集済み」 間接縦断データが失われます。");
    menu.cmdDataFileIn->click();
    EXPECT_EQ(modals.pending(), 0u);
    EXPECT_EQ(testing_support::treeState(siteFolder()), before);
}

// The first route of a new file replaces the file before whole: a disk without room for
// it leaves that file with the one full-disk box and the route in the grid; with room the
// new file holds the routes typed alone.
TEST_F(DataMenuTest, ANewFileOnAFullDiskKeepsTheFileBefore)
{
    putOldFile();
    frmIndiprofileData& menu = dataMenu();
    const auto before = testing_support::treeState(siteFolder());
    const auto typeRoute = [](frmIndiprofileDataIn& entry, const char* route) {
        entry.txtRosen->setText(route);
        ASSERT_TRUE(entry.SS1->enterText(1, 1, "T1"));
        ASSERT_TRUE(entry.SS1->enterText(2, 1, "BM1"));
        ASSERT_TRUE(entry.SS1->enterText(2, 2, "No.0"));
    };
    ScopedDialogs dialogs;
    ScopedModals modals;
    modals.expect<frmIndiprofileDataIn>([&](frmIndiprofileDataIn& entry) {
        {
            testing_support::SmallDisk disk(siteFolder(), 0);
            if (!disk.available()) {
                dialogs->expectMessage(Answer::Yes, "間接縦断データ作成", "間接縦断データ作成 を終了しますか ？");
                entry.cmdEnd->click();
                return;
            }
            typeRoute(entry, "R1");
            dialogs->expectMessage(Answer::OK, "ｴﾗｰ", ::testing::HasSubstr("ディスクの空き容量が不足しています。"));
            entry.cmdWrite->click();
            dialogs->verifyAllUsed();
            EXPECT_EQ(testing_support::treeState(siteFolder()), before);
            EXPECT_EQ(entry.SS1->GetText(2, 2), "No.0");
        }
        entry.cmdWrite->click();
        typeRoute(entry, "R2");
        entry.cmdWrite->click();
        dialogs->expectMessage(Answer::Yes, "間接縦断データ作成", "間接縦断データ作成 を終了しますか ？");
        entry.cmdEnd->click();
    });
    dialogs->expectMessage(Answer::OK, kCaption, "今までの 「編集済み」 間接縦断データが失われます。");
    menu.cmdDataFileIn->click();
    EXPECT_EQ(modals.pending(), 0u);
    const auto written = lines(route::kIndiprofileDataFile);
    if (written.size() < 3)
        GTEST_SKIP() << "this machine does not let a test mount a small disk";
    EXPECT_EQ(written[0], route::kIndiprofileBanner);
    EXPECT_EQ(written[1], "作業名 ： 縦断作業");   // the site's, not the replaced file's
    EXPECT_EQ(std::count(written.begin(), written.end(), "old"), 0);
    EXPECT_EQ(std::count_if(written.begin(), written.end(),
                            [](const std::string& l) { return l.find("R2") != std::string::npos; }),
              1);
}

}  // namespace
}  // namespace zv::indiprofile::testing
