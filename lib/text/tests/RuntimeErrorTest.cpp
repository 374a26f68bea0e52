/*
 * Pins the error number and Japanese text that RuntimeError carries, then the numeric guards that
 * raise such errors where plain floating-point arithmetic would quietly yield infinity or NaN.
 * Guards are tested by the number errorNumberOf reports for a call.
 */
#include "TestFiles.h"
#include "text/RuntimeError.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace zv::text {
namespace {

using zv::testing_support::errorNumberOf;

TEST(RuntimeError, StandardDescriptions)
{
    struct Case {
        int number;
        const char* text;
    };
    // The last row has a number without a text of its own and must fall back to the general
    // description.
    const Case cases[] = {
        {err::InvalidCall, "プロシージャの呼び出し、または引数が不正です。"},
        {err::Overflow, "オーバーフローしました。"},
        {err::Subscript, "インデックスが有効範囲にありません。"},
        {err::DivisionByZero, "0 で除算しました。"},
        {err::TypeMismatch, "型が一致しません。"},
        {err::BadFileName, "ファイル名または番号が不正です。"},
        {err::FileNotFound, "ファイルが見つかりません。"},
        {err::InputPastEnd, "ファイルにこれ以上データがありません。"},
        {err::PathFileAccess, "パス名が無効です。"},
        {err::PathNotFound, "パスが見つかりません。"},
        {12345, "アプリケーション定義またはオブジェクト定義のエラーです。"},
    };
    for (const auto& c : cases) {
        RuntimeError e = RuntimeError::of(c.number);
        EXPECT_EQ(e.number(), c.number);
        EXPECT_EQ(e.description(), c.text);
        EXPECT_STREQ(e.what(), c.text);
    }
}

TEST(RuntimeError, NumericGuards)
{
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(checked(2.5), 2.5);
    EXPECT_EQ(errorNumberOf([&] { checked(inf); }), err::Overflow);
    EXPECT_EQ(errorNumberOf([&] { checked(-inf); }), err::Overflow);
    // NaN is told apart from infinity: it is an invalid call, not an overflow.
    EXPECT_EQ(errorNumberOf([] { checked(std::nan("")); }), err::InvalidCall);

    EXPECT_EQ(checkedDiv(1.0, 4.0), 0.25);
    EXPECT_EQ(errorNumberOf([] { checkedDiv(1.0, 0.0); }), err::DivisionByZero);
    // Negative zero compares equal to zero, so it is a zero divisor too.
    EXPECT_EQ(errorNumberOf([] { checkedDiv(-1.0, -0.0); }), err::DivisionByZero);
    // Zero over zero has its own result, so a guard that looks at the divisor alone would report
    // the wrong number.
    EXPECT_EQ(errorNumberOf([] { checkedDiv(0.0, 0.0); }), err::Overflow);
    // The quotient would be 1e600, past the double limit of about 1.8e308, though both operands
    // are finite.
    EXPECT_EQ(errorNumberOf([] { checkedDiv(1e300, 1e-300); }), err::Overflow);

    EXPECT_EQ(checkedSqrt(0.0), 0.0);
    EXPECT_EQ(checkedSqrt(6.25), 2.5);
    // No tolerance applies: even the tiniest negative is refused, not rounded up to zero.
    EXPECT_EQ(errorNumberOf([] { checkedSqrt(-1e-300); }), err::InvalidCall);

    EXPECT_DOUBLE_EQ(checkedAsin(1.0), std::asin(1.0));
    EXPECT_DOUBLE_EQ(checkedAcos(-1.0), std::acos(-1.0));
    // The bounds 1 and -1 themselves pass above; a value just outside is refused, not clamped.
    EXPECT_EQ(errorNumberOf([] { checkedAsin(1.0000001); }), err::InvalidCall);
    EXPECT_EQ(errorNumberOf([] { checkedAcos(-1.0000001); }), err::InvalidCall);
}

}  // namespace
}  // namespace zv::text
