#include "text/TextChecks.h"

#include "TempFolder.h"
#include "TestFiles.h"
#include "text/Cp932.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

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

}  // namespace
}  // namespace zv::text
