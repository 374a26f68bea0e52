#pragma once
// Fixed binary records: fields one after the other, little-endian, no padding; text
// fields are CP932 of a fixed byte count, padded with blanks and cut without splitting
// a character.
#include "text/RuntimeError.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zv::text {

class RecordWriter {
public:
    void i16(int16_t value);
    void i32(int32_t value);
    void f64(double value);
    void text(std::string_view utf8, int bytes);
    const std::string& bytes() const { return buf_; }
    void clear() { buf_.clear(); }

private:
    std::string buf_;
};

class RecordReader {
public:
    explicit RecordReader(std::string_view bytes) : data_(bytes) {}
    // The reader keeps a view of the bytes, so they must outlive it: a temporary string
    // would leave it reading freed memory.
    explicit RecordReader(std::string&&) = delete;
    int16_t i16();
    int32_t i32();
    double f64();
    std::string text(int bytes);   // decoded, blanks kept
    // Every read past the end of the data throws RuntimeError InputPastEnd.
    size_t position() const { return pos_; }
    // False once an f64 read gave NaN or an infinity: bytes no writer of ours produces,
    // which a reader of a file refuses rather than carry into a calculation.
    bool allFinite() const { return allFinite_; }

private:
    std::string_view data_;
    size_t pos_ = 0;
    bool allFinite_ = true;
};

// The error of a record a reader refuses: TypeMismatch (13), the description naming the
// file, the record (from 1) and why.
RuntimeError badRecord(std::string_view fileName, std::size_t record, std::string_view why);
// The "why" of badRecord for a record holding NaN or an infinity.
inline constexpr std::string_view NonFiniteRecord = "（数値が非数か無限大です）";
// The number of records in a file of `fileBytes` bytes; a size that is not a whole number
// of records (a cut file, or another file in its place) raises InputPastEnd naming the
// file and the cut record.
std::size_t wholeRecords(std::string_view fileName, std::size_t fileBytes, std::size_t recordBytes);

}  // namespace zv::text
