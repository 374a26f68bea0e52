// The numbers of the files the suite reads back, at the edges of their fields: written as
// the formatter writes them where the field holds them (whole, or cut by zeros after the
// point only), refused naming whose and which they are where the cut would make another
// number, and for the asterisks of 2^31 or more.
#include "calc/FittedNumber.h"
#include "text/RuntimeError.h"

#include <gtest/gtest.h>
#include <string>

namespace zv::calc {
namespace {

constexpr const char* kRefused = "refused";

template <typename F>
std::string outcome(F&& write)
{
    try {
        return write();
    } catch (const text::RuntimeError& e) {
        EXPECT_EQ(e.number(), text::err::Overflow);
        EXPECT_EQ(e.description(), "測点「No.1」の標高が大きすぎて 8 桁の欄に書けません。");
        return kRefused;
    }
}

TEST(FittedNumber, ANumberIsWrittenWhereItsFieldHoldsItAndRefusedWhereTheCutWouldChangeIt)
{
    struct Case {
        double value;
        const char* strict;    // fittedNumber: the whole text or nothing
        const char* inField;   // numberInField: a cut of zeros after the point kept
    };
    // 8 columns, 3 decimals.
    const Case cases[] = {
        {9999.999, "9999.999", "9999.999"},
        {-999.999, "-999.999", "-999.999"},
        {0, "   0.000", "   0.000"},
        {-0.0004, "   0.000", "   0.000"},
        {-9999, kRefused, "-9999.00"},         // "-9999.000" loses a zero
        {100000, kRefused, "100000.0"},        // two zeros
        {1000000, kRefused, "1000000."},       // all three decimals, the point kept
        {-1234.567, kRefused, kRefused},       // "-1234.56" would be another number
        {99999999, kRefused, kRefused},        // the point itself would go
        {2147483648.0, kRefused, kRefused},    // asterisks
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(outcome([&] { return fittedNumber(c.value, 8, 3, "測点「No.1」", "標高"); }), c.strict);
        EXPECT_EQ(outcome([&] { return numberInField(c.value, 8, 3, "測点「No.1」", "標高"); }), c.inField);
    }
}

TEST(FittedNumber, ANumberTextIsKeptOrCutByZerosOnly)
{
    struct Case {
        const char* text;
        const char* kept;
    };
    const Case cases[] = {
        {"  12.5 ", "12.5"},          // blanks around it dropped
        {"", ""},                     // an empty cell stays empty
        {"-9999.000", "-9999.00"},
        {"1 234.5000", "1 234.50"},   // a grouped text as well
        {"12345.678", kRefused},
        {"123456789", kRefused},
        {"*.***", kRefused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(outcome([&] { return fittedNumberText(c.text, 8, "測点「No.1」", "標高"); }), c.kept);
    }
}

}  // namespace
}  // namespace zv::calc
