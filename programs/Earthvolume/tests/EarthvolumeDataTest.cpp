// The entry data file: the lines the entry window writes, their reading back into
// stations, blocks and section values (damaged files included), and the station list
// taken from the centreline records.
#include "EarthvolumeFixture.h"
#include "HostileFiles.h"
#include "route/AxialineResults.h"
#include "text/Cp932.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <gmock/gmock.h>

namespace zv::earthvolume::tests {
namespace {

using ::testing::ElementsAre;

// Pins the complete text of each kind of line, padding included, because the columns are fixed: 10
// for a value and 30 for a work item.
TEST(EarthvolumeDataLines, LayoutOfEveryLine)
{
    EXPECT_EQ(lines::banner(), "           ※※  土量計算データ作成  ※※       [ EarthvolumeData.dat ]");
    EXPECT_EQ(lines::workName("市道改良"), "作業名 ： 市道改良");
    EXPECT_EQ(lines::separator(), std::string(75, '='));
    EXPECT_EQ(lines::station("NO.12+5.50", "245.5", "0.00", "120.00", "0.00"),
              "S,測点=,NO.12+5.50,TD=,245.5     ,L=,0.00      ,R=,120.00    ,A=,0.00      ");
    // Long texts are cut to 10 columns, a double-width character never halved.
    EXPECT_EQ(lines::station("NO.１２３４５", "1234567890123", "", "", ""),
              "S,測点=,NO.１２３ ,TD=,1234567890,L=,          ,R=,          ,A=,          ");
    // The item is padded to 30 columns, a double-width character counting as two: "C  機械掘削" takes
    // 3 + 8 = 11, which leaves 19 blanks.
    EXPECT_EQ(lines::blockHead(EntryKind::Area, "C  機械掘削"), "K,　　断面積,　図心位置, ---, C  機械掘削" + std::string(19, ' ') + " ,数値データ");
    // Outer blanks of the item are dropped before padding: "W5 表層工" takes 9 columns, so 21 blanks
    // follow.
    EXPECT_EQ(lines::blockHead(EntryKind::Width, " W5 表層工 "), "K,　　　幅　,　図心位置, ---, W5 表層工" + std::string(21, ' ') + " ,数値データ");
    EXPECT_EQ(lines::blockHead(EntryKind::SlopeLength, "L1 切土法面整形"), "K,　　法　長,　図心位置, ---, L1 切土法面整形" + std::string(15, ' ') + " ,数値データ");
    // The three coordinate kinds share one heading, so the heading alone does not tell them apart;
    // the item's letter does.
    for (EntryKind k : {EntryKind::Polygon, EntryKind::TwoDistances, EntryKind::TwoPoints})
        EXPECT_EQ(lines::blockHead(k, "B  路床盛土"), "K,　　距　離,　　標　高, ---, B  路床盛土" + std::string(19, ' ') + " ,座標データ");
    // Typed numbers are rounded to two decimals, 12.345 to 12.35, and an empty centroid becomes
    // 0.00.
    EXPECT_EQ(lines::numbersLine("12.345", ""), "D,     12.35,      0.00,");
    // Text that does not begin with a number counts as 0, and "-3.5m" gives its leading number.
    EXPECT_EQ(lines::numbersLine("abc", "-3.5m"), "D,      0.00,     -3.50,");
    // Grid cells keep their text as it stands: it is right-aligned in 10 columns and cut there,
    // not rounded or reformatted.
    EXPECT_EQ(lines::cellsLine("-5.000", "12345678901.5"), "D,    -5.000,1234567890,");
    // A distance has no elevation, so the second column stays blank instead of holding 0.00.
    EXPECT_EQ(lines::distanceLine("-3"), "D,     -3.00,          ,");
    // A D line with both columns blank ends a polygon. A corner at 0,0 is written with its zeros
    // and so stays distinct from this end mark.
    EXPECT_EQ(lines::polygonEnd(), "D,          ,          ,");
    EXPECT_EQ(lines::stationEnd(), "K,          ,          ,,,");
    EXPECT_THAT(lines::dataEnd(), ElementsAre("K,          ,          ,,,", std::string(75, '='), "S,,,,,,,,,,** DATA END **,"));
}

// The first letter of the item and the input mode together choose the kind; the third argument is
// the kind in force before, which matters when the letter is unknown.
TEST(EarthvolumeDataLines, EntryKindByLetterAndMode)
{
    struct Case {
        const char* item;
        EntryKind numbers, coordinates;
    };
    const Case cases[] = {
        {"C2 片切り掘削", EntryKind::Area, EntryKind::Polygon},
        {"B1 路体盛土", EntryKind::Area, EntryKind::Polygon},
        {"T  基面整正", EntryKind::Width, EntryKind::TwoDistances},
        {"W9 歩道表層工", EntryKind::Width, EntryKind::TwoDistances},
        {"L2 ﾌﾞﾛｯｸ積裏法面整形", EntryKind::SlopeLength, EntryKind::TwoPoints},
        {"c  小文字", EntryKind::Width, EntryKind::TwoDistances},  // unknown: unchanged
    };
    for (const Case& c : cases) {
        // The earlier kinds passed in are Width and TwoDistances, so the row with the lower-case
        // "c" shows them coming back unchanged, while the capital letters override them.
        EXPECT_EQ(entryKindFor(c.item, false, EntryKind::Width), c.numbers) << c.item;
        EXPECT_EQ(entryKindFor(c.item, true, EntryKind::TwoDistances), c.coordinates) << c.item;
    }
    // An unknown letter with no entry kind of its mode yet takes the area layout.
    EXPECT_EQ(entryKindFor("X  その他", false, EntryKind::None), EntryKind::Area);
    EXPECT_EQ(entryKindFor("X  その他", true, EntryKind::Width), EntryKind::Polygon);
    EXPECT_EQ(workItemChoices().size(), 22u);
    // The list of 22 includes an empty entry at index 10, so code walking the choices has to
    // expect a blank item.
    EXPECT_EQ(workItemChoices()[10], "");
}

class EarthvolumeDataFile : public EarthvolumeTest {};

// Each entry goes through the file and back, so the values checked are those derived from the
// written text rather than from numbers in memory.
TEST_F(EarthvolumeDataFile, SectionValuesOfCoordinateEntries)
{
    struct Case {
        const char* what;
        Entry entry;
        bool absent;
        double value, e;
    };
    // The expected values follow from the geometry. The rectangle is 10 wide and 2 high, hence 20.
    // The triangle has 4 × 3 / 2 = 6 and its centroid at (0 + 4 + 0) / 3. The width is 4 - (-3) =
    // 7 with its middle at 0.5; entered the other way round it keeps its sign as -7. The slope is
    // the root of 3² + 4², hence 5, with its middle at (2 + 5) / 2 = 3.5. Two polygon points
    // enclose nothing, so the block is marked absent.
    const Case cases[] = {
        {"rectangle", {"C  機械掘削", EntryKind::Polygon, {"-5", "1", "5", "1", "5", "-1", "-5", "-1"}}, false, 20.0, 0.0},
        // A point on the centreline at elevation 0 is a corner, not the end of the list.
        {"triangle through 0,0", {"B  路床盛土", EntryKind::Polygon, {"0", "0", "4", "0", "0", "-3"}}, false, 6.0, 4.0 / 3},
        {"two points", {"C  機械掘削", EntryKind::Polygon, {"1", "1", "2", "2"}}, true, 0, 0},
        {"width", {"W  不陸整正", EntryKind::TwoDistances, {"-3", "4"}}, false, 7.0, 0.5},
        {"width entered right to left", {"T  基面整正", EntryKind::TwoDistances, {"4", "-3"}}, false, -7.0, 0.5},
        {"slope", {"L  盛土法面整形", EntryKind::TwoPoints, {"2", "10", "5", "14"}}, false, 5.0, 3.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeData({{"NO.0", "0", "0.00", "0.00", "0.00", {c.entry}}});
        const EntryData d = readEntryData(folder() / kDataFile);
        // Fatal checks here, because the next lines index the first station and its first block.
        ASSERT_EQ(d.stations.size(), 1u);
        ASSERT_EQ(d.stations[0].blocks.size(), 1u);
        const Block& b = d.stations[0].blocks[0];
        EXPECT_TRUE(b.coordinates);
        EXPECT_EQ(b.absent, c.absent);
        EXPECT_NEAR(b.value, c.value, 1e-9);
        EXPECT_NEAR(b.e, c.e, 1e-9);
    }
}

// Two stations share one item and each has one of its own, which shows how names are gathered over
// the whole file.
TEST_F(EarthvolumeDataFile, StationsBlocksAndItemOrder)
{
    writeData({{"NO.0", "0", "0.00", "0.00", "0.00", {area("B  路床盛土", 3, -2.5), area("C  機械掘削", 1)}},
               {"NO.1", "20.5", "12.00", "-150.00", "60.00", {area("C  機械掘削", 2), area("W  不陸整正", 4)}}});
    const EntryData d = readEntryData(folder() / kDataFile);
    EXPECT_FALSE(d.dataError);
    // Names are kept in the order of their first appearance, and the second C entry adds nothing
    // to the list.
    EXPECT_THAT(d.itemNames, ElementsAre("B  路床盛土", "C  機械掘削", "W  不陸整正"));
    ASSERT_EQ(d.stations.size(), 2u);
    EXPECT_EQ(d.stations[1].name, "NO.1");
    EXPECT_EQ(d.stations[1].TD, 20.5);
    EXPECT_EQ(d.stations[1].L, 12);
    // The file reader keeps the sign of the radius, whereas the station list taken from the
    // centreline drops it.
    EXPECT_EQ(d.stations[1].R, -150);
    EXPECT_EQ(d.stations[1].A, 60);
    // A station counts as closed through the K line that ends it; for the last station that line
    // comes with the data end.
    EXPECT_TRUE(d.stations[0].closed && d.stations[1].closed);
    EXPECT_EQ(d.stations[0].blocks[0].value, 3);
    EXPECT_EQ(d.stations[0].blocks[0].e, -2.5);
}

TEST_F(EarthvolumeDataFile, DamagedFilesReadOrRaise)
{
    std::string good;
    for (const std::string& l : entryFile({{"NO.0", "0", "0.00", "0.00", "0.00",
                                            {area("C  機械掘削", 10), {"B  路床盛土", EntryKind::Polygon, {"-5", "1", "5", "1", "0", "-2"}}}},
                                           {"NO.1", "20", "0.00", "100.00", "0.00", {area("C  機械掘削", 14, -3)}}}))
        good += text::toCp932(l) + "\r\n";
    // Turns everything the reader delivers into one string, the data error and its station
    // included, so that two readings can be compared as a whole.
    const auto read = [&] {
        const EntryData d = readEntryData(folder() / kDataFile);
        std::string s = d.dataError ? "error at " + d.errorStation : "whole";
        for (const Station& st : d.stations) {
            s += "|" + st.name + "," + std::to_string(st.TD) + "," + std::to_string(st.L) + "," +
                 std::to_string(st.R) + "," + std::to_string(st.A);
            for (const Block& b : st.blocks)
                s += "|" + st.name + "," + b.name + "," + std::to_string(b.value) + "," + std::to_string(b.e);
        }
        return s;
    };
    testing_support::expectTextReaderSound(folder() / kDataFile, good, read, true);
    // A row cut short, a line added after the heading, a number with letters after it:
    // refused naming the file and line, never a data error that names no station.
    testing_support::expectRowsRefusedNamingTheLine(folder() / kDataFile, good, read);
}

// The polygon of a section holds 100 points and a file 50 work items: one more is refused
// naming the file, the line and the limit, not with a bare subscript error.
TEST_F(EarthvolumeDataFile, APolygonOrAWorkItemPastItsLimitIsRefusedNamingTheLineAndTheLimit)
{
    // Gives each point a distance and an elevation that are numbers, so no row is blank and the
    // polygon cannot end before the wanted count. Distances alternate in sign and elevations run
    // through -1, 0 and 1.
    const auto polygonOf = [](int points) {
        std::vector<std::string> values;
        for (int i = 0; i < points; ++i) {
            values.push_back(std::to_string(i % 2 == 0 ? i : -i));
            values.push_back(std::to_string(i % 3 - 1));
        }
        return Entry{"C  機械掘削", EntryKind::Polygon, values};
    };
    // Exactly 100 points must still be read; this fixes the limit from below before 101 are tried.
    writeData({{"NO.0", "0", "0.00", "0.00", "0.00", {polygonOf(100)}}});
    ASSERT_EQ(readEntryData(folder() / kDataFile).stations.size(), 1u);

    writeData({{"NO.0", "0", "0.00", "0.00", "0.00", {polygonOf(101)}}});
    const std::vector<std::string> lines = text::readLines(folder() / kDataFile);
    std::size_t last = 0;   // the 101st D line, from 1
    // The counter rises just on lines starting with "D,", so it equals 101 once, at the first
    // point too many. The blank D line closing the polygon is the 102nd and must not be the one
    // named.
    for (std::size_t i = 0, d = 0; i < lines.size(); ++i)
        if (lines[i].rfind("D,", 0) == 0 && ++d == 101)
            last = i + 1;
    ASSERT_GT(last, 0u);
    try {
        readEntryData(folder() / kDataFile);
        // Without this the test would pass if the reader accepted the file and threw nothing.
        ADD_FAILURE() << "read without a word";
    } catch (const text::RuntimeError& e) {
        EXPECT_EQ(e.number(), text::err::Subscript);
        EXPECT_EQ(e.description(), "EarthvolumeData.dat の " + std::to_string(last) +
                                       " 行目を読めません。（測点 NO.0 の C  機械掘削 の断面の点は 100 点までです）");
    }

    std::vector<Entry> items;
    // The number in the name keeps the 51 items distinct; a repeated name would count once and
    // never reach the limit.
    for (int i = 0; i < 51; ++i)
        items.push_back(area("W" + std::to_string(i) + " 幅", 1));
    writeData({{"NO.0", "0", "0.00", "0.00", "0.00", items}});
    try {
        readEntryData(folder() / kDataFile);
        ADD_FAILURE() << "read without a word";
    } catch (const text::RuntimeError& e) {
        EXPECT_EQ(e.number(), text::err::Subscript);
        EXPECT_THAT(e.description(), ::testing::HasSubstr("行目を読めません。（作業項目は 50 項目までです）"));
        EXPECT_THAT(e.description(), ::testing::StartsWith("EarthvolumeData.dat の "));
    }
}

// A file cut short (or holding a number that is not one) is refused at its line: read as
// whole it would lose the stations after the cut, or take a cut row's missing numbers as 0.
TEST_F(EarthvolumeDataFile, CutAndNonFiniteFilesAreRefusedNamingTheLine)
{
    const std::vector<std::string> whole = entryFile({{"NO.0", "0", "0.00", "0.00", "0.00", {area("C  機械掘削", 10)}},
                                                      {"NO.1", "20", "0.00", "100.00", "0.00", {area("C  機械掘削", 14)}}});
    // Returns the index from 0 of the first line with this beginning, or whole.size() when there
    // is none, which the ASSERT_LT below turns into a failure before the index is used.
    const auto lineOf = [&](const std::string& start, std::size_t from = 0) {
        for (std::size_t i = from; i < whole.size(); ++i)
            if (whole[i].rfind(start, 0) == 0)
                return i;
        return whole.size();
    };
    const std::size_t s1 = lineOf("S,測点=,NO.1");
    // The search starts at NO.1's station line; from the top it would find the area row of NO.0.
    const std::size_t d1 = lineOf("D,", s1);
    ASSERT_LT(d1, whole.size());
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        std::size_t line;   // the line named, from 1
        int error = text::err::TypeMismatch;
    };
    // Keeps the lines before the given index and puts the broken piece in place of that line.
    // Index d1 is therefore line d1 + 1 of the file, the number the cases expect.
    auto cutAt = [&](std::size_t line, const std::string& last) {
        std::vector<std::string> l(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(line));
        l.push_back(last);
        return l;
    };
    // Replaces one whole line and leaves the count unchanged, so the lines after it keep their
    // numbers.
    auto with = [&](std::size_t line, const std::string& text) {
        std::vector<std::string> l = whole;
        l[line] = text;
        return l;
    };
    // The file without a data end has d1 + 1 lines, and the reader stops at the next one it needs,
    // d1 + 2, with the past-end error instead of a type mismatch. The inserted blank line also
    // becomes line d1 + 2. The value 1e309 is written as a proper number but exceeds the range of
    // a double.
    const Case cases[] = {
        {"cut right after the S of NO.1", cutAt(s1, "S,測点"), s1 + 1},
        {"cut inside NO.1's area", cutAt(d1, "D,     1"), d1 + 1},
        {"cut after NO.1's block, no data end", std::vector<std::string>(whole.begin(), whole.begin() + d1 + 1), d1 + 2,
         text::err::InputPastEnd},
        {"area NaN", with(d1, "D,       NaN,      0.00,"), d1 + 1},
        {"centroid 1.#QNAN", with(d1, "D,     14.00,   1.#QNAN,"), d1 + 1},
        {"added distance -Infinity", with(s1, "S,測点=,NO.1      ,TD=,-Infinity ,L=,0.00      ,R=,100.00    ,A=,0.00      "), s1 + 1},
        {"area 1e309", with(d1, "D,     1e309,      0.00,"), d1 + 1},
        // Once a data error naming the station NO.0, now the file and the line.
        {"NO.1's area row with tabs for its commas", with(d1, "D\t     14.00\t      0.00\t"), d1 + 1},
        {"NO.1's area row with a blank for its first comma", with(d1, "D      14.00,      0.00,"), d1 + 1},
        {"a blank line after NO.1's area row",
         [&] {
             std::vector<std::string> l = whole;
             l.insert(l.begin() + static_cast<std::ptrdiff_t>(d1) + 1, "");
             return l;
         }(),
         d1 + 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeLines(kDataFile, c.lines);
        testing_support::expectRefusedNamingLine([&] { readEntryData(folder() / kDataFile); },
                                                 "EarthvolumeData.dat", c.line, "", c.error);
    }
}

// Eight of the eleven records are listed. IP.1, the width stake and the plus stake lying on KA-1
// are left out, and IP.1 does not lend its name either: the record after it gets a blank one.
TEST(EarthvolumeStations, ListFromTheCentrelineRecords)
{
    const std::vector<route::AxialineRecord> records{
        centrelineRecord(0, "IP.1", 0),
        centrelineRecord(4, "", 0),                    // before any named point: no name
        centrelineRecord(5, "BP", 0),
        centrelineRecord(1, "NO.5", 100),
        centrelineRecord(3, "", 100),                  // width stakes are not listed
        centrelineRecord(2, "+10.00", 110),
        centrelineRecord(14, "KA-1", 120.004, 0, 60, 0),
        centrelineRecord(2, "+20.00", 120.004),        // the plus stake on the main point: not listed
        centrelineRecord(4, "", 125, -360, 60, 5),     // repeats the main point's name
        centrelineRecord(11, "BC", 130.456, -180.004, 60, 20, 55, 21),
        centrelineRecord(9, "EP", 150),
    };
    const auto list = LoadCentrelinePoints(records);
    std::vector<std::string> names;
    for (const auto& s : list)
        names.push_back(s.name);
    // Names are padded to 10 columns. A plus stake is joined to the last numbered stake, "NO.5"
    // and "+10.00", while a record without a name takes that of the main point before it.
    EXPECT_THAT(names, ElementsAre("          ", "BP        ", "NO.5      ", "NO.5+10.00", "KA-1      ", "KA-1      ",
                                   "BC        ", "EP        "));
    // Must hold before the entries are indexed below.
    ASSERT_EQ(list.size(), 8u);
    // Left-hand radii are listed without their sign; the longer of the two spirals.
    EXPECT_EQ(list[6].TD, 130.46);
    // The record's -180.004 loses its sign and is rounded to two decimals, as 130.456 becomes
    // 130.46 for the distance.
    EXPECT_EQ(list[6].R, 180.0);
    // The record holds A 60 with L 20 and A 55 with L 21; the expected A is the first spiral's and
    // the expected L the second's.
    EXPECT_EQ(list[6].A, 60.0);
    EXPECT_EQ(list[6].L, 21.0);
    EXPECT_EQ(list[5].R, 360.0);
}

}  // namespace
}  // namespace zv::earthvolume::tests
