#pragma once
// The area records "Area.sav" of a site: one 54-byte record per closed parcel, numbered
// from 1, written by the coordinate area calculation and read to label parcels. Fields one
// after the other, little-endian, no padding:
//   name 15 bytes CP932 blank-padded, land category 15, area (m², before truncation to the
//   registered area) f64, centroid X f64, centroid Y f64.
// The record after the last parcel of a run has a blank name; files of the older program
// may hold records of an earlier run after it, so readers stop at the first blank name.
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

// Replaces the file with a run: its records from record 1, then the end record (the last
// record with its name blank, as the calculation's record buffer leaves it; an empty
// record when the run has none). The file is written whole and replaces the old one only
// when complete, so a kill or a failure leaves the previous run as it was. Throws
// RuntimeError DiskFull for a full disk, PathFileAccess for any other failure.
void writeAreaRun(const std::filesystem::path& file, const std::vector<AreaRecord>& records);
// The bytes writeAreaRun writes, for a caller that replaces the file together with others.
std::string areaRunBytes(const std::vector<AreaRecord>& records);

// Records 1, 2, ... up to the first one with a blank name or the end of the file. A
// missing file has none. A file whose size is not a whole number of records raises
// RuntimeError InputPastEnd; a record before the end record whose numbers are NaN or
// infinite, or whose texts are not CP932 text, raises TypeMismatch; both name the file
// and the record.
std::vector<AreaRecord> readAreaRecords(const std::filesystem::path& file);

}  // namespace zv::parcel
