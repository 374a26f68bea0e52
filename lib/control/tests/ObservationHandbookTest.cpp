// The observation handbook pages of a station: page and station headers, the
// horizontal table and its page breaks, the vertical table and the results.
#include "control/observations/bas_T_Syubo.h"
#include "StationFixtures.h"
#include "text/RuntimeError.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::control {
namespace {

using bas_T_Syubo::CompleteStation;
using testing::dms;
using testing::regularStation;

const std::string kSameStation = "               器械点 同 上";

size_t indexOf(const std::vector<std::string>& lines, const std::string& text, size_t from = 0)
{
    for (size_t i = from; i < lines.size(); ++i)
        if (lines[i] == text)
            return i;
    return std::string::npos;
}
size_t indexStarting(const std::vector<std::string>& lines, const std::string& prefix, size_t from = 0)
{
    for (size_t i = from; i < lines.size(); ++i)
        if (lines[i].rfind(prefix, 0) == 0)
            return i;
    return std::string::npos;
}
long countOf(const std::vector<std::string>& lines, const std::string& text)
{
    return std::count(lines.begin(), lines.end(), text);
}

const std::string kVerticalTitle =
    "                             鉛 直 角 観 測 手 簿                         距 離 測 定 手 簿";

TEST(ObservationHandbookTest, OneSetOfFourDirectionsStaysOnOnePage)
{
    fieldbook::StationObservations st = regularStation("S1", {0, 30, 60, 90}, 1);
    st.HzR[1][3] += dms(0, 0, 3);
    ConversionRun run;
    run.PageNo = 7;
    CompleteStation(st, run);
    const auto& h = run.handbook;
    EXPECT_EQ(h[0], std::string(100, ' ') + "Page   7");
    EXPECT_EQ(h[1], std::string(43, ' ') + "基  準  点  測  量  観  測  手  簿");
    EXPECT_EQ(run.PageNo, 8);
    EXPECT_EQ(countOf(h, kSameStation), 0);
    EXPECT_EQ(countOf(h, "\f"), 1);
    EXPECT_EQ(h.back(), "\f");
    // Set 1 face r forward with the names; the single-set checks piece.
    const size_t first = indexStarting(h, "                 0°   r");
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(h[first], "                 0°   r     1   P1             0  0  0        0  0  0");
    EXPECT_EQ(h[first + 2], std::string(24, ' ') + "     3   P3            60  0  3       60  0  3       3              3");
    // Face l backward from the last direction, labelled "l", no names, no checks.
    EXPECT_EQ(h[first + 4], std::string(23, ' ') + "l     4                270  0  0       90  0  0");
    EXPECT_NE(indexOf(h, kVerticalTitle), std::string::npos);
    EXPECT_EQ(run.contentsLines, std::vector<std::string>{"7,S1        ,"});
    EXPECT_EQ(run.dayLines, std::vector<std::string>{"S1,20261205,"});
}

TEST(ObservationHandbookTest, TheDayLineReadsDatesWithAndWithoutSeparators)
{
    for (const auto& [recorded, day] : std::vector<std::pair<std::string, std::string>>{
             {"2026/11/20", "S1,20261120,"}, {"2026.11.20", "S1,20261120,"}, {"20261120", "S1,20261120,"},
             {"26/11/20", "S1,00261120,"}}) {
        SCOPED_TRACE(recorded);
        fieldbook::StationObservations st = regularStation("S1", {0, 30, 60, 90}, 1);
        st.ObsDate = recorded;
        ConversionRun run;
        CompleteStation(st, run);
        EXPECT_EQ(run.dayLines, std::vector<std::string>{day});
    }
    // A garbled year is refused naming the station.
    fieldbook::StationObservations st = regularStation("S1", {0, 30, 60, 90}, 1);
    st.ObsDate = "1e99/11/20";
    ConversionRun run;
    try {
        CompleteStation(st, run);
        ADD_FAILURE() << "a year of 1e99 was taken";
    } catch (const text::RuntimeError& e) {
        EXPECT_EQ(e.description(), "測点 S1 の観測日「1e99/11/20」の年が読めません。");
    }
}

TEST(ObservationHandbookTest, ThreeSetsOfSevenDirectionsBreakBeforeSetThreeAndTheVerticalTable)
{
    fieldbook::StationObservations st = regularStation("S1", {0, 20, 40, 60, 80, 100, 120}, 3);
    ConversionRun run;
    run.PageNo = 1;
    CompleteStation(st, run);
    const auto& h = run.handbook;
    EXPECT_EQ(countOf(h, kSameStation), 2);
    const size_t firstBreak = indexOf(h, kSameStation);
    const size_t set3 = indexStarting(h, "               120°   r");
    const size_t secondBreak = indexOf(h, kSameStation, firstBreak + 1);
    const size_t vertical = indexOf(h, kVerticalTitle);
    EXPECT_LT(firstBreak, set3);
    EXPECT_LT(set3, secondBreak);
    EXPECT_LT(secondBreak, vertical);
    // The page before set 3 carries the angle table heading again; the one before the
    // vertical table does not.
    EXPECT_NE(indexStarting(h, "               目盛 望遠鏡", firstBreak), std::string::npos);
    EXPECT_LT(indexStarting(h, "               目盛 望遠鏡", firstBreak), set3);
    EXPECT_EQ(h[firstBreak - 4], "\f");
    EXPECT_EQ(h[firstBreak - 3], std::string(100, ' ') + "Page   2");
    EXPECT_EQ(run.PageNo, 4);
    // Set 2 of three sets starts at 60°.
    EXPECT_NE(indexStarting(h, "                60°   l"), std::string::npos);
}

TEST(ObservationHandbookTest, TwoSetsOfFourDirectionsHaveNoEmptyLineUnderTheResultsTitle)
{
    fieldbook::StationObservations st = regularStation("S1", {0, 20, 40, 60}, 2);
    ConversionRun run;
    CompleteStation(st, run);
    const auto& h = run.handbook;
    const size_t title = indexOf(h, std::string(53, ' ') + "観　測　結　果");
    ASSERT_NE(title, std::string::npos);
    EXPECT_EQ(h[title + 1].rfind("                              視 準 点", 0), 0u);
    EXPECT_EQ(countOf(h, kSameStation), 0);
    // Set 1 of several sets: 倍角, 倍角差, 較差 and 観測差.
    const size_t first = indexStarting(h, "                 0°   r");
    EXPECT_EQ(h[first + 1].size(), h[first].size() + 32);
}

TEST(ObservationHandbookTest, RemeasuredSetOneIsPrintedTwiceInBothTables)
{
    fieldbook::StationObservations st = regularStation("S1", {0, 30, 60}, 1);
    st.RemeasureMark[1] = "*";
    st.HzR[4] = st.HzR[1];
    st.HzL[4] = st.HzL[1];
    st.VzR[2] = st.VzR[1];
    st.VzL[2] = st.VzL[1];
    ConversionRun run;
    CompleteStation(st, run);
    const auto& h = run.handbook;
    // First printing from the first observation, marked, then the re-measure pass.
    const size_t first = indexStarting(h, "                 0°   r     1*");
    const size_t again = indexStarting(h, "                 0°   r     1 ", first + 1);
    EXPECT_NE(first, std::string::npos);
    EXPECT_NE(again, std::string::npos);
    // Vertical table: the first observation marked "*", then the readings used.
    const size_t marked = indexStarting(h, std::string(18, ' ') + "r*  P1");
    const size_t used = indexStarting(h, std::string(18, ' ') + "r   P1");
    ASSERT_NE(marked, std::string::npos);
    ASSERT_NE(used, std::string::npos);
    EXPECT_LT(marked, used);
    // Set 1 marked with one set and three directions: no new page before the vertical
    // table (only above 3).
    EXPECT_EQ(countOf(h, kSameStation), 0);
}

TEST(ObservationHandbookTest, DirectionWithoutDistanceEndsItsRowsEarly)
{
    fieldbook::StationObservations st = regularStation("S1", {0, 30}, 1);
    st.DistR[1][2] = st.DistR[2][2] = st.DistL[1][2] = st.DistL[2][2] = 0;
    ConversionRun run;
    CompleteStation(st, run);
    const auto& h = run.handbook;
    const size_t r = indexStarting(h, std::string(18, ' ') + "r   P2");
    ASSERT_NE(r, std::string::npos);
    EXPECT_EQ(h[r], std::string(18, ' ') + "r   P2            85 30  0           1.600");
    EXPECT_EQ(h[r + 1], std::string(18, ' ') + "l" + std::string(15, ' ') + " 274 30  0");
    EXPECT_EQ(h[r + 2], std::string(34, ' ') + "   0  0  0");
    // The results line ends with the target height.
    const size_t result = indexStarting(h, std::string(30, ' ') + "P2");
    EXPECT_EQ(h[result], std::string(30, ' ') + "P2             30  0  0     + 4 30  0     1.600");
}

TEST(ObservationHandbookTest, StationHeaderBlock)
{
    fieldbook::StationObservations st = regularStation("S1", {0, 30}, 1);
    st.Weather = "晴";
    st.Wind = "1";
    st.Temperature = " 12.5";
    st.Pressure = "1013";
    st.PressureUnit = 1;
    st.Eccentricity = "B=P=C";
    st.MeteoCorrection = "+10";
    ConversionRun run;
    run.SyuboMode = 2;
    // No main observation to compare with: the comparison rejects the station after
    // its own pages are printed.
    EXPECT_THROW(CompleteStation(st, run), bas_T_Syubo::CheckSurveyRejected);
    const auto& h = run.handbook;
    EXPECT_EQ(h[1], std::string(35, ' ') + "基  準  点  測  量  観  測  手  簿 （ 点 検 測 量 ）");
    EXPECT_EQ(h[3], "               年月日 2026/12/05     器械名 GTS            器械番号 N123           観測者 山田");
    EXPECT_EQ(h[4], "               天  候 晴             風  力 1              温  度   12.5 ℃       気  圧 1013 hPa  ");
    EXPECT_EQ(h[5], "               器械点 S1             器械高 1.500 m        B=P=C                   気象補正値 +10");
    EXPECT_EQ(h[7], "               開始時刻 09:00             水 平 角 観 測 手 簿");
    // No observation-date line outside the main observation.
    EXPECT_TRUE(run.dayLines.empty());
}

TEST(ObservationHandbookTest, RemeasuredSetTwoOfFiveDirectionsIsReprintedAndBreaksBeforeTheVerticalTable)
{
    fieldbook::StationObservations st = regularStation("S1", {0, 20, 40, 60, 80}, 2);
    st.RemeasureMark[2] = "*";
    st.HzR[5] = st.HzR[2];
    st.HzL[5] = st.HzL[2];
    ConversionRun run;
    CompleteStation(st, run);
    const auto& h = run.handbook;
    const size_t first = indexStarting(h, "                90°   l     1*");
    const size_t again = indexStarting(h, "                90°   l     1 ");
    ASSERT_NE(first, std::string::npos);
    ASSERT_NE(again, std::string::npos);
    EXPECT_LT(first, again);
    // One set re-measured, set 1 not: a new page before the vertical table (5 > 3).
    const size_t page = indexOf(h, kSameStation);
    EXPECT_LT(again, page);
    EXPECT_LT(page, indexOf(h, kVerticalTitle));
    EXPECT_EQ(countOf(h, kSameStation), 1);
}

TEST(ObservationHandbookTest, Gts6WithARemeasuredSetEndsTheBlockWithTheNoteAndNoResults)
{
    fieldbook::StationObservations st = regularStation("S1", {0, 30}, 2);
    st.RemeasureMark[2] = "*";
    ConversionRun run;
    run.HTModel = "ﾄﾌﾟｺﾝ GTS-6";
    run.StationPending = true;
    CompleteStation(st, run);
    const auto& h = run.handbook;
    const size_t note = indexOf(h, std::string(40, ' ') + "再測対回指定不能の為、次項に全部再測");
    ASSERT_NE(note, std::string::npos);
    EXPECT_EQ(h[note + 1], "\f");
    EXPECT_EQ(h[note + 4], "");
    EXPECT_EQ(h[note + 5], kSameStation);
    EXPECT_EQ(h.back().substr(0, 15), "               ");   // the angle table heading, no form feed
    EXPECT_EQ(indexOf(h, std::string(53, ' ') + "観　測　結　果"), std::string::npos);
    EXPECT_TRUE(run.dataRows.empty());
    EXPECT_EQ(run.listLines, (std::vector<std::string>{" S1        再 測", ""}));
    EXPECT_FALSE(run.StationPending);
    // No re-measure pass for this model: set 2 is printed once.
    EXPECT_EQ(indexStarting(h, "                90°   l     1 "), std::string::npos);
}

}  // namespace
}  // namespace zv::control
