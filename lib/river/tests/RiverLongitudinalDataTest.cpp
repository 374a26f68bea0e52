// The river longitudinal data: the mean bed height of a section at its planned high
// water level, and the rows of "K_JyudanKekka.sav" built from the section results and
// the station records, with the mean bed heights stored back into the records.
#include "river/bas_K_JyudanData.h"
#include "river/bas_Rivsection.h"
#include "river/KDataFile.h"
#include "river/RivsectionKekkaFile.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::river {
namespace {

using testing_support::TempFolder;
namespace jd = bas_K_JyudanData;

// The V section (0, 10), (5, 8), (10, 10) with the area-range points on both banks.
const std::vector<std::array<double, 2>> kVee = {{0, 10}, {5, 8}, {10, 10}};

struct MeanBedCase {
    const char* name;
    double H;
    jd::Decimals decimals;
    double meanBed;
};

TEST(RiverLongitudinalData, MeanBedHeightRoundsAreaAndWidthBeforeTheDepth)
{
    const MeanBedCase cases[] = {
        // A 5.625, B 7.500: depth 0.75.
        {"three decimals", 9.5, {3, 3, 3}, 8.75},
        // A 2.5 rounds to 3 before A / B = 0.6 is taken.
        {"whole square metres", 9.0, {0, 0, 2}, 8.4},
        // The depth 0.6 itself rounds to 1.
        {"whole metres throughout", 9.0, {0, 0, 0}, 8.0},
        // Below the bed nothing is wet: the mean bed is the level itself.
        {"dry section", 7.0, {2, 2, 2}, 7.0},
        // No planned level given.
        {"no planned level", 0.00005, {2, 2, 2}, 0.0},
        {"negative level", -1.0, {2, 2, 2}, 0.0},
    };
    for (const MeanBedCase& c : cases)
        EXPECT_DOUBLE_EQ(jd::MeanBedHeight(kVee, 1, 3, c.H, 8, c.decimals), c.meanBed) << c.name;
    EXPECT_EQ(testing_support::errorNumberOf([] { jd::MeanBedHeight(kVee, 1, 3, 9.5, 8, {2, 4, 2}); }),
              text::err::InvalidCall);
}

KDataRecord record(const std::string& name, double thalweg, double hwl, double meanBed)
{
    KDataRecord r;
    bas_Rivsection::ClearStationRecord(r);
    r.StationName = name;
    r.ThalwegTD = thalweg;
    r.LeftBankTD = thalweg - 9.5;
    r.RightBankTD = thalweg + 10.25;
    r.LeftInland = 11.1;
    r.RightInland = 11.2;
    r.LeftLeveeHeight = 12.3;
    r.RightLeveeHeight = 12.4;
    r.LowestBed = 8;
    r.PlanBed = 7.5;
    r.PlanHWL = hwl;
    r.PlanLeveeHeight = 13;
    r.LeftPileHead = 10.35;
    r.RightPileHead = 10.4;
    r.MeanBed = meanBed;
    return r;
}

class RiverLongitudinalRun : public ::testing::Test {
protected:
    void TearDown() override { site::resetState(); }

    // The section results: every station the V section, "NoRange" without area-range points.
    void results(const std::vector<std::string>& stations)
    {
        std::vector<std::string> lines = {kRiverLine};
        for (const std::string& s : stations) {
            const bool range = s != "NoRange";
            lines.push_back(s + ",0,10,10,0,2026.04.01");
            lines.push_back(range ? "63, 0, 10" : " 2, 0, 10");
            lines.push_back(" 2, 5, 8");
            lines.push_back(range ? "63, 10, 10" : " 2, 10, 10");
            lines.push_back("99,          ,");
        }
        lines.push_back(",,,,,,,,,** END **");
        text::atomicWriteLines(site / kSectionResultFile, lines);
    }
    void records(const std::vector<KDataRecord>& rs)
    {
        KDataFile file(site.path());
        for (size_t i = 0; i < rs.size(); ++i)
            file.put(static_cast<int>(i) + 1, rs[i]);
        file.save();
    }
    std::vector<std::string> output() const { return text::readLines(site / "K_JyudanKekka.sav"); }

    static constexpr const char* kRiverLine = "一級河川 多摩川,ﾀﾏｶﾞﾜ ";
    TempFolder site;
};

TEST_F(RiverLongitudinalRun, StationsTakeTheRecordOfTheirOwnName)
{
    // "No.2" has a record but no section (no observations): "No.3" must not take its values.
    results({"No.1", "No.3"});
    records({record("No.1", 1200, 9.5, 0), record("No.2", 1400, 9.0, 5.5), record("No.3", 1600, 0, 7.7)});
    EXPECT_FALSE(jd::K_JyudanData(site.path(), {}).has_value());
    EXPECT_EQ(site::gs().AbortFlag, 0);

    const std::vector<std::string> out = output();
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[0], kRiverLine);
    EXPECT_EQ(out[1], "距離標名  ,流心区間,  流心追加,  左岸追加,  右岸追加,左岸提内,右岸提内,左岸堤防,右岸堤防,最低河床,"
                      "平均河床,計画河床,計画高水,計画築堤,左岸杭頭,右岸杭頭,");
    EXPECT_EQ(out[2], "No.1      ,   0.000,  1200.000,  1190.500,  1210.250,  11.100,  11.200,  12.300,  12.400,   8.000,"
                      "   8.750,   7.500,   9.500,  13.000,  10.350,  10.400,");
    // The interval runs from the previous station's record; no planned level: mean bed 0.000.
    EXPECT_EQ(out[3], "No.3      , 400.000,  1600.000,  1590.500,  1610.250,  11.100,  11.200,  12.300,  12.400,   8.000,"
                      "   0.000,   7.500,   0.000,  13.000,  10.350,  10.400,");
    for (size_t i = 2; i < out.size(); ++i)
        EXPECT_EQ(commaItems(out[i]).size(), 17u) << "sixteen comma-ended fields";

    const std::vector<KDataRecord> after = readKDataRecords(site.path());
    ASSERT_EQ(after.size(), 3u);
    EXPECT_DOUBLE_EQ(after[0].MeanBed, 8.75);
    EXPECT_DOUBLE_EQ(after[1].MeanBed, 5.5);   // no station: untouched
    EXPECT_DOUBLE_EQ(after[2].MeanBed, 0.0);
    EXPECT_DOUBLE_EQ(after[2].ThalwegTD, 1600);

    // A new run replaces the rows and the stored mean bed heights.
    records({record("No.1", 1200, 9.0, 0), record("No.2", 1400, 9.0, 5.5), record("No.3", 1600, 0, 7.7)});
    EXPECT_FALSE(jd::K_JyudanData(site.path(), {0, 0, 2}).has_value());
    EXPECT_EQ(output().size(), 4u);
    EXPECT_EQ(commaItems(output()[2])[10], "8.400");
    EXPECT_DOUBLE_EQ(readKDataRecords(site.path())[0].MeanBed, 8.4);
}

TEST_F(RiverLongitudinalRun, WithoutSectionResultsNothingIsWritten)
{
    testing_support::putBytes(site / "K_JyudanKekka.sav", "old\r\n");
    const auto m = jd::K_JyudanData(site.path(), {});
    ASSERT_TRUE(m.has_value());
    EXPECT_EQ(m->title, "エラー");
    EXPECT_EQ(m->text, "河川横断の結果ファイルがありません。\n\n「河川横断計算」からやり直してください。");
    EXPECT_EQ(site::gs().AbortFlag, 1);
    EXPECT_EQ(testing_support::fileBytes(site / "K_JyudanKekka.sav"), "old\r\n");
}

TEST_F(RiverLongitudinalRun, AStopKeepsTheStationsBeforeIt)
{
    struct StopCase {
        const char* name;
        std::vector<std::string> stations;
        std::string title, text;
    };
    const StopCase cases[] = {
        {"a station without its record", {"No.1", "No.2"}, "エラー",
         "測点 [ No.2 ] は、横断データ (K_Data.sav) にありません。\n\n「横断データの整理」からやり直してください。"},
        {"a station without two area-range points", {"No.1", "NoRange"}, "河床データ エラー",
         "測点 [ NoRange ] 河積範囲位置 ２ヶ無し。\n\n計算を中止します。"},
    };
    for (const StopCase& c : cases) {
        results(c.stations);
        records({record("No.1", 1200, 9.5, 0), record("NoRange", 1400, 9.5, 3.25)});
        const auto m = jd::K_JyudanData(site.path(), {});
        ASSERT_TRUE(m.has_value()) << c.name;
        EXPECT_EQ(m->title, c.title) << c.name;
        EXPECT_EQ(m->text, c.text) << c.name;
        EXPECT_EQ(site::gs().AbortFlag, 1) << c.name;
        const std::vector<std::string> out = output();
        ASSERT_EQ(out.size(), 3u) << c.name;
        EXPECT_EQ(out[2].substr(0, 11), "No.1      ,") << c.name;
        const std::vector<KDataRecord> after = readKDataRecords(site.path());
        EXPECT_DOUBLE_EQ(after[0].MeanBed, 8.75) << c.name;
        EXPECT_DOUBLE_EQ(after[1].MeanBed, 3.25) << c.name;
    }
}

}  // namespace
}  // namespace zv::river
