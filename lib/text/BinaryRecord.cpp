#include "text/BinaryRecord.h"

#include "text/Cp932.h"
#include "text/RuntimeError.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <utility>

namespace zv::text {

namespace {

template <typename T>
void putLittleEndian(std::string& buf, T value)
{
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    if constexpr (std::endian::native == std::endian::big)
        for (size_t i = 0; i < sizeof(T) / 2; ++i)
            std::swap(bytes[i], bytes[sizeof(T) - 1 - i]);
    buf.append(reinterpret_cast<const char*>(bytes), sizeof(T));
}

template <typename T>
T getLittleEndian(std::string_view data, size_t& pos)
{
    if (pos > data.size() || data.size() - pos < sizeof(T))
        throw RuntimeError::of(err::InputPastEnd);
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, data.data() + pos, sizeof(T));
    if constexpr (std::endian::native == std::endian::big)
        for (size_t i = 0; i < sizeof(T) / 2; ++i)
            std::swap(bytes[i], bytes[sizeof(T) - 1 - i]);
    T value;
    std::memcpy(&value, bytes, sizeof(T));
    pos += sizeof(T);
    return value;
}

}  // namespace

void RecordWriter::i16(int16_t value) { putLittleEndian(buf_, value); }
void RecordWriter::i32(int32_t value) { putLittleEndian(buf_, value); }
void RecordWriter::f64(double value) { putLittleEndian(buf_, value); }

void RecordWriter::text(std::string_view utf8, int bytes)
{
    if (bytes <= 0)
        return;
    const std::string cp932 = toCp932(utf8);
    std::string_view cut = cutCp932(cp932, bytes);
    buf_.append(cut);
    buf_.append(static_cast<size_t>(bytes) - cut.size(), ' ');
}

int16_t RecordReader::i16() { return getLittleEndian<int16_t>(data_, pos_); }
int32_t RecordReader::i32() { return getLittleEndian<int32_t>(data_, pos_); }
double RecordReader::f64()
{
    const double value = getLittleEndian<double>(data_, pos_);
    if (!std::isfinite(value))
        allFinite_ = false;
    return value;
}

std::string RecordReader::text(int bytes)
{
    if (bytes <= 0)
        return {};
    const size_t n = static_cast<size_t>(bytes);
    if (pos_ > data_.size() || data_.size() - pos_ < n)
        throw RuntimeError::of(err::InputPastEnd);
    std::string value = fromCp932(data_.substr(pos_, n));
    pos_ += n;
    return value;
}

RuntimeError badRecord(std::string_view fileName, std::size_t record, std::string_view why)
{
    return RuntimeError(err::TypeMismatch, std::string(fileName) + " の " + std::to_string(record) +
                                               " 番目のレコードを読めません。" + std::string(why));
}

std::size_t wholeRecords(std::string_view fileName, std::size_t fileBytes, std::size_t recordBytes)
{
    const std::size_t whole = fileBytes / recordBytes;
    if (fileBytes % recordBytes != 0)
        throw RuntimeError(err::InputPastEnd, RuntimeError::describe(err::InputPastEnd) + " (" + std::string(fileName) +
                                                  ": " + std::to_string(whole + 1) + " 番目のレコードが " +
                                                  std::to_string(fileBytes % recordBytes) + " バイトしかありません)");
    return whole;
}

}  // namespace zv::text
