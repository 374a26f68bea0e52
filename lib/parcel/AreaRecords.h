#pragma once
// The area records "Area.sav" of a site: one 54-byte record per closed parcel, numbered
// from 1, written by the coordinate area calculation and read to label parcels. Fields one
// after the other, little-endian, no padding:
//   name 15 bytes CP932 blank-padded, land category 15, area (m², before truncation to the
//   registered area) f64, centroid X f64, centroid Y f64.
// The record after the last parcel of a complete run has a blank name; records of an
// earlier run may follow it, so readers stop at the first blank name.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zv::parcel {

inline constexpr const char* AreaRecordFileName = "Area.sav";
inline constexpr int AreaRecordBytes = 54;

struct AreaRecord {
    std::string name;       // read back with its padding blanks
    std::string category;
    double area = 0;
    double centroidX = 0;
    double centroidY = 0;
};

// The record's 54 bytes; texts are cut without splitting a character.
std::string encodeAreaRecord(const AreaRecord& record);
// The record of 54 bytes; throws RuntimeError InputPastEnd when fewer are given.
AreaRecord decodeAreaRecord(std::string_view bytes);

// Writes record `recordNo` (from 1) in place, creating the file when missing; the other
// records stay as they are. Throws RuntimeError (PathFileAccess when the write fails,
// InvalidCall for a number below 1).
void writeAreaRecord(const std::filesystem::path& file, int recordNo, const AreaRecord& record);

// Records 1, 2, ... up to the first one with a blank name or the end of the file (a cut
// record at the end is no record). A missing file has none.
std::vector<AreaRecord> readAreaRecords(const std::filesystem::path& file);

}  // namespace zv::parcel
