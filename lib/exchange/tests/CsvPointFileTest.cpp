// The comma-separated point file: lines written, lines and fields read back, records.
#include "exchange/CsvPointFile.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/Cp932.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::exchange {
namespace {

// Fills a record from a name and three coordinates. The code is fixed at 0, the value the import
// test below also expects from csvRecords.
site::TrvRecord point(const std::string& name, double x, double y, double h)
{
    site::TrvRecord r;
    r.Name = name;
    r.X = x;
    r.Y = y;
    r.H = h;
    r.Code = 0;
    return r;
}

// The expected strings fix the column layout. With 3 decimals the name takes 15 columns, X and Y
// 12 each and the height 9, each followed by a comma: 16 + 13 + 13 + 10 = 52. With 6 decimals X
// and Y widen to 15 columns, so the digits before the point keep their room; without heights the
// line simply ends after Y.
TEST(CsvPointFileTest, LineWidthsFollowTheFormAndDecimals)
{
    struct Case {
        bool height;
        int decimals;
        std::string line;
    };
    const auto p = point("ABC", -123.4567, 5.0, 1.0);
    const std::vector<Case> cases = {
        {true, 3, "ABC            ,    -123.457,       5.000,    1.000,"},
        {false, 6, "ABC            ,    -123.456700,       5.000000,"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(csvPointLine(p, c.height, c.decimals), c.line);
    // Widths count CP932 bytes, not characters. These nine two-byte characters make 18 bytes, more
    // than the 15 of the name field, so the total stays at 52 only if the name is shortened to
    // fit.
    EXPECT_EQ(text::toCp932(csvPointLine(point("境界杭一二三四五六", 1, 2, 3), true, 3)).size(), 52u);
}

TEST(CsvPointFileTest, FieldsSplitAtCommasWithoutQuoting)
{
    struct Case {
        std::string line;
        std::string name;
        double X, Y, H;
    };
    // The name comes back untouched, blanks and quotes included. A number is read from its leading
    // part, so "  7.25abc" gives 7.25, while an empty field, "x" or a quoted "12" gives 0. Missing
    // fields are 0 and those after the fourth are ignored: in the fifth line the empty field and
    // "x" give 0, 4 is the height, and 5 to 11 are dropped.
    const std::vector<Case> cases = {
        {"  P1 ,1.5,2.5,3.5,", "  P1 ", 1.5, 2.5, 3.5},
        {"name only", "name only", 0, 0, 0},
        {"", "", 0, 0, 0},
        {",1,2,3", "", 1, 2, 3},
        {"A,,x,4,5,6,7,8,9,10,11", "A", 0, 0, 4},
        {"\"Q\",\"12\",  7.25abc,-1", "\"Q\"", 0, 7.25, -1},
    };
    for (const auto& c : cases) {
        const auto f = SplitCsvLine(c.line);
        EXPECT_EQ(f.name, c.name) << c.line;
        EXPECT_DOUBLE_EQ(f.X, c.X) << c.line;
        EXPECT_DOUBLE_EQ(f.Y, c.Y) << c.line;
        EXPECT_DOUBLE_EQ(f.H, c.H) << c.line;
    }
}

TEST(CsvPointFileTest, LinesEndAtCrLfCrOrLf)
{
    // CR LF counts as one break, otherwise an empty line would appear between a and b.
    EXPECT_EQ(csvLines("a\r\nb\rc\nd"), (std::vector<std::string>{"a", "b", "c", "d"}));
    // An empty line inside the text is kept, so later lines keep their position; the break that
    // ends the text adds no line.
    EXPECT_EQ(csvLines("a\n\nb\n"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(csvLines(""), std::vector<std::string>{});
}

TEST(CsvPointFileTest, RecordsNameBlankLinesByNumberAndStopBeforeCapacity)
{
    const std::vector<std::string> lines = {"P,1.23456789,2,3,", "   ,4,5,6,", "Q,7,8,9,"};
    // Numbering starts at 8 with capacity 10, so the lines take 8 and 9 and the third, which would
    // reach 10, is dropped. The height flag is off, so H stays 0 although the lines hold one.
    auto r = csvRecords(lines, 8, 10, false, 6);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].No, 8);
    EXPECT_EQ(r[0].Name, "P");
    EXPECT_DOUBLE_EQ(r[0].X, 1.234568);
    EXPECT_EQ(r[0].H, 0.0);
    // The second line's name is only blanks, so it takes the text of its own number, 9.
    EXPECT_EQ(r[1].Name, "9");
    EXPECT_EQ(r[1].Code, 0);
    r = csvRecords(lines, 1, 100, true, 3);
    EXPECT_DOUBLE_EQ(r[0].X, 1.235);
    EXPECT_DOUBLE_EQ(r[2].H, 9.0);
}

TEST(CsvPointFileTest, ExportThenImportGivesTheSamePoints)
{
    testing_support::TempFolder folder;
    const auto trv = folder / "Trvxyz.sav";
    site::initialiseTrvFile(trv, 50);
    site::TrvFile f(trv, 50);
    f.write(2, point("境界1", -12345.678, 98765.432, 12.345));
    f.write(5, point("", 0.5, -0.25, 0));
    f.write(6, point("K-6", 1, 2, 3));
    f.setLastNo(6);
    // Numbers 1, 3 and 4 were never written, so the range 1 to 6 yields three lines.
    EXPECT_EQ(exportCsv(folder / "p.csv", f, 1, 6, true, 3), 3);
    const std::string bytes = testing_support::fileBytes(folder / "p.csv");
    // Each line is 52 bytes plus CR LF, 54 in all, whatever the length of its name.
    EXPECT_EQ(bytes.size(), 3u * 54u);
    // LF-only line ends read the same lines.
    testing_support::putBytes(folder / "lf.csv", [&] {
        std::string s;
        // Dropping CR byte by byte cannot damage the Japanese name, because the second byte of a
        // CP932 character is never 0x0D.
        for (char c : bytes)
            if (c != '\r')
                s += c;
        return s;
    }());
    for (const char* name : {"p.csv", "lf.csv"}) {
        const auto records = csvRecords(readCsvLines(folder / name), 1, 50, true, 3);
        ASSERT_EQ(records.size(), 3u) << name;
        EXPECT_EQ(records[0].Name, "境界1");
        EXPECT_DOUBLE_EQ(records[0].X, -12345.678);
        EXPECT_DOUBLE_EQ(records[0].Y, 98765.432);
        EXPECT_DOUBLE_EQ(records[0].H, 12.345);
        EXPECT_EQ(records[1].Name, "2");   // a blank name takes its new number
        EXPECT_EQ(records[2].Name, "K-6");
    }
}

// The shapes in which other tools and the suite's own "Ｘ , Ｙ" form write the same
// points, each read value by value as the canonical file with heights, under either form;
// the damage that must stay refused is refused at its line.
TEST(CsvPointFileTest, SoundShapesReadAsTheCanonicalFileAndCutRowsStayRefused)
{
    const std::string canonical = "P1,1050.000,2150.000,12.500,\r\nP2,1060.000,2160.000,0.000,\r\n";
    struct Sound {
        const char* what;
        std::string bytes;
        bool heightsKept;   // the heights of the canonical file are in it
    };
    // A height may be absent in two ways. A comma after Y leaves an empty field that reads as 0,
    // even beside rows that hold a height; a row that stops at Y without the comma is accepted
    // only when no other row has a height.
    const std::vector<Sound> sounds = {
        {"canonical", canonical, true},
        {"spreadsheet: empty height cell", "P1,1050.000,2150.000,12.500\r\nP2,1060.000,2160.000,\r\n", true},
        {"numbers in quotes", "P1,\"1050.000\",\" 2150.000 \",\"12.500\",\r\nP2,1060,2160,0,\r\n", true},
        {"one blank line at the end", canonical + "\r\n", true},
        {"three blank lines at the end", canonical + "\r\n\r\n\r\n", true},
        {"LF only", "P1,1050.000,2150.000,12.500,\nP2,1060.000,2160.000,0.000,\n", true},
        {"no final line end", "P1,1050.000,2150.000,12.500,\r\nP2,1060.000,2160.000,0.000,", true},
        {"the suite's Ｘ , Ｙ form", "P1,1050.000,2150.000,\r\nP2,1060.000,2160.000,\r\n", false},
        {"name, X and Y only", "P1,1050.000,2150.000\r\nP2,1060.000,2160.000\r\n", false},
    };
    testing_support::TempFolder folder;
    const auto file = folder / "p.csv";
    for (const auto& c : sounds)
        for (const bool withHeight : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (withHeight ? " / Ｘ , Ｙ , Ｈ" : " / Ｘ , Ｙ"));
            testing_support::putBytes(file, c.bytes);
            std::vector<site::TrvRecord> r;
            ASSERT_NO_THROW(r = csvRecords(readCsvLines(file), 1, 100, withHeight, 3, "p.csv"));
            ASSERT_EQ(r.size(), 2u);
            EXPECT_EQ(r[0].Name, "P1");
            EXPECT_EQ(r[1].Name, "P2");
            EXPECT_DOUBLE_EQ(r[0].X, 1050.0);
            EXPECT_DOUBLE_EQ(r[0].Y, 2150.0);
            EXPECT_DOUBLE_EQ(r[1].X, 1060.0);
            EXPECT_DOUBLE_EQ(r[1].Y, 2160.0);
            // 12.5 is expected only when the form asks for heights and the file holds them. The
            // second point's height is 0 in each shape, so its check needs no condition.
            EXPECT_DOUBLE_EQ(r[0].H, withHeight && c.heightsKept ? 12.5 : 0.0);
            EXPECT_DOUBLE_EQ(r[1].H, 0.0);
        }
    struct Damaged {
        const char* what;
        std::string bytes;
        std::string refusal;
    };
    // Each of these would otherwise shift or lose values. With the tab, for instance, "P1" and
    // 1050.000 would merge into the name and 2150.000 would be taken as X.
    const std::vector<Damaged> damaged = {
        // Other rows hold a height field: this one ends before it, cut.
        {"row cut before its height", "P1,1050.000,2150.000,12.500,\r\nP2,1060.000,2160.000\r\n", "p.csv の 2 行目"},
        {"row cut before its Y", "P1,1050.000,2150.000,\r\nP2,1060.000,\r\n", "p.csv の 2 行目"},
        {"a quote left open", "P1,\"1050.000,2150.000,12.500,\r\n", "p.csv の 1 行目"},
        {"a tab for a comma", "P1\t1050.000,2150.000,12.500,\r\n", "p.csv の 1 行目"},
        {"a decimal comma in quotes", "P1,\"1050,5\",2150.000,12.500,\r\n", "p.csv の 1 行目"},
        {"blank line inside", "P1,1050.000,2150.000,12.500,\r\n\r\nP2,1060.000,2160.000,0.000,\r\n", "p.csv の 2 行目"},
    };
    for (const auto& c : damaged) {
        SCOPED_TRACE(c.what);
        testing_support::putBytes(file, c.bytes);
        try {
            // Either call may throw. The file on disk and the name passed to csvRecords are both
            // p.csv, so the expected text fits a refusal from either one.
            csvRecords(readCsvLines(file), 1, 100, true, 3, "p.csv");
            // ADD_FAILURE records the failure without leaving the loop, so the remaining cases
            // still run.
            ADD_FAILURE() << "read without a word";
        } catch (const text::RuntimeError& e) {
            EXPECT_NE(e.description().find(c.refusal), std::string::npos) << e.description();
        }
    }
}

}  // namespace
}  // namespace zv::exchange
