/*
 * Turns reduced observations into fixed-length binary records and back, and keeps them in one file
 * of the site folder. Reading decodes the whole file and checks the packed angles of each record
 * before handing the list on. Writing takes one of three ways: the whole set replaces the file, a
 * single record is written at its place, or chosen records are exchanged in a copy of the file's
 * bytes that goes back to the caller unwritten. The index at the end finds positions in such a
 * list by station and sighted point, with names compared in their 10-column form.
 */
#include "control/files/ReducedObservations.h"

#include "control/files/PointNames.h"
#include "control/files/RecordFiles.h"
#include "text/BinaryRecord.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <cmath>
#include <utility>

namespace zv::control {

// The reader moves on with each call, so the order of these statements is the record layout. It
// must match encodeReducedObservation field for field: a swap of two numbers in one of them alone
// would go unnoticed, as both are plain doubles.
ReducedObservation decodeReducedObservation(std::string_view record) {
    text::RecordReader r(record);
    ReducedObservation o;
    o.StationName = r.text(10);
    o.InstrumentHeight = r.f64();
    o.SightedName = r.text(10);
    o.HorizontalAngle = r.f64();
    o.VerticalAngle = r.f64();
    o.TargetHeight = r.f64();
    o.SlopeDistance = r.f64();
    o.HeightVerticalAngle = r.f64();
    o.DirectionAngle = r.f64();
    o.StationX = r.f64();
    o.StationY = r.f64();
    o.StationH = r.f64();
    o.StationGeoidHeight = r.f64();
    o.EllipsoidDistance = r.f64();
    o.PlaneDistance = r.f64();
    o.StationEccentricCorrection = r.f64();
    o.SightedEccentricCorrection = r.f64();
    o.ReducedInstrumentHeight = r.f64();
    o.ReducedTargetHeight = r.f64();
    o.ReducedDistance = r.f64();
    o.Mark = r.text(1);
    return o;
}

std::string encodeReducedObservation(const ReducedObservation& o) {
    text::RecordWriter w;
    w.text(o.StationName, 10);
    w.f64(o.InstrumentHeight);
    w.text(o.SightedName, 10);
    w.f64(o.HorizontalAngle);
    w.f64(o.VerticalAngle);
    w.f64(o.TargetHeight);
    w.f64(o.SlopeDistance);
    w.f64(o.HeightVerticalAngle);
    w.f64(o.DirectionAngle);
    w.f64(o.StationX);
    w.f64(o.StationY);
    w.f64(o.StationH);
    w.f64(o.StationGeoidHeight);
    w.f64(o.EllipsoidDistance);
    w.f64(o.PlaneDistance);
    w.f64(o.StationEccentricCorrection);
    w.f64(o.SightedEccentricCorrection);
    w.f64(o.ReducedInstrumentHeight);
    w.f64(o.ReducedTargetHeight);
    w.f64(o.ReducedDistance);
    // An empty mark is stored as one blank, so empty and blank can't be told apart once written.
    w.text(o.Mark.empty() ? std::string_view(" ") : std::string_view(o.Mark), 1);
    return w.bytes();
}

namespace {

// Writes `bytes` at record `first` (from 1) of the file, creating it when missing.
void writeRecordsAt(const std::filesystem::path& siteFolder, int first, const std::string& bytes) {
    // Record 1 starts at byte 0, record 3 at twice the record length. A record placed beyond the
    // end leaves zero-filled records in the gap.
    writeBytesAt(text::sitePath(siteFolder, kReducedObservationFile),
                 static_cast<size_t>(first - 1) * kReducedObservationRecordLength, bytes);
}

}  // namespace

void writeReducedObservations(const std::filesystem::path& siteFolder,
                              const std::vector<ReducedObservation>& records) {
    std::string bytes;
    bytes.reserve(records.size() * kReducedObservationRecordLength);
    for (const auto& r : records) bytes += encodeReducedObservation(r);
    // The whole set replaces the file: a shorter set leaves no stale records behind it.
    text::atomicWrite(text::sitePath(siteFolder, kReducedObservationFile), bytes);
}

void writeReducedObservation(const std::filesystem::path& siteFolder, int recordNo,
                             const ReducedObservation& record) {
    // Checked before the offset is formed: record 0 would give -1, which as an unsigned size
    // becomes a huge offset.
    if (recordNo < 1) throw text::RuntimeError::of(text::err::Subscript);
    writeRecordsAt(siteFolder, recordNo, encodeReducedObservation(record));
}

namespace {

// The packed angles of a record, each with its place among the record's fields (from 1):
// a value the angle conversion cannot hold (32 768° or more in magnitude, or not a number)
// is refused naming the record before any step converts it, never left to raise the bare
// overflow there.
void checkPackedAngles(const ReducedObservation& o, size_t record) {
    // The places count the two names as well: the station name is 1, the instrument height 2, the
    // sighted name 3, so the horizontal angle is 4.
    const std::pair<double, int> angles[] = {{o.HorizontalAngle, 4},
                                             {o.VerticalAngle, 5},
                                             {o.HeightVerticalAngle, 8},
                                             {o.DirectionAngle, 9},
                                             {o.StationEccentricCorrection, 16},
                                             {o.SightedEccentricCorrection, 17}};
    for (const auto& [value, place] : angles) {
        if (!std::isfinite(value)) throw text::badRecord(kReducedObservationFile, record, text::NonFiniteRecord);
        // The degrees as the angle conversion splits them, with its nudge.
        if (!(std::floor(std::fabs(value) + 1e-13) < 32768))
            throw text::badRecord(kReducedObservationFile, record,
                                  "（" + std::to_string(place) + " 番目の項目「" + text::writeNumber(value) +
                                      "」が角度の範囲を超えています）");
    }
}

}  // namespace

// One bad record refuses the whole read; no partial list is returned.
std::vector<ReducedObservation> readReducedObservations(const std::filesystem::path& siteFolder) {
    const std::string bytes = text::readBytes(text::sitePath(siteFolder, kReducedObservationFile));
    // A file cut inside a record is refused naming the file and the record.
    text::wholeRecords(kReducedObservationFile, bytes.size(), kReducedObservationRecordLength);
    std::vector<ReducedObservation> records;
    records.reserve(bytes.size() / kReducedObservationRecordLength);
    const std::string_view all(bytes);
    for (size_t at = 0; at < all.size(); at += kReducedObservationRecordLength) {
        records.push_back(decodeReducedObservation(all.substr(at, kReducedObservationRecordLength)));
        // Called after the push, so the size is the number of this record counted from 1.
        checkPackedAngles(records.back(), records.size());
    }
    return records;
}

// `changed` holds positions from 0 that serve for both `records` and the file, so the list must
// still be in file order and each position must lie within it. A position given twice does no
// harm. Records not named keep the bytes now on disk, even where `records` differs.
text::FileBytes withChangedRecords(const std::filesystem::path& siteFolder,
                                   const std::vector<ReducedObservation>& records, const std::vector<size_t>& changed) {
    const auto file = text::sitePath(siteFolder, kReducedObservationFile);
    std::string bytes = text::readBytes(file);
    const size_t whole = text::wholeRecords(kReducedObservationFile, bytes.size(), kReducedObservationRecordLength);
    for (size_t i : changed) {
        // A file another program cut back since the run read it: the record is no longer there.
        if (i >= whole)
            throw text::RuntimeError(text::err::InputPastEnd, text::RuntimeError::describe(text::err::InputPastEnd) + " (" +
                                                                  kReducedObservationFile + ": " + std::to_string(i + 1) +
                                                                  " 番目のレコードがありません)");
        // Old and new record have the same length, so the offsets of later records stay valid:
        // position 2 replaces the third record and moves nothing.
        bytes.replace(i * kReducedObservationRecordLength, kReducedObservationRecordLength,
                      encodeReducedObservation(records[i]));
    }
    return {file, std::move(bytes)};
}

// Stores positions, not records: after an insertion, removal or reordering in the list the index
// must be built anew. emplace leaves an existing key alone, so of repeated directions the first
// one counts.
DirectionIndex::DirectionIndex(const std::vector<ReducedObservation>& records) {
    for (size_t k = 0; k < records.size(); ++k) {
        const std::string station = Name10(records[k].StationName);
        directions_.emplace(station + '\n' + Name10(records[k].SightedName), k);
        stations_.emplace(station, k);
    }
}

// The key has a direction: A to B doesn't find a record observed from B to A. Names that differ
// only after their tenth column count as the same.
std::optional<size_t> DirectionIndex::direction(const std::string& station, const std::string& sighted) const {
    const auto it = directions_.find(Name10(station) + '\n' + Name10(sighted));
    if (it == directions_.end()) return std::nullopt;
    return it->second;
}

// Gives the first record observed at the station; a point that was only sighted isn't found.
std::optional<size_t> DirectionIndex::station(const std::string& station) const {
    const auto it = stations_.find(Name10(station));
    if (it == stations_.end()) return std::nullopt;
    return it->second;
}

}  // namespace zv::control
