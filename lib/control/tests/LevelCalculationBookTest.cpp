#include "control/books/LevelCalculationBook.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::control::level_book {
namespace {

using Page = std::vector<std::string>;

// The pages of a part, split at its form feeds.
std::vector<Page> pages(const std::vector<std::string>& lines)
{
    std::vector<Page> out(1);
    for (const auto& line : lines)
        if (line == kFormFeed)
            out.emplace_back();
        else
            out.back().push_back(line);
    if (out.back().empty())
        out.pop_back();
    return out;
}

// A page turned in the middle of a route must open, under its headings, with the line the
// reader left the last page on, so that the next section reads on from a named point.
void expectContinuesFrom(const std::vector<std::string>& part, size_t headingLines, size_t pageCount)
{
    const auto p = pages(part);
    ASSERT_EQ(p.size(), pageCount);
    ASSERT_GT(p[1].size(), headingLines);
    EXPECT_EQ(p[1][headingLines], p[0].back());
    EXPECT_EQ(p[1][0], pageLine(2));
}

TEST(LevelCalculationBook, HeightPagesTurnedInsideARouteRepeatTheLastPoint)
{
    adjust::LevelRouteHeights route{"R1", "A", "B", 10.0, {}, 0, 0, 0};
    for (int i = 1; i <= 23; ++i)
        route.points.push_back({"P" + std::to_string(i), 0.1, 0.5, 0.0001, 10.0 + 0.5 * i});
    std::vector<std::string> lines;
    int pageNo = 1;
    Part d{lines, pageNo};
    routeHeightPages(d, route, 4);
    // 22 points to the first page, under 8 heading lines and the start point.
    expectContinuesFrom(lines, 8, 2);
    EXPECT_EQ(pages(lines)[0].size(), 8u + 1 + 22 * 2);
}

TEST(LevelCalculationBook, DoubleRunPagesTurnedInsideARouteRepeatThePointBefore)
{
    // Latitudes only on some points: the repeated point keeps the form it had.
    for (const double latitude : {0.0, 35.5}) {
        adjust::LevelRouteDetail route;
        route.name6 = "R1    ";
        route.start = "A";
        route.startHeight = 10;
        route.startLatitude = 35.25;
        std::vector<adjust::LevelReducedSection> secs(19);
        for (size_t i = 0; i < secs.size(); ++i) {
            secs[i].S = 0.2;
            secs[i].H = 10 + 0.1 * static_cast<double>(i);
            secs[i].phi = latitude;
            secs[i].name = "P" + std::to_string(i + 1);
        }
        std::vector<std::string> lines;
        int pageNo = 1;
        Part b{lines, pageNo};
        routeDetailPages(b, route, secs, 2, 4);
        expectContinuesFrom(lines, 9, 2);
    }
}

TEST(LevelCalculationBook, VariationPagesTurnedAtADistanceRepeatTheRouteAndThePoint)
{
    using Kind = adjust::LevelVariationLine::Kind;
    std::vector<adjust::LevelVariationLine> rows;
    adjust::LevelVariationLine route;
    route.kind = Kind::Route;
    route.name = "R1";
    rows.push_back(route);
    for (int i = 0; i < 30; ++i) {
        adjust::LevelVariationLine point;
        point.name = "P" + std::to_string(i);
        point.height = 10 + i;
        point.oldHeight = 10 + i - 0.0012;
        point.change = 1.2;
        point.hasOld = i % 2 == 0;
        rows.push_back(point);
        adjust::LevelVariationLine distance;
        distance.kind = Kind::Distance;
        distance.S = 0.25;
        rows.push_back(distance);
    }
    std::vector<std::string> lines;
    int pageNo = 1;
    Part d{lines, pageNo};
    variationPages(d, 2020.0401, rows, 3);
    const auto p = pages(lines);
    ASSERT_EQ(p.size(), 2u);
    // The heading's 10 lines, the route, then the point whose distance did not fit.
    ASSERT_GT(p[1].size(), 12u);
    EXPECT_EQ(p[1][10], "                   ( R1 )");
    EXPECT_EQ(p[1][11], p[0].back());
    EXPECT_EQ(p[1][12], p[0][p[0].size() - 2]);
}

}  // namespace
}  // namespace zv::control::level_book
