// The rows of the JACIC exchange files: number and date forms, item order, no quotes, no
// comma at a line's end, and the structure rows of each kind.
#include "HostileFiles.h"
#include "river/JacicFiles.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/Cp932.h"
#include "text/RuntimeError.h"

#include <gtest/gtest.h>
#include <string>

namespace zv::river::jacic {
namespace {

TEST(JacicNumbers, MeasuredValuesHaveThreeDecimalsRoundedAwayFromZeroWithoutBlanks)
{
    struct Case {
        double value;
        int width;
        const char* text;
    };
    const Case cases[] = {
        {12.3456, 10, "12.346"},   {-0.5, 10, "-0.500"},        {0, 10, "0.000"},
        {0.0005, 10, "0.001"},     {0.00049, 10, "0.000"},      {2.9996, 10, "3.000"},
        {-1.5, 10, "-1.500"},      {-0.0005, 10, "-0.001"},     {1234567.5, 10, "1234567.50"},
        {1234567.5, 12, "1234567.500"},   // the bank added distances have room for it
    };
    // The two texts are the same for each case, so the result varies with value and width alone;
    // the message prints both to identify the failing case.
    for (const Case& c : cases)
        EXPECT_EQ(measuredValue(c.value, c.width, "測点「No.1」", "左岸杭高"), c.text) << c.value << " at " << c.width;
}

// These functions take no width: "-12345678.250" comes out with all its thirteen characters, where
// a measured value of width 10 would lose its end.
TEST(JacicNumbers, StructureValuesAreNeverGroupedOrCut)
{
    EXPECT_EQ(structureValue(1234.5), "1234.500");
    EXPECT_EQ(structureValue(-12345678.25), "-12345678.250");
    EXPECT_EQ(structureValue(0.8), "0.800");
    // A whole count is written without decimals, but a fraction is kept as it is and not rounded
    // to a whole number.
    EXPECT_EQ(pierCount(3), "3");
    EXPECT_EQ(pierCount(2.5), "2.5");
    EXPECT_EQ(pierCount(0), "0");
}

TEST(JacicNumbers, DatesAreEightDigits)
{
    EXPECT_EQ(CompactDate("2018.12.02"), "20181202");
    // No date gives an empty item and not eight zeros, so the items after it keep their places in
    // the row.
    EXPECT_EQ(CompactDate(""), "");
}

// Rows are split at commas and have no quoting, so a comma inside a name would shift the items
// behind it. An empty text passes because it still holds its place between two commas.
TEST(JacicNames, OnlyTextsWithoutCommaOrQuoteAreItems)
{
    EXPECT_TRUE(isPlainItem("天竜川"));
    EXPECT_TRUE(isPlainItem(""));
    EXPECT_FALSE(isPlainItem("A,B"));
    EXPECT_FALSE(isPlainItem("9\"x"));
}

TEST(JacicRows, FirstLinesCarryTheNamesAndAnEmptyWaterSystemStaysAnItem)
{
    // The empty middle name must leave two commas in a row; dropping it would move the river name
    // into the place of the water system.
    const RiverNames names{"8505050001", "", "天竜川"};
    EXPECT_EQ(baseFileFirstLine(names), "8505050001,,天竜川");
    // The flag picks the fourth item, true for 左岸 and false for 右岸; the three items before it are
    // the same as in the base file.
    EXPECT_EQ(bankFileFirstLine(names, true), "8505050001,,天竜川,左岸");
    EXPECT_EQ(bankFileFirstLine({"1", "天竜川水系", "天竜川"}, false), "1,天竜川水系,天竜川,右岸");
}

// The heights and distances all differ, so two items written in each other's place change the
// expected line. The left added distance, 123456.789, is ten characters long and must come out
// whole.
TEST(JacicRows, BaseRowHasTwelveItemsInOrder)
{
    BaseRow r;
    r.station = "No.1";
    r.distance = 200;
    r.leftPile = 10.1234;
    r.rightPile = 10.2;
    r.leftLevee = 11;
    r.rightLevee = 11.5;
    r.lowestBed = 2.35;
    r.meanBed = 3.14159;
    r.surveyDate = "2018.12.02";
    r.leftBankAdded = 123456.789;
    r.rightBankAdded = 0.5;
    r.planHighWater = 9.8765;
    EXPECT_EQ(WriteBaseRow(r), "No.1,200.000,10.123,10.200,11.000,11.500,2.350,3.142,20181202,123456.789,0.500,9.877");
}

TEST(JacicRows, SectionHeaderHasSixteenItemsAndPointRowsThree)
{
    SectionHeader h;
    h.station = "No.2";
    h.distance = 50.25;
    h.leftPile = 8;
    h.rightPile = 8.5;
    h.leftWaterEdge = 3;
    h.rightWaterEdge = 3.1;
    // The point count and the structure flag are written as plain integers, unlike the measured
    // values around them, which get three decimals.
    h.pointCount = 999;
    h.leftLeveeToe = 4;
    h.leftInland = 5;
    h.rightLeveeToe = 6;
    h.rightInland = 7;
    h.structureFlag = 2;
    h.surveyDate = "2019.01.31";
    // The three names close the row as items of their own: thirteen items up to the survey date
    // and these three make sixteen.
    h.names = {"8505050001", "天竜川水系", "天竜川"};
    EXPECT_EQ(WriteSectionHeader(h),
              "No.2,50.250,8.000,8.500,3.000,3.100,999,4.000,5.000,6.000,7.000,2,20190131,8505050001,天竜川水系,天竜川");
    // The station passed first does not appear in the row. The leading blank of the code " 2" is
    // dropped, and the two values are rounded like other measured values.
    EXPECT_EQ(WriteSectionPoint("No.1", " 2", -12.3456, 0.00049), "2,-12.346,0.000");
    EXPECT_EQ(WriteSectionPoint("No.1", "63", 0, 1), "63,0.000,1.000");
}

// The same index of `values` means something else for each kind. The left and right bank rows take
// values 0 and 1 for a bridge, 2 and 3 for a submersible bridge, and value 0 on both sides for a
// weir or a drop structure. The section row has an order of its own: for the weir it is 5, 0, 2,
// 3, 4, and value 1 (here 2) appears in none of the three rows.
TEST(JacicRows, StructureRowsTakeTheValuesOfTheirKind)
{
    struct Case {
        int16_t kind;
        // A shorter list leaves the rest of the seven values at zero.
        std::array<double, 7> values;
        const char* section;
        const char* left;
        const char* right;
    };
    // Values in the order of the structure file (see RiverStructure).
    const Case cases[] = {
        {Bridge, {5.1, 5.2, 0.8, 3}, "No.3,0.800,3", "No.3,No.2,12.500,5.100", "No.3,No.2R,7.250,5.200"},
        {Weir, {4.5, 2, 30, 1.5, 3, 1.25}, "No.3,1.250,4.500,30.000,1.500,3.000", "No.3,No.2,12.500,4.500",
         "No.3,No.2R,7.250,4.500"},
        {DropStructure, {4.4, 20, 0.75}, "No.3,0.750,20.000", "No.3,No.2,12.500,4.400", "No.3,No.2R,7.250,4.400"},
        {SubmersibleBridge, {0.6, 40, 5.1, 5.2, 1.5, 2.25, 4}, "No.3,1.500,2.250,0.600,40.000,4",
         "No.3,No.2,12.500,5.100", "No.3,No.2R,7.250,5.200"},
    };
    for (const Case& c : cases) {
        RiverStructure s;
        s.kind = c.kind;
        s.name = "No.3";
        // The markers carry blanks before and after the name; the bank rows must show them
        // trimmed, as "No.2" and "No.2R".
        s.leftMarker = " No.2      ";
        s.leftDistance = 12.5;
        s.rightMarker = "No.2R     ";
        s.rightDistance = 7.25;
        s.values = c.values;
        EXPECT_EQ(structureSectionRow("No.3", s), c.section) << c.kind;
        EXPECT_EQ(structureBankRow("No.3", s, true), c.left) << c.kind;
        EXPECT_EQ(structureBankRow("No.3", s, false), c.right) << c.kind;
    }
    // A kind outside the four gives an empty text from both functions, not a row with only names
    // in it.
    RiverStructure other;
    other.kind = 5;
    EXPECT_EQ(structureSectionRow("No.3", other), "");
    EXPECT_EQ(structureBankRow("No.3", other, true), "");
}

TEST(JacicBankFile, RowsReadBackAfterTheNamesLineAndARowOfOtherThanFourItemsIsRefusedWithItsLine)
{
    // One file covers several forms at once: a row made by the writer, an empty line that must not
    // count as a row, and a last row with a negative distance and no line end.
    testing_support::TempFolder folder;
    const auto file = folder / kLeftBankFile;
    RiverStructure bridge;
    bridge.kind = Bridge;
    bridge.leftMarker = "No.2L";
    bridge.leftDistance = 12.5;
    bridge.values = {5.1, 5.2};
    testing_support::putBytes(file, text::toCp932(bankFileFirstLine({"8505050001", "", "天竜川"}, true) + "\r\n" +
                                                  structureBankRow("天竜橋", bridge, true) + "\r\n\r\n" +
                                                  "第一堰,No.4L,-3.000,7.250"));
    const std::vector<BankRow> rows = readBankFile(file);
    // This must stop the test when it fails, since the lines below index into the rows.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].structure, "天竜橋");
    EXPECT_EQ(rows[0].marker, "No.2L");
    EXPECT_DOUBLE_EQ(rows[0].distance, 12.5);
    EXPECT_DOUBLE_EQ(rows[0].height, 5.1);
    EXPECT_DOUBLE_EQ(rows[1].distance, -3);

    for (const char* row : {"天竜橋,No.2L,12.500", "天竜橋,No.2L,12.500,5.100,1", "天竜橋,No.2L,十二,5.100"}) {
        SCOPED_TRACE(row);
        testing_support::putBytes(file, text::toCp932(std::string("8505050001,,天竜川,左岸\r\n第一堰,No.4L,3,7\r\n") + row + "\r\n"));
        testing_support::expectRefusedNamingLine([&] { readBankFile(file); }, kLeftBankFile, 3, "");
    }
}

}  // namespace
}  // namespace zv::river::jacic

namespace zv::river::jacic {
namespace {

// The description of the RuntimeError `f` raises ("" when none).
template <typename F>
std::string refusal(F&& f)
{
    // Only RuntimeError is turned into text; an exception of another type passes through and fails
    // the test that called.
    try {
        f();
    } catch (const text::RuntimeError& e) {
        return e.description();
    }
    // The empty text makes a missing refusal fail in the callers: they look for the message's
    // beginning at position 0, and an empty text does not contain it.
    return {};
}

// Builds a header that is whole in itself. `points` is only the number the header announces; the
// caller must append that many point rows, or pass 0 when another header follows directly.
SectionHeader header(const std::string& station, int points)
{
    SectionHeader h;
    h.station = station;
    h.leftPile = 11;
    h.rightPile = 11.5;
    h.pointCount = points;
    h.surveyDate = "2018.12.02";
    h.names = {"8505050001", "天竜川水系", "天竜川"};
    return h;
}

// A row cut short would read its missing heights as 0 and a station as having no points.
TEST(JacicRows, RowsCutShortAreRefusedNamingTheirLine)
{
    testing_support::TempFolder folder;
    BaseRow no0;
    no0.station = "No.0";
    no0.leftPile = 11;
    const std::string first = baseFileFirstLine({"8505050001", "天竜川水系", "天竜川"});
    const std::string h0 = WriteSectionHeader(header("No.0", 2));
    const struct {
        const char* what;
        const char* file;
        std::string text;
    } cases[] = {
        {"base row of two items", kBaseFile, first + "\r\n" + WriteBaseRow(no0) + "\r\nNo.1,200\r\n"},
        {"base row without its survey date", kBaseFile, first + "\r\n" + WriteBaseRow(no0) + "\r\nNo.1,200,0,0,0,0,0,0\r\n"},
        {"base distance 1.#QNAN", kBaseFile, first + "\r\n" + WriteBaseRow(no0) + "\r\nNo.1,1.#QNAN,0,0,0,0,0,0,20181202,0,0,0\r\n"},
        {"header cut after the pile heights", kSectionFile,
         WriteSectionHeader(header("No.9", 0)) + "\r\n" + WriteSectionHeader(header("No.8", 0)) + "\r\n" +
             "No.0,0.000,11.000,11.500" + "\r\n"},
        {"point row without its height", kSectionFile,
         WriteSectionHeader(header("No.9", 0)) + "\r\n" + h0 + "\r\n2,3.000\r\n" + WriteSectionPoint("No.1", "2", 1, 2) + "\r\n"},
        {"point row with its height empty", kSectionFile,
         WriteSectionHeader(header("No.9", 0)) + "\r\n" + h0 + "\r\n2,8.000,\r\n" + WriteSectionPoint("No.1", "2", 1, 2) + "\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto file = folder / c.file;
        testing_support::putBytes(file, text::toCp932(c.text));
        // Each file name needs its own reader; the base and section files have different rows.
        const std::string why = std::string(c.file) == kBaseFile ? refusal([&] { readBaseFile(file); })
                                                                 : refusal([&] { readSectionFile(file); });
        // `rfind` with position 0 tests whether the message begins with this text; what comes
        // after the file name and line number is left open.
        EXPECT_EQ(why.rfind(std::string(c.file) + " の 3 行目を読めません。", 0), 0u) << why;
    }
}

// A file cut inside the survey date of its last row ("…,8.370,2018") still has nine items,
// a whole row to the count: the date is what tells it apart. A date that is not eight
// digits of a day of the calendar is refused naming its line.
TEST(JacicRows, DatesOfAnotherFormAreRefusedNamingTheirLine)
{
    testing_support::TempFolder folder;
    const std::string first = "8505050001,天竜川水系,天竜川\r\n";
    const std::string no0 = "No.0,0.000,11.000,11.500,0,0,2.000,8.370,20181202,0.000,0.000,11.800\r\n";
    const struct {
        const char* what;
        std::string file;
        std::size_t line;
    } refused[] = {
        {"cut after four digits of the date", first + no0 + "No.1,200.000,12.000,12.500,0,0,2.000,8.370,2018", 3},
        {"cut after one digit", first + no0 + "No.1,200.000,12.000,12.500,0,0,2.000,8.370,2\r\n", 3},
        {"cut after seven digits", first + no0 + "No.1,200.000,12.000,12.500,0,0,2.000,8.370,2018120", 3},
        {"cut just after the comma", first + no0 + "No.1,200.000,12.000,12.500,0,0,2.000,8.370,", 3},
        {"the 30th of February", first + no0 + "No.1,200.000,12.000,12.500,0,0,0,0,20180230,352.000,348.000,11.800\r\n", 3},
        {"the 29th of February of 1900", first + "No.0,0,0,0,0,0,0,0,19000229\r\n", 2},
        {"month 13", first + no0 + "No.1,200.000,12.000,12.500,0,0,0,0,20181302,352.000,348.000,11.800\r\n", 3},
        {"a letter in the date", first + no0 + "No.1,200.000,12.000,12.500,0,0,0,0,2018120x,352.000,348.000,11.800\r\n", 3},
        {"a date with its points", first + "No.0,0,0,0,0,0,0,0,2018.12.02\r\n", 2},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        testing_support::putBytes(folder / kBaseFile, text::toCp932(c.file));
        const std::string why = refusal([&] { readBaseFile(folder / kBaseFile); });
        EXPECT_EQ(why.rfind(std::string(kBaseFile) + " の " + std::to_string(c.line) + " 行目を読めません。", 0), 0u) << why;
    }

    // Sound rows read on: a leap day, a nine-item row of another tool, and a station
    // without a date where the bank distances follow.
    testing_support::putBytes(folder / kBaseFile,
                              text::toCp932(",天竜川水系,天竜川\r\nNo.0,0,0,0,0,0,0,0,20200229\r\n"
                                            "No.1,200,0,0,0,0,0,0,,352.000,348.000,11.800\r\n"));
    const BaseFile b = readBaseFile(folder / kBaseFile);
    ASSERT_EQ(b.rows.size(), 2u);
    // Reading puts the points back into the date, the reverse of what CompactDate does on writing.
    EXPECT_EQ(b.rows[0].surveyDate, "2020.02.29");
    EXPECT_EQ(b.rows[1].surveyDate, "");
    EXPECT_EQ(b.rows[1].leftBankAdded, 352);

    // The cross-section header's date the same (its names after it are not read).
    testing_support::putBytes(folder / kSectionFile,
                              text::toCp932("No.0,0,0,0,0,0,0,0,0,0,0,0,2018120,8505050001,水系,川\r\n"));
    const std::string why = refusal([&] { readSectionFile(folder / kSectionFile); });
    EXPECT_EQ(why.rfind(std::string(kSectionFile) + " の 1 行目を読めません。", 0), 0u) << why;
}

// A base row of the first nine items is whole: the bank added distances and the planned
// high water start as 0; a row of ten or eleven items takes the ones it has.
TEST(JacicRows, BaseRowsWithoutTheirLaterItemsReadThemAsZero)
{
    testing_support::TempFolder folder;
    const std::string first = baseFileFirstLine({"8505050001", "天竜川水系", "天竜川"});
    // The first row ends with its date, so its last three values must be 0. The second has ten
    // items: 195 goes to the left bank and the planned high water stays 0.
    testing_support::putBytes(folder / kBaseFile,
                              text::toCp932(first + "\r\nNo.0,0.000,11.000,11.500,1,2,3,4,20181202\r\n"
                                                    "No.1,200.000,12.000,12.500,0,0,0,0,20181203,195.000\r\n"));
    const BaseFile b = readBaseFile(folder / kBaseFile);
    ASSERT_EQ(b.rows.size(), 2u);
    EXPECT_EQ(b.rows[0].meanBed, 4);
    EXPECT_EQ(b.rows[0].surveyDate, "2018.12.02");
    EXPECT_EQ(b.rows[0].leftBankAdded, 0);
    EXPECT_EQ(b.rows[0].rightBankAdded, 0);
    EXPECT_EQ(b.rows[0].planHighWater, 0);
    EXPECT_EQ(b.rows[1].leftBankAdded, 195);
    EXPECT_EQ(b.rows[1].planHighWater, 0);
}

// Files of other systems come in UTF-8 too: the kanji names read as written.
TEST(JacicRows, AUtf8FileReadsItsKanjiNames)
{
    testing_support::TempFolder folder;
    BaseRow row;
    row.station = "測点１";
    row.distance = 20;
    // The texts are written without toCp932, so the kanji reach the file as UTF-8 bytes and the
    // readers must tell the encoding from the content.
    const std::string base = baseFileFirstLine({"8505050001", "天竜川水系", "天竜川"}) + "\r\n" + WriteBaseRow(row) + "\r\n";
    const std::string section = WriteSectionHeader(header("測点１", 1)) + "\r\n" + WriteSectionPoint("No.1", "2", 1, 2) + "\r\n";
    // The mark must be removed before the items are split. In the section file it stands directly
    // before the station name, so a mark left in place would show up in `header.station`.
    for (const std::string& bom : {std::string(), std::string("\xEF\xBB\xBF")}) {
        SCOPED_TRACE(bom.empty() ? "without a byte-order mark" : "with a byte-order mark");
        testing_support::putBytes(folder / kBaseFile, bom + base);
        const BaseFile b = readBaseFile(folder / kBaseFile);
        EXPECT_EQ(b.names.waterSystem, "天竜川水系");
        EXPECT_EQ(b.names.river, "天竜川");
        ASSERT_EQ(b.rows.size(), 1u);
        EXPECT_EQ(b.rows[0].station, "測点１");
        EXPECT_EQ(b.rows[0].distance, 20);
        testing_support::putBytes(folder / kSectionFile, bom + section);
        const auto stations = readSectionFile(folder / kSectionFile);
        ASSERT_EQ(stations.size(), 1u);
        EXPECT_EQ(stations[0].header.station, "測点１");
        ASSERT_EQ(stations[0].points.size(), 1u);
    }
}

}  // namespace
}  // namespace zv::river::jacic
