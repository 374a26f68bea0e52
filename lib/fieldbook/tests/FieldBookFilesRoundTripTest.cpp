// The radial observation data the field-book conversion and the hand entry write, read
// back by the calculation's reader: names at their 10 columns, numbers filling their
// fields, negative, zero and empty; a number text its field would cut into another
// number is refused at writing, naming the point and the field.
#include "fieldbook/RadialobsData.h"
#include "TempFolder.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "WriteRefusal.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::fieldbook {
namespace {

using FieldBookFilesRoundTrip = testing_support::TempFolderTest;

struct EdgeSight {
    std::string name, h, alpha, f, S, memo;   // as the grid or the conversion gives them
};

struct EdgeRadialStation {
    std::string name;
    double i;
    std::vector<EdgeSight> sights;   // the first is the backsight
};

// Names at their 10 columns (half-width, full-width, half-width kana, inner blanks).
const std::vector<EdgeRadialStation> kRadialStations = {
    {"ABCDEFGHIJ", 999999.999,
     {{"多摩川第一", "359.5959", "-89.5959", "99999.999", "999999.999", "ABCDEFGHIJ"},
      {"ｷｮｳｶｲ 1", "0.0000", "89.5959", "-9999.999", "0.001", "境界杭一二"}}},
    {"多摩川第一", -99999.999, {{"No 1  2", "", "", "", "", ""}, {"P", "0", "0", "0", "0", "ﾒﾓ ｱ"}}},
    {"ｷｮｳｶｲ 1", 0, {{"B", "123.4500", "-0.0001", "1.5", "1234.5", ""}}},
};

TEST_F(FieldBookFilesRoundTrip, RadialObservationsReadBackTheirEdgeValues)
{
    std::vector<std::string> lines = radialobsTitleLines("作業Ａ", "標　高　点");
    int no = 0;
    for (const EdgeRadialStation& s : kRadialStations) {
        lines.push_back(radialobsStationLine(++no, s.name, s.i, static_cast<int>(s.sights.size()) - 1));
        lines.push_back(radialobsColumnLine(++no));
        for (const EdgeSight& x : s.sights)
            lines.push_back(radialobsSightLine(++no, x.name, x.h, x.alpha, x.f, x.S, x.memo));
        lines.push_back(radialobsEndLine(++no));
    }
    writeLines(kRadialobsDataFile, lines);
    const RadialobsData read = readRadialobsData(folder());
    EXPECT_EQ(read.title, "標　高　点");
    ASSERT_EQ(read.stations.size(), kRadialStations.size());
    for (size_t k = 0; k < kRadialStations.size(); ++k) {
        const EdgeRadialStation& s = kRadialStations[k];
        const RadialStationBlock& b = read.stations[k];
        SCOPED_TRACE(s.name);
        EXPECT_EQ(b.name, text::trimmed(s.name));
        EXPECT_DOUBLE_EQ(b.i, s.i);
        EXPECT_EQ(b.sightCount, static_cast<int>(s.sights.size()) - 1);
        ASSERT_EQ(b.sights.size() + 1, s.sights.size());
        for (size_t j = 0; j < s.sights.size(); ++j) {
            const RadialSight& r = j == 0 ? b.backsight : b.sights[j - 1];
            const EdgeSight& x = s.sights[j];
            SCOPED_TRACE(x.name);
            EXPECT_EQ(r.name, text::trimmed(x.name));
            EXPECT_DOUBLE_EQ(r.h, text::Val(x.h));
            EXPECT_DOUBLE_EQ(r.alpha, text::Val(x.alpha));
            EXPECT_DOUBLE_EQ(r.f, text::Val(x.f));
            EXPECT_DOUBLE_EQ(r.S, text::Val(x.S));
            EXPECT_EQ(text::trimmed(r.memo), text::trimmed(x.memo));
        }
    }
}

TEST_F(FieldBookFilesRoundTrip, ANumberItsFieldWouldCutIsRefusedNamingThePoint)
{
    struct Case {
        std::function<void()> write;
        std::string refusal;
    };
    const std::vector<Case> cases = {
        {[] { radialobsStationLine(1, "T1", 1000000.125); }, "器械点「T1」の器械高が大きすぎて 10 桁の欄に書けません。"},
        {[] { radialobsStationLine(1, "T1", 3e9); }, "器械点「T1」の器械高が大きすぎて 10 桁の欄に書けません。"},
        {[] { radialobsSightLine(3, "P1", "359.5959123", "0", "0", "0", ""); }, "視準点「P1」の水平角が大きすぎて 10 桁の欄に書けません。"},
        {[] { radialobsSightLine(3, "P1", "0", "-89.5959123", "0", "0", ""); }, "視準点「P1」の高低角が大きすぎて 10 桁の欄に書けません。"},
        {[] { radialobsSightLine(3, "P1", "0", "0", "-99999.999", "0", ""); }, "視準点「P1」の目標高が大きすぎて 9 桁の欄に書けません。"},
        {[] { radialobsSightLine(3, "P1", "0", "0", "0", "12345678.25", ""); }, "視準点「P1」の斜距離が大きすぎて 10 桁の欄に書けません。"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(testing_support::refusalOf(c.write), c.refusal);
    // A text that loses only zeros after its point reads as the same number: kept.
    EXPECT_EQ(radialobsSightLine(3, "P1", "0", "0", "0", "1234567.500", "").substr(50, 11), "1234567.50,");
}

}  // namespace
}  // namespace zv::fieldbook
