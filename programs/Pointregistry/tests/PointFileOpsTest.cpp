/*
 * Follows a typed point to the point file and back: `preparePoint` turns field texts into a
 * record, `storePoint` writes it and returns the header's last number, and the line and field
 * functions turn records into text again. The first tests run on plain values. Those on
 * `PointregistryTest` use real site files, so points or a site are set up before the file is
 * opened or read. The last test reads records in blocks straight from the path.
 */
#include "PointFileOps.h"
#include "PointregistryFixture.h"
#include "text/RuntimeError.h"

#include <chrono>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace zv::pointregistry {
namespace {

using site::TrvFile;
using testing::PointregistryTest;

TrvFile openSite() { return TrvFile::openCurrent(); }

site::TrvRecord registered(const std::string& name, double x, double y, double h, int16_t code)
{
    site::TrvRecord r;
    r.Name = name;
    r.X = x;
    r.Y = y;
    r.H = h;
    r.Code = code;
    return r;
}

TEST(PointLinesTest, SlotAndListLinesKeepTheirColumns)
{
    // X and Y are rounded, grouped by a blank and right-aligned in 15 columns, the height in 12.
    // Six decimals fit the same widths, so the bars stay in line.
    const auto r = registered("A1", 1234.5678, -98765.4321, 12.3456, 1);
    const std::string cols = "|A1             |      1 234.568|    -98 765.432|      12.346| 1";
    EXPECT_EQ(slotLine(7, r, 3), "    7" + cols);
    EXPECT_EQ(fullListLine(7, r, 3), "    7" + cols);
    EXPECT_EQ(slotLine(7, r, 6), "    7|A1             |   1 234.567800| -98 765.432100|   12.345600| 1");

    // An unregistered slot keeps its number and its bars. The two kinds of line part at the code,
    // which the slot window leaves blank and the full list prints as 99.
    const auto empty = site::emptyTrvRecord(8);
    const std::string blank = "|               |               |               |            |";
    EXPECT_EQ(slotLine(8, empty, 3), "    8" + blank + "  ");
    EXPECT_EQ(fullListLine(8, empty, 3), "    8" + blank + "99");
    EXPECT_EQ(blankSlotLine(), "     " + blank + "  ");
}

TEST(PointLinesTest, OnlyPointLinesGiveANumber)
{
    // 0 stands for a line without a point. The found-count line holds a 5 and still gives 0, or a
    // click on it would pick point 5.
    const struct {
        std::string line;
        int32_t number;
    } cases[] = {
        {"   12|P12            |", 12},
        {" 99998|Q|", 99998},
        {blankSlotLine(), 0},
        {" ", 0},
        {"", 0},
        {std::string(16, ' ') + "[ ファイルリスト ]をクリックして", 0},
        {" ( 5 ) 点見つかりました。", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lineNumber(c.line), c.number) << c.line;
}

TEST(PointEntryFieldsTest, TypedNumbersReadAsTheSuiteReadsThem)
{
    EXPECT_EQ(fieldNumber(" 1 2"), 12);
    EXPECT_EQ(fieldNumber("2.5"), 2);     // halves to even
    EXPECT_EQ(fieldNumber("3.5"), 4);
    EXPECT_EQ(fieldNumber("abc"), 0);
    EXPECT_EQ(fieldNumber("99999999999"), 2000000000);   // held, not an overflow
    EXPECT_EQ(fieldNumber("-99999999999"), -2000000000);
}

TEST(PointEntryFieldsTest, PreparedPointChecksNumberAndCoordinates)
{
    // With a capacity of 1000 the highest point is 999, since the last record is the header. 1e12
    // is refused the same way rather than raising an overflow. A coordinate may reach 999999
    // either way; `field` names the one beyond it and stays 0 for a number problem.
    const struct {
        EntryFields fields;
        EntryProblem problem;
        char field;
    } cases[] = {
        {{"999", "A", "1", "2", "3", "1"}, EntryProblem::None, 0},
        {{"1000", "A", "1", "2", "3", "1"}, EntryProblem::NumberAboveCapacity, 0},
        {{"1e12", "A", "1", "2", "3", "1"}, EntryProblem::NumberAboveCapacity, 0},
        {{"0", "A", "1", "2", "3", "1"}, EntryProblem::NumberBelowOne, 0},
        {{"", "A", "1", "2", "3", "1"}, EntryProblem::NumberBelowOne, 0},
        {{"-3", "A", "1", "2", "3", "1"}, EntryProblem::NumberBelowOne, 0},
        {{"5", "A", "999999", "-999999", "999999", ""}, EntryProblem::None, 0},
        {{"5", "A", "999999.0001", "0", "0", ""}, EntryProblem::CoordinateTooLarge, 'X'},
        {{"5", "A", "0", "-1000000", "0", ""}, EntryProblem::CoordinateTooLarge, 'Y'},
        {{"5", "A", "0", "0", "1e7", ""}, EntryProblem::CoordinateTooLarge, 'H'},
    };
    for (const auto& c : cases) {
        const PreparedPoint p = preparePoint(c.fields, 1000, 3);
        EXPECT_EQ(p.problem, c.problem) << c.fields.No << " " << c.fields.X << " " << c.fields.Y;
        EXPECT_EQ(p.field, c.field) << c.fields.No;
    }
}

TEST(PointEntryFieldsTest, PreparedPointFitsNameRoundsCoordinatesAndTakesTheCode)
{
    // A blank name becomes the point number. Halves round away from zero, so -0.0005 gives -0.001.
    // 2.4444449 is rounded once, to 2.444; going digit by digit would end at 2.445.
    PreparedPoint p = preparePoint({"25", "   ", "1 234.5675", "-0.0005", "2.4444449", "99"}, 1000, 3);
    EXPECT_EQ(trimmed(p.record.Name), "25");
    EXPECT_DOUBLE_EQ(p.record.X, 1234.568);
    EXPECT_DOUBLE_EQ(p.record.Y, -0.001);
    EXPECT_DOUBLE_EQ(p.record.H, 2.444);
    EXPECT_EQ(p.record.Code, 99);

    // The outer blanks go first. The 14 letters then leave one of the 15 columns, too narrow for
    // the double-width character, and a blank fills it.
    p = preparePoint({"3", "  ABCDEFGHIJKLMN漢  ", "1.23456789", "0", "0", ""}, 1000, 6);
    EXPECT_EQ(p.record.Name, "ABCDEFGHIJKLMN ");   // the straddling double-width character is dropped
    EXPECT_DOUBLE_EQ(p.record.X, 1.234568);
    EXPECT_EQ(p.record.Code, 0);

    // A code beyond a 16-bit integer is a run-time fault, before anything is written.
    try {
        preparePoint({"3", "A", "0", "0", "0", "40000"}, 1000, 3);
        ADD_FAILURE() << "no overflow";
    } catch (const text::RuntimeError& e) {
        EXPECT_EQ(e.number(), text::err::Overflow);
    }
}

TEST_F(PointregistryTest, SavingBelowTheLastNumberKeepsItAndAboveRaisesIt)
{
    // `storePoint` returns the larger of the header's last number and the stored one: 7 leaves it
    // at 10, 11 raises it to 11.
    writeNumberedPoints(10);
    auto file = openSite();
    EXPECT_EQ(storePoint(file, preparePoint({"7", "X7", "1", "2", "3", "11"}, 1000, 3)), 10);
    EXPECT_EQ(storePoint(file, preparePoint({"11", "", "1", "2", "3", "11"}, 1000, 3)), 11);
    EXPECT_EQ(headerLastNo(), 11);
    EXPECT_EQ(record(7).Name, "X7             ");
    EXPECT_EQ(record(11).Name, "11             ");
    EXPECT_EQ(record(11).No, 11);

    // The header is read again: points another program registered stay counted.
    file.setLastNo(50);
    EXPECT_EQ(storePoint(file, preparePoint({"20", "A", "0", "0", "0", ""}, 1000, 3)), 50);
}

// A point saved here while another program registers a long run below it: the header
// ends at the saved point in every trial, whichever moment the save falls on.
TEST_F(PointregistryTest, ASaveDuringAnotherProgramsRegistrationKeepsTheHigherLastNumber)
{
    makeSite(6000, 9);
    // The other program's run covers 101 to 3100, below the point 5000 saved here. If its header
    // update replaced the higher number, the header would end at 3100.
    std::vector<site::TrvRecord> run(3000);
    for (size_t i = 0; i < run.size(); ++i) {
        run[i].Name = "R";
        run[i].X = static_cast<double>(i);
        run[i].Code = 0;
    }
    for (int trial = 0; trial < 20; ++trial) {
        SCOPED_TRACE(trial);
        // Each trial needs a fresh file, or the 5000 left by the trial before would hide a lost
        // header update.
        site::initialiseTrvFile(sitePath(site::TrvFileName), 6000);
        const pid_t child = ::fork();
        if (child == 0) {
            // The child leaves through `_exit` whether it succeeds or fails, so it does not return
            // into the test runner; an exception shows as exit code 2.
            try {
                auto other = site::TrvFile::openCurrent();
                site::registerPoints(other, 101, run);
            } catch (...) {
                ::_exit(2);
            }
            ::_exit(0);
        }
        // The delay grows from 0 to 4750 microseconds over the 20 trials, so the save meets the
        // child's run at different moments.
        std::this_thread::sleep_for(std::chrono::microseconds(trial * 250));
        auto file = openSite();
        EXPECT_EQ(storePoint(file, preparePoint({"5000", "S", "1", "2", "3", "1"}, 6000, 3)), 5000);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        EXPECT_EQ(headerLastNo(), 5000);
        EXPECT_EQ(record(5000).Name.substr(0, 1), "S");
        EXPECT_EQ(record(3100).Name.substr(0, 1), "R");
    }
}

TEST_F(PointregistryTest, SlotWindowAfterSavingPointThree)
{
    writeNumberedPoints(3);
    auto file = openSite();
    // The window is 20 lines and ends in the saved point. Point 3 has two points before it, so 17
    // blank lines come first.
    const auto lines = slotWindow(file, 3, 3);
    ASSERT_EQ(lines.size(), 20u);
    for (int i = 0; i < 17; ++i)
        EXPECT_EQ(lines[static_cast<size_t>(i)], blankSlotLine());
    EXPECT_THAT(lines[17], ::testing::StartsWith("    1|P1 "));
    EXPECT_THAT(lines[19], ::testing::StartsWith("    3|P3 "));
}

TEST_F(PointregistryTest, LoadedFieldsShowPlainNumbers)
{
    // The fields carry no grouping, padding or trailing zeros. Point 5 lies past the last number,
    // and its empty record gives empty fields, not 0 or 99.
    writePoints({{4, "  Q4", 1234.5678, -0.25, 12, 21}}, 4);
    const EntryFields f = fieldsOf(record(4));
    EXPECT_EQ(f.Name, "Q4");
    EXPECT_EQ(f.X, "1234.5678");
    EXPECT_EQ(f.Y, "-0.25");
    EXPECT_EQ(f.H, "12");
    EXPECT_EQ(f.Code, "21");
    const EntryFields none = fieldsOf(record(5));
    EXPECT_EQ(none.Name + none.X + none.Y + none.H + none.Code, "");
}

}  // namespace
}  // namespace zv::pointregistry

namespace zv::pointregistry {
namespace {

TEST_F(PointregistryTest, BlockReadingChecksNumbersAndTheFileLength)
{
    makeSite(9000, 9);
    writeNumberedPoints(8999);   // more than one block
    std::vector<int32_t> seen;
    std::string names;
    forEachRecord(sitePath(site::TrvFileName), site::gs().Trvmax, 1, 8999,
                  [&](int32_t i, const site::TrvRecord& r) {
                      seen.push_back(i);
                      if (i == 1 || i == 8999)
                          names += trimmed(r.Name) + ";";
                  });
    ASSERT_EQ(seen.size(), 8999u);
    EXPECT_EQ(seen.back(), 8999);
    EXPECT_EQ(names, "P1;P8999;");

    const auto code = [&](int32_t first, int32_t last, int32_t capacity) {
        try {
            forEachRecord(sitePath(site::TrvFileName), capacity, first, last, [](int32_t, const site::TrvRecord&) {});
        } catch (const text::RuntimeError& e) {
            return e.number();
        }
        return 0;
    };
    EXPECT_EQ(code(0, 5, 1000), site::BadRecordNumber);
    EXPECT_EQ(code(1, 9000, 9000), site::BadRecordNumber);   // the header is no record
    EXPECT_EQ(code(5, 4, 1000), 0);                          // an empty range reads nothing
    // The range is checked against the capacity passed in. 10000 lets 9500 through that check, and
    // the read then runs past the 9000 records the file really has.
    EXPECT_EQ(code(8990, 9500, 10000), text::err::InputPastEnd);  // a file shorter than its capacity
}

}  // namespace
}  // namespace zv::pointregistry
