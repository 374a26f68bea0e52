// The conversion of raw cross-section field books into the observation file: the lines
// written for each instrument family, the side tags and setups, the pressure units and
// the data errors with what they leave behind.
#include "route/bas_RoadsectionDataFile.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/Cp932.h"
#include "text/LegacyText.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::route {
namespace {

using namespace bas_RoadsectionDataFile;
using testing_support::TempFolder;

const std::string kTopcon = "ﾄﾌﾟｺﾝ Fc-5";
const std::string kSdr = "ｿｷｱ SDR7(SDR3P)";
const std::string kSd = "ｿｷｱ POWER SET(SD_format)";
const std::string kApa = "標準ﾌｫｰﾏｯﾄ(APA)";
const std::string kGeodimeter = "ｼﾞｵｼﾞﾒｰﾀｰ 600";

const std::string kSep69 = "TrE," + std::string(69, '-');
const std::string kRiverTitle = "       ※※  河川横断 データ作成  ※※       [ RivsectionData.dat ]";

std::string joinLines(const std::vector<std::string>& lines)
{
    std::string s;
    for (const auto& l : lines)
        s += l + "\r\n";
    return s;
}

// `text` placed at column `col` (from 1) of `line`, which is filled with blanks up to it.
std::string at(std::string line, size_t col, const std::string& text)
{
    if (line.size() < col - 1)
        line.resize(col - 1, ' ');
    return line.substr(0, col - 1) + text;
}

struct Outcome {
    ConversionResult result;
    std::vector<std::string> lines;   // the observation file ({} when missing)
};

class SectionConversion : public ::testing::Test {
protected:
    TempFolder folder;

    Outcome convert(const std::string& model, const std::vector<std::string>& raw, int kind = 2)
    {
        const std::string name = rawFileName(kind, model);
        if (!name.empty())
            testing_support::putBytes(folder.path() / name, text::toCp932(joinLines(raw)));
        return rerun(model, kind);
    }

    Outcome rerun(const std::string& model, int kind = 2)
    {
        Outcome r;
        r.result = ConvertFieldBook(folder.path(), kind, model, "作業一", "一級河川");
        const auto out = folder.path() / convertedFileName(kind);
        if (std::filesystem::exists(out))
            r.lines = text::readLines(out);
        return r;
    }
};

// The record lines of a run: everything after the three header lines.
std::vector<std::string> body(const Outcome& r)
{
    return r.lines.size() > 3 ? std::vector<std::string>(r.lines.begin() + 3, r.lines.end()) : std::vector<std::string>{};
}

// The tags of the record lines ("Tr3", "TrL", ...), separators and end line left out.
std::vector<std::string> tags(const Outcome& r)
{
    std::vector<std::string> t;
    for (const auto& l : body(r))
        if (l.rfind("TrE,", 0) != 0 && l.rfind("End", 0) != 0)
            t.push_back(l.substr(0, 3));
    return t;
}

// Comma-separated field i (from 0) of a line, blanks kept.
std::string field(const std::string& line, size_t i)
{
    size_t start = 0;
    for (size_t k = 0; k < i; ++k)
        start = line.find(',', start) + 1;
    return line.substr(start, line.find(',', start) - start);
}

std::vector<std::string> shotLines(const Outcome& r)
{
    std::vector<std::string> s;
    for (const auto& l : body(r))
        if (l.rfind("TrL", 0) == 0 || l.rfind("TrR", 0) == 0 || l.rfind("TrS", 0) == 0)
            s.push_back(l);
    return s;
}

TEST_F(SectionConversion, EmptyRawFileOfEveryModelGivesHeaderSeparatorAndEnd)
{
    for (const auto& model : {kTopcon, kSdr, kSd, kApa, kGeodimeter, std::string("ﾆｺﾝ GF-300")}) {
        SCOPED_TRACE(model);
        const Outcome r = convert(model, {});
        EXPECT_TRUE(r.result.ok);
        EXPECT_THAT(r.lines, ::testing::ElementsAre(kRiverTitle, "作業名 ： 作業一", "河川名 ： 一級河川", kSep69,
                                                    "End,,,,,,,,*** DATA END ***"));
        EXPECT_THAT(r.result.listLines,
                    ::testing::ElementsAre(" [ 距離標名      器械点名   ]", "", " 観測データファイルの作成が正常に",
                                           std::string(29, ' ') + "終了しました。", ""));
    }
    // The route survey: its own title, name line and list head, its own raw file.
    const Outcome route = convert(kApa, {}, 1);
    EXPECT_TRUE(route.result.ok);
    EXPECT_EQ(route.lines.at(0), "       ※※  横断 データ作成  ※※       [ RoadsectionData.dat ]");
    EXPECT_EQ(route.lines.at(2), "路線名 ： 一級河川");
    EXPECT_EQ(route.result.listLines.at(0), " [ 測点名        器械点名   ]");
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "Zv_OdnData.dat"));
}

TEST_F(SectionConversion, TopconStationSetupsAndSidesLineByLine)
{
    const Outcome r = convert(kTopcon, {
                                       "!!No.1",
                                       "!!2026/04/01",
                                       "!%12345",
                                       "!&YAMADA",
                                       "!#晴",
                                       "!$無風",
                                       "t(12.5",
                                       "t)1013",
                                       "tu10",
                                       "!*`K1",
                                       "!,`1.5",
                                       "!+`0.150",
                                       "t'x",
                                       "!.`A1",
                                       " ? 00012345 0950423 0450000",
                                       "!/`1.600",
                                       "!-`CO",
                                       "!.`A2",
                                       " ? 00003100 0900000 3150000",
                                       "!/`1.500",
                                       "!-`AS",
                                       "!.`A3",
                                       " ? 00020000 0900000 1800000",
                                       "!/`1.500",
                                       "!-`",
                                   });
    ASSERT_TRUE(r.result.ok) << r.result.errorMessage;
    const std::vector<std::string> expected = {
        kSep69,
        "Tr1, No.1         ,2026/04/01,          ,12345     ,YAMADA    ,",
        "Tr2, 晴           ,無風      ,12.5 ℃   ,1013 hPa  ,10        ,",
        "Tr3,",
        "Tr4, K1           ,1.500     ,          ,          , 0.150    ,",
        "TrL, A1           ,     1.600,   95.0423,   12.345 , CO       ,   45.0000",
        "TrL, A2           ,     1.500,   90.0000,    3.100 , AS       ,  315.0000",
        "Tr3,",
        "Tr4, K1           ,1.500     ,          ,          , 0.150    ,",
        "TrR, A3           ,     1.500,   90.0000,   20.000 ,          ,  180.0000",
        kSep69,
        "End,,,,,,,,*** DATA END ***",
    };
    EXPECT_EQ(body(r), expected);
    EXPECT_EQ(r.result.listLines.at(1), " [ No.1          K1         ] **処理中**");
}

TEST_F(SectionConversion, TopconMeasurementForms)
{
    const std::vector<std::string> head = {"!!No.1", "!!2026/04/01", "!*`K1", "!,`1.5", "t'x"};
    auto with = [&](std::vector<std::string> rest) {
        std::vector<std::string> raw = head;
        raw.insert(raw.end(), rest.begin(), rest.end());
        return raw;
    };
    // A measurement cut short by the next target is dropped.
    Outcome r = convert(kTopcon, with({"!.`A1", " ? 00012345 0950423 0450000", "!.`A2", " ? 00001000 0900000 0100000",
                                   "!/`1.2", "!-`CO"}));
    ASSERT_TRUE(r.result.ok);
    ASSERT_EQ(shotLines(r).size(), 1u);
    EXPECT_EQ(shotLines(r)[0].substr(0, 15), "TrL, A2        ");

    // A pole step: the number and the signed offset of its code.
    r = convert(kTopcon, with({"!.`X", "!?45.0000", "!?90.0000", "!?12.000", "!?`1.5", "!?`P12.5-0.350"}));
    ASSERT_TRUE(r.result.ok);
    ASSERT_EQ(shotLines(r).size(), 1u);
    EXPECT_EQ(shotLines(r)[0], "TrL, P            ,    12.500,   -0.350 ,          ,          ,   45.0000");

    // A station header straight after a target name: a data error, not a shot with the
    // measurement of the shot before; the observation file of the run before stays whole.
    const std::vector<std::string> before = r.lines;
    r = convert(kTopcon, with({"!.`A1", " ? 00012345 0950423 0450000", "!/`1.6", "!-`CO", "!.`A2", "!!No.2",
                               "!!2026/04/02", "t'x"}));
    EXPECT_FALSE(r.result.ok);
    EXPECT_EQ(r.result.errorMessage, "測 点： K1  データエラー 観測結果を参照してください。\n\n"
                                     "Fc_KOdnData.dat の 11 行目を読めません。（記録の並びが合っていません）");
    EXPECT_EQ(r.lines, before);
    EXPECT_THAT(r.result.listLines,
                ::testing::IsSupersetOf({std::string("  ** データエラー **"), std::string(" 測 点： K1           "),
                                         std::string(" 「観測生データ」をチェックしてください。")}));

    // A pole-step code without a sign, and a raw file ending inside a measurement.
    for (const auto& rest : {std::vector<std::string>{"!.`X", "!?45", "!?90", "!?12", "!?`1", "!?`P12"},
                             std::vector<std::string>{"!.`X", "!?45", "!?90"},
                             std::vector<std::string>{"!.`A1", " ? 000123xx 0950423 0450000"}}) {
        r = convert(kTopcon, with(rest));
        EXPECT_FALSE(r.result.ok) << rest.back();
        EXPECT_EQ(r.lines, before) << rest.back();
    }
}

TEST_F(SectionConversion, SideTagsFollowTheAngleAndTheInstrumentPoint)
{
    // One station twice, shots at 90 and 270 degrees, and a "*" instrument point.
    const Outcome r = convert(kApa, {"B,No.1,GF,1,OBS,2026/04/01,", "D,K1,,1.5,", "E,",
                                 "F,A1,,1.5,,45.0000,90.0000,10.0,", "F,A2,,1.5,,90.0000,90.0000,10.0,",
                                 "F,A3,,1.5,,200.0000,90.0000,10.0,", "F,A4,,1.5,,270.0000,90.0000,10.0,", "E,",
                                 "F,A5,,1.5,,10.0000,90.0000,10.0,", "D,*K2,,1.5,", "F,A6,,1.5,,10.0000,90.0000,10.0,",
                                 "D,K3,,1.5,", "F,A7,,1.5,,10.0000,90.0000,0,"});
    ASSERT_TRUE(r.result.ok);
    EXPECT_THAT(tags(r), ::testing::ElementsAre("Tr1", "Tr2", "Tr3", "Tr4", "TrL", "TrL", "Tr3", "Tr4", "TrR", "TrR",
                                                "Tr3", "Tr4", "TrL", "Tr3", "Tr4", "TrS", "Tr3", "Tr4", "TrL"));
    // One block: a single separator before the end.
    EXPECT_EQ(std::count(r.lines.begin(), r.lines.end(), kSep69), 2);
    EXPECT_EQ(shotLines(r).back().substr(0, 7), "TrL, A7");   // a comma shot of no distance is written
}

TEST_F(SectionConversion, PressureUnitsOfEachFamily)
{
    struct Case {
        std::string model;
        std::vector<std::string> raw;
        std::string pressureField;
    };
    const std::string k05 = at(at(at(at("K05", 12, "FINE"), 40, " 12.5"), 51, "849.9"), 62, "   10");
    const Case cases[] = {
        {kTopcon, {"!!A", "!!d", "t)849.9", "t'x"}, "849.9 mmHg"},
        {kTopcon, {"!!A", "!!d", "t)850", "t'x"}, "850 hPa   "},
        {kSd, {"C10NM,849.9,12,x,0", "D00TP,a,b,c,d"}, "849.9 mmHg"},
        {kSd, {"C10NM,1013,12,x,0", "D00TP,a,b,c,d"}, "1013 hPa  "},
        {kSd, {"A00NM,a,b,c,d,001,f", "C10NM,1013,12,x,0", "A00NM,a,b,c,d,001,f", "D00TP,a,b,c,d"}, "1013 mmHg "},
        {kSdr, {at("K08", 12, "No.1"), k05, "K09"}, "849.9 hPa "},
        {kApa, {"B,No.1,,,,,", "C,1,2,12,1013,0,0,", "E,"}, "1013 mmHg "},
        {kGeodimeter, {"54=No.1", "74=998.52", "96=1"}, "998.5 hPa "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model + " " + c.raw.back());
        const Outcome r = convert(c.model, c.raw);
        ASSERT_TRUE(r.result.ok) << r.result.errorMessage;
        ASSERT_GE(r.lines.size(), 6u);
        EXPECT_EQ(field(r.lines[5], 4), c.pressureField) << r.lines[5];
    }
    // A unit that is no number, in a comma record and in the SD unit record.
    EXPECT_FALSE(convert(kApa, {"C,1,2,12,1013,0,x,"}).result.ok);
    EXPECT_FALSE(convert(kSd, {"A00NM,a,b,c,d,01x,f"}).result.ok);
}

TEST_F(SectionConversion, ShotsOfTheOtherFamilies)
{
    // SDR: a shot of no distance is not written; the code is cut to 9 characters.
    const std::string k01 = at(at("K01", 12, "K1"), 26, "   1.500");
    auto d27 = [](const std::string& name, const std::string& h, const std::string& d) {
        return at(at(at(at(at(at("D27", 12, name), 27, "  1.600"), 37, h), 48, "90.0000 "), 59, d), 68, "COASxxxxyy");
    };
    Outcome r = convert(kSdr, {at("K08", 12, "No.1"), "K09", k01, d27("A1", "45.0000 ", "12.345  "),
                           d27("A2", "45.0000 ", "0.00000 ")});
    ASSERT_TRUE(r.result.ok);
    ASSERT_EQ(shotLines(r).size(), 1u);
    EXPECT_EQ(shotLines(r)[0], "TrL, A1           ,     1.600,   90.0000,    12.345, COASxxxxy,   45.0000");

    // SD format: a record's items come from its own row; one cut short is refused naming
    // the book and its line, never completed from the next.
    r = convert(kSd, {"C00TP,K1,b,c,d,1.500,No.1", "D00TP,a,b,c,d", "E00TP,K1,A1,x,200.0000,90.0000",
                      "5.000,1.2,CO,x", "E00TP,K1,A2,x,10.0000,90.0000,0,1.2,CO,x"});
    EXPECT_FALSE(r.result.ok);
    EXPECT_THAT(r.result.errorMessage, ::testing::HasSubstr("Sd_KOdnData.dat の 3 行目を読めません。（項目が 10 個のはずが 6 個です）"));
    // A shot of no distance is not written.
    r = convert(kSd, {"C00TP,K1,b,c,d,1.500,No.1", "D00TP,a,b,c,d", "E00TP,K1,A1,x,200.0000,90.0000,5.000,1.2,CO,x",
                      "E00TP,K1,A2,x,10.0000,90.0000,0,1.2,CO,x"});
    ASSERT_TRUE(r.result.ok);
    EXPECT_THAT(tags(r), ::testing::ElementsAre("Tr1", "Tr2", "Tr3", "Tr4", "TrR"));
    EXPECT_EQ(r.lines[4].substr(0, 19), "Tr1, No.1         ,");

    // Labels: the first observation of a set is the backsight; a pole step takes its
    // height from the code.
    r = convert(kGeodimeter, {"54=No.1", "96=0", "2=K1", "3=1.5", "91=0000003", "52=9.00", "52=9.30",
                              "5=B",      "7=0.0000", "9=10.0", "93=", "5=A1", "7=45.0000", "9=5.0", "4=CO", "93=",
                              "5=P",      "6=0.5",    "4=2.25", "7=50.0000", "93="});
    ASSERT_TRUE(r.result.ok) << r.result.errorMessage;
    ASSERT_EQ(shotLines(r).size(), 2u);
    EXPECT_EQ(shotLines(r)[0].substr(0, 7), "TrL, A1");
    EXPECT_EQ(shotLines(r)[1], "TrL, P            ,     2.250,    0.5000,          ,          ,   50.0000");
}

TEST_F(SectionConversion, FailuresLeaveWhatTheyShould)
{
    const auto out = folder.path() / "RivsectionData.dat";
    testing_support::putBytes(out, "old\r\n");
    // No raw file: the old observation file stays.
    Outcome r = rerun(kApa);
    EXPECT_FALSE(r.result.ok);
    EXPECT_THAT(r.lines, ::testing::ElementsAre("old"));
    // No model: nothing to read, the old file stays too.
    r = rerun("");
    EXPECT_FALSE(r.result.ok);
    EXPECT_THAT(r.lines, ::testing::ElementsAre("old"));
    // A book that stops at a damaged row: the old file stays, the list names the station.
    r = convert(kApa, {"B,No.1,GF,1,OBS,2026/04/01,", "D,K1,,1.5,", "E,", "F,A1,,1.5,,45.0000,90.0000,10.0,",
                       "F,A2,,1.5,,9O.OOOO,90.0000,1O.O,"});
    EXPECT_FALSE(r.result.ok);
    EXPECT_THAT(r.lines, ::testing::ElementsAre("old"));
    EXPECT_THAT(r.result.listLines, ::testing::Contains(::testing::HasSubstr("K1")));
}

}  // namespace
}  // namespace zv::route
