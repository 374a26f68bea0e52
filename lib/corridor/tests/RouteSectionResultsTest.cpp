// The route cross-section results file: its lines as written and read back, the end of a
// station told by its empty fields.
#include "corridor/ResultHeads.h"
#include "route/RoadsectionResults.h"
#include "TempFolder.h"
#include "text/Files.h"
#include "text/RuntimeError.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::corridor {
namespace {

using testing_support::TempFolder;

// The strings are compared whole, so they fix the column layout too: the offset right-aligned in
// 13 places, the two heights and the code in 10 places each, and a comma after every field.
TEST(RouteSectionResults, PointLines)
{
    struct Case {
        double offset, ground, second;
        const char* code;
        const char* line;
    };
    // Numbers are rounded to three decimals, so -19.9217 is written as -19.922. In the second row
    // the zero offset is written out because the ground is not zero, while the code "0.150" comes
    // out as a blank field. The last row cuts a code of 12 letters to its first ten.
    const Case cases[] = {
        {-19.9217, 23.1815, 0, "CO", "      -19.922,    23.182,          ,CO        ,"},
        {0, 24.85, 25, "0.150", "        0.000,    24.850,    25.000,          ,"},
        // Offset and ground both zero: blank while something else stands on the line ...
        {0, 0, 1.2, "", "             ,          ,     1.200,          ,"},
        {0, 0, 0, "AS", "             ,          ,          ,AS        ,"},
        // ... but written out when nothing does, so the point is not the station end.
        {0, 0, 0, "", "        0.000,     0.000,          ,          ,"},
        {1, 2, 0, "ABCDEFGHIJKL", "        1.000,     2.000,          ,ABCDEFGHIJ,"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(route::roadsectionPointLine(c.offset, c.ground, c.second, c.code), c.line) << c.line;
    EXPECT_EQ(route::roadsectionStationLine("ABCDEFGHIJKLMNOP", 1234.5, 30, 12.3456),
              "ABCDEFGHIJKLM,  1234.500,     30.00,    12.346,");
    // The name field counts a Japanese character as two places. Six of them fill 12 of the 13
    // places, the seventh would need a 14th, so it is dropped and a blank fills the field. Zeros
    // are written out here, unlike in a point line.
    EXPECT_EQ(route::roadsectionStationLine("測点名が長い駅", 0, 0, 0), "測点名が長い ,     0.000,      0.00,     0.000,");
}

TEST(RouteSectionResults, ReadBackStationsAndTheirEnds)
{
    TempFolder folder;
    // A folder without the file gives an empty result, not an exception.
    EXPECT_FALSE(route::readRoadsectionResults(folder.path()));
    text::atomicWriteLines(folder.path() / route::kRoadsectionKekkaFile,
                           {"県道１号, 二期", route::roadsectionStationLine("NO.1", 20, 10, 10.15),
                            route::roadsectionPointLine(0, 0, 0, ""), route::roadsectionPointLine(-5, 9.5, 0, "COAS"),
                            route::roadsectionPointLine(0, 10, 10.15, ""), route::kRoadsectionStationEnd,
                            route::roadsectionStationLine("NO.2", 40, 11, 11), route::kRoadsectionStationEnd, route::kRoadsectionEndLine});
    const auto r = route::readRoadsectionResults(folder.path());
    ASSERT_TRUE(r);
    // The first line is kept whole, comma included; readRoadsectionRouteName below stops at that
    // comma.
    EXPECT_EQ(r->routeLine, "県道１号, 二期");
    EXPECT_TRUE(r->ended);
    ASSERT_EQ(r->stations.size(), 2u);
    const auto& s = r->stations[0];
    EXPECT_EQ(s.name, "NO.1");
    EXPECT_DOUBLE_EQ(s.pileHead, 10.15);
    ASSERT_EQ(s.points.size(), 3u);   // the point at the foot of the centre line is kept
    EXPECT_EQ(s.points[1].code, "COAS");
    EXPECT_DOUBLE_EQ(s.points[2].second, 10.15);
    // A station whose end line follows its header directly still counts as a station.
    EXPECT_TRUE(r->stations[1].points.empty());
    EXPECT_EQ(readRoadsectionRouteName(folder.path()), "県道１号");
}

TEST(RouteSectionResults, DamagedFilesAreRefusedByLine)
{
    TempFolder folder;
    const auto file = folder.path() / route::kRoadsectionKekkaFile;
    struct Case {
        std::vector<std::string> lines;
        int error;
        const char* where;
    };
    const Case cases[] = {
        {{"路線", "NO.1         ,    2x.000,     10.00,    10.150,"}, text::err::TypeMismatch, "の 2 行目"},
        {{"路線", route::roadsectionStationLine("NO.1", 20, 10, 10.15), "     1.0,abc,,,"}, text::err::TypeMismatch, "の 3 行目"},
        {{"路線", route::roadsectionStationLine("NO.1", 20, 10, 10.15), route::roadsectionPointLine(1, 2, 0, "")}, text::err::TypeMismatch,
         "の 3 行目を読めません。（測点 NO.1 の途中でファイルが終わっています）"},
        {{"路線", route::roadsectionStationLine("NO.1", 20, 10, 10.15), "       1.000,     2.000,"}, text::err::TypeMismatch,
         "の 3 行目を読めません。（項目が 4 個のはずが 3 個です）"},
        {{"路線", "NO.1         ,    20.000,     1e309,    10.150,"}, text::err::TypeMismatch, "の 2 行目"},
        {{}, text::err::TypeMismatch, "RoadsectionKekka.sav にデータがありません。"},
    };
    for (const auto& c : cases) {
        text::atomicWriteLines(file, c.lines);
        try {
            route::readRoadsectionResults(folder.path());
            // ADD_FAILURE lets the loop go on to the remaining cases, where FAIL would leave the
            // test.
            ADD_FAILURE() << "read";
        } catch (const text::RuntimeError& e) {
            EXPECT_EQ(e.number(), c.error);
            EXPECT_NE(e.description().find(c.where), std::string::npos) << e.description();
        }
    }
}

}  // namespace
}  // namespace zv::corridor
