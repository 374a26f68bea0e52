// The conversion of raw field books of the indirect longitudinal survey into
// "IndiprofileData.dat": the lines of each instrument family, the route blocks and station
// groups, the pressure units, the data errors that leave the file before as it was, and
// the model without a grammar.
#include "route/bas_IndiprofileDataFile.h"
#include "route/ProfileFiles.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/LegacyText.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::route {
namespace {

using namespace bas_IndiprofileDataFile;
using ::testing::Contains;
using ::testing::ElementsAre;
using testing_support::TempFolder;

// These names select both the raw file and the grammar: rawFileName and ConvertFieldBook receive
// them as they stand, so the spelling, half-width kana included, has to stay the one the converter
// knows.
const std::string kTopcon = "ﾄﾌﾟｺﾝ GTS-700";
const std::string kSdr = "ｿｷｱ SDR7(SDR3P)";
const std::string kSd = "ｿｷｱ POWER SET(SD_format)";
const std::string kApa = "標準ﾌｫｰﾏｯﾄ(APA)";
// The one model here that canConvert turns down; it serves the refusal test at the end.
const std::string kGeodimeter = "ｼﾞｵｼﾞﾒｰﾀｰ 600";

// Both strings begin with the comma that follows the five-column record number, so a test puts "
// 5" or the like in front to get the whole line.
const std::string kBlank = ",           ,              ,          ,          ,          ,          ,          ,          ,";
const std::string kTitle = ", 器械点    , 視準点       ,  追加距離,    水平角,    鉛直角,    目標高,    斜距離,杭高or記号,";

// `text` placed at column `col` (from 1) of `line`, which is filled with blanks up to it.
std::string at(std::string line, size_t col, const std::string& text)
{
    // `col` must be at least 1, since col - 1 is unsigned. For at("D27", 12, "No.0") the line
    // grows to 11 characters and the text starts at the 12th.
    if (line.size() < col - 1)
        line.resize(col - 1, ' ');
    // Whatever stood at or beyond `col` is dropped, so nested calls must place their fields from
    // left to right.
    return line.substr(0, col - 1) + text;
}

// The returned result and the file on disk are kept apart because a refused conversion can still
// find lines there, those of an earlier file.
struct Outcome {
    ConversionResult result;
    std::vector<std::string> lines;   // the observation file ({} when missing)
};

class IndiprofileConversion : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so tests share no files, while several
    // conversions within one test work on the same folder. The tests of a preserved earlier file
    // depend on that.
    TempFolder folder;

    // `end` follows each line, the last one too, and an empty `raw` gives a file of no bytes. The
    // text is turned into CP932 here, so the tests can spell it as ordinary literals.
    void putRaw(const std::string& model, const std::vector<std::string>& raw, const char* end = "\r\n")
    {
        std::string bytes;
        for (const auto& l : raw)
            bytes += text::toCp932(l) + end;
        testing_support::putBytes(folder.path() / rawFileName(model), bytes);
    }
    Outcome convert(const std::string& model, const std::vector<std::string>& raw)
    {
        putRaw(model, raw);
        return run(model);
    }
    // Converts whatever the folder holds at that moment, which lets a test lay down its own bytes,
    // or no raw file at all, before calling it.
    Outcome run(const std::string& model)
    {
        Outcome o;
        // The last argument is the work name that comes back in the second line of the file.
        o.result = ConvertFieldBook(folder.path(), model, "縦断作業");
        const auto file = folder.path() / kIndiprofileDataFile;
        if (std::filesystem::exists(file))
            o.lines = text::readLines(file);
        return o;
    }
};

// A Topcon measurement line: distance 123.456, vertical angle 90.1020, horizontal `h`.
std::string topconMeasure(const std::string& h = "1234530") { return " ?+00123456+0901020+" + h; }

// Without a route, record 0 is a fully padded blank row instead of the bare commas that separate
// routes, and the end mark takes the next number, 1.
TEST_F(IndiprofileConversion, EmptyRawFileGivesTheFourLineFile)
{
    const Outcome o = convert(kApa, {});
    ASSERT_TRUE(o.result.ok);
    EXPECT_THAT(o.lines, ElementsAre(kIndiprofileBanner, "作業名 ： 縦断作業", "    0" + kBlank,
                                     "    1,,,,,,,,,,,,,,,*** DATA END ***,"));
    EXPECT_THAT(o.result.listLines, Contains(" 観測データファイル作成が正常終了しました。"));
    // What the computation reads back: no route.
    EXPECT_TRUE(readIndiprofileData(folder.path()).routes.empty());
}

TEST_F(IndiprofileConversion, TopconRouteIsNumberedFromItsSeparatorAndReadsBack)
{
    // The height (!/`) and stake (!-`) lines come after the measurement they belong to, so a
    // sight's row is complete only once the next target, station or end of the book is reached.
    const Outcome o = convert(kTopcon, {"!!No.1", "!.2024/01/05", "!%T123", "!&観測者", "!#晴", "!$無風", "t(20",
                                        "t)1013", "tu15", "!*`BM1", "t'", "!.`No.0", topconMeasure(), "!/`1.5",
                                        "!-`1.25", "!.`No.1", topconMeasure("0450000"), "!*`TP1", "!.`No.2",
                                        topconMeasure(), "!/`1.6"});
    ASSERT_TRUE(o.result.ok) << o.result.errorMessage;
    // Banner, work name and records 0 to 9. Record n therefore stands at index n + 2, which holds
    // for the indexes in the other tests as well.
    ASSERT_EQ(o.lines.size(), 12u);
    EXPECT_EQ(o.lines[2], "    0,,,,,,,,,");
    // The date line is the route record's own, though it begins with a target code.
    EXPECT_EQ(o.lines[3], "    1, No.1      , 2024/01/05   ,          ,T123      ,観測者    ,");
    // The book gives the bare numbers 20 and 1013; the units are added by the conversion. Fields
    // are padded by CP932 width: "20 ℃" takes five of its ten columns because ℃ counts as two.
    EXPECT_EQ(o.lines[4], "    2, 晴        , 無風         ,20 ℃     ,1013 hPa  ,15        ,");
    EXPECT_EQ(o.lines[5], "    3" + kTitle);
    // The digits are only split by position: 1234530 becomes 123.4530, 0901020 becomes 90.1020 and
    // 00123456 becomes 123.456.
    EXPECT_EQ(o.lines[6], "    4, BM1       , No.0         ,          ,  123.4530,   90.1020,     1.500,   123.456, 1.25     ,");
    // Directly followed by the next target: the height and stake of the sight before stay.
    EXPECT_EQ(o.lines[7], "    5, BM1       , No.1         ,          ,   45.0000,   90.1020,     1.500,   123.456, 1.25     ,");
    EXPECT_EQ(o.lines[8], "    6" + kBlank);   // the next instrument station
    // No.2 has its own height 1.6 but no stake line, so the stake 1.25 of No.0 is carried on even
    // across the change of station.
    EXPECT_EQ(o.lines[9], "    7, TP1       , No.2         ,          ,  123.4530,   90.1020,     1.600,   123.456, 1.25     ,");
    // The last station is closed by a blank row too, before the end mark.
    EXPECT_EQ(o.lines[10], "    8" + kBlank);
    EXPECT_EQ(o.lines[11], "    9,,,,,,,,,,,,,,,*** DATA END ***,");

    const IndiprofileData data = readIndiprofileDataStrict(folder.path());
    ASSERT_EQ(data.routes.size(), 1u);
    const IndiRoute& r = data.routes[0];
    EXPECT_EQ(r.name, "No.1");
    EXPECT_EQ(r.observer, "観測者");
    ASSERT_GE(r.rows.size(), 4u);
    EXPECT_EQ(r.rows[0].target, "No.0");
    EXPECT_DOUBLE_EQ(r.rows[0].slope, 123.456);
    EXPECT_DOUBLE_EQ(r.rows[0].zenith, 90.1020);
    EXPECT_DOUBLE_EQ(r.rows[0].horizontal, 123.4530);
    EXPECT_EQ(r.rows[0].remark, "1.25");
}

TEST_F(IndiprofileConversion, TopconTargetWithoutItsMeasurementIsADataError)
{
    // After No.1 in the seventh line a measurement is due, but the eighth is a height line. The
    // message below gives that 8, counted from 1 in the raw file, and BM1 as the station being
    // read.
    const std::vector<std::string> raw = {"!!No.1", "!!2024/01/05", "!*`BM1", "t'", "!.`No.0", topconMeasure(),
                                          "!.`No.1", "!/`1.5", "!.`No.2", topconMeasure()};
    // Without a file before, none is left: no half file without its end line.
    Outcome o = convert(kTopcon, raw);
    EXPECT_FALSE(o.result.ok);
    EXPECT_EQ(o.result.errorMessage, "測 点： BM1  データエラー 観測結果を参照してください。\n\n"
                                     "Fc_TSJData.dat の 8 行目を読めません。（記録の並びが合っていません）");
    EXPECT_THAT(o.result.listLines, Contains("  ** データエラー **"));
    // The list still shows how far the book was read.
    EXPECT_THAT(o.result.listLines, Contains("             [ BM1         No.0          ]"));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / kIndiprofileDataFile));

    // The file of an earlier conversion stays byte for byte.
    const Outcome sound = convert(kTopcon, {"!!No.1", "!.2024/01/05", "!*`BM1", "t'", "!.`No.0", topconMeasure()});
    ASSERT_TRUE(sound.result.ok) << sound.result.errorMessage;
    // Bytes are compared instead of decoded lines, so a change in line ends or encoding would show
    // as well.
    const std::string before = testing_support::fileBytes(folder.path() / kIndiprofileDataFile);
    o = convert(kTopcon, raw);
    EXPECT_FALSE(o.result.ok);
    EXPECT_EQ(testing_support::fileBytes(folder.path() / kIndiprofileDataFile), before);
}

TEST_F(IndiprofileConversion, ProgressListGroupsSightsByStationAndNamesTheFaultyStationAsRead)
{
    const Outcome ok = convert(kTopcon, {"!!No.1", "!.2024/01/05", "!*`BM1", "t'", "!.`No.0", topconMeasure(),
                                         "!/`1.5", "!.`No.1", topconMeasure(), "!*`TP1", "!.`No.2", topconMeasure()});
    ASSERT_TRUE(ok.result.ok) << ok.result.errorMessage;
    // ElementsAre fixes the whole list and its order: a blank entry follows each station's sights,
    // and the title and column heading appear once for the route.
    EXPECT_THAT(ok.result.listLines,
                ElementsAre("", " 間接縦断測量 データ作成", "", "路線名 No.1      ",
                            "             [ 器械点名    視準点名      ]", "             [ BM1         No.0          ]",
                            "             [ BM1         No.1          ]", "",
                            "             [ TP1         No.2          ]", "", " 観測データファイル作成が正常終了しました。", ""));

    const Outcome bad = convert(kTopcon, {"!!No.1", "!!2024/01/05", "!*`BM1", "t'", "!.`No.0", topconMeasure(),
                                          "!.`No.1", "!/`1.5", "!.`No.2", topconMeasure()});
    ASSERT_FALSE(bad.result.ok);
    EXPECT_THAT(bad.result.listLines, Contains(" 測 点： BM1"));
}

TEST_F(IndiprofileConversion, TopconMeasurementFieldsMustHoldTheirDigits)
{
    // A cut measurement line would give another distance: it is refused.
    for (const std::string& bad : {std::string(" ?+00123"), std::string(" ?+00123 56+0901020+1234530"),
                                   std::string(" ?+99999456+0901020+1234530")}) {
        SCOPED_TRACE(bad);
        const Outcome o = convert(kTopcon, {"!!No.1", "!!d", "!*`BM1", "t'", "!.`No.0", bad});
        EXPECT_FALSE(o.result.ok);
    }
}

TEST_F(IndiprofileConversion, SdrRecordsGiveModelHpaAndDropSightsWithoutDistance)
{
    // Builds a sight record by columns: target at 12, target height at 27, horizontal angle at 37,
    // vertical angle at 48, slope distance at 59 and stake at 68.
    auto d27 = [](const std::string& target, const std::string& distance) {
        return at(at(at(at(at(at("D27", 12, target), 27, "  1.500"), 37, "123.4530"), 48, " 90.1020"), 59, distance), 68,
                  "0.30");
    };
    const Outcome o = convert(kSdr, {at("J01", 12, "No.5"), at(at("K02", 12, "SET5    "), 23, "S12345"),
                                     at(at("K04", 12, "20240105"), 23, "YAMADA"),
                                     at(at(at(at(at("K05", 12, "FINE"), 23, "CALM"), 40, " 20.0"), 51, "  900"), 62, "   12"),
                                     at("K01", 12, "BM1"), "K09", d27("No.0", "  10.000"), d27("No.1", "   0.000"),
                                     at("K01", 12, "TP1"), d27("No.2", "  20.000"), "X99 ignored"});
    ASSERT_TRUE(o.result.ok) << o.result.errorMessage;
    // Records 0 to 8 after the two head lines. Neither the sight at distance 0.000 nor the unknown
    // X99 record uses up a number.
    ASSERT_EQ(o.lines.size(), 11u);
    // The maker's name is put before the model and the blanks after SET5 are trimmed. Each
    // half-width kana is one byte in CP932, so "ｿｷｱSET5" fills seven of the ten columns.
    EXPECT_EQ(o.lines[3], "    1, No.5      , 20240105     ,ｿｷｱSET5   ,S12345    ,YAMADA    ,");
    EXPECT_EQ(o.lines[4], "    2, FINE      , CALM         ,20.0 ℃   ,900 hPa   ,12        ,");
    EXPECT_EQ(o.lines[6], "    4, BM1       , No.0         ,          ,  123.4530,   90.1020,     1.500,    10.000, 0.30     ,");
    // The sight without distance adds nothing; the next station still gets its blank row.
    EXPECT_EQ(o.lines[7], "    5" + kBlank);
    EXPECT_EQ(o.lines[8], "    6, TP1       , No.2         ,          ,  123.4530,   90.1020,     1.500,    20.000, 0.30     ,");
}

TEST_F(IndiprofileConversion, PressureUnitsOfEachFamily)
{
    struct Case {
        std::string model;
        std::vector<std::string> raw;
        std::string pressure;
    };
    // Topcon goes by the value: 849.9 is mmHg, 850 is hPa. For kSd the value decides likewise,
    // even against the code in the A line (850.0 with 001 is hPa, 849.9 with 003 is mmHg); the
    // code counts only when no pressure was read. APA goes by the seventh item of its C line, 1
    // for hPa and 0 for mmHg, whatever the value.
    const Case cases[] = {
        {kTopcon, {"!!A", "!!d", "t)849.9", "t'"}, "849.9 mmHg"},
        {kTopcon, {"!!A", "!!d", "t)850", "t'"}, "850 hPa   "},
        {kSd, {"A00NM,a,b,c,d,001,f", "B00NM,A", "D00TP,a,b,c,d"}, " mmHg     "},
        {kSd, {"A00NM,a,b,c,d,001,f", "B00NM,A", "C10NM,850.0,20,x,10", "D00TP,a,b,c,d"}, "850.0 hPa "},
        {kSd, {"A00NM,a,b,c,d,003,f", "B00NM,A", "C10NM,849.9,20,x,10", "D00TP,a,b,c,d"}, "849.9 mmHg"},
        {kSd, {"A00NM,a,b,c,d,003,f", "B00NM,A", "D00TP,a,b,c,d"}, " hPa      "},
        {kApa, {"B,A,GF,1,OBS,2024/1/5,", "C,1,2,20,1013,10,1,", "E,"}, "1013 hPa  "},
        {kApa, {"B,A,GF,1,OBS,2024/1/5,", "C,1,2,20,760,10,0,", "E,"}, "760 mmHg  "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model + " " + c.pressure);
        const Outcome o = convert(c.model, c.raw);
        ASSERT_TRUE(o.result.ok) << o.result.errorMessage;
        ASSERT_GE(o.lines.size(), 5u);
        // Index 4 is record 2, the conditions row. Its items are the record number, weather, wind,
        // temperature and, as items[4], the pressure.
        const auto items = text::lineItems(o.lines[4]);
        ASSERT_GE(items.size(), 5u);
        EXPECT_EQ(text::trimmed(items[4]), text::trimmed(c.pressure));
    }
}

TEST_F(IndiprofileConversion, RoutesAreBlocksAndARepeatedRouteKeepsOneHeader)
{
    auto sight = [](const std::string& target) { return "F," + target + ",,1.5,,10.0,90.0,25.0,"; };
    // The second B line names R1 again, with a later date. It opens no new block: No.0 and No.1
    // become records 4 and 5 under the same header, and only R2 brings a separator.
    const Outcome o = convert(kApa, {"B,R1,GF,1,OBS,2024/1/5,", "C,1,2,20,1013,10,1,", "D,BM1,", "E,", sight("No.0"),
                                     "B,R1,GF,1,OBS,2024/1/6,", "E,", sight("No.1"), "B,R2,GF,1,OBS,2024/1/6,", "E,",
                                     sight("No.2")});
    ASSERT_TRUE(o.result.ok) << o.result.errorMessage;
    std::vector<std::string> heads;
    // Collects the separators, which are bare commas after the number, and the route rows. Padded
    // blank rows match neither test, so they are checked on their own below.
    for (const auto& l : o.lines)
        if (l.substr(5) == ",,,,,,,,," || l.find(", R") == 5)
            heads.push_back(l.substr(0, 12));
    EXPECT_THAT(heads, ElementsAre("    0,,,,,,,", "    1, R1   ", "    7,,,,,,,", "    8, R2   "));
    // Exactly one blank row closes the first route before the second separator.
    EXPECT_EQ(o.lines[8], "    6" + kBlank);
    const auto data = readIndiprofileDataStrict(folder.path());
    ASSERT_EQ(data.routes.size(), 2u);
    // The date of the first header stays; the 2024/1/6 of the repeated one is not taken over.
    EXPECT_EQ(data.routes[0].date, "2024/1/5");
}

TEST_F(IndiprofileConversion, ApaConditionsWithoutAUnitAreADataError)
{
    // The D line stands before the C line here, so a station is already known when the fault is
    // met and the message can name BM1. The empty seventh item is quoted as 「」.
    const Outcome o = convert(kApa, {"B,R1,GF,1,OBS,2024/1/5,", "D,BM1,", "C,1,2,20,1013,10,,", "E,"});
    EXPECT_FALSE(o.result.ok);
    EXPECT_EQ(o.result.errorMessage, "測 点： BM1  データエラー 観測結果を参照してください。\n\n"
                                     "Zv_TSJData.dat の 3 行目を読めません。（気圧の単位（7 番目の項目）「」が数字ではありません）");
}

TEST_F(IndiprofileConversion, RawTextWithLfOrNoLastLineEndReadsTheSame)
{
    const std::vector<std::string> raw = {"B,R1,GF,1,OBS,2024/1/5,", "C,1,2,20,1013,10,1,", "D,BM1,", "E,",
                                          "F,No.0,,1.5,,10.0,90.0,25.0,"};
    const Outcome crlf = convert(kApa, raw);
    putRaw(kApa, raw, "\n");
    EXPECT_EQ(run(kApa).lines, crlf.lines);
    // Here the line end goes before each line except the first, so the last line is left without
    // one.
    std::string bytes;
    for (const auto& l : raw)
        bytes += (bytes.empty() ? "" : "\r\n") + text::toCp932(l);
    testing_support::putBytes(folder.path() / rawFileName(kApa), bytes);
    EXPECT_EQ(run(kApa).lines, crlf.lines);
}

TEST_F(IndiprofileConversion, ModelWithoutGrammarOrRawFileLeavesTheOldFile)
{
    testing_support::putBytes(folder.path() / kIndiprofileDataFile, "old\r\n");
    // convert writes a raw file for this model as well, so the refusal comes from the missing
    // grammar and not from a missing file.
    Outcome o = convert(kGeodimeter, {"54=No.1"});
    EXPECT_FALSE(o.result.ok);
    EXPECT_EQ(o.result.errorMessage, unsupportedMessage(kGeodimeter));
    EXPECT_THAT(o.lines, ElementsAre("old"));
    EXPECT_FALSE(canConvert(kGeodimeter));

    o = run(kSdr);   // no raw file
    EXPECT_FALSE(o.result.ok);
    // Nothing was read, so the station name is empty and the message has no second part with a
    // file and line number.
    EXPECT_EQ(o.result.errorMessage, "測 点：   データエラー 観測結果を参照してください。");
    EXPECT_THAT(o.lines, ElementsAre("old"));
}

}  // namespace
}  // namespace zv::route
