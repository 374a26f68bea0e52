#include "site/forms/bas_SyokiSettei.h"
#include "site/forms/frmMifes_Path.h"
#include "site/ProgramSettings.h"
#include "SiteFilesFixture.h"
#include "ui/Form.h"
#include "ui/testing/ScriptedDialogs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::site::forms {
namespace {

using ::testing::HasSubstr;
using site::testing::SiteFilesTest;
using ui::Answer;
using ui::Buttons;
using ui::Icon;
using ui::testing::ScopedDialogs;
using ui::testing::ScopedModals;

class StartupCheckTest : public SiteFilesTest {
protected:
    void SetUp() override
    {
        SiteFilesTest::SetUp();
        gs().GenbaRoot.clear();
    }
    void writeDrivePathFile() { writeText(programFolder() / "DrivePath.sav", root_.string() + "/sites\r\n"); }

    ui::Form frame;
};

TEST_F(StartupCheckTest, FreshProgramFolderGetsItsColourThenAsksForTheViewer)
{
    writeDrivePathFile();
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::Ignore, "起動エラー", bas_SyokiSettei::ViewerMissingAtStartText);
    bas_SyokiSettei::SyokiSettei(&frame);

    EXPECT_EQ(readBytes(programFolder() / "Color.sav"), "16761024\r\n");
    EXPECT_EQ(gs().FormColor, 16761024);
    EXPECT_EQ(frame.backColor(), 16761024u);
    EXPECT_EQ(gs().GenbaRoot, root_.string() + "/sites/");
    EXPECT_EQ(gs().AbortFlag, 0);
    ASSERT_EQ(dialogs->records().size(), 1u);
    EXPECT_EQ(dialogs->records()[0].icon, Icon::Exclamation);
    EXPECT_EQ(dialogs->records()[0].buttons, Buttons::AbortRetryIgnore);
}

TEST_F(StartupCheckTest, ViewerBoxTextKeepsItsLinePairs)
{
    const std::string text = bas_SyokiSettei::ViewerMissingAtStartText;
    EXPECT_THAT(text, ::testing::StartsWith("表示・出力ソフトが指定されていません。\n\n本ソフトの帳票出力は"));
    EXPECT_THAT(text, HasSubstr("指定してください。\n              　   --　「その他の出力ソフト」"));
    EXPECT_THAT(text, ::testing::EndsWith("保証されません。\n\n  * 「無視」　--　帳票の出力はできません。"));
}

TEST_F(StartupCheckTest, WithoutSiteRootTheProgramMustNotRun)
{
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "Zorvatrine", "本ソフトは単独では使用できません。\n\nプログラムの起動を中止します。");
    bas_SyokiSettei::SyokiSettei(&frame);
    EXPECT_EQ(gs().AbortFlag, 1);
    EXPECT_EQ(dialogs->records()[0].icon, Icon::Critical);
    EXPECT_FALSE(std::filesystem::exists(programFolder() / "Color.sav"));
}

TEST_F(StartupCheckTest, AbortStopsTheProgram)
{
    writeDrivePathFile();
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::Abort, "起動エラー");
    bas_SyokiSettei::SyokiSettei(&frame);
    EXPECT_EQ(gs().AbortFlag, 1);
}

TEST_F(StartupCheckTest, RetryShowsTheViewerWindowOnceAndDoesNotAskAgain)
{
    writeDrivePathFile();
    ScopedDialogs dialogs;
    ScopedModals modals;
    dialogs->expectMessage(Answer::Retry, "起動エラー");
    modals.expect<frmMifes_Path>([](frmMifes_Path& w) { w.cmdCAN->click(); });
    bas_SyokiSettei::SyokiSettei(&frame);
    EXPECT_EQ(gs().AbortFlag, 0);
    EXPECT_EQ(modals.pending(), 0u);
    EXPECT_TRUE(gs().ViewerPath.empty());
}

TEST_F(StartupCheckTest, ViewerFileDecidesWhetherToAsk)
{
    struct Case {
        std::string content;
        bool asks;
    };
    const std::vector<Case> cases = {
        {"   \r\n", true},
        {"/no/such/viewer\r\n", false},
        {"/opt/My Viewer/view\r\n", false},
    };
    writeDrivePathFile();
    for (const auto& c : cases) {
        writeText(programFolder() / "MifesPath.sav", c.content);
        gs().ViewerPath.clear();
        ScopedDialogs dialogs;
        if (c.asks)
            dialogs->expectMessage(Answer::Ignore, "起動エラー");
        bas_SyokiSettei::SyokiSettei(&frame);
        EXPECT_EQ(dialogs->records().size(), c.asks ? 1u : 0u) << c.content;
    }
    EXPECT_EQ(gs().ViewerPath, "/opt/My Viewer/view");
}

TEST_F(StartupCheckTest, FrameLoadsBetweenTheColourAndTheViewerTest)
{
    writeDrivePathFile();
    writeText(programFolder() / "Color.sav", "255\r\n");
    int32_t colourSeen = 0;
    // The main frame's loading may choose the viewer; the check then finds it.
    bas_SyokiSettei::SyokiSettei(&frame, [&] {
        colourSeen = gs().FormColor;
        writeMifesPath("/usr/bin/viewer");
    });
    EXPECT_EQ(colourSeen, 255);
    EXPECT_EQ(frame.backColor(), 255u);
    EXPECT_EQ(gs().ViewerPath, "/usr/bin/viewer");
}

TEST_F(StartupCheckTest, DamagedSettingsFileEndsTheCheckWithTheViewerWindow)
{
    writeDrivePathFile();
    writeText(programFolder() / "Color.sav", "blue\r\n");
    ScopedDialogs dialogs;
    ScopedModals modals;
    bool frameLoaded = false;
    modals.expect<frmMifes_Path>([](frmMifes_Path& w) { w.cmdCAN->click(); });
    bas_SyokiSettei::SyokiSettei(&frame, [&] { frameLoaded = true; });
    EXPECT_EQ(gs().AbortFlag, 0);
    EXPECT_FALSE(frameLoaded);
    EXPECT_TRUE(dialogs->records().empty());
}

}  // namespace
}  // namespace zv::site::forms
