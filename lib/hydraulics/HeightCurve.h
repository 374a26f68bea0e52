#pragma once
// The curve data of the curve window shared by the section characteristics, reservoir
// capacity and dam sediment programs, and the scale that fits a curve into the window's
// 9000 x 6000 drawing area with whole-numbered graduations. Curve files are comma-
// separated lines; a curve ends at a line whose remark is empty and whose two values add
// up, in absolute value, to less than 0.0001 (",," or ",,,").
#include "text/TextChecks.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zv::hydraulics::curve {

inline constexpr const char* kSectionCurveFile = "Sectprops_HA.dat";
inline constexpr const char* kReservoirCurveFile = "Reservoirvol_HV.dat";
inline constexpr const char* kDamCurveFile = "Damsediment_HV.dat";
// A curve holds at most this many rows.
inline constexpr int kMaxCurveRows = 10000;

struct CurveRow {
    double x = 0, y = 0;
    std::string remark;
};

struct CurveTable {
    std::vector<CurveRow> rows;
    double xmin = 10000, ymin = 10000, xmax = -10000, ymax = -10000;
};

// How a data line is read: 0 level-first (y, x, remark: the section and reservoir
// curves), 1 the dam's first curve (x, -, y, remark), 2 its second (x, y, -, remark).
// Reads lines up to the curve's end line into a fresh table. More than kMaxCurveRows
// rows raise RuntimeError Subscript; a row cut short, a value that is no plain number and
// the file ending first are refused naming the file and line.
CurveTable ReadCurveBlock(text::RowReader& file, int mode);

// The graduation step of a whole-numbered extent: 10 to the number of its characters
// (a minus sign counts) less two, 1 when that is below 1.
double AxisStep(double whole);

// The scale of the curve window: [xmin, xmax + dx] fills 200 to 8800 across and
// [ymin, ymax + dy] 5600 up to 600, dx and dy a tenth of the extents but at least 1.
struct CurveScale {
    double dx = 0, dy = 0, spanX = 0, spanY = 0, sx = 0, sy = 0, cx = 0, cy = 0;
    double xTop = 0, yBase = 0, yTop = 0;   // whole numbers
    double xStep = 1, yStep = 1;
    int nx = 0, ny = 0;                     // graduations across and up

    double X(double x) const { return (x - cx) * sx + 4500; }
    double Y(double y) const { return -(y - cy) * sy + 3100; }
};
// Extents that are not finite or beyond 1E15 raise RuntimeError Overflow.
CurveScale ScaleCurve(const CurveTable& table);

// The section characteristics curve of one station in "Sectprops_HA.dat".
struct StationCurve {
    std::string station;       // as written (10 characters)
    CurveTable table;
    std::string nextStation;   // the station after it; blank after the last one
};
// Scans the site's file from its start for the station `wanted` (compared in 10
// columns). Nothing when `wanted` is blank or not in the file.
std::optional<StationCurve> FindStationCurve(const std::filesystem::path& siteFolder, const std::string& wanted);
// The first station of the site's file (blank when it has none).
std::string FirstStation(const std::filesystem::path& siteFolder);
// One curve of the reservoir or dam file with the reading mode.
CurveTable ReadCurve(const std::filesystem::path& siteFolder, const char* fileName, int mode);

}  // namespace zv::hydraulics::curve
