/*
 * Follows the links of a plot from parcel text to drawn lines. readLinkRoutes collects routes of
 * point numbers, routeVertices looks those numbers up among the plot entries, and routeDrawing
 * turns the vertices into segments and a label position. Separately, directionLines draws the
 * directions of a control network from PlotData, matching end points by name and shortening lines
 * between known points according to the scale.
 */
#include "parcel/ParcelFile.h"
#include "plot/PlotLinks.h"
#include "text/RuntimeError.h"

#include <cmath>
#include <gtest/gtest.h>

namespace zv::plot {
namespace {

LinkRoutes routesOf(const std::string& text) {
    auto reader = parcel::ParcelReader::fromText(text);
    return readLinkRoutes(reader);
}

TEST(PlotLinks, ParcelsAndRoutesAreReadBetweenOtherRecords) {
    // D00 to D99 encloses a parcel and F00 to F99 a route; the G00 and Z00 lines add nothing. Of
    // each B01 line only the point number is kept.
    const LinkRoutes r = routesOf(
        "G00,01,\"title\",,\r\nZ00,\"work\",,\r\n"
        "D00,1,\"区画A\",1,\"宅地\"\r\nB01,1,\"P1\",\r\nB01,2,\"P2\",\r\nB01,3,\"P3\",\r\nD99,\r\n"
        "F00,2,0,\"道路1\",0,0\r\nB01,4,\"P4\",\r\nB01,5,\"P5\",\r\nF99,\r\n");
    EXPECT_FALSE(r.zeroPointRoute);
    ASSERT_EQ(r.routes.size(), 2u);
    EXPECT_EQ(r.routes[0].name, "区画A");
    EXPECT_EQ(r.routes[0].type, 1);
    EXPECT_EQ(r.routes[0].category, "宅地");
    EXPECT_EQ(r.routes[0].points, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(r.routes[1].name, "道路1");
    EXPECT_EQ(r.routes[1].type, 2);
    EXPECT_EQ(r.routes[1].category, "宅地");  // a route keeps the category of the parcel before it
    EXPECT_EQ(r.routes[1].points, (std::vector<int32_t>{4, 5}));
}

TEST(PlotLinks, APointNumberZeroEndsTheReadingWithTheRouteName) {
    // A is complete and stays. B is dropped entirely and named in zeroPointRoute, and C is never
    // reached although its points are valid.
    const LinkRoutes r = routesOf(
        "D00,1,\"A\",1,\"x\"\r\nB01,1,\"P1\",\r\nD99,\r\n"
        "D00,2,\"B\",1,\"x\"\r\nB01,0,\"P0\",\r\nD99,\r\n"
        "D00,3,\"C\",1,\"x\"\r\nB01,1,\"P1\",\r\nD99,\r\n");
    ASSERT_EQ(r.routes.size(), 1u);
    ASSERT_TRUE(r.zeroPointRoute);
    EXPECT_EQ(*r.zeroPointRoute, "B");
    const PlotMessage m11 = zeroPointMessage(11, "B");
    EXPECT_EQ(m11.title, "エラー");
    EXPECT_EQ(m11.text, "画地データ B 路線に点番０が含まれています。\n\nこれ以降の、結線は表示されません。");
    // Mode 17 puts the file name directly before the route name, without the blank that mode 11
    // has.
    EXPECT_EQ(zeroPointMessage(17, "7").text,
              "ContKessenData.dat7 路線に点番０が含まれています。\n\nこれ以降の、結線は表示されません。");
}

TEST(PlotLinks, ARouteOfMoreThanAThousandVerticesIsAFault) {
    std::string text = "D00,1,\"A\",2,\"x\"\r\n";
    // The same point is repeated, so the limit counts vertices and not distinct points.
    for (int i = 0; i < 1001; ++i) text += "B01,1,\"P\",\r\n";
    text += "D99,\r\n";
    EXPECT_THROW(routesOf(text), text::RuntimeError);
    // EXPECT_THROW proves only the type of the fault, so the text is read again to check number
    // and description. This block alone would pass silently if nothing were thrown.
    try {
        routesOf(text);
    } catch (const text::RuntimeError& e) {
        EXPECT_EQ(e.number(), text::err::Subscript);
        EXPECT_EQ(e.description(), "1 本の結線の点は 1000 点までです。（結線 A）");
    }
    // A thousand are drawn.
    std::string atTheLimit = "D00,1,\"A\",2,\"x\"\r\n";
    for (int i = 0; i < 1000; ++i) atTheLimit += "B01,1,\"P\",\r\n";
    atTheLimit += "D99,\r\n";
    EXPECT_EQ(routesOf(atTheLimit).routes.at(0).points.size(), 1000u);
}

PlotEntry entry(int32_t number, double X, double Y) {
    PlotEntry e;
    e.number = number;
    e.X = X;
    e.Y = Y;
    return e;
}

TEST(PlotLinks, ClosedParcelReturnsToItsStartAndIsLabelledAtItsCentroid) {
    // Type 1 closes the figure: four vertices give four segments, the last running from point 4
    // back to point 1. The centroid of the 10 by 30 rectangle is (105, 215).
    LinkRoute route{"A", 1, "宅地", {1, 2, 3, 4}};
    const std::vector<PlotEntry> entries = {entry(1, 100, 200), entry(2, 110, 200), entry(3, 110, 230),
                                            entry(4, 100, 230)};
    const RouteDrawing d = routeDrawing(route, routeVertices(11, route, entries));
    ASSERT_EQ(d.segments.size(), 4u);
    EXPECT_DOUBLE_EQ(d.segments.back().second.X, 100);
    EXPECT_DOUBLE_EQ(d.segments.back().second.Y, 200);
    ASSERT_TRUE(d.labelAt);
    EXPECT_NEAR(d.labelAt->X, 105, 1e-9);
    EXPECT_NEAR(d.labelAt->Y, 215, 1e-9);
}

TEST(PlotLinks, OpenRouteIsLabelledAtTheMiddleOfItsFirstSegment) {
    // Type 2 stays open, so three vertices give two segments. The first in route order runs from
    // point 2 at (10, 20) to point 1 at (0, 0), with its middle at (5, 10).
    LinkRoute route{"R", 2, "", {2, 1, 3}};
    const std::vector<PlotEntry> entries = {entry(1, 0, 0), entry(2, 10, 20), entry(3, 50, 50)};
    const RouteDrawing d = routeDrawing(route, routeVertices(11, route, entries));
    EXPECT_EQ(d.segments.size(), 2u);
    ASSERT_TRUE(d.labelAt);
    EXPECT_DOUBLE_EQ(d.labelAt->X, 5);
    EXPECT_DOUBLE_EQ(d.labelAt->Y, 10);
}

TEST(PlotLinks, BreakLinesFindTheirPointsByNumber) {
    LinkRoute route{"1", 2, "", {12, 40, 15}};
    // The entries are neither in number order nor complete, so an index derived from the number
    // would fail here. The missing point 40 keeps its place as an empty vertex, which stops 12 and
    // 15 from being joined directly.
    const std::vector<PlotEntry> entries = {entry(15, 5, 5), entry(12, 1, 1)};
    const auto v = routeVertices(17, route, entries);
    ASSERT_EQ(v.size(), 3u);
    EXPECT_DOUBLE_EQ(v[0]->X, 1);
    EXPECT_FALSE(v[1]);  // not among the spot heights
    EXPECT_DOUBLE_EQ(v[2]->X, 5);
    EXPECT_TRUE(routeDrawing(route, v).segments.empty());  // each segment touches the missing point
}

TEST(PlotLinks, DirectionsBetweenKnownPointsAreStubs) {
    PlotData data;
    data.knownNames = {"K1", "K2"};
    auto named = [](const char* n, const char* n2, double X, double Y) {
        PlotEntry e;
        e.name = n;
        e.name2 = n2;
        e.X = X;
        e.Y = Y;
        return e;
    };
    // The two known points come first, as loading delivers them, and each yields a line to itself.
    // The direction from K1 to K2 is therefore at index 2. N1 is found through the entry that has
    // it as name, while no entry is named Z9.
    data.entries = {named("K1", "K1", 0, 0), named("K2", "K2", 0, 1000), named("K1", "K2", 0, 0),
                    named("K2", "K1", 0, 1000), named("K1", "N1", 0, 0), named("N1", "K1", 300, 0),
                    named("K2", "Z9", 0, 1000)};
    // Scale 1: the stub is 800 m, more than 45 % of 1000 m, so 450 m.
    auto lines = directionLines(data, 1);
    ASSERT_EQ(lines.size(), 6u);  // the direction to Z9 has no end point
    EXPECT_NEAR(lines[2].second.X, 0, 1e-9);
    EXPECT_NEAR(lines[2].second.Y, 450, 1e-9);
    // The opposite stub runs back from K2: 1000 - 450 = 550. The two stubs leave a gap of 100 m
    // between them.
    EXPECT_NEAR(lines[3].second.Y, 550, 1e-9);
    // A direction to a new point is drawn in full.
    EXPECT_DOUBLE_EQ(lines[4].second.X, 300);
    EXPECT_DOUBLE_EQ(lines[5].second.X, 0);
    // Scale 4: 800 units are 200 m, less than 450 m.
    lines = directionLines(data, 4);
    // The shorter of 800 / scale and 45 % of the distance applies, here 200, so the stub from K2
    // ends at 1000 - 200 = 800.
    EXPECT_NEAR(lines[2].second.Y, 200, 1e-9);
    EXPECT_NEAR(lines[3].second.Y, 800, 1e-9);
}

}  // namespace
}  // namespace zv::plot
