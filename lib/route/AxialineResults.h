#pragma once
// The centreline result file "Axialine.sav": fixed 107-byte records in chainage
// order (101 bytes of packed fields and 6 bytes that hold nothing). First one record
// per IP (code 0), then every point of the route with its kind code: 1 station, 2 plus
// stake, 3 width stake, 4 calculation point, 5 BP, 9 EP, 11 to 19 main points. The
// file's existence tells that the centreline has been computed.
#include "text/Files.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zv::route {

inline constexpr const char* kAxialineResultFile = "Axialine.sav";
inline constexpr int kAxialineRecordLength = 107;

// The fields that readers outside the centreline program use.
struct AxialinePoint {
    int16_t Code = 0;
    std::string STA;   // 15 bytes, blanks kept
    double TD = 0;     // added distance
    double X = 0, Y = 0;
};

// A whole record: every field in file order (bytes 101 to 106 hold nothing).
struct AxialineRecord {
    int16_t Code = 0;
    std::string STA;   // 15 bytes, blanks kept on reading, padded on writing
    double Dist = 0;   // TD of this point minus TD of the point before
    double TD = 0;
    double X = 0, Y = 0;
    int16_t DirD = 0, DirM = 0;  // tangent direction: degrees, minutes
    double DirS = 0;             //   and seconds with fraction
    double A1 = 0, L1 = 0;       // entry spiral parameter, length from KA-1
    double R = 0;                // radius at the point: + right, - left, 0 tangent
    double A2 = 0, L2 = 0;       // exit spiral parameter, length on to KA-2
};

// Decodes one record from exactly 107 bytes.
AxialinePoint decodeAxialinePoint(std::string_view record);
AxialineRecord decodeAxialineRecord(std::string_view record);
// The 107 bytes of a record (the name cut to 15 bytes without splitting a character).
std::string encodeAxialineRecord(const AxialineRecord& record);

// Every record in order, whole. Errors as readAxialinePoints.
std::vector<AxialineRecord> readAxialineRecords(const std::filesystem::path& siteFolder);
// Replaces the site's result file by these records (written whole, atomically).
void writeAxialineRecords(const std::filesystem::path& siteFolder, const std::vector<AxialineRecord>& records);
// The result file holding `records`, for a replacement together with the books.
text::FileBytes axialineRecordsFile(const std::filesystem::path& siteFolder, const std::vector<AxialineRecord>& records);

// Metres within which a stake and a main point or station of the walk are one point, the
// half millimetre the route results round chainages to: the centreline keeps one record
// there, under the main point's (or station's) name.
inline constexpr double kAxialineTwinTolerance = 0.0005;

// The record of a station named as the route books name it: a station, the BP, the EP or
// a main point by its name, a plus stake by its station's name followed by its own ("NO.3"
// and "+5.5"; not one standing on a main point). A plus-stake name the walk holds no
// record of is found by the chainage it gives (its station's chainage plus the number after
// the last "+"), at the main point or station within kAxialineTwinTolerance that took the
// stake over. Null when neither finds it.
const AxialineRecord* findAxialineStation(const std::vector<AxialineRecord>& records, std::string_view name);

// Every record in order. FileNotFound when missing; InputPastEnd when the length is
// not a whole number of records.
std::vector<AxialinePoint> readAxialinePoints(const std::filesystem::path& siteFolder);

}  // namespace zv::route
