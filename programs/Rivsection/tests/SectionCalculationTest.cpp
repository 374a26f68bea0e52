// The river cross-section calculation on small observation files: total-station, level
// and results-table sections anchored on the left-bank pile, the results file, the
// station records, the field book, the marker check table and the data stops.
#include "bas_RivsectionKeisan.h"
#include "HostileFiles.h"
#include "route/bas_RoadsectionDataFile.h"
#include "route/SectionObservationFile.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/LegacyText.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>

namespace zv::rivsection::bas_RivsectionKeisan {
namespace {

namespace df = route::bas_RoadsectionDataFile;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Lines = std::vector<std::string>;

// The cells go out in the fixed order name, three values, code; what a value means depends on the
// tag. In a TrR row the second and third values are the vertical angle and the distance, in the
// level rows the back-sight and the staff reading.
std::string row(const char* tag, const std::string& name, const std::string& v1, const std::string& v2,
                const std::string& v3, const std::string& code)
{
    const std::string cells[5] = {name, v1, v2, v3, code};
    return df::handRow(tag, cells);
}

Lines header() { return df::handHeaderLines(2, "作業", "一級河川"); }

df::HandConditions conditions(const std::string& station, const std::string& date)
{
    df::HandConditions c;
    c.station = station;
    c.date = date;
    c.model = "GTS";
    c.number = "12345";
    c.observer = "山田";
    c.weather = "晴";
    c.wind = "弱";
    c.temperature = "20";
    c.pressure = "1013";
    c.unit = "hPa";
    c.ppm = "0";
    return c;
}

// A total-station section: instrument on the left-bank pile (pile 0.150), a point 5 m to
// the left, a point 10 m and the right-bank pile (pile 0.200) 50 m to the right, all
// level with the instrument's axis.
Lines trStation(const std::string& name, const std::string& date = "24/05/12")
{
    // Tests change this block by position, so the order and number of lines matter: index 3 is the
    // instrument point, 5 the 10 m point and 6 the right-bank pile, and begin() + 6 is also where
    // extra records are put in, before that pile.
    return {df::handTr1("Tr1", conditions(name, date)),
            df::handTr2(conditions(name, date)),
            "Tr3,",
            df::handTr4("LP", "1.500", "0.150"),
            row("TrL", "2", "1.500", "90.0000", "5.000", "16"),
            row("TrR", "1", "1.500", "90.0000", "10.000", ""),
            row("TrR", "RP", "1.500", "90.0000", "50.000", "0.200"),
            df::separator("TrE", 59)};
}

Lines xyStation(const std::string& name)
{
    // The distances count from the section's zero and not from the left pile, so 30.000 and 75.000
    // come out unchanged, while the left pile has no distance and takes the marker's 25.000. For a
    // pile the second value is the ground and the third the head.
    return {df::handXy1(conditions(name, "2023/10/01")),
            "Xy2,",
            row("Xy3", "LP", "", "10.200", "10.350", ""),
            row("XyR", "A", "30.000", "9.000", "", "16"),
            row("XyR", "RP", "75.000", "10.150", "10.350", ""),
            df::separator("XyE", 59)};
}

Marker marker(const std::string& name, double interval = 50, double rightHead = 10.4)
{
    // The left pile is the anchor: it lies at 25.000 with its head at 10.350. With the default
    // interval of 50 the right pile falls at 25 + 50 = 75. An interval or right head of 0 stands
    // for a marker value that is missing.
    Marker m;
    m.name = name;
    m.ThalwegTD = 1200;
    m.LeftCrossDist = 25;
    m.LeftPileHeight = 10.35;
    m.RightPileHeight = rightHead;
    m.PileSpacing = interval;
    m.LeftBankTD = 1190;
    m.RightBankTD = 1210;
    m.PlanHWL = 12.5;
    m.flag = 2;
    return m;
}

class SectionCalculationTest : public ::testing::Test {
protected:
    // The site state is global, so it is reset before and after each test to keep a page number or
    // folder from leaking into the next one. PageNo is the first page of the field book.
    void SetUp() override
    {
        site::resetState();
        site::gs().GenbaFolder = temp_.path().string() + "/";
        site::gs().PageNo = 1;
    }
    void TearDown() override { site::resetState(); }

    void observations(const char* file, Lines blocks)
    {
        Lines lines = header();
        lines.insert(lines.end(), blocks.begin(), blocks.end());
        lines.emplace_back(df::kEndLine);
        text::atomicWriteLines(temp_ / file, lines);
    }
    route::ProfileOutcome run(std::vector<Marker> markers, int accuracyClass = 1, int order = 1)
    {
        Request r;
        r.riverName = "一級河川";
        r.markers = std::move(markers);
        r.accuracyClass = accuracyClass;
        r.sortOrder = order;
        // The callback keeps the station records by their number. records_ is not emptied between
        // runs, so a second run in one test overwrites equal numbers and leaves the others.
        return ComputeSections(temp_.path(), r, [this](int n, const StationValues& v) { records_[n] = v; });
    }
    Lines lines(const char* name) { return text::readLines(temp_ / name); }

    testing_support::TempFolder temp_;
    std::map<int, StationValues> records_;
};

// Worked through: the instrument and staff heights are both 1.500 and the angles 90 degrees, so
// the sighted points lie at the left pile's head, 10.350. Distances count from the pile at 25.000:
// 25 - 5 = 20 to the left, 25 + 10 = 35 and 25 + 50 = 75 to the right. The left ground is 10.350 -
// 0.150 = 10.200, the right one 10.400 - 0.200 = 10.200, taken from the marker's head and not from
// the measured 10.350. The two-digit year 24 becomes 2024.
TEST_F(SectionCalculationTest, TotalStationSectionIsAnchoredOnTheLeftBankPile)
{
    observations(df::kRiverHandFile, trStation("No.1"));
    const auto out = run({marker("No.1")});
    ASSERT_EQ(out.abort, 0) << (out.error ? out.error->description() : "");
    EXPECT_THAT(lines("RivsectionKekka.sav"),
                ElementsAre("一級河川", "No.1         ,  1200.000,   10.350,   10.400,    0.000,2024.05.12",
                            "16,    20.000,    10.350",   // the left side, outermost first
                            " 2,    25.000,    10.200", " 1,    25.000,    10.350",
                            " 0,    35.000,    10.350",
                            // The right-bank pile at the marker's interval and height; its
                            // ground under the marker's head by the pile height.
                            " 2,    75.000,    10.200", "18,    75.000,    10.400", "99,          ,",
                            ",,,,,,,,,** END **"));
    ASSERT_EQ(records_.size(), 1u);
    const StationValues& v = records_.at(1);
    EXPECT_EQ(v.StationName, "No.1");
    EXPECT_DOUBLE_EQ(v.LeftPileHead, 10.35);
    EXPECT_NEAR(v.LeftPileGround, 10.2, 1e-9);
    EXPECT_DOUBLE_EQ(v.RightPileHead, 10.4);
    EXPECT_DOUBLE_EQ(v.PileSpacing, 50);
    EXPECT_EQ(v.StructFlag, 2);
    EXPECT_EQ(v.SurveyDate, "2024.05.12");
    // Measured 50.000 and 10.350 against the marker's 50.000 and 10.400.
    EXPECT_THAT(out.list, Contains(" No.1         0.000     -0.050     ◯"));
    EXPECT_THAT(out.list, Contains("1 断面計算しました。"));
}

TEST_F(SectionCalculationTest, SortedByDistanceAndMarkerValuesMissing)
{
    observations(df::kRiverHandFile, trStation("No.1"));
    // Without marker interval and right pile height the measured ones are used.
    const auto out = run({marker("No.1", 0, 0)}, 2, 2);
    ASSERT_EQ(out.abort, 0);
    EXPECT_THAT(lines("RivsectionKekka.sav"),
                ElementsAre("一級河川", "No.1         ,  1200.000,   10.350,   10.350,    0.000,2024.05.12",
                            "16,    20.000,    10.350", " 2,    25.000,    10.200", " 1,    25.000,    10.350",
                            " 0,    35.000,    10.350", " 2,    75.000,    10.150", "18,    75.000,    10.350",
                            "99,          ,", ",,,,,,,,,** END **"));
    EXPECT_DOUBLE_EQ(records_.at(1).PileSpacing, 75);
    EXPECT_NEAR(records_.at(1).RightPileHead, 10.35, 1e-9);
    const Lines seido = lines(kSeidoFile);
    EXPECT_THAT(seido[4], HasSubstr("精度区分：山地"));
    // Marker values missing: dashes, and no tolerance beside them.
    EXPECT_EQ(seido[7], std::string(12, ' ') + "No.1      " + "  " + "    --- " + "   " + "  50.000" + " " + "    --- " + " " +
                            std::string(8, ' ') + "      " + "   ---  " + "      " + "  10.350" + "  " + "    --- " + " " +
                            std::string(8, ' '));
}

TEST_F(SectionCalculationTest, MarkersWithoutObservationsAndStationsWithoutLeftPile)
{
    // The three stations take three paths: No.1 is in neither file, No.2 is found but has no left
    // pile to anchor it, and No.3 comes from the other observation file. Neither of the first two
    // stops the run, so abort stays 0.
    Lines blocks = trStation("No.2");
    blocks[3] = df::handTr4("A", "1.500", "");   // the instrument on another point: no LP
    observations(df::kRiverHandFile, blocks);
    Lines converted = trStation("No.3", "99/01/02");
    observations(df::kRiverFile, converted);
    const auto out = run({marker("No.1"), marker("No.2"), marker("No.3")});
    ASSERT_EQ(out.abort, 0);
    EXPECT_THAT(out.list, Contains(" No.1            データ無し"));
    EXPECT_THAT(out.list, Contains(" No.2      観測データに左岸杭無し　計算中止"));
    // The station without left pile used up record 1; No.3 is record 2, of 1999.
    ASSERT_EQ(records_.size(), 1u);
    EXPECT_EQ(records_.at(2).StationName, "No.3");
    EXPECT_EQ(records_.at(2).SurveyDate, "1999.01.02");
    EXPECT_THAT(lines(kSeidoFile), Contains(std::string(20, ' ') + "No.2      観測データに左岸杭無し　計算中止"));
}

TEST_F(SectionCalculationTest, RightPileNotObservedLeavesTheMeasuredColumnsMissing)
{
    Lines blocks = trStation("No.1");
    blocks.erase(blocks.begin() + 6);   // no right-bank pile
    observations(df::kRiverHandFile, blocks);
    const auto out = run({marker("No.1")});
    ASSERT_EQ(out.abort, 0);
    // The marker's 50.000 and 10.400 are there, so the tolerances 0.100 and 0.055 are still
    // printed; what needs the measured pile, its values and the differences, is dashes. The list
    // row then ends without a verdict.
    EXPECT_EQ(lines(kSeidoFile)[7], std::string(12, ' ') + "No.1      " + "  " + "  50.000" + "   " + "    --- " + " " +
                                        "    --- " + " " + "   0.100" + "      " + "  10.400" + "      " + "   ---  " +
                                        "  " + "    --- " + " " + "   0.055");
    EXPECT_THAT(out.list, Contains(" No.1          ---        ---      "));
}

TEST_F(SectionCalculationTest, ConvertedFileIsSearchedFirst)
{
    observations(df::kRiverFile, trStation("No.1", "2024/01/01"));
    observations(df::kRiverHandFile, trStation("No.1", "2024/06/30"));
    ASSERT_EQ(run({marker("No.1")}).abort, 0);
    EXPECT_EQ(records_.at(1).SurveyDate, "2024.01.01");
}

TEST_F(SectionCalculationTest, LevelSectionStartsWithThePileHeadThenItsGround)
{
    const auto c = conditions("L1", "2024/07/01");
    // The line of sight is the left head plus the back-sight, 10.350 + 1.300 = 11.650, and each
    // height is that less the reading: 11.650 - 1.450 = 10.200 for the left ground, 11.650 - 2.300
    // = 9.350 for A, then 10.150 and 10.400 for the right ground and head. The right pile lies at
    // 25 + 40 = 65; its head row has no distance and shares that of the ground row.
    observations(df::kRiverHandFile,
                 {df::handTr1("Le1", c), df::handLe2(c), "Le3,",
                  // Back-sight 1.300 on the left pile's head; its ground reads 1.450.
                  row("Le4", "LP", "", "1.300", "", ""),
                  row("LeR", "LPG", "", "", "1.450", ""),
                  row("LeR", "A", "10.000", "", "2.300", ""),
                  row("LeR", "RPG", "40.000", "", "1.500", ""),
                  row("LeR", "RPT", "", "", "1.250", ""),
                  df::separator("LeE", 59)});
    const auto out = run({marker("L1", 0, 0)});
    ASSERT_EQ(out.abort, 0) << (out.error ? out.error->description() : "");
    EXPECT_THAT(lines("RivsectionKekka.sav"),
                ElementsAre("一級河川", "L1           ,  1200.000,   10.350,   10.400,    0.000,2024.07.01",
                            " 2,    25.000,    10.200", " 1,    25.000,    10.350", " 0,    35.000,     9.350",
                            " 2,    65.000,    10.150", "18,    65.000,    10.400", "99,          ,",
                            ",,,,,,,,,** END **"));
    EXPECT_NEAR(records_.at(1).LeftPileGround, 10.2, 1e-9);
    EXPECT_DOUBLE_EQ(records_.at(1).PileSpacing, 65);
}

TEST_F(SectionCalculationTest, ResultsTableSectionKeepsItsValues)
{
    observations(df::kRiverHandFile, xyStation("X1"));
    ASSERT_EQ(run({marker("X1", 0, 0)}).abort, 0);
    EXPECT_THAT(lines("RivsectionKekka.sav"),
                ElementsAre("一級河川", "X1           ,  1200.000,   10.350,   10.350,    0.000,2023.10.01",
                            " 2,    25.000,    10.200", " 1,    25.000,    10.350", "16,    30.000,     9.000",
                            " 2,    75.000,    10.150", "18,    75.000,    10.350", "99,          ,",
                            ",,,,,,,,,** END **"));
}

TEST_F(SectionCalculationTest, UnknownRecordKindStopsTheRunNamingTheStation)
{
    Lines a = trStation("No.1");
    Lines b = trStation("No.2");
    // The tag starts like the total-station records but its last letter is no known kind. It sits
    // in the second station so that the first has already been calculated when the run stops.
    b[5] = row("TrX", "1", "1.500", "90.0000", "10.000", "");
    a.insert(a.end(), b.begin(), b.end());
    observations(df::kRiverHandFile, a);
    const auto out = run({marker("No.1"), marker("No.2")});
    EXPECT_EQ(out.abort, 1);
    ASSERT_TRUE(out.notice);
    EXPECT_EQ(out.notice->title, "エラー");
    EXPECT_EQ(out.notice->text, "測点名：[ No.2 ] データエラー  計算結果を参照してください。");
    EXPECT_THAT(out.list, Contains(" 測点[ No.2 ] データの並びがおかしい"));
    // The first station was handed on, but no output is written: a stopped run makes no
    // cut results file.
    EXPECT_EQ(records_.size(), 1u);
    for (const char* f : {"RivsectionKekka.sav", "RivsectionSyubo.txt", "RivsectionKyorihyoSeido.sei"})
        EXPECT_FALSE(std::filesystem::exists(temp_ / f)) << f;
}

TEST_F(SectionCalculationTest, UnknownInstrumentPointIsADataError)
{
    Lines a = trStation("No.1");
    a.insert(a.begin() + 6, df::handTr4("Q", "1.500", ""));
    observations(df::kRiverHandFile, a);
    const auto out = run({marker("No.1")});
    EXPECT_EQ(out.abort, 1);
    EXPECT_THAT(out.list, Contains(" 測点[ No.1 ] の器械点[ Q ]が"));
}

TEST_F(SectionCalculationTest, StationOfMoreThan800LinesStopsBeforeItsHeader)
{
    Lines a = trStation("No.1");
    Lines shots;
    // 400 sight piles of two lines each, half on each side.
    for (int i = 0; i < 400; ++i)
        shots.push_back(row(i < 200 ? "TrR" : "TrL", "1K", "1.500", "90.0000", "1.000", "0.100"));
    a.insert(a.begin() + 6, shots.begin(), shots.end());
    observations(df::kRiverHandFile, a);
    const auto out = run({marker("No.1")});
    EXPECT_EQ(out.abort, 1);
    ASSERT_TRUE(out.notice);
    EXPECT_THAT(out.notice->text, HasSubstr("No.1"));
    EXPECT_FALSE(std::filesystem::exists(temp_ / "RivsectionKekka.sav"));
    EXPECT_TRUE(records_.empty());
}

TEST_F(SectionCalculationTest, FieldBookPagesAndCheckTablePages)
{
    Lines blocks;
    std::vector<Marker> markers;
    // 46 is one more than the 45 rows a page of the check table holds, the smallest number that
    // starts a second page.
    for (int i = 1; i <= 46; ++i) {
        const std::string n = "X" + std::to_string(i);
        const Lines s = xyStation(n);
        blocks.insert(blocks.end(), s.begin(), s.end());
        markers.push_back(marker(n));
    }
    observations(df::kRiverHandFile, blocks);
    // The page set for the site numbers the field book alone: that starts at 5 while the check
    // table starts at 1.
    site::gs().PageNo = 5;
    ASSERT_EQ(run(markers).abort, 0);
    const Lines seido = lines(kSeidoFile);
    EXPECT_EQ(seido[1], std::string(100, ' ') + "Page   1");
    // 45 rows, then a form feed and the head of page 2 before the 46th station.
    const auto page2 = std::find(seido.begin(), seido.end(), "\f" + std::string(100, ' ') + "Page   2");
    // The search result is asserted before it is read past. The page line of page 1 is at index 1
    // and its first station at index 7, the same distance of 6 used here for page 2.
    ASSERT_NE(page2, seido.end());
    EXPECT_THAT(*(page2 + 6), HasSubstr("X46"));
    const Lines book = lines(kSyuboFile);
    EXPECT_EQ(book[1], std::string(100, ' ') + "Page   5");
    EXPECT_THAT(book, Contains("          測点名 [ X1         ]  追加距離 =  1200.000    左岸横断距離 =   25.000"
                               "        杭間距離 =   50.000"));
    EXPECT_THAT(book, Contains(std::string(16, ' ') + "左岸杭       " + std::string(37, ' ') + "  25.000" + "    " + "  10.200   "));
    EXPECT_THAT(book, Contains(std::string(75, ' ') + "TH=  10.350"));
}

std::string fileText(const Lines& blocks)
{
    // The same layout as observations() writes, but as CP932 bytes with CR LF, so that the file
    // can be damaged byte by byte, line ends included.
    Lines lines = header();
    lines.insert(lines.end(), blocks.begin(), blocks.end());
    lines.emplace_back(df::kEndLine);
    std::string bytes;
    for (const std::string& l : lines)
        bytes += text::toCp932(l) + "\r\n";
    return bytes;
}

TEST_F(SectionCalculationTest, DamagedObservationFilesReadOrRaise)
{
    Lines blocks = trStation("No.1");
    const Lines xy = xyStation("X1");
    blocks.insert(blocks.end(), xy.begin(), xy.end());
    const auto file = temp_ / df::kRiverHandFile;
    // Folds what was read into one string, so that a reading can be compared as a whole: kind,
    // station, number of records and some values of each record. If nothing was read the string is
    // empty.
    const auto read = [&] {
        std::string summary;
        const auto observed = route::readObservationFile(temp_.path(), df::kRiverHandFile);
        if (!observed)
            return summary;
        for (const char* name : {"No.1", "X1"})
            if (const auto b = FindStationBlock(*observed, name)) {
                summary += b->kind + b->station + ":" + std::to_string(b->records.size()) + ";";
                for (const Record& r : b->records)
                    summary += r.tag + r.name + text::writeNumber(r.v1) + "/" + text::writeNumber(r.v3) + ";";
            }
        return summary;
    };
    testing_support::expectTextReaderSound(file, fileText(blocks), read);
    testing_support::expectRowsRefusedNamingTheLine(file, fileText(blocks), read, "End");
    // The whole calculation on each damaged shape: a list or a stop, never a crash.
    for (const auto& c : testing_support::hostileCases(fileText(blocks))) {
        SCOPED_TRACE(c.name);
        // The case before may have left a folder or a file in this place; remove_all clears
        // either, and a path that does not exist is no error.
        std::filesystem::remove_all(file);
        if (c.folder)
            std::filesystem::create_directories(file);
        else
            testing_support::putBytes(file, c.bytes);
        const auto out = run({marker("No.1"), marker("X1")});
        // A stop has its box, or a list that says no station was calculated.
        const bool nothing = std::find(out.list.begin(), out.list.end(), "0 断面計算しました。") != out.list.end();
        // Holds both ways: a stop must say why, and a run that went through must carry no error or
        // notice and have calculated at least one station.
        EXPECT_EQ(out.abort != 0, out.error.has_value() || out.notice.has_value() || nothing);
        // These two shapes are intact, so both stations must be calculated; without this check a
        // run that refused each case would pass.
        if (c.name == "unchanged" || c.name == "LF line ends") {
            EXPECT_THAT(out.list, Contains("2 断面計算しました。"));
        }
    }
}

TEST(CheckTable, TolerancesCutToMillimetres)
{
    // The distance tolerances fit the interval over 500 in class 1, as 55.5 / 500 = 0.111 and
    // 500.5 / 500 = 1.001, and over 300 in class 2, where 100 / 300 = 0.3333 is cut to 0.333.
    const struct {
        double interval;
        int cls;
        double distance, height;
    } cases[] = {
        {100, 1, 0.2, 0.07}, {100, 2, 0.333, 0.2}, {55.5, 1, 0.111, 0.057}, {500.5, 1, 1.001, 0.131},
    };
    for (const auto& c : cases) {
        const Tolerances t = CheckTolerances(c.interval, c.cls);
        EXPECT_NEAR(t.distance, c.distance, 1e-12) << c.interval;
        EXPECT_NEAR(t.height, c.height, 1e-12) << c.interval;
    }
}

TEST(CheckTable, MissingMarkerHeightJudgesOnDistanceAlone)
{
    // The difference 100.25 - 100 = 0.250 is over the 0.200 allowed, which alone gives the ×. The
    // marker height 0 counts as missing: its difference is dashes and its tolerance blank, though
    // 10.500 was measured.
    const CheckLines c = CheckRow("No.7", 100, 100.25, 0, 10.5, 1);
    EXPECT_EQ(c.table, std::string(12, ' ') + "No.7      " + "  " + " 100.000" + "   " + " 100.250" + " " + "   0.250" + " " +
                           "   0.200" + "      " + "   ---  " + "      " + "  10.500" + "  " + "    --- " + " " + "        ");
    EXPECT_EQ(c.list, " No.7         0.250       ---      ×");
}

TEST(PointNames, Classes)
{
    // The prefix drops the G or T of a bank pile, as LPG gives LP, but RWPG and XWPT keep theirs,
    // and 12K3 gives the digits before the K. XWPT is the one case with an earlier class, 6, and
    // is given that class again.
    const struct {
        const char* name;
        int previous, cls;
        const char* prefix;
    } cases[] = {
        {"LP", 0, 1, "LP"},    {"LPG", 0, 1, "LP"},  {"RPT", 0, 4, "RP"},     {"*TP1", 0, 3, "*TP1"},
        {"LWP", 0, 5, "LWP"},  {"RWPG", 0, 6, "RWPG"}, {"XWPT", 6, 6, "XWPT"}, {"12K3", 0, 2, "12"},
        {"A", 0, 0, "A"},
    };
    for (const auto& c : cases) {
        std::string prefix;
        EXPECT_EQ(ClassifyPointName(c.name, c.previous, prefix), c.cls) << c.name;
        EXPECT_EQ(prefix, c.prefix) << c.name;
    }
}

}  // namespace
}  // namespace zv::rivsection::bas_RivsectionKeisan
