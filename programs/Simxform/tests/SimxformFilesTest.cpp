// The files of the similarity transformation read back: the coefficient file and the
// A01 points of a SIMA file, whole and damaged; the new names of the batch; and the page
// breaks of a long batch run in the report.
#include "bas_SimAllList.h"
#include "fieldbook/RadialobsResults.h"
#include "HostileFiles.h"
#include "ProgramSiteFixture.h"
#include "SimxformBatch.h"
#include "SimxformReport.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <cmath>
#include <gtest/gtest.h>

namespace zv::simxform {
namespace {

// The test framework builds a new fixture for each test, so each one starts with its own folder
// and finds no files of another.
class SimxformFiles : public ::testing::Test {
protected:
    std::filesystem::path folder() const { return temp_.path(); }

private:
    testing_support::TempFolder temp_;
};

TEST_F(SimxformFiles, CoefficientFileGivesBackWhatWasWritten)
{
    // 0.1 + 0.2 and -1/3 have no short decimal form. The comparisons below are exact, so the file
    // must carry enough digits to rebuild each double bit for bit; rounding to a fixed number of
    // decimals would fail here.
    const CoefficientFile written{{0.1 + 0.2, -1.0 / 3.0, -61791.352133152993, 1e-5}, {3, 17}};
    writeCoefficientFile(folder(), written);
    const auto lines = testing_support::siteFileLines(folder() / CoefficientFileName);
    // The four coefficients take one line each, and the fifth holds page and counter, here "3,17".
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[4], "3,17");
    const CoefficientFile read = readCoefficientFile(folder());
    EXPECT_EQ(read.k.A, written.k.A);
    EXPECT_EQ(read.k.B, written.k.B);
    EXPECT_EQ(read.k.C, written.k.C);
    EXPECT_EQ(read.k.D, written.k.D);
    EXPECT_EQ(read.position.page, 3);
    EXPECT_EQ(read.position.counter, 17);
}

TEST_F(SimxformFiles, DamagedCoefficientFilesAreRefusedNamingTheLine)
{
    struct Case {
        const char* bytes;
        int error;
        const char* line;
    };
    const Case cases[] = {
        {"1\r\n2\r\nx\r\n4\r\n1,5\r\n", text::err::TypeMismatch, "3 行目"},
        {"1\r\n2\r\n3\r\n4\r\n1\r\n", text::err::TypeMismatch, "5 行目"},
        {"1\r\n2\r\n3\r\n4\r\n0,5\r\n", text::err::TypeMismatch, "5 行目"},
        {"1\r\n2\r\n3\r\n4\r\n", text::err::TypeMismatch, "SimxformKeisu.sav の 4 行目を読めません。（係数の途中でファイルが終わっています）"},
    };
    for (const auto& c : cases) {
        testing_support::putBytes(folder() / CoefficientFileName, c.bytes);
        try {
            readCoefficientFile(folder());
            ADD_FAILURE() << c.bytes;
        } catch (const text::RuntimeError& e) {
            EXPECT_EQ(e.number(), c.error) << c.bytes;
            EXPECT_NE(e.description().find(c.line), std::string::npos) << e.description();
        }
    }
    const std::string good = "0.99391540601206779\r\n-0.11014611065246989\r\n-61791.352133152993\r\n-75212.8\r\n1,23\r\n";
    // The result is reduced to one text so that the shared checks can compare readings; B and C
    // are not part of it.
    const auto read = [this] {
        const auto f = readCoefficientFile(folder());
        return std::to_string(f.k.A) + "," + std::to_string(f.k.D) + "," + std::to_string(f.position.counter);
    };
    testing_support::expectTextReaderSound(folder() / CoefficientFileName, good, read);
    testing_support::expectRowsRefusedNamingTheLine(folder() / CoefficientFileName, good, read);
}

// The third A01 record stands after A99. The List scope still returns it, giving three points,
// while the Batch scope returns just the two before A99. The blank height of W9 reads as 0.
TEST_F(SimxformFiles, SimaPointsOfTheListAndOfTheBatch)
{
    const std::string good =
        "G00,01,test,\r\nZ01,x,y,\r\nZ00,comment,\r\nA00,\r\n"
        "A01,    1,W8             ,    1751.750,    3016.004,     12.345,\r\n"
        "A01,    2,W9             ,    1841.468,    3308.378,           ,\r\n"
        "A99,\r\nD00,1,parcel,1,\r\nB01,1,W8,\r\nD99,\r\n"
        "A01,    3,V2             ,    1375.603,    3277.879,      5.000,\r\n";
    const auto file = folder() / "data.sim";
    testing_support::putBytes(file, good);
    const auto list = readSimaPoints(file, SimaScope::List);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[2].number, 3);
    EXPECT_EQ(list[2].name, "V2");
    EXPECT_DOUBLE_EQ(list[1].h, 0);
    const auto batch = readSimaPoints(file, SimaScope::Batch);
    ASSERT_EQ(batch.size(), 2u);
    EXPECT_DOUBLE_EQ(batch[0].y, 3016.004);

    for (const SimaScope scope : {SimaScope::List, SimaScope::Batch}) {
        // Every field of every point goes into the text, so a damaged file that changes a single
        // value gives a different reading.
        const auto read = [&] {
            std::string s;
            for (const auto& p : readSimaPoints(file, scope))
                s += p.name + "," + std::to_string(p.number) + "," + text::plainNumber(p.x) + "," +
                     text::plainNumber(p.y) + "," + text::plainNumber(p.h) + "|";
            return s;
        };
        testing_support::expectTextReaderSound(file, good, read, true);
        // The height is the A01 record's optional last field: a row cut before it reads
        // with height 0 (the account shows it).
        testing_support::expectRowsRefusedNamingTheLine(file, good, read, "D99", {"row cut before its last number"});
    }
}

TEST_F(SimxformFiles, SimaPointNumbersAndCoordinatesAreRefusedNamingTheLine)
{
    const auto file = folder() / "data.sim";
    // The Batch rows have a faulty coordinate or height, where "3.0x" shows that trailing
    // characters are refused and not cut off. The List rows have a faulty point number: "2x", and
    // 9999999999, which is above the 32-bit limit of 2147483647.
    const struct {
        const char* row;
        SimaScope scope;
    } cases[] = {
        {"A01,    2,W9 ,  17x1.5,  2.0,  3.0,", SimaScope::Batch},
        {"A01,    2,W9 ,  1.5,  2.0,  3.0x,", SimaScope::Batch},
        {"A01,   2x,W9 ,  1.5,  2.0,  3.0,", SimaScope::List},
        {"A01,9999999999,W9 ,  1.5,  2.0,  3.0,", SimaScope::List},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        testing_support::putBytes(file, "A00,\r\nA01,    1,W8 ,    1751.750,    3016.004,  1.0,\r\n" + std::string(c.row) + "\r\n");
        testing_support::expectRefusedNamingLine([&] { readSimaPoints(file, c.scope); }, "data.sim", 3, "");
    }
}

TEST(SimxformBatchNames, AffixBeforeOrAfterFittedTo15Columns)
{
    struct Case {
        bool same;
        const char* affix;
        bool before;
        const char* source;
        const char* expected;
    };
    // Source names are trimmed before the affix is joined, and a blank affix adds nothing. The
    // 16-letter name is cut to 15, which also drops the "T" put after it. Full-width characters
    // take two columns each: "T" plus seven of them is 1 + 14 = 15, so the last two digits are
    // lost.
    const Case cases[] = {
        {true, "T", true, " W8 ", "W8             "},
        {false, "T", true, "W8", "TW8            "},
        {false, "T", false, "W8", "W8T            "},
        {false, " ", true, "W8", "W8             "},
        {false, "T", false, "ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNO"},
        {false, "T", true, "境界点１２３４５６", "T境界点１２３４"},
    };
    for (const auto& c : cases) {
        BatchOptions o;
        o.sameName = c.same;
        o.affix = c.affix;
        o.insertBefore = c.before;
        EXPECT_EQ(batchName(c.source, o), c.expected) << c.source;
    }
}

// A batch run goes on from the page and counter of the coefficient file: the point line
// that would be the 33rd counted line of a page comes after a page break and the heading.
TEST_F(SimxformFiles, LongBatchBreaksThePageAndRepeatsTheHeading)
{
    // With A = 1, B = 0, C = 100 and D = 200 the transformation is a plain shift, X = x + 100 and
    // Y = y + 200. The run starts on page 1 with 23 lines already counted.
    writeCoefficientFile(folder(), {{1, 0, 100, 200}, {1, 23}});
    std::string sima = "A00,\r\n";
    // Only x changes from point to point, and the name carries the same number, so a report line
    // can be matched to its record.
    for (int i = 1; i <= 10; ++i)
        sima += "A01," + std::to_string(i) + ",P" + std::to_string(i) + "," + std::to_string(i) + ".0,0,1.5,\r\n";
    testing_support::putBytes(folder() / "long.sim", sima + "A99,\r\n");
    BatchOptions o;
    EXPECT_EQ(convertSimaFile(folder() / "long.sim", folder(), o), 10);
    const auto report = testing_support::siteFileLines(folder() / ReportFileName);
    // 23 + 4 heading lines leave room for 5 point lines (counted 28 to 32); the sixth
    // follows the form feed, the page head of page 2 and the heading again.
    ASSERT_EQ(report.size(), 4u + 5 + 1 + 4 + 4 + 5);
    EXPECT_EQ(report[8].substr(0, 20), std::string(16, ' ') + "P5  ");
    EXPECT_EQ(report[9], "\f");
    EXPECT_EQ(report[11], std::string(145, ' ') + "Page   2");
    EXPECT_EQ(report[14], "");
    EXPECT_EQ(report[18].substr(0, 20), std::string(16, ' ') + "P6  ");
    const auto kekka = testing_support::siteFileLines(folder() / fieldbook::kSimxformResultFile);
    // The result file has one line for each point; the page break and the headings go into the
    // report alone.
    ASSERT_EQ(kekka.size(), 10u);
    // The name is padded to 15 columns inside the quotes. The point (1, 0) becomes 1 + 100 = 101
    // and 0 + 200 = 200, and the height 1.5 passes through unchanged.
    EXPECT_EQ(kekka[0], "\"P1             \",101,200,1.5");
}

}  // namespace
}  // namespace zv::simxform
