// The result formats of a rigorous adjustment: head and closing lines, codes from 3001
// and 1, the grade item, neighbours once each and known points never neighbours of known
// points, the adjacent-zone pass, whole seconds for grades 3 and 4, the local system, and
// a missing result file.
#include "calc/sub_ST_Hosei.h"
#include "control/books/bas_XYmou_seika_13.h"
#include "control/files/ResultFormatFiles.h"
#include "control/files/RigorousResultFiles.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "text/Files.h"
#include "text/LegacyText.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::control {
namespace {

using Lines = std::vector<std::string>;

class RigorousResultFormatsTest : public ::testing::Test {
protected:
    void SetUp() override { site::resetState(); }
    void TearDown() override { site::resetState(); }
    std::filesystem::path folder() const { return temp_.path(); }

    // Known K1, K2, K3 and new P1, P2 near the origin of zone `zone`. K1–K2 and K3–K1
    // are measured between known points; P1 is measured from K1 (distance both ways and
    // a direction) and sights K2 and P2; K3 sees only K1.
    void writeSite(int zone, int grade, int adjacent) {
        AdjustedPoints p;
        p.header = AdjustedPointHeader::of(zone, adjacent, 3, 2, grade);
        p.known = {{"K1", "基準１", 1000, 1000, 100, 38.5}, {"K2", "K2", 1000, 2000, 110, 38.6}, {"K3", "K3", 0, 0, 90, 38.4}};
        p.fresh = {{"P1", "P1", 1500, 1500, kNotComputed, 38.55}, {"P2", "P2", 1500, 1500, 105, 38.55}};
        p.fresh[1].X = 2000;
        writeAdjustedPoints(folder(), p);
        text::atomicWriteLines(folder() / "GenmituData.dat",
                               {"                    ※※  厳密網データ作成  ※※           [ GenmituData.dat ]", "作業名 ： 試験", "    1,",
                                "    2,     " + std::to_string(zone) + ",  3.50,  1.00,  5.00,",
                                "    3,                                                                -----[ 既知点データ ]",
                                "    4, K1        ,           ,      1000.000,      1000.000,  100.000,",
                                "    5,           ,           ,              ,              ,         ,-----[ 新点データ ]",
                                "    6, P1        ,           ,      1500.000,      1500.000,  100.000,",
                                "    7,           ,           ,              ,              ,         ,-----[ 測距データ ]",
                                "    8, K1        , P1        ,       707.107,", "    9, P1        , K1        ,       707.107,",
                                "   10, K1        , K2        ,      1000.000,", "   11, K3        , K1        ,      1414.214,",
                                "   12,           ,           ,              ,-----[ 固定データ ]",
                                "   13,           ,           ,              ,-----[ 測角データ ]",
                                "   14, P1        , K1        ,      0.000000,", "   15,           , K2        ,     90.000000,",
                                "   16,           , P2        ,    180.000000,", "   17,           ,           ,              ,",
                                "   18,           ,           ,              ,-----[ 高低データ ]",
                                "   19,           ,           ,              ,         ,    ,** DATA END **,"});
    }

    testing_support::TempFolder temp_;
};

TEST_F(RigorousResultFormatsTest, PointsAreWrittenWithTheirNeighboursInAscendingDirection) {
    writeSite(9, 5, 0);
    const auto r = bas_XYmou_seika_13::WriteResultFormats(folder(), "試験");
    EXPECT_FALSE(r.box);
    EXPECT_EQ(r.areaNo, 9);
    EXPECT_EQ(r.gradeCode, 5);
    const Lines a = text::readLines(folder() / kControlPointFormatFile);
    const Lines b = text::readLines(folder() / kSightingFormatFile);
    // K3 sees only a known point: no line, no code.
    ASSERT_EQ(a.size(), 7u);
    EXPECT_EQ(a[0], "9,1,5,試験,");
    EXPECT_EQ(a[1].rfind("3001,基準１,,36,", 0), 0u) << a[1];
    EXPECT_EQ(a[2].substr(0, 8), "3002,K2,");
    EXPECT_EQ(a[3], ",,,,,,,,,,,,,,,,,,");
    EXPECT_EQ(a[4].substr(0, 6), "1,P1,,");   // grade 5: empty grade item
    EXPECT_EQ(a[5].substr(0, 6), "2,P2,,");
    EXPECT_EQ(a[6], ",,,,,,,,,,,,,,,,,,");

    const auto points = readControlPointFormat(folder());
    ASSERT_EQ(points.size(), 1u);
    const ControlPointLine& k1 = points[0].known[0];
    EXPECT_NEAR(k1.X, 1000, 0.0005);   // after the round trip through latitude and longitude
    EXPECT_NEAR(k1.Y, 1000, 0.0005);
    EXPECT_EQ(k1.latitude.D, 36);
    EXPECT_EQ(k1.longitude.D, 139);
    EXPECT_DOUBLE_EQ(k1.N, 38.5);
    EXPECT_DOUBLE_EQ(points[0].fresh[0].H, kNotComputed);
    EXPECT_EQ(points[0].fresh[1].H, 105);

    // K1 sights only P1 (never the known K2 or K3), once although three pairs name it.
    const auto sights = readSightingFormat(folder());
    ASSERT_EQ(sights[0].known.size(), 2u);
    EXPECT_EQ(sights[0].known[0].code, 3001);
    EXPECT_EQ(sights[0].known[0].sighted, "P1");
    EXPECT_EQ(sights[0].known[1].sighted, "P1");   // K2 sighted from P1
    // P1: P2, K2 and K1 in ascending direction angle (about 0°, 135° and 225°).
    ASSERT_EQ(sights[0].fresh.size(), 4u);
    const std::vector<SightingLine>& p1 = sights[0].fresh;
    EXPECT_EQ(p1[0].sighted, "P2");
    EXPECT_EQ(p1[1].sighted, "K2");
    EXPECT_EQ(p1[2].sighted, "基準１");
    for (int k = 0; k < 3; ++k) EXPECT_EQ(p1[k].order, k + 1);
    const auto st = calc::sub_ST_Hosei::ST_Hosei(9, 1500, 1500, 1000, 1000);
    EXPECT_NEAR(p1[2].distance, std::sqrt(2 * 500.0 * 500) / st.s, 0.0005);
    EXPECT_EQ(b[1].rfind("3001,基準１,P1,1,,", 0), 0u);
    EXPECT_EQ(b[3], ",,,,,,,,,");
    EXPECT_EQ(b[8], ",,,,,,,,,");
}

TEST_F(RigorousResultFormatsTest, AnAdjacentZoneAddsASecondPassForTheGradesThatHaveOne) {
    writeSite(9, 1, 10);
    bas_XYmou_seika_13::WriteResultFormats(folder(), "試験");
    auto points = readControlPointFormat(folder());
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[1].head, (FormatHead{10, 1, 1, "試験"}));
    EXPECT_EQ(points[1].known[0].code, 3001);
    EXPECT_EQ(points[1].fresh[0].code, 1);
    EXPECT_EQ(points[1].fresh[0].kind, "1");
    EXPECT_GT(std::fabs(points[1].known[0].Y - 1000), 1000);   // other origin
    EXPECT_EQ(readSightingFormat(folder()).size(), 2u);

    // Grade 3: no adjacent pass, directions in whole seconds.
    writeSite(9, 3, 10);
    bas_XYmou_seika_13::WriteResultFormats(folder(), "試験");
    points = readControlPointFormat(folder());
    EXPECT_EQ(points.size(), 1u);
    const Lines b = text::readLines(folder() / kSightingFormatFile);
    ASSERT_EQ(b.size(), 9u);
    for (const size_t k : {1, 2, 4, 5, 6, 7}) {
        // The seconds item, before the distance, ends in ".0".
        const size_t end = b[k].rfind(',', b[k].size() - 2);
        EXPECT_EQ(b[k].substr(end - 2, 2), ".0") << b[k];
    }
}

TEST_F(RigorousResultFormatsTest, ALocalSystemWritesNoGeodeticValuesAndThePlaneValuesAsTheyAre) {
    writeSite(0, 1, 10);
    bas_XYmou_seika_13::WriteResultFormats(folder(), "試験");
    const auto points = readControlPointFormat(folder());
    ASSERT_EQ(points.size(), 1u);   // no adjacent zone in a local system
    const ControlPointLine& p = points[0].fresh[1];
    EXPECT_EQ(p.latitude, (FormatAngle{0, 0, 0}));
    EXPECT_EQ(p.longitude, (FormatAngle{0, 0, 0}));
    EXPECT_EQ(p.convergence, (FormatAngle{0, 0, 0}));
    EXPECT_FALSE(p.convergenceNegative);
    EXPECT_DOUBLE_EQ(p.scale, 1);
    EXPECT_DOUBLE_EQ(p.X, 2000);
    EXPECT_DOUBLE_EQ(p.Y, 1500);
    const auto sights = readSightingFormat(folder());
    // P1 → K1: the plane bearing 225° and the plane distance.
    const SightingLine& s = sights[0].fresh[2];
    EXPECT_EQ(s.direction, (FormatAngle{225, 0, 0}));
    EXPECT_NEAR(s.distance, 707.107, 0.0005);
    EXPECT_EQ(text::readLines(folder() / kSightingFormatFile)[6], "1,P1,基準１,3,,225,0,0.0,707.107,");
}

// A new point moved far beyond any zone since the adjustment: its lines, or those of a
// point sighting it, convert or project beyond range, and the step stops naming the point
// or the two points with neither format file written.
TEST_F(RigorousResultFormatsTest, APointBeyondItsLinesIsRefusedNamingItAndNothingIsWritten) {
    const struct {
        double X;
        const char* named;
    } cases[] = {{1e12, "点「P2」"}, {-1e15, "点「P1」と「P2」の間"}};
    for (const auto& c : cases) {
        const double X = c.X;
        SCOPED_TRACE(X);
        writeSite(9, 5, 0);
        auto points = readAdjustedPoints(folder());
        points.fresh[1].X = X;
        writeAdjustedPoints(folder(), points);
        try {
            bas_XYmou_seika_13::WriteResultFormats(folder(), "試験");
            ADD_FAILURE() << "written";
        } catch (const text::RuntimeError& e) {
            EXPECT_TRUE(e.number() == text::err::Overflow || e.number() == text::err::InvalidCall) << e.number();
            EXPECT_NE(e.description().find("\n" + std::string(c.named) + "の成果の値が大きすぎます。ＸＹ網平均計算の結果を確かめてください。"),
                      std::string::npos)
                << e.description();
        }
        EXPECT_FALSE(std::filesystem::exists(folder() / kControlPointFormatFile));
        EXPECT_FALSE(std::filesystem::exists(folder() / kSightingFormatFile));
    }
}

TEST_F(RigorousResultFormatsTest, AMissingResultFileIsReportedAndNothingIsWritten) {
    writeSite(9, 1, 0);
    bas_XYmou_seika_13::WriteResultFormats(folder(), "試験");
    const std::string before = text::readBytes(folder() / kControlPointFormatFile);
    std::filesystem::remove(folder() / kAdjustedPointFile);
    const auto r = bas_XYmou_seika_13::WriteResultFormats(folder(), "試験");
    ASSERT_TRUE(r.box);
    EXPECT_NE(r.box->text.find("XYmou_Kekka.sav"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(folder() / kAdjustedPointFile));
    EXPECT_EQ(text::readBytes(folder() / kControlPointFormatFile), before);
}

}  // namespace
}  // namespace zv::control
