// The route result files: the lines each writer gives, what the readers take back (route
// ends, labels of both writers, names of full-width characters), the leg S and T, and the
// deviation records byte for byte.
#include "control/files/RouteRegistration.h"
#include "control/files/RouteResultFiles.h"
#include "HostileFiles.h"
#include "TempFolder.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::control {
namespace {

using Lines = std::vector<std::string>;

class RouteResultFilesTest : public ::testing::Test {
protected:
    std::filesystem::path folder() const { return temp_.path(); }
    Lines file(const char* name) const { return text::readLines(folder() / name); }
    testing_support::TempFolder temp_;
};

// Three routes meeting at the junction J.
RouteCoordinates threeRoutes() {
    RouteCoordinates f{9, 3, 2026, 12, 17, {}};
    f.routes.push_back({routeLabel("1"), {{"K1", 1000, 2000, 150.25, 45.5}, {"P1", 1106.25, 2106.25, 80, 90}, {"J", 1106.25, 2186.25, 0, 0}}});
    f.routes.push_back({routeLabel("2"), {{"K2", 1300, 2186.25, 193.75, 180}, {"J", 1106.25, 2186.25, 0, 0}}});
    f.routes.push_back({routeLabel("12345"), {{"J", 1106.25, 2186.25, 50, 270}, {"基準点１", 1106.25, 2136.25, 0, 0}}});
    return f;
}

TEST_F(RouteResultFilesTest, CoordinateAndHeightFilesAreWrittenItemByItemAndReadBack) {
    const RouteCoordinates f = threeRoutes();
    writeRouteCoordinates(folder(), f);
    writeRouteHeights(folder(), heightsNotComputed(f));
    EXPECT_EQ(file(kRouteCoordinateFile),
              (Lines{"9,3,2026,12,17", "\"  1\"", "\"K1        \",1000,2000,150.25,45.5",
                     "\"P1        \",1106.25,2106.25,80,90", "\"J         \",1106.25,2186.25,0,0", "\"  2\"",
                     "\"K2        \",1300,2186.25,193.75,180", "\"J         \",1106.25,2186.25,0,0", "\"123\"",
                     "\"J         \",1106.25,2186.25,50,270", "\"基準点１      \",1106.25,2136.25,0,0"}));
    // Every height is not computed; the routes and names stand as in the coordinate file.
    EXPECT_EQ(file(kRouteHeightFile),
              (Lines{"\"  1\"", "\"K1        \",8888.888", "\"P1        \",8888.888", "\"J         \",8888.888", "\"  2\"",
                     "\"K2        \",8888.888", "\"J         \",8888.888", "\"123\"", "\"J         \",8888.888",
                     "\"基準点１      \",8888.888"}));

    const RouteCoordinates back = readRouteCoordinates(folder());
    EXPECT_EQ(back, f);
    int inRoutes = 0;
    for (const auto& r : back.routes)
        for (const auto& p : r.points) inRoutes += p.name == "J";
    EXPECT_EQ(inRoutes, 3);   // the junction is listed in each of its routes
    const auto heights = readRouteHeights(folder());
    ASSERT_EQ(heights.size(), 3u);
    EXPECT_EQ(heights[2].points[1], (RoutePointH{"基準点１", kNotComputed}));
}

TEST_F(RouteResultFilesTest, TraverseLabelsAreBareNumbersAndEveryReaderTakesBoth) {
    RouteCoordinates f = threeRoutes();
    f.routes.resize(1);
    f.routes[0].label = "7";
    writeRouteCoordinates(folder(), f, true);
    writeRouteHeights(folder(), heightsNotComputed(f), true);
    EXPECT_EQ(file(kRouteCoordinateFile)[1], "7");
    EXPECT_EQ(file(kRouteHeightFile)[0], "7");
    EXPECT_EQ(readRouteCoordinates(folder()).routes[0].label, "7");
    EXPECT_EQ(readRouteHeights(folder())[0].label, "7");
}

TEST_F(RouteResultFilesTest, ARouteEndsAtItsFirstPointWithoutDistanceAndACutFileIsRefused) {
    text::atomicWriteLines(folder() / kRouteCoordinateFile,
                           {"0,4,2026,1,5", "\"  1\"", "\"A         \",0,0,10,0", "\"B         \",10,0,0.0000009,0",
                            "\"  2\"", "\"B         \",10,0,5,90", "\"C         \",10,5,0,0"});
    const auto r = readRouteCoordinates(folder());
    ASSERT_EQ(r.routes.size(), 2u);
    EXPECT_EQ(r.routes[0].points.size(), 2u);
    EXPECT_EQ(r.routes[1].label, "  2");

    // Cut inside a route: the last line still has a distance to a next point.
    text::atomicWriteLines(folder() / kRouteCoordinateFile, {"0,4,2026,1,5", "\"  1\"", "\"A         \",0,0,10,0"});
    EXPECT_EQ(testing_support::expectRefusedNamingLine([&] { readRouteCoordinates(folder()); },
                                                       kRouteCoordinateFile, 3, ""),
              "（路線の途中でファイルが終わっています）");
}

TEST_F(RouteResultFilesTest, HeightsShortOfTheCoordinatesAreRefusedNamingTheHeightFile) {
    const RouteCoordinates f = threeRoutes();
    writeRouteCoordinates(folder(), f);
    const std::vector<std::string> heights = routeHeightLines(heightsNotComputed(f));
    const size_t firstRoute = 1 + f.routes[0].points.size();
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        size_t line;
        const char* reason;   // all the refusal says after its line
    };
    std::vector<std::string> lastRouteGone(heights.begin(), heights.end() - static_cast<long>(f.routes[2].points.size() + 1));
    std::vector<std::string> pointGone = heights;
    pointGone.erase(pointGone.begin() + static_cast<long>(firstRoute - 1));
    const std::vector<Case> cases = {
        {"cut before the last route", lastRouteGone,
         lastRouteGone.size(), "（路線の数が座標ファイル Kani_XY.sav より少なくなっています）"},
        {"a point line taken out", pointGone,
         1, "（路線「1」の点が座標ファイル Kani_XY.sav より少なくなっています）"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        text::atomicWriteLines(folder() / kRouteHeightFile, c.lines);
        EXPECT_EQ(testing_support::expectRefusedNamingLine([&] { readRouteRegistration(folder()); }, "Kani_H.sav", c.line, ""),
                  c.reason);
    }
}

TEST_F(RouteResultFilesTest, LabelsAndNamesKeepTheirWidthInCharacters) {
    struct Case {
        const char* in;
        const char* label;
    };
    for (const Case& c : {Case{"7", "  7"}, Case{"12", " 12"}, Case{"123", "123"}, Case{"1234", "123"}, Case{" 5 ", "  5"}})
        EXPECT_EQ(routeLabel(c.in), c.label) << c.in;
    EXPECT_EQ(routeName10("ＡＢＣＤＥＦＧＨＩＪＫＬ"), "ＡＢＣＤＥＦＧＨＩＪ");
    EXPECT_EQ(routeName10("基準点１"), "基準点１      ");
    EXPECT_EQ(routeName10(""), "          ");
}

TEST_F(RouteResultFilesTest, LegDistanceAndDirectionComeFromMillimetreCoordinates) {
    // The local system: plane values of the coordinates rounded to millimetres.
    LegST leg = routeLegST(0, 0, 0, 100.0004, 100.0004);
    EXPECT_NEAR(leg.S, 100 * std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(leg.T, 45, 1e-12);
    leg = routeLegST(0, 10, 10, 9.9996, 110);   // less than half a millimetre of X vanishes
    EXPECT_NEAR(leg.S, 100, 1e-12);
    EXPECT_NEAR(leg.T, 90, 1e-12);
    // In a plane system the line scale factor lengthens the distance near the origin
    // (about 0.9999) and the direction takes the correction at the first point.
    leg = routeLegST(9, -10000, 5000, -9000, 5000);
    EXPECT_NEAR(leg.S / 1000, 1 / 0.9999, 2e-6);
    EXPECT_NE(leg.T, 0);
    EXPECT_NEAR(leg.T, 0, 0.01);
}

TEST_F(RouteResultFilesTest, DeviationRecordsAreWrittenInPlaceWithZeroSpareBytes) {
    writeRouteDeviation(folder(), 5, {9, 9, 9, 9});   // a record of an earlier, longer run
    writeRouteDeviation(folder(), 1, {3, 0, 0, 0});
    writeRouteDeviation(folder(), 2, {6, 0.012, 0.034, 0});
    writeRouteDeviation(folder(), 3, {-12, -7, 0.25, 0});
    const std::string bytes = text::readBytes(folder() / kRouteDeviationFile);
    ASSERT_EQ(bytes.size(), 5u * 28);
    EXPECT_EQ(bytes.substr(0, 28), encodeRouteDeviation({3, 0, 0, 0}));
    for (size_t r = 0; r < 5; ++r) EXPECT_EQ(bytes.substr(r * 28 + 26, 2), std::string(2, '\0')) << r;
    // Item1 is a little-endian 16-bit integer, the items after it binary64.
    EXPECT_EQ(bytes.substr(56, 2), std::string("\xF4\xFF", 2));
    const auto records = readRouteDeviations(folder());
    ASSERT_EQ(records.size(), 5u);
    EXPECT_EQ(records[2], (RouteDeviationRecord{-12, -7, 0.25, 0}));
    EXPECT_EQ(records[3], RouteDeviationRecord{});   // the gap reads as zeros
    EXPECT_EQ(records[4], (RouteDeviationRecord{9, 9, 9, 9}));
    EXPECT_EQ(encodeRouteDeviation(records[2]), bytes.substr(56, 28));
}

TEST_F(RouteResultFilesTest, TheWorkFileHoldsOneLinePerRoute) {
    const std::vector<RouteWorkLine> lines{{"1", "K1", "J", 5, 0, 1234.5}, {"12", "K1", "K2", 4, 1, 800}};
    writeRouteWork(folder(), lines);
    EXPECT_EQ(file(kRouteWorkFile), (Lines{"\"  1\",\"K1        \",\"J         \",5,0,1234.5",
                                           "\" 12\",\"K1        \",\"K2        \",4,1,800"}));
    const auto back = readRouteWork(folder());
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[1], (RouteWorkLine{" 12", "K1", "K2", 4, 1, 800}));
}

}  // namespace
}  // namespace zv::control
