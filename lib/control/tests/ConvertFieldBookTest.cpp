// The conversion driver: files of a new and an added run, the contents of a check
// survey, and the data-error exit.
#include "control/files/ObservationData.h"
#include "control/observations/bas_T_Syubo.h"
#include "FaultInjection.h"
#include "StationFixtures.h"
#include "TempFolder.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::control {
namespace {

using namespace bas_T_Syubo;
using testing::regularStation;
using testing_support::TempFolderTest;

const char* const kApa = "標準ﾌｫｰﾏｯﾄ(APA)";

// A reader standing in for the field-book formats: it hands over the given stations
// one after the other; a station named "BAD" is a record it cannot read, and with
// `lastOpen` the last station is left without its end record.
RecordLoop loopOver(std::vector<fieldbook::StationObservations> stations, bool lastOpen = false)
{
    return [stations, lastOpen](std::string_view, fieldbook::StationObservations& station, ConversionRun& run) {
        for (size_t i = 0; i < stations.size(); ++i) {
            station = stations[i];
            run.StationPending = true;
            if (text::trimmed(station.StationName) == "BAD" || (lastOpen && i + 1 == stations.size())) {
                if (lastOpen && i + 1 == stations.size())
                    return;
                throw text::RuntimeError::of(text::err::TypeMismatch);
            }
            CompleteStation(station, run);
        }
    };
}

class ConvertFieldBookTest : public TempFolderTest {
protected:
    void SetUp() override { writeBytes("Zv_TrvData.dat", "raw\r\n"); }
    ConversionOptions options(int mode = 1, bool added = false, int page = 1)
    {
        ConversionOptions o;
        o.siteFolder = folder();
        o.syuboMode = mode;
        o.addedRun = added;
        o.workName = "試験";
        o.model = kApa;
        o.startPage = page;
        return o;
    }
    std::vector<std::string> lines(const char* name) { return text::readLines(folder() / name); }
    // The main observation of station C1 that a check survey compares with.
    void writeMainObservation()
    {
        auto l = observationHeader(ObservationBanner::MainConversion, "試験");
        l.push_back(observationRow(1, "C1", " 1.500", "P1", "0.0000", "4.3000", "1.600", "101.000"));
        l.push_back(observationRow(2, "", "", "P2", "30.0000", "4.3000", "1.600", "102.000"));
        l.push_back(observationClosingRow(3));
        writeLines(kObservationDataFile, l);
    }
};

TEST_F(ConvertFieldBookTest, NewMainRunWritesAllItsFiles)
{
    auto s1 = regularStation("S1", {0, 30}, 1);
    auto s2 = regularStation("S2", {0, 40, 80}, 1);
    s2.InstrumentNumber = "N999";
    const auto result = ConvertFieldBook(options(1, false, 5), loopOver({s1, s2}));
    ASSERT_TRUE(result.ok) << result.errorMessage;
    EXPECT_TRUE(result.clearList);
    const auto data = lines(kObservationDataFile);
    EXPECT_EQ(data[0], observationBanner(ObservationBanner::MainConversion));
    EXPECT_EQ(data[1], "作業名 ： 試験");
    ASSERT_EQ(data.size(), 3u + 3u + 4u);
    EXPECT_EQ(data[3].substr(0, 17), "    1, S1        ");
    EXPECT_EQ(data[6].substr(0, 17), "    4, S2        ");
    EXPECT_EQ(data.back(), observationClosingRow(7));
    EXPECT_EQ(lines(kPageFile), std::vector<std::string>{" 7 "});
    EXPECT_EQ(readNextPage(folder()), 7);
    EXPECT_EQ(lines(kInstrumentFile), (std::vector<std::string>{"GTS       ,N123      ,", "GTS       ,N999      ,"}));
    EXPECT_EQ(lines(kContentsFile), (std::vector<std::string>{"5,S1        ,", "6,S2        ,"}));
    EXPECT_EQ(lines(kDayFile), (std::vector<std::string>{"S1,20261205,", "S2,20261205,"}));
    const auto handbook = lines(kHandbookFile);
    EXPECT_EQ(handbook[0], "");
    EXPECT_EQ(handbook[1], std::string(100, ' ') + "Page   5");
    EXPECT_EQ(result.listLines.front(), "電子野帳 : 標準ﾌｫｰﾏｯﾄ(APA)");
    EXPECT_EQ(result.listLines[result.listLines.size() - 3], " 続いて追加作成する場合、");
    EXPECT_EQ(result.nextPage, 7);
}

TEST_F(ConvertFieldBookTest, AddedRunAppendsWithoutHeaderAndKeepsTheInstruments)
{
    ASSERT_TRUE(ConvertFieldBook(options(), loopOver({regularStation("S1", {0, 30}, 1)})).ok);
    auto s2 = regularStation("S2", {0, 30}, 1);
    s2.InstrumentName = "SET";
    const auto result = ConvertFieldBook(options(1, true, readNextPage(folder())), loopOver({s2}));
    ASSERT_TRUE(result.ok);
    EXPECT_FALSE(result.clearList);
    const auto data = lines(kObservationDataFile);
    ASSERT_EQ(data.size(), 3u + 3u + 3u);
    EXPECT_EQ(data[6].substr(0, 17), "    1, S2        ");   // numbered from 1 again
    const auto handbook = lines(kHandbookFile);
    EXPECT_EQ(std::count(handbook.begin(), handbook.end(), std::string()) >= 2, true);
    EXPECT_EQ(lines(kInstrumentFile), (std::vector<std::string>{"GTS       ,N123      ,", "SET       ,N123      ,"}));
    EXPECT_EQ(lines(kContentsFile), (std::vector<std::string>{"1,S1        ,", "2,S2        ,"}));
    EXPECT_EQ(readNextPage(folder()), 3);
}

// A stopped run replaces none of the outputs of the run before, a new run or an added
// one: an added run made again once the raw data are mended adds no station twice. The
// list still shows the stations completed before the stop.
TEST_F(ConvertFieldBookTest, ADataErrorReplacesNoOutputOfTheRunBefore)
{
    ASSERT_TRUE(ConvertFieldBook(options(), loopOver({regularStation("S0", {0, 30}, 1)})).ok);
    const auto before = testing_support::treeState(folder());
    auto bad = regularStation("S2", {0, 30}, 1);
    bad.SetCount = 4;   // more sets than the arrays hold
    for (bool added : {false, true}) {
        SCOPED_TRACE(added ? "added run" : "new run");
        const auto result = ConvertFieldBook(options(1, added, 7), loopOver({regularStation("S1", {0, 30}, 1), bad}));
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.errorMessage, "測 点： S2  データエラー 観測結果を参照してください。");
        EXPECT_EQ(result.nextPage, 7);
        EXPECT_EQ(testing_support::treeState(folder()), before);
        const auto& list = result.listLines;
        ASSERT_GE(list.size(), 10u);
        EXPECT_TRUE(std::any_of(list.begin(), list.end(), [](const std::string& l) { return l.find(" S1") == 0; }));
        EXPECT_EQ(list[list.size() - 10], "  ** データエラー **");
        EXPECT_EQ(list[list.size() - 8], " 測 点： S2");
        EXPECT_EQ(list.back(), " 「観測生データ」をチェックしてください。");
    }
}

// A field book's value wider than its column of the observation data, or a name holding a
// comma (a station, a sighted point, an instrument), would be read back as other values:
// the run stops as a data error naming the station and the field, and replaces no output
// of the run before. The widest values the columns hold are written whole.
TEST_F(ConvertFieldBookTest, AValueTheDataCannotHoldStopsTheRunNamingIt)
{
    ASSERT_TRUE(ConvertFieldBook(options(), loopOver({regularStation("S0", {0, 30}, 1)})).ok);
    const auto before = testing_support::treeState(folder());
    const struct Case {
        const char* what;
        double instrumentHeight, targetHeight, distance;
        const char* sighted;
        const char* instrumentNumber;
        const char* refusal;   // "" when it converts
    } cases[] = {
        {"instrument height of 3 digits", 123.456, 1.6, 101, "P1", "N123", " 器械点「S1」から「P1」の器械高が大きすぎて 6 桁の欄に書けません。"},
        {"target height of 5 digits", 1.5, 12345.678, 101, "P1", "N123", " 器械点「S1」から「P1」の目標高が大きすぎて 8 桁の欄に書けません。"},
        {"distance of 7 digits", 1.5, 1.6, 1234567.891, "P1", "N123", " 器械点「S1」から「P1」の距離が大きすぎて 10 桁の欄に書けません。"},
        {"sighted name with a comma", 1.5, 1.6, 101, "P,1", "N123",
         " 観測データ 1 番の行の視準点名「P,1」にカンマ、引用符か改行があり、読み返すと項目がずれるので書けません。"},
        {"instrument number with a comma", 1.5, 1.6, 101, "P1", "N1,2",
         " 測点「S1」の器械番号「N1,2」にカンマ、引用符か改行があり、読み返すと項目がずれるので書けません。"},
        {"widest values (last: it adds its station)", 99.999, 999.999, 999999.999, "P1", "N123", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto s = regularStation("S1", {0}, 1);
        s.InstrumentHeight = c.instrumentHeight;
        s.TargetHeight[1] = c.targetHeight;
        s.DistR[1][1] = s.DistR[2][1] = s.DistL[1][1] = s.DistL[2][1] = c.distance;
        s.SightName[1] = c.sighted;
        s.InstrumentNumber = c.instrumentNumber;
        const auto result = ConvertFieldBook(options(1, true, 7), loopOver({s}));
        if (!*c.refusal) {
            ASSERT_TRUE(result.ok) << result.errorMessage;
            const auto rows = readObservationData(folder() / kObservationDataFile);
            ASSERT_FALSE(rows.empty());
            EXPECT_EQ(rows.back().kind, ObservationRow::Kind::Closing);
            const ObservationRow& row = rows[rows.size() - 2];
            EXPECT_EQ(row.station, "S1");
            EXPECT_EQ(row.instrumentHeight, c.instrumentHeight);
            EXPECT_EQ(row.targetHeight, c.targetHeight);
            EXPECT_EQ(row.distance, c.distance);
            continue;
        }
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(testing_support::treeState(folder()), before);
        EXPECT_NE(std::find(result.listLines.begin(), result.listLines.end(), c.refusal), result.listLines.end())
            << ::testing::PrintToString(result.listLines);
    }
}

TEST_F(ConvertFieldBookTest, LastStationWithoutItsEndRecordIsADataError)
{
    const auto result =
        ConvertFieldBook(options(), loopOver({regularStation("S1", {0, 30}, 1), regularStation("S9", {0, 30}, 1)}, true));
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.errorStation, "S9");
    EXPECT_FALSE(text::findFile(folder(), kObservationDataFile).has_value());
}

TEST_F(ConvertFieldBookTest, MissingRawFileOrReaderTouchesNoOutput)
{
    auto o = options();
    o.model = "ｿｷｱ SDR7(SDR3P)";   // Sk_TrvData.dat is not there
    EXPECT_FALSE(ConvertFieldBook(o, loopOver({regularStation("S1", {0, 30}, 1)})).ok);
    EXPECT_FALSE(text::findFile(folder(), kObservationDataFile).has_value());
    EXPECT_FALSE(text::findFile(folder(), kHandbookFile).has_value());
    // No reader for the model: the first read fails.
    EXPECT_FALSE(ConvertFieldBook(options(), RecordLoop{}).ok);
}

TEST_F(ConvertFieldBookTest, NewCheckSurveyRunReplacesItsContentsSection)
{
    writeBytes("Zv_TrvTenkenData.dat", "raw\r\n");
    writeMainObservation();
    writeLines(kContentsFile, {"1,S1        ,", "2, S2  ,", "0,点検測量,", "9,OLD       ,"});
    const auto result = ConvertFieldBook(options(2, false, 12), loopOver({regularStation("C1", {0, 30}, 1)}));
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(lines(kContentsFile),
              (std::vector<std::string>{"1,S1,", "2,S2,", "0,点検測量,", "12,C1        ,"}));
    EXPECT_EQ(lines(kCheckSurveyDataFile)[0], observationBanner(ObservationBanner::CheckSurvey));
    EXPECT_TRUE(text::findFile(folder(), kCheckHandbookFile).has_value());
    EXPECT_EQ(lines(kCheckComparisonFile).size(), 2u);   // one comparison line per direction
    // Only the main observation keeps the page, instruments and dates.
    EXPECT_FALSE(text::findFile(folder(), kPageFile).has_value());
    EXPECT_FALSE(text::findFile(folder(), kDayFile).has_value());
    // Without a contents file the new check survey cannot start.
    std::filesystem::remove(folder() / kContentsFile);
    EXPECT_FALSE(ConvertFieldBook(options(2), loopOver({regularStation("C1", {0, 30}, 1)})).ok);
}

}  // namespace
}  // namespace zv::control
