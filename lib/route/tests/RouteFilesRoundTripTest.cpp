// Every route result layout the suite writes, read back by its reader: the cross-section
// results, the longitudinal results, the ruled table's results and the stake coordinates.
// Names and numbers at the edges of their fields come back as they went; a value a field
// would cut into another is refused at writing, naming the station and the field.
#include "route/ProfileFiles.h"
#include "route/RoadsectionResults.h"
#include "route/StakecoordsFile.h"
#include "TempFolder.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "WriteRefusal.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace zv::route {
namespace {

using testing_support::TempFolder;

// A second of 0 stands for no second height. Since a code is written only in that case, each table
// point sets at most one of the two; with both set, the code would not come back and the
// comparison would fail.
struct EdgeSectionPoint {
    double offset, ground, second;
    std::string code;   // written only without a second height
};

struct EdgeRouteStation {
    // Columns count a full-width character as two and half-width kana as one: 測点名一二三1 takes 6 x 2
    // + 1 = 13.
    std::string name;   // 13 columns at most in the section results, 15 in the others
    // A minus sign uses one column of the field, so the negative limits have one digit less:
    // 999999.999 and -99999.999 both fill 10 columns.
    double added, ground, pile;
    std::vector<EdgeSectionPoint> points;
};

// Names at their 13 columns (half-width, full-width, half-width kana, inner blanks);
// numbers filling their fields (added distance 10.3, ground 10.2, pile 10.3; offset
// 13.3, heights 10.3), negative, zero and at the last decimal.
const std::vector<EdgeRouteStation> kRouteStations = {
    {"ABCDEFGHIJKLM", 999999.999, 9999999.99, 999999.999,
     {{-99999999.999, -99999.999, 0, "ABCDEFGHIJ"}, {999999999.999, 999999.999, -99999.999, ""}}},
    {"測点名一二三1", -99999.999, -999999.99, -99999.999, {{0, 0, 0, "ｺｰﾄﾞ AS"}, {0, 12.5, 12.65, ""}}},
    {"ｿｸﾃﾝ No 1", 0, 0, 0, {{0.001, -0.001, 0.001, ""}, {-0.001, 0, 0, "測点ＣＯ"}}},
};

// Builds the whole file with the line writers, saves it under the results file's name and compares
// what the reader returns with the table, by position.
TEST(RouteFilesRoundTrip, SectionResultsReadBackTheirEdgeValues)
{
    // The route line comes first and is not counted as a station in the size check below.
    std::vector<std::string> lines{"県道１号,"};
    for (const EdgeRouteStation& s : kRouteStations) {
        lines.push_back(roadsectionStationLine(s.name, s.added, s.ground, s.pile));
        // The station name is passed for the refusal message; the point's line itself holds only
        // offset, heights and code.
        for (const EdgeSectionPoint& p : s.points)
            lines.push_back(roadsectionPointLine(s.name, p.offset, p.ground, p.second, p.code));
        lines.push_back(kRoadsectionStationEnd);
    }
    // The closing line marks complete results; the check of ended below expects the reader to have
    // met it.
    lines.push_back(kRoadsectionEndLine);
    TempFolder site;
    text::atomicWriteLines(site / kRoadsectionKekkaFile, lines);
    const auto read = readRoadsectionResults(site.path());
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->ended);
    // An ASSERT, because the loop indexes the read stations by the table's positions and must not
    // run on a shorter list.
    ASSERT_EQ(read->stations.size(), kRouteStations.size());
    for (size_t i = 0; i < kRouteStations.size(); ++i) {
        const EdgeRouteStation& s = kRouteStations[i];
        const RoadsectionStation& r = read->stations[i];
        SCOPED_TRACE(s.name);
        // The read name is compared untrimmed, so the reader itself has to drop the column padding
        // while keeping inner blanks, as in "ｿｸﾃﾝ No 1".
        EXPECT_EQ(r.name, text::trimmed(s.name));
        // The table values have no more decimals than their fields, so nothing is rounded away and
        // near-exact equality can be demanded.
        EXPECT_DOUBLE_EQ(r.added, s.added);
        EXPECT_DOUBLE_EQ(r.ground, s.ground);
        EXPECT_DOUBLE_EQ(r.pileHead, s.pile);
        ASSERT_EQ(r.points.size(), s.points.size());
        for (size_t k = 0; k < s.points.size(); ++k) {
            EXPECT_DOUBLE_EQ(r.points[k].offset, s.points[k].offset);
            EXPECT_DOUBLE_EQ(r.points[k].ground, s.points[k].ground);
            EXPECT_DOUBLE_EQ(r.points[k].second, s.points[k].second);
            EXPECT_EQ(r.points[k].code, text::trimmed(s.points[k].code));
        }
    }
}

// The longitudinal results and the ruled table's results: name 15 columns, added distance
// 12.3, ground 11.2, pile 11.3, a missing value blank (read 0).
TEST(RouteFilesRoundTrip, LongitudinalResultsReadBackTheirEdgeValues)
{
    struct Row {
        std::string name;
        // An empty optional is written as a blank field, which is not the same as a written 0.
        std::optional<double> added, ground, pile;
        // Goes only into the ruled table; the other results row takes no remark.
        std::string remark;
    };
    const std::vector<Row> rows = {
        {"ABCDEFGHIJKLMNO", 99999999.999, 99999999.99, 9999999.999, "BP"},
        {"測点名一二三四1", -9999999.999, -9999999.99, -999999.999, "備考 一"},
        {"ｿｸﾃﾝ No 1", 0, 0.01, std::nullopt, ""},
        {"NO.1", 0.001, std::nullopt, -0.001, "ｺﾒﾝﾄ"},
    };
    // Both files are built from the same rows, each opening with its own route line.
    std::vector<std::string> kekka{"県道１号"}, jyudan{"路線名 ： 県道１号"};
    for (const Row& r : rows) {
        kekka.push_back(kekkaSavRow(r.name, r.added, r.ground, r.pile));
        jyudan.push_back(jyudanRow(r.name, r.added, r.ground, r.pile, r.remark));
    }
    TempFolder site;
    text::atomicWriteLines(site / kRoadprofileKekkaFile, kekka);
    text::atomicWriteLines(site / kJyudanKekkaFile, jyudan);
    const auto profile = readProfileResults(site.path(), kRoadprofileKekkaFile);
    ASSERT_TRUE(profile);
    ASSERT_EQ(profile->rows.size(), rows.size());
    const std::vector<JyudanLine> table = readJyudanKekka(site.path());
    // The ruled table's reader returns the route line as a heading entry, so four rows give five
    // entries; the other reader leaves its route line out of the rows.
    ASSERT_EQ(table.size(), rows.size() + 1);
    EXPECT_TRUE(table[0].heading);
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        SCOPED_TRACE(r.name);
        const ProfileResultRow& p = profile->rows[i];
        // Skips the heading: row 0 is compared with entry 1.
        const JyudanLine& j = table[i + 1];
        EXPECT_EQ(text::trimmed(p.name), text::trimmed(r.name));
        EXPECT_EQ(j.name, text::trimmed(r.name));
        // Tells a written 0 from a blank, which the value alone cannot: the third row's added
        // distance is 0 and must not be reported blank.
        EXPECT_EQ(p.addedBlank, !r.added);
        // The first element spells out the pair type, a double with an optional, and the braced
        // ones convert to it. A missing value is expected as 0 from both readers.
        for (const auto& [read, wrote] : {std::pair{p.added, r.added}, {p.ground, r.ground}, {p.pile, r.pile},
                                          {j.added, r.added}, {j.ground, r.ground}, {j.pile, r.pile}})
            EXPECT_DOUBLE_EQ(read, wrote.value_or(0));
        EXPECT_EQ(text::trimmed(j.remark), r.remark);
    }
}

// The writer chooses the file name here, so the test gives it only the folder. Three points read
// back also show that the head lines and the end line are not taken for points.
TEST(RouteFilesRoundTrip, StakeCoordinatesReadBackTheirEdgeValues)
{
    struct Point {
        int number;
        std::string name;   // 15 columns
        // X and Y have 12 columns and H has 9, with three decimals: -9999999.999 and -9999.999
        // just fit.
        double X, Y, H;
    };
    const std::vector<Point> points = {
        {99999, "ABCDEFGHIJKLMNO", 99999999.999, -9999999.999, 99999.999},
        {1, "幅杭一二三四五1", -0.001, 0.001, -9999.999},
        {2, "ｸｲ No 1", 0, 0, 0},
    };
    std::vector<std::string> lines = stakecoordsHeadLines("作業Ａ");
    for (const Point& p : points)
        lines.push_back(stakecoordsPointLine(p.number, p.name, p.X, p.Y, p.H));
    lines.push_back(kStakecoordsEndLine);
    TempFolder site;
    writeStakecoordsFile(site.path(), lines);
    const std::vector<StakePoint> read = readStakePoints(site.path());
    ASSERT_EQ(read.size(), points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        SCOPED_TRACE(points[i].name);
        // The reader keeps the number as text with its padding, hence the trimming and the
        // comparison with a string.
        EXPECT_EQ(text::trimmed(read[i].number), std::to_string(points[i].number));
        EXPECT_EQ(text::trimmed(read[i].name), points[i].name);
        EXPECT_DOUBLE_EQ(read[i].X, points[i].X);
        EXPECT_DOUBLE_EQ(read[i].Y, points[i].Y);
        EXPECT_DOUBLE_EQ(read[i].H, points[i].H);
    }
}

// A value its field would cut (or write as asterisks) and a name holding a comma are
// refused naming the station and the field: no line is made of them.
TEST(RouteFilesRoundTrip, AValueItsFieldWouldCutIsRefusedNamingTheStation)
{
    struct Case {
        // The returned line is ignored, as the call is expected to be refused before giving one.
        std::function<void()> write;
        // The complete message, compared word for word, so a change of wording in a writer has to
        // be made here too.
        std::string refusal;
    };
    // Sign and decimals count towards the width: a pile height of -100000.125 needs 11 columns and
    // is refused, while 100000.125 would fit in 10. Section points are named by their offset, and
    // the overload without a station name starts its message with 横断点.
    const std::vector<Case> cases = {
        {[] { roadsectionStationLine("NO.1", 1000000.125, 0, 0); }, "測点「NO.1」の追加距離が大きすぎて 10 桁の欄に書けません。"},
        {[] { roadsectionStationLine("NO.1", 0, 3e9, 0); }, "測点「NO.1」の地盤高が大きすぎて 10 桁の欄に書けません。"},
        {[] { roadsectionStationLine("NO.1", 0, 0, -100000.125); }, "測点「NO.1」の杭高が大きすぎて 10 桁の欄に書けません。"},
        {[] { roadsectionStationLine("NO,1", 0, 0, 0); }, "測点「NO,1」の名前にカンマがあり、書けません。"},
        {[] { roadsectionPointLine("NO.1", -100000000.125, 1, 0, ""); },
         "測点「NO.1」の点（横断距離 -100000000.125）の横断距離が大きすぎて 13 桁の欄に書けません。"},
        {[] { roadsectionPointLine("NO.1", 5, 1, 1234567.125, ""); },
         "測点「NO.1」の点（横断距離 5.000）の杭高が大きすぎて 10 桁の欄に書けません。"},
        {[] { roadsectionPointLine(5, -100000.125, 0, "AS"); }, "横断点（横断距離 5.000）の地盤高が大きすぎて 10 桁の欄に書けません。"},
        {[] { roadsectionPointLine("NO.1", 5, 1, 0, "A,S"); }, "測点「NO.1」の点（横断距離 5.000）のコード「A,S」にカンマがあり、書けません。"},
        {[] { kekkaSavRow("NO.1", 1e9 + 0.125, 0, 0); }, "測点「NO.1」の追加距離が大きすぎて 12 桁の欄に書けません。"},
        {[] { kekkaSavRow("NO.1", 0, std::nullopt, -10000000.125); }, "測点「NO.1」の杭高が大きすぎて 11 桁の欄に書けません。"},
        {[] { kekkaSavRow("NO,1", 0, 0, 0); }, "測点「NO,1」の名前にカンマがあり、書けません。"},
        {[] { jyudanRow("BP", 0, 1e9 + 0.25, 0, ""); }, "測点「BP」の地盤高が大きすぎて 11 桁の欄に書けません。"},
        {[] { levelDepartureLine(1, "7", "BM1", -1000.125); }, "既知点「BM1」の標高が大きすぎて 8 桁の欄に書けません。"},
        {[] { levelArrivalLine(9, "BM2", 100000.25); }, "既知点「BM2」の標高が大きすぎて 8 桁の欄に書けません。"},
        {[] { levelRowLine(3, {"No.1         TG", 20, 1234567.125, 0, ""}); },
         "測点「No.1         TG」の後視が大きすぎて 10 桁の欄に書けません。"},
        {[] { indiObservationRow(4, {"T1", "No.2", "", "0", "90.0000", "1.500", "1234567.8125", ""}, IndiLayout::Conversion); },
         "視準点「No.2」の斜距離が大きすぎて 10 桁の欄に書けません。"},
        {[] { stakecoordsPointLine(1, "P1", 100000000, 0, 0); }, "点「P1」（1 番）のＸ座標が大きすぎて 12 桁の欄に書けません。"},
        {[] { stakecoordsPointLine(2, "P2", 0, 0, -10000); }, "点「P2」（2 番）の標高が大きすぎて 9 桁の欄に書けません。"},
    };
    // EXPECT lets the remaining cases run after a mismatch, so one run shows every wrong message.
    for (const Case& c : cases)
        EXPECT_EQ(testing_support::refusalOf(c.write), c.refusal);
}

}  // namespace
}  // namespace zv::route
