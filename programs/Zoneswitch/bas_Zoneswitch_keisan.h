#pragma once
// The conversion of plane rectangular coordinates from one system to another through
// latitude and longitude: the run over "Zoneswitch.dat" into the report "Zoneswitch.txt"
// and the result file "Zoneswitch.csv", the SIMA file "Zoneswitch.sim" made from the
// result file, and the conversion of one point. No widgets.
//
// Method: calc/sub_XY_BL into latitude and longitude, then calc/sub_Latlonplane into the
// other system.
//
// Validity: points within some 250 km of both systems' central meridians (neighbouring
// systems; farther the series lose accuracy fast).
//
// Accuracy: against an independent transverse Mercator within 40 micrometres for a point
// carried up to some 3 degrees from the new system's meridian, and within 0.02 micrometres
// in its own system (programs/Zoneswitch/tests/ProjectionAgreementTest.cpp); printed to
// the millimetre.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace zv::zoneswitch::bas_Zoneswitch_keisan {

inline constexpr const char* DataFileName = "Zoneswitch.dat";
inline constexpr const char* ReportFileName = "Zoneswitch.txt";
inline constexpr const char* ResultFileName = "Zoneswitch.csv";
// Added to the error of a conversion that fails when the converted points of an earlier
// run were there and went with it.
inline constexpr const char* ResultsRemovedNote =
    "前回の変換結果 ( Zoneswitch.csv ) は、別のデータの結果として登録されないよう削除しました。";
inline constexpr const char* SimaFileName = "Zoneswitch.sim";

// Reads Zoneswitch.dat of the site folder and writes Zoneswitch.txt (one empty line, then
// per page of 20 points the page head and the points, pages parted by a form-feed line)
// and Zoneswitch.csv (the target system, then name, X', Y' per point) anew. The former
// result file goes first, so a run that fails never leaves the results of an earlier run
// behind; its error then ends with ResultsRemovedNote when there was one. The datum line of the page head follows the target system; the site's system
// is left alone. A data file that cannot be read raises RuntimeError before anything is
// written.
void ConvertDataFile(const std::filesystem::path& siteFolder);

// X, Y of the source system to X', Y' of the target system.
struct PlanePoint {
    double X = 0, Y = 0;
};
PlanePoint ConvertPoint(int source, int target, double X, double Y);

// Zoneswitch.csv as read back.
struct ResultPoint {
    std::string name;
    double X = 0, Y = 0;
};
struct Results {
    std::int16_t target = 0;
    std::vector<ResultPoint> points;
};
// Raises RuntimeError: FileNotFound when missing, InputPastEnd for an empty file or a
// line with fewer than its three fields and the comma that ends it, TypeMismatch or Overflow for a field that is not a
// number of its kind.
Results readResults(const std::filesystem::path& file);

// Writes Zoneswitch.sim in the site folder from its Zoneswitch.csv: "G00,01,<work name>,",
// "Z00,** 第 <target> 系座標データ **,", "A00,", one "A01" record a point and "A99,". The
// file is replaced whole, or left as it was when the result file cannot be read (the
// RuntimeError is raised). Returns the target system.
std::int16_t WriteSima(const std::filesystem::path& siteFolder, const std::string& workName);

}  // namespace zv::zoneswitch::bas_Zoneswitch_keisan
