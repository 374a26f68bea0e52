// The conversion dialog in the river-bed data to JACIC direction, as the user clicks it:
// no direction chosen, the direction set up from the section results, the river code of
// the Tenryu, a completed run with its result chooser, and runs that must not complete.
#include "CurrentSiteFixture.h"
#include "frmBedexchange_Henkan.h"
#include "river/bas_K_DataSeiri.h"
#include "river/JacicFiles.h"
#include "river/KyorihyoFile.h"
#include "river/RiverStructureFile.h"
#include "river/RivsectionKekkaFile.h"
#include "site/Globals.h"
#include "TestFiles.h"
#include "text/Cp932.h"
#include "ui/MdiFrame.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gmock/gmock.h>

namespace zv::bedexchange {
namespace {

using ::testing::HasSubstr;
using ui::Answer;
using ui::testing::ScopedDialogs;
using ui::testing::ScopedLauncher;
namespace jacic = river::jacic;

// Title of the box after a completed run. It has full-width データ and a single arrow, unlike the
// window caption with its half-width ﾃﾞｰﾀ and ←→, so the two strings cannot be shared. Refused
// input comes under other titles.
constexpr const char* kDoneTitle = "河床データ → JACIC_Format変換";

// Opens the dialog inside a real frame on a site named 河床の作業. A test first writes its input with
// putRiver and putStructures, then calls chooseExport: the click on the direction already reads
// the section results, so files written after it come too late for the boxes it fills.
class ConversionDialogTest : public testing_support::CurrentSiteTest {
protected:
    ConversionDialogTest() : CurrentSiteTest("河床の作業", 8) {}

    void SetUp() override
    {
        CurrentSiteTest::SetUp();
        frame.showFrame();
        dialog = new frmBedexchange_Henkan();
        dialog->setDeleteOnUnload(true);
        dialog->showChild = [this](ui::Form* f) { frame.showChild(f); };
        frame.showFixedChild(dialog);
    }

    // One station without a planned high water level, its marker row and its station
    // record as the cross-section program leaves them.
    void putRiver()
    {
        testing_support::putBytes(sitePath(river::kSectionResultFile),
                                  text::toCp932("天竜川\r\nNo.0      ,     0.000,   11.000,   11.000,    0.000,2018.12.02\r\n"
                                                "63,     0.000,     6.000\r\n 2,     5.000,     1.000\r\n"
                                                "63,    10.000,     6.000\r\n99,          ,\r\n,,,,,,,,,** END **\r\n"));
        // Only one number is given. numbers[8], the planned high water level that the last test
        // fills in, stays unset here.
        river::MarkerCells m;
        m.name = "No.0";
        m.numbers[2] = "11";
        river::writeMarkerTable(siteFolder(), "河床の作業", "天竜川", {m});
        // Comes last because it works on the two files written above. False is the result of a
        // good run; true is recorded as a failure and ends putRiver.
        ASSERT_FALSE(river::bas_K_DataSeiri::K_DataSeiri(siteFolder()));
    }
    void putStructures()
    {
        // The structure list is empty. A run needs the file to exist, as the run-time fault test
        // shows, but completes without a single structure in it.
        river::appendRiverStructure(siteFolder(), river::riverStructureBanner("河床の作業", "天竜川"), 0, {});
    }
    void chooseExport()
    {
        // click() and not setChecked(), so that the button's clicked signal is sent, also when the
        // direction is already chosen and a test chooses it again.
        dialog->Option1->click();
    }

    ui::MdiFrame frame;
    QPointer<frmBedexchange_Henkan> dialog;
};

TEST_F(ConversionDialogTest, OpensWithoutADirectionAndStartWarnsOnly)
{
    EXPECT_EQ(dialog->caption(), "河床ﾃﾞｰﾀ ←→ JACIC_Format 変換");
    EXPECT_EQ(dialog->txtSagyou->toPlainText().toStdString(), "河床の作業");
    EXPECT_FALSE(dialog->Option1->isChecked());
    EXPECT_TRUE(dialog->lblComent12->isVisible());
    EXPECT_FALSE(dialog->txtKasenMei->isVisible());
    EXPECT_FALSE(dialog->cmdList->isEnabled());
    ScopedDialogs dialogs;
    // Scripted before the click, because the message box opens and is answered while click() is
    // still running.
    dialogs->expectMessage(Answer::OK, "JACIC_Format変換", "変換方法を選択してください。");
    dialog->cmdStart->click();
    EXPECT_EQ(dialogs->records()[0].icon, ui::Icon::Exclamation);
    EXPECT_FALSE(siteHas(jacic::kBaseFile));
}

TEST_F(ConversionDialogTest, WithoutSectionResultsTheDirectionStopsAtTheMissingFile)
{
    ScopedDialogs dialogs;
    // The box already comes from choosing the direction; 変換開始 is not clicked in this test.
    dialogs->expectMessage(Answer::OK, "エラー", HasSubstr("河川横断の結果ファイルがありません。"));
    chooseExport();
    // After a good choice this box holds 水系. Empty shows that the set-up stopped before filling
    // it.
    EXPECT_EQ(dialog->txtSuikeiMei->text().toStdString(), "");
    EXPECT_FALSE(dialog->lblComent5->isVisible());
}

TEST_F(ConversionDialogTest, ARunWritesTheFilesAndOffersThemInTheViewer)
{
    putRiver();
    putStructures();
    chooseExport();
    EXPECT_EQ(dialog->Frame2->title().toStdString(), "＊ 河床データをJACIC_Format に変換します。");
    EXPECT_EQ(dialog->txtFileMei2->text().toStdString(), "RivsectionKekka.sav");
    EXPECT_FALSE(dialog->txtFileMei2->isEnabled());
    EXPECT_EQ(dialog->txtKasenMei->text().toStdString(), "天竜川");
    // The placeholder a user is expected to complete, here to 天竜川水系. Left as it is, it is written
    // as an empty item.
    EXPECT_EQ(dialog->txtSuikeiMei->text().toStdString(), "水系");
    EXPECT_EQ(dialog->lblComent5->text().toStdString(), "変換File名 ・河川縦断基礎データ：JACIC_Jyudan基礎.csv");
    EXPECT_FALSE(dialog->lblComent12->isVisible());

    dialog->txtSuikeiMei->setText(QStringLiteral("天竜川水系"));
    // The handler that fills in the river code is called directly, without moving the keyboard
    // focus.
    dialog->txtKasenBangou_GotFocus();
    EXPECT_EQ(dialog->txtKasenBangou->text().toStdString(), "8505050001");
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, kDoneTitle, "**  作成 終了  **");
        dialog->cmdStart->click();
        EXPECT_EQ(dialogs->records()[0].icon, ui::Icon::Information);
    }
    // Compared as raw CP932 bytes, so the line ends count too. The heading is code, water system
    // and river; in the station row the date 2018.12.02 of the section results has become
    // 20181202.
    EXPECT_EQ(testing_support::fileBytes(sitePath(jacic::kBaseFile)),
              text::toCp932("8505050001,天竜川水系,天竜川\r\n"
                            "No.0,0.000,11.000,11.000,0.000,0.000,1.000,0.000,20181202,0.000,0.000,0.000\r\n"));
    EXPECT_EQ(site::gs().AbortFlag, 0);
    ASSERT_TRUE(dialog->cmdList->isEnabled());

    // Records the program starts instead of the test opening a real viewer, so the arguments can
    // be checked below.
    ScopedLauncher launcher;
    dialog->cmdList->click();
    auto* chooser = qobject_cast<frmBedexchangeKekka*>(dialog->resultChooser());
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->caption(), "CSV計算書の表示");
    chooser->cmdJyudan右岸->click();
    // The chooser closes itself once a table is picked, so the chooser pointer must not be used
    // after this click.
    EXPECT_EQ(dialog->resultChooser(), nullptr);
    ASSERT_EQ(launcher.recorder()->launches.size(), 1u);
    EXPECT_THAT(launcher.recorder()->launches[0].arguments,
                ::testing::ElementsAre(site::gs().GenbaFolder + "JACIC_Jyudan構造物右岸.csv"));
    dialog->cmdHyouzi2->click();   // the section results the run read
    ASSERT_EQ(launcher.recorder()->launches.size(), 2u);
    EXPECT_THAT(launcher.recorder()->launches[1].arguments,
                ::testing::ElementsAre(site::gs().GenbaFolder + "RivsectionKekka.sav"));

    // Choosing the direction again asks for a new run before the results are offered.
    chooseExport();
    EXPECT_FALSE(dialog->cmdList->isEnabled());
}

TEST_F(ConversionDialogTest, TheWaterSystemLeftAtItsPlaceholderIsAnEmptyItem)
{
    putRiver();
    putStructures();
    chooseExport();
    dialog->txtKasenBangou->setText(QStringLiteral("1234567890"));
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, kDoneTitle, "**  作成 終了  **");
    dialog->cmdStart->click();
    // Nothing stands between the two commas: 水系 was not taken as a name. The left bank file has
    // the same heading with the bank as a fourth item.
    EXPECT_EQ(siteLines(jacic::kBaseFile)[0], "1234567890,,天竜川");
    EXPECT_EQ(siteLines(jacic::kLeftBankFile)[0], "1234567890,,天竜川,左岸");
}

TEST_F(ConversionDialogTest, NamesWithACommaOrAQuoteAreRefusedBeforeAnyFile)
{
    putRiver();
    putStructures();
    chooseExport();
    // Written as it stands, this name would turn the heading's three items into four.
    dialog->txtKasenMei->setText(QStringLiteral("天竜川,上流"));
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "JACIC_Format変換", HasSubstr("は使えません"));
    dialog->cmdStart->click();
    EXPECT_FALSE(siteHas(jacic::kBaseFile));
    // The refused name stays in the box, so the user can correct it instead of typing it again.
    EXPECT_EQ(dialog->txtKasenMei->text().toStdString(), "天竜川,上流");
}

// The names typed as a surveyor types them, then 変換開始 clicked: a character the files
// cannot hold is refused naming the box, and no file is written.
TEST_F(ConversionDialogTest, NamesTheFilesCannotHoldAreRefusedNamingTheBox)
{
    namespace keyboard = ui::testing::keyboard;
    putRiver();
    putStructures();
    chooseExport();
    keyboard::clickInto(dialog->txtKasenBangou);
    // Typed in full-width digits, which the last check of this test expects in the file as
    // 8505050001.
    keyboard::retypeInto(dialog->txtKasenBangou, "８５０５０５０００１");
    ScopedDialogs dialogs;
    // 𠮷 has no CP932 code, while the rest of 𠮷野川 has. The message must name both the box and that
    // one character.
    for (auto [box, named] : {std::pair<QLineEdit*, const char*>{dialog->txtKasenMei, "「河川名」の「𠮷」"},
                              {dialog->txtSuikeiMei, "「水系名」の「𠮷」"}}) {
        // Kept so that each round spoils one box only. Without putting the text back, the second
        // round would stop at the river name again and the final run could not complete.
        const QString before = box->text();
        keyboard::clickInto(box);
        keyboard::retypeInto(box, "𠮷野川");
        dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr(named));
        QTest::mouseClick(dialog->cmdStart, Qt::LeftButton);
        // Checked in each round, so a box that did not appear is reported for the name that caused
        // it.
        dialogs->verifyAllUsed();
        // The focus goes back to the refused box, although the click was on the start button.
        EXPECT_TRUE(keyboard::hasFocus(box));
        EXPECT_FALSE(siteHas(jacic::kBaseFile));
        keyboard::retypeInto(box, before.toStdString());
    }
    dialogs->expectMessage(Answer::OK, kDoneTitle, "**  作成 終了  **");
    QTest::mouseClick(dialog->cmdStart, Qt::LeftButton);
    // The water system was put back to its placeholder 水系, hence the empty second item.
    EXPECT_EQ(siteLines(jacic::kBaseFile)[0], "8505050001,,天竜川");
}

TEST_F(ConversionDialogTest, ARiverCodeThatIsNotTenDigitsIsRefusedBeforeAnyFile)
{
    putRiver();
    putStructures();
    chooseExport();
    // Nothing, blanks only, ten characters with letters among them, no digits at all, and nine and
    // eleven digits, one on either side of the required ten.
    for (const char* code : {"", "   ", "85050500ab", "天竜川", "123456789", "12345678901"}) {
        // Adds the code being tried to a failure message, since all rounds share the same checks.
        SCOPED_TRACE(code);
        dialog->txtKasenBangou->setText(QString::fromUtf8(code));
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "JACIC_Format変換", "河川番号：は 10 桁の数値で入力してください。");
        dialog->cmdStart->click();
        EXPECT_FALSE(siteHas(jacic::kBaseFile));
        EXPECT_FALSE(dialog->cmdList->isEnabled());
    }
    // Full-width digits are the digits.
    dialog->txtKasenBangou->setText(QStringLiteral("８５０５０５０００１"));
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, kDoneTitle, "**  作成 終了  **");
    dialog->cmdStart->click();
    EXPECT_EQ(siteLines(jacic::kBaseFile)[0], "8505050001,,天竜川");
}

TEST_F(ConversionDialogTest, ARunTimeFaultShowsTheErrorBoxAndNeitherWritesNorCompletes)
{
    putRiver();   // but no structure data
    chooseExport();
    // The code is valid, so the run gets past the input checks and the missing structure file is
    // what stops it.
    dialog->txtKasenBangou->setText(QStringLiteral("1234567890"));
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "ｴﾗｰ", HasSubstr("J_KouzoubutuData.dat"));
        dialog->cmdStart->click();
    }
    // Neither file may be there: a run that fails must not leave part of its output behind.
    EXPECT_FALSE(siteHas(jacic::kBaseFile));
    EXPECT_FALSE(siteHas(jacic::kSectionFile));
    EXPECT_FALSE(dialog->cmdList->isEnabled());
}

// A structure file edited by hand in the viewer, with a structure name of more than 1000
// bytes: the run stops with the error box naming the file and the line, and writes nothing.
TEST_F(ConversionDialogTest, AnEndlessStructureNameIsRefusedNamingTheLine)
{
    putRiver();
    std::vector<std::string> lines = river::riverStructureBanner("河床の作業", "天竜川");
    lines.push_back(river::riverStructureHeading(1, river::Weir));
    // The name is the third item, after 2 and 2, as the message says. With 1001 bytes it is just
    // one over the limit.
    lines.push_back("    2,  2 ," + std::string(1001, 'A') +
                    ",No.0      ,  12.500,No.0      ,   7.250,   4.500,   2.000,  30.000,   1.500,   3.000,   1.250,");
    testing_support::putBytes(sitePath(river::kRiverStructureFile), testing_support::crlf(lines));
    chooseExport();
    dialog->txtKasenBangou->setText(QStringLiteral("1234567890"));
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "ｴﾗｰ", HasSubstr("J_KouzoubutuData.dat の 6 行目を読めません。（3 番目の項目が長すぎます）"));
        dialog->cmdStart->click();
    }
    EXPECT_FALSE(siteHas(jacic::kBaseFile));
    EXPECT_FALSE(siteHas(jacic::kSectionFile));
    EXPECT_FALSE(dialog->cmdList->isEnabled());
}

TEST_F(ConversionDialogTest, AStationWithoutAreaRangePointsShowsItsBoxAndDoesNotComplete)
{
    // Written here and not by putRiver, whose section has two 63 rows, at 0.000 and 10.000. This
    // one has a single point and no such row.
    testing_support::putBytes(sitePath(river::kSectionResultFile),
                              text::toCp932("天竜川\r\nNo.0,0,11,11,0,2018.12.02\r\n 2,0,5\r\n99,,\r\n,,,,,,,,,** END **\r\n"));
    river::MarkerCells m;
    m.name = "No.0";
    m.numbers[8] = "6";   // a planned high water level
    river::writeMarkerTable(siteFolder(), "河床の作業", "天竜川", {m});
    ASSERT_FALSE(river::bas_K_DataSeiri::K_DataSeiri(siteFolder()));
    // Needed so that the run does not stop at the missing structure file before it reaches the
    // fault meant here.
    putStructures();
    chooseExport();
    dialog->txtSuikeiMei->setText(QString());
    dialog->txtKasenBangou->setText(QStringLiteral("1234567890"));
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "河床データ エラー", HasSubstr("河積範囲位置"));
    dialog->cmdStart->click();
    EXPECT_FALSE(siteHas(jacic::kBaseFile));
    EXPECT_FALSE(dialog->cmdList->isEnabled());
    // A stopped run must leave the flag at 0, just as the completed run above does.
    EXPECT_EQ(site::gs().AbortFlag, 0);
}

}  // namespace
}  // namespace zv::bedexchange
