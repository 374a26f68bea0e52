/*
 * Checks how the current site is handed from one program to the next through ZorvGenba.sav, and
 * the message boxes and viewer launch that go with it. WriteCurrentSite joins GenbaRoot and
 * GenbaName into GenbaFolder and writes it in quotes; ReadCurrentSite takes the folder back and
 * then reads the first items of that site's identity file. Results are seen in the shared gs()
 * state, above all AbortFlag, in the bytes on disk and in what the scripted dialogs and launchers
 * recorded. Those scripts must be in place before the call they watch.
 */
#include "site/bas_GenbaKanri.h"
#include "site/GenbaKanriFile.h"
#include "SiteFilesFixture.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QProcess>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdexcept>

namespace zv::site {
namespace {

using ::testing::StartsWith;
using site::testing::SiteFilesTest;
using ui::Answer;
using ui::Icon;
using ui::testing::ScopedDialogs;
using ui::testing::ScopedLauncher;

class CurrentSiteTest : public SiteFilesTest {
protected:
    // Writes an identity file with recognisable values for the five items ReadCurrentSite takes
    // over; the other items keep their defaults.
    void writeIdentity(int32_t trvmax = 1000)
    {
        GenbaInfo info;
        info.CreationDate = "2024/05/06";
        info.Remarks = "備考";
        info.Trvmax = trvmax;
        info.AreaNo = 9;
        info.WorkName = "基準点測量";
        writeGenbaInfo(siteFolder(), info);
    }
};

TEST_F(CurrentSiteTest, ChosenSiteIsHandedOverInQuotes)
{
    gs().GenbaName = "A";
    bas_GenbaKanri::WriteCurrentSite();
    const std::string folder = gs().GenbaRoot + "A/";
    EXPECT_EQ(gs().GenbaFolder, folder);
    EXPECT_EQ(readBytes(programFolder() / "ZorvGenba.sav"), "\"" + folder + "\"\r\n");
}

// The slash is added even after an empty name. GenbaRoot already ends in one, so a root of "/s/"
// is written as "/s//".
TEST_F(CurrentSiteTest, CancelledSiteManagerLeavesTheRootAndOneMoreSlash)
{
    gs().GenbaName = "";
    bas_GenbaKanri::WriteCurrentSite();
    EXPECT_EQ(readBytes(programFolder() / "ZorvGenba.sav"), "\"" + gs().GenbaRoot + "/\"\r\n");
}

TEST_F(CurrentSiteTest, ProgramStartReadsTheSiteAndItsFirstFiveItems)
{
    writeIdentity();
    gs().GenbaName = "Site1";
    bas_GenbaKanri::WriteCurrentSite();
    // Memory is wiped so that the values checked below can only have come from the files.
    // ProgramFolder has to be set again, as it is where ZorvGenba.sav is looked for.
    resetState();
    gs().ProgramFolder = programFolder().string() + "/";
    // Starting from 1 shows that a successful read clears the flag itself.
    gs().AbortFlag = 1;

    bas_GenbaKanri::ReadCurrentSite();
    EXPECT_EQ(gs().AbortFlag, 0);
    EXPECT_EQ(gs().GenbaFolder, siteFolder().string() + "/");
    EXPECT_EQ(gs().CreationDate, "2024/05/06");
    EXPECT_EQ(gs().Remarks, "備考");
    EXPECT_EQ(gs().Trvmax, 1000);
    EXPECT_EQ(gs().AreaNo, 9);
    EXPECT_EQ(gs().WorkName, "基準点測量");
    // Only the folder is handed over, so the site's name stays empty after the reset.
    EXPECT_EQ(gs().GenbaName, "");
}

// This test hands over no site, and the reader takes that as a start without the main program: it
// shows the box and sets AbortFlag.
TEST_F(CurrentSiteTest, WithoutTheMainProgramNoProgramRuns)
{
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "Zorvatrine", "本ソフトは単独では使用できません。\n\nプログラムの起動を中止します。");
    bas_GenbaKanri::ReadCurrentSite();
    EXPECT_EQ(gs().AbortFlag, 1);
    EXPECT_EQ(dialogs->records()[0].icon, Icon::Critical);
}

// With an empty name the folder handed over is the root, which holds no identity file. The missing
// file comes out as error 53 in the common box and does not leave ReadCurrentSite as an exception.
TEST_F(CurrentSiteTest, MissingIdentityFileEndsWithTheCommonErrorBox)
{
    gs().GenbaName = "";
    bas_GenbaKanri::WriteCurrentSite();
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "ｴﾗｰ", StartsWith("ｴﾗｰ番号  53  ｴﾗｰが発生しました。\n\n"));
    bas_GenbaKanri::ReadCurrentSite();
    EXPECT_EQ(gs().AbortFlag, 1);
}

// The flag is written both ways: an existing file turns 1 into 0 and a missing one turns 0 into 1.
// The second argument becomes the title of the box.
TEST_F(CurrentSiteTest, CheckDataFileClearsOrSetsTheAbortFlag)
{
    writeText(siteFolder() / "ST_Data.dat", "x\r\n");
    gs().AbortFlag = 1;
    bas_GenbaKanri::CheckDataFile("ST_Data.dat", "S・T計算");
    EXPECT_EQ(gs().AbortFlag, 0);

    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "S・T計算", "データファイルがありません。\n\n「データ作成」 からやり直してください。");
    bas_GenbaKanri::CheckDataFile("Missing.dat", "S・T計算");
    EXPECT_EQ(gs().AbortFlag, 1);
    EXPECT_EQ(dialogs->records()[0].icon, Icon::Exclamation);
}

TEST_F(CurrentSiteTest, CommonErrorBoxShowsNumberAndDescription)
{
    struct Case {
        int number;
        std::string start;
    };
    // The number keeps a column for its sign: 53 has two blanks before it, while -5 has one blank
    // and then the minus.
    const std::vector<Case> cases = {
        {53, "ｴﾗｰ番号  53  ｴﾗｰが発生しました。\n\n"},
        {6, "ｴﾗｰ番号  6  ｴﾗｰが発生しました。\n\n"},
        {-5, "ｴﾗｰ番号 -5  ｴﾗｰが発生しました。\n\n"},
    };
    for (const auto& c : cases) {
        gs().AbortFlag = 0;
        // A new script for each case makes records()[0] the box of that case.
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "ｴﾗｰ", c.start + "説明");
        bas_GenbaKanri::ShowError(text::RuntimeError(c.number, "説明"));
        EXPECT_EQ(gs().AbortFlag, 1);
        EXPECT_EQ(dialogs->records()[0].icon, Icon::Critical);
    }
}

// Number 0 means no error, and ShowError without an argument finds no exception outside a catch
// block. Neither call shows a box or sets AbortFlag.
TEST_F(CurrentSiteTest, NoPendingErrorShowsNothing)
{
    gs().AbortFlag = 0;
    bas_GenbaKanri::ShowError(text::RuntimeError(0, ""));
    bas_GenbaKanri::ShowError();
    EXPECT_EQ(gs().AbortFlag, 0);
}

// ShowError without an argument picks up the exception being handled, so it has to be called
// inside the catch block. A RuntimeError keeps its own number, here 62, while the std::logic_error
// is shown as 51 with its what() text as the description.
TEST_F(CurrentSiteTest, HandlerShowsTheExceptionBeingHandled)
{
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "ｴﾗｰ", StartsWith("ｴﾗｰ番号  62  "));
    dialogs->expectMessage(Answer::OK, "ｴﾗｰ", StartsWith("ｴﾗｰ番号  51  ｴﾗｰが発生しました。\n\nboom"));
    try {
        throw text::RuntimeError::of(text::err::InputPastEnd);
    } catch (...) {
        bas_GenbaKanri::ShowError();
    }
    try {
        throw std::logic_error("boom");
    } catch (...) {
        bas_GenbaKanri::ShowError();
    }
}

// GenbaFolder and the file name are joined into one path and passed as a single list element.
// Blanks, "&", ";" and "$(x)" stay as they are, with no quoting or splitting.
TEST_F(CurrentSiteTest, ViewerGetsTheSiteFileAsOneArgument)
{
    ScopedLauncher launcher;
    gs().ViewerPath = "/opt/My Viewer/view";
    gs().GenbaFolder = "/home/u/My Sites/A & B;$(x)/";
    bas_GenbaKanri::OpenInViewer("Polywalk Kekka.txt");
    ASSERT_EQ(launcher.recorder()->launches.size(), 1u);
    EXPECT_EQ(launcher.recorder()->launches[0].program, "/opt/My Viewer/view");
    EXPECT_EQ(launcher.recorder()->launches[0].arguments,
              (std::vector<std::string>{"/home/u/My Sites/A & B;$(x)/Polywalk Kekka.txt"}));
}

// A path of blanks alone counts as no viewer: nothing is launched, and AbortFlag stays 0 so that
// the calling program can carry on.
TEST_F(CurrentSiteTest, BlankViewerShowsTheViewerMissingBox)
{
    ScopedLauncher launcher;
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "表示エラー",
                           "表示・出力ソフトが指定されていません。\n\nZorvatrine 「結果表示」「表示・出力ソフトの変更」で\n"
                           "表示・出力ソフトを指定してください。");
    gs().ViewerPath = "   ";
    gs().AbortFlag = 0;
    bas_GenbaKanri::OpenInViewer("a.txt");
    EXPECT_TRUE(launcher.recorder()->launches.empty());
    EXPECT_EQ(dialogs->records()[0].icon, Icon::Critical);
    EXPECT_EQ(gs().AbortFlag, 0);
}

// The failed start is shown as error 53, but AbortFlag ends at 0, unlike an error passed to
// ShowError directly, which sets it to 1.
TEST_F(CurrentSiteTest, ViewerThatDoesNotStartShowsTheErrorAndTheCallerGoesOn)
{
    ScopedLauncher launcher;
    launcher.recorder()->succeed = false;
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "ｴﾗｰ", StartsWith("ｴﾗｰ番号  53"));
    gs().ViewerPath = "/no/such/viewer";
    bas_GenbaKanri::OpenInViewer("a.txt");
    EXPECT_EQ(gs().AbortFlag, 0);
}

// Starts the program for real, but waits for it, so that the test can read what it got.
class WaitingLauncher : public ui::LaunchBackend {
public:
    bool startDetached(const std::string& program, const std::vector<std::string>& arguments) override
    {
        QStringList args;
        for (const auto& a : arguments)
            args << QString::fromStdString(a);
        // execute() hands the list to the program without a shell and blocks until it ends. Only
        // exit code 0 counts as started, so a program that cannot start or that crashes gives
        // false.
        return QProcess::execute(QString::fromStdString(program), args) == 0;
    }
};

TEST_F(CurrentSiteTest, DocumentPathWithBlanksAndShellCharactersReachesTheViewerWhole)
{
    // A fake viewer that writes the number of its arguments and each one on a line.
    const auto viewer = programFolder() / "fake viewer";
    const auto out = root_ / "args.txt";
    // The argument count comes first, so a path split at its blanks would show as a number above
    // 1. The output path is in single quotes because the shell reads this script.
    writeBytes(viewer, "#!/bin/sh\n{ echo \"$#\"; for a in \"$@\"; do echo \"$a\"; done; } > '" + out.string() + "'\n");
    // Without the execute permission the script could not be started as a program.
    std::filesystem::permissions(viewer, std::filesystem::perms::owner_all);

    // A legal folder name that a shell would split at ";" and expand at "$(id)".
    const auto site = root_ / "sites" / "My Site; rm -rf x $(id)";
    std::filesystem::create_directories(site);
    ScopedLauncher launcher(std::make_shared<WaitingLauncher>());
    gs().ViewerPath = viewer.string();
    gs().GenbaFolder = site.string() + "/";
    bas_GenbaKanri::OpenInViewer("Kekka 'a' \"b\".txt");

    EXPECT_EQ(readBytes(out), "1\n" + site.string() + "/Kekka 'a' \"b\".txt\n");
}

// The word given to K_ErrMsg appears twice in its text, as the missing result and as the
// calculation to repeat. Both boxes only inform: AbortFlag stays 0.
TEST_F(CurrentSiteTest, FixedMessagesKeepTheirTexts)
{
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "精度管理表",
                           "精度管理表「出力」上の注意\n\n(1).プリンタ設定で、印刷の向きを「A4横」にしてください。\n\n"
                           "(2).印刷のﾎﾟｲﾝﾄ・ｻｲｽﾞを「８」にしてください。\n\n"
                           "(3).測点に全角が含まれる場合、罫線がズレますので修正ください。");
    dialogs->expectMessage(Answer::OK, "エラー", "河川横断の結果ファイルがありません。\n\n「河川横断計算」からやり直してください。");
    gs().AbortFlag = 0;
    bas_GenbaKanri::ShowPrintHints();
    bas_K_ErrMsg::K_ErrMsg("河川横断");
    EXPECT_EQ(dialogs->records()[0].icon, Icon::Exclamation);
    EXPECT_EQ(dialogs->records()[1].icon, Icon::Critical);
    EXPECT_EQ(gs().AbortFlag, 0);
}

}  // namespace
}  // namespace zv::site
