// The grammars of the radial program's raw field-book files, on small files composed
// from their record layouts.
#include "fieldbook/RadialFieldBook.h"
#include "HostileFiles.h"
#include "ReaderFixtures.h"
#include "text/Cp932.h"
#include "text/RuntimeError.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::fieldbook {
namespace {

using testing::at;
using testing::deg;
using testing::lines;

// A copy of every station handed over, with its sights 1..n.
struct Seen {
    RadialFieldStation header;
    std::vector<RadialFieldSight> sights;
};

std::vector<Seen> readRadial(const char* model, const std::string& utf8)
{
    std::vector<Seen> seen;
    RadialFieldStation st;
    applyRadialPresets(model, st);
    radialReaderFor(model)(text::toCp932(utf8), st, [&](RadialFieldStation& s) {
        Seen one;
        one.header = s;
        for (int i = 1; i <= s.n; ++i)
            one.sights.push_back(s.sight(i));
        seen.push_back(std::move(one));
    }, {});
    return seen;
}

void expectDataError(const char* model, const std::string& utf8)
{
    EXPECT_THROW(readRadial(model, utf8), text::RuntimeError) << model;
}

// ---- APA standard format

std::vector<std::string> apaStation()
{
    return {"B,x,GF-300,12345,YAMADA,2026.04.01,", "C,1,2,15.5,1013,12,1,", "D,S1,,1.500,0,x,09:00,10:00,", "E,0,",
            "F,P1,m1,1.600,x,0.0000,90.3000,123.456,123.458,", "F,P2,,1.700,x,45.3020,85.0000,200.100,0,"};
}

TEST(RadialFieldBookTest, ApaStationEndsAtItsZLineAndKeepsEveryField)
{
    auto l = apaStation();
    l.push_back("Z");
    const auto seen = readRadial("標準ﾌｫｰﾏｯﾄ(APA)", lines(l));
    ASSERT_EQ(seen.size(), 1u);
    const auto& h = seen[0].header;
    EXPECT_EQ(h.station, "S1");
    EXPECT_DOUBLE_EQ(h.instrumentHeight, 1.5);
    EXPECT_EQ(h.instrumentName, "GF-300    ");
    EXPECT_EQ(h.observer, "YAMADA    ");
    EXPECT_EQ(h.weather, "晴れ");
    EXPECT_EQ(h.wind, "軟風");
    EXPECT_EQ(h.pressureUnit, 1);
    EXPECT_EQ(h.eccentricity, "B=P=C     ");
    EXPECT_EQ(h.startTime, "09:00     ");
    ASSERT_EQ(seen[0].sights.size(), 2u);
    const auto& p1 = seen[0].sights[0];
    EXPECT_EQ(p1.name, "P1");
    EXPECT_EQ(p1.memo, "m1");
    EXPECT_DOUBLE_EQ(p1.targetHeight, 1.6);
    EXPECT_DOUBLE_EQ(p1.vertical, deg(90.3));
    EXPECT_DOUBLE_EQ(p1.distance1, 123.456);
    EXPECT_DOUBLE_EQ(p1.distance2, 123.458);
    EXPECT_DOUBLE_EQ(seen[0].sights[1].horizontal, deg(45.302));
}

TEST(RadialFieldBookTest, ApaRecordsAfterAStationOpenTheNextOneWithTheHeaderCarriedOver)
{
    auto l = apaStation();
    for (const char* more : {"D,S2,,1.400,1,x,11:00,12:00,", "E,0,", "F,Q1,,1.0,x,0,90,50,0,", "Z,"})
        l.push_back(more);
    const auto seen = readRadial("ﾆｺﾝ GF-300", lines(l));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].header.station, "S2");
    EXPECT_EQ(seen[1].header.eccentricity, "B=P≠C     ");
    EXPECT_EQ(seen[1].header.observer, "YAMADA    ");
    ASSERT_EQ(seen[1].sights.size(), 1u);
    EXPECT_EQ(seen[1].sights[0].name, "Q1");
}

TEST(RadialFieldBookTest, ApaWeatherFiveIsEmptyAndTheFileMayEndAfterZ)
{
    auto l = apaStation();
    l[1] = "C,5,9,15.5,750,12,0,";
    l.push_back("Z,");
    const auto seen = readRadial("標準ﾌｫｰﾏｯﾄ(APA)", lines(l));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].header.weather, "");
    EXPECT_EQ(seen[0].header.wind, "");
    EXPECT_EQ(seen[0].header.pressureUnit, 0);
}

TEST(RadialFieldBookTest, ApaDataErrors)
{
    auto noEnd = apaStation();
    expectDataError("標準ﾌｫｰﾏｯﾄ(APA)", lines(noEnd));
    auto badUnit = apaStation();
    badUnit[1] = "C,1,2,15.5,1013,12,x,";
    badUnit.push_back("Z,");
    expectDataError("標準ﾌｫｰﾏｯﾄ(APA)", lines(badUnit));
    std::vector<std::string> many{"D,S1,,1.5,0,x,,,", "E,0,"};
    for (int i = 1; i <= 1001; ++i)
        many.push_back("F,P" + std::to_string(i) + ",,1,x,0,90,10,0,");
    many.push_back("Z,");
    expectDataError("標準ﾌｫｰﾏｯﾄ(APA)", lines(many));
    many.erase(many.end() - 2);
    EXPECT_EQ(readRadial("標準ﾌｫｰﾏｯﾄ(APA)", lines(many)).at(0).sights.size(), 1000u);
}

// ---- Topcon

// A " ?" line: distance, vertical and horizontal angle.
std::string topconSight(const char* m, const char* mm, const char* vd, const char* vms, const char* hd, const char* hms)
{
    std::string l = " ?";
    l = at(l, 4, m);
    l = at(l, 9, mm);
    l = at(l, 13, vd);
    l = at(l, 16, vms);
    l = at(l, 21, hd);
    return at(l, 24, hms);
}

TEST(RadialFieldBookTest, TopconLayoutAEndsAStationAtTheNextHeaderLineAndReadsIt)
{
    const auto seen = readRadial("ﾄﾌﾟｺﾝ GTS-700", lines({
                                                      "!!",
                                                      "xx2026/04/01",
                                                      "!&YAMADA",
                                                      "t)1013",
                                                      "!*`S1",
                                                      "!,`1.500",
                                                      "t'09:00",
                                                      "!.`P1",
                                                      "!/`1.600",
                                                      topconSight("00123", "456", "090", "3000", "000", "0000"),
                                                      "!-`memo",
                                                      "!.`P2",
                                                      at(at(at(at(" <", 3, "085"), 6, "0000"), 11, "045"), 14, "3020"),
                                                      "tv10:30xx",
                                                      "!*`S2",
                                                      "t'11:00",
                                                      "!.`Q1",
                                                  }));
    ASSERT_EQ(seen.size(), 2u);
    const auto& s1 = seen[0];
    EXPECT_EQ(s1.header.station, "S1");
    EXPECT_EQ(s1.header.date, "2026/04/01");
    EXPECT_EQ(s1.header.instrumentName, "          ");
    EXPECT_EQ(s1.header.pressureUnit, 1);
    EXPECT_EQ(s1.header.endTime, "10:30     ");
    ASSERT_EQ(s1.sights.size(), 2u);
    EXPECT_DOUBLE_EQ(s1.sights[0].distance1, 123.456);
    EXPECT_DOUBLE_EQ(s1.sights[0].vertical, deg(90.3));
    EXPECT_DOUBLE_EQ(s1.sights[0].targetHeight, 1.6);
    EXPECT_EQ(s1.sights[0].memo, "memo");
    EXPECT_DOUBLE_EQ(s1.sights[1].horizontal, deg(45.302));
    EXPECT_DOUBLE_EQ(s1.sights[1].vertical, deg(85.0));
    EXPECT_EQ(seen[1].header.station, "S2");
    EXPECT_EQ(seen[1].header.endTime, "          ");
    EXPECT_EQ(seen[1].header.observer, "YAMADA    ");
    ASSERT_EQ(seen[1].sights.size(), 1u);
}

std::vector<std::string> layoutBTagged()
{
    return {"!*`S1", "t'09:00", "t (", "t'09:05", "skip", "skip", "r `P1", "r0`1.600", "r@`m1", "z 0000000",
            "z00900000", "z@00123456", "y@00123458"};
}

TEST(RadialFieldBookTest, TopconLayoutBReadsTheTaggedSightAndTheCompactGroups)
{
    auto l = layoutBTagged();
    for (const char* more : {"r!`P2", "r0`1.700", "r@`m2", "z 0453020", "z00850000", "z@00200100", "y@00200102", "r `P3",
                             "r0`1.800", "r@`m3", "z 0900000", "z00950000", "z@00050000", "y@00050002", " ", "x",
                             "t'09:40"})
        l.push_back(more);
    const auto seen = readRadial("ﾄﾌﾟｺﾝ Fc-5", lines(l));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].header.startTime, "09:05     ");
    EXPECT_EQ(seen[0].header.endTime, "09:40     ");
    ASSERT_EQ(seen[0].sights.size(), 3u);
    const auto& s = seen[0].sights;
    EXPECT_EQ(s[0].name, "P1");
    EXPECT_DOUBLE_EQ(s[0].distance2, 123.458);
    EXPECT_EQ(s[1].name, "P2");
    EXPECT_EQ(s[1].memo, "m2");
    EXPECT_DOUBLE_EQ(s[1].targetHeight, 1.7);
    EXPECT_DOUBLE_EQ(s[1].horizontal, deg(45.302));
    EXPECT_DOUBLE_EQ(s[1].distance1, 200.1);
    EXPECT_EQ(s[2].name, "P3");
    EXPECT_DOUBLE_EQ(s[2].vertical, deg(95));
    EXPECT_DOUBLE_EQ(s[2].distance2, 50.002);
}

TEST(RadialFieldBookTest, TopconLayoutBStationOfOnlyTheTaggedSightKeepsIt)
{
    auto l = layoutBTagged();
    for (const char* more : {" ", "t'09:10", "!*`S2"})
        l.push_back(more);
    const auto seen = readRadial("ﾄﾌﾟｺﾝ GTS-6", lines(l));
    ASSERT_EQ(seen.size(), 1u);
    ASSERT_EQ(seen[0].sights.size(), 1u);
    EXPECT_EQ(seen[0].sights[0].name, "P1");
    EXPECT_DOUBLE_EQ(seen[0].sights[0].distance1, 123.456);
}

TEST(RadialFieldBookTest, TopconDataErrors)
{
    auto badFirst = layoutBTagged();
    badFirst[6] = "q `P1";
    expectDataError("ﾄﾌﾟｺﾝ Fc-7", lines(badFirst));
    auto noEndTime = layoutBTagged();
    noEndTime.push_back(" ");
    expectDataError("ﾄﾌﾟｺﾝ Fc-7", lines(noEndTime));
    expectDataError("ﾄﾌﾟｺﾝ Fc-7", lines({"t'09:00", "!.`P1", topconSight("00123", "456", "090", "30x0", "000", "0000")}));
    expectDataError("ﾄﾌﾟｺﾝ Fc-7", lines({"t'09:00", "!.`P1", topconSight("99999", "456", "090", "3000", "000", "0000")}));
    // Minutes or seconds of 60 in the four-digit field are no angle (090 6000 is not 91°).
    expectDataError("ﾄﾌﾟｺﾝ Fc-7", lines({"t'09:00", "!.`P1", topconSight("00123", "456", "090", "6000", "000", "0000")}));
    expectDataError("ﾄﾌﾟｺﾝ Fc-7", lines({"t'09:00", "!.`P1", topconSight("00123", "456", "090", "3000", "045", "3060")}));
    // A value before any sight name has no slot.
    expectDataError("ﾄﾌﾟｺﾝ Fc-7", lines({"t'09:00", "!/`1.5"}));
}

// ---- Sokkia SDR7

std::string sdr(const char* code, std::initializer_list<std::pair<int, const char*>> fields)
{
    std::string l = code;
    for (const auto& [col, text] : fields)
        l = at(l, col, text);
    return l;
}

TEST(RadialFieldBookTest, Sdr7AddressesSightsByNumberAndEndsStationsAtD00)
{
    const auto seen = readRadial(
        "ｿｷｱ SDR7(SDR3P)",
        lines({sdr("K01", {{12, "S1      "}, {26, "   1.500"}, {35, "B=P=C   "}}),
               sdr("K02", {{12, "SET2110R"}, {23, "123456789"}}),
               sdr("K05", {{12, "FINE"}, {23, "CALM"}, {40, " 15.5"}, {51, " 1013"}, {62, "   12"}}),
               sdr("D27", {{6, "  1"}, {12, "P1      "}, {27, "  1.600"}, {37, "  0.0000"}, {48, " 90.3000"}, {59, " 123.456"},
                           {68, "memo"}}),
               sdr("D21", {{6, "  1"}, {59, " 123.458"}}),
               sdr("D27", {{6, "  3"}, {12, "P3      "}, {27, "  1.700"}, {37, " 45.3020"}, {48, " 85.0000"}, {59, " 200.100"}}),
               sdr("D27", {{6, "  4"}, {12, "PX      "}, {27, "  1.700"}, {37, "  0.0000"}, {48, "  0.0000"}, {59, "   0.000"}}),
               "D00", sdr("K01", {{12, "S2      "}, {26, "   1.400"}}), "D00"}));
    ASSERT_EQ(seen.size(), 2u);
    const auto& h = seen[0].header;
    EXPECT_EQ(h.station, "S1      ");
    EXPECT_EQ(h.instrumentName, "ｿｷｱSET2110");
    EXPECT_EQ(h.instrumentNo, "123456789 ");
    EXPECT_EQ(h.pressureUnit, 1);
    EXPECT_EQ(h.temperature, "15.5      ");
    ASSERT_EQ(seen[0].sights.size(), 4u);
    EXPECT_DOUBLE_EQ(seen[0].sights[0].distance2, 123.458);
    EXPECT_EQ(seen[0].sights[0].memo, "memo");
    EXPECT_EQ(seen[0].sights[1].name, "");
    EXPECT_EQ(seen[0].sights[2].name, "P3      ");
    EXPECT_EQ(seen[0].sights[3].name, "");
    // A station of no sight is still handed over; nothing of the first station reaches it.
    EXPECT_EQ(seen[1].header.station, "S2      ");
    EXPECT_EQ(seen[1].header.instrumentName, "ｿｷｱSET2110");
    EXPECT_TRUE(seen[1].sights.empty());
}

TEST(RadialFieldBookTest, Sdr7SightNumberOutsideTheTableIsADataError)
{
    expectDataError("ｿｷｱ SDR7(SDR3P)", lines({sdr("D27", {{6, "  0"}, {37, "  1.0000"}})}));
    expectDataError("ｿｷｱ SDR7(SDR3P)", lines({sdr("D21", {{6, " -1"}})}));
}

// A station must close with its D00: a book ending after a sight would lose that
// station's sights without a word, so it is refused naming the book's last line. A sight
// record cut inside a number field, with a sight number that is no number, or with its
// angle empty or garbled, or a height garbled, is refused naming its line, never read as 0.
TEST(RadialFieldBookTest, Sdr7DamageIsRefusedNamingTheLine)
{
    const std::string k01 = sdr("K01", {{12, "S1      "}, {26, "   1.500"}});
    const std::string sight =
        sdr("D27", {{6, "  1"}, {12, "P1      "}, {27, "  1.600"}, {37, "  1.0000"}, {48, " 90.0000"}, {59, " 123.456"}});
    const struct {
        const char* name;
        std::vector<std::string> book;
        size_t refusedLine;
    } cases[] = {
        {"book ending inside a station", {k01, sight, "D00", sight}, 4},
        {"sight cut inside its distance", {k01, sight.substr(0, 62), "D00"}, 2},
        {"instrument height cut", {k01.substr(0, 29), sight, "D00"}, 1},
        {"sight number with a letter", {k01, at(sight, 6, " 1x"), "D00"}, 2},
        {"target height with a letter", {k01, at(sight, 27, "  1.60x"), "D00"}, 2},
        {"vertical angle NaN", {k01, at(sight, 48, "     NaN"), "D00"}, 2},
        {"second distance with a letter", {k01, sight, sdr("D21", {{6, "  1"}, {59, " 123.45x"}}), "D00"}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int stations = 0;
        RadialFieldStation st;
        testing_support::expectRefusedNamingLine(
            [&] {
                readRadialSdr7(text::toCp932(lines(c.book)), st, [&](RadialFieldStation&) { ++stations; },
                               "Sk_RadialobsData.dat");
            },
            "Sk_RadialobsData.dat", c.refusedLine, "");
    }
}

// ---- Sokkia SD format

TEST(RadialFieldBookTest, SdFormatRepeatedSightsShareASlotAndEveryStationIsOutput)
{
    const auto seen = readRadial("ｿｷｱ POWER SET(SD_format)",
                                 lines({"A00NM,a,b,c,d,xx1yy,f", "B20NM,a,SET3030R3,777,d,e,f,g",
                                        "C10NM,1013,15.5,x,12", "C20NM,5,3,YAMADA",
                                        "G00TS,20260401 09:00", "G00TS,20260401 10:15", "C00TP,S1,b,c,d,1.500,f",
                                        "E00TP,S1,P1,x,0.0000,90.3000,123.456,1.600,m1,x",
                                        "E00TP,S1,P1,x,0.0010,90.3010,999.000,1.600,m1,x",
                                        "E01TP,S1,P1,123.460,123.462,1.650,m1,x",
                                        "E00TP,S1,P2,x,45.3020,85.0000,200.100,1.700,,x", "C00TP,S2,b,c,d,1.400,f",
                                        "E00TP,S2,P2,x,10.0000,90.0000,50.000,1.500,,x", "C00TP,S3,b,c,d,1.300,f",
                                        "E00TP,S3,P9,x,0.0000,90.0000,10.000,1.500,,x", "D00TP,x"}));
    ASSERT_EQ(seen.size(), 3u);
    const auto& h = seen[0].header;
    EXPECT_EQ(h.instrumentName, "ｿｷｱSET3030");
    EXPECT_EQ(h.pressureUnit, 1);
    EXPECT_EQ(h.weather, "雪");
    EXPECT_EQ(h.wind, "和風");
    EXPECT_EQ(h.date, "20260401  ");
    EXPECT_EQ(h.startTime, "09:00     ");
    EXPECT_EQ(h.endTime, "10:15     ");
    EXPECT_EQ(h.eccentricity, "B=P=C     ");
    ASSERT_EQ(seen[0].sights.size(), 2u);
    const auto& p1 = seen[0].sights[0];
    EXPECT_DOUBLE_EQ(p1.horizontal, deg(0.001));
    EXPECT_DOUBLE_EQ(p1.distance1, 123.46);
    EXPECT_DOUBLE_EQ(p1.distance2, 123.462);
    EXPECT_DOUBLE_EQ(p1.targetHeight, 1.65);
    // The first sight of a station bears the last name of the one before: a new slot.
    ASSERT_EQ(seen[1].sights.size(), 1u);
    EXPECT_EQ(seen[1].header.station, "S2");
    EXPECT_DOUBLE_EQ(seen[1].sights[0].horizontal, 10);
    ASSERT_EQ(seen[2].sights.size(), 1u);
    EXPECT_EQ(seen[2].sights[0].name, "P9");
}

TEST(RadialFieldBookTest, SdFormatDataErrors)
{
    expectDataError("ｿｷｱ POWER SET(SD_format)", lines({"C00TP,S1,b,c,d,1.5,f", "E00TP,S1,P1,x,0,90,10,1.5,,x"}));
    expectDataError("ｿｷｱ POWER SET(SD_format)", lines({"A00NM,a,b,c,d,xxQ,f"}));
}

// ---- Geodimeter

TEST(RadialFieldBookTest, GeodimeterTimesDateAndPressureAndSightsInFileOrder)
{
    const auto seen = readRadial("ｼﾞｵｼﾞﾒｰﾀｰ 600", lines({"51=170425123", "74=1013.25", "94=3", "95=9", "2=S1", "3=1.500",
                                                         "97=1", "52=13.45", "52=14.2", "5=P1", "92=R1002", "6=1.600",
                                                         "7=0.0000", "8=90.3000", "9=123.456", "9=123.458", "4=m1",
                                                         "93=", "5=P2", "92=R1001", "7=45.3020", "8=85.0000",
                                                         "9=200.100", "93=", "2=S2", "52=15.00", "52=15.30"}));
    ASSERT_EQ(seen.size(), 2u);
    const auto& h = seen[0].header;
    EXPECT_EQ(h.date, "1704251.23");
    EXPECT_EQ(h.pressure, "1013.2    ");
    EXPECT_EQ(h.weather, "雨");
    EXPECT_EQ(h.wind, "");
    EXPECT_EQ(h.startTime, "13:45     ");
    EXPECT_EQ(h.endTime, "14:2      ");
    EXPECT_EQ(h.eccentricity, "(B=P)≠C   ");
    ASSERT_EQ(seen[0].sights.size(), 2u);
    EXPECT_EQ(seen[0].sights[0].name, "P1");
    EXPECT_DOUBLE_EQ(seen[0].sights[0].distance2, 123.458);
    EXPECT_EQ(seen[0].sights[0].memo, "m1");
    EXPECT_EQ(seen[0].sights[1].name, "P2");
    EXPECT_DOUBLE_EQ(seen[0].sights[1].horizontal, deg(45.302));
    // Target height and code carry over from the sight before when a block lacks them.
    EXPECT_DOUBLE_EQ(seen[0].sights[1].targetHeight, 1.6);
    EXPECT_EQ(seen[1].header.station, "S2");
    EXPECT_TRUE(seen[1].sights.empty());
}

TEST(RadialFieldBookTest, GeodimeterStationWithoutSightsIsNotOutputAndKeepsItsHeader)
{
    const auto seen = readRadial("ｼﾞｵｼﾞﾒｰﾀｰ 600", lines({"2=S1", "52=9.00", "52=9.30", "2=S2", "52=10.00",
                                                         "52=10.30", "5=P1", "92=R1001", "93="}));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].header.station, "S2");
    ASSERT_EQ(seen[0].sights.size(), 1u);
}

TEST(RadialFieldBookTest, GeodimeterDataErrors)
{
    expectDataError("ｼﾞｵｼﾞﾒｰﾀｰ 600", lines({"2=S1", "52=9.00"}));
    expectDataError("ｼﾞｵｼﾞﾒｰﾀｰ 600", lines({"2=S1", "52=9.00", "52=9.30", "5=P1", "92=Rxx", "93="}));
    expectDataError("ｼﾞｵｼﾞﾒｰﾀｰ 600", lines({"2=S1", "52=9.00", "52=9.30", "5=P1", "7=1"}));
}

TEST(RadialFieldBookTest, ReaderOfEveryModel)
{
    for (const char* model : {"ﾄﾌﾟｺﾝ Fc-5", "ﾄﾌﾟｺﾝ Fc-7", "ﾄﾌﾟｺﾝ GTS-6", "ﾄﾌﾟｺﾝ GTS-700", "ｿｷｱ SDR7(SDR3P)",
                              "ｿｷｱ POWER SET(SD_format)", "ﾆｺﾝ GF-300", "標準ﾌｫｰﾏｯﾄ(APA)", "ｼﾞｵｼﾞﾒｰﾀｰ 600"})
        EXPECT_TRUE(radialReaderFor(model)) << model;
    EXPECT_FALSE(radialReaderFor("電子野帳の機種"));
}

}  // namespace
}  // namespace zv::fieldbook
