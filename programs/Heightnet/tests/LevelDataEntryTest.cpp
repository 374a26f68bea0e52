#include "control/files/LevelDataFile.h"
#include "LevelDataEntry.h"

#include <gtest/gtest.h>

namespace zv::heightnet::LevelDataEntry {
namespace {

Rows routeRows(int n, int kind)
{
    Rows rows;
    for (int i = 1; i <= n; ++i) {
        const std::string name = "P" + std::to_string(i);
        const std::string dist = i == n ? "" : "0.250";
        if (kind == 1)
            rows.push_back({name, dist, "1.0000", "1.0002", "観測者"});
        else if (kind == 2)
            rows.push_back({name, dist, "1.0000", "1.0002", "0.4", "3504.6", "観測者"});
        else
            rows.push_back({"2019.0801", name, dist, "1.0000", "1.0002", "0.4", "3504.6", "2010.0801", "0.9000", "観測者"});
    }
    return rows;
}

TEST(LevelDataEntryTest, EmptyJunctionTabWritesOnlyTheHeadersAndTheReferenceDate)
{
    int lineNo = 5;
    const auto lines = junctionLines(Rows(300), "", lineNo);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], control::levelJunctionHeader(5));
    EXPECT_EQ(lines[1], control::levelObservationHeader(6));
    EXPECT_EQ(lines[2], "    7,         , 基準日");
    EXPECT_EQ(lineNo, 8);
}

TEST(LevelDataEntryTest, KnownPointTabWritesTheBannerAndNumbersItsPointsFromTwo)
{
    int lineNo = 40;  // a second write of the tab starts the numbers again
    Rows rows{{"BM1", "10.1234", "3504.6"}, {"BM2", "11.0000", ""}, {"", "5.0000", ""}, {"BM4", "1.0000", ""}};
    const auto lines = knownPointLines("作業Ａ", rows, lineNo);
    ASSERT_EQ(lines.size(), 5u);  // stops at the first row without a name
    EXPECT_EQ(lines[1], "作業名 ： 作業Ａ");
    EXPECT_EQ(lines[3], "    2, BM1       ,   10.1234, 3504.6,");
    EXPECT_EQ(lines[4], "    3, BM2       ,   11.0000,       ,");
    EXPECT_EQ(lineNo, 4);
}

TEST(LevelDataEntryTest, RouteWriteAppendsTitlesAndSectionsAndCountsTheRouteOn)
{
    int lineNo = 8;
    const RouteWrite w = routeLines(1, "1", routeRows(10, 1), lineNo);
    ASSERT_EQ(w.lines.size(), 12u);
    EXPECT_EQ(w.lines[0], "    8, 1,路線");
    EXPECT_EQ(w.nextRouteName, "2");
    EXPECT_EQ(lineNo, 20);
    // Kind 1 leaves date, rod, latitude and the old observation blank.
    EXPECT_EQ(w.lines[2], control::levelSectionLine(10, {"", "P1", "0.250", "1.0000", "1.0002", "", "", "", "", "観測者"}));

    struct Case {
        const char* name;
        const char* next;
    } cases[] = {{"A9", "A10"}, {"ABC", "ABC"}, {"R1-9", "R1-10"}, {" 7", "8"}};
    for (const auto& c : cases) {
        int n = 1;
        EXPECT_EQ(routeLines(1, c.name, routeRows(2, 1), n).nextRouteName, c.next) << c.name;
    }
}

TEST(LevelDataEntryTest, EachKindWritesItsOwnColumns)
{
    int lineNo = 1;
    const auto k2 = routeLines(2, "5", routeRows(2, 2), lineNo).lines;
    EXPECT_EQ(k2[2], control::levelSectionLine(3, {"", "P1", "0.250", "1.0000", "1.0002", "0.4", "3504.6", "", "", "観測者"}));
    lineNo = 1;
    const auto k3 = routeLines(3, "5", routeRows(2, 3), lineNo).lines;
    EXPECT_EQ(k3[2], control::levelSectionLine(3, {"2019.0801", "P1", "0.250", "1.0000", "1.0002", "0.4", "3504.6",
                                                   "2010.0801", "0.9000", "観測者"}));
    // The end point of kind 3 is found by its name in column 2.
    EXPECT_EQ(k3.size(), 4u);
}

TEST(LevelDataEntryTest, AFullGridWritesEveryRowAndKeepsTheRouteName)
{
    int lineNo = 1;
    const RouteWrite w = routeLines(1, "3", routeRows(kRouteRows, 1), lineNo);
    EXPECT_EQ(w.lines.size(), static_cast<size_t>(kRouteRows) + 2);
    EXPECT_EQ(w.nextRouteName, "3");
}

}  // namespace
}  // namespace zv::heightnet::LevelDataEntry
