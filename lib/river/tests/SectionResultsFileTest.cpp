#include "HostileFiles.h"
#include "river/RivsectionKekka.h"
#include "river/RivsectionKekkaFile.h"
#include "route/bas_RoadsectionTrees.h"
#include "TempFolder.h"
#include "text/Files.h"
#include "text/RuntimeError.h"

#include <gtest/gtest.h>

namespace zv::river {
namespace {

using RivsectionKekka::PointLines;
using Lines = std::vector<std::string>;

TEST(SectionResultsFile, HeaderLineHasItsFixedColumns)
{
    const std::string line = RivsectionKekka::HeaderLine({"No.12", 1234.5, 10.35, 9.8765, "2024.05.12"});
    EXPECT_EQ(line, "No.12        ,  1234.500,   10.350,    9.877,    0.000,2024.05.12");
    EXPECT_EQ(line.size(), 65u);
    // A full-width name is cut to 10 columns without splitting a character.
    EXPECT_EQ(RivsectionKekka::HeaderLine({"多摩川第一号", 0, 0, 0, "2024.05.12"}).rfind("多摩川第一   ,", 0), 0u);
}

TEST(SectionResultsFile, PointLinesByKind)
{
    const struct {
        RivsectionKekka::SectionPoint p;
        Lines lines;
    } cases[] = {
        // The left-bank pile: a ground line " 2" and its head line with code 1.
        {{"1", 25.0, 10.2, 10.35}, {" 2,    25.000,    10.200", " 1,    25.000,    10.350"}},
        {{" 18 ", 125.0, 9.5, 9.65}, {" 2,   125.000,     9.500", "18,   125.000,     9.650"}},
        {{"16", -3.25, 8.0, 0}, {"16,    -3.250,     8.000"}},
        {{"", 4.0, 7.5, 0}, {" 0,     4.000,     7.500"}},
        // A point at 0.000 / 0.000 keeps both fields blank; so does code 99.
        {{"6", 0.00004, -0.00003, 0}, {" 6,          ,          "}},
        {{"99", 5.0, 5.0, 0}, {"99,          ,          "}},
        // A pile at the origin: only its ground line is blank.
        {{"53", 0, 0, 1.2}, {" 2,          ,          ", "53,     0.000,     1.200"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PointLines("No.1", c.p), c.lines) << c.p.code;
}

// A code read from a file is taken as a number only within an int: "1e42" is no code of
// any meaning (its conversion would be undefined); cut to its 2 columns it would be
// another code, so its point is refused naming the station.
TEST(SectionResultsFile, CodesBeyondAnIntAreNoCode)
{
    const struct {
        const char* code;
        int number;
    } cases[] = {{"16", 16}, {" 2", 2}, {"CO", 0}, {"1e42", -1}, {"-3e9", -1}, {"2147483647", 2147483647}};
    for (const auto& c : cases)
        EXPECT_EQ(RivsectionKekka::CodeNumber(c.code), c.number) << c.code;
    try {
        PointLines("No.7", {"1e42", 5, 10, 0});
        ADD_FAILURE() << "written";
    } catch (const text::RuntimeError& e) {
        EXPECT_EQ(e.description(), "測点「No.7」の点のコード「1e42」は 2 桁の欄に書けません。");
    }
}

TEST(SectionResultsFile, StationLinesKeepOrderOrSortByDistanceStably)
{
    const Lines observed = {" 0,   -10.000,     8.000", " 2,    25.000,    10.200", " 1,    25.000,    10.350",
                            " 0,          ,          ", " 0,    12.500,     7.000"};
    EXPECT_EQ(route::bas_RoadsectionTrees::CopyStationPoints(observed, 2, 1),
              (Lines{observed[0], observed[1], observed[2], observed[3], observed[4], "99,          ,"}));
    EXPECT_EQ(route::bas_RoadsectionTrees::CopyStationPoints(observed, 2, 2),
              (Lines{observed[0], observed[3], observed[4], observed[1], observed[2], "99,          ,"}));
    const Lines route = {"        5.000,     1.000", "       -2.000,     1.000"};
    EXPECT_EQ(route::bas_RoadsectionTrees::CopyStationPoints(route, 1, 2).front(), route[1]);
    EXPECT_EQ(route::bas_RoadsectionTrees::CopyStationPoints(route, 1, 2).back(), "             ,          ,          ,          ,");
}

TEST(SectionResultsFile, MoreThan800LinesIsAFault)
{
    const Lines many(801, " 0,     1.000,     1.000");
    EXPECT_THROW(route::bas_RoadsectionTrees::CopyStationPoints(many, 2, 1), text::RuntimeError);
    EXPECT_EQ(route::bas_RoadsectionTrees::CopyStationPoints(Lines(800, many[0]), 2, 2).size(), 801u);
}

// A damaged result file is refused with the shared message naming its line: a station
// or point line of the wrong item count, a number that is none, a file ending inside a
// station or before its end line.
TEST(SectionResultsFile, DamagedLinesAreRefusedNamingTheirLine)
{
    struct Case {
        const char* name;
        Lines lines;
        size_t line;
        std::string reason;   // all the refusal says after its line
    };
    const std::string head = "No.1        ,     0.000,    10.000,    10.500,     0.000,2024.06.01";
    const Case cases[] = {
        {"station line short", {"川", "No.1,0,10,10.5,0"}, 2, "（測点の行の項目が 6 個のはずが 5 個です）"},
        {"point line short", {"川", head, " 1,    20.000"},
         3, "（測点 [ No.1 ] の点の行の項目が 3 個のはずが 2 個です）"},
        {"distance no number", {"川", head, " 1,    2x.000,    10.500"}, 3, "（2 番目の項目「2x.000」が数値ではありません）"},
        {"cut inside a station", {"川", head, " 1,    20.000,    10.500"},
         3, "（測点 [ No.1 ] の途中でファイルが終わっています）"},
        {"cut before the end line", {"川", head, "99,          ,"}, 3, "（測点の行の途中でファイルが終わっています）"},
    };
    testing_support::TempFolder temp;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        text::atomicWriteLines(temp.path() / kSectionResultFile, c.lines);
        const auto read = [&] {
            SectionResultReader in(temp.path());
            for (auto h = in.nextHeader(); h; h = in.nextHeader())
                for (auto p = in.nextPoint(h->name); p.code != "99"; p = in.nextPoint(h->name)) {
                }
        };
        EXPECT_EQ(testing_support::expectRefusedNamingLine(read, kSectionResultFile, c.line, ""), c.reason);
    }
}

}  // namespace
}  // namespace zv::river
