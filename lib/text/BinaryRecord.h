#pragma once
// Fixed binary records: fields one after the other, little-endian, no padding; text
// fields are CP932 of a fixed byte count, padded with blanks and cut without splitting
// a character.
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

private:
    std::string_view data_;
    size_t pos_ = 0;
};

}  // namespace zv::text
