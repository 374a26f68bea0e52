// The open traverse data file: header, route blocks, checks, end line.
#include "control/files/FreewalkDataFile.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace fd = zv::control::freewalk_data;

namespace {

// The values are text, as in entry fields, so an empty string can mean "not given". The first
// point is the backsight, the second the start point, whose name must match the first observation
// row.
fd::KnownPoints exampleKnown()
{
    fd::KnownPoints k;
    k.name0 = "K1";
    k.x0 = "100";
    k.y0 = "200";
    k.name1 = "K2";
    k.x1 = "150.5";
    k.y1 = "250.25";
    return k;
}

// P2 has a name but no angle or distance and is still written, with blank columns. The row without
// a name ends the list, so P9 must not appear.
const std::vector<fd::Observation> exampleRows = {
    {"K2", "123.4530", "45.678"}, {"P1", "210.1015", "38.900"}, {"P2", "", ""}, {"", "", ""}, {"P9", "1.0000", ""}};

}  // namespace

// The header is not counted by the running number, which starts at 1 with the route line.
// Coordinates and distances are brought to three decimals and angles to four, so "150.5" becomes
// 150.500.
TEST(FreewalkData, ExampleBlock)
{
    std::vector<std::string> lines = fd::HeaderLines("W", 9);
    int number = 1;
    for (auto& l : fd::RouteBlock(1, exampleKnown(), exampleRows, number)) lines.push_back(l);
    lines.push_back(fd::EndLine(number));
    const std::vector<std::string> expected = {
        "          ※※  オープントラバース データ作成  ※※           [ FreewalkData.dat ]",
        "作業名 ： W",
        "    0,Area =,  9",
        "    1,路線 =,  1",
        "    2, K1        ,        100.000,        200.000,",
        "    3, K2        ,        150.500,        250.250,",
        "    4, 測点名    ,          A    ,           S   ,",
        "    5, K2        ,       123.4530,         45.678,",
        "    6, P1        ,       210.1015,         38.900,",
        "    7, P2        ,               ,               ,",
        "    8,",
        "    9,,,,,** Data End **",
    };
    EXPECT_EQ(lines, expected);
}

// A block with three rows takes eight lines: route, two points, heading, three rows and the
// closing line. The second route therefore starts at 9, and the end line after it is 17.
TEST(FreewalkData, SecondRouteContinuesTheNumbering)
{
    int number = 1;
    // Only the advance of the counter is wanted here; the lines of the first route are dropped.
    fd::RouteBlock(1, exampleKnown(), exampleRows, number);
    const auto second = fd::RouteBlock(2, exampleKnown(), exampleRows, number);
    EXPECT_EQ(second.front(), "    9,路線 =,  2");
    EXPECT_EQ(fd::EndLine(number), "   17,,,,,** Data End **");
}

// With a direction angle the X field of the backsight holds the angle. It is written with four
// decimals, since three would cut 35.0423 to 35.042.
TEST(FreewalkData, DirectionAngleBacksightLeavesYBlank)
{
    fd::KnownPoints k = exampleKnown();
    k.directionAngle = true;
    k.x0 = "35.0423";
    k.y0 = "";
    int number = 20;
    // The name is twelve columns wide and the field ten, so it is cut after five double-byte
    // characters and the following columns stay in place.
    const auto lines = fd::RouteBlock(123, k, {{"境界点境界点", "1.0000", ""}}, number);
    EXPECT_EQ(lines[0], "   20,路線 =,123");
    EXPECT_EQ(lines[1], "   21, K1        ,        35.0423,               ,");
    EXPECT_EQ(lines[4], "   24, 境界点境界,         1.0000,               ,");
}

// Each case spoils one input of a valid set, so the expected problem can come from that input
// only. A name of blanks counts as empty, while blanks around " K2 " do not make it differ from
// K2.
TEST(FreewalkData, ChecksBeforeWriting)
{
    const auto known = exampleKnown();
    // Changes a copy, so no case sees the changes of another.
    auto with = [&](auto change) {
        fd::KnownPoints k = known;
        change(k);
        return k;
    };
    auto angleMode = [](fd::KnownPoints& k) {
        k.directionAngle = true;
        k.y0 = "";
    };
    // Case "start name" has both the start point name and the first row empty. The two are equal,
    // yet StartPoint is expected: the known points are checked for completeness before the names
    // are compared. Routes are accepted up to 999, the three columns the route line has for them.
    const struct {
        const char* what;
        fd::KnownPoints known;
        const char* first;
        const char* route;
        fd::Problem problem;
    } cases[] = {
        {"all given", known, "K2", "1", fd::Problem::None},
        {"direction angle without Y", with(angleMode), " K2 ", "12", fd::Problem::None},
        {"backsight name", with([](auto& k) { k.name0 = " "; }), "K2", "1", fd::Problem::Backsight},
        {"backsight Y", with([](auto& k) { k.y0 = ""; }), "K2", "1", fd::Problem::Backsight},
        {"angle", with([&](auto& k) { angleMode(k); k.x0 = ""; }), "K2", "1", fd::Problem::Backsight},
        {"start X", with([](auto& k) { k.x1 = ""; }), "K2", "1", fd::Problem::StartPoint},
        {"start name", with([](auto& k) { k.name1 = ""; }), "", "1", fd::Problem::StartPoint},
        {"grid row 1 empty", known, "", "1", fd::Problem::StartName},
        {"route empty", known, "K2", "", fd::Problem::RouteNumber},
        {"route text", known, "K2", "abc", fd::Problem::RouteNumber},
        {"route 0", known, "K2", "0", fd::Problem::RouteNumber},
        {"route negative", known, "K2", "-3", fd::Problem::RouteNumber},
        {"route too wide", known, "K2", "1000", fd::Problem::RouteNumber},
        {"route 999", known, "K2", "999", fd::Problem::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(fd::CheckRoute(c.known, c.first, c.route).problem, c.problem);
    }
}

// The name from the observation data is empty here, so its line in the message ends after the
// equals sign.
TEST(FreewalkData, StartNameMessageNamesBothPoints)
{
    const auto check = fd::CheckRoute(exampleKnown(), "", "1");
    EXPECT_EQ(check.message,
              "既知点、出発点名と観測データの測点名が違います。\n\n"
              "            既知点    、出発点名 = K2\n"
              "            観測ﾃﾞｰﾀ 、   測点名 = \n\n"
              "上記の点名は同じにしてください。");
    EXPECT_EQ(fd::CheckRoute(exampleKnown(), "K2", "0").message, "路線番号は 1 ～ 999 の数字を入力してください。");
}
