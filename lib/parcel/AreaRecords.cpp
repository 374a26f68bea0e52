/*
 * Turns parcel area records into fixed 54-byte records and back, and moves whole runs of them to
 * and from a file. Encoding and decoding go through the same fields in the same order, so a change
 * to one needs the same change in the other. A run is built in memory with its blank-named end
 * record before anything is written, and reading stops at that record.
 */
#include "parcel/AreaRecords.h"

#include "text/BinaryRecord.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"

namespace zv::parcel {

namespace {
// Two texts of 15 bytes and three 8-byte numbers make the 54 bytes of AreaRecordBytes; the sizes
// must change together.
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

namespace {

// Takes the reader by reference so that readAreaRecords can still ask it, after decoding, whether
// the numbers were finite.
AreaRecord decodeFields(text::RecordReader& in)
{
    AreaRecord r;
    r.name = in.text(TextBytes);
    r.category = in.text(TextBytes);
    r.area = in.f64();
    r.centroidX = in.f64();
    r.centroidY = in.f64();
    return r;
}

}  // namespace

AreaRecord decodeAreaRecord(std::string_view bytes)
{
    text::RecordReader in(bytes);
    return decodeFields(in);
}

void writeAreaRun(const std::filesystem::path& file, const std::vector<AreaRecord>& records)
{
    text::atomicWrite(file, areaRunBytes(records));
}

std::string areaRunBytes(const std::vector<AreaRecord>& records)
{
    std::string bytes;
    // One record more than the parcels, for the end record.
    bytes.reserve((records.size() + 1) * AreaRecordBytes);
    for (const AreaRecord& r : records)
        bytes += encodeAreaRecord(r);
    AreaRecord end = records.empty() ? AreaRecord{} : records.back();
    end.name.clear();
    bytes += encodeAreaRecord(end);
    return bytes;
}

std::vector<AreaRecord> readAreaRecords(const std::filesystem::path& file)
{
    std::vector<AreaRecord> records;
    if (!std::filesystem::exists(file))
        return records;
    const std::string all = text::readBytes(file);
    const size_t count = text::wholeRecords(AreaRecordFileName, all.size(), AreaRecordBytes);
    for (size_t n = 0; n < count; ++n) {
        const std::string_view bytes = std::string_view(all).substr(n * AreaRecordBytes, AreaRecordBytes);
        text::RecordReader in(bytes);
        AreaRecord r = decodeFields(in);
        // Tested before the checks below, so the end record and whatever follows it are never
        // refused for their contents.
        if (text::trimmed(r.name).empty())
            break;
        // A record no calculation wrote (another file under this name, or damage) would
        // put labels of nonsense, or at NaN, on the plot.
        if (!in.allFinite())
            throw text::badRecord(AreaRecordFileName, n + 1, text::NonFiniteRecord);
        if (std::string why = text::notText(r.name + r.category); !why.empty())
            throw text::badRecord(AreaRecordFileName, n + 1, why);
        records.push_back(std::move(r));
    }
    return records;
}

}  // namespace zv::parcel
