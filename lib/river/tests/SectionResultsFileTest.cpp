#include <gtest/gtest.h>

#include "river/RivsectionKekka.h"
#include "route/bas_RoadsectionTrees.h"
#include "text/RuntimeError.h"

namespace zv::section {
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
        EXPECT_EQ(PointLines(c.p), c.lines) << c.p.code;
}

// A code read from a file is taken as a number only within an int: "1e42" is no code of
// any meaning (its conversion would be undefined), and its point is written as any other.
TEST(SectionResultsFile, CodesBeyondAnIntAreNoCode)
{
    const struct {
        const char* code;
        int number;
    } cases[] = {{"16", 16}, {" 2", 2}, {"CO", 0}, {"1e42", -1}, {"-3e9", -1}, {"2147483647", 2147483647}};
    for (const auto& c : cases)
        EXPECT_EQ(RivsectionKekka::CodeNumber(c.code), c.number) << c.code;
    EXPECT_EQ(PointLines({"1e42", 5, 10, 0}).size(), 1u);
}

TEST(SectionResultsFile, StationLinesKeepOrderOrSortByDistanceStably)
{
    const Lines observed = {" 0,   -10.000,     8.000", " 2,    25.000,    10.200", " 1,    25.000,    10.350",
                            " 0,          ,          ", " 0,    12.500,     7.000"};
    EXPECT_EQ(bas_RoadsectionTrees::CopyStationPoints(observed, 2, 1),
              (Lines{observed[0], observed[1], observed[2], observed[3], observed[4], "99,          ,"}));
    EXPECT_EQ(bas_RoadsectionTrees::CopyStationPoints(observed, 2, 2),
              (Lines{observed[0], observed[3], observed[4], observed[1], observed[2], "99,          ,"}));
    const Lines route = {"        5.000,     1.000", "       -2.000,     1.000"};
    EXPECT_EQ(bas_RoadsectionTrees::CopyStationPoints(route, 1, 2).front(), route[1]);
    EXPECT_EQ(bas_RoadsectionTrees::CopyStationPoints(route, 1, 2).back(), "             ,          ,          ,          ,");
}

TEST(SectionResultsFile, MoreThan800LinesIsAFault)
{
    const Lines many(801, " 0,     1.000,     1.000");
    EXPECT_THROW(bas_RoadsectionTrees::CopyStationPoints(many, 2, 1), RuntimeError);
    EXPECT_EQ(bas_RoadsectionTrees::CopyStationPoints(Lines(800, many[0]), 2, 2).size(), 801u);
}

}  // namespace
}  // namespace zv::section
