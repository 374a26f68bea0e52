#include "CharCode.h"
#include "Cp932.h"
#include "SernavisorDoc.h"

#include <gtest/gtest.h>

using namespace zv::sernavisor;

TEST(CharCode, ClassesOfLines)
{
    const struct { const char* name; std::string text; int cls; } cases[] = {
        {"ascii", "ABC 123\t", CODE_PLAIN},
        {"CR LF inside", "A\r\nB\rC\n", CODE_PLAIN},
        {"EUC hiragana a", "\xA4\xA2", CODE_EITHER},
        {"SJIS hiragana a", "\x82\xA0", CODE_SJIS},
        {"EUC only (second byte FD)", "\xB0\xFD", CODE_EUC},
        {"half-width kana pair", "\xB1\xB2", CODE_EITHER},
        {"EUC then SJIS-only: the last decides", "\xA4\xA2\x82\xA0", CODE_SJIS},
        {"SJIS then EUC-only: the last decides", "\x82\xA0\xB0\xFD", CODE_EUC},
        {"BEL", "A\x07" "B", CODE_NOT_TEXT},
        {"DEL", "A\x7F", CODE_NOT_TEXT},
        {"lead byte last", "AB\xA4", CODE_NOT_TEXT},
        {"pair valid in neither", "\x80\x41", CODE_NOT_TEXT},
    };
    for (const auto& c : cases) EXPECT_EQ(DetectJapaneseCode(c.text), c.cls) << c.name;
}

TEST(CharCode, EucPairsBecomeShiftJis)
{
    const struct { unsigned char b, c, s1, s2; } cases[] = {
        {0xA4, 0xA2, 0x82, 0xA0}, // あ (row 4)
        {0xA1, 0xA1, 0x81, 0x40}, // ideographic space (row 1, cell 1)
        {0xA1, 0xE0, 0x81, 0x80}, // row 1, cell 64: skips 7F
        {0xB0, 0xA1, 0x88, 0x9F}, // 亜 (row 16)
        {0xDE, 0xFE, 0x9F, 0xFC}, // row 62, last cell: last of the 81-9F leads
        {0xDF, 0xFE, 0xE0, 0x9E}, // row 63: first of the E0-EF leads
        {0xE0, 0xA1, 0xE0, 0x9F}, // row 64
        {0xF4, 0xA6, 0xEA, 0xA4}, // 熙 (row 84)
    };
    for (const auto& c : cases) {
        const auto [s1, s2] = EucPairToSjis(c.b, c.c);
        EXPECT_EQ(s1, c.s1) << std::hex << int(c.b) << " " << int(c.c);
        EXPECT_EQ(s2, c.s2) << std::hex << int(c.b) << " " << int(c.c);
    }
}

TEST(CharCode, LineConversion)
{
    EXPECT_EQ(EucToSjis("A\xA4\xA2" "B"), "A\x82\xA0" "B");
    EXPECT_EQ(EucToSjis("\x8E\xB1"), "\xB1");                 // half-width katakana
    EXPECT_EQ(EucToSjis("\x8F\xB0\xA1"), "\x8F\x88\x9F");     // single-shift 3 kept, pair converted
    EXPECT_EQ(EucToSjis("plain"), "plain");
}

TEST(CharCode, WhatEachSettingStores)
{
    const struct { std::string in; int setting; std::string stored; } cases[] = {
        {"\xA4\xA2", CHARCODE_AUTO, "\x82\xA0"},
        {"\xA4\xA2", CHARCODE_EUC, "\x82\xA0"},
        {"\xA4\xA2", CHARCODE_SJIS, "\xA4\xA2"},
        {"\x82\xA0", CHARCODE_AUTO, "\x82\xA0"},
        {"\x82\xA0", CHARCODE_SJIS, "\x82\xA0"},
        {"\x07\xA4\xA2", CHARCODE_EUC, "\x07\xA4\xA2"}, // BEL: never converted
        {"\x07\xA4\xA2", CHARCODE_AUTO, "\x07\xA4\xA2"},
        {"\xA4\xA2\x82\xA0", CHARCODE_AUTO, "\xA4\xA2\x82\xA0"},
        {"\xB1\xB2", CHARCODE_AUTO, "\x89\x51"}, // two half-width kana read as one EUC character
    };
    for (const auto& c : cases) {
        CSernavisorDoc doc(10, 10);
        doc.AddLine(c.in, c.setting);
        EXPECT_EQ(doc.GetVisibleLine(0), c.stored);
    }
}

// The view draws a line character by character as the code page reads it: half-width
// katakana are one byte each, so a kanji after an odd number of them is still read from
// its own first byte and drawn whole.
TEST(CharCode, LineIsDrawnCharacterByCharacterAsTheCodePageReadsIt)
{
    const struct { const char* name; std::string bytes; std::vector<std::string> drawn; std::vector<int> columns; } cases[] = {
        {"kana then kanji", "\xC3\xBD\xC4\x91\xAA\x93\x5F", {"ﾃ", "ｽ", "ﾄ", "測", "点"}, {0, 1, 2, 3, 5}},
        {"one kana then kanji", "\xB1\x91\xAA", {"ｱ", "測"}, {0, 1}},
        {"kanji of the upper lead range", "A\xE4\xBA" "1", {"A", "莠", "1"}, {0, 1, 3}},
        {"a lead byte that ends the line", "X\x91", {"X", "\xEF\xBF\xBD"}, {0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> drawn;
        std::vector<int> columns;
        for (const Cp932Char& ch : SplitCp932(c.bytes)) {
            drawn.push_back(DecodeCp932(c.bytes.substr(ch.column, ch.bytes)).toStdString());
            columns.push_back(ch.column);
        }
        EXPECT_EQ(drawn, c.drawn);
        EXPECT_EQ(columns, c.columns);
    }
}
