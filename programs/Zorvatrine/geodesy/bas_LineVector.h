#pragma once
// Baseline-vector components between the geocentric frame (ΔX, ΔY, ΔZ) and the local
// horizon frame (ΔN, ΔE, ΔU) at one known point: the rotation, the entry data file
// "VectorData.dat" (written whole) and the book "XYZ_NEU.txt".
//
// Method: the rotation of the geocentric components into the local horizon at the known
// point's latitude B and longitude L, N = -sinB cosL dX - sinB sinL dY + cosB dZ, E =
// -sinL dX + cosL dY, U = cosB cosL dX + cosB sinL dY + sinB dZ, and its transpose the
// other way.
//
// Validity: any point; the local frame is the one at the known point, so the components of
// a far end are in that point's horizon, not its own.
//
// Accuracy: to rounding (a few 1e-16 of a baseline's length); printed to the millimetre.
#include "GeodesyData.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zv::zorvatrine::geodesy::bas_LineVector {

inline constexpr const char* DataFileName = "VectorData.dat";
inline constexpr const char* ReportFileName = "XYZ_NEU.txt";
inline constexpr const char* Title = "基線ベクトル各成分変換";

using Vector3 = std::array<double, 3>;

// The rotation at latitude B and longitude L (decimal degrees).
class Rotation {
public:
    Rotation(double B, double L);
    Vector3 toNeu(const Vector3& dXYZ) const;  // (ΔN, ΔE, ΔU)
    // The rotation is orthonormal: its transpose is its inverse, defined everywhere
    // (also on the equator and at longitude ±90°).
    Vector3 toXyz(const Vector3& dNEU) const;  // (ΔX, ΔY, ΔZ)

private:
    double r_[3][3];
};

// The known point as typed and the grid rows (from-name, to-name, three component texts).
struct KnownPoint {
    std::string name;
    std::string B;  // packed degrees, as typed
    std::string L;
};
using Row = std::vector<std::string>;
// The box of a blank known point's name, latitude or longitude (nothing is written then);
// which box it is: 0 name, 1 latitude, 2 longitude.
struct MissingKnownPoint {
    int field = -1;
    std::string text;
};
std::optional<MissingKnownPoint> checkKnownPoint(const KnownPoint& point);
// The whole file for direction 0 (ΔXYZ to ΔNEU) or 1 (ΔNEU to ΔXYZ): the rows up to the
// first blank from-name (at most 200) and the end line numbered where writing stopped.
std::vector<std::string> dataLines(int direction, const std::string& workName, const KnownPoint& point,
                                   const std::vector<Row>& rows);

// The data file as read: the known point (B, L in decimal degrees), the direction and the
// rows up to the first blank from-name.
struct DataRow {
    std::string from;
    std::string to;
    Vector3 given{};
};
struct Data {
    std::string name;
    double B = 0;
    double L = 0;
    int direction = 0;
    std::vector<DataRow> rows;
};
// Reads the whole file; a row that does not parse raises RuntimeError. Only a file whose
// direction is 0 or 1 is read past its column titles.
Data readDataFile(const std::filesystem::path& file);

// Reads VectorData.dat and writes XYZ_NEU.txt anew (at most 40 rows a page). A direction
// other than 0 or 1 returns the "データ 不備" box; a file that does not parse raises
// RuntimeError before any row is printed.
CalcOutcome VectorCalculation(const std::filesystem::path& siteFolder);

}  // namespace zv::zorvatrine::geodesy::bas_LineVector
