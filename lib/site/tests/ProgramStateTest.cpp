// The program-wide state goes back to a new process's values.
#include "site/Globals.h"

#include <gtest/gtest.h>

namespace zv::site {
namespace {

TEST(ProgramStateTest, ResetClearsTheControlPointRunValues)
{
    // The values are set to something other than 0 or empty first, so the checks can pass only if
    // resetState() clears them.
    gs().SyuboMode = 2;
    gs().AdjustKind = 3;
    gs().GradeCode = 21;
    gs().CalcDate = "令和8年12月17日";
    gs().SolutionMode = 1;
    gs().TrvLisCaller = 7;
    resetState();
    EXPECT_EQ(gs().SyuboMode, 0);
    EXPECT_EQ(gs().AdjustKind, 0);
    EXPECT_EQ(gs().GradeCode, 0);
    EXPECT_TRUE(gs().CalcDate.empty());
    EXPECT_EQ(gs().SolutionMode, 0);
    EXPECT_EQ(gs().TrvLisCaller, 0);
}

TEST(ProgramStateTest, ResetClearsTheSectionProgramKinds)
{
    // gs() is shared by the whole test process; the reset also keeps these kinds from reaching a
    // later test.
    gs().SurveyKind = 6;
    gs().ViewKind = 2;
    gs().CurveKind = 3;
    resetState();
    EXPECT_EQ(gs().SurveyKind, 0);
    EXPECT_EQ(gs().ViewKind, 0);
    EXPECT_EQ(gs().CurveKind, 0);
}

}  // namespace
}  // namespace zv::site
