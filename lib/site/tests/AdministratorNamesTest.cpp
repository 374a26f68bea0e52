// The organisation and administrator of the report headers.
#include "HostileFiles.h"
#include "site/bas_ProgramKanrisya.h"
#include "site/Globals.h"
#include "site/InstallationSettings.h"
#include "text/Cp932.h"
#include "text/RuntimeError.h"
#include "ui/testing/ScriptedDialogs.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;
using zv::site::bas_ProgramKanrisya::ReadAdministrator;
using zv::ui::Answer;
using zv::ui::testing::ScopedDialogs;

namespace {

// Each test gets fresh shared state and a program folder of its own, so S_Kanrisya.sav is there
// only if the test has written it.
class Administrator : public ::testing::Test {
protected:
    void SetUp() override
    {
        zv::site::resetState();
        // The process id keeps test processes running at the same time out of each other's
        // folders.
        folder = fs::temp_directory_path() / ("zv_administrator_" + std::to_string(::getpid()));
        fs::create_directories(folder);
        // string() ends without a slash, so one is added to make the value a folder prefix.
        zv::site::gs().ProgramFolder = folder.string() + "/";
    }
    void TearDown() override
    {
        fs::remove_all(folder);
        zv::site::resetState();
    }
    // S_Kanrisya.sav as raw CP932 bytes.
    void writeFile(const std::string& utf8)
    {
        std::ofstream(folder / "S_Kanrisya.sav", std::ios::binary) << zv::text::toCp932(utf8);
    }

    fs::path folder;
    // Both outputs start with texts no test file holds, so an output left alone can be told from
    // one overwritten with an empty text.
    std::string organisation = "old organisation";
    std::string administrator = "old administrator";
};

// The quotes keep the comma inside the first item. The heading before the administrator's name is
// not in the file; the reader puts it there.
TEST_F(Administrator, AQuotedOrganisationWithACommaReadsWhole)
{
    writeFile("\"A, B\"\r\n\"山田 太郎\"\r\n");
    ScopedDialogs dialogs;
    ReadAdministrator(organisation, administrator);
    EXPECT_EQ(organisation, "A, B");
    EXPECT_EQ(administrator, "PROGRAM 管理者  山田 太郎");
    EXPECT_EQ(zv::site::gs().AbortFlag, 0);
}

// An empty administrator still gives the heading with its two trailing blanks.
TEST_F(Administrator, ReadsWhatTheSettingsWindowWrites)
{
    zv::site::writeAdministratorFile({"（  測量計算ソフト Zorvatrine  ）, 本社", ""});
    ScopedDialogs dialogs;
    ReadAdministrator(organisation, administrator);
    EXPECT_EQ(organisation, "（  測量計算ソフト Zorvatrine  ）, 本社");
    EXPECT_EQ(administrator, "PROGRAM 管理者  ");
}

// A missing file is answered with a box and AbortFlag 1, not with an exception, and neither output
// is touched.
TEST_F(Administrator, AMissingFileShowsTheErrorBoxAndKeepsTheOutputs)
{
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "エラー",
                           "会社名・Program管理者が登録されていません。\n"
                           "本計算を一旦終了させて、メニューバーの「設定、Program管理者 登録」からやり直してください。");
    ReadAdministrator(organisation, administrator);
    EXPECT_EQ(zv::site::gs().AbortFlag, 1);
    ASSERT_EQ(dialogs->records().size(), 1u);
    EXPECT_EQ(dialogs->records()[0].icon, zv::ui::Icon::Critical);
    EXPECT_EQ(organisation, "old organisation");
    EXPECT_EQ(administrator, "old administrator");
}

TEST_F(Administrator, AFileWithoutTheAdministratorLineIsAReadError)
{
    writeFile("\"測量株式会社\"\r\n");
    ScopedDialogs dialogs;
    EXPECT_EQ(zv::testing_support::expectRefusedNamingLine([&] { ReadAdministrator(organisation, administrator); },
                                                           "S_Kanrisya.sav", 1, ""),
              "（管理者の設定の途中でファイルが終わっています）");
    EXPECT_TRUE(dialogs->records().empty());
}

}  // namespace
