// The reduction of a station's sets: reduced angles, double angles and face
// differences, spreads, results, the data rows and the window's result lines.
#include "control/observations/bas_T_Syubo.h"
#include "StationFixtures.h"
#include "text/Cp932.h"
#include "text/fun_Str_Length.h"
#include "text/RuntimeError.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace zv::control {
namespace {

using bas_T_Syubo::CompleteStation;
using testing::dms;
using testing::regularStation;

// The horizontal angle field (columns 38-47) of a data row.
std::string horizontalField(const std::string& row) { return row.substr(37, 10); }
std::string verticalField(const std::string& row) { return row.substr(48, 10); }
std::string distanceField(const std::string& row) { return row.substr(68, 10); }

TEST(CompleteStationTest, FacesEitherSideOfZeroGiveAFewSecondsNotAFullCircle)
{
    fieldbook::StationObservations st = regularStation("S1", {0, 50}, 1);
    // Direction 2 read 0° 00′ 10″ face r and 359° 59′ 50″ (reduced) face l.
    st.HzR[1][2] = dms(0, 0, 10);
    st.HzL[1][2] = 180 - dms(0, 0, 10);
    ConversionRun run;
    CompleteStation(st, run);
    EXPECT_NEAR(st.RedL[1][2], dms(359, 59, 50), 1e-9);
    EXPECT_EQ(st.DoubleAngle[1][2], 120);   // 70″ + 50″ above the smallest whole minute
    EXPECT_EQ(st.FaceDiff[1][2], 20);
    // The mean is 0°, not about 180°.
    EXPECT_EQ(horizontalField(run.dataRows[1]), "    0.0000");
}

TEST(CompleteStationTest, OneSetHasNoSpreadsAndThePackedAngleStandsInItsColumns)
{
    fieldbook::StationObservations st = regularStation("S1", {0, dms(35, 7, 23), dms(120, 0, 0)}, 1);
    ConversionRun run;
    CompleteStation(st, run);
    for (size_t d = 2; d <= 3; ++d) {
        EXPECT_EQ(st.DoubleAngleSpread[d], 0);
        EXPECT_EQ(st.FaceDiffSpread[d], 0);
    }
    ASSERT_EQ(run.dataRows.size(), 4u);
    EXPECT_EQ(horizontalField(run.dataRows[1]), "   35.0723");
    EXPECT_EQ(verticalField(run.dataRows[1]), "    4.3000");
    EXPECT_EQ(run.dataRows[0],
              "    1, S1        , 1.500, P1        ,    0.0000,    4.3000,   1.600,   101.000,");
    EXPECT_EQ(run.dataRows[2],
              "    3,                  , P3        ,  120.0000,    4.3000,   1.600,   103.000,");
    EXPECT_EQ(run.dataRows[3], "    4,                  ,           ,          ,          ,        ,          ,");
    for (const auto& row : run.dataRows)
        EXPECT_EQ(text::fun_Str_Length::Str_Length(row), 79) << row;
    EXPECT_EQ(run.RowNumber, 5);
}

TEST(CompleteStationTest, SpreadsOverThreeSets)
{
    fieldbook::StationObservations st = regularStation("S1", {0, dms(45, 0, 0)}, 3);
    st.HzR[2][2] += dms(0, 0, 4);   // set 2 face r 4″ more
    st.HzL[3][2] -= dms(0, 0, 2);   // set 3 face l 2″ less
    ConversionRun run;
    CompleteStation(st, run);
    // Counted from the smallest whole minute, 44° 59′ of set 3 face l.
    EXPECT_EQ(st.DoubleAngle[1][2], 120);
    EXPECT_EQ(st.DoubleAngle[2][2], 124);
    EXPECT_EQ(st.DoubleAngle[3][2], 118);
    EXPECT_EQ(st.DoubleAngleSpread[2], 6);
    EXPECT_EQ(st.FaceDiffSpread[2], 4);   // face differences 0, 4, 2
    // Mean of six values: 45° + 2″/6 rounds to 45° 00′ 00″.
    EXPECT_EQ(horizontalField(run.dataRows[1]), "   45.0000");
}

TEST(CompleteStationTest, OnlyADirectionStraddlingZeroIsWrapped)
{
    // Direction 2 near 355°, direction 3 with faces either side of 10°, direction 4 at 5°.
    fieldbook::StationObservations st = regularStation("S1", {0, 355, 10, 5}, 2);
    st.HzR[1][3] = dms(9, 59, 50);
    st.HzL[1][3] = 180 + dms(10, 0, 10);
    ConversionRun run;
    CompleteStation(st, run);
    EXPECT_EQ(horizontalField(run.dataRows[1]), "  355.0000");
    EXPECT_EQ(horizontalField(run.dataRows[2]), "   10.0000");
    EXPECT_EQ(horizontalField(run.dataRows[3]), "    5.0000");
}

TEST(CompleteStationTest, MeanDistanceUsesTheReadingsThatWereMeasured)
{
    fieldbook::StationObservations st = regularStation("S1", {0, 30, 60}, 1);
    // Direction 2: one face-l reading missing; direction 3: face r only.
    st.DistR[1][2] = 100.002;
    st.DistR[2][2] = 100.004;
    st.DistL[1][2] = 100.003;
    st.DistL[2][2] = 0;
    st.DistL[1][3] = st.DistL[2][3] = 0;
    // Direction 1: no distance at all.
    st.DistR[1][1] = st.DistR[2][1] = st.DistL[1][1] = st.DistL[2][1] = 0;
    ConversionRun run;
    CompleteStation(st, run);
    EXPECT_EQ(distanceField(run.dataRows[1]), "   100.003");
    EXPECT_EQ(distanceField(run.dataRows[2]), "   103.000");
    EXPECT_EQ(distanceField(run.dataRows[0]), "          ");
    // No face-l distances: no distance spread in the result list.
    const auto& last = run.listLines[run.listLines.size() - 2];
    EXPECT_EQ(last, "           P3          0     0           ");
}

TEST(CompleteStationTest, SokkiaOneSetAveragesTheFaceRPairOnly)
{
    fieldbook::StationObservations st = regularStation("S1", {0, 30}, 1);
    st.DistL[1][2] = st.DistL[2][2] = 102.010;
    ConversionRun run;
    run.HTModel = "ｿｷｱ SDR7(SDR3P)";
    CompleteStation(st, run);
    EXPECT_EQ(distanceField(run.dataRows[1]), "   102.000");
}

TEST(CompleteStationTest, ElevationBelowTheHorizonKeepsItsSign)
{
    fieldbook::StationObservations st = regularStation("S1", {0, 30}, 1);
    st.VzR[1][2] = dms(90, 30, 0);
    st.VzL[1][2] = dms(269, 30, 0);
    ConversionRun run;
    CompleteStation(st, run);
    EXPECT_EQ(verticalField(run.dataRows[1]), "   -0.3000");
}

TEST(CompleteStationTest, ResultLinesAndIndexSpread)
{
    fieldbook::StationObservations st = regularStation("S1", {0, 30}, 2);
    st.VzL[1][2] += dms(0, 0, 7);   // zenith sums 360° and 360° 00′ 07″
    st.DistL[1][2] = st.DistL[2][2] = 102.004;
    ConversionRun run;
    CompleteStation(st, run);
    EXPECT_EQ(st.IndexSpread[1], 7);
    EXPECT_EQ(st.DistSetSpread[2], 4);
    ASSERT_EQ(run.listLines.size(), 3u);
    EXPECT_EQ(run.listLines[0], " S1        P1                     7");
    EXPECT_EQ(run.listLines[1], "           P2          0     0          4");
    EXPECT_EQ(run.listLines[2], "―――――――――――――――――――――――");
    // The completion leaves the marks blank and the results cleared for the next station.
    EXPECT_EQ(st.MeanHz[2], 0);
    EXPECT_FALSE(run.StationPending);
}

TEST(CompleteStationTest, RemeasuredSetUsesTheReadingsOfTheRemeasurement)
{
    fieldbook::StationObservations st = regularStation("S1", {0, 40}, 2);
    st.RemeasureMark[2] = "*";
    // The first observation of set 2 was 20″ off; the re-measurement is regular.
    st.HzR[5] = st.HzR[2];
    st.HzL[5] = st.HzL[2];
    st.HzR[5][2] += dms(0, 0, 20);
    ConversionRun run;
    CompleteStation(st, run);
    EXPECT_EQ(st.DoubleAngle[5][2], 20);
    EXPECT_EQ(st.DoubleAngleSpread[2], 0);
    EXPECT_EQ(run.listLines[0], " S1        再 測");
    EXPECT_EQ(run.listLines[1], "");
    EXPECT_EQ(horizontalField(run.dataRows[1]), "   40.0000");
}

TEST(CompleteStationTest, StationBeyondTheArraysIsADataError)
{
    for (auto [sets, directions] : {std::pair{0, 2}, std::pair{4, 2}, std::pair{1, 10}, std::pair{1, 0}}) {
        fieldbook::StationObservations st = regularStation("S1", {0, 10}, 1);
        st.SetCount = sets;
        st.DirectionCount = directions;
        ConversionRun run;
        try {
            CompleteStation(st, run);
            ADD_FAILURE() << sets << " sets " << directions << " directions accepted";
        } catch (const text::RuntimeError& e) {
            EXPECT_EQ(e.number(), text::err::Subscript);
        }
        EXPECT_TRUE(run.dataRows.empty());
    }
}

TEST(CompleteStationTest, InstrumentListKeepsSixDistinctPairs)
{
    std::vector<InstrumentPair> list;
    bas_T_Syubo::AddInstrument("GTS", "N1", list);
    bas_T_Syubo::AddInstrument("GTS       ", " N1", list);   // the same pair, trimmed
    bas_T_Syubo::AddInstrument("  ", "", list);               // blank
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].name, "GTS       ");
    for (int i = 2; i <= 8; ++i)
        bas_T_Syubo::AddInstrument("GTS", "N" + std::to_string(i), list);
    EXPECT_EQ(list.size(), 6u);
    EXPECT_EQ(list[5].number, "N6        ");
}

}  // namespace
}  // namespace zv::control
