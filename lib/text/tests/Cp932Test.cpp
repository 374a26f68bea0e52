#include "text/Cp932.h"
#include "text/fun_Str_Format.h"
#include "text/fun_Str_Length.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace zv::text {
namespace {

struct RoundTrip {
    const char* utf8;
    std::string cp932;
};

TEST(Cp932, EncodesAndDecodesTheCharactersOnlyCp932Has)
{
    const RoundTrip cases[] = {
        {"ｴﾗｰ番号", std::string("\xB4\xD7\xB0\x94\xD4\x8D\x86")},   // half-width katakana take one byte
        {"㎜", std::string("\x87\x6F")},
        {"～", std::string("\x81\x60")},                              // U+FF5E, full-width tilde
        {"①", std::string("\x87\x40")},
        {"A\\~", std::string("A\\~")},                                 // ASCII stays ASCII
        {"測点ＡＢ", std::string("\x91\xAA\x93\x5F\x82\x60\x82\x61")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(toCp932(c.utf8), c.cp932);
        EXPECT_EQ(fromCp932(c.cp932), c.utf8);
        EXPECT_EQ(fun_Str_Length::Str_Length(c.utf8), static_cast<int>(c.cp932.size()));
    }
    EXPECT_EQ(fun_Str_Length::Str_Length("ｴﾗｰ番号"), 7);
}

TEST(Cp932, CharacterWithoutCp932CodeBecomesQuestionMark)
{
    EXPECT_EQ(toCp932("a𠮷b"), "a?b");        // outside the JIS sets
    EXPECT_EQ(toCp932("x\xFFy"), "x?y");       // not UTF-8 at all
    EXPECT_EQ(toCp932("€1"), "?1");
}

TEST(Cp932, FitsTellsWhetherEveryCharacterHasACode)
{
    EXPECT_TRUE(fitsCp932(""));
    EXPECT_TRUE(fitsCp932("A01,境界1,ｶﾅ,㎜～①髙"));
    EXPECT_FALSE(fitsCp932("鷗"));
    EXPECT_FALSE(fitsCp932("境界𠮷"));
    EXPECT_FALSE(fitsCp932("\xEF\xBF\xBD"));   // a replacement character stands for lost text
}

TEST(Cp932, ForeignFilesAreReadAsUtf8OnlyWhenTheyAreUtf8)
{
    const std::string japanese = "境界1,ﾃｽﾄ,点名Ａ,㎜";
    struct Case {
        const char* shape;
        std::string bytes, text;
    } cases[] = {
        {"CP932", toCp932(japanese), japanese},
        {"UTF-8", japanese, japanese},
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + japanese, japanese},
        {"ASCII", "A01,1,P,", "A01,1,P,"},
        {"CP932 half-width katakana", toCp932("ｱｲｳ"), "ｱｲｳ"},
        {"CP932 kanji led by a byte that opens a UTF-8 triple", toCp932("漾"), "漾"},
        {"CP932 that is UTF-8 but for an overlong form", "\xE0\x80\x80", fromCp932("\xE0\x80\x80")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fromCp932OrUtf8(c.bytes), c.text) << c.shape;
}

TEST(Cp932, InvalidBytesBecomeReplacementCharacter)
{
    EXPECT_EQ(fromCp932(std::string("A\x81")), "A\xEF\xBF\xBD");              // lead byte cut off at the end
    EXPECT_EQ(fromCp932(std::string("\x81 B")), "\xEF\xBF\xBD B");            // lead byte without trail
    EXPECT_EQ(fromCp932(std::string("\x85\x40Z")), "\xEF\xBF\xBDZ");          // unassigned double-byte code
    EXPECT_EQ(fromCp932(std::string("\x82\xA0\xFF\x82\xA2")), "あ\xEF\xBF\xBDい");
}

TEST(Cp932, LargeTextsRoundTrip)
{
    // Half-width katakana triple in size when decoded, kanji grow by half: both make the
    // output buffer grow several times.
    std::string utf8;
    for (int i = 0; i < 60000; ++i)
        utf8 += (i % 3 == 0) ? "ｱｲｳｴｵ" : (i % 3 == 1 ? "測点名," : "12.345\r\n");
    const std::string cp932 = toCp932(utf8);
    EXPECT_EQ(cp932.size(), static_cast<size_t>(20000 * 5 + 20000 * 7 + 20000 * 8));
    EXPECT_EQ(fromCp932(cp932), utf8);
}

// ASCII runs are found a word at a time: a character beyond ASCII in any place of a word,
// or after the last whole word, ends the run there, and the writer converts it there.
TEST(Cp932, AnAsciiRunEndsAtTheFirstOtherCharacterWhereverItStands)
{
    for (size_t at = 0; at <= 33; ++at) {
        SCOPED_TRACE(at);
        const std::string text = std::string(at, 'a') + "測" + std::string(5, 'b');
        EXPECT_EQ(asciiPrefix(text), at);
        EXPECT_EQ(asciiPrefix(std::string(at, 'a')), at);
        EXPECT_EQ(toCp932(text), std::string(at, 'a') + "\x91\xaa" + std::string(5, 'b'));
    }
}

TEST(Cp932, JChrTypeWalksFromTheStart)
{
    // "°" is 81 8B: its trail byte lies in the lead-byte range, so only a walk from the
    // start tells it apart.
    const std::string text = toCp932("Aｱ°°漢");   // 41 B1 81 8B 81 8B 8A BF
    ASSERT_EQ(text, std::string("\x41\xB1\x81\x8B\x81\x8B\x8A\xBF"));
    const int expected[] = {2, 0, 0, 1, 2, 1, 2, 1, 2, 2};   // positions 0 to 9
    for (int pos = 0; pos <= 9; ++pos)
        EXPECT_EQ(JChrType(text, pos), expected[pos]) << "position " << pos;
    EXPECT_EQ(JChrType("", 1), 2);
}

TEST(Cp932, CutAndPadNeverSplitACharacter)
{
    struct Case {
        const char* text;
        int width;
        const char* cut;
        const char* right;
        const char* left;
    };
    const Case cases[] = {
        {"あいう", 3, "あ", "あ ", " あ"},
        {"あいう", 4, "あい", "あい", "あい"},
        {"aあ", 2, "a", "a ", " a"},
        {"ｱｲｳ", 2, "ｱｲ", "ｱｲ", "ｱｲ"},
        {"A測点ｱ", 4, "A測", "A測 ", " A測"},
        {"A測点ｱ", 6, "A測点ｱ", "A測点ｱ", "A測点ｱ"},
        {"12", 5, "12", "12   ", "   12"},
        {"abc", 0, "", "", ""},
        {"", 2, "", "  ", "  "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + std::to_string(c.width));
        EXPECT_EQ(cutToWidth(c.text, c.width), c.cut);
        EXPECT_EQ(padRight(c.text, c.width), c.right);
        EXPECT_EQ(padLeft(c.text, c.width), c.left);
    }
}

TEST(Cp932, CutCp932KeepsWholeCharacters)
{
    const std::string text = toCp932("ｱ漢字");   // B1 8A BF 8E 9A
    EXPECT_EQ(cutCp932(text, 1), "\xB1");
    EXPECT_EQ(cutCp932(text, 2), "\xB1");
    EXPECT_EQ(cutCp932(text, 3), "\xB1\x8A\xBF");
    EXPECT_EQ(cutCp932(text, 4), "\xB1\x8A\xBF");
    EXPECT_EQ(cutCp932(text, 9), text);
}

struct TextCase {
    const char* text;
    int width;
    int alignRight;
    const char* expected;
};

void PrintTo(const TextCase& c, std::ostream* os)
{
    *os << "\"" << c.text << "\" width " << c.width << " align " << c.alignRight;
}

class FitToWidthTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(FitToWidthTest, TakesExactlyTheWidth)
{
    const TextCase& c = GetParam();
    EXPECT_EQ(fun_Str_Format::Str_Format(c.text, c.width, c.alignRight), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FitToWidthTest,
    ::testing::Values(TextCase{"abc", 5, 0, "abc  "}, TextCase{"abc", 5, 1, "  abc"},
                      TextCase{"abc", 5, -1, "  abc"}, TextCase{"abcdef", 4, 0, "abcd"},
                      TextCase{"abcdef", 4, 1, "abcd"}, TextCase{"abc", 3, 1, "abc"},
                      TextCase{"全角", 3, 0, "全 "},
                      TextCase{"全角", 3, 1, "全 "},   // the cut comes before the alignment
                      TextCase{"ab全", 3, 1, "ab "}, TextCase{"ab全", 4, 0, "ab全"},
                      TextCase{"全角", 5, 1, " 全角"}, TextCase{"ｱｲｳｴ", 3, 0, "ｱｲｳ"},
                      TextCase{"", 3, 0, "   "}, TextCase{"", 3, 1, "   "}));

TEST(Cp932, DisplayWidthCountsFullWidthCharactersTwice)
{
    EXPECT_EQ(fun_Str_Length::Str_Length("全角abc"), 7);
    EXPECT_EQ(fun_Str_Length::Str_Length("ｱｲｳ"), 3);
    EXPECT_EQ(fun_Str_Length::Str_Length(""), 0);
}

}  // namespace
}  // namespace zv::text
