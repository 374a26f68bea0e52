/*
 * Builds the errors that carry a number with its Japanese text, and the numeric guards that throw
 * them. The guards raise through of(), which takes the text from describe(). Division, square root
 * and the arc functions pass their operands through checked() first, so their own tests only see
 * finite values.
 */
#include "text/RuntimeError.h"

#include <cmath>

namespace zv::text {

// The base class is initialised before the members, so it copies the text before description_
// takes it by move; what() and description() give the same words.
RuntimeError::RuntimeError(int number, std::string description)
    : std::runtime_error(description), number_(number), description_(std::move(description))
{
}

std::string RuntimeError::describe(int number)
{
    switch (number) {
    case err::InvalidCall: return "プロシージャの呼び出し、または引数が不正です。";
    case err::Overflow: return "オーバーフローしました。";
    case err::OutOfMemory: return "メモリが不足しています。";
    case err::Subscript: return "インデックスが有効範囲にありません。";
    case err::DivisionByZero: return "0 で除算しました。";
    case err::TypeMismatch: return "型が一致しません。";
    case err::BadFileName: return "ファイル名または番号が不正です。";
    case err::FileNotFound: return "ファイルが見つかりません。";
    case err::BadFileMode: return "ファイル モードが不正です。";
    case err::FileAlreadyOpen: return "ファイルは既に開かれています。";
    case err::DeviceIO: return "デバイス I/O エラーです。";
    case err::FileExists: return "既に同名のファイルが存在しています。";
    case err::DiskFull: return "ディスクの空き容量が不足しています。";
    case err::InputPastEnd: return "ファイルにこれ以上データがありません。";
    case err::PermissionDenied: return "書き込みできません。";
    case err::PathFileAccess: return "パス名が無効です。";
    case err::PathNotFound: return "パスが見つかりません。";
    default: return "アプリケーション定義またはオブジェクト定義のエラーです。";
    }
}

RuntimeError RuntimeError::of(int number)
{
    return RuntimeError(number, describe(number));
}

double checked(double value)
{
    if (std::isnan(value))
        throw RuntimeError::of(err::InvalidCall);
    if (std::isinf(value))
        throw RuntimeError::of(err::Overflow);
    return value;
}

double checkedDiv(double numerator, double denominator)
{
    // Without this, 1 / inf would quietly give 0.
    checked(numerator);
    checked(denominator);
    if (denominator == 0.0)
        // As the BASIC runtime does: zero over zero is an overflow, anything else a
        // division by zero.
        throw RuntimeError::of(numerator == 0.0 ? err::Overflow : err::DivisionByZero);
    // Finite operands can still overflow: 1e300 / 1e-10 gives inf, raised here as Overflow.
    return checked(numerator / denominator);
}

double checkedSqrt(double value)
{
    // Negative zero is not below 0.0 and passes.
    if (checked(value) < 0.0)
        throw RuntimeError::of(err::InvalidCall);
    return std::sqrt(value);
}

double checkedAsin(double value)
{
    // Nothing is clamped: a ratio rounded to just above 1, such as 1.0000000000000002, is refused,
    // while exactly 1 and -1 pass.
    if (std::fabs(checked(value)) > 1.0)
        throw RuntimeError::of(err::InvalidCall);
    return std::asin(value);
}

double checkedAcos(double value)
{
    if (std::fabs(checked(value)) > 1.0)
        throw RuntimeError::of(err::InvalidCall);
    return std::acos(value);
}

}  // namespace zv::text
