// The JACIC to river-bed direction of the conversion dialog as the surveyor clicks it:
// the base and cross-section files chosen from anywhere (in the wrong order first), the
// first marker's distance, the replace question, and the chooser of the written files.
#include "CurrentSiteFixture.h"
#include "FaultInjection.h"
#include "frmBedexchange_Henkan.h"
#include "JacicToRiverBed.h"
#include "river/KyorihyoFile.h"
#include "river/RivsectionKekkaFile.h"
#include "site/Globals.h"
#include "TestFiles.h"
#include "text/Cp932.h"
#include "ui/MdiFrame.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include <filesystem>
#include <functional>
#include <gmock/gmock.h>
#include <optional>
#include <string>
#include <vector>

namespace zv::bedexchange {
namespace {

using ::testing::HasSubstr;
using ui::Answer;
using ui::testing::ScopedDialogs;

const char* const kBase = "8505050001,天竜川水系,天竜川\r\n"
                          "No.0,0.000,11.000,11.500,0,0,0,0,20181202,0.000,0.000,9.500\r\n"
                          "No.1,200.000,12.000,12.500,0,0,0,0,20181203,195.000,205.000,9.600\r\n";
const char* const kSections = "No.0,0.000,11.000,11.500,0,0,1,0,0,0,0,0,20181202,8505050001,天竜川水系,天竜川\r\n"
                              "2,1.000,7.000\r\n"
                              "No.1,200.000,12.000,12.500,0,0,1,0,0,0,0,0,20181203,8505050001,天竜川水系,天竜川\r\n"
                              "2,1.000,8.000\r\n";

class ImportDialogTest : public testing_support::CurrentSiteTest {
protected:
    ImportDialogTest() : CurrentSiteTest("取込の作業", 8) {}

    void SetUp() override
    {
        CurrentSiteTest::SetUp();
        testing_support::putBytes(sitePath("基礎.csv"), text::toCp932(kBase));
        testing_support::putBytes(sitePath("横断.csv"), text::toCp932(kSections));
        frame.showFrame();
        dialog = new frmBedexchange_Henkan();
        dialog->setDeleteOnUnload(true);
        dialog->showChild = [this](ui::Form* f) { frame.showChild(f); };
        frame.showFixedChild(dialog);
        dialog->Option2->click();
    }

    void chooseBase(const std::string& name)
    {
        ScopedDialogs dialogs;
        dialogs->expectOpenFile(sitePath(name).string(), "JACIC_縦断データ(.csv)ファイル名を指定してください。");
        dialog->cmdSansyou1->click();
    }
    // The cross-section file; `refused` expects the mismatch box.
    void chooseSections(const std::string& name, bool refused)
    {
        ScopedDialogs dialogs;
        dialogs->expectOpenFile(sitePath(name).string(), "JACIC_横断データ(.csv)ファイル名を指定してください。");
        if (refused)
            dialogs->expectMessage(Answer::OK, "ファイルの確認", HasSubstr("JACIC_縦・横断データが整合していません。"));
        dialog->cmdSansyou2->click();
    }
    void start(Answer answer, const std::string& title, const std::string& text)
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(answer, title, text);
        dialog->cmdStart->click();
    }

    ui::MdiFrame frame;
    QPointer<frmBedexchange_Henkan> dialog;
};

TEST_F(ImportDialogTest, FilesChosenInTurnAreConvertedAndOfferedInTheViewer)
{
    EXPECT_TRUE(dialog->Option2->isEnabled());
    EXPECT_EQ(dialog->Frame2->title().toStdString(), "＊ JACIC_Formatを河床データ に変換します。");
    start(Answer::OK, "データエラー", "「参照」でJACIC_縦断ﾃﾞｰﾀﾌｧｲﾙ名：を指定してください。");

    // The cross-section file first: no base file to match it.
    chooseSections("横断.csv", true);
    EXPECT_FALSE(dialog->txtTD->isVisibleTo(dialog));
    chooseBase("基礎.csv");
    EXPECT_EQ(dialog->txtFileMei1->text().toStdString(), "基礎.csv");
    EXPECT_EQ(dialog->txtKasenMei->text().toStdString(), "天竜川");
    EXPECT_FALSE(dialog->txtKasenMei->isVisibleTo(dialog));
    chooseSections("横断.csv", false);
    EXPECT_TRUE(dialog->txtTD->isVisibleTo(dialog));
    EXPECT_EQ(dialog->lblComent4->text().toStdString(), "距離標名「 No.0 」の流心追加距離 ：");

    start(Answer::OK, "データエラー", "流心追加距離：を入力してください。");
    dialog->txtTD->setText("1000");
    start(Answer::OK, kImportTitle, "**  作成 終了  **");
    const std::vector<river::MarkerRow> rows = river::readMarkerTable(siteFolder());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].ThalwegTD, 1200.0);

    dialog->cmdList->click();
    auto* chooser = qobject_cast<frmJACIC_toKKekka*>(dialog->resultChooser());
    ASSERT_NE(chooser, nullptr);
    ui::testing::ScopedLauncher launcher;
    chooser->cmdJyudan->click();
    ASSERT_EQ(launcher.recorder()->launches.size(), 1u);
    EXPECT_EQ(launcher.recorder()->launches[0].arguments.back(), site::gs().GenbaFolder + river::kMarkerTableFile);
}

// The station file cannot be written after the river files were made (a folder holds its
// name), or the disk is full: the import stops with the one error box and leaves the
// marker table and the section results of the import before byte for byte.
TEST_F(ImportDialogTest, AnImportThatStopsLeavesTheRiverFilesOfTheOneBefore)
{
    chooseBase("基礎.csv");
    chooseSections("横断.csv", false);
    dialog->txtTD->setText("1000");
    start(Answer::OK, kImportTitle, "**  作成 終了  **");
    const std::string markers = testing_support::fileBytes(sitePath(river::kMarkerTableFile));
    const std::string results = testing_support::fileBytes(sitePath(river::kSectionResultFile));

    std::optional<testing_support::FileSizeLimit> full;
    const struct {
        const char* what;
        std::function<void()> spoil;
        ::testing::Matcher<const std::string&> box;
    } cases[] = {
        {"a folder for the station file",
         [&] {
             std::filesystem::remove(sitePath("K_Data.sav"));
             std::filesystem::create_directory(sitePath("K_Data.sav"));
         },
         HasSubstr("ｴﾗｰが発生しました。")},
        {"a full disk", [&] { full.emplace(64); }, HasSubstr("ディスクの空き容量が不足しています。")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dialog->txtTD->setText("2000");
        c.spoil();
        {
            ScopedDialogs dialogs;
            dialogs->expectMessage(Answer::Yes, "書き込みファイルの確認", HasSubstr("書き換えますか。"));
            dialogs->expectMessage(Answer::OK, "ｴﾗｰ", c.box);
            dialog->cmdStart->click();
            full.reset();
            dialogs->verifyAllUsed();
        }
        EXPECT_EQ(testing_support::fileBytes(sitePath(river::kMarkerTableFile)), markers);
        EXPECT_EQ(testing_support::fileBytes(sitePath(river::kSectionResultFile)), results);
        std::filesystem::remove_all(sitePath("K_Data.sav"));
    }
}

TEST_F(ImportDialogTest, AnsweringNoToTheReplaceQuestionLeavesTheRiverFiles)
{
    for (const char* f : {river::kMarkerTableFile, river::kSectionResultFile, "K_Data.sav"})
        testing_support::putBytes(sitePath(f), std::string("old ") + f);
    chooseBase("基礎.csv");
    chooseSections("横断.csv", false);
    dialog->txtTD->setText("1000");
    start(Answer::No, "書き込みファイルの確認",
          "既存の河川距離標データ（K_KyorihyoData.dat）が存在します。\n\n書き換えますか。");
    for (const char* f : {river::kMarkerTableFile, river::kSectionResultFile, "K_Data.sav"})
        EXPECT_EQ(testing_support::fileBytes(sitePath(f)), std::string("old ") + f) << f;
    EXPECT_FALSE(dialog->cmdList->isEnabled());
}

TEST_F(ImportDialogTest, DifferentFirstStationsAreRefusedAtTheChoiceAndAtTheStart)
{
    testing_support::putBytes(sitePath("他.csv"), text::toCp932(std::string(kSections).replace(0, 4, "No.5")));
    chooseBase("基礎.csv");
    chooseSections("他.csv", true);
    start(Answer::OK, "ファイルの確認", "JACIC_縦・横断データが対応していません。\n\n参照したファイルを確認してください。");
    EXPECT_FALSE(siteHas(river::kMarkerTableFile));
}

// A name of more than 1000 bytes (the river name of a base file, a station of a
// cross-section file) is damage: choosing the file shows the common error box naming
// the file and its line, and the other file's first station is not matched against it.
TEST_F(ImportDialogTest, EndlessNamesAreRefusedAtTheChoiceNamingFileAndLine)
{
    const std::string endless(1001, 'A');
    std::string base = kBase;
    base.replace(base.find("天竜川\r\n"), std::string("天竜川").size(), endless);
    testing_support::putBytes(sitePath("長い基礎.csv"), text::toCp932(base));
    std::string sections = kSections;
    sections.replace(0, 4, endless);
    testing_support::putBytes(sitePath("長い横断.csv"), text::toCp932(sections));
    {
        ScopedDialogs dialogs;
        dialogs->expectOpenFile(sitePath("長い基礎.csv").string(), "JACIC_縦断データ(.csv)ファイル名を指定してください。");
        dialogs->expectMessage(Answer::OK, "ｴﾗｰ", HasSubstr("長い基礎.csv の 1 行目を読めません。"));
        dialog->cmdSansyou1->click();
    }
    EXPECT_EQ(dialog->txtKasenMei->text().toStdString(), "");
    chooseBase("基礎.csv");
    {
        ScopedDialogs dialogs;
        dialogs->expectOpenFile(sitePath("長い横断.csv").string(), "JACIC_横断データ(.csv)ファイル名を指定してください。");
        dialogs->expectMessage(Answer::OK, "ｴﾗｰ", HasSubstr("長い横断.csv の 1 行目を読めません。"));
        dialog->cmdSansyou2->click();
    }
    EXPECT_FALSE(dialog->txtTD->isVisibleTo(dialog));
    EXPECT_FALSE(siteHas(river::kMarkerTableFile));
}

// A base file cut inside its last row's survey date ("…,8.370,2018") still has nine items
// to the row: the date tells the cut. It is refused naming the file and the line, at the
// choice and, when the file was cut after it was chosen, at the start, and the river files
// of the import before stay byte for byte (the lost part held the bank distances 352/348
// and the planned high water 11.800).
TEST_F(ImportDialogTest, ABaseFileCutInsideADateIsRefusedNamingItsLineAndNothingIsWritten)
{
    chooseBase("基礎.csv");
    chooseSections("横断.csv", false);
    dialog->txtTD->setText("1000");
    start(Answer::OK, kImportTitle, "**  作成 終了  **");
    std::vector<std::string> before;
    for (const char* f : {river::kMarkerTableFile, river::kSectionResultFile, "K_Data.sav"})
        before.push_back(testing_support::fileBytes(sitePath(f)));

    const std::string whole = "No.1,200.000,12.000,12.500,0,0,2.000,8.370,20181203,352.000,348.000,11.800";
    std::string base = kBase;
    base.replace(base.find("No.1,"), std::string::npos, whole.substr(0, whole.find(",352") - 4));
    ASSERT_EQ(base.substr(base.size() - 11), ",8.370,2018");
    testing_support::putBytes(sitePath("切れた基礎.csv"), text::toCp932(base));
    {
        ScopedDialogs dialogs;
        dialogs->expectOpenFile(sitePath("切れた基礎.csv").string(), "JACIC_縦断データ(.csv)ファイル名を指定してください。");
        dialogs->expectMessage(Answer::OK, "ｴﾗｰ", HasSubstr("切れた基礎.csv の 3 行目を読めません。"));
        dialog->cmdSansyou1->click();
        dialogs->verifyAllUsed();
    }

    // Chosen whole, then cut before the start.
    testing_support::putBytes(sitePath("後で切れる基礎.csv"), text::toCp932(kBase));
    chooseBase("後で切れる基礎.csv");
    chooseSections("横断.csv", false);
    dialog->txtTD->setText("2000");
    testing_support::putBytes(sitePath("後で切れる基礎.csv"), text::toCp932(base));
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::Yes, "書き込みファイルの確認", HasSubstr("書き換えますか。"));
        dialogs->expectMessage(Answer::OK, "ｴﾗｰ", HasSubstr("後で切れる基礎.csv の 3 行目を読めません。"));
        dialog->cmdStart->click();
        dialogs->verifyAllUsed();
    }
    std::size_t i = 0;
    for (const char* f : {river::kMarkerTableFile, river::kSectionResultFile, "K_Data.sav"})
        EXPECT_EQ(testing_support::fileBytes(sitePath(f)), before[i++]) << f;
}

}  // namespace
}  // namespace zv::bedexchange
