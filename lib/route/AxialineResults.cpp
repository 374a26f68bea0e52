/*
 * Converts between the packed bytes of the result file and records in memory, and looks a record
 * up by station name. Both readers share one loop that takes the decoder as a parameter; writing
 * goes from the encoder through the assembled file bytes to an atomic replacement. The encoder and
 * the decoder must name the fields in the same order and widths, since nothing in the bytes marks
 * where a field begins.
 */
#include "route/AxialineResults.h"

#include "text/BinaryRecord.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <cmath>

namespace zv::route {

// The reader moves on with each call, so the order of these calls is the file layout. The fields
// take 101 bytes; the last 6 of the record are left unread.
AxialineRecord decodeAxialineRecord(std::string_view record) {
    text::RecordReader r(record);
    AxialineRecord p;
    p.Code = r.i16();
    p.STA = r.text(15);
    p.Dist = r.f64();
    p.TD = r.f64();
    p.X = r.f64();
    p.Y = r.f64();
    p.DirD = r.i16();
    p.DirM = r.i16();
    p.DirS = r.f64();
    p.A1 = r.f64();
    p.L1 = r.f64();
    p.R = r.f64();
    p.A2 = r.f64();
    p.L2 = r.f64();
    return p;
}

// Decodes the whole record and copies five fields, so the layout stands in one decoder only.
AxialinePoint decodeAxialinePoint(std::string_view record) {
    const AxialineRecord whole = decodeAxialineRecord(record);
    AxialinePoint p;
    p.Code = whole.Code;
    p.STA = whole.STA;
    p.TD = whole.TD;
    p.X = whole.X;
    p.Y = whole.Y;
    return p;
}

namespace {

// The kinds of record the books name: stations, plus stakes, BP, EP and main points.
bool named(int code) { return code == 1 || code == 2 || code == 5 || code == 9 || (code >= 11 && code <= 19); }

// The number after a plus stake's "+": digits with at most one point, nothing else.
bool plainNumber(std::string_view s) {
    int points = 0, digits = 0;
    for (const char c : s) {
        if (c == '.')
            ++points;
        else if (c >= '0' && c <= '9')
            ++digits;
        else
            return false;
    }
    // "5.5" and "20" pass; an empty text, "." and "1.2.3" do not.
    return digits > 0 && points <= 1;
}

}  // namespace

// Tries the names first and the chainage only when no name fits. The result points into `records`
// and is valid only while that vector stays unchanged.
const AxialineRecord* findAxialineStation(const std::vector<AxialineRecord>& records, std::string_view name) {
    const std::string wanted = text::trimmed(std::string(name));
    // The last station or BP name passed. Main points leave it alone, so a plus stake behind one
    // still joins its station: "NO.3", a main point, then "+5.5" gives "NO.3+5.5".
    std::string base;
    for (size_t i = 0; i < records.size(); ++i) {
        const AxialineRecord& r = records[i];
        const std::string own = text::trimmed(r.STA);
        std::string candidate;
        if (r.Code == 1 || r.Code == 5) {
            candidate = base = own;
        } else if (r.Code == 2) {
            // A stake on the main point just before it has no name here; its name can still lead
            // to a record through the chainage search below.
            if (i > 0 && std::fabs(records[i - 1].TD - r.TD) < 0.0001 && records[i - 1].Code > 10)
                continue;
            candidate = base + own;
        } else if (r.Code == 9 || (r.Code >= 11 && r.Code <= 19)) {
            candidate = own;
        } else {
            continue;
        }
        if (candidate == wanted)
            return &r;
    }
    const size_t plus = wanted.rfind('+');
    if (plus == std::string::npos || plus == 0 || !plainNumber(std::string_view(wanted).substr(plus + 1)))
        return nullptr;
    // "NO.3+5.5" splits into station "NO.3" and 5.5; with NO.3 at 60 the chainage sought is 65.5.
    const std::string station = text::trimmed(wanted.substr(0, plus));
    const AxialineRecord* from = nullptr;
    for (const AxialineRecord& r : records)
        if ((r.Code == 1 || r.Code == 5) && text::trimmed(r.STA) == station) {
            from = &r;
            break;
        }
    if (!from)
        return nullptr;
    const double td = from->TD + text::Val(wanted.substr(plus + 1));
    const AxialineRecord* nearest = nullptr;
    for (const AxialineRecord& r : records) {
        if (!named(r.Code))
            continue;
        const double off = std::fabs(r.TD - td);
        // The strict comparison keeps the earlier of two equally near records. For 65.5, a point
        // at 65.5003 is taken and one at 65.5010 is not.
        if (off <= kAxialineTwinTolerance && (!nearest || off < std::fabs(nearest->TD - td)))
            nearest = &r;
    }
    return nearest;
}

std::string encodeAxialineRecord(const AxialineRecord& p) {
    text::RecordWriter w;
    w.i16(p.Code);
    w.text(p.STA, 15);
    w.f64(p.Dist);
    w.f64(p.TD);
    w.f64(p.X);
    w.f64(p.Y);
    w.i16(p.DirD);
    w.i16(p.DirM);
    w.f64(p.DirS);
    w.f64(p.A1);
    w.f64(p.L1);
    w.f64(p.R);
    w.f64(p.A2);
    w.f64(p.L2);
    std::string bytes = w.bytes();
    // Fills the 101 field bytes up to the record length with zeros; without it every later record
    // would be read from the wrong place.
    bytes.resize(kAxialineRecordLength, '\0');
    return bytes;
}

namespace {

template <class Record, class Decode>
std::vector<Record> readAll(const std::filesystem::path& siteFolder, Decode decode) {
    const std::string bytes = text::readBytes(text::sitePath(siteFolder, kAxialineResultFile));
    // A file cut inside a record is refused naming the file and the record.
    text::wholeRecords(kAxialineResultFile, bytes.size(), kAxialineRecordLength);
    std::vector<Record> records;
    records.reserve(bytes.size() / kAxialineRecordLength);
    const std::string_view all(bytes);
    // The length check above guarantees that each slice is a full record.
    for (size_t at = 0; at < all.size(); at += kAxialineRecordLength)
        records.push_back(decode(all.substr(at, kAxialineRecordLength)));
    return records;
}

}  // namespace

std::vector<AxialinePoint> readAxialinePoints(const std::filesystem::path& siteFolder) {
    return readAll<AxialinePoint>(siteFolder, decodeAxialinePoint);
}

std::vector<AxialineRecord> readAxialineRecords(const std::filesystem::path& siteFolder) {
    return readAll<AxialineRecord>(siteFolder, decodeAxialineRecord);
}

// Only builds the bytes and touches no file, so a caller can replace this file together with
// others.
text::FileBytes axialineRecordsFile(const std::filesystem::path& siteFolder, const std::vector<AxialineRecord>& records) {
    std::string bytes;
    bytes.reserve(records.size() * kAxialineRecordLength);
    for (const AxialineRecord& r : records) bytes += encodeAxialineRecord(r);
    return {text::sitePath(siteFolder, kAxialineResultFile), std::move(bytes)};
}

void writeAxialineRecords(const std::filesystem::path& siteFolder, const std::vector<AxialineRecord>& records) {
    const text::FileBytes f = axialineRecordsFile(siteFolder, records);
    text::atomicWrite(f.file, f.bytes);
}

}  // namespace zv::route
