// The result numeric data of control points (from the result formats and the attribute
// file) and of levelling points (from the levelling data, results and attributes).
#include "control/books/bas_Level_SeikaSuuti.h"
#include "control/books/bas_Trv_SeikaSuuti.h"
#include "control/files/AttributeDataFiles.h"
#include "control/files/bas_T_GenmituData.h"
#include "control/files/LevelDataFile.h"
#include "control/files/LevelResultFiles.h"
#include "control/files/ResultFormatFiles.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/LegacyText.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::control {
namespace {

using testing_support::TempFolder;

// GoogleTest builds a new fixture for each test, so every test starts with its own folder.
class NumericDataTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The reset comes first, so that the folder assigned next stays in the global state.
        site::resetState();
        site::gs().GenbaFolder = temp_.path().string() + "/";
    }
    std::filesystem::path folder() const { return temp_.path(); }
    TempFolder temp_;
};

// Known points carry codes above 3000 and get no kind here, so the grade expected for K1 can only
// come from the attribute file.
ControlPointLine point(int code, const std::string& name, double H, bool hasN = true)
{
    ControlPointLine p;
    p.code = code;
    p.name = name;
    p.kind = code > 3000 ? "" : "23";
    // Comes out packed as 35.30201234: degrees, then two digits of minutes, then the seconds with
    // their decimals.
    p.latitude = {35, 30, 20.1234};
    p.longitude = {139, 45, 1.5};
    p.X = -12345.678;
    p.Y = 23456.789;
    p.H = H;
    p.N = 38.1234;
    p.hasGeoidHeight = hasN;
    // The sign is kept apart from the angle because 0 degrees cannot carry one. Here 0° 12' 34.5"
    // is written as -0.12345.
    p.convergenceNegative = true;
    p.convergence = {0, 12, 34.5};
    p.scale = 0.999912;
    return p;
}

SightingLine sight(int code, const std::string& name, const std::string& sighted, int order, FormatAngle angle)
{
    return {code, name, sighted, order, angle, 123.4567};
}

void writeFormats(const std::filesystem::path& folder, int grade)
{
    const FormatHead head{9, 2, grade, "基準点測量"};
    // K1 is in the known point list, P1 and P2 in the new point list. P1 has the height 8888.888,
    // which the records show as an empty field, and no geoid height.
    ControlPointSection points{head, {point(3001, "K1", 10.5)}, {point(1, "P1", 8888.888, false), point(2, "P2", 12)}};
    SightingSection sightings{head,
                              {sight(3001, "K1", "P1", 1, {45, 0, 0})},
                              {sight(1, "P1", "P2", 1, {10, 5, 7}), sight(1, "P1", "K1", 2, {225, 0, 0})}};
    writeResultFormats(folder, {points}, {sightings}, 0);
}

void writeAttributes(const std::filesystem::path& folder)
{
    // The rows are in another order than the points of the result formats, so attributes have to
    // be found by name. P2 has no observation date.
    writeAttributeFile(folder, "基準点測量", 9,
                       {{"P1", "23:３級基準点", "1.20", "1:地中", "0:標石", "A-1"},
                        {"K1", "13:三等三角点", "", "0:地上", "2:その他", ""},
                        {"P2", "26:甲１多角点", "", "0:地上", "1:金属標", ""}},
                       {{"K1", "20240510"}, {"P1", "20240512"}});
}

TEST_F(NumericDataTest, SimpleAdjustmentRecordsWithoutKnownPointsOrGeoidHeights)
{
    writeFormats(folder(), 3);
    writeAttributes(folder());
    bas_Trv_成果数値::NumericOptions options;
    // The same mode number reappears as the third field of the Z00 record.
    options.mode = 2;
    options.kind = "新設";
    options.businessName = "令和6年度 基準点測量業務";
    bas_Trv_成果数値::WriteControlPointNumericData(folder(), options);
    const auto l = text::readLines(folder() / bas_Trv_成果数値::kControlPointNumericFile);
    const std::vector<std::string> expected{
        "Z00,新設,2,02.00,",
        "Z01,令和6年度 基準点測量業務,",
        "Z02,0,9,",
        "A00,",
        // No height: an empty H; "無し": no geoid heights.
        "A01,1,P1,35.30201234,139.45015000,-12345.678,23456.789,9,,,",
        "A02,23,0.999912,-0.12345,1.20,1,0,A-1,,",
        "A03,2,",
        // Whole seconds for grade 3; the known point's grade and date come with it.
        "A04,2,P2,,10.0507,123.457,,,",
        "A04,3001,K1,13,225.0000,123.457,,20240510,",
        "A01,2,P2,35.30201234,139.45015000,-12345.678,23456.789,9,12.000,,",
        // A cadastral grade gives no grade code.
        "A02,,0.999912,-0.12345,,0,1,,,",
        "A03,0,",
        "A99,"};
    // Comparing the whole file also fixes the order: each new point gives A01, A02 and an A03 with
    // its number of sightings, then one A04 per sighting. P1 has two, P2 none and so "A03,0,".
    EXPECT_EQ(l, expected);
}

TEST_F(NumericDataTest, KnownPointsAndGeoidHeightsWhenAsked)
{
    writeFormats(folder(), 1);
    writeAttributes(folder());
    bas_Trv_成果数値::NumericOptions options;
    options.mode = 2;
    options.kind = "改測";
    options.businessName = "業務";
    options.knownPoints = true;
    options.geoidHeights = true;
    const auto l = bas_Trv_成果数値::controlPointNumericLines(folder(), options);
    ASSERT_GE(l.size(), 8u);
    // With known points asked for, K1 comes before the new points, right after the four opening
    // records, and its geoid height 38.1234 is rounded to 38.123.
    EXPECT_EQ(l[4], "A01,3001,K1,35.30201234,139.45015000,-12345.678,23456.789,9,10.500,38.123,");
    EXPECT_EQ(l[5], "A02,13,0.999912,-0.12345,,0,2,,,");
    // Tenths of seconds for grade 1.
    EXPECT_EQ(l[7], "A04,1,P1,23,45.00000,123.457,,20240512,");
    // A point outside the geoid model keeps its geoid field empty.
    EXPECT_EQ(l[8], "A01,1,P1,35.30201234,139.45015000,-12345.678,23456.789,9,,,");
}

TEST_F(NumericDataTest, RigorousResultNamesFindTheirStationsAttributes)
{
    // Row 6 ties the station P1 to the point name 新点１. The result formats below use that name,
    // while the attribute file knows the point only as P1.
    text::atomicWriteLines(
        folder() / bas_T_GenmituData::kDataFile,
        {"                    ※※  厳密網データ作成  ※※           [ GenmituData.dat ]", "作業名 ： 試験", "    1,",
         "    2,     9,  3.50,  1.00,  5.00,",
         "    3,                                                                -----[ 既知点データ ]",
         "    4, K1        ,           ,      1000.000,      2000.000,    5.000,",
         "    5,           ,           ,              ,              ,         ,-----[ 新点データ ]",
         "    6, P1        , 新点１    ,      1100.000,      2000.000,   10.000,",
         "    7,           ,           ,              ,              ,         ,-----[ 測距データ ]",
         "    8, K1        , P1        ,       100.001,", "    9,           ,           ,              ,-----[ 固定データ ]",
         "   10,           ,           ,              ,-----[ 測角データ ]", "   11, P1        , K1        ,      0.000000,",
         "   12,           ,           ,              ,", "   13,           ,           ,              ,-----[ 高低データ ]",
         "   14,           ,           ,              ,         ,         ,         ,",
         "   15,           ,           ,              ,         ,    ,** DATA END **,"});
    const FormatHead head{9, 1, 3, "試験"};
    writeResultFormats(folder(), {{head, {point(3001, "K1", 5)}, {point(1, "新点１", 10)}}},
                       {{head, {}, {}}}, 1);
    writeAttributes(folder());
    bas_Trv_成果数値::NumericOptions options;
    options.mode = 1;
    options.kind = "新設";
    const auto l = bas_Trv_成果数値::controlPointNumericLines(folder(), options);
    ASSERT_GE(l.size(), 6u);
    EXPECT_EQ(l[0], "Z00,新設,1,02.00,");
    // The values 1.20, 1, 0 and A-1 are stored under P1 only, so they appear here only if 新点１ was
    // traced back to its station.
    EXPECT_EQ(l[5], "A02,23,0.999912,-0.12345,1.20,1,0,A-1,,");
}

TEST_F(NumericDataTest, PackedAnglesAndGradeCodes)
{
    // 35 + 30/100 + 20.1234/10000 = 35.30201234.
    EXPECT_NEAR(bas_Trv_成果数値::packedAngle(35, 30, 20.1234), 35.30201234, 1e-12);
    struct Case {
        const char* text;
        const char* code;
    };
    // The code is not simply the text before the colon: 10, 14 and 24 pass through, while 25, 31,
    // 00 and an empty text give an empty code.
    for (const Case c : {Case{"10:電子基準点", "10"}, Case{"14:四等三角点", "14"}, Case{"24:４級基準点", "24"},
                         Case{"25:図根三角点", ""}, Case{"31:乙３多角点", ""}, Case{"00:等級以外", ""}, Case{"", ""}})
        EXPECT_EQ(bas_Trv_成果数値::gradeCodeOf(c.text), c.code) << c.text;
}

TEST_F(NumericDataTest, LevellingRecordsNumberKnownAndNewPoints)
{
    std::vector<std::string> data = levelBannerLines("水準測量");
    // BM1 and BM2 are the known points. BM2 is missing from the results below, so its record has
    // to take the height 20.0000 from this file.
    data.push_back(levelPointLine(1, "BM1", "12.3456", ""));
    data.push_back(levelPointLine(2, "BM2", "20.0000", ""));
    data.push_back(levelJunctionHeader(3));
    data.push_back(levelObservationHeader(4));
    data.push_back(levelReferenceDateLine(5, ""));
    data.push_back(levelEndLine(6));
    text::atomicWriteLines(folder() / kLevelDataFile, data);
    // N1 ends route A and starts route B, yet it must give a single record. Its height is 15.1235
    // to four decimals in both routes.
    text::atomicWriteLines(folder() / kLevelResultFile,
                           {"水準測量", levelResultHeaderLine(4, 0), levelResultRouteLine("A"),
                            levelResultPointLine("BM1", 12.3456, 4), levelResultPointLine("N1", 15.12345, 4),
                            levelResultRouteLine("B"), levelResultPointLine("N1", 15.1235, 4),
                            levelResultPointLine("N2", 1234.5, 4), levelResultDistanceLine(1.5)});
    // BM1 has coordinates and a grade, N1 only a grade, BM2 and N2 no row at all. The zone 9 is
    // written only beside coordinates, so the S01 record of N1 leaves that field empty too.
    text::atomicWriteLines(folder() / kLevelAttributeFile,
                           {"banner", "作業名 ： 水準測量", "Area =,  9", "heads",
                            "BM1       , 13:３級水準点 ,   -1234.567,    2345.678,", "N1        , 24:４級水準点 ,,,"});
    bas_Level_成果数値::LevelNumericOptions options{"新設", "水準業務", 2024, true};
    bas_Level_成果数値::WriteLevellingNumericData(folder(), options);
    const auto l = text::readLines(folder() / bas_Level_成果数値::kLevelNumericFile);
    const std::vector<std::string> expected{"Z00,新設,3,02.00,",
                                            "Z01,水準業務,",
                                            "Z03,2024年度平均成果,",
                                            "S00,",
                                            "S01,10000000001,BM1,,,-1234.567,2345.678,9,12.3456,13,",
                                            "S01,10000000002,BM2,,,,,,20.0000,,",
                                            "S01,00000000001,N1,,,,,,15.1235,24,",
                                            "S01,00000000002,N2,,,,,,1234.5000,,",
                                            "S99,"};
    // Known and new points are numbered in separate series, each from 1. Known numbers start with
    // the digit 1 (10000000001), new ones with 0 (00000000001).
    EXPECT_EQ(l, expected);
    // The options hold no zone and SetUp has reset the state, so the 9 was taken from the "Area ="
    // line of the attribute file.
    EXPECT_EQ(site::gs().AreaNo, 9);

    options.knownPoints = false;
    const auto onlyNew = bas_Level_成果数値::levellingNumericLines(folder(), options);
    // Without BM1 and BM2 the 9 records shrink to 7. N1 keeps its number, because the series of
    // new points does not depend on the known ones.
    ASSERT_EQ(onlyNew.size(), 7u);
    EXPECT_EQ(onlyNew[4], "S01,00000000001,N1,,,,,,15.1235,24,");
}

}  // namespace
}  // namespace zv::control
