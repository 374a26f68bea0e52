// The result-format files: the lines as the writer makes them (head, items, the closing
// lines of 18 and 9 commas, the seconds of a direction with one or no decimal), what the
// reader takes back, and a file cut inside a section.
#include "control/files/ResultFormatFiles.h"
#include "HostileFiles.h"
#include "TempFolder.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::control {
namespace {

using Lines = std::vector<std::string>;

ControlPointLine knownPoint() {
    ControlPointLine p;
    p.code = 3001;
    p.name = "基準１";
    p.latitude = {36, 5, 12.3456};
    p.longitude = {139, 45, 1.2};
    p.X = -12345.678;
    p.Y = 23456.789;
    p.H = 8888.888;
    p.N = 38.1234;
    p.convergenceNegative = true;
    p.convergence = {0, 12, 3.45678};
    p.scale = 0.99991234;
    return p;
}

ControlPointLine newPoint() {
    ControlPointLine p = knownPoint();
    p.code = 1;
    p.name = "P1";
    p.kind = "2";
    p.convergenceNegative = false;
    return p;
}

TEST(ResultFormatFilesTest, LinesCarryTheirItemsEachFollowedByAComma) {
    EXPECT_EQ(formatHeadLine({9, 1, 2, "作業"}), "9,1,2,作業,");
    EXPECT_EQ(controlPointFormatLine(knownPoint()),
              "3001,基準１,,36,5,12.3456,139,45,1.2000,-12345.678,23456.789,8888.888,38.123,-,0,12,3.4568,0.999912,");
    EXPECT_EQ(controlPointFormatLine(newPoint()).substr(0, 7), "1,P1,2,");
    const SightingLine s{1, "P1", "基準１", 2, {123, 4, 5.64}, 1234.5678};
    EXPECT_EQ(sightingFormatLine(s, 1), "1,P1,基準１,2,,123,4,5.6,1234.568,");
    EXPECT_EQ(sightingFormatLine(s, 0), "1,P1,基準１,2,,123,4,6,1234.568,");
}

TEST(ResultFormatFilesTest, AGeoidHeightWiderThanItsFieldIsWrittenInTheOverflowFormNotCut) {
    struct Case {
        double N;
        const char* item;
        bool readsAsGeoidHeight;
    };
    testing_support::TempFolder temp;
    for (const Case& c : {Case{38.1234, "38.123", true}, Case{-99.9994, "-99.999", true},
                          Case{8888.888, "*.***", false}, Case{-100.5, "*.***", false}}) {
        SCOPED_TRACE(c.N);
        ControlPointLine p = knownPoint();
        p.N = c.N;
        const std::string line = controlPointFormatLine(p);
        EXPECT_NE(line.find(",8888.888," + std::string(c.item) + ",-,"), std::string::npos) << line;
        writeResultFormats(temp.path(), {{{9, 1, 1, "試験"}, {p}, {}}}, {{{9, 1, 1, "試験"}, {}, {}}}, 1);
        const auto back = readControlPointFormat(temp.path());
        ASSERT_EQ(back.size(), 1u);
        ASSERT_EQ(back[0].known.size(), 1u);
        EXPECT_EQ(back[0].known[0].hasGeoidHeight, c.readsAsGeoidHeight);
    }
}

TEST(ResultFormatFilesTest, SectionsAreWrittenWithTheirClosingLinesAndReadBack) {
    testing_support::TempFolder temp;
    const auto f = temp.path();
    ControlPointSection a{{9, 1, 1, "試験"}, {knownPoint()}, {newPoint()}};
    SightingSection b{{9, 1, 1, "試験"}, {{3001, "基準１", "P1", 1, {45, 0, 0.5}, 100}}, {{1, "P1", "基準１", 1, {225, 0, 0.5}, 100}}};
    ControlPointSection a2{{10, 1, 1, "試験"}, {}, {newPoint()}};
    SightingSection b2{{10, 1, 1, "試験"}, {}, {}};
    writeResultFormats(f, {a, a2}, {b, b2}, 1);

    const Lines points = text::readLines(f / kControlPointFormatFile);
    ASSERT_EQ(points.size(), 9u);
    EXPECT_EQ(points[0], "9,1,1,試験,");
    EXPECT_EQ(points[2], ",,,,,,,,,,,,,,,,,,");
    EXPECT_EQ(points[4], ",,,,,,,,,,,,,,,,,,");
    EXPECT_EQ(points[5], "10,1,1,試験,");
    EXPECT_EQ(points[6], ",,,,,,,,,,,,,,,,,,");   // no known point in the second zone
    EXPECT_EQ(text::readLines(f / kSightingFormatFile),
              (Lines{"9,1,1,試験,", "3001,基準１,P1,1,,45,0,0.5,100.000,", ",,,,,,,,,", "1,P1,基準１,1,,225,0,0.5,100.000,",
                     ",,,,,,,,,", "10,1,1,試験,", ",,,,,,,,,", ",,,,,,,,,"}));

    const auto back = readControlPointFormat(f);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].head, a.head);
    ASSERT_EQ(back[0].known.size(), 1u);
    const ControlPointLine& k = back[0].known[0];
    EXPECT_EQ(k.name, "基準１");
    EXPECT_EQ(k.latitude, (FormatAngle{36, 5, 12.3456}));
    EXPECT_TRUE(k.convergenceNegative);
    EXPECT_DOUBLE_EQ(k.N, 38.123);
    EXPECT_DOUBLE_EQ(k.scale, 0.999912);
    EXPECT_EQ(back[1].head.areaNo, 10);
    EXPECT_TRUE(back[1].known.empty());
    EXPECT_EQ(back[1].fresh.size(), 1u);
    EXPECT_EQ(back[0].fresh[0].kind, "2");

    const auto sights = readSightingFormat(f);
    ASSERT_EQ(sights.size(), 2u);
    EXPECT_EQ(sights[0].known, b.known);
    EXPECT_EQ(sights[0].fresh, b.fresh);
    EXPECT_TRUE(sights[1].known.empty() && sights[1].fresh.empty());
}

TEST(ResultFormatFilesTest, ASectionWithoutItsSecondClosingLineIsRefused) {
    testing_support::TempFolder temp;
    const auto f = temp.path();
    text::atomicWriteLines(f / kSightingFormatFile, {"9,1,1,試験,", "3001,K1,P1,1,,45,0,0.5,100.000,", ",,,,,,,,,"});
    EXPECT_EQ(testing_support::expectRefusedNamingLine([&] { readSightingFormat(f); }, kSightingFormatFile, 3, ""),
              "（成果の区分の途中でファイルが終わっています）");
    EXPECT_THROW(readControlPointFormat(f), text::RuntimeError);   // missing
}

}  // namespace
}  // namespace zv::control
