#include "TempFolder.h"
#include "TestFiles.h"
#include "text/Cp932.h"
#include "text/LegacyText.h"
#include "text/RecordCodes.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"

#include <gtest/gtest.h>

namespace zv::text {
namespace {

using zv::testing_support::errorNumberOf;
using zv::testing_support::putBytes;
using zv::testing_support::TempFolder;

// The description of the RuntimeError `f` raises ("" when none).
template <typename F>
std::string errorTextOf(F&& f)
{
    try {
        f();
    } catch (const RuntimeError& e) {
        return e.description();
    }
    return {};
}

TEST(NumberItem, RefusesEveryNonFiniteSpellingAndValuesBeyondRange)
{
    const char* refused[] = {"NaN",    "nan",      " -NaN",   "+nan(ind)", "Inf",     "-inf",    "INFINITY", "-Infinity",
                             "1.#QNAN", "-1.#IND", "1.#INF",  "1.#INF00",  "-1.#IND00", "1.#SNAN", " 1.#qnan ", "1e309",
                             "-1E309",  "1D400",   "&HFFFFFFFFF"};
    for (const char* item : refused) {
        SCOPED_TRACE(item);
        const std::string why = errorTextOf([&] { numberItem(item, "Q.dat", 7); });
        EXPECT_EQ(why.rfind("Q.dat の 7 行目を読めません。", 0), 0u) << why;
        EXPECT_EQ(errorNumberOf([&] { numberItem(item, "Q.dat", 7); }), err::TypeMismatch);
    }
}

TEST(NumberItem, ReadsFiniteNumbersByTheLeadingNumberRule)
{
    const struct {
        const char* item;
        double value;
    } cases[] = {{"12.5", 12.5}, {" -0.25 ", -0.25}, {"", 0}, {"1e308", 1e308}, {"1.5m", 1.5},
                 {"12#", 12},    {"1.", 1},          {"abc", 0}, {"-.5", -0.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        EXPECT_FALSE(spellsNonFinite(c.item));
        EXPECT_EQ(numberItem(c.item, "Q.dat", 1), c.value);
    }
}

TEST(LineItems, RefusesARowShortOfItsLayoutNamingFileAndLine)
{
    const LineItems row("No.1,200", "JACIC_Jyudan基礎.csv", 3);
    EXPECT_EQ(row.text(0), "No.1");
    EXPECT_EQ(row.number(1), 200);
    EXPECT_EQ(row.raw(5), "");   // an optional trailing item
    EXPECT_EQ(errorTextOf([&] { row.number(2); }),
              "JACIC_Jyudan基礎.csv の 3 行目を読めません。（項目が 3 個のはずが 2 個です）");
    EXPECT_EQ(errorNumberOf([&] { row.require(12); }), err::TypeMismatch);
    EXPECT_EQ(errorNumberOf([&] { LineItems("A01,1,P,NaN,2,3", "S.sim", 4).number(3); }), err::TypeMismatch);
}

TEST(ReadLines, EveryLineEndEndsALineAndAMissingLastBreakReads)
{
    TempFolder dir;
    const std::vector<std::string> expected{"A01,1,測点,1.5", "", "A01,2,P2,2", "A99,"};
    const char* shapes[] = {"A01,1,測点,1.5\r\n\r\nA01,2,P2,2\r\nA99,\r\n", "A01,1,測点,1.5\n\nA01,2,P2,2\nA99,\n",
                            "A01,1,測点,1.5\r\rA01,2,P2,2\rA99,\r", "A01,1,測点,1.5\r\n\nA01,2,P2,2\rA99,"};
    for (const char* shape : shapes) {
        SCOPED_TRACE(shape);
        putBytes(dir / "a.sim", toCp932(shape));
        EXPECT_EQ(readTextLines(dir / "a.sim"), expected);
        auto in = ItemReader::fromFile(dir / "a.sim");
        std::vector<std::string> items;
        while (!in.eof())
            items.push_back(in.item());
        // The last line's trailing comma is followed by its empty item with or without a break.
        EXPECT_EQ(items, (std::vector<std::string>{"A01", "1", "測点", "1.5", "", "A01", "2", "P2", "2", "A99", ""}));
    }
}

// Lines are cut eight bytes at a time: a line end in every place of a word and of the
// bytes after the last whole word ends its line there, and a lone CR, LF or CR LF alike.
TEST(ReadLines, ALineEndInAnyPlaceOfALongLineEndsItThere)
{
    for (const char* end : {"\r\n", "\n", "\r"}) {
        std::string text;
        std::vector<std::string> expected;
        for (size_t length = 0; length <= 19; ++length) {
            expected.push_back(std::string(length, char('a' + length)));
            text += expected.back() + end;
        }
        EXPECT_EQ(textLines(text), expected) << "end " << int(end[0]);
    }
}

// Lines are checked eight bytes at a time: a control byte, DEL or a byte that is not CP932
// in any place of a word, or in the bytes after the last whole word, refuses its line; tabs,
// blanks and Japanese text pass.
TEST(ReadLines, ABadByteInAnyPlaceOfALineIsRefusedNamingItsLine)
{
    TempFolder dir;
    const std::string sound = "12345678,\t\"名前\",ｶﾅ,~}|{";
    for (const char bad : {'\x01', '\x1b', '\x1f', '\x7f', '\x80', '\xa0'}) {
        for (size_t at = 0; at <= 17; ++at) {
            std::string line(18, 'x');
            line[at] = bad;
            putBytes(dir / "B.dat", toCp932(sound) + "\r\n" + line + "\r\n");
            SCOPED_TRACE(std::to_string(int(static_cast<unsigned char>(bad))) + " at " + std::to_string(at));
            const std::string why = errorTextOf([&] { readTextLines(dir / "B.dat"); });
            EXPECT_EQ(why.rfind("B.dat の 2 行目を読めません。", 0), 0u) << why;
        }
    }
    putBytes(dir / "B.dat", toCp932(sound + "\r\n" + sound));
    EXPECT_EQ(readTextLines(dir / "B.dat"), (std::vector<std::string>{sound, sound}));
}

TEST(ReadLines, NamesFromAUtf8FileReadRightOrTheLineIsRefused)
{
    TempFolder dir;
    const std::string utf8 = "作業名 ： 測点\r\nNO.1,測点,1\r\n";
    for (const std::string& bytes : {utf8, "\xEF\xBB\xBF" + utf8}) {
        putBytes(dir / "u.dat", bytes);
        EXPECT_EQ(readTextLines(dir / "u.dat"), (std::vector<std::string>{"作業名 ： 測点", "NO.1,測点,1"}));
        auto in = ItemReader::fromFile(dir / "u.dat");
        in.lineInput();
        in.item();
        EXPECT_EQ(in.item(), "測点");
    }
    const struct {
        std::string bytes;
        const char* why;
    } refused[] = {
        {"a\r\nNO.1,\xF0\x9F\x98\x80,1\r\n", "（CP932 にない文字があります）"},   // an emoji CP932 lacks
        {"\xEF\xBB\xBF" "a\r\nNO.1,\xFF\xFE,1\r\n", "（文字でないデータがあります）"},       // marked UTF-8, bytes that are not
        {"a\r\nNO.1,P\x01" "1,1\r\n", "（文字でないデータがあります）"},                     // a control byte in a name
    };
    for (const auto& c : refused) {
        putBytes(dir / "u.dat", c.bytes);
        EXPECT_EQ(errorTextOf([&] { readTextLines(dir / "u.dat"); }), std::string("u.dat の 2 行目を読めません。") + c.why);
        EXPECT_EQ(errorTextOf([&] { ItemReader::fromFile(dir / "u.dat"); }),
                  std::string("u.dat の 2 行目を読めません。") + c.why);
    }
}

TEST(ItemReader, NumbersNameTheFileAndLineOfANonFiniteSpelling)
{
    TempFolder dir;
    putBytes(dir / "SectpropsData.dat", "No.1,1.5\r\nNo.2,1.#QNAN\r\n");
    auto in = ItemReader::fromFile(dir / "SectpropsData.dat");
    in.item();
    EXPECT_EQ(in.number(), 1.5);
    in.item();
    EXPECT_EQ(errorTextOf([&] { in.number(); }), "SectpropsData.dat の 2 行目を読めません。（数値が「1.#QNAN」です）");
    auto big = ItemReader::fromText("1,\r\n\r2e999", "x.dat");
    EXPECT_EQ(big.number(), 1);
    big.item();
    big.item();
    EXPECT_EQ(errorTextOf([&] { big.number(); }), "x.dat の 3 行目を読めません。（数値が大きすぎます）");
}

TEST(LineItems, PlainNumbersRefuseWhatTheLeadingNumberRuleWouldTakeSilently)
{
    const LineItems row(" 12.5 ,-.5,1E+16,1x2,,12#,1.5m, ,NaN,1e309,+3.,.", "P.dat", 9);
    EXPECT_EQ(row.plainNumber(0), 12.5);
    EXPECT_EQ(row.plainNumber(1), -0.5);
    EXPECT_EQ(row.plainNumber(2), 1e16);
    EXPECT_EQ(row.plainNumber(10), 3);
    const struct {
        std::size_t index;
        const char* why;
    } refused[] = {
        {3, "（4 番目の項目「1x2」が数値ではありません）"},
        {4, "（5 番目の項目が空です。数値のはずです）"},
        {5, "（6 番目の項目「12#」が数値ではありません）"},
        {6, "（7 番目の項目「1.5m」が数値ではありません）"},
        {7, "（8 番目の項目が空です。数値のはずです）"},
        {8, "（数値が「NaN」です）"},
        {9, "（数値が大きすぎます）"},
        {11, "（12 番目の項目「.」が数値ではありません）"},
        {12, "（項目が 13 個のはずが 12 個です）"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(errorTextOf([&] { row.plainNumber(c.index); }), std::string("P.dat の 9 行目を読めません。") + c.why);
    }
    // Optional trailing items and blank fields take the layout's default; a present one
    // must still be a number.
    EXPECT_EQ(row.plainNumberOr(4, 7), 7);
    EXPECT_EQ(row.plainNumberOr(20, 0), 0);
    EXPECT_EQ(errorNumberOf([&] { row.plainNumberOr(3, 0); }), err::TypeMismatch);
}

// A layout's number item is its whole number: a blank one is the layouts' 0, a padded
// one or one in an exponent form the writers write reads as it stands, and anything the
// leading-number rule would shorten is refused naming file, line and item.
TEST(LineItems, NumbersAreWholeItemsNeverTheirLeadingPart)
{
    const LineItems row(R"(   1.500,+2.25,,-1.5D+02,7.8.9,"7,5",１２３．４５６,1.2.3, 4 5)", "D.dat", 4);
    EXPECT_EQ(row.number(0), 1.5);
    EXPECT_EQ(row.number(1), 2.25);
    EXPECT_EQ(row.number(2), 0);
    EXPECT_EQ(row.number(3), -150);
    const struct {
        std::size_t index;
        const char* why;
    } refused[] = {
        {4, "（5 番目の項目「7.8.9」が数値ではありません）"},
        {5, "（6 番目の項目「7,5」が数値ではありません）"},
        {6, "（7 番目の項目「１２３．４５６」が数値ではありません）"},
        {7, "（8 番目の項目「1.2.3」が数値ではありません）"},
        {8, "（9 番目の項目「4 5」が数値ではありません）"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(errorTextOf([&] { row.number(c.index); }), std::string("D.dat の 4 行目を読めません。") + c.why);
    }
}

// A tab outside quotes is a comma a spreadsheet's text export turned into one: the row is
// refused where it stands, whatever its items; a tab inside a quoted text is that text's.
TEST(LineItems, ARowWithATabWhereACommaBelongsIsRefusedNamingFileAndLine)
{
    for (const char* line : {"A01\t1\tK1\t1.0\t2.0\t3.0", "1.5,2.5\t3.5", "\t1.5,2.5", "1.5,\"a\"\t,2"}) {
        SCOPED_TRACE(line);
        EXPECT_EQ(errorTextOf([&] { LineItems(line, "T.dat", 7); }),
                  "T.dat の 7 行目を読めません。（カンマのはずの所にタブがあります）");
    }
    const LineItems quoted("\"a\tb\",1.5", "T.dat", 7);
    EXPECT_EQ(quoted.raw(0), "a\tb");
    EXPECT_EQ(quoted.number(1), 1.5);
}

// A row's items are the ItemReader's items of that line, whichever way the row is read:
// quotes, blanks, empty places, a comma at the end, an end-of-file mark, a line end
// within the text given (its items run on, as the ItemReader's do).
TEST(LineItems, TheItemsAreThoseTheItemReaderReadsFromTheLine)
{
    const char* lines[] = {"",           ",",           "a,",         "a, ",           " a , b ",     ",,",
                           "a,,b,",      "\"a,b\" x,c", "\"open",     "\"q\"tail,next", "a\"b,c",      "\"\"",
                           " \"x\" ,",    "\"a\tb\"",    "a\x1A",      "a,\x1A",         "測点, ｶﾅ ,\"全角　\"",
                           "a\r\nb,c",   "a\nb,",       "x\rb",       "1.5,-2,  3.25  ,"};
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        EXPECT_EQ(LineItems(line, "T.dat", 1).items(), lineItems(line));
        if (*line != '\0' && notText(line).empty()) {   // a text of no line has no row
            EXPECT_EQ(RowReader::fromText(line, "T.dat").row().items(), lineItems(line));
        }
    }
}

// A first item that begins with a known code and goes on with a character no code holds
// is that record with its comma lost; codes the layout does not know stay unknown.
TEST(RecordCode, AKnownCodeRunningOnIntoItsItemsIsRefusedOtherCodesPassAsUnknown)
{
    const auto known = [](std::string_view code) { return code == "A01" || code == "D" || code == "TrL"; };
    EXPECT_EQ(recordCode("A01,    1,K1,", known, "S.sim", 3), "A01");
    EXPECT_EQ(recordCode("  A01 ,1", known, "S.sim", 3), "A01");
    EXPECT_EQ(recordCode("D,  1.00,  2.00,", known, "S.sim", 3), "D");
    for (const char* other : {"X01,foreign", "A011,1", "Dx,1", "", "DATA", "Z00\tother tool"})
        EXPECT_EQ(recordCode(other, known, "S.sim", 3), "") << other;
    const struct {
        const char* line;
        const char* code;
    } runOn[] = {{"A01\t1\tK1", "A01"}, {"A01 1 K1,2,3", "A01"}, {"D;1.0;2.0", "D"}, {"TrL\t2,1.5", "TrL"},
                 {"D 5.00,", "D"}};
    for (const auto& c : runOn) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(errorTextOf([&] { recordCode(c.line, known, "S.sim", 3); }),
                  std::string("S.sim の 3 行目を読めません。（記録「") + c.code + "」の後がカンマではありません）");
    }
}

TEST(LineItems, IntegersAndNamesAreRefusedNamingFileAndLineNotWithABareError)
{
    const LineItems row("1e308,32767,2.5,-40000,K\x01" "1,B01", "Parcelmaker.dat", 4);
    EXPECT_EQ(errorTextOf([&] { row.integer(0); }),
              "Parcelmaker.dat の 4 行目を読めません。（1 番目の項目「1e308」が整数の範囲を超えています）");
    EXPECT_EQ(row.integer(1), 32767);
    EXPECT_EQ(row.integer(2), 2);   // half to even, as CInt
    EXPECT_EQ(errorNumberOf([&] { row.integer(3); }), err::TypeMismatch);
    EXPECT_EQ(row.longInteger(3), -40000);
    EXPECT_EQ(errorTextOf([&] { row.name(4); }),
              "Parcelmaker.dat の 4 行目を読めません。（5 番目の項目に文字でないデータがあります）");
    EXPECT_EQ(row.name(5), "B01");
    const LineItems longName(std::string(1001, 'A') + ",x", "K_KyorihyoData.dat", 2);
    EXPECT_EQ(errorTextOf([&] { longName.name(0); }),
              "K_KyorihyoData.dat の 2 行目を読めません。（1 番目の項目が長すぎます）");
    EXPECT_EQ(longName.name(0, 2000).size(), 1001u);
}

// A packed angle is refused where the angle conversion would overflow (its degrees are a
// 16-bit integer), outside the layout's bounds, and with minutes or seconds of 60 (no
// angle, which the conversion would carry into the next degree or minute); the edges of
// each bound still read, as stored doubles hold them.
TEST(PackedAngleItem, RefusesWhatTheConversionOrTheLayoutCannotHoldNamingFileAndLine)
{
    const PackedAngleRange any;
    const PackedAngleRange direction{0, 360};
    const PackedAngleRange vertical{-90, 90};
    const struct {
        const char* item;
        PackedAngleRange range;
        const char* refusal;   // nullptr: reads
    } cases[] = {
        {"40000.0000", any, "（6 番目の項目「40000.0000」が角度の範囲を超えています）"},
        {"-40000.0000", any, "（6 番目の項目「-40000.0000」が角度の範囲を超えています）"},
        {"32768.0000", any, "（6 番目の項目「32768.0000」が角度の範囲を超えています）"},
        {"32767.5959", any, nullptr},
        {"-32767.5959", any, nullptr},
        {"35.6000", any, "（6 番目の項目「35.6000」の分か秒が 60 以上です）"},
        {"-12.0060", any, "（6 番目の項目「-12.0060」の分か秒が 60 以上です）"},
        {"1234.595999", any, nullptr},
        {"-0.5959", any, nullptr},
        {"35.6000", direction, "（6 番目の項目「35.6000」の分か秒が 60 以上です）"},
        {"35.3060", direction, "（6 番目の項目「35.3060」の分か秒が 60 以上です）"},
        {"35.3059999", direction, nullptr},
        {"35.5959", direction, nullptr},
        {"35.3", direction, nullptr},   // held as slightly less than 35.3
        {"0", direction, nullptr},
        {"360.0000", direction, nullptr},
        {"360.0001", direction, "（6 番目の項目「360.0001」が角度の範囲を超えています）"},
        {"-0.0001", direction, "（6 番目の項目「-0.0001」が角度の範囲を超えています）"},
        {"-90.0000", vertical, nullptr},
        {"90.0001", vertical, "（6 番目の項目「90.0001」が角度の範囲を超えています）"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        const double value = std::stod(c.item);
        const auto check = [&] { return packedAngleItem(value, std::string(" ") + c.item, "T_KansokuData.dat", 7, 5, c.range); };
        if (!c.refusal) {
            EXPECT_EQ(check(), value);
            continue;
        }
        EXPECT_EQ(errorTextOf(check), std::string("T_KansokuData.dat の 7 行目を読めません。") + c.refusal);
        EXPECT_EQ(errorNumberOf(check), err::TypeMismatch);
    }
}

TEST(RowReader, AShortRowIsRefusedWhereItStandsNeverFilledFromTheNextLine)
{
    // The old reading took BM1's height from the next line; rows keep to themselves.
    auto in = RowReader::fromText("2, BM1 ,\r\n3, BM2 , 12.5\r\n", "Level_Data.dat");
    const LineItems first = in.row(2);
    EXPECT_EQ(first.name(1), "BM1");
    EXPECT_EQ(errorTextOf([&] { first.plainNumber(2); }),
              "Level_Data.dat の 1 行目を読めません。（項目が 3 個のはずが 2 個です）");
    EXPECT_EQ(errorTextOf([&] { in.row(4); }), "Level_Data.dat の 2 行目を読めません。（項目が 4 個のはずが 3 個です）");
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(errorTextOf([&] { in.row(3, "水準点の並び"); }),
              "Level_Data.dat の 2 行目を読めません。（水準点の並びの途中でファイルが終わっています）");
    EXPECT_EQ(errorTextOf([&] { in.wholeLine(); }),
              "Level_Data.dat の 2 行目を読めません。（データの途中でファイルが終わっています）");
}

TEST(RowReader, ReadsEveryLineEndAndStepsBackOverARow)
{
    for (const char* text : {"a,1\r\nb,2\r\nEND", "a,1\nb,2\nEND\n", "a,1\rb,2\rEND\r", "a,1\r\nb,2\nEND\x1A"}) {
        SCOPED_TRACE(text);
        auto in = RowReader::fromText(text, "x.dat");
        EXPECT_EQ(in.lineCount(), 3u);
        EXPECT_EQ(in.row(2).name(0), "a");
        EXPECT_EQ(in.row(2).plainNumber(1), 2);
        EXPECT_EQ(in.line(), 2u);
        EXPECT_EQ(in.peek(), "END");
        in.row();
        in.unread();
        EXPECT_EQ(in.wholeLine(), "END");
        EXPECT_TRUE(in.atEnd());
    }
    auto empty = RowReader::fromText("", "RoadprofileKekka.sav");
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(empty.emptyFile().description(), "RoadprofileKekka.sav にデータがありません。");
    EXPECT_EQ(errorTextOf([&] { empty.row(); }),
              "RoadprofileKekka.sav の 1 行目を読めません。（データの途中でファイルが終わっています）");
}

// A file's rows are read where they stand in its text; a line asked for whole stays as it
// was given while the reader lives, moved or not, whatever is read after it.
TEST(RowReader, AFileReadsAsItsLinesAndAWholeLineStaysAsGiven)
{
    TempFolder dir;
    for (const char* text : {"head line of a file,1\r\n a , 2 \r\n\r\nlast,3\r\n\r\n", "head line of a file,1\n a , 2 \n\nlast,3\n\x1A",
                             "head line of a file,1\r a , 2 \r\rlast,3\r\r\x1A"}) {
        SCOPED_TRACE(text);
        putBytes(dir / "R.dat", text);
        auto first = RowReader::fromFile(dir / "R.dat");
        EXPECT_EQ(first.lineCount(), readTextLines(dir / "R.dat").size());
        const std::string& head = first.wholeLine();
        RowReader in = std::move(first);
        EXPECT_EQ(in.peekText(), " a , 2 ");
        EXPECT_EQ(in.peek(), " a , 2 ");
        const LineItems row = in.row(2);
        EXPECT_EQ(row.items(), (std::vector<std::string>{"a", "2"}));
        EXPECT_EQ(in.wholeLine(), "");
        EXPECT_EQ(in.row(2).name(0), "last");
        EXPECT_TRUE(in.atEnd());
        EXPECT_EQ(head, "head line of a file,1");
        EXPECT_EQ(in.peekText(), "");
    }
}

TEST(RowReader, RefusesWhatIsNotAPlainFileAndLinesThatAreNotText)
{
    TempFolder dir;
    std::filesystem::create_directory(dir / "K_Data.sav");
    EXPECT_EQ(errorNumberOf([&] { RowReader::fromFile(dir / "K_Data.sav"); }), err::PathFileAccess);
    EXPECT_EQ(errorNumberOf([&] { RowReader::fromFile(dir / "missing.dat"); }), err::FileNotFound);
    putBytes(dir / "G.dat", "4, K1 ,1,2,3\r\n4, \x1b" "K2,1,2,3\r\n");
    EXPECT_EQ(errorTextOf([&] { RowReader::fromFile(dir / "G.dat"); }),
              "G.dat の 2 行目を読めません。（文字でないデータがあります）");
}

}  // namespace
}  // namespace zv::text
