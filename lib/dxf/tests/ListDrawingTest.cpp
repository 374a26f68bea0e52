// A drawing made through the primitive list: the drawn lines become the drawing and the
// list goes; a refusal or a damaged input leaves no list, not even one of an earlier run,
// and keeps the drawing there was.
#include "dxf/ListDrawing.h"
#include "DxfSiteFixture.h"
#include "text/RuntimeError.h"
#include "ui/testing/ScriptedDialogs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace zv::dxf
