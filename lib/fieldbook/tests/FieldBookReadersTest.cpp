// The raw field-book readers on small files composed from each format's record layout:
// what each record fills, where a station ends, re-measured sets, and the data errors.
#include "fieldbook/FieldBookNames.h"
#include "fieldbook/FieldBookReaders.h"
#include "fieldbook/RecordText.h"
#include "ReaderFixtures.h"
#include "text/RuntimeError.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::fieldbook {
namespace {

using namespace testing;

// These texts are lookup keys and must match the entries of fieldBookModels() character for
// character, half-width kana included.
const char* const kApa = "標準ﾌｫｰﾏｯﾄ(APA)";
const char* const kTopcon = "ﾄﾌﾟｺﾝ GTS-700";
const char* const kSdr7 = "ｿｷｱ SDR7(SDR3P)";
const char* const kPowerSet = "ｿｷｱ POWER SET(SD_format)";
const char* const kGeodimeter = "ｼﾞｵｼﾞﾒｰﾀｰ 600";

// Runs the reader of one model over a small book. In the result, stations holds those the reader
// has ended, last holds the values as they stood when reading stopped, and open tells whether a
// station was still under way.
ReadRun read(const char* model, const std::string& text) { return readWith(recordReaderFor(model), text); }

// Fills a text with blanks to the 10 characters in which many header values are kept: "1013" gains
// six. The length comes from charCount and not from the bytes, as some values are Japanese. The
// text must not exceed 10 characters, because the subtraction is unsigned and would wrap to a huge
// count.
std::string pad(const std::string& s) { return s + std::string(10 - static_cast<size_t>(charCount(s)), ' '); }

// The readings of the one-set station S1 that every fixture holds (P1 at 0°, P2 at
// 45°30′20″; distances in metres).
void expectSetOne(const StationObservations& st)
{
    // Indexes count from 1. For the angles the first is the set and the second the direction; for
    // the distances the first is the reading.
    EXPECT_EQ(st.DirectionCount, 2);
    // Only two characters are compared because the formats differ in whether blanks follow the
    // point name.
    EXPECT_EQ(st.SightName[1].substr(0, 2), "P1");
    EXPECT_EQ(st.SightName[2].substr(0, 2), "P2");
    EXPECT_DOUBLE_EQ(st.HzR[1][1], 0);
    // deg takes degrees, minutes and seconds packed as ddd.mmss: 45.3020 is 45 + 30/60 + 20/3600,
    // about 45.50556. This is why 85°30′ can be written below as plain 85.5.
    EXPECT_DOUBLE_EQ(st.HzR[1][2], deg(45.3020));
    // Face l lies half a turn from face r; the extra 5 seconds make a swap of the two faces show.
    EXPECT_DOUBLE_EQ(st.HzL[1][2], deg(225.3025));
    EXPECT_DOUBLE_EQ(st.HzL[1][1], deg(180.0005));
    EXPECT_DOUBLE_EQ(st.VzR[1][1], 85.5);
    EXPECT_DOUBLE_EQ(st.VzL[1][2], deg(269.4450));
    EXPECT_DOUBLE_EQ(st.DistR[1][1], 123.456);
}

TEST(FieldBookReadersTest, EveryModelHasItsReader)
{
    for (const auto& model : fieldBookModels())
        EXPECT_TRUE(recordReaderFor(model)) << model;
    // A text outside the model list gives an empty reader, which callers can test before using it.
    EXPECT_FALSE(recordReaderFor("電子野帳の機種"));
}

TEST(FieldBookReadersTest, EmptyFileReadsNoStation)
{
    for (const auto& model : fieldBookModels()) {
        // With no record at all a reader must neither hand over an empty station nor report one as
        // open, and it must not throw.
        const auto run = read(model.c_str(), "");
        EXPECT_TRUE(run.stations.empty()) << model;
        EXPECT_FALSE(run.open) << model;
    }
}

// ---- APA standard format

TEST(ApaReaderTest, OneSetStationEndsAtTheZRecord)
{
    const auto run = read(kApa, apaOneSet());
    ASSERT_EQ(run.stations.size(), 1u);
    const auto& st = run.stations[0];
    EXPECT_EQ(st.StationName, "S1");
    EXPECT_DOUBLE_EQ(st.InstrumentHeight, 1.5);
    EXPECT_EQ(st.SetCount, 1);
    expectSetOne(st);
    EXPECT_DOUBLE_EQ(st.DistR[2][1], 123.457);
    EXPECT_DOUBLE_EQ(st.DistL[1][1], 123.458);
    EXPECT_DOUBLE_EQ(st.DistL[2][2], 200.103);
    EXPECT_DOUBLE_EQ(st.TargetHeight[2], 1.7);
    EXPECT_EQ(st.InstrumentName, pad("GF-300"));
    EXPECT_EQ(st.InstrumentNumber, pad("12345"));
    EXPECT_EQ(st.ObsDate, pad("2026.04.01"));
    EXPECT_EQ(st.Weather, pad("晴れ"));
    EXPECT_EQ(st.Wind, pad("軟風"));
    EXPECT_EQ(st.Pressure, pad("1013"));
    EXPECT_EQ(st.PressureUnit, 1);
    EXPECT_EQ(st.Eccentricity, pad("B=P=C"));
    EXPECT_EQ(st.StartTime, pad("09:00"));
    // The Z record has closed the station, so nothing is left open at the end of the file.
    EXPECT_FALSE(run.open);
}

TEST(ApaReaderTest, RemeasuredSetTwoKeepsItsFirstObservation)
{
    auto l = apaHeader();
    // This replaces the D record of the shared header, so D must stay the fourth line of
    // apaHeader().
    l[3] = "D,S1,,1.500,3,2   002,09:00,10:00,";
    l.push_back("E,0,");
    for (auto& f : apaSetOne())
        l.push_back(f);
    // Set 2 runs forward on face l (P1, P2) and back on face r (P2, P1). The whole round comes
    // twice, split by the "E,1," record, and the second round reads 10 seconds more, which tells
    // the two apart in the checks.
    for (const char* f : {"F,P1,,1.6,l2,90.0000,0,0,0,", "F,P2,,1.7,l2,135.3020,0,0,0,", "F,P2,,1.7,r2,315.3020,0,0,0,",
                          "F,P1,,1.6,r2,270.0000,0,0,0,", "E,1,", "F,P1,,1.6,l2,90.0010,0,0,0,",
                          "F,P2,,1.7,l2,135.3030,0,0,0,", "F,P2,,1.7,r2,315.3030,0,0,0,", "F,P1,,1.6,r2,270.0010,0,0,0,",
                          "Z"})
        l.push_back(f);
    const auto run = read(kApa, lines(l));
    ASSERT_EQ(run.stations.size(), 1u);
    const auto& st = run.stations[0];
    // The mark belongs to the set that was measured again; set 1 keeps its blank.
    EXPECT_EQ(st.RemeasureMark[2], "*");
    EXPECT_EQ(st.RemeasureMark[1], " ");
    // The later round takes the regular slot and the first one moves three slots up: set 2 is kept
    // in 5, as a repeated set 1 is in 4. So HzL[5][1] is 90° and HzL[2][1] is 90°00′10″.
    EXPECT_DOUBLE_EQ(st.HzL[5][1], 90.0);
    EXPECT_DOUBLE_EQ(st.HzL[2][1], deg(90.0010));
    EXPECT_DOUBLE_EQ(st.HzR[5][2], deg(315.3020));
    EXPECT_DOUBLE_EQ(st.HzR[2][2], deg(315.3030));
    // An l2 record without distances keeps those of the l1 record.
    EXPECT_DOUBLE_EQ(st.DistL[1][1], 123.458);
    EXPECT_EQ(st.Eccentricity, pad("(B=P)≠C"));
}

TEST(ApaReaderTest, WeatherAndWindCodesOutsideTheTablesLeaveThemBlank)
{
    // Weather code 5 and wind code 9 are outside the tables, while 4 and 5 are inside. In the
    // first book the good record comes last and fills both values.
    const auto run = read(kApa, lines({"C,5,9,10,1000,0,0", "C,4,5,10,1000,0,0"}));
    EXPECT_EQ(run.last.Weather, pad("雪"));
    EXPECT_EQ(run.last.Wind, pad("強風"));
    // The same records in the other order: the bad codes come last and must blank the values read
    // before, not leave them standing.
    const auto blank = read(kApa, lines({"C,4,5,10,1000,0,0", "C,5,9,10,1000,0,0"}));
    EXPECT_EQ(blank.last.Weather, pad(""));
    EXPECT_EQ(blank.last.Wind, pad(""));
}

TEST(ApaReaderTest, RecordsOutOfPlaceAreDataErrors)
{
    // The header and "E,0," bring the reader to the start of a set, so each case that uses head
    // fails at its own records and not earlier.
    const std::string head = lines(apaHeader()) + "E,0,\r\n";
    const auto set = apaSetOne();
    const struct {
        // The set runs r1 P1, r1 P2, l1 P2, l1 P1. That makes set[2] a face l record where face r
        // is due, and set[0] to set[2] a set short of its last sighting. The final case leaves out
        // the header, which supplies the direction count.
        const char* what;
        std::string text;
    } cases[] = {
        {"face l in the forward half", head + lines({set[2]})},
        {"another tag in the reverse half", head + lines({set[0], set[1], "X,1,2,3,4,5,6,7,8,"})},
        {"empty sighted point", head + lines({"F,,,1.6,r1,0,0,0,0,x"})},
        {"fewer than eight commas", head + lines({"F,P1,,1.6,r1,0,0,0"})},
        {"file ending inside a set", head + lines({set[0], set[1], set[2]})},
        {"a set before any direction count", lines({"E,0,", "F,P1,,1.6,r1,0,0,0,0,x"})},
    };
    for (const auto& c : cases)
        EXPECT_THROW(read(kApa, c.text), text::RuntimeError) << c.what;
}

// ---- Topcon

TEST(TopconReaderTest, StationOfTwoSetsEndsAtItsEndTime)
{
    // The end-time record is what closes the station here, after both sets have been read.
    const auto run = read(kTopcon, lines(topconStation()));
    ASSERT_EQ(run.stations.size(), 1u);
    const auto& st = run.stations[0];
    EXPECT_EQ(st.StationName, "S1");   // the text after the last back-quote
    EXPECT_DOUBLE_EQ(st.InstrumentHeight, 1.5);
    EXPECT_EQ(st.SetCount, 2);
    expectSetOne(st);
    EXPECT_DOUBLE_EQ(st.DistR[2][2], 200.101);
    EXPECT_DOUBLE_EQ(st.DistL[2][1], 123.459);
    EXPECT_DOUBLE_EQ(st.TargetHeight[2], 1.7);
    // The flagged face-l zenith line keeps its set in the re-measure slots.
    EXPECT_DOUBLE_EQ(st.VzL[2][1], 274.5);
    // The flag saves the horizontal angles of set 1 in slot 4 and its distances in slot 3, while
    // the regular slots checked by expectSetOne hold the same readings.
    EXPECT_DOUBLE_EQ(st.HzL[4][1], deg(180.0005));
    EXPECT_DOUBLE_EQ(st.DistL[3][1], 123.458);
    // Set 2 starts on face l at 90°, so face r of the first direction is at 270°.
    EXPECT_DOUBLE_EQ(st.HzL[2][1], 90);
    EXPECT_DOUBLE_EQ(st.HzL[2][2], deg(135.3020));
    EXPECT_DOUBLE_EQ(st.HzR[2][1], 270);
    // The flag stood in set 1, so set 2 carries no mark.
    EXPECT_EQ(st.RemeasureMark[2], " ");
    EXPECT_EQ(st.StartTime, pad("09:00"));
    EXPECT_EQ(st.EndTime, pad("10:00"));
    EXPECT_EQ(st.Pressure, pad("1013"));
    EXPECT_EQ(st.PressureUnit, 1);
}

TEST(TopconReaderTest, FlaggedSetTwoLineKeepsTheFirstObservation)
{
    // The back-quote at the end of the line is the flag; the digits 1353020 are 135°30′20″.
    const auto run = read(kTopcon, lines(topconStation("a 1353020`")));
    ASSERT_EQ(run.stations.size(), 1u);
    const auto& st = run.stations[0];
    EXPECT_EQ(st.RemeasureMark[2], "*");
    EXPECT_DOUBLE_EQ(st.HzL[5][2], deg(135.3020));
    // The whole set is saved, not just the flagged direction: P1 is in slot 5 too, on both faces.
    EXPECT_DOUBLE_EQ(st.HzL[5][1], 90);
    EXPECT_DOUBLE_EQ(st.HzR[5][1], 270);
}

TEST(TopconReaderTest, Gts6EndsItsStationWithTheFlaggedLastSet)
{
    auto l = topconStation("a 1353020`");
    l.resize(l.size() - 2);   // no "s " and end-time records
    const auto run = read("ﾄﾌﾟｺﾝ GTS-6", lines(l));
    EXPECT_EQ(run.stations.size(), 1u);
    // The GTS-700 still waits for an end time in the very lines that complete a station for the
    // GTS-6, so the two models cannot share one ending rule.
    EXPECT_EQ(read(kTopcon, lines(l)).stations.size(), 0u);
}

TEST(TopconReaderTest, PressureUnitFollowsThePressureText)
{
    // The unit is judged from the size of the number: 850 gives 1, 849 gives 0, and a text without
    // a number also gives 0.
    EXPECT_EQ(read(kTopcon, lines({"t)850"})).last.PressureUnit, 1);
    EXPECT_EQ(read(kTopcon, lines({"t)849"})).last.PressureUnit, 0);
    EXPECT_EQ(read(kTopcon, lines({"!&A"})).last.PressureUnit, 0);
    // With no back-quote to cut at, the station name is the whole text after the mark.
    EXPECT_EQ(read(kTopcon, lines({"!*no quote"})).last.StationName, "no quote");
}

TEST(TopconReaderTest, InterruptionKeepsTheReadingsAndReturnsToTheRecords)
{
    auto l = topconStation();
    // Interrupt set 2 after its first line: set 1 stays, the station still ends.
    l.insert(l.begin() + 32, "t !");
    const auto run = read(kTopcon, lines(l));
    ASSERT_EQ(run.stations.size(), 1u);
    // The first line of set 2 was read before the interruption and stays; the second direction was
    // never reached and keeps its 0. The distances of set 1 are untouched.
    EXPECT_DOUBLE_EQ(run.stations[0].HzL[2][1], 90);
    EXPECT_DOUBLE_EQ(run.stations[0].HzL[2][2], 0);
    EXPECT_DOUBLE_EQ(run.stations[0].DistR[1][1], 123.456);
}

TEST(TopconReaderTest, SetOneBlockOfMoreThan75LinesIsADataError)
{
    // Builds a first set with a chosen number of angle lines. The zenith line between the two "t
    // /" marks counts as well, so 74 readings make the 75 lines that are still accepted and 75
    // readings make 76, one too many.
    auto block = [](int readings) {
        std::vector<std::string> l = {"t (", "r P1", "r 1.6", "r P2", "r 1.7", "t 09:00", "cnt        01", "t /",
                                      "z 0000000"};
        for (int i = 0; i < readings; ++i)
            l.push_back("a 0000000");
        l.push_back("t /");
        l.push_back("end");
        return lines(l);
    };
    EXPECT_NO_THROW(read(kTopcon, block(74)));
    EXPECT_THROW(read(kTopcon, block(75)), text::RuntimeError);
}

TEST(TopconReaderTest, DirectionListNeedsTwoDirectionsAndACount)
{
    // Only P1 is listed, so the block has a single direction although its count record is good.
    EXPECT_THROW(read(kTopcon, lines({"t (", "r P1", "r 1.6", "t 09:00", "cnt        01"})), text::RuntimeError);
    // Two directions are listed, but "xx" cannot be read as their count.
    EXPECT_THROW(read(kTopcon, lines({"t (", "r P1", "r 1.6", "r P2", "r 1.7", "t 09:00", "cnt        xx"})),
                 text::RuntimeError);
    // After an "s " record the next line has to be an end time.
    EXPECT_THROW(read(kTopcon, lines({"s 0", "no end time"})), text::RuntimeError);
}

// ---- Sokkia SDR7

TEST(Sdr7ReaderTest, OneSetStationEndsAtD1)
{
    auto l = sdrHeader();
    for (auto& o : sdrSetOne())
        l.push_back(o);
    l.push_back("D1");
    const auto run = read(kSdr7, lines(l));
    ASSERT_EQ(run.stations.size(), 1u);
    const auto& st = run.stations[0];
    // The name is a fixed column range and keeps its trailing blanks, unlike the station names of
    // the other formats.
    EXPECT_EQ(st.StationName, "S1      ");   // columns 12-19 as they stand
    EXPECT_EQ(st.InstrumentName, "ｿｷｱSET2110");   // the 8-character name loses its last
    EXPECT_EQ(st.InstrumentNumber, pad("123456"));
    // D1 ends the station after one set even though the set count is 2; the reader does not wait
    // for a second.
    EXPECT_EQ(st.SetCount, 2);
    expectSetOne(st);
    // Face l of set 1 gives distance 2 of face r; both are copied to slots 3 and 4.
    EXPECT_DOUBLE_EQ(st.DistR[2][2], 200.102);
    EXPECT_DOUBLE_EQ(st.DistR[3][2], 200.100);
    EXPECT_DOUBLE_EQ(st.DistR[4][1], 123.458);
    EXPECT_EQ(st.Temperature, pad("15.0"));
    EXPECT_EQ(st.MeteoCorrection, pad("12"));
    EXPECT_EQ(st.PressureUnit, 1);
    EXPECT_EQ(st.StartTime, pad("09:00"));
    EXPECT_EQ(st.EndTime, pad("10:30"));
}

TEST(Sdr7ReaderTest, RepeatedSetTwoGoesToTheRemeasureSlots)
{
    auto l = sdrHeader();
    for (auto& o : sdrSetOne())
        l.push_back(o);
    // The four readings marked X are the first observation and the four with a blank replace them,
    // each 10 seconds larger so that the slots can be told apart.
    for (auto& o : {sdrObs("L2", 'X', "P1", "1.6", "90.0000", "0", "123.460"),
                    sdrObs("L2", 'X', "P2", "1.7", "135.3020", "0", "200.104"),
                    sdrObs("R2", 'X', "P2", "1.7", "315.3020", "0", "200.105"),
                    sdrObs("R2", 'X', "P1", "1.6", "270.0000", "0", "123.461"),
                    sdrObs("L2", ' ', "P1", "1.6", "90.0010", "0", "123.462"),
                    sdrObs("L2", ' ', "P2", "1.7", "135.3030", "0", "200.106"),
                    sdrObs("R2", ' ', "P2", "1.7", "315.3030", "0", "200.107"),
                    sdrObs("R2", ' ', "P1", "1.6", "270.0010", "0", "123.463")})
        l.push_back(o);
    l.push_back("D1");
    const auto run = read(kSdr7, lines(l));
    ASSERT_EQ(run.stations.size(), 1u);
    const auto& st = run.stations[0];
    EXPECT_EQ(st.RemeasureMark[2], "*");
    // As in the other formats, the first observation of set 2 goes to slot 5 and the repeated one
    // to slot 2.
    EXPECT_DOUBLE_EQ(st.HzL[5][1], 90);
    EXPECT_DOUBLE_EQ(st.HzL[2][1], deg(90.0010));
    // Distances of set 2 belong to DistL: face l gives reading 1 and face r reading 2, with copies
    // in 3 and 4. The repeated values win, so 123.462 replaces 123.460 in both the slot and its
    // copy, and 200.107 stands in slot 4.
    EXPECT_DOUBLE_EQ(st.DistL[1][1], 123.462);
    EXPECT_DOUBLE_EQ(st.DistL[3][1], 123.462);
    EXPECT_DOUBLE_EQ(st.DistL[4][2], 200.107);
}

TEST(Sdr7ReaderTest, RecordsOutOfPlaceAreDataErrors)
{
    // Here set[0] and set[1] are face r, set[2] and set[3] face l. Each case runs correctly up to
    // its last records, so the error comes from the step the label names; the file that merely
    // stops lacks its D1.
    const auto set = sdrSetOne();
    const struct {
        const char* what;
        std::vector<std::string> records;
    } cases[] = {
        {"face l first", {"K09", set[2]}},
        {"face r in the reverse half", {"K09", set[0], set[1], set[2], set[0]}},
        {"D1 in a reverse half", {"K09", set[0], set[1], set[2], set[3], sdrObs("L2", ' ', "P1", "1", "0", "0", "0"),
          sdrObs("L2", ' ', "P2", "1", "0", "0", "0"), "D1"}},
        {"file ending in the station", {"K09", set[0], set[1], set[2], set[3]}},
        {"another record", {"K09", "J01"}},
    };
    for (const auto& c : cases)
        EXPECT_THROW(read(kSdr7, lines(c.records)), text::RuntimeError) << c.what;
}

// ---- Sokkia POWER SET (SD format)

TEST(PowerSetReaderTest, SetTwoIsToldByItsFaceLStart)
{
    // Nothing in the file numbers the sets. The reader has to recognise set 2 because its pass
    // opens on face l.
    auto l = sdHeader();
    for (auto& r : sdSetOne())
        l.push_back(r);
    for (auto& r : sdSetTwo())
        l.push_back(r);
    // The E10SC record closes the station; without an end record the file is refused.
    l.push_back("D10SC,x,3,x,0,x");
    l.push_back("E10SC,x");
    const auto run = read(kPowerSet, lines(l));
    ASSERT_EQ(run.stations.size(), 1u);
    const auto& st = run.stations[0];
    EXPECT_EQ(st.StationName, "S1");
    EXPECT_EQ(st.InstrumentName, "ｿｷｱSET2110");
    EXPECT_EQ(st.ObsDate, pad("20260401"));
    EXPECT_EQ(st.StartTime, pad("09:00"));
    EXPECT_EQ(st.EndTime, pad("10:30"));
    EXPECT_EQ(st.Weather, pad("晴れ"));
    EXPECT_EQ(st.Observer, pad("YAMADA"));
    EXPECT_EQ(st.Eccentricity, pad("(B=P)≠C"));
    EXPECT_EQ(st.PressureUnit, 1);
    EXPECT_EQ(st.SetCount, 2);
    expectSetOne(st);
    EXPECT_DOUBLE_EQ(st.DistR[2][2], 200.102);
    EXPECT_DOUBLE_EQ(st.HzL[2][2], deg(315.3020));
    EXPECT_DOUBLE_EQ(st.HzR[2][1], deg(90.0005));
    // The distances of set 2 are held twice, readings 1 and 2 again as 3 and 4: 123.460 is in
    // slots 1 and 3.
    EXPECT_DOUBLE_EQ(st.DistL[1][1], 123.460);
    EXPECT_DOUBLE_EQ(st.DistL[3][1], 123.460);
    EXPECT_DOUBLE_EQ(st.DistL[2][1], 123.461);
    EXPECT_DOUBLE_EQ(st.DistL[4][2], 200.105);
    EXPECT_EQ(st.SightName[1], "P1");   // the end record names no sighting
}

TEST(PowerSetReaderTest, RepeatedSetOneKeepsTheFirstObservation)
{
    auto l = sdHeader();
    for (auto& r : sdSetOne())
        l.push_back(r);
    // A second pass that again opens on face r near 0° is set 1 measured anew, not set 2. Its
    // angles and distances differ slightly from the first pass, so each check shows which one a
    // slot holds.
    for (const char* r : {"D10SC,x,1,x,1,x", "E00SC,x,P1,R,0.0010,85.3010,123.470,1.600",
                          "E00SC,x,P2,R,45.3030,90.1520,200.110,1.700", "E00SC,x,P2,L,225.3035,269.4440,200.112,1.700",
                          "E00SC,x,P1,L,180.0015,274.2950,123.472,1.600", "D10SC,x,0,x,0,x", "E20SC,x"})
        l.push_back(r);
    const auto run = read(kPowerSet, lines(l));
    ASSERT_EQ(run.stations.size(), 1u);
    const auto& st = run.stations[0];
    EXPECT_EQ(st.RemeasureMark[1], "*");
    // The first horizontal angles of set 1 move to slot 4 and the new ones take slot 1: 45°30′20″
    // against 45°30′30″.
    EXPECT_DOUBLE_EQ(st.HzR[4][2], deg(45.3020));
    EXPECT_DOUBLE_EQ(st.HzR[1][2], deg(45.3030));
    // Zenith angles have their own place for the first observation, slot 2: 85.5 is the old value,
    // the new one being 85°30′10″.
    EXPECT_DOUBLE_EQ(st.VzR[2][1], 85.5);
    // The distance copies in slots 3 and 4 come from the repeated pass, 123.470 on face r and
    // 123.472 on face l.
    EXPECT_DOUBLE_EQ(st.DistR[3][1], 123.470);
    EXPECT_DOUBLE_EQ(st.DistR[4][1], 123.472);
    // A repeated set does not raise the set count.
    EXPECT_EQ(st.SetCount, 1);
}

TEST(PowerSetReaderTest, PassesThatFitNoSetAreDataErrors)
{
    // Adds records behind a complete first set and writes no end record, so each use must fail
    // either at the added records or at the end of the file.
    auto station = [](std::vector<std::string> later) {
        auto l = sdHeader();
        for (auto& r : sdSetOne())
            l.push_back(r);
        for (auto& r : later)
            l.push_back(r);
        return lines(l);
    };
    // A face r pass opening at 60° matches the start of no set, so the reader cannot say where it
    // belongs.
    EXPECT_THROW(read(kPowerSet, station({"D10SC,x,1,x,0,x", "E00SC,x,P1,R,60.0000,0,0,1.6"})), text::RuntimeError);
    // This pass opens as a valid set 1 and breaks only on its third sighting, whose face is X.
    EXPECT_THROW(read(kPowerSet, station({"D10SC,x,1,x,0,x", "E00SC,x,P1,R,0.0000,0,0,1.6",
                                          "E00SC,x,P2,R,45.0000,0,0,1.6", "E00SC,x,P2,X,225.0000,0,0,1.6"})),
                 text::RuntimeError);
    EXPECT_THROW(read(kPowerSet, station({})), text::RuntimeError);   // no end record
    EXPECT_THROW(read(kPowerSet, lines({"A00NM,a,b,c,d,xxAxx,f"})), text::RuntimeError);
}

// ---- Geodimeter 600

TEST(GeodimeterReaderTest, StationEndsAtTheNextHeaderLabel)
{
    auto l = gdHeader();
    for (auto& r : gdSetOne())
        l.push_back(r);
    // This format has no end record of its own: the label of the next station both closes S1 and
    // opens the next header.
    l.push_back("2=S2");
    const auto run = read(kGeodimeter, lines(l));
    ASSERT_EQ(run.stations.size(), 1u);
    const auto& st = run.stations[0];
    EXPECT_EQ(st.StationName, "S1");
    EXPECT_EQ(run.last.StationName, "S2");   // the ending label is read as a header
    EXPECT_EQ(st.InstrumentName, pad("GDM608DR"));
    EXPECT_EQ(st.ObsDate, "2005.04.01");
    EXPECT_EQ(st.StartTime, pad("9:05"));
    EXPECT_EQ(st.EndTime, pad("10:30"));
    EXPECT_EQ(st.Pressure, pad("1013.2"));
    EXPECT_EQ(st.Weather, pad("晴れ"));
    EXPECT_EQ(st.Wind, pad("軟風"));
    EXPECT_EQ(st.SetCount, 1);
    expectSetOne(st);
    EXPECT_DOUBLE_EQ(st.TargetHeight[2], 1.7);
    // P2 gave two distances on face r, which fill both DistR slots.
    EXPECT_DOUBLE_EQ(st.DistR[2][2], 200.101);
    // The r1 sighting gave two distances: the l1 sighting fills face l's first.
    EXPECT_DOUBLE_EQ(st.DistL[1][2], 200.102);
    EXPECT_DOUBLE_EQ(st.DistL[2][2], 0);
}

TEST(GeodimeterReaderTest, HeaderValues)
{
    const struct {
        const char* line;
        // A pointer to member lets one table check a different field in each row.
        std::string StationObservations::*field;
        std::string expected;
    } cases[] = {
        {"51=2005.0401", &StationObservations::ObsDate, "2005.04.01"},
        {"74=1013.25", &StationObservations::Pressure, pad("1013.2")},
        {"74=998.50", &StationObservations::Pressure, pad("998.5")},
        {"52=13.4", &StationObservations::StartTime, pad("13:4")},
        {"97=1", &StationObservations::Eccentricity, pad("(B=P)≠C")},
    };
    // The closing "0=end" line is needed because a book that stops right after a header record is
    // a data error.
    for (const auto& c : cases)
        EXPECT_EQ(read(kGeodimeter, lines({c.line, "0=end"})).last.*c.field, c.expected) << c.line;
}

TEST(GeodimeterReaderTest, ThreeDistancesAndAStationEndedByTheMark)
{
    auto l = gdHeader();
    auto set = gdSetOne();
    // The place is an index into gdSetOne() and must stay inside P1's r1 sighting, behind its
    // second distance.
    set.insert(set.begin() + 7, "9=123.999");   // a third distance in P1's r1 sighting
    for (auto& r : set)
        l.push_back(r);
    l.push_back(">");
    const auto run = read(kGeodimeter, lines(l));
    ASSERT_EQ(run.stations.size(), 1u);
    // The two DistR slots are full by then, so the third distance, 123.999, runs over into the
    // first DistL slot and the second stays 0.
    EXPECT_DOUBLE_EQ(run.stations[0].DistR[2][1], 123.457);
    EXPECT_DOUBLE_EQ(run.stations[0].DistL[1][1], 123.999);
    EXPECT_DOUBLE_EQ(run.stations[0].DistL[2][1], 0);
}

TEST(GeodimeterReaderTest, WrongFacesAndCutFilesAreDataErrors)
{
    const auto head = gdHeader();
    // Sets the given records behind a complete header, so the errors come from the sighting and
    // not from missing header values.
    auto with = [&](std::vector<std::string> more) {
        auto l = head;
        for (auto& r : more)
            l.push_back(r);
        return lines(l);
    };
    // The first sighting of a set must be on face r; l1 is refused there.
    EXPECT_THROW(read(kGeodimeter, with({"98=0", "5=P1", "92=l1", "93="})), text::RuntimeError);
    // The record after the point name has to name the face, and "7=1" does not.
    EXPECT_THROW(read(kGeodimeter, with({"98=0", "5=P1", "7=1"})), text::RuntimeError);
    EXPECT_THROW(read(kGeodimeter, lines({"91=1   000", "98=0"})), text::RuntimeError);
    // A file cut off directly after a header record, the case that "0=end" avoids in the header
    // test above.
    EXPECT_THROW(read(kGeodimeter, lines({"52=9.05"})), text::RuntimeError);
}

// ---- Every reader

// Each reader keeps, with the date, the book and the line it stands on, so that a date
// the handbook cannot print is refused naming them.
TEST(FieldBookReadersTest, EveryBookKeepsTheLineOfItsDate)
{
    // The date is checked on a station that was handed over, so each of these books needs the
    // records that end its station.
    auto sdr = sdrHeader();
    for (auto& o : sdrSetOne())
        sdr.push_back(o);
    sdr.push_back("D1");
    auto sd = sdHeader();
    for (auto& r : sdSetOne())
        sd.push_back(r);
    for (const char* r : {"D10SC,x,3,x,0,x", "E10SC,x"})
        sd.push_back(r);
    auto gd = gdHeader();
    for (auto& r : gdSetOne())
        gd.push_back(r);
    gd.push_back(">");
    auto topcon = topconStation();
    topcon.insert(topcon.begin(), {"!!", "  2026/04/01"});
    const struct {
        const char* model;
        std::string book;
        std::string date;
        // Lines count from 1 and cover the whole book, header included.
        size_t line;
    } cases[] = {
        {kApa, apaOneSet(), pad("2026.04.01"), 2},
        {kTopcon, lines(topcon), pad("2026/04/01"), 2},
        {kSdr7, lines(sdr), pad("20260401"), 5},
        {kPowerSet, lines(sd), pad("20260401"), 5},
        {kGeodimeter, lines(gd), "2005.04.01", 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        std::vector<StationObservations> stations;
        StationObservations st;
        bool open = false;
        // The reader is called directly, since read() has no place for a book name. It expects
        // CP932 bytes, hence the conversion, and hands each station over by reference, so the
        // callback stores a copy.
        recordReaderFor(c.model)(text::toCp932(c.book), st, [&](StationObservations& s) { stations.push_back(s); }, open,
                                 "Book.dat");
        // Stops the test if no station came, as the checks below read the first one.
        ASSERT_EQ(stations.size(), 1u);
        EXPECT_EQ(stations[0].ObsDate, c.date);
        EXPECT_EQ(stations[0].ObsDateBook, "Book.dat");
        EXPECT_EQ(stations[0].ObsDateLine, c.line);
    }
}

}  // namespace
}  // namespace zv::fieldbook
