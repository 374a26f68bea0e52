#include "parcel/AreaRecords.h"

#include <fcntl.h>
#include <unistd.h>

#include "text/BinaryRecord.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

namespace zv::parcel {

namespace {
constexpr int TextBytes = 15;
}  // namespace

std::string encodeAreaRecord(const AreaRecord& record)
{
    text::RecordWriter out;
    out.text(record.name, TextBytes);
    out.text(record.category, TextBytes);
    out.f64(record.area);
    out.f64(record.centroidX);
    out.f64(record.centroidY);
    return out.bytes();
}

AreaRecord decodeAreaRecord(std::string_view bytes)
{
    text::RecordReader in(bytes);
    AreaRecord r;
    r.name = in.text(TextBytes);
    r.category = in.text(TextBytes);
    r.area = in.f64();
    r.centroidX = in.f64();
    r.centroidY = in.f64();
    return r;
}

void writeAreaRecord(const std::filesystem::path& file, int recordNo, const AreaRecord& record)
{
    if (recordNo < 1)
        throw RuntimeError::of(err::InvalidCall);
    const std::string bytes = encodeAreaRecord(record);
    const int fd = text::openRegularFile(file, O_RDWR | O_CREAT, text::Links::Refuse);
    if (fd < 0)
        text::throwOpenError();
    const off_t at = static_cast<off_t>(recordNo - 1) * AreaRecordBytes;
    const bool ok = lseek(fd, at, SEEK_SET) == at && text::detail::writeAll(fd, bytes);
    const bool closed = ::close(fd) == 0;
    if (!ok || !closed)
        throw RuntimeError::of(err::PathFileAccess);
}

std::vector<AreaRecord> readAreaRecords(const std::filesystem::path& file)
{
    std::vector<AreaRecord> records;
    if (!std::filesystem::exists(file))
        return records;
    const std::string all = text::readBytes(file);
    for (size_t at = 0; at + AreaRecordBytes <= all.size(); at += AreaRecordBytes) {
        AreaRecord r = decodeAreaRecord(std::string_view(all).substr(at, AreaRecordBytes));
        if (text::trimmed(r.name).empty())
            break;
        records.push_back(std::move(r));
    }
    return records;
}

}  // namespace zv::parcel
