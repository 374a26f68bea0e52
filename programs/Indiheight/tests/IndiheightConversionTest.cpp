// The conversion of raw field books of the indirect levelling into "IndiheightData.dat":
// the four-line file of an empty book, route blocks by route name, set-ups by instrument
// point, the measurement digits of a Topcon record, the pressure units of the SD stream,
// and the data errors, which leave the file before as it was.
#include "bas_IndiheightDataFile.h"
#include "IndiheightDataFile.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/LegacyText.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::indiheight::conversion_tests {
namespace {

using namespace bas_IndiheightDataFile;
using ::testing::Contains;
using ::testing::ElementsAre;
using testing_support::TempFolder;

// The model name selects both the record format and the raw file's name. The tests below see
// Fc_TSLData.dat for the Topcon name and Zv_TSLData.dat for the APA one.
const std::string kTopcon = "ﾄﾌﾟｺﾝ Fc-7";
const std::string kSd = "ｿｷｱ POWER SET(SD_format)";
const std::string kApa = "標準ﾌｫｰﾏｯﾄ(APA)";

// `lines` is the observation file as found on disk after the run, so after a refused conversion it
// holds an earlier run's file, or nothing if there was none.
struct ConversionOutcome {
    ConversionResult result;
    std::vector<std::string> lines;
};

// Each test gets a new fixture and so its own folder. Several convert calls inside one test share
// that folder, which the test of the preserved file relies on.
class IndiheightConversion : public ::testing::Test {
protected:
    TempFolder folder;

    ConversionOutcome convert(const std::string& model, const std::vector<std::string>& raw)
    {
        std::string bytes;
        // The literals here are UTF-8 while the raw file is CP932 with CRLF line ends, so each
        // record is encoded before it is written.
        for (const auto& l : raw)
            bytes += text::toCp932(l) + "\r\n";
        testing_support::putBytes(folder.path() / rawFileName(model), bytes);
        ConversionOutcome o;
        o.result = ConvertFieldBook(folder.path(), model, "水準作業");
        const auto file = folder.path() / kDataFile;
        // A failed conversion may leave no file at all. The check keeps `lines` empty then,
        // instead of letting the read fail.
        if (std::filesystem::exists(file))
            o.lines = text::readLines(file);
        return o;
    }
};

// With no route there is no header or title row: the blank row takes number 0 and the end line
// number 1.
TEST_F(IndiheightConversion, EmptyRawFileGivesTheFourLineFile)
{
    const ConversionOutcome o = convert(kTopcon, {});
    ASSERT_TRUE(o.result.ok);
    EXPECT_THAT(o.lines, ElementsAre(bannerLine(), "作業名 ： 水準作業", blankRowLine(0), endLine(1)));
    EXPECT_EQ(rawFileName(kTopcon), "Fc_TSLData.dat");
}

TEST_F(IndiheightConversion, TopconDigitsAndRoutesABAGiveThreeBlocks)
{
    // The digits carry implied decimals: +00123456 becomes distance 123.456, +0901020 vertical
    // angle 90.1020 and 1234530 horizontal angle 123.4530. The order differs from the output row,
    // which puts the horizontal angle first.
    const std::vector<std::string> sight = {"!.`BM1", " ?+00123456+0901020+1234530", "!/`1.5", "!-`code"};
    std::vector<std::string> raw = {"!!A", "!!2024/01/05", "t(12.5", "t)1013", "!*`T1", "t'"};
    raw.insert(raw.end(), sight.begin(), sight.end());
    // Route A comes back after B. It must open a third block and not be merged into the first,
    // although only two names occur.
    for (const char* route : {"B", "A"}) {
        raw.push_back(std::string("!!") + route);
        raw.emplace_back("!!2024/01/06");
        raw.emplace_back("t'");
        raw.insert(raw.end(), sight.begin(), sight.end());
    }
    const ConversionOutcome o = convert(kTopcon, raw);
    ASSERT_TRUE(o.result.ok) << o.result.errorMessage;
    int blocks = 0;
    // A block's opening line is its number in five columns followed by nine commas, so cutting off
    // five characters makes the comparison independent of the number.
    for (const auto& l : o.lines)
        blocks += l.substr(5) == ",,,,,,,,," ? 1 : 0;
    EXPECT_EQ(blocks, 3);
    EXPECT_EQ(o.lines[3], "    1, A         , 2024/01/05,          ,          ,          ,");
    EXPECT_EQ(o.lines[4], "    2,           ,           ,12.5 ℃   ,1013 hPa  ,          ,");
    EXPECT_EQ(o.lines[5], columnTitleRow(3));
    EXPECT_EQ(o.lines[6], "    4, T1        , BM1       ,  123.4530,   90.1020,     1.500,   123.456,");
    EXPECT_EQ(text::toCp932(o.lines[6]).size(), 74u);
    EXPECT_EQ(o.lines[7], blankRowLine(5));   // closes route A before B
    // Each block takes six numbers: opening, header, weather, titles, one observation and the
    // closing blank row. Three blocks use 0 to 17, which leaves 18 for the end line.
    EXPECT_EQ(o.lines.back(), endLine(18));
    // The calculation reads the rows back.
    DataReader in(folder.path() / kDataFile);
    // The reader goes strictly forward, so these three calls pass the banner, the work name and
    // the block's opening line. The single call after weather() passes the column titles.
    in.line();
    in.line();
    in.line();
    EXPECT_EQ(in.header().route, "A");
    in.weather();
    in.line();
    const ObservationRow row = in.observation();
    EXPECT_DOUBLE_EQ(row.vertical, 90.1020);
    EXPECT_DOUBLE_EQ(row.distance, 123.456);
}

TEST_F(IndiheightConversion, ProgressListGroupsSightsByStationAndNamesTheFaultyStationInTenColumns)
{
    const std::vector<std::string> measure = {" ?+00123456+0901020+1234530", "!/`1.5"};
    std::vector<std::string> raw = {"!!A", "!!2024/01/05", "!*`T1", "t'", "!.`BM1"};
    raw.insert(raw.end(), measure.begin(), measure.end());
    raw.emplace_back("!.`BM2");
    raw.insert(raw.end(), measure.begin(), measure.end());
    // Only the instrument point changes here, with no new route. The list must therefore set T2
    // apart by an empty line under the same route heading.
    raw.emplace_back("!*`T2");
    raw.emplace_back("!.`BM3");
    raw.insert(raw.end(), measure.begin(), measure.end());
    const ConversionOutcome ok = convert(kTopcon, raw);
    ASSERT_TRUE(ok.result.ok) << ok.result.errorMessage;
    EXPECT_THAT(ok.result.listLines,
                ElementsAre("", " 間接水準測量 データ作成", "", "路線名 : A         ",
                            "              [ 器械点名     視準点名   ]", "              [ T1           BM1        ]",
                            "              [ T1           BM2        ]", "",
                            "              [ T2           BM3        ]", "", " 観測データファイル作成が正常終了しました。", ""));

    // The seventh item of the C record, the pressure unit, is empty, which stops the run at
    // station T1. The list shows the name padded with eight spaces to ten columns.
    const ConversionOutcome bad = convert(kApa, {"B,A,GF,1,OBS,2024/1/5,", "D,T1,", "C,1,2,20,1013,10,,", "E,"});
    ASSERT_FALSE(bad.result.ok);
    EXPECT_THAT(bad.result.listLines, Contains(" 測 点： T1        "));
}

TEST_F(IndiheightConversion, SdStreamUnitFollowsTheLastPressureRecord)
{
    struct Case {
        std::vector<std::string> raw;
        std::string pressure;
    };
    // Without a C10NM record the field holds the bare unit mmHg. With one, the value decides:
    // 850.0 already counts as hPa, while 849.9 is still mmHg.
    const Case cases[] = {
        {{"A00NM,a,b,c,d,001,f", "B00NM,A", "D00TP,a,b,c,d"}, "mmHg"},
        {{"A00NM,a,b,c,d,001,f", "B00NM,A", "C10NM,850.0,20,x,10", "D00TP,a,b,c,d"}, "850.0 hPa"},
        {{"A00NM,a,b,c,d,001,f", "B00NM,A", "C10NM,849.9,20,x,10", "D00TP,a,b,c,d"}, "849.9 mmHg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pressure);
        const ConversionOutcome o = convert(kSd, c.raw);
        ASSERT_TRUE(o.result.ok) << o.result.errorMessage;
        ASSERT_GE(o.lines.size(), 5u);
        // Item 4, counted from 0, is the pressure: the row number, weather, wind and temperature
        // come before it. Trimming removes the column padding.
        EXPECT_EQ(text::trimmed(text::lineItems(o.lines[4])[4]), c.pressure);
    }
}

TEST_F(IndiheightConversion, SdDateRecordMayEndOnTheHeaderTag)
{
    // The date record's third item is the header tag of the route.
    const ConversionOutcome o = convert(kSd, {"B00NM,A", "B20NM,x,SET5,S1", "G00TS,20240105xx,b,D00TP,a,b,c,d",
                                    "E00TP,T1,BM1,x,10.0000,90.0000,25.000,1.500,y,z"});
    ASSERT_TRUE(o.result.ok) << o.result.errorMessage;
    ASSERT_GE(o.lines.size(), 7u);
    // Only the first eight characters of 20240105xx reach the date field, which is then padded to
    // ten columns.
    EXPECT_EQ(o.lines[3], "    1, A         , 20240105  ,ｿｷｱSET5   ,S1        ,          ,");
    // The first 17 characters are the five-column row number, a comma, a space and the ten-column
    // instrument name. This shows that the E00TP record after the joined header was still read as
    // a sight.
    EXPECT_EQ(o.lines[6].substr(0, 17), "    4, T1        ");
}

TEST_F(IndiheightConversion, ApaConditionsWithoutAUnitAndTopconWithoutMeasurementAreDataErrors)
{
    ConversionOutcome o = convert(kApa, {"B,A,GF,1,OBS,2024/1/5,", "D,T1,", "C,1,2,20,1013,10,,", "E,"});
    EXPECT_FALSE(o.result.ok);
    EXPECT_EQ(o.result.errorMessage, "測 点： T1  データエラー 観測結果を参照してください。\n\n"
                                     "Zv_TSLData.dat の 3 行目を読めません。（気圧の単位（7 番目の項目）「」が数字ではありません）");
    EXPECT_THAT(o.result.listLines, Contains(" 「観測生データ」をチェックしてください。"));

    EXPECT_TRUE(o.lines.empty());   // no file was there, and none is left

    // The file of an earlier conversion stays byte for byte; the list shows the progress.
    ASSERT_TRUE(convert(kTopcon, {"!!A", "!!d", "!*`T1", "t'", "!.`BM1", " ?+00123456+0901020+1234530"}).result.ok);
    // The bytes are taken after the good run and before the failing one, as the reference for the
    // last check.
    const std::string before = testing_support::fileBytes(folder.path() / kDataFile);
    // BM1 is complete as before, but BM2 has a target height and no measurement record. The fault
    // thus comes after a good sight, and BM1 must still appear in the progress list.
    o = convert(kTopcon, {"!!A", "!!d", "!*`T1", "t'", "!.`BM1", " ?+00123456+0901020+1234530", "!.`BM2", "!/`1.5"});
    EXPECT_FALSE(o.result.ok);
    EXPECT_THAT(o.result.listLines, Contains("  ** データエラー **"));
    EXPECT_THAT(o.result.listLines, Contains(::testing::HasSubstr("BM1")));
    EXPECT_EQ(testing_support::fileBytes(folder.path() / kDataFile), before);
}

}  // namespace
}  // namespace zv::indiheight::conversion_tests
