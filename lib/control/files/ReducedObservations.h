#pragma once
// The reduced-observation file "T_Ho_Kek.sav": fixed 165-byte records, one per
// observed sight, numbered from 1, without header or end marker. The reductions
// create it; its existence tells later steps that the reductions have run.
#include "text/Files.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zv::control {

inline constexpr const char* kReducedObservationFile = "T_Ho_Kek.sav";
inline constexpr int kReducedObservationRecordLength = 165;

// One record, fields in file order. Angles are packed d.mmss values; 0 in fields
// DirectionAngle onwards means "not set yet".
struct ReducedObservation {
    std::string StationName;          // 10 bytes, blanks kept
    double InstrumentHeight = 0;
    std::string SightedName;          // 10 bytes, blanks kept
    double HorizontalAngle = 0;
    double VerticalAngle = 0;
    double TargetHeight = 0;
    double SlopeDistance = 0;
    double HeightVerticalAngle = 0;
    double DirectionAngle = 0;
    double StationX = 0;
    double StationY = 0;
    double StationH = 0;
    double StationGeoidHeight = 0;
    double EllipsoidDistance = 0;
    double PlaneDistance = 0;
    double StationEccentricCorrection = 0;
    double SightedEccentricCorrection = 0;
    double ReducedInstrumentHeight = 0;
    double ReducedTargetHeight = 0;
    double ReducedDistance = 0;
    std::string Mark;                 // " " in use, "*" excluded
};

// Decodes one record from exactly 165 bytes.
ReducedObservation decodeReducedObservation(std::string_view record);

// The 165 bytes of one record: names cut or padded with blanks to their 10 bytes
// (a character is never split), numbers little-endian binary64, the mark 1 byte.
std::string encodeReducedObservation(const ReducedObservation& record);

// Writes `records` as the whole file, records 1, 2, ...: the new file replaces the old
// one at once (a failure leaves the old file). Throws RuntimeError DiskFull on a full
// disk, PathFileAccess when the file cannot be written.
void writeReducedObservations(const std::filesystem::path& siteFolder,
                              const std::vector<ReducedObservation>& records);
// Rewrites the one record `recordNo` (from 1) in place; the steps that fill their own
// fields call it for each record they change.
void writeReducedObservation(const std::filesystem::path& siteFolder, int recordNo,
                             const ReducedObservation& record);

// The whole file as it now stands with the records `changed` (indices from 0) replaced by
// those of `records`, for a run that replaces it together with its other outputs: the
// other records keep their bytes. The file is read again, so that one cut inside a record,
// or shorter than a changed record, is refused with InputPastEnd naming the file and the
// record, never with the bare end of data.
text::FileBytes withChangedRecords(const std::filesystem::path& siteFolder,
                                   const std::vector<ReducedObservation>& records, const std::vector<size_t>& changed);

// Every record of the file in order, excluded ones included (callers decide).
// Throws RuntimeError FileNotFound when the file is missing and InputPastEnd when its
// length is not a whole number of records; a record whose packed angle the angle
// conversion cannot hold (32 768° or more, NaN or an infinity) is refused naming the
// file and the record.
std::vector<ReducedObservation> readReducedObservations(const std::filesystem::path& siteFolder);

// The records found by name: the first record of each direction and of each station,
// names compared as their stored 10-byte fields.
class DirectionIndex {
public:
    explicit DirectionIndex(const std::vector<ReducedObservation>& records);
    // The first record from `station` to `sighted` (names as stored), if any.
    std::optional<size_t> direction(const std::string& station, const std::string& sighted) const;
    // The first record whose station is `station`, if any.
    std::optional<size_t> station(const std::string& station) const;

private:
    std::unordered_map<std::string, size_t> directions_, stations_;
};

}  // namespace zv::control
