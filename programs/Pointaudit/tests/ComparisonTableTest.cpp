// The ruled comparison table: rows of the recorded directions, the reference direction's
// own form, the remark of a ratio tolerance, the blank height columns, seventeen rows a
// page, and the records file it is made from.
#include "bas_KitiTrv_Hikakuhyo.h"
#include "bas_KitiTrv_Keisan.h"
#include "HostileFiles.h"
#include "PointauditFixture.h"
#include "text/Cp932.h"
#include "text/fun_Str_Length.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::pointaudit::testing {
namespace {

namespace T = bas_KitiTrv_Hikakuhyo;
using ::testing::HasSubstr;

// Left margin of the ruled lines. It is eleven one-byte spaces, so byte 11 of such a line is where
// its first ruling character starts.
const std::string kIndent(11, ' ');

T::CheckRecord reference(const std::string& station = "S")
{
    // Target equals backsight here, which is what makes the row a reference direction. The numbers
    // follow the record's order: measured, computed, difference and tolerance of the distance,
    // then the angles, then the heights (22.740 - 22.000 = 0.740).
    return {"P", station, "P", 522.949, 522.960, -0.011, 0.020, 0, 0, 0, 22.740, 22.000, 0.740};
}
T::CheckRecord direction(const std::string& target)
{
    // Angles are decimal degrees and their difference is in seconds: 90 + 10/3600.0 is 90°00'10",
    // which is 10 off the computed 90.
    return {"P", "S", target, 300.030, 300.030, 0, 0.020, 90 + 10 / 3600.0, 90, 10, 5.000, 5.010, -0.010};
}

// S1 and V are thousandths of the printed unit, so V = 100 prints as 0.100. A value of -100
// switches a tolerance off, as the default S2 does for the ratio.
T::CheckRecords records(int count, int16_t S1 = 20, int16_t S2 = -100, int16_t V = 100)
{
    T::CheckRecords r{S1, S2, 60, V, {}};
    // Each third record is a reference: records(2) gives a reference and Q1, records(4) gives a
    // reference, Q1, Q2 and a second reference.
    for (int i = 0; i < count; ++i)
        r.records.push_back(i % 3 == 0 ? reference() : direction("Q" + std::to_string(i)));
    return r;
}

// rfind with position 0 tests only the start of the line. It finds data rows because both sample
// records have backsight P.
bool isDataRow(const std::string& l) { return l.rfind(kIndent + "┃ P ", 0) == 0; }
// The names column is 40 wide; blank names followed by a blank distance column mark a filler row.
bool isEmptyRow(const std::string& l) { return l.rfind(kIndent + "┃                                        │        │", 0) == 0; }
long countIf(const std::vector<std::string>& lines, bool (*p)(const std::string&))
{
    return std::count_if(lines.begin(), lines.end(), p);
}

TEST(ComparisonTable, PageFillsWithEmptyRowsAfterTheRecords)
{
    struct Case {
        int records;
        long dataRows, emptyRows, pages;
    };
    // Data and empty rows add up to 17 a page: 18 records need 34 rows, so 16 stay empty. No
    // records still give one blank page, and exactly 17 must not open a second.
    for (const Case c : {Case{5, 5, 12, 1}, Case{0, 0, 17, 1}, Case{17, 17, 0, 1}, Case{18, 18, 16, 2}}) {
        const auto lines = T::ComparisonTableLines(records(c.records));
        EXPECT_EQ(countIf(lines, isDataRow), c.dataRows) << c.records;
        EXPECT_EQ(countIf(lines, isEmptyRow), c.emptyRows) << c.records;
        // The form feed is a line of its own and stands only between pages, hence one fewer than
        // the pages.
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "\f"), c.pages - 1) << c.records;
        // Skips the margin and takes three bytes, the UTF-8 length of the corner character, so the
        // output must end on the closing rule.
        EXPECT_EQ(lines.back().substr(11, 3), "┗") << c.records;
        // Every ruled line is 193 columns.
        for (const auto& l : lines) {
            // The title line starts with the margin too and is held to the same width: 83 + 37 +
            // 65 + 8 = 193. A data row reaches it with 11 of margin, 152 of contents and 15
            // rulings counted as two each.
            if (l.rfind(kIndent, 0) == 0 && l.size() > 11) {
                EXPECT_EQ(text::fun_Str_Length::Str_Length(l), 193) << c.records << ": " << l;
            }
        }
    }
}

TEST(ComparisonTable, HeadAndPageBreak)
{
    const auto lines = T::ComparisonTableLines(records(18));
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3], std::string(83, ' ') + "既   設   基   準   点   の   点   検" + std::string(65, ' ') + "Page   1");
    const auto ff = std::find(lines.begin(), lines.end(), "\f");
    // Must stop the test here, since the lines below dereference ff and its neighbours.
    ASSERT_NE(ff, lines.end());
    EXPECT_THAT(*(ff - 1), HasSubstr("┗"));
    EXPECT_EQ(*(ff + 1), "");
    // The feed takes one line, so the title at index 3 of the first page is four lines after it.
    EXPECT_EQ(*(ff + 4), std::string(83, ' ') + "既   設   基   準   点   の   点   検" + std::string(65, ' ') + "Page   2");
}

TEST(ComparisonTable, ReferenceDirectionAndLaterDirectionRows)
{
    const auto lines = T::ComparisonTableLines(records(2));
    std::vector<std::string> rows;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(rows), isDataRow);
    ASSERT_EQ(rows.size(), 2u);
    // A reference direction has no angle to compare, so the angle difference and its tolerance
    // print as dashes, and the target is left out of the names.
    EXPECT_EQ(rows[0], kIndent + "┃ P          ← S" + std::string(9 + 15, ' ') + "│ 522.949│ 522.960│  -0.011│   0.020│" +
                           "   0  0  0│   0  0  0│   -- │   -- │  22.740│  22.000│   0.740│   0.100│" +
                           std::string(16, ' ') + "┃");
    EXPECT_EQ(rows[1], kIndent + "┃ P          ～ S          → Q1         │ 300.030│ 300.030│   0.000│   0.020│" +
                           "  90  0 10│  90  0  0│   10 │   60 │   5.000│   5.010│  -0.010│   0.100│" +
                           std::string(16, ' ') + "┃");
}

TEST(ComparisonTable, RatioRemarkInTheFirstRowOnlyAndHeightsBlankWhenOff)
{
    // S1 off with S2 = 5000 selects the ratio tolerance, and V off blanks the heights. The fourth
    // record is a reference again, so the remark is shown to depend on the row's place and not on
    // its kind.
    const auto lines = T::ComparisonTableLines(records(4, -100, 5000, -100));
    std::vector<std::string> rows;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(rows), isDataRow);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_THAT(rows[0], HasSubstr("│ 距離：S/5000   ┃"));
    for (size_t i = 0; i < rows.size(); ++i) {
        if (i > 0) {
            EXPECT_THAT(rows[i], HasSubstr("│" + std::string(16, ' ') + "┃")) << i;
        }
        // The leading space and ruling belong to the angle tolerance column, which pins the four
        // blanks to the height columns.
        EXPECT_THAT(rows[i], HasSubstr(" │" + std::string(8, ' ') + "│" + std::string(8, ' ') + "│" +
                                       std::string(8, ' ') + "│" + std::string(8, ' ') + "│"))
            << i;
    }
    const auto fixed = T::ComparisonTableLines(records(4));
    EXPECT_EQ(std::count_if(fixed.begin(), fixed.end(), [](const std::string& l) { return l.find("距離：") != std::string::npos; }),
              0);
}

class ComparisonTableFile : public PointauditTest {};

TEST_F(ComparisonTableFile, RecordsAreReadWithAnyLineEndAndAToleranceLineAlone)
{
    const std::string record = "\"P\",\"S\",\"Q\",300.03,300.03,0,.02,90.0027777777778,90,10,5,5.01,-.01";
    // Covers CRLF, bare LF with no line end after the last record, and a tolerance line without
    // records, which must give an empty page and no error.
    for (const std::string& bytes : {"20,-100,60,100\r\n" + record + "\r\n", "20,-100,60,100\n" + record,
                                     std::string("20,-100,60,100\r\n")}) {
        text::atomicWrite(sitePath(bas_KitiTrv_Keisan::kRecordFile), text::toCp932(bytes));
        T::WriteComparisonTable(siteFolder());
        const auto lines = siteLines(T::kTableFile);
        EXPECT_EQ(lines.at(0), "");
        const long rows = countIf(lines, isDataRow);
        EXPECT_EQ(rows, bytes.find("\"Q\"") != std::string::npos ? 1 : 0);
        EXPECT_EQ(countIf(lines, isEmptyRow), 17 - rows);
    }
}

TEST_F(ComparisonTableFile, MissingOrCutRecordsAreRuntimeFaults)
{
    struct Case {
        const char* bytes;   // nullptr: no file
        int error;
    };
    // The second case cuts the record after four of its thirteen fields. In the third, 40000
    // exceeds the 16-bit limit of 32767 and is expected as a type mismatch, not an overflow.
    for (const Case c : {Case{nullptr, text::err::FileNotFound}, Case{"20,-100,60,100\r\n\"P\",\"S\",\"Q\",300.03\r\n", text::err::TypeMismatch},
                         Case{"20,-100,60,40000\r\n", text::err::TypeMismatch}}) {
        // Clears the file of the case before, so that a null case really runs without one;
        // removing an absent file is not an error.
        std::filesystem::remove(sitePath(bas_KitiTrv_Keisan::kRecordFile));
        if (c.bytes)
            text::atomicWrite(sitePath(bas_KitiTrv_Keisan::kRecordFile), c.bytes);
        try {
            T::WriteComparisonTable(siteFolder());
            ADD_FAILURE() << (c.bytes ? c.bytes : "missing") << " went through";
        } catch (const text::RuntimeError& e) {
            EXPECT_EQ(e.number(), c.error) << (c.bytes ? c.bytes : "missing");
        }
    }
}

TEST_F(ComparisonTableFile, DamagedRecordsFilesReadOrRaise)
{
    const std::string good = text::toCp932(
        "20,-100,60,100\r\n\"P\",\"S\",\"P\",522.949,522.96,-.011,.02,0,0,0,22.74,22,.74\r\n"
        "\"P\",\"S\",\"Q\",300.03,300.03,0,.02,90.0027777777778,90,10,5,5.01,-.01\r\n");
    // Flattens the settings and every record field into one string, so a change in any value read
    // shows up in the result.
    const auto read = [&] {
        const auto r = T::readCheckRecords(sitePath(bas_KitiTrv_Keisan::kRecordFile));
        std::string s = std::to_string(r.S1) + "," + std::to_string(r.S2) + "," + std::to_string(r.A) + "," +
                        std::to_string(r.V);
        for (const auto& c : r.records)
            for (double v : {c.Sm, c.Sc, c.dS, c.distanceTolerance, c.observedAngle, c.computedAngle,
                             static_cast<double>(c.dA), c.measuredDh, c.computedDh, c.dV})
                s += "|" + c.backsight + c.station + ">" + c.target + "," + text::writeNumber(v);
        // The lines are discarded: the call is here so that records the reader accepted must also
        // pass through the table layout, and an error raised there counts as well.
        T::ComparisonTableLines(r);
        return s;
    };
    testing_support::expectTextReaderSound(sitePath(bas_KitiTrv_Keisan::kRecordFile), good, read);
    // The records follow their one settings row: a line more after the first is one
    // record more.
    testing_support::expectRowsRefusedNamingTheLine(sitePath(bas_KitiTrv_Keisan::kRecordFile), good, read, {},
                                                    {"one extra line after the first"});
}

}  // namespace
}  // namespace zv::pointaudit::testing
