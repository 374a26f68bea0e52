// The known-point loading, the two attempts at approximate coordinates and the rotation
// onto the known points, on small networks whose true coordinates are known.
#include "calc/sub_Gyaku.h"
#include "calc/sub_Hms.h"
#include "calc/sub_ST_Hosei.h"
#include "control/files/KnownPointData.h"
#include "control/files/KnownPointFiles.h"
#include "control/files/ReducedObservations.h"
#include "control/observations/bas_T_KititenRead.h"
#include "control/observations/bas_T_TrvAuto.h"
#include "control/observations/bas_T_TrvAuto2.h"
#include "control/observations/bas_T_TrvHenkan.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "text/Cp932.h"
#include "text/LegacyText.h"

#include <cmath>
#include <gtest/gtest.h>

namespace zv::control {
namespace {

using testing_support::TempFolderTest;

constexpr double kPi = 3.14159265358979323846;
// Takes decimal degrees, while the records hold packed d.mmss. The angles in these tests are whole
// degrees, where both forms are the same number.
double rad(double d) { return d * kPi / 180.0; }

// One observation as it stands before the known points are loaded. S = 0 stands for a sight
// without a distance; V is an elevation angle, so its default 0 makes the slope distance equal to
// the horizontal one.
ReducedObservation sight(const std::string& station, const std::string& sighted, double hz, double S, double V = 0) {
    ReducedObservation r;
    r.StationName = station;
    r.SightedName = sighted;
    r.HorizontalAngle = hz;
    r.SlopeDistance = S;
    r.HeightVerticalAngle = V;
    r.Mark = " ";
    return r;
}

// Each step under test reads its input from the temporary folder and writes its records back
// there, so a test writes the files, runs the steps in their working order and reads the records
// again. The global state is reset on both sides because the steps leave AbortFlag and AreaNo in
// it.
class ApproximateCoordinatesTest : public TempFolderTest {
protected:
    void SetUp() override { site::resetState(); }
    void TearDown() override { site::resetState(); }

    // Writes the three files the steps take their known values from; a second call replaces the
    // known points of the first. The m in the header lines stays 1.000000 whatever the argument:
    // the m of a test case goes into the file of the mean scale factor.
    void knownPoints(int areaNo, const std::vector<KnownPointRow>& rows, double m = 1, double ng = 0) {
        std::vector<std::string> lines = {"", "作業名 ： 試験", "    0,", "    0, Area =," + text::padLeft(std::to_string(areaNo), 3),
                                          "    0,    m =,  1.000000", "    0,", "    0, 測点名"};
        int n = 1;
        for (const auto& r : rows) lines.push_back(knownPointDataRow(n++, r));
        writeLines(kKnownPointDataFile, lines);
        writeMeanScaleFactor(folder(), m);
        writeLines(kMeanGeoidFile, {text::plainNumber(ng) + ",1"});
    }
    void observations(const std::vector<ReducedObservation>& records) { writeReducedObservations(folder(), records); }
    std::vector<ReducedObservation> records() const { return readReducedObservations(folder()); }
    // The position of station `name` (every record of it holds the same).
    std::pair<double, double> position(const std::string& name) const {
        // Compares each record with the previous one of the same station, so a step that updates
        // just some of a station's records fails here. A name without records also fails and gives
        // 0, 0, which is otherwise the value of a station not yet placed.
        std::optional<std::pair<double, double>> p;
        for (const auto& r : records()) {
            if (text::trimmed(r.StationName) != name) continue;
            if (p) {
                EXPECT_EQ(p->first, r.StationX) << name;
                EXPECT_EQ(p->second, r.StationY) << name;
            }
            p = {r.StationX, r.StationY};
        }
        EXPECT_TRUE(p.has_value()) << name;
        return p.value_or(std::pair{0.0, 0.0});
    }
};

TEST_F(ApproximateCoordinatesTest, LoadingGivesKnownStationsTheirValuesAndSightsBetweenThemTheirDirection) {
    const struct {
        int areaNo;
        double dX, dY;
    } cases[] = {{0, 500, 0}, {0, 300, 300}, {9, -20000, 700}};
    // The three cases are a sight due +X (direction 0), one at 45° and, in area 9, a 20 km sight
    // far from the axis, long enough for the correction to show in whole seconds.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.areaNo);
        knownPoints(c.areaNo, {{"1", "K1", 1000, 80000, 10, 36.5}, {"2", "K2", 1000 + c.dX, 80000 + c.dY, 12, 36.7}});
        observations({sight("K1", "K2", 0, 500), sight("K1", "P", 10, 100), sight("K2", "K1", 0, 0), sight("P", "K1", 0, 100)});
        const StepResult r = bas_T_KititenRead::LoadKnownPoints(folder());
        EXPECT_EQ(r.abortFlag, 0);
        EXPECT_FALSE(r.notice);
        EXPECT_EQ(site::gs().AreaNo, c.areaNo);
        const auto rec = records();
        // The indices follow the order written above: 0 is K1 to K2, 1 is K1 to P, 2 is K2 to K1
        // and 3 is P to K1. P is no known point, so its record keeps X = 0.
        EXPECT_EQ(rec[1].StationX, 1000);
        EXPECT_EQ(rec[1].StationH, 10);
        EXPECT_EQ(rec[1].StationGeoidHeight, 36.5);
        EXPECT_EQ(rec[1].DirectionAngle, 0);  // its sighted point is no known point
        EXPECT_EQ(rec[2].StationH, 12);
        EXPECT_EQ(rec[3].StationX, 0);
        // Grid direction less the arc-to-chord correction at the station; due +X would be
        // exactly 0 and is stored as 0.00001 so that it counts as set.
        const double grid = calc::sub_Gyaku::Gyaku(c.dX, c.dY).T;
        const double t = grid - calc::sub_ST_Hosei::ST_Hosei(c.areaNo, 1000, 80000, 1000 + c.dX, 80000 + c.dY).correction1;
        const double expected = c.dY == 0 && c.areaNo == 0 ? 0.00001 : calc::sub_Hms::PackWholeSeconds(t < 0 ? t + 360 : t);
        EXPECT_DOUBLE_EQ(rec[0].DirectionAngle, expected);
        // Guards the case itself: if the correction vanished in the rounding to seconds, the
        // comparison above would pass without it.
        if (c.areaNo == 9) {
            EXPECT_NE(rec[0].DirectionAngle, calc::sub_Hms::PackWholeSeconds(grid));
        }
    }
}

TEST_F(ApproximateCoordinatesTest, LoadingRefusesTooFewAndTooManyKnownPoints) {
    observations({sight("K1", "K2", 0, 500)});
    knownPoints(0, {{"1", "K1", 1000, 1000, 10, 0}});
    StepResult r = bas_T_KititenRead::LoadKnownPoints(folder());
    EXPECT_EQ(r.abortFlag, 1);
    EXPECT_EQ(site::gs().AbortFlag, 1);
    ASSERT_TRUE(r.notice);
    EXPECT_EQ(r.notice->title, "エラー");
    EXPECT_EQ(r.notice->text, "既知点数  1 点\n\n既知点は最低２点必要になります。\n\n「既知点データ 作成」 により既知点を追加してください。");

    // 101 points is the smallest number over the limit of 100.
    std::vector<KnownPointRow> many;
    for (int i = 1; i <= 101; ++i) many.push_back({std::to_string(i), "K" + std::to_string(i), 100.0 * i, 0, 0, 0});
    knownPoints(0, many);
    r = bas_T_KititenRead::LoadKnownPoints(folder());
    EXPECT_EQ(r.abortFlag, 1);
    ASSERT_TRUE(r.notice);
    EXPECT_EQ(r.notice->text, "DATA OVER FLOW  既知点数  Max = 100点");
}

// K1 and K2 see each other; P is seen from K1 without a distance, which P measured back
// with a vertical angle of 10°. On the plane, P lies 300 m from K1 at 150°.
TEST_F(ApproximateCoordinatesTest, FirstAttemptCarriesCoordinatesFromAnOrientedKnownStation) {
    const double R = 6370000;
    const struct {
        int areaNo;
        // Area 0 leaves the distance at 300 in spite of m and ng. Area 9 reduces it with the mean
        // height 11 of K1 and K2, the geoid height 36 and m: 300 * 6370000 / 6370047 * 0.9999 =
        // 299.9678.
        double m, ng, distance;
    } cases[] = {{0, 0.9999, 36, 300}, {9, 0.9999, 36, 300 * R / (R + 11 + 36) * 0.9999}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.areaNo);
        knownPoints(c.areaNo, {{"1", "K1", 1000, 1000, 10, 0}, {"2", "K2", 1000, 1500, 12, 0}}, c.m, c.ng);
        // K1 to K2 runs due +Y, direction 90, and the angle of 60 turned from it gives 150 for P.
        // The slope distance 300 / cos 10° = 304.628 comes from P's record, as K1's own has none.
        observations({sight("K1", "K2", 0, 500), sight("K1", "P", 60, 0), sight("K2", "K1", 0, 500),
                      sight("P", "K1", 0, 300 / std::cos(rad(10)), 10)});
        ASSERT_EQ(bas_T_KititenRead::LoadKnownPoints(folder()).abortFlag, 0);
        const StepResult r = bas_T_TrvAuto::AutoCoordinates(folder());
        EXPECT_EQ(r.abortFlag, 0);
        EXPECT_EQ(site::gs().AbortFlag, 0);
        const auto [x, y] = position("P");
        EXPECT_NEAR(std::hypot(x - 1000, y - 1000), c.distance, 1e-6);
        // Coordinates are compared in area 0, where the direction carries no arc-to-chord
        // correction; for area 9 the distance from K1 is enough.
        if (c.areaNo == 0) {
            EXPECT_NEAR(x, 1000 + 300 * std::cos(rad(150)), 1e-6);
            EXPECT_NEAR(y, 1000 + 300 * std::sin(rad(150)), 1e-6);
            EXPECT_DOUBLE_EQ(records()[3].DirectionAngle, 330);  // P's sight back to K1
        }
        EXPECT_EQ(position("K2"), std::pair(1000.0, 1500.0));
    }
}

// K1 and K2 do not see each other: K1 → P 30°, P → K2 150°, each side 500 m, so P lies at
// (1433.013, 2250) and K2 at (1000, 2500).
class NotIntervisibleTest : public ApproximateCoordinatesTest {
protected:
    // Extra records go behind the four basic ones, so the indices 0 to 3 stay valid in the tests.
    // A failed ASSERT here leaves build() but not the test that called it.
    void build(const std::vector<ReducedObservation>& extra = {}) {
        knownPoints(0, {{"1", "K1", 1000, 2000, 10, 0}, {"2", "K2", 1000, 2500, 12, 0}});
        std::vector<ReducedObservation> r = {sight("K1", "P", 0, 500), sight("P", "K1", 0, 500),
                                             sight("P", "K2", 300, 500), sight("K2", "P", 0, 500)};
        r.insert(r.end(), extra.begin(), extra.end());
        observations(r);
        ASSERT_EQ(bas_T_KititenRead::LoadKnownPoints(folder()).abortFlag, 0);
    }
};

TEST_F(NotIntervisibleTest, FirstAttemptHandsOverAndTheRotationPutsEveryStationInPlace) {
    build();
    StepResult r = bas_T_TrvAuto::AutoCoordinates(folder());
    // Neither known station sights the other, so loading orients no circle and the first pass has
    // nothing to start from.
    EXPECT_EQ(r.abortFlag, 99);
    EXPECT_EQ(site::gs().AbortFlag, 99);
    EXPECT_FALSE(r.notice);

    r = bas_T_TrvAuto2::ComputeApproxCoordinates(folder());
    EXPECT_EQ(r.abortFlag, 0);
    EXPECT_FALSE(r.notice);
    // The local frame: K1 at its given position, its first sight taken as 10°.
    EXPECT_EQ(records()[0].DirectionAngle, 10);
    const auto [lx, ly] = position("P");
    EXPECT_NEAR(lx, 1000 + 500 * std::cos(rad(10)), 1e-6);
    EXPECT_NEAR(ly, 2000 + 500 * std::sin(rad(10)), 1e-6);

    // In the local frame P to K2 runs at 190 + 300 - 360 = 130, which puts K2 at direction 70 from
    // K1. Its given direction is 90, so the frame turns by 20 and P moves from 10 to 30.
    r = bas_T_TrvHenkan::RotateToKnownPoints(folder());
    EXPECT_EQ(r.abortFlag, 0);
    EXPECT_EQ(position("K1"), std::pair(1000.0, 2000.0));
    EXPECT_EQ(position("K2"), std::pair(1000.0, 2500.0));
    const auto [x, y] = position("P");
    EXPECT_NEAR(x, 1000 + 500 * std::cos(rad(30)), 1e-6);
    EXPECT_NEAR(y, 2250, 1e-6);
    EXPECT_EQ(records()[1].DirectionAngle, 190);  // left in the local frame
}

// K2 is sighted from P but has no record of its own. That is enough for the first attempt, which
// returns 99 and not the box for a missing known point, but the rotation needs K2 as a station.
TEST_F(NotIntervisibleTest, ASecondKnownPointThatIsNoStationStopsTheRotationUntouched) {
    knownPoints(0, {{"1", "K1", 1000, 2000, 10, 0}, {"2", "K2", 1000, 2500, 12, 0}});
    observations({sight("K1", "P", 0, 500), sight("P", "K1", 0, 500), sight("P", "K2", 300, 500)});
    ASSERT_EQ(bas_T_KititenRead::LoadKnownPoints(folder()).abortFlag, 0);
    ASSERT_EQ(bas_T_TrvAuto::AutoCoordinates(folder()).abortFlag, 99);
    ASSERT_EQ(bas_T_TrvAuto2::ComputeApproxCoordinates(folder()).abortFlag, 0);
    const auto before = records();
    const StepResult r = bas_T_TrvHenkan::RotateToKnownPoints(folder());
    EXPECT_EQ(r.abortFlag, 1);
    EXPECT_EQ(site::gs().AbortFlag, 1);
    ASSERT_TRUE(r.notice);
    EXPECT_EQ(r.notice->title, "データエラー");
    EXPECT_NE(r.notice->text.find("既知点 [ K2 ]"), std::string::npos) << r.notice->text;
    const auto after = records();
    // The encoded form compares whole records, so a change to any stored field would show, not
    // just one to the coordinates.
    for (size_t i = 0; i < after.size(); ++i) EXPECT_EQ(encodeReducedObservation(after[i]), encodeReducedObservation(before[i]));
}

TEST_F(NotIntervisibleTest, AStationTheSecondAttemptCannotPlaceWarnsAndKeepsNoPosition) {
    // Q is a station, but only from R, which is never a station, is it seen.
    build({sight("Q", "P", 0, 100), sight("R", "Q", 0, 100)});
    ASSERT_EQ(bas_T_TrvAuto::AutoCoordinates(folder()).abortFlag, 99);
    const StepResult r = bas_T_TrvAuto2::ComputeApproxCoordinates(folder());
    // Flag 0 beside a box that is not critical: the run may go on, and the rotation below is
    // expected to succeed for the stations that were placed.
    EXPECT_EQ(r.abortFlag, 0);
    ASSERT_TRUE(r.notice);
    EXPECT_FALSE(r.notice->critical);
    EXPECT_EQ(r.notice->title, "座標の自動計算");
    EXPECT_TRUE(r.notice->text.ends_with("「基準点網図」はうまく表示されませんが、計算は続行できます。"));
    ASSERT_EQ(bas_T_TrvHenkan::RotateToKnownPoints(folder()).abortFlag, 0);
    // Turned like the others, the unset 0, 0 would land near (744.35, -221.41) and look like a
    // real position.
    EXPECT_EQ(position("Q"), std::pair(0.0, 0.0));
    EXPECT_NEAR(position("P").second, 2250, 1e-6);
}

TEST_F(ApproximateCoordinatesTest, ASightWithoutDistanceEitherWayOrAnUnobservedKnownPointStops) {
    knownPoints(0, {{"1", "K1", 1000, 1000, 10, 0}, {"2", "K2", 1000, 1500, 12, 0}});
    // The new point measured a distance to K2 but has no sight back to K1, so the pair K1 and new
    // point has none in either direction. The box names the pair starting from the placed station.
    observations({sight("K1", "K2", 0, 500), sight("K1", "新点１", 60, 0), sight("K2", "K1", 0, 500),
                  sight("新点１", "K2", 0, 300)});
    ASSERT_EQ(bas_T_KititenRead::LoadKnownPoints(folder()).abortFlag, 0);
    StepResult r = bas_T_TrvAuto::AutoCoordinates(folder());
    EXPECT_EQ(r.abortFlag, 1);
    ASSERT_TRUE(r.notice);
    EXPECT_EQ(r.notice->title, "データエラー");
    EXPECT_EQ(r.notice->text, "座標の自動計算に失敗しました。\n\n測点[ K1 ～ 新点１ ]は、測定距離がありません。\n\n"
                              "観測値が全てそろっているか、観測データファイルを確認してください。");

    // The missing distance is still in the observations, yet the box names K9, because the known
    // points are checked before the passes run. Loading is not repeated: the attempt reads the
    // known-point file itself.
    knownPoints(0, {{"1", "K1", 1000, 1000, 10, 0}, {"2", "K2", 1000, 1500, 12, 0}, {"3", "K9", 0, 0, 0, 0}});
    r = bas_T_TrvAuto::AutoCoordinates(folder());
    EXPECT_EQ(r.abortFlag, 1);
    ASSERT_TRUE(r.notice);
    EXPECT_NE(r.notice->text.find("既知点 [ K9 ] は、観測データファイルにありません。"), std::string::npos);
}

}  // namespace
}  // namespace zv::control
