#include "FaultInjection.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace zv::text {
namespace {

using zv::testing_support::errorNumberOf;
using zv::testing_support::fileBytes;
using zv::testing_support::putBytes;
using zv::testing_support::TempFolder;

TEST(ItemReader, DelimitedItems)
{
    struct Case {
        const char* text;
        std::vector<std::string> items;
    };
    const Case cases[] = {
        {"\"A, B\",12,-0.5\r\n", {"A, B", "12", "-0.5"}},
        {"  \"x\" junk , y \n", {"x", "y"}},               // after the closing quote: up to the comma
        {"a,,b\r\n", {"a", "", "b"}},
        {",,\r\n", {"", "", ""}},                          // a trailing comma gives one more empty item
        {"1\n\n2\n", {"1", "", "2"}},                      // an empty line is one empty item
        {"\"  padded  \",\"\"\r\n", {"  padded  ", ""}},   // blanks inside quotes stay
        {"1 2 . 5 ,x", {"1 2 . 5", "x"}},                  // a bare item ends only at a comma or line end
        {"\"open quote\nnext", {"open quote", "next"}},
        {"last line without end", {"last line without end"}},
        {"\"名前\",測点\r\n", {"名前", "測点"}},
        {"1,2\r\n\x1A", {"1", "2"}},                        // old end-of-file mark
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(lineItems(c.text), c.items);
    }
}

TEST(ItemReader, LineInputTakesTheRestOfTheLineAsItStands)
{
    auto r = ItemReader::fromText("7,\"a\",b\r\n  \"q, r\" , s\nlast");
    EXPECT_EQ(r.integer(), 7);
    EXPECT_EQ(r.lineInput(), "\"a\",b");
    EXPECT_EQ(r.lineInput(), "  \"q, r\" , s");
    EXPECT_EQ(r.item(), "last");
    EXPECT_TRUE(r.eof());
    EXPECT_EQ(errorNumberOf([&] { r.item(); }), err::InputPastEnd);
    EXPECT_EQ(errorNumberOf([&] { r.lineInput(); }), err::InputPastEnd);
}

TEST(ItemReader, NumbersThroughValAndIntegerConversions)
{
    auto r = ItemReader::fromText(" 1 234.5 ,\"-2.5\",2.5,abc,,32768\r\n");
    EXPECT_DOUBLE_EQ(r.number(), 1234.5);
    EXPECT_EQ(r.integer(), -2);
    EXPECT_EQ(r.longInteger(), 2L);
    EXPECT_EQ(r.number(), 0.0);   // not a number reads as 0
    EXPECT_EQ(r.integer(), 0);    // empty item
    EXPECT_EQ(errorNumberOf([&] { r.integer(); }), err::Overflow);
}

// The line an item stands on, asked after each read as the number reader does, across the
// three kinds of line end: the count carries on from one item to the next.
TEST(ItemReader, LineOfEachItemAcrossLineEnds)
{
    auto r = ItemReader::fromText("1,2\r\n3\n4,5\r6\r\n\r\n7");
    const std::vector<std::pair<double, size_t>> expected{{1, 1}, {2, 1}, {3, 2}, {4, 3}, {5, 3}, {6, 4}};
    for (const auto& [value, line] : expected) {
        EXPECT_EQ(r.number(), value);
        EXPECT_EQ(r.line(), line);
    }
    EXPECT_EQ(r.item(), "");
    EXPECT_EQ(r.line(), 5u);
    EXPECT_EQ(r.number(), 7);
    EXPECT_EQ(r.line(), 6u);
    auto bad = ItemReader::fromText("1\r2\r\nNaN", "Q.dat");
    bad.number();
    bad.number();
    try {
        bad.number();
        ADD_FAILURE() << "NaN was read";
    } catch (const RuntimeError& e) {
        EXPECT_NE(e.description().find("3"), std::string::npos) << e.description();
    }
}

TEST(LegacyText, WrittenItemsReadBackThroughAFile)
{
    TempFolder dir;
    const auto file = dir / "Kani_XY.sav";
    const std::vector<Item> row = {std::string("A, B"), 12, -0.5, "", "測点ｱ  ", 1e-5, 0.5, 123456789.125, 7L};
    const std::string line = writeItems(row);
    EXPECT_EQ(line, "\"A, B\",12,-.5,\"\",\"測点ｱ  \",1E-05,.5,123456789.125,7");
    {
        TextWriter w(file);
        w.line(line);
        w.line(writeItems({3, std::string("x")}));
        w.close();
    }
    // CP932 on disk, CR LF line ends.
    const std::string bytes = fileBytes(file);
    EXPECT_NE(bytes.find(toCp932("\"測点ｱ  \"")), std::string::npos);
    EXPECT_EQ(bytes.substr(bytes.size() - 7), "3,\"x\"\r\n");

    auto r = ItemReader::fromFile(file);
    EXPECT_EQ(r.item(), "A, B");
    EXPECT_EQ(r.integer(), 12);
    EXPECT_EQ(r.number(), -0.5);
    EXPECT_EQ(r.item(), "");
    EXPECT_EQ(r.item(), "測点ｱ  ");
    EXPECT_EQ(r.number(), 1e-5);
    EXPECT_EQ(r.number(), 0.5);
    EXPECT_EQ(r.number(), 123456789.125);
    EXPECT_EQ(r.longInteger(), 7L);
    EXPECT_EQ(r.integer(), 3);
    EXPECT_EQ(r.item(), "x");
    EXPECT_TRUE(r.eof());
}

TEST(LegacyText, NumberTexts)
{
    struct Case {
        double value;
        const char* written;
        const char* printed;
    };
    const Case cases[] = {
        {0.0, "0", " 0 "},
        {-0.0, "0", " 0 "},
        {0.5, ".5", " .5 "},
        {-0.5, "-.5", "-.5 "},
        {12.0, "12", " 12 "},
        {-1234.5678, "-1234.5678", "-1234.5678 "},
        {0.1 + 0.2, ".3", " .3 "},                     // 15 significant digits
        {2.0 / 3.0, ".666666666666667", " .666666666666667 "},
        {123456789012345.0, "123456789012345", " 123456789012345 "},
        {1e15, "1E+15", " 1E+15 "},
        {1e16, "1E+16", " 1E+16 "},
        {1234567890123456.0, "1.23456789012346E+15", " 1.23456789012346E+15 "},
        {0.0001, ".0001", " .0001 "},
        {1e-5, "1E-05", " 1E-05 "},
        {-2.5e-7, "-2.5E-07", "-2.5E-07 "},
        {1e100, "1E+100", " 1E+100 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        EXPECT_EQ(writeNumber(c.value), c.written);
        EXPECT_EQ(printNumber(c.value), c.printed);
    }
    EXPECT_EQ(plainNumber(0.5), "0.5");
    EXPECT_EQ(plainNumber(-0.25), "-0.25");
    EXPECT_EQ(plainNumber(20), "20");
    EXPECT_EQ(errorNumberOf([] { writeNumber(std::numeric_limits<double>::infinity()); }), err::Overflow);
    EXPECT_EQ(errorNumberOf([] { writeNumber(std::nan("")); }), err::InvalidCall);
}

TEST(LegacyText, TrimmedRemovesOnlyAsciiBlanksAtTheEnds)
{
    EXPECT_EQ(trimmed("  現場 A  "), "現場 A");
    EXPECT_EQ(trimmed("    "), "");
    EXPECT_EQ(trimmed(""), "");
    EXPECT_EQ(trimmed("\tx "), "\tx");
    EXPECT_EQ(trimmed("　全角　"), "　全角　");
}

TEST(LegacyText, Val)
{
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {" 1 2.5abc", 12.5},
        {"", 0},
        {"abc", 0},
        {"-.5", -0.5},
        {"+3", 3},
        {"- 1 2", -12},
        {"\t7\n8", 78},
        {"12,5", 12},
        {"2.5.3", 2.5},
        {"1E3", 1000},
        {"1 e - 2", 0.01},
        {"1d2", 100},
        {"1E", 1},
        {"1e+x", 1},
        {"-", 0},
        {".", 0},
        {"0x10", 0},
        {"&H10", 16},
        {"&hff", 255},
        {"&HFFFF", -1},
        {"&H8000", -32768},
        {"&H10000", 65536},
        {"&HFFFFFFFF", -1},
        {"&O17", 15},
        {"1e-400", 0},
        {"123456789012345678", 123456789012345678.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(Val(c.text), c.value);
    }
    EXPECT_EQ(errorNumberOf([] { Val("1E400"); }), err::Overflow);
    EXPECT_EQ(errorNumberOf([] { Val("&H100000000"); }), err::Overflow);
}

// Coordinates are read millions of times a drawing through a short way for plain
// decimals; it must give the very double the general reading gives (a leading blank takes
// a text the general way) and the nearest double to the decimal (strtod), bit for bit,
// at the limits of the short way and over millions of coordinates of every length.
TEST(LegacyText, ValOfAPlainDecimalIsTheNearestDoubleBitForBit)
{
    const auto same = [](const std::string& t) {
        const double fast = Val(t);
        const double general = Val(" " + t);
        const double nearest = std::strtod(t.c_str(), nullptr);
        if (std::memcmp(&fast, &general, sizeof fast) != 0 ||
            (nearest != 0 && std::memcmp(&fast, &nearest, sizeof fast) != 0) || (nearest == 0 && fast != 0)) {
            ADD_FAILURE() << t << ": " << fast << " against " << general << " and " << nearest;
            return false;
        }
        return true;
    };
    for (const char* t : {"0", "-0", "-0.000", "+0.", "0.", "1.", ".5", "-.5", "+3", "007.250", "9007199254740992",
                          "9007199254740993", "-9007199254740993", "90071992547409.93", "1234567890123456789",
                          "12345678901234567890", "0.0000000000000000000001", "0.00000000000000000000001",
                          "1.0000000000000000000001", "0.1", "0.3", "2.675", "1.005", "-12345.6785", "99999999.999",
                          "4.35", "123456.78901234567"})
        same(t);
    // Without a sign or a blank a zero is positive, as the general reading gives it.
    EXPECT_FALSE(std::signbit(Val("-0.0")));

    std::mt19937_64 random(20260105);
    int failures = 0;
    char buf[64];
    for (int i = 0; i < 2000000 && failures < 10; ++i) {
        const int decimals = int(random() % 10);
        const double scale = std::pow(10.0, double(random() % 9));
        const double v = (double(random() % 2000000000) / 1000000000.0 - 1.0) * scale;
        std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
        if (!same(buf))
            ++failures;
    }
}

// A file read in blocks: every block but the last ends on a line end, a CR LF is never
// split, the blocks join to the file, and decoded block by block they make the text the
// whole file decodes to, whatever the code (CP932, UTF-8, UTF-8 with its mark, bytes that
// are neither) and wherever the cuts fall.
TEST(BlockReader, BlocksEndOnLineEndsAndDecodeAsTheWholeFile)
{
    const std::string sjis = text::toCp932("測点１,2\r\nｶﾅ漢字\r\r\n\nＡ,\n");
    const std::vector<std::string> files = {
        "",
        "abc",
        "a\r\nb\nc\rd\r\n",
        sjis + sjis + "x",
        "\x81\n\x82\xA0\r\x81",  // a lead byte before a line end and at the very end
        "名前,1\r\n漢字\n" + std::string(40, 'x') + "\r\n終",
        "\xEF\xBB\xBF名前\r\n\xFF,1\n漢\r\n",
        "\xEF\xBB\xBF",
        "ascii\r\nthen " + sjis,
        std::string(70, 'y') + "\r\n",
    };
    TempFolder dir;
    for (const auto& bytes : files) {
        putBytes(dir.path() / "f.txt", bytes);
        for (size_t size : {1, 2, 3, 5, 8, 64}) {
            SCOPED_TRACE(std::to_string(size) + " " + bytes);
            std::vector<std::string> blocks;
            {
                BlockReader reader(dir.path() / "f.txt", size);
                std::string block;
                while (reader.next(block))
                    blocks.push_back(block);
            }
            std::string joined;
            BlockDecoder decoder;
            for (size_t i = 0; i < blocks.size(); ++i) {
                joined += blocks[i];
                decoder.survey(blocks[i], i == 0);
                if (i + 1 == blocks.size())
                    continue;
                EXPECT_TRUE(blocks[i].back() == '\n' || blocks[i].back() == '\r') << i;
                EXPECT_FALSE(blocks[i].back() == '\r' && blocks[i + 1].front() == '\n') << i;
            }
            EXPECT_EQ(joined, bytes);
            std::string decoded;
            for (size_t i = 0; i < blocks.size(); ++i)
                decoded += decoder.decode(blocks[i], i == 0);
            EXPECT_EQ(decoded, fromCp932OrUtf8(bytes));
        }
    }
    EXPECT_EQ(errorNumberOf([&] { BlockReader(dir.path() / "missing.txt"); }), err::FileNotFound);
}

TEST(LegacyText, CIntAndCLngRoundHalvesToEven)
{
    struct Case {
        double value;
        int expected;
    };
    const Case cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
        {2.4999999, 2}, {2.5000001, 3}, {32767.4, 32767}, {-32768.5, -32768},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(CInt(c.value), c.expected);
        EXPECT_EQ(CLng(c.value), c.expected);
    }
    for (double bad : {32767.5, -32768.6, 1e10, std::nan(""), std::numeric_limits<double>::infinity()})
        EXPECT_EQ(errorNumberOf([&] { CInt(bad); }), err::Overflow) << bad;
    EXPECT_EQ(CLng(32768.0), 32768);
    EXPECT_EQ(CLng(-2147483648.5), -2147483647 - 1);
    EXPECT_EQ(errorNumberOf([] { CLng(2147483647.5); }), err::Overflow);
}

TEST(LegacyText, ReadLinesAcceptsCrLfAndLf)
{
    TempFolder dir;
    putBytes(dir / "a.dat", toCp932("路線名 ： A\r\n\r\nx,y\nlast"));
    EXPECT_EQ(readLines(dir / "a.dat"), (std::vector<std::string>{"路線名 ： A", "", "x,y", "last"}));
    putBytes(dir / "b.dat", "1\n2\n");
    EXPECT_EQ(readLines(dir / "b.dat"), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(errorNumberOf([&] { readLines(dir / "missing.dat"); }), err::FileNotFound);
}

TEST(LegacyText, ReadersFindATwinSpelledInAnotherCase)
{
    TempFolder dir;
    putBytes(dir / "DXFmk1.csv", "1,2\r\n");
    EXPECT_EQ(readLines(dir / "dxfmk1.csv"), (std::vector<std::string>{"1,2"}));
    EXPECT_EQ(ItemReader::fromFile(dir / "DxfMk1.CSV").item(), "1");
}

TEST(TextWriter, AppendAddsBlocksAndCreateReplaces)
{
    TempFolder dir;
    const auto file = dir / "Entry.dat";
    {
        TextWriter w(file, TextWriter::Mode::Append);
        w.line("ブロック1");
        w.close();
    }
    {
        TextWriter w(file, TextWriter::Mode::Append);
        w.formFeed();
        w.text("  1,");
        w.line("A");
        w.line();
        w.close();
    }
    EXPECT_EQ(fileBytes(file), toCp932("ブロック1\r\n\f  1,A\r\n\r\n"));
    {
        TextWriter w(file);
        w.line("new");
    }   // not closed: the destructor still writes what was collected
    EXPECT_EQ(fileBytes(file), "new\r\n");
}

// The UTF-8 bytes of one character.
std::string utf8Of(char32_t c)
{
    std::string s;
    if (c < 0x800) {
        s += char(0xC0 | (c >> 6));
    } else {
        s += char(0xE0 | (c >> 12));
        s += char(0x80 | ((c >> 6) & 0x3F));
    }
    s += char(0x80 | (c & 0x3F));
    return s;
}

// Each line is copied in ASCII runs and converted in the runs between them, wherever the
// runs begin and end.
TEST(TextWriter, WritesEveryLineInCp932WhereverItsJapaneseStands)
{
    TempFolder dir;
    std::string utf8;
    {
        TextWriter w(dir / "Book.txt");
        for (size_t at = 0; at <= 20; ++at) {
            const std::string line = std::string(at, ' ') + "測点″" + std::string(at % 9, '1') + "°";
            w.line(line);
            utf8 += line + "\r\n";
        }
        // Characters alone between blanks, many more than the writer keeps at once, each
        // met twice, and one CP932 does not hold.
        std::string spaced;
        for (int round = 0; round < 2; ++round)
            for (char32_t c = U'亜'; c < U'亜' + 700; ++c)
                spaced += utf8Of(c) + " ";
        spaced += "◯ × 😀";
        w.line(spaced);
        utf8 += spaced + "\r\n";
    }
    EXPECT_EQ(fileBytes(dir / "Book.txt"), toCp932(utf8));
}

// An error part way through: a file rewritten whole keeps its old content; an appended
// report keeps the part written before the error.
TEST(TextWriter, AnErrorWhileWritingKeepsTheOldFileWholeOrTheAppendedFirstPart)
{
    TempFolder dir;
    const auto file = dir / "Data.dat";
    putBytes(file, "old\r\n");
    for (const auto mode : {TextWriter::Mode::Create, TextWriter::Mode::Append}) {
        try {
            TextWriter w(file, mode);
            w.line("first");
            throw RuntimeError::of(err::Overflow);
        } catch (const RuntimeError&) {
        }
    }
    EXPECT_EQ(fileBytes(file), "old\r\nfirst\r\n");
}

// A book larger than the writer's block goes to its temporary on the way. Whatever ends
// the writer, the folder then holds the old file or the whole new one and nothing else: a
// close writes every byte, a discard, an error unwinding or a refused line break keeps the
// old file (the refusal naming the line it stopped at), release() gives back every byte
// without touching the file, and a full disk is said and keeps the old file.
TEST(TextWriter, ABookPastABlockIsWholeOrAbsent)
{
    TempFolder dir;
    const auto file = dir / "Book.txt";
    const auto book = [](TextWriter& w, std::string& bytes) {
        for (int i = 0; i < 6000; ++i) {
            const std::string line = "  " + std::to_string(i) + "  測点 " + std::string(30, 'x');
            w.line(line);
            bytes += toCp932(line) + "\r\n";
            if (i % 500 == 0) {
                w.formFeed();
                bytes += '\f';
            }
        }
    };
    const auto onlyFile = [&](const char* name) {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir.path()))
            names.push_back(e.path().filename().string());
        EXPECT_EQ(names, std::vector<std::string>{name});
    };
    std::string expected;
    {
        TextWriter w(file);
        book(w, expected);
        w.close();
    }
    ASSERT_GT(expected.size(), size_t(200000));
    EXPECT_EQ(fileBytes(file), expected);
    onlyFile("Book.txt");

    const struct {
        const char* what;
        std::function<void(TextWriter&, std::string&)> end;
    } ends[] = {
        {"discard", [](TextWriter& w, std::string&) { w.discard(); }},
        {"error", [](TextWriter&, std::string&) { throw RuntimeError::of(err::Overflow); }},
        {"line break", [](TextWriter& w, std::string&) {
             try {
                 w.line("P1\nP2");
                 ADD_FAILURE() << "written";
             } catch (const RuntimeError& e) {
                 EXPECT_NE(e.description().find("「Book.txt」の 6001 行目"), std::string::npos) << e.description();
             }
         }},
        {"release", [](TextWriter& w, std::string& bytes) { EXPECT_EQ(w.release(), bytes); }},
    };
    for (const auto& c : ends) {
        SCOPED_TRACE(c.what);
        putBytes(file, "old\r\n");
        try {
            TextWriter w(file);
            std::string bytes;
            book(w, bytes);
            c.end(w, bytes);
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), err::Overflow) << e.description();
        }
        EXPECT_EQ(fileBytes(file), "old\r\n");
        onlyFile("Book.txt");
    }

    putBytes(file, "old\r\n");
    {
        testing_support::FileSizeLimit limit(100000);
        EXPECT_EQ(errorNumberOf([&] {
                      TextWriter w(file);
                      std::string bytes;
                      book(w, bytes);
                      w.close();
                  }),
                  err::DiskFull);
    }
    EXPECT_EQ(fileBytes(file), "old\r\n");
    onlyFile("Book.txt");
}

// A text holding a line break would split its row for the file's reader: line() and
// text() refuse it naming the file and the line, and the writer then writes nothing (the
// file stays as it was, appended to or not); a quoted item and a line of the whole-file
// writer are refused the same way before they reach a file.
TEST(TextWriter, ALineBreakInsideALineIsRefusedAndNothingIsWritten)
{
    TempFolder dir;
    const auto file = dir / "Data.dat";
    const struct {
        const char* what;
        std::function<void(TextWriter&)> write;
        std::string message;
    } cases[] = {
        {"LF in a line", [](TextWriter& w) { w.line("P1"); w.line("P2\nP3"); },
         "「Data.dat」の 2 行目に書く文字「P2?P3」に改行があります。"},
        {"CR at the end of a line", [](TextWriter& w) { w.line("名前\r"); }, "「Data.dat」の 1 行目に書く文字「名前?」に改行があります。"},
        {"CR LF in a text", [](TextWriter& w) { w.line("P1"); w.formFeed(); w.text("  1,"); w.text("A\r\nB"); w.line(); },
         "「Data.dat」の 2 行目に書く文字「A??B」に改行があります。"},
        {"a long text", [](TextWriter& w) { w.line(std::string(50, 'x') + "\n"); },
         "「Data.dat」の 1 行目に書く文字「" + std::string(40, 'x') + "…」に改行があります。"},
    };
    for (const auto& c : cases)
        for (const auto mode : {TextWriter::Mode::Create, TextWriter::Mode::Append}) {
            SCOPED_TRACE(std::string(c.what) + (mode == TextWriter::Mode::Create ? ", create" : ", append"));
            putBytes(file, "old\r\n");
            try {
                TextWriter w(file, mode);
                c.write(w);
                w.close();
                ADD_FAILURE() << "written";
            } catch (const RuntimeError& e) {
                EXPECT_EQ(e.number(), err::InvalidCall);
                EXPECT_EQ(e.description().substr(0, c.message.size()), c.message) << e.description();
            }
            EXPECT_EQ(fileBytes(file), "old\r\n");
        }
    EXPECT_EQ(writeItems({1, std::string("A B"), "C", 2.5}), "1,\"A B\",\"C\",2.5");
    for (const Item& item : {Item(std::string("A\nB")), Item("A\rB")}) {
        try {
            writeItems({1, item, 2.5});
            ADD_FAILURE() << "written";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), err::InvalidCall);
            EXPECT_EQ(e.description().substr(0, e.description().find('\n')), "行に書く項目「A?B」に改行があります。");
        }
    }
    EXPECT_EQ(errorNumberOf([&] { atomicWriteLines(file, {"P1", "P2\r\nP3"}); }), err::InvalidCall);
    EXPECT_EQ(fileBytes(file), "old\r\n");
}

// The writer looks for line breaks eight bytes at a time while it copies ASCII: a break
// in any place of a word, after ASCII or after a character beyond it, is refused, and
// every other byte below 0x80 (the neighbours of CR and LF, the form feed, DEL) is
// copied as it stands in every place.
TEST(TextWriter, ALineBreakIsFoundInEveryPlaceOfAWord)
{
    TempFolder dir;
    const auto file = dir / "Data.dat";
    for (const std::string lead : {"", "名"})
        for (const char brk : {'\n', '\r'})
            for (size_t at = 0; at < 24; ++at) {
                SCOPED_TRACE(lead + " at " + std::to_string(at) + (brk == '\n' ? " LF" : " CR"));
                const std::string text = lead + std::string(at, 'a') + brk + std::string(23 - at, 'b');
                TextWriter w(file);
                EXPECT_EQ(errorNumberOf([&] { w.line(text); }), err::InvalidCall);
            }
    std::string others;
    for (int c = 1; c < 0x80; ++c)
        if (c != '\n' && c != '\r')
            others += char(c);
    std::string expected;
    {
        TextWriter w(file);
        for (size_t shift = 0; shift < 8; ++shift) {
            const std::string line = std::string(shift, ' ') + others + "名" + others;
            w.line(line);
            expected += line.substr(0, shift + others.size()) + toCp932("名") + others + "\r\n";
        }
    }
    EXPECT_EQ(fileBytes(file), expected);
}

// A prepared text is written with the bytes its line would have: ASCII, kanji, half-width
// kana, marks and a character CP932 lacks (its "?"), alone or between other texts; one
// holding a line break is refused when it is prepared.
TEST(TextWriter, APreparedTextWritesTheBytesOfItsText)
{
    TempFolder dir;
    const std::string texts[] = {"", "Page", std::string(98, ' ') + "世界測地系", "° ′ ″", "ﾍﾞｸﾄﾙ 偏差", "Δ😀Z"};
    for (const std::string& utf8 : texts) {
        SCOPED_TRACE(utf8);
        const TextWriter::Prepared prepared(utf8);
        {
            TextWriter plain(dir / "plain.txt"), kept(dir / "kept.txt");
            plain.line(utf8);
            kept.line(prepared);
            plain.text("A ");
            plain.text(utf8);
            plain.line(" B");
            kept.text("A ");
            kept.text(prepared);
            kept.line(" B");
        }
        EXPECT_EQ(fileBytes(dir / "kept.txt"), fileBytes(dir / "plain.txt"));
    }
    for (const char* t : {"a\nb", "\r"})
        EXPECT_EQ(errorNumberOf([&] { TextWriter::Prepared{t}; }), err::InvalidCall) << t;
}

// A quoted item reads back as written, commas, blanks and single quotes inside it
// included; a double quote inside it would close it early, so it is refused at writing.
TEST(TextWriter, AQuotedItemReadsBackOrIsRefused)
{
    const std::vector<std::string> sound = {"A, B", " 境界 杭 ", "ｸｲ'1", ""};
    for (const std::string& text : sound) {
        SCOPED_TRACE(text);
        ItemReader r = ItemReader::fromText(writeItems({text, 2.5}));
        EXPECT_EQ(r.item(), text);
        EXPECT_EQ(r.number(), 2.5);
    }
    try {
        writeItems({1, std::string("P\"5"), 2.5});
        ADD_FAILURE() << "written";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), err::InvalidCall);
        EXPECT_EQ(e.description().substr(0, e.description().find('\n')), "行に書く項目「P\"5」に「\"」があります。");
    }
}

// A full disk takes part of an appended block: the file goes back to its old length, so
// that no cut line stays at its end.
TEST(TextWriter, AppendCutShortByAFullDiskLeavesTheOldLength)
{
    TempFolder dir;
    const auto file = dir / "Data.dat";
    const std::string old(3000, 'a');
    putBytes(file, old);
    int number = 0;
    {
        testing_support::FileSizeLimit limit(4096);
        number = errorNumberOf([&] {
            TextWriter w(file, TextWriter::Mode::Append);
            for (int i = 0; i < 100; ++i)
                w.line("  1,A,12.345,67.890");
            w.close();
        });
    }
    EXPECT_EQ(number, err::DiskFull);
    EXPECT_EQ(fileBytes(file), old);
}

// A large append killed at any moment: the file holds the old text or the old and all
// the new, never a part of it ending mid-line.
TEST(TextWriter, AKilledAppendIsWholeOrAbsent)
{
    TempFolder dir;
    const auto file = dir / "TrvList.txt";
    const std::string old = "old first line\r\n";
    std::vector<std::string> lines;
    std::string added;
    for (int i = 0; i < 60000; ++i) {
        lines.push_back("  " + std::to_string(i) + ",POINT,-12345.678,67890.123,12.345");
        added += lines.back() + "\r\n";
    }
    const auto append = [&] {
        TextWriter w(file, TextWriter::Mode::Append);
        for (const auto& l : lines)
            w.line(l);
        w.close();
    };
    putBytes(file, old);
    const auto whole = testing_support::durationOf(append);
    ASSERT_EQ(fileBytes(file), old + added);
    // Half the kills fall at random moments, half as soon as the file shows a change.
    const auto changed = [&] {
        std::error_code ec;
        return std::filesystem::file_size(file, ec) != old.size();
    };
    std::mt19937 random(81);
    for (int trial = 0; trial < 20; ++trial) {
        putBytes(file, old);
        const std::chrono::microseconds at(std::uniform_int_distribution<long>(0, whole.count())(random));
        if (trial % 2 == 0)
            testing_support::killedPartWay(append, at);
        else
            testing_support::killedPartWay(append, whole, changed);
        const std::string now = fileBytes(file);
        ASSERT_TRUE(now == old || now == old + added) << "trial " << trial << ": " << now.size() << " bytes";
    }
}

TEST(TextWriter, AppendNeverWritesThroughALink)
{
    TempFolder dir;
    putBytes(dir / "private.txt", "mine");
    std::filesystem::create_symlink(dir / "private.txt", dir / "Data.dat");
    std::filesystem::create_symlink(dir / "none.txt", dir / "Dangling.dat");
    for (const char* name : {"Data.dat", "Dangling.dat"}) {
        EXPECT_EQ(errorNumberOf([&] {
                      TextWriter w(dir / name, TextWriter::Mode::Append);
                      w.line("x");
                      w.close();
                  }),
                  err::PathFileAccess)
            << name;
    }
    EXPECT_EQ(fileBytes(dir / "private.txt"), "mine");
    EXPECT_FALSE(std::filesystem::exists(dir / "none.txt"));
}

TEST(TextWriter, MissingFolderIsReportedAtOnce)
{
    TempFolder dir;
    EXPECT_EQ(errorNumberOf([&] { TextWriter w(dir / "no" / "x.dat"); }), err::PathNotFound);
}

}  // namespace
}  // namespace zv::text
