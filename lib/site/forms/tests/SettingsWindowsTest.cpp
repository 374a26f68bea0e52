// The settings windows of the main program, driven headless.
#include "site/forms/frmGeoidPath.h"
#include "site/forms/frmHaikeisyoku.h"
#include "site/forms/frmS_GenbaFolder.h"
#include "site/forms/frmS_Kanrisya.h"
#include "site/forms/frmS_Wareki.h"
#include "site/InstallationSettings.h"
#include "site/ProgramSettings.h"
#include "SiteFilesFixture.h"
#include "text/Cp932.h"
#include "ui/Controls.h"
#include "ui/MdiFrame.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStorageInfo>
#include <QTest>
#include <QTreeView>

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::site::forms {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ui::Answer;
using ui::Icon;
using ui::testing::ScopedDialogs;
namespace keyboard = ui::testing::keyboard;

using SettingsWindowsTest = site::testing::SiteFilesTest;

// These overloads share their name with the namespace text. Calls such as text::toCp932 still
// work, since a name before :: is looked up among namespaces and types, not functions.
std::string text(const QLineEdit* box) { return box->text().toStdString(); }
std::string text(const QLabel* label) { return label->text().toStdString(); }

TEST_F(SettingsWindowsTest, EraWindowShowsTheEraYearAndKeepsTheEra)
{
    // The expectations are worked out from today's year, so the test holds in any year.
    const int year = QDate::currentDate().year();
    {
        frmS_Wareki w;
        w.showModeless();
        EXPECT_EQ(text(w.txtyyyy), std::to_string(year));
        EXPECT_EQ(text(w.txtNengou), "");
        EXPECT_EQ(text(w.txtNensa), "");
        EXPECT_EQ(text(w.txtWareki), "");
        // The blanks around the name are there to be dropped: the file checked below holds the
        // bare 令和.
        w.txtNengou->setText(" 令和 ");
        w.txtNensa->setText(QString::number(year - 1));
        // setText does not move the focus, so the handler for leaving the box is called by hand.
        w.txtNensa_LostFocus();
        // The era year is the current year less the offset. An offset of year - 1 gives 1, which
        // is written 元, not as a digit.
        EXPECT_EQ(text(w.txtWareki), "元");
        w.txtNensa->setText(QString::number(year - 6));
        w.txtNensa_LostFocus();
        // The difference is 6 here, padded with a blank to two columns.
        EXPECT_EQ(text(w.txtWareki), " 6");
        w.cmdEnd->click();
        EXPECT_FALSE(w.isLoaded());
    }
    // The era name is stored in quotes and the offset bare, each on a line ended by CR LF.
    EXPECT_EQ(readBytes(programFolder() / "S_Wareki.sav"),
              text::toCp932("\"令和\"\r\n" + std::to_string(year - 6) + "\r\n"));
    // A second window has just the file to go by. The era year is not stored there, so the 6 shown
    // is worked out again from the offset.
    frmS_Wareki again;
    again.showModeless();
    EXPECT_EQ(text(again.txtNengou), "令和");
    EXPECT_EQ(text(again.txtNensa), std::to_string(year - 6));
    EXPECT_EQ(text(again.txtWareki), " 6");
}

TEST_F(SettingsWindowsTest, EraIsTypedWithEnterAloneDownToItsOkButton)
{
    const int year = QDate::currentDate().year();
    frmS_Wareki w;
    w.showModeless();
    // No click: the window opens on the era name, past the Western year it only shows.
    keyboard::enterInto(w.txtNengou, "令和");
    keyboard::enterInto(w.txtNensa, std::to_string(year - 6));
    EXPECT_EQ(text(w.txtWareki), " 6");
    // Enter in the last box must hand the focus to the OK button, or the next Enter would not
    // close the window.
    EXPECT_TRUE(keyboard::hasFocus(w.cmdEnd));
    keyboard::pressEnter();
    EXPECT_FALSE(w.isLoaded());
    EXPECT_EQ(readBytes(programFolder() / "S_Wareki.sav"),
              text::toCp932("\"令和\"\r\n" + std::to_string(year - 6) + "\r\n"));
}

// The era file keeps the era name and the offset as typed: an offset with letters, a comma
// or a point, and an era name the file cannot hold, are refused naming the box and the
// file is not written; an offset typed in full-width digits is stored as ASCII.
TEST_F(SettingsWindowsTest, EraThatTheFileCannotHoldIsRefusedNamingTheBox)
{
    const int year = QDate::currentDate().year();
    frmS_Wareki w;
    w.showModeless();
    w.activateWindow();
    // One refused entry: the box it is typed into, the text, and the part of the message that
    // names both.
    struct Case {
        QLineEdit* box;
        std::string typed;
        std::string named;
    };
    const std::string offset = std::to_string(year - 6);
    // Three cases spoil the offset and one the era name. 𠮷 has no code in CP932, the encoding of
    // the file.
    for (const Case& c : {Case{w.txtNensa, offset + "年", "「年差」の 「" + offset + "年」"},
                          Case{w.txtNensa, "20,18", "「年差」の 「20,18」"}, Case{w.txtNensa, "2018.5", "「年差」の 「2018.5」"},
                          Case{w.txtNengou, "令𠮷", "「元号」の「𠮷」"}}) {
        SCOPED_TRACE(c.typed);
        // Each round first puts good values into both boxes, so that the refusal can come from the
        // one box spoiled afterwards.
        keyboard::clickInto(w.txtNengou);
        keyboard::retypeInto(w.txtNengou, "令和");
        keyboard::clickInto(w.txtNensa);
        keyboard::retypeInto(w.txtNensa, offset);
        keyboard::clickInto(c.box);
        keyboard::retypeInto(c.box, c.typed);
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr(c.named));
        // A real mouse click, unlike click(), also takes the focus out of the box, as it happens
        // for a user. The check below that the box has the focus therefore shows that the refusal
        // gave it back.
        QTest::mouseClick(w.cmdEnd, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_TRUE(w.isLoaded());
        EXPECT_TRUE(keyboard::hasFocus(c.box));
        EXPECT_FALSE(fs::exists(programFolder() / "S_Wareki.sav"));
        // Puts a good value back. After the last case this is what restores 令和, which the final
        // save writes.
        keyboard::retypeInto(c.box, c.box == w.txtNensa ? offset : "令和");
    }
    keyboard::clickInto(w.txtNensa);
    // Full-width digits are accepted as a number and reach the file as plain 2018.
    keyboard::retypeInto(w.txtNensa, "２０１８");
    QTest::mouseClick(w.cmdEnd, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(w.isLoaded());
    EXPECT_EQ(readBytes(programFolder() / "S_Wareki.sav"), text::toCp932("\"令和\"\r\n2018\r\n"));
}

TEST_F(SettingsWindowsTest, BlankEraNameLeavesTheOffsetFieldsEmptyNextTime)
{
    // Three blanks are written as an empty name, while the offset 2018 still goes into the file.
    writeEraFile({"   ", 2018});
    EXPECT_EQ(readBytes(programFolder() / "S_Wareki.sav"), "\"\"\r\n2018\r\n");
    frmS_Wareki w;
    w.showModeless();
    // The stored 2018 is not shown, because an offset without an era name has no meaning in the
    // window.
    EXPECT_EQ(text(w.txtNensa), "");
    EXPECT_EQ(text(w.txtWareki), "");
}

TEST_F(SettingsWindowsTest, AdministratorDefaultIsWrittenOnlyByRegistering)
{
    // The comma inside the company name must survive the file; it would split the line if it were
    // taken as a separator.
    writeAdministratorFile({"A, B 測量", "山田"});
    frmS_Kanrisya w;
    w.showModeless();
    EXPECT_EQ(text(w.txtKaisya), "A, B 測量");
    EXPECT_EQ(text(w.txtKanrisya), "山田");
    // Taken before the default button is pressed, to show that this button changes the boxes and
    // leaves the file alone.
    const std::string before = readBytes(programFolder() / "S_Kanrisya.sav");
    w.cmdKiteiti->click();
    EXPECT_EQ(text(w.txtKaisya), "（  測量計算ソフト Zorvatrine  ）");
    EXPECT_EQ(text(w.txtKanrisya), "");
    EXPECT_EQ(readBytes(programFolder() / "S_Kanrisya.sav"), before);
    w.txtKanrisya->setText(" 鈴木 ");
    w.cmdTouroku->click();
    EXPECT_FALSE(w.isLoaded());
    // The blanks around 鈴木 are kept, unlike those of an era name, and the line is quoted to hold
    // them. The company line needs no quotes and gets none.
    EXPECT_EQ(readBytes(programFolder() / "S_Kanrisya.sav"),
              text::toCp932("（  測量計算ソフト Zorvatrine  ）\r\n\" 鈴木 \"\r\n"));
}

TEST_F(SettingsWindowsTest, AdministratorIsRegisteredWithEnterAlone)
{
    frmS_Kanrisya w;
    w.showModeless();
    keyboard::clickInto(w.txtKaisya);
    keyboard::enterInto(w.txtKaisya, "測量社");
    keyboard::enterInto(w.txtKanrisya, "山田");
    // The order by Enter is company, administrator, register button.
    EXPECT_TRUE(keyboard::hasFocus(w.cmdTouroku));
    keyboard::pressEnter();
    EXPECT_FALSE(w.isLoaded());
    EXPECT_EQ(readBytes(programFolder() / "S_Kanrisya.sav"), text::toCp932("測量社\r\n山田\r\n"));
}

// A company or administrator name pasted with a line break (or a double quote, which a
// quoted line of the file cannot hold) is refused naming the box: the file keeps the
// names every network adjustment reads.
TEST_F(SettingsWindowsTest, AdministratorRefusesANamePastedWithALineBreak)
{
    // Real names are stored first, so that a refused entry has something it could damage.
    writeAdministratorFile({"測量社", "山田"});
    const std::string before = readBytes(programFolder() / "S_Kanrisya.sav");
    // The table holds pointers to members, not to boxes, because every round builds its own
    // window.
    const struct {
        QLineEdit* frmS_Kanrisya::*box;
        const char* pasted;
        const char* message;
    } cases[] = {
        {&frmS_Kanrisya::txtKaisya, "AB\nCD", "「会社名」に改行があります"},
        {&frmS_Kanrisya::txtKaisya, "AB\r\nCD", "「会社名」に改行があります"},
        {&frmS_Kanrisya::txtKanrisya, "山田\n太郎", "「PROGRAM 管理者」に改行があります"},
        {&frmS_Kanrisya::txtKaisya, "\"A, B\" 測量", "「会社名」に「\"」は使えません"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pasted);
        frmS_Kanrisya w;
        w.showModeless();
        // Binds the member chosen by the case to the window of this round.
        QLineEdit* box = w.*c.box;
        keyboard::clickInto(box);
        // Emptied first, so that the box holds the pasted text and nothing else.
        keyboard::retypeInto(box, "");
        QApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
        keyboard::press(Qt::Key_V, Qt::ControlModifier);
        // Makes sure that the line break arrived in the box. If pasting had dropped it, the
        // refusal below would be tested with a harmless name.
        ASSERT_EQ(text(box), c.pasted);
        ui::testing::ScopedDialogs dialogs;
        dialogs->expectMessage(ui::Answer::OK, "入力エラー", ::testing::HasSubstr(c.message));
        w.cmdTouroku->click();
        dialogs->verifyAllUsed();
        EXPECT_TRUE(w.isLoaded());
        EXPECT_TRUE(keyboard::hasFocus(box));
        EXPECT_EQ(readBytes(programFolder() / "S_Kanrisya.sav"), before);
        // Besides the bytes, the names are read back through the function that other code uses to
        // get them.
        const auto read = readAdministratorFile();
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->Kaisya, "測量社");
        EXPECT_EQ(read->Kanrisya, "山田");
    }
}

// A company or administrator the file cannot hold is refused naming the box as Enter
// leaves it, and the file is not written.
TEST_F(SettingsWindowsTest, AdministratorRefusesACharacterTheFileCannotHold)
{
    writeAdministratorFile({"測量社", "山田"});
    const std::string before = readBytes(programFolder() / "S_Kanrisya.sav");
    frmS_Kanrisya w;
    w.showModeless();
    // One script serves the whole test. Each message is added just before the Enter that must
    // raise it, and verifyAllUsed then confirms that it came.
    ui::testing::ScopedDialogs dialogs;
    keyboard::clickInto(w.txtKaisya);
    keyboard::retypeInto(w.txtKaisya, "𠮷田測量");
    dialogs->expectMessage(ui::Answer::OK, "入力エラー", ::testing::HasSubstr("「会社名」の「𠮷」"));
    keyboard::pressEnter();
    dialogs->verifyAllUsed();
    EXPECT_TRUE(keyboard::hasFocus(w.txtKaisya));
    // 吉 is the common form of 𠮷 and has a CP932 code, so this spelling passes and Enter moves on
    // to the administrator.
    keyboard::retypeInto(w.txtKaisya, "吉田測量");
    keyboard::pressEnter();
    keyboard::retypeInto(w.txtKanrisya, "髙橋𠮷");
    // The message names 𠮷 and not 髙: the latter is a variant form too, but CP932 has it, as the
    // final save shows.
    dialogs->expectMessage(ui::Answer::OK, "入力エラー", ::testing::HasSubstr("「PROGRAM 管理者」の「𠮷」"));
    keyboard::pressEnter();
    dialogs->verifyAllUsed();
    EXPECT_EQ(readBytes(programFolder() / "S_Kanrisya.sav"), before);
    keyboard::retypeInto(w.txtKanrisya, "髙橋");
    // The first Enter leaves the box for the register button, the second one presses it.
    keyboard::pressEnter(2);
    EXPECT_FALSE(w.isLoaded());
    EXPECT_EQ(readBytes(programFolder() / "S_Kanrisya.sav"), text::toCp932("吉田測量\r\n髙橋\r\n"));
}

TEST_F(SettingsWindowsTest, GeoidWindowCreatesItsFileAndEachChoiceWritesAtOnce)
{
    frmGeoidPath w;
    w.showModeless();
    // Opening the window is enough to create the file: four empty lines, for three models and the
    // version name.
    EXPECT_EQ(readBytes(programFolder() / "GeoidPath.sav"), "\r\n\r\n\r\n\r\n");
    EXPECT_EQ(text(w.lblKekka), "ジオイド・モデルが設定されていません。");
    // Measures the message against the label, so that a longer wording or a wider font cannot be
    // cut off unnoticed.
    const ui::LabelLayout notSet = ui::layoutLabel(w.lblKekka, w.lblKekka->font(), w.lblKekka->text());
    EXPECT_TRUE(notSet.fits()) << notSet.oneLineWidth << " of " << notSet.boxWidth;

    ScopedDialogs dialogs;
    // Cancelled before anything was chosen: nothing is set, nothing written or reported.
    dialogs->expectOpenFile("");
    w.cmdGeoid_1->click();
    EXPECT_EQ(text(w.lblGeoid_1), "");
    EXPECT_EQ(text(w.lblKekka), "ジオイド・モデルが設定されていません。");
    EXPECT_EQ(readBytes(programFolder() / "GeoidPath.sav"), "\r\n\r\n\r\n\r\n");

    // Both answers are queued in advance and used up in order, the first by cmdGeoid_1 and the
    // second by cmdGeoid_2.
    dialogs->expectOpenFile("/models/gsigeo,2024.isg", "ジオイド・モデル（ジオイド高）のファイル名を指定してください。");
    dialogs->expectOpenFile("/models/hosei.isg", "ジオイド・モデル（基準面補正量）のファイル名を指定してください。");
    w.cmdGeoid_1->click();
    EXPECT_EQ(text(w.lblGeoid_1), "/models/gsigeo,2024.isg");
    EXPECT_EQ(text(w.lblKekka), "が設定されました。");
    w.cmdGeoid_2->click();
    EXPECT_EQ(dialogs->dialogs()[0].startFolder, gs().ProgramFolder);
    // Asserted, because the next line reads the first filter.
    ASSERT_EQ(dialogs->dialogs()[0].filters.size(), 2u);
    EXPECT_EQ(dialogs->dialogs()[0].filters[0].pattern, "*.isg");
    const auto saved = readGeoidPathFile();
    ASSERT_TRUE(saved);
    // The comma in the file name must come back from the file as part of the path.
    EXPECT_EQ(saved->GeoidFile1, "/models/gsigeo,2024.isg");
    EXPECT_EQ(saved->GeoidFile2, "/models/hosei.isg");

    // A cancelled choice keeps the model chosen before, in the window and in the file.
    const std::string before = readBytes(programFolder() / "GeoidPath.sav");
    // Cleared by hand, so that a result text set by the cancelled choice would show up.
    w.lblKekka->clear();
    dialogs->expectOpenFile("");
    w.cmdGeoid_2->click();
    EXPECT_EQ(text(w.lblGeoid_2), "/models/hosei.isg");
    EXPECT_EQ(text(w.lblKekka), "");
    EXPECT_EQ(readBytes(programFolder() / "GeoidPath.sav"), before);

    // Models alone do not let the window close. The first press of cmdEnd asks for the version
    // name; cmdHyouzyun then fills in the standard one and the second press succeeds.
    dialogs->expectMessage(Answer::OK, "ジオイド・モデルの設定", HasSubstr("バージョン名が入力されていません。"));
    w.cmdEnd->click();
    w.cmdHyouzyun->click();
    EXPECT_EQ(text(w.txtGeoidVersion), "ジオイド2024 日本とその周辺");
    w.cmdEnd->click();
    EXPECT_FALSE(w.isLoaded());
    EXPECT_EQ(readGeoidPathFile()->GeoidVersion, "ジオイド2024 日本とその周辺");
    // The choice must also reach the running program through gs(), not just the file.
    EXPECT_EQ(gs().GeoidFile1, "/models/gsigeo,2024.isg");
}

TEST_F(SettingsWindowsTest, GeoidWindowRefusesAModelPathTheFileCannotHold)
{
    // Starts from a complete file, so that keeping the old model can be told apart from having
    // none.
    writeGeoidPathFile({"/models/old.isg", "/models/hosei.isg", "", "ジオイド2024"});
    const std::string before = readBytes(programFolder() / "GeoidPath.sav");
    frmGeoidPath w;
    w.showModeless();
    ScopedDialogs dialogs;
    // The path is picked first and judged afterwards, so the message follows the file dialog.
    dialogs->expectOpenFile("/home/𠮷田 現場/geoid.isg");
    dialogs->expectMessage(Answer::OK, "ジオイド・モデルの設定", HasSubstr("Shift-JIS にない文字を含むパスは使えません。"));
    w.cmdGeoid_1->click();
    // After the refusal the label, the file and gs() must all still agree on the old model.
    EXPECT_EQ(text(w.lblGeoid_1), "/models/old.isg");
    EXPECT_EQ(readBytes(programFolder() / "GeoidPath.sav"), before);
    EXPECT_EQ(gs().GeoidFile1, "/models/old.isg");
    // A path of Japanese names that CP932 holds is taken.
    dialogs->expectOpenFile("/home/吉田 現場/geoid.isg");
    w.cmdGeoid_1->click();
    EXPECT_EQ(readGeoidPathFile()->GeoidFile1, "/home/吉田 現場/geoid.isg");
    // A version name the file cannot hold is refused naming the box, and nothing is kept.
    const std::string chosen = readBytes(programFolder() / "GeoidPath.sav");
    keyboard::clickInto(w.txtGeoidVersion);
    keyboard::retypeInto(w.txtGeoidVersion, "ジオイド𠮷");
    dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr("「ジオイド・モデルのバージョン名」の「𠮷」"));
    QTest::mouseClick(w.cmdEnd, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(w.isLoaded());
    EXPECT_TRUE(keyboard::hasFocus(w.txtGeoidVersion));
    EXPECT_EQ(readBytes(programFolder() / "GeoidPath.sav"), chosen);
    EXPECT_EQ(gs().GeoidVersion, "ジオイド2024");
    // Full-width digits are stored as typed here, since the version is a name; the era offset, a
    // number, is turned into ASCII digits.
    keyboard::retypeInto(w.txtGeoidVersion, "ジオイド２０２４");
    QTest::mouseClick(w.cmdEnd, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(w.isLoaded());
    EXPECT_EQ(readGeoidPathFile()->GeoidVersion, "ジオイド２０２４");
}

TEST_F(SettingsWindowsTest, GeoidWindowShowsTheSavedModels)
{
    writeGeoidPathFile({"/a.isg", "/b.isg", "/c.isg", "版"});
    frmGeoidPath w;
    w.showModeless();
    EXPECT_EQ(text(w.lblGeoid_1), "/a.isg");
    EXPECT_EQ(text(w.lblGeoid_3), "/c.isg");
    EXPECT_EQ(text(w.txtGeoidVersion), "版");
    // On opening, the label says that the models are set; right after a choice it says that they
    // have been set, in a different wording.
    EXPECT_EQ(text(w.lblKekka), "が設定されています。");
    ScopedDialogs dialogs;
    dialogs->expectOpenFile("");
    w.cmdGeoid_1->click();
    EXPECT_EQ(text(w.lblGeoid_1), "/a.isg");
    // Everything needed is already there, so the window closes without a message.
    w.cmdEnd->click();
    EXPECT_FALSE(w.isLoaded());
    EXPECT_EQ(readGeoidPathFile()->GeoidFile1, "/a.isg");
}

TEST_F(SettingsWindowsTest, GeoidWindowSaysSoWhenARequiredModelIsMissing)
{
    // The second model is left out although the third is present, so the third does not make up
    // for it. The window test above closes without a third, which shows that the third may be
    // empty.
    writeGeoidPathFile({"/a.isg", "", "/c.isg", "版"});
    frmGeoidPath w;
    w.showModeless();
    EXPECT_EQ(text(w.lblKekka), "ジオイド・モデルが設定されていません。");
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "ジオイド・モデルの設定", HasSubstr("基準面補正量）が設定されていません。"));
    w.cmdEnd->click();
    EXPECT_EQ(dialogs->records().back().icon, Icon::Exclamation);
    // The label is emptied together with the refusal, and the window stays open for another
    // choice.
    EXPECT_EQ(text(w.lblKekka), "");
    EXPECT_TRUE(w.isLoaded());
}

TEST_F(SettingsWindowsTest, GeoidWindowKeepsTheModelsOfAShortFileWhenAChoiceRewritesIt)
{
    // Two lines instead of four: the window must take the missing ones as empty and not reject the
    // file.
    writeText(programFolder() / "GeoidPath.sav", "/g/geoid.isg\r\n/g/hosei.isg\r\n");
    frmGeoidPath w;
    w.showModeless();
    EXPECT_EQ(text(w.lblGeoid_1), "/g/geoid.isg");
    EXPECT_EQ(text(w.lblGeoid_2), "/g/hosei.isg");
    ScopedDialogs dialogs;
    dialogs->expectOpenFile("/g/both.isg");
    // A choice rewrites the whole file, so the two models read from the short one have to be
    // carried over into it.
    w.cmdGeoid_3->click();
    const auto saved = readGeoidPathFile();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->GeoidFile1, "/g/geoid.isg");
    EXPECT_EQ(saved->GeoidFile2, "/g/hosei.isg");
    EXPECT_EQ(saved->GeoidFile3, "/g/both.isg");
}

TEST_F(SettingsWindowsTest, ColourSwatchPaintsTheFrameAndKeepsTheColour)
{
    EXPECT_EQ(frmHaikeisyoku::swatchColour(7, 1), 0xFFC0C0u);   // the default colour
    EXPECT_EQ(frmHaikeisyoku::swatchColour(3, 6), 0x404080u);
    ui::MdiFrame frame;
    frmHaikeisyoku w(&frame);
    w.showModeless();
    // The object name is put together from the two indexes: 8 and 6 give SS86.
    EXPECT_EQ(w.SS(8, 6)->objectName().toStdString(), "SS86");
    w.SS(3, 2)->click();
    EXPECT_FALSE(w.isLoaded());
    // One click must bring the same colour to three places: gs(), the frame and the file.
    EXPECT_EQ(gs().FormColor, 0x80C0FF);
    EXPECT_EQ(frame.backColor(), 0x80C0FFu);
    EXPECT_EQ(readColor().value(), 0x80C0FF);
}

TEST_F(SettingsWindowsTest, SiteRootWindowKeepsTheChosenFolderAndShowsTheManager)
{
    writeDrivePath(gs().GenbaRoot);
    frmS_GenbaFolder w;
    int managerShown = 0;
    // Stands in for opening the site manager; the counter shows how often the window asked for it.
    w.showSiteManager = [&] { ++managerShown; };
    w.showModeless();
    EXPECT_EQ(text(w.txtGenbaFolder), gs().GenbaRoot);
    // The box displays the folder and cannot be typed into; the folder comes from the lists.
    EXPECT_FALSE(w.txtGenbaFolder->isEnabled());

    const fs::path chosen = root_ / "newroot";
    fs::create_directories(chosen);
    w.setDirPath(chosen.string());
    // The window adds the closing slash itself, and the path is stored with it.
    EXPECT_EQ(text(w.txtGenbaFolder), chosen.string() + "/");
    w.cmdEnd->click();
    EXPECT_FALSE(w.isLoaded());
    EXPECT_EQ(managerShown, 1);
    EXPECT_EQ(gs().GenbaRoot, chosen.string() + "/");
    EXPECT_EQ(readDrivePath().value(), chosen.string() + "/");
}

// A folder reached with the keyboard is the chosen one: after a click on one folder, the
// arrow down to the surveyor's folder, and OK takes that one, not the one clicked.
TEST_F(SettingsWindowsTest, SiteRootWindowTakesTheFolderReachedWithTheArrows)
{
    frmS_GenbaFolder w;
    int managerShown = 0;
    w.showSiteManager = [&] { ++managerShown; };
    w.showModeless();
    // The two folders are the only ones in pick, and bin sorts before surveys, so one press of the
    // down arrow leads from the first to the second.
    const fs::path clicked = root_ / "pick" / "bin";
    const fs::path wanted = root_ / "pick" / "surveys";
    fs::create_directories(clicked);
    fs::create_directories(wanted);
    w.setDirPath(clicked.string());
    // The folder list reads a folder in its own time.
    const QModelIndex parent = w.Dir1->currentIndex().parent();
    QElapsedTimer waited;
    waited.start();
    // Waits until both folders are listed, in steps of 20 ms and for five seconds at most.
    // Pressing the arrow earlier could find no second row to move to.
    while (w.Dir1->model()->rowCount(parent) < 2 && waited.elapsed() < 5000)
        QTest::qWait(20);
    ASSERT_EQ(w.Dir1->model()->rowCount(parent), 2);
    keyboard::clickInto(w.Dir1);
    keyboard::press(Qt::Key_Down);
    // Checked before OK, so a failure tells whether the arrow or the saving went wrong.
    EXPECT_EQ(text(w.txtGenbaFolder), wanted.string() + "/");
    w.cmdEnd->click();
    EXPECT_EQ(managerShown, 1);
    EXPECT_EQ(gs().GenbaRoot, wanted.string() + "/");
}

TEST_F(SettingsWindowsTest, ChoosingADriveShowsItsRootAndADriveThatIsNotReadyEmptiesIt)
{
    frmS_GenbaFolder w;
    w.showSiteManager = [] {};
    w.showModeless();
    // The mount point that holds the test folder serves as the drive, since it exists on every
    // machine that runs the test.
    const std::string drive = QStorageInfo(QString::fromStdString(root_.string())).rootPath().toStdString();
    w.setDrive(drive);
    EXPECT_EQ(text(w.txtGenbaFolder), drive + "/");

    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "ｴﾗｰ", HasSubstr("ｴﾗｰが発生しました。"));
    // A folder that does not exist plays the drive that is not ready.
    w.setDrive((root_ / "no such drive").string());
    EXPECT_EQ(text(w.txtGenbaFolder), "");
    w.cmdEnd->click();
    // OK with an empty box still writes the file, as one empty line.
    EXPECT_EQ(readBytes(programFolder() / "DrivePath.sav"), "\r\n");
}

TEST_F(SettingsWindowsTest, SiteRootWindowRefusesAFolderThatWouldComeBackAsAnother)
{
    writeDrivePath(gs().GenbaRoot);
    const std::string before = readBytes(programFolder() / "DrivePath.sav");
    // CP932 has no é, and a double quote would break the quoting of the line. Either way the
    // folder read back would not be the one chosen.
    for (const char* name : {"jos\u00e9", "a\"b"}) {
        frmS_GenbaFolder w;
        int managerShown = 0;
        w.showSiteManager = [&] { ++managerShown; };
        w.showModeless();
        const fs::path chosen = root_ / name;
        fs::create_directories(chosen);
        w.setDirPath(chosen.string());
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "現場フォルダの変更", HasSubstr("Shift-JIS"));
        w.cmdEnd->click();
        EXPECT_TRUE(w.isLoaded()) << name;
        // The manager must not open after a refusal, or it would go on with a folder that was not
        // saved.
        EXPECT_EQ(managerShown, 0) << name;
        EXPECT_EQ(readBytes(programFolder() / "DrivePath.sav"), before) << name;
    }
}

TEST_F(SettingsWindowsTest, ChoosingAFileSystemRootDoublesItsSlash)
{
    frmS_GenbaFolder w;
    w.showSiteManager = [] {};
    w.showModeless();
    w.setDirPath("/");
    // The slash is added without looking whether the path already ends in one, so "/" becomes
    // "//".
    EXPECT_EQ(text(w.txtGenbaFolder), "//");
}

}  // namespace
}  // namespace zv::site::forms
