#pragma once
// The centreline result file "Axialine.sav": fixed 107-byte records in chainage
// order (101 bytes of packed fields and 6 bytes that hold nothing). First one record
// per IP (code 0), then every point of the route with its kind code: 1 station, 2 plus
// stake, 3 width stake, 4 calculation point, 5 BP, 9 EP, 11 to 19 main points. The
// file's existence tells that the centreline has been computed.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zv::section {

inline constexpr const char* kAxialineResultFile = "Axialine.sav";
inline constexpr int kAxialineRecordLength = 107;

// The fields that readers outside the centreline program use.
struct AxialinePoint {
    int16_t Code = 0;
    std::string STA;   // 15 bytes, blanks kept
    double TD = 0;     // added distance
    double X = 0, Y = 0;
};

// Decodes one record from exactly 107 bytes.
AxialinePoint decodeAxialinePoint(std::string_view record);

// Every record in order. FileNotFound when missing; InputPastEnd when the length is
// not a whole number of records.
std::vector<AxialinePoint> readAxialinePoints(const std::filesystem::path& siteFolder);

}  // namespace zv::section
