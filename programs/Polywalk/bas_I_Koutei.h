#pragma once
// Approximate heights of a traverse: heights carried from station to station along the
// routes of "I_KouteiData.dat" with the vertical angles and slope distances of
// "T_Ho_Kek.sav", stored into the records of stations that have none yet, with the book
// "I_Koutei.txt" and the closures of routes that end on a station of known height. It
// adjusts nothing.
//
// Method: each next height H2 = H1 + S sin a + i - f + S^2 (1 - k) / (2R), with the
// instrument and target heights i and f, the mean radius R = 6 370 000 m and the
// refraction coefficient k = 0.133.
//
// Validity: traverse sides of a few kilometres; a route's heights carried from a station
// of known height.
//
// Accuracy: approximate heights for the reductions, not adjusted ones: each leg carries
// its vertical angle's error times S and the spread of the real refraction coefficient
// (0.1 to 0.2, about 5 mm on a 1 km sight); the closures on known heights show what a
// route gathered.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zv::polywalk::bas_I_Koutei {

inline constexpr const char* kReportFile = "I_Koutei.txt";
inline constexpr const char* kTitle = "概算標高の計算";
inline constexpr int kMaxRoutes = 900;
inline constexpr int kMaxSides = 100;

// The height of the far station of a side: H + S sin α + i − f + S² (1 − k) / 2R with
// k = 0.133 and R = 6370000 m, α in degrees.
double NextHeight(double H, double alphaDegrees, double S, double i, double f);

struct Result {
    std::vector<std::string> list;       // the lines of the result list
    std::optional<std::string> box;      // a data error's critical box titled kTitle
};

// The run in `siteFolder`. Sets gs().PageNo to 1 and gs().AbortFlag to 0; a data error
// (a 901st route, a route's start or end station without a record, a side without a
// measured distance either way, a 101st side) stops with AbortFlag 1 and its box; what
// the routes before it stored and printed stays. Throws RuntimeError (AbortFlag 1) for a
// missing or damaged route file (also one without its end row), a damaged record file
// or more than 30000 records.
Result ApproximateHeights(const std::filesystem::path& siteFolder);

// The heights of the records as the tidying leaves them: the heights of the known-point
// data file in the records of its stations (its first 100 rows, the records not struck
// out), none in every other record. A traverse calculation writes its adjusted heights
// back into the records; a calculation run again from the approximate heights starts from
// the same heights as the first run and writes the same bytes. Nothing happens without a
// known-point data file (records the tidying did not make keep their heights) or when
// every height already stands so; otherwise the file is replaced whole. Throws RuntimeError
// for a damaged file or one that cannot be written (the old file stays).
void RestoreTidiedHeights(const std::filesystem::path& siteFolder);

}  // namespace zv::polywalk::bas_I_Koutei
