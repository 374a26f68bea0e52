#pragma once
// The known benchmarks of the indirect levelling program, IndiheightKititenData.dat:
// a banner, the work-name line, the line "    0," and one record per point (grid row
// number in 5, ", ", the name in 10 display columns, ", ", the height text right-aligned
// in 9, ","). The file is written whole by the known-point entry window and read by the
// calculation.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zv::indiheight {

inline constexpr const char* kKititenFile = "IndiheightKititenData.dat";
// The calculation knows at most this many points.
inline constexpr int kMaxKnownPoints = 100;
// The largest height the 9 columns of a record hold with its millimetres.
inline constexpr double kMaxKnownHeight = 99999.999;

struct KititenRecord {
    int number = 0;          // the grid row
    std::string name;        // as typed; trimmed and fitted when written
    std::string heightText;  // the height cell as the grid shows it; empty = blank field
};

std::string kititenBannerLine();
std::string kititenRecordLine(const KititenRecord& record);
// The whole file: banner, work-name line, "    0," and the records.
std::vector<std::string> kititenFileLines(std::string_view workName, const std::vector<KititenRecord>& records);
// Replaces the file whole (a failure leaves the old one): RuntimeError PathFileAccess.
void writeKititenFile(const std::filesystem::path& file, std::string_view workName,
                      const std::vector<KititenRecord>& records);

struct KnownPoint {
    std::string name;  // as read, blanks around removed
    double height = 0;
};

// The points after the three head lines, in file order; lines that are empty are passed
// over. FileNotFound when missing, TypeMismatch naming the last line when the head lines
// are not all there, TypeMismatch naming the line for a record with too few items or a
// height that is no number or beyond ±kMaxKnownHeight, Subscript for a 101st point.
std::vector<KnownPoint> readKititenFile(const std::filesystem::path& file);

// The first point whose name, as a 10-character field, equals the name's; nullptr when
// there is none.
const KnownPoint* findKnownPoint(const std::vector<KnownPoint>& points, std::string_view name);

}  // namespace zv::indiheight
