// Loading the model as the calculations do: the model error box and AbortFlag.
#include "control/adjust/sub_Geoid.h"
#include "site/Globals.h"
#include "site/InstallationSettings.h"
#include "ui/testing/ScriptedDialogs.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace zv::control;
using ::testing::HasSubstr;
using zv::ui::Answer;
using zv::ui::testing::ScopedDialogs;

namespace {

constexpr const char* ErrorTitle = "ジオイド・モデルの設定 エラー";

// Every test starts from reset globals and a folder of its own. The process id in the folder name
// keeps test processes running at the same time apart, while tests within one process share the
// name, so TearDown has to remove the folder.
class GeoidLoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        zv::site::resetState();
        folder = fs::temp_directory_path() / ("zv_geoid_load_" + std::to_string(::getpid()));
        fs::create_directories(folder);
        zv::site::gs().ProgramFolder = folder.string() + "/";
    }
    void TearDown() override
    {
        fs::remove_all(folder);
        zv::site::resetState();
    }

    // A 2 x 3 model in the published layout: 28 header lines, north row first.
    std::string writeModel(const std::string& name, const std::string& northRow = "    4.0000     5.0000     6.0000")
    {
        std::string text;
        for (int i = 0; i < 28; ++i)
            text += "header\r\n";
        // The caller's row comes first in the file and so lands in grid row 2; the fixed row below
        // it becomes grid row 1, whose third value, -9999, reads back as NoData.
        text += northRow + "\r\n";
        text += "    1.0000     2.0000  -9999.0000\r\n";
        const fs::path file = folder / name;
        // Binary mode keeps the CR LF ends as written. The temporary stream closes at the end of
        // this statement, so the file is complete before its path is returned; an existing file of
        // that name is replaced.
        std::ofstream(file, std::ios::binary) << text;
        return file.string();
    }

    fs::path folder;
};

TEST_F(GeoidLoad, TheModelNamedInTheSettingsLoadsAndClearsAbortFlag)
{
    // The blank and comma in the file name must survive the round trip through the settings file,
    // or the load below would not find the model.
    zv::site::writeGeoidPathFile({writeModel("geoid, height.isg"), "", "", "ジオイド2024 日本とその周辺"});
    // Raised beforehand, so that the 0 expected below can only come from the load clearing it.
    zv::site::gs().AbortFlag = 1;
    ScopedDialogs dialogs;

    const auto setting = zv::site::readGeoidPathFile();
    ASSERT_TRUE(setting);
    zv::control::sub_Geoid::GeoidGrid grid(2, 3);
    EXPECT_TRUE(zv::control::sub_Geoid::LoadModel(setting->GeoidFile1, grid));
    EXPECT_EQ(zv::site::gs().AbortFlag, 0);
    EXPECT_EQ(grid(2, 3), 6.0);
    EXPECT_EQ(grid(1, 3), zv::control::sub_Geoid::NoData);
    EXPECT_TRUE(dialogs->records().empty());
}

TEST_F(GeoidLoad, AnUnreadableModelShowsTheModelErrorBoxAndSetsAbortFlag)
{
    const struct {
        const char* what;
        std::string path;
    } cases[] = {
        {"a non-numeric field", writeModel("bad.isg", "    4.0000     5.0000     six   ")},
        {"no model set", ""},
        {"a missing file", (folder / "gone.isg").string()},
        {"a folder", folder.string()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The case before leaves the flag at 1, which would hide a load that fails without setting
        // it.
        zv::site::gs().AbortFlag = 0;
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, ErrorTitle, HasSubstr("3. ジオイド・モデルの内容が違う。"));
        zv::control::sub_Geoid::GeoidGrid grid(2, 3);
        EXPECT_FALSE(zv::control::sub_Geoid::LoadModel(c.path, grid));
        EXPECT_EQ(zv::site::gs().AbortFlag, 1);
        // Stops here on a mismatch, because the next lines index the first record.
        ASSERT_EQ(dialogs->records().size(), 1u);
        EXPECT_EQ(dialogs->records()[0].icon, zv::ui::Icon::Critical);
        EXPECT_EQ(dialogs->records()[0].buttons, zv::ui::Buttons::OK);
    }
}

TEST_F(GeoidLoad, TheModelErrorBoxText)
{
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, ErrorTitle,
                           "1. ジオイド・モデルが設定されていない。\n"
                           "2. ジオイド・モデルの参照場所が違う。\n"
                           "3. ジオイド・モデルの内容が違う。\n"
                           "4. その他。\n"
                           "\n"
                           "Zorvatrineメイン画面の\n"
                           "「メニューバー」「設定」「ジオイド・モデルの設定」で再設定してください。");
    zv::control::sub_Geoid::ShowModelError();
    EXPECT_EQ(zv::site::gs().AbortFlag, 1);
}

TEST_F(GeoidLoad, AModelMendedAfterAFailureLoadsInTheSameRun)
{
    const std::string path = writeModel("model.isg", "    4.0000     5.0000     x");
    zv::control::sub_Geoid::GeoidGrid grid(2, 3);
    {
        // The inner block ends this dialog script before the second load gets its own, which
        // expects no box.
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, ErrorTitle);
        EXPECT_FALSE(zv::control::sub_Geoid::LoadModel(path, grid));
    }
    // Same name, so the mended text replaces the bad one under the path already held; the grid
    // from the failed load is reused too.
    writeModel("model.isg");
    ScopedDialogs dialogs;
    EXPECT_TRUE(zv::control::sub_Geoid::LoadModel(path, grid));
    EXPECT_EQ(zv::site::gs().AbortFlag, 0);
    EXPECT_EQ(grid(2, 1), 4.0);
}

}  // namespace
