#pragma once
// A run-time fault of the suite: overflow, missing file, bad record, subscript out of
// range, division by zero ... It carries the error number and description that the
// common error box shows. Numeric faults are raised explicitly, since C++ produces
// inf and NaN silently.
#include <stdexcept>
#include <string>

namespace zv::text {

namespace err {
constexpr int InvalidCall = 5;       // invalid procedure call or argument (sqrt of a negative, asin beyond 1)
constexpr int Overflow = 6;
constexpr int OutOfMemory = 7;
constexpr int Subscript = 9;         // subscript out of range
constexpr int DivisionByZero = 11;
constexpr int TypeMismatch = 13;
constexpr int BadFileName = 52;
constexpr int FileNotFound = 53;
constexpr int BadFileMode = 54;
constexpr int FileAlreadyOpen = 55;
constexpr int DeviceIO = 57;
constexpr int FileExists = 58;
constexpr int DiskFull = 61;
constexpr int InputPastEnd = 62;     // also a record read beyond the end of its data
constexpr int PermissionDenied = 70;
constexpr int PathFileAccess = 75;
constexpr int PathNotFound = 76;
}  // namespace err

class RuntimeError : public std::runtime_error {
public:
    RuntimeError(int number, std::string description);
    int number() const noexcept { return number_; }
    const std::string& description() const noexcept { return description_; }

    // The standard description for a number ("オーバーフローしました。" ...); a number
    // without one gets the description of an application-defined error.
    static std::string describe(int number);
    // An error with the standard description of its number.
    static RuntimeError of(int number);

private:
    int number_;
    std::string description_;
};

// Numeric guards: each returns its result or throws the matching RuntimeError.
double checked(double value);                 // inf -> Overflow, NaN -> InvalidCall
double checkedDiv(double numerator, double denominator);  // x / 0 -> DivisionByZero, 0 / 0 -> Overflow
double checkedSqrt(double value);             // negative -> InvalidCall
double checkedAsin(double value);             // |value| > 1 -> InvalidCall
double checkedAcos(double value);             // |value| > 1 -> InvalidCall

}  // namespace zv::text
