// A drawing made through the primitive list: the drawn lines become the drawing and the
// list goes; a refusal or a damaged input leaves no list, not even one of an earlier run,
// and keeps the drawing there was.
#include "dxf/ListDrawing.h"
#include "DxfSiteFixture.h"
#include "FaultInjection.h"
#include "TestFiles.h"
#include "text/FileMoves.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/testing/ScriptedDialogs.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <thread>

namespace zv::dxf {
namespace {

using ::testing::HasSubstr;
using ui::Answer;
using ui::testing::ScopedDialogs;
using ListDrawingTest = testing::DxfSiteTest;
using Lines = std::vector<std::string>;


TEST_F(ListDrawingTest, DrawnLinesBecomeTheDrawingAndTheListGoes)
{
    putList({"L,,,0,OLD,", "0,0,,,,", "1,1,,,,"});
    site::gs().AbortFlag = 1;
    bas_DXFmk1::Progress progress;
    EXPECT_TRUE(DrawThroughList(
        "Trial.dxf", [] { return std::optional<Lines>(Lines{"L,,,0,NEW,", "0,0,,,,", "5,5,,,,"}); }, progress));
    EXPECT_EQ(site::gs().AbortFlag, 0);
    EXPECT_FALSE(std::filesystem::exists(site() / bas_DXFmk1::ListFileName));
    const std::string dxf = bytes("Trial.dxf");
    EXPECT_THAT(dxf, HasSubstr("NEW"));
    EXPECT_THAT(dxf, ::testing::Not(HasSubstr("OLD")));
}

TEST_F(ListDrawingTest, RefusalOrDamagedInputLeavesNoListAndKeepsTheOldDrawing)
{
    struct Case {
        const char* name;
        ListDrawer draw;
        bool errorBox;
    };
    const std::vector<Case> cases = {
        {"refused", [] { return std::optional<Lines>(); }, false},
        {"damaged", []() -> std::optional<Lines> { throw text::RuntimeError::of(text::err::Overflow); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        putList({"L,,,0,OLD,", "0,0,,,,", "1,1,,,,"});
        writeSite("Trial.dxf", {"old drawing"});
        site::gs().AbortFlag = 0;
        ScopedDialogs dialogs;
        if (c.errorBox)
            dialogs->expectMessage(Answer::OK);
        bas_DXFmk1::Progress progress;
        EXPECT_FALSE(DrawThroughList("Trial.dxf", c.draw, progress));
        EXPECT_EQ(dialogs->pending(), 0u);
        EXPECT_EQ(dialogs->records().size(), c.errorBox ? 1u : 0u);
        if (c.errorBox) {
            EXPECT_EQ(site::gs().AbortFlag, 1);
        }
        EXPECT_FALSE(std::filesystem::exists(site() / bas_DXFmk1::ListFileName));
        EXPECT_EQ(lines("Trial.dxf"), Lines{"old drawing"});
    }
}

// A run's outputs made apart come into the site together: each over its old file (a
// differently-cased twin replaced), and none while one of them stands on a folder; the
// folder they were made in goes either way, and without commit nothing changes.
TEST_F(ListDrawingTest, OutputsMadeApartReplaceTheirOldFilesTogetherOrNotAtAll)
{
    namespace fs = std::filesystem;
    writeSite("Drawing.dxf", {"old drawing"});
    writeSite("side.SIM", {"old side"});
    const auto run = [&](bool commit) {
        DrawingOutputs outputs(site().string() + "/");
        {
            const DrawingOutputs::Into into(outputs);
            EXPECT_NE(site::gs().GenbaFolder, site().string() + "/");
            text::atomicWriteLines(fs::path(site::gs().GenbaFolder) / "Drawing.dxf", {"new drawing"});
            text::atomicWriteLines(fs::path(site::gs().GenbaFolder) / "Side.sim", {"new side"});
        }
        EXPECT_EQ(site::gs().GenbaFolder, site().string() + "/");
        if (commit)
            outputs.commit();
    };
    const auto names = [&] {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(site()))
            out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    };
    site::gs().GenbaFolder = site().string() + "/";
    run(false);
    EXPECT_EQ(lines("Drawing.dxf"), Lines{"old drawing"});
    EXPECT_EQ(names(), (std::vector<std::string>{"Drawing.dxf", "side.SIM"}));

    fs::remove(site() / "side.SIM");
    fs::create_directory(site() / "side.SIM");
    EXPECT_EQ(testing_support::errorNumberOf([&] { run(true); }), text::err::PathFileAccess);
    EXPECT_EQ(lines("Drawing.dxf"), Lines{"old drawing"});
    EXPECT_TRUE(fs::is_directory(site() / "side.SIM"));
    EXPECT_EQ(names(), (std::vector<std::string>{"Drawing.dxf", "side.SIM"}));

    fs::remove(site() / "side.SIM");
    writeSite("side.SIM", {"old side"});
    run(true);
    EXPECT_EQ(lines("Drawing.dxf"), Lines{"new drawing"});
    EXPECT_EQ(lines("Side.sim"), Lines{"new side"});
    EXPECT_EQ(names(), (std::vector<std::string>{"Drawing.dxf", "Side.sim"}));
}

// A site that may not be written, for root too (a disk mounted read-only): the run's
// outputs cannot be made there, the error names the folder, and the site stays as it was.
TEST_F(ListDrawingTest, ASiteThatMayNotBeWrittenIsNamedSo)
{
    writeSite("Drawing.dxf", {"old drawing"});
    const auto before = testing_support::treeState(site());
    testing_support::ReadOnlyFolder locked(site());
    if (!locked.available())
        GTEST_SKIP() << "this machine does not let a test mount a folder read-only";
    try {
        DrawingOutputs outputs(site().string() + "/");
        ADD_FAILURE() << "the outputs' folder was made";
    } catch (const text::RuntimeError& e) {
        EXPECT_EQ(e.number(), text::err::PathFileAccess);
        EXPECT_EQ(e.description(), "「" + site().string() + "」に書き込めません。フォルダーが書き込み禁止です。");
    }
    EXPECT_EQ(testing_support::treeState(site()), before);
}

// A run killed while its outputs move into the site, after the first of three went: the
// site holds the new drawing beside the old side files until the next run on the site
// starts, which finishes the move, so that every output is the killed run's and nothing
// of its folder is left.
TEST_F(ListDrawingTest, AKillWhileTheOutputsMoveInIsFinishedByTheNextRun)
{
    namespace fs = std::filesystem;
    const Lines names{"Drawing.dxf", "Grid.sav", "Side.sim"};
    for (const auto& name : names)
        writeSite(name, {"old " + name});
    const auto run = [&] {
        DrawingOutputs outputs(site().string() + "/");
        {
            const DrawingOutputs::Into into(outputs);
            for (const auto& name : names)
                text::atomicWriteLines(fs::path(site::gs().GenbaFolder) / name, {"new " + name});
        }
        // The first file goes in, then the move stands still until the kill.
        static int moved = 0;
        text::detail::renameFile = +[](const char* from, const char* to) {
            if (moved++ == 1)
                std::this_thread::sleep_for(std::chrono::seconds(30));
            return ::rename(from, to);
        };
        outputs.commit();
    };
    const auto newOnes = [&] {
        size_t n = 0;
        for (const auto& name : names)
            n += lines(name) == Lines{"new " + name};
        return n;
    };
    ASSERT_TRUE(testing_support::killedPartWay(run, std::chrono::seconds(20), [&] { return newOnes() == 1; }));
    EXPECT_EQ(newOnes(), 1u);
    {
        DrawingOutputs next(site().string() + "/");
        EXPECT_EQ(newOnes(), names.size());
    }
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(site()))
        left.push_back(e.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, names);
}

}  // namespace
}  // namespace zv::dxf
