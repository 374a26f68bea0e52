// The check calculation: chaining the routes of a check route in either direction, the
// closure against the known heights, the grade's limit and its judgement, the check
// book, the result records and the result list.
#include "bas_Level_Tenken.h"
#include "control/files/LevelCheckFiles.h"
#include "control/files/LevelDataFile.h"
#include "control/files/LevelResultFiles.h"
#include "HeightnetFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::heightnet::testing {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

// Known A 10 m and B 12 m, junction J. R1 A -> J 1.0100 m, R2 J -> B 0.9800 m, R3 a loop
// A -> A of +0.0400 m (rod correction -0.0001 m), each over 1 km.
class LevelCheckCalculationTest : public HeightnetTest {
protected:
    void SetUp() override
    {
        HeightnetTest::SetUp();
        auto data = control::levelBannerLines("水準試験");
        data.insert(data.end(), {control::levelPointLine(1, "A", "10.0000", ""),
                                 control::levelPointLine(2, "B", "12.0000", ""), control::levelJunctionHeader(3),
                                 control::levelPointLine(4, "J", "11.0000", ""), control::levelObservationHeader(5),
                                 control::levelReferenceDateLine(6, ""), control::levelEndLine(7)});
        text::atomicWriteLines(sitePath(control::kLevelDataFile), data);
        control::writeLevelSummary(siteFolder(), {{"R1", "A", "J", 1.0, 1.01, 0, 0, 0},
                                                  {"R2", "J", "B", 1.0, 0.98, 0, 0, 0},
                                                  {"R3", "A", "A", 1.0, 0.0401, -0.0001, 0, 0}});
    }
    struct CheckRoute {
        int number, kind;
        std::vector<std::string> routes;
    };
    void writeCheckData(int grade, const std::vector<CheckRoute>& checkRoutes)
    {
        auto lines = control::levelCheckHeadLines("水準試験", grade);
        int n = 1;
        for (const auto& c : checkRoutes) {
            lines.push_back(control::levelCheckHeaderLine(n++, c.number, c.kind));
            for (const auto& r : c.routes)
                lines.push_back(control::levelCheckRouteLine(n++, r));
            lines.push_back(control::levelCheckRouteEndLine(n++));
        }
        lines.push_back(control::levelCheckDataEndLine(n));
        text::atomicWriteLines(sitePath(control::kLevelCheckDataFile), lines);
    }
    std::vector<std::string> book() const { return text::readLines(sitePath(control::kLevelCheckBook)); }
};

TEST(LevelCheckLimit, IsTheFlooredTenthOfCRootS)
{
    const struct {
        int grade, kind;
        double km, metres;
    } cases[] = {
        {3, 2, 2.345, 0.0153}, {5, 2, 1.0, 0.0400}, {5, 1, 1.0, 0.0500}, {1, 1, 4.0, 0.0300},
        {1, 2, 2.0, 0.0028},   {4, 1, 0.5, 0.0176}, {2, 2, 0.0, 0.0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(bas_Level_Tenken::LimitMetres(c.grade, c.kind, c.km), c.metres, 1e-12)
            << c.grade << "/" << c.kind << "/" << c.km;
}

TEST_F(LevelCheckCalculationTest, RoutesChosenEitherWayChainAndNegate)
{
    writeCheckData(1, {{1, 1, {"R1", "R2"}}, {2, 1, {"R2", "R1"}}});
    const auto run = bas_Level_Tenken::CheckRoutes(siteFolder());
    ASSERT_EQ(run.abortFlag, 0) << (run.fault ? run.fault->what() : "");
    EXPECT_EQ(run.grade, 1);
    // A -> B: 1.99 against 2 m; B -> A backwards: -1.99 against -2 m. Limit 15√2 mm.
    EXPECT_THAT(run.lines, Contains("      1     -10.0       21.2        ◯"));
    EXPECT_THAT(run.lines, Contains("      2      10.0       21.2        ◯"));
    EXPECT_EQ(run.lines.back(), "");
    EXPECT_THAT(run.lines, Contains(" 点検計算が正常終了しました。"));

    const auto lines = book();
    // The backwards routes print their points in the running direction, negated.
    EXPECT_THAT(lines, Contains(HasSubstr("R2         B          J            1.000    -0.9800")));
    EXPECT_THAT(lines, Contains(HasSubstr("R1         J          A            1.000    -1.0100")));
    EXPECT_THAT(lines, Contains(std::string(80, ' ') + "既知高低差 =   -2.0000"));

    const auto results = control::readLevelCheckResults(siteFolder());
    EXPECT_EQ(results.grade, 1);
    ASSERT_EQ(results.routes.size(), 2u);
    EXPECT_NEAR(results.routes[1].closureMm, 10.0, 1e-9);
    EXPECT_NEAR(results.routes[1].limitMm, 21.2, 1e-9);
    EXPECT_NEAR(results.routes[1].distance, 2.0, 1e-12);
}

TEST_F(LevelCheckCalculationTest, ClosureEqualToTheLimitPassesAndOneBeyondFails)
{
    // R3 closes +0.0400 m after its rod correction over 1 km: the simple loop limit.
    writeCheckData(5, {{1, 2, {"R3"}}});
    auto run = bas_Level_Tenken::CheckRoutes(siteFolder());
    ASSERT_EQ(run.abortFlag, 0);
    EXPECT_THAT(run.lines, Contains("      1      40.0       40.0        ◯"));
    EXPECT_THAT(book(), ::testing::Not(Contains(HasSubstr("********"))));

    control::writeLevelSummary(siteFolder(), {{"R3", "A", "A", 1.0, 0.0402, -0.0001, 0, 0}});
    run = bas_Level_Tenken::CheckRoutes(siteFolder());
    EXPECT_THAT(run.lines, Contains("      1      40.1       40.0        ×"));
    EXPECT_THAT(book(), Contains(std::string(95, ' ') + "********"));
}

TEST_F(LevelCheckCalculationTest, ConnectingRouteEndingAtAJunctionIsADataError)
{
    // The junction's height is unknown before the adjustment: no silent closure against 0.
    writeCheckData(3, {{1, 2, {"R3"}}, {4, 1, {"R1"}}});
    const auto run = bas_Level_Tenken::CheckRoutes(siteFolder());
    EXPECT_EQ(run.abortFlag, 1);
    ASSERT_TRUE(run.dataError);
    EXPECT_EQ(*run.dataError, "  4 点検路線  データエラー  計算結果を参照してください。");
    EXPECT_THAT(run.lines, Contains(" " + std::string("  4") + " 点検路線の R1     路線は一つ前の路線と"));
    // The check route before it stays in the results.
    EXPECT_EQ(control::readLevelCheckResults(siteFolder()).routes.size(), 1u);
}

TEST_F(LevelCheckCalculationTest, DataErrorsNameTheRoute)
{
    const struct {
        std::vector<std::string> routes;
        std::string named;
    } cases[] = {
        {{"R1", "R9"}, "R9    "},  // not in the summary
        {{"R2", "R3"}, "R3    "},  // does not join B
        {{}, ""},                  // no route at all
    };
    for (const auto& c : cases) {
        writeCheckData(1, {{1, 1, c.routes}});
        const auto run = bas_Level_Tenken::CheckRoutes(siteFolder());
        EXPECT_EQ(run.abortFlag, 1);
        EXPECT_TRUE(run.dataError);
        EXPECT_THAT(run.lines, Contains("   1 点検路線の " + c.named + " 路線は一つ前の路線と")) << c.named;
    }
}

TEST_F(LevelCheckCalculationTest, MissingSummaryIsAFaultNotADataError)
{
    writeCheckData(1, {{1, 1, {"R1", "R2"}}});
    text::removeFile(sitePath(control::kLevelSummaryFile));
    const auto run = bas_Level_Tenken::CheckRoutes(siteFolder());
    EXPECT_EQ(run.abortFlag, 1);
    EXPECT_FALSE(run.dataError);
    ASSERT_TRUE(run.fault);
    EXPECT_EQ(run.fault->number(), text::err::FileNotFound);
}

TEST_F(LevelCheckCalculationTest, ManyCheckRoutesBreakPagesWithTheirTitles)
{
    std::vector<CheckRoute> many;
    for (int i = 1; i <= 8; ++i)
        many.push_back({i, 2, {"R3"}});
    writeCheckData(2, many);
    ASSERT_EQ(bas_Level_Tenken::CheckRoutes(siteFolder()).abortFlag, 0);
    const auto lines = book();
    // Each failing check route takes 12 lines: the fifth finds the page past 37 lines.
    const auto formFeeds = std::count(lines.begin(), lines.end(), "\f");
    EXPECT_EQ(formFeeds, 1);
    const auto at = std::find(lines.begin(), lines.end(), "\f");
    EXPECT_THAT(*(at + 3), HasSubstr("２級水準測量 点検計算"));
    EXPECT_EQ(*(at + 5), std::string(13, ' ') + "  5 点検路線");
}

}  // namespace
}  // namespace zv::heightnet::testing
