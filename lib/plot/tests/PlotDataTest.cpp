/*
 * Checks how loadPlotData turns the result files of a site folder into plot entries or a message,
 * and how axialineEntries labels centreline records. The loading tests write their input files
 * first and then call load, which passes on the folder and the point maximum held in the shared
 * site::gs(). An absent main result file comes back as a message naming the step to repeat, while
 * an absent station file or too many known points end in text::RuntimeError. The label tests build
 * their records in memory, where the order of the records decides each name.
 */
#include "plot/PlotData.h"
#include "PlotSiteFixture.h"
#include "route/AxialineResults.h"
#include "text/BinaryRecord.h"
#include "text/RuntimeError.h"

#include <gtest/gtest.h>

namespace zv::plot {
namespace {

using PlotDataTest = zv::forms::testing::PlotSiteTest;

// Reads site::gs() at the moment of the call, so a test that changes Trvmax must do so before
// calling this. The default progress holds no callbacks, and loading has to work without them.
PlotLoad load(int mode, const PlotProgress& progress = {}) {
    return loadPlotData(mode, site::gs().GenbaFolder, site::gs().Trvmax, progress);
}

TEST_F(PlotDataTest, PointFileWithoutRegisteredPointsGivesTheMessage) {
    writePoints({}, 0);
    const PlotLoad l = load(0);
    ASSERT_TRUE(l.message);
    EXPECT_EQ(*l.message, (PlotMessage{"座標点の展開", "座標が登録されていません。"}));
}

TEST_F(PlotDataTest, PointFileEntriesAreTheRecordsUpToTheHighestNumber) {
    // Number 2 is left unregistered, so the highest number 3 must still give three entries and
    // keep each number at index number - 1. The names cover both clean-ups: blanks around "A1" go,
    // and the 13 characters of "LONGNAME12345" end as ten.
    writePoints({{1, "  A1 ", 100, 200, 10.5, 1}, {3, "LONGNAME12345", 120, 210, 0, 21}}, 3);
    std::vector<int32_t> steps;
    int32_t max = 0;
    // The first callback receives the total and the second the running number, here 3 and then 1,
    // 2, 3. The braces fill PlotProgress by position, so reordering its members would swap the
    // two.
    const PlotLoad l = load(11, {[&](int32_t m) { max = m; }, [&](int32_t n) { steps.push_back(n); }});
    ASSERT_FALSE(l.message);
    ASSERT_EQ(l.data.entries.size(), 3u);
    EXPECT_EQ(l.data.entries[0].name, "A1");
    EXPECT_EQ(l.data.entries[0].number, 1);
    EXPECT_EQ(l.data.entries[0].kind, 1);
    EXPECT_DOUBLE_EQ(l.data.entries[0].H, 10.5);
    // An empty slot is loaded with its zero coordinates and code 99.
    EXPECT_EQ(l.data.entries[1].kind, 99);
    EXPECT_EQ(l.data.entries[1].number, 2);
    EXPECT_EQ(l.data.entries[2].name, "LONGNAME12");
    EXPECT_EQ(max, 3);
    EXPECT_EQ(steps, (std::vector<int32_t>{1, 2, 3}));
}

TEST_F(PlotDataTest, MoreThanThirtyThousandPointsAreRefused) {
    // The maximum is raised above 30001 so that the refusal can only come from the fixed limit of
    // 30000 points, not from the site's own maximum.
    site::gs().Trvmax = 30002;
    writePoints({}, 30001);
    const PlotLoad l = load(0);
    ASSERT_TRUE(l.message);
    EXPECT_EQ(l.message->title, "座標点の展開");
    EXPECT_EQ(l.message->text,
              "座標データの点数が多すぎます。　表示できるのは　Max = 30000 点までです。\n\n座標点の表示を中止します。");
}

TEST_F(PlotDataTest, MissingResultFilesGiveTheirMessages) {
    // Each mode names its own step to repeat. The text for mode 13 writes 有りません where the others
    // write ありません, and the comparison is exact, so the wordings cannot be merged.
    const struct {
        int mode;
        const char* text;
    } cases[] = {
        {13, "計算結果のファイルが有りません。\n\n\n[ 計算開始 ] からやり直してください。"},
        {14, "計算結果のファイルがありません。\n\n\n[ 高低角の補正計算 ] からやり直してください。"},
        {15, "計算結果のファイルがありません。\n\n\n[ 回帰直線の計算 ] からやり直してください。"},
        {16, "計算結果のファイルがありません。\n\n\n[ 中心線の計算 ] からやり直してください。"},
        {18, "計算結果のファイルがありません。\n\n\n[ 縦・横断点座標計算 ] からやり直してください。"},
    };
    for (const auto& c : cases) {
        const PlotLoad l = load(c.mode);
        // A failed ASSERT leaves the whole test, so later modes go unchecked; the streamed mode
        // tells which case stopped it.
        ASSERT_TRUE(l.message) << c.mode;
        EXPECT_EQ(l.message->title, "エラー") << c.mode;
        EXPECT_EQ(l.message->text, c.text) << c.mode;
    }
}

TEST_F(PlotDataTest, RadialResultsWithoutHeightShowNoneAndStationsFollow) {
    // A height of 8888.888 means "none" for a radial point: R1 gets H 0 while R2 keeps 5.25.
    // Radial points get kind 17 and come before the stations, which get kind 1.
    writeLines("RadialobsKekka.sav", {"\"R1\",10,20,8888.888", "\"R2\",11,21,5.25"});
    writeLines("RadialobsTrv.sav", {"\"T1\",0,0,8888.888"});
    const PlotLoad l = load(13);
    ASSERT_FALSE(l.message);
    ASSERT_EQ(l.data.entries.size(), 3u);
    EXPECT_EQ(l.data.entries[0].kind, 17);
    EXPECT_DOUBLE_EQ(l.data.entries[0].H, 0);
    EXPECT_DOUBLE_EQ(l.data.entries[1].H, 5.25);
    EXPECT_EQ(l.data.entries[2].name, "T1");
    EXPECT_EQ(l.data.entries[2].kind, 1);
    EXPECT_DOUBLE_EQ(l.data.entries[2].H, 8888.888);  // a station's height as read
}

TEST_F(PlotDataTest, RadialResultsWithoutStationFileAreARunTimeFault) {
    // With the result file present, loading gets past the missing-file message; the absent station
    // file then throws instead of producing a message.
    writeLines("RadialobsKekka.sav", {"\"R1\",10,20,1"});
    EXPECT_THROW(load(13), text::RuntimeError);
}

// Builds one fixed-length record of T_Ho_Kek.sav. Only the two names and x, y matter to the tests;
// the zeros and the closing blank are filler that keeps every field at its offset. Records are
// simply concatenated, so dropping one filler would shift everything after it.
std::string reduced(const std::string& station, const std::string& sighted, double x, double y) {
    text::RecordWriter w;
    w.text(station, 10);
    w.f64(0);
    w.text(sighted, 10);
    for (int i = 0; i < 6; ++i) w.f64(0);
    w.f64(x);
    w.f64(y);
    w.f64(0);
    for (int i = 0; i < 8; ++i) w.f64(0);
    w.text(" ", 1);
    return w.bytes();
}

TEST_F(PlotDataTest, ControlNetworkPutsKnownPointsFirstThenOneEntryPerDirection) {
    writeLines("T_KititenData.dat", {"banner", "作業名 ： x", "    0,", "    0, Area =,  9", "    0,    m =,  1.000000",
                                     "    0,", "    0, 測点名",
                                     "    1, K1        ,     1000.000,     2000.000,    10.000,         ,",
                                     "    2, K2        ,     1100.000,     2000.000,    11.000,         ,"});
    // Two known points and two directions make four entries, so index 3 is the direction from K1
    // to N1. A known point carries its own name in name2, whereas a direction carries the sighted
    // point there and takes its X and Y from the record.
    writeBytes("T_Ho_Kek.sav", reduced("K1", "K2", 1000, 2000) + reduced("K1", "N1", 1000, 2000));
    const PlotLoad l = load(14);
    ASSERT_FALSE(l.message);
    EXPECT_EQ(l.data.knownNames, (std::vector<std::string>{"K1", "K2"}));
    ASSERT_EQ(l.data.entries.size(), 4u);
    EXPECT_EQ(l.data.entries[0].name2, "K1");
    EXPECT_EQ(l.data.entries[3].name, "K1");
    EXPECT_EQ(l.data.entries[3].name2, "N1");
    EXPECT_DOUBLE_EQ(l.data.entries[3].X, 1000);
}

TEST_F(PlotDataTest, MoreThanAHundredKnownPointsAreARunTimeFault) {
    // Seven heading lines precede the points, as in the control network test above; 101 points is
    // one more than the limit.
    std::vector<std::string> lines(7, "h");
    for (int i = 1; i <= 101; ++i) lines.push_back(std::to_string(i) + ", K" + std::to_string(i) + ",1,2,3,,");
    writeLines("T_KititenData.dat", lines);
    // The result file must exist, even empty, or mode 14 would stop at its missing-file message
    // before counting the known points.
    writeBytes("T_Ho_Kek.sav", "");
    EXPECT_THROW(load(14), text::RuntimeError);
}

TEST_F(PlotDataTest, RegressionLeavesOutEmptyPointsAndAddsTheLineEnds) {
    writePoints({{1, "P1", 10, 20, 1, 0}, {3, "P3", 30, 40, 3, 5}}, 3);
    // Three heading lines, then the chosen points. Number 2 has a blank name here and no point in
    // the point file, so P1, P3 and the two line ends remain: four entries. Kind 5 of P3 comes
    // from the point file.
    writeLines("LinefitterData.dat", {"h", "h", "h", "    1,      1, P1,", "    2,      2, ,", "    3,      3, P3,"});
    // The values are X and Y of the lower end, then X and Y of the upper end: Min is (0, 1.5) and
    // Max is (100, 2.5).
    writeLines("Linefitter.sav", {"0,1.5,100,2.5"});
    const PlotLoad l = load(15);
    ASSERT_FALSE(l.message);
    ASSERT_EQ(l.data.entries.size(), 4u);
    EXPECT_EQ(l.data.entries[1].name, "P3");
    EXPECT_EQ(l.data.entries[1].kind, 5);
    EXPECT_EQ(l.data.entries[2].name, "Min");
    EXPECT_DOUBLE_EQ(l.data.entries[2].Y, 1.5);
    EXPECT_EQ(l.data.entries[3].name, "Max");
    EXPECT_DOUBLE_EQ(l.data.entries[3].X, 100);
    EXPECT_EQ(l.data.entries[3].kind, 0);
}

TEST_F(PlotDataTest, CrossSectionPointsComeFromA01Lines) {
    writeLines("Stakecoords.sim", {"G00,01,w,", "A00,", "A01,    1,No.1L5.000     ,    1000.000,    2000.000,   12.500,",
                                   "A99,"});
    const PlotLoad l = load(18);
    ASSERT_FALSE(l.message);
    ASSERT_EQ(l.data.entries.size(), 1u);
    EXPECT_EQ(l.data.entries[0].name, "No.1L5.000");
    EXPECT_DOUBLE_EQ(l.data.entries[0].H, 12.5);
    EXPECT_EQ(l.data.entries[0].kind, 0);
}

TEST_F(PlotDataTest, UnknownModeLoadsNothing) {
    const PlotLoad l = load(7);
    EXPECT_FALSE(l.message);
    EXPECT_TRUE(l.data.entries.empty());
}

// Centreline labels.
route::AxialinePoint rec(int16_t code, const std::string& sta, double td, double x = 0, double y = 0) {
    route::AxialinePoint p;
    p.Code = code;
    p.STA = sta;
    // Pads the name with blanks to 15 characters, so the expected labels also prove that the
    // padding is trimmed before names are joined.
    p.STA.resize(15, ' ');
    p.TD = td;
    p.X = x;
    p.Y = y;
    return p;
}

std::vector<std::string> names(const std::vector<PlotEntry>& entries) {
    std::vector<std::string> out;
    for (const auto& e : entries) out.push_back(e.name);
    return out;
}

TEST(CentrelineLabels, WidthStakeAfterAStationDropsTheStationPrefix) {
    const auto entries = axialineEntries({rec(0, "IP.1", 0), rec(5, "BP", 0), rec(1, "No.5", 100, 1, 2),
                                          rec(3, "R5.0", 100, 3, 4), rec(3, "L5.0", 100)});
    // "No.5" loses "No." and leaves "5", giving "5R5.0". The second width stake again builds on
    // the station, not on the label just made, hence "5L5.0".
    EXPECT_EQ(names(entries), (std::vector<std::string>{"IP.1", "BP", "No.5", "5R5.0", "5L5.0"}));
    EXPECT_EQ(entries[0].kind, 20);
    EXPECT_EQ(entries[2].kind, 21);
    EXPECT_EQ(entries[3].kind, 22);
    EXPECT_DOUBLE_EQ(entries[3].H, 100);  // the added distance
    EXPECT_DOUBLE_EQ(entries[3].X, 3);
}

TEST(CentrelineLabels, PlusStakesJoinTheStationAndSkipOnAMainPoint) {
    // Both +5.0 stakes stay although they are 0.00005 apart, because the record before the second
    // is a plus stake. The +8.0 at 28.00005 goes because SP1 lies at 28. The later +10 still joins
    // No.1: a main point does not replace the remembered station.
    const auto entries = axialineEntries({rec(1, "No.1", 20), rec(2, "+5.0", 25), rec(2, "+5.0", 25.00005),
                                          rec(12, "SP1", 28), rec(2, "+8.0", 28.00005), rec(3, "R2", 0),
                                          rec(4, "+10", 30), rec(1, "No.2", 40)});
    // Only a plus stake on the main point just before it is no point of its own; a
    // width stake there is named after the main point.
    EXPECT_EQ(names(entries), (std::vector<std::string>{"No.1", "No.1+5.0", "No.1+5.0", "SP1", "SP1R2", "No.1+10",
                                                        "No.2"}));
}

TEST(CentrelineLabels, APlusStakeAsTheFirstRecordIsAPoint) {
    // With no record before it there is neither a station to join nor a main point to compare
    // with, so the label stays bare.
    const auto entries = axialineEntries({rec(2, "+5.0", 25)});
    EXPECT_EQ(names(entries), (std::vector<std::string>{"+5.0"}));
}

TEST(CentrelineLabels, TheRecordAfterTheEndPointIsSkippedAndMainPointsKeepTheirNames) {
    const auto entries = axialineEntries({rec(1, "No.1", 20), rec(12, "KA1-1", 30), rec(9, "EP", 50),
                                          rec(1, "No.3", 60), rec(1, "No.4", 80)});
    // No.3 is dropped merely for following the EP; reading then resumes with No.4.
    EXPECT_EQ(names(entries), (std::vector<std::string>{"No.1", "KA1-1", "EP", "No.4"}));
}

TEST(CentrelineLabels, LabelsAreCutToTenCharactersAndCodedAsTheyAreRegistered) {
    const auto entries = axialineEntries({rec(1, "NO.12", 240), rec(3, "R5", 0), rec(1, "NO.123", 2460),
                                          rec(2, "+12.50", 2472.5), rec(5, "BP", 0), rec(9, "EP", 10), rec(1, "NO.9", 20)});
    // The capital "NO." prefix is dropped as well, giving "12R5". "NO.123+12.50" has twelve
    // characters and is cut to "NO.123+12.", and NO.9 disappears as the record after the EP.
    EXPECT_EQ(names(entries), (std::vector<std::string>{"NO.12", "12R5", "NO.123", "NO.123+12.", "BP", "EP"}));
    std::vector<int> kinds;
    for (const auto& e : entries) kinds.push_back(e.kind);
    // The BP and the EP are IP points, as in the point file.
    EXPECT_EQ(kinds, (std::vector<int>{21, 22, 21, 21, 20, 20}));
}

TEST(CentrelineLabels, APlusStakeAfterAnIpRecordLosesTheStation) {
    const auto entries = axialineEntries({rec(0, "IP.1", 0), rec(2, "+3", 3)});
    // The IP name is not put in front of the plus stake: an IP record does not serve as a station.
    EXPECT_EQ(names(entries), (std::vector<std::string>{"IP.1", "+3"}));
}

}  // namespace
}  // namespace zv::plot
