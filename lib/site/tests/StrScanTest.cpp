// The next point name, counted on from the number in a name.
#include "site/sub_Str_Scan.h"
#include "text/RuntimeError.h"

#include <gtest/gtest.h>
#include <string>

using zv::site::sub_Str_Scan::Str_Scan;

namespace {

std::string next(const std::string& name, int16_t step = 1)
{
    std::string result = "(unchanged)";
    Str_Scan(name, step, result);
    return result;
}

}  // namespace

TEST(StrScan, CountsTheNumberOfANameOn)
{
    const struct {
        const char* name;
        int16_t step;
        const char* expected;
    } cases[] = {
        {"T5", 1, "T6"},
        {"NO9", 1, "NO10"},
        {"T009", 1, "T10"},         // leading zeros are lost
        {"A1-5", 1, "A1-6"},        // a second number is the one counted
        {"A01-05B", 1, "A1-6"},     // ... and what follows it is dropped
        {"12", 1, "13"},
        {"P3a", 1, "P4a"},          // text after a single number stays
        {"T2", -1, "T1"},
        {"K10", 5, "K15"},
        {"  ", 1, ""},
        {"", 1, ""},
        {"ABC", 1, "(unchanged)"},
        {"ABCDEFGHIJKLMNOP1", 1, "(unchanged)"},   // first digit after position 15
        {"ABCDEFGHIJKLMN9", 1, "ABCDEFGHIJKLMN10"},
        {"999999999999999", -32768, "(overflow)"},  // 15 digits, beyond 32 bits
        {"000000000000041", 1, "42"},               // 15 digits within range
    };
    for (const auto& c : cases) {
        std::string got;
        try {
            got = next(c.name, c.step);
        } catch (const zv::text::RuntimeError& e) {
            got = e.number() == zv::text::err::Overflow ? "(overflow)" : "(error)";
        }
        EXPECT_EQ(got, c.expected) << '"' << c.name << "\" step " << c.step;
    }
}

TEST(StrScan, PositionsCountCharactersNotBytes)
{
    // Fourteen double-width characters put the digit at position 15: still searched.
    EXPECT_EQ(next("ＡＢＣＤＥＦＧＨＩＪＫＬＭＮ7"), "ＡＢＣＤＥＦＧＨＩＪＫＬＭＮ8");
    EXPECT_EQ(next("測点9号"), "測点10号");
    // Full-width digits are not counted.
    EXPECT_EQ(next("Ｔ１"), "(unchanged)");
}

TEST(StrScan, ACountPastThe32BitRangeIsAnOverflow)
{
    std::string result;
    try {
        Str_Scan("P2147483647", 1, result);
        FAIL() << "no overflow";
    } catch (const zv::text::RuntimeError& e) {
        EXPECT_EQ(e.number(), zv::text::err::Overflow);
    }
}
