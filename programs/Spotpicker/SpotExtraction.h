#pragma once
// The thinning of a spot-height cloud for a map sheet: the ground is cut into square
// cells of side c (c = density in centimetres on the map × scale denominator × 0.01) and
// of the points of each cell the one nearest its centre is kept, written as an A01 line
// of the SIMA coordinate file "Spotpicker.sim". No widget is touched here.
//
// Method: the cell of each point by floor division of its coordinates from the grid's
// south-west corner; the nearest point to each cell's centre kept (the first of equally
// near ones).
//
// Validity and accuracy: exact (points are kept, never moved); a point on a cell line
// belongs to the cell north or east of it, up to the rounding of the quotient.
#include "contour/SpotHeightTable.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zv::spotpicker {

inline constexpr const char* kSpotpickerFile = "Spotpicker.sim";
// The points one cell may hold; more is a subscript fault.
inline constexpr size_t kCellCapacity = 1000;

// The cell side in metres for a density typed in centimetres and a scale denominator:
// both read as the number at the start of their text.
double cellSize(std::string_view density, std::string_view scale);

// The grid over the extent of the cloud: lower edges rounded down and upper edges
// rounded up to whole cells, nx columns along X and ny rows along Y.
struct ExtractionGrid {
    double c = 0;
    double Xlo = 0, Ylo = 0;
    int16_t nx = 0, ny = 0;
    int16_t cells() const { return static_cast<int16_t>(nx * ny); }
};

// Throws RuntimeError: DivisionByZero for a cell of 0, Overflow when a side or the
// number of cells leaves the 16-bit range (so also for a cloud without a point); for a
// cloud of points the overflow names its extent and the cell.
ExtractionGrid extractionGrid(const std::vector<contour::SpotHeight>& cloud, double c);

// Whether (X, Y) belongs to the cell (i, j), both counted from 1: x0 < X <= x1 and
// y0 < Y <= y1, the first column and row also taking the grid's lower edge so that a
// point there is not lost.
bool inCell(const ExtractionGrid& grid, int i, int j, double X, double Y);

// The file's lines before the points: "G00,01,<work name trimmed>,", the title, "A00,".
std::vector<std::string> spotpickerHeadLines(std::string_view workName);
// A kept point: "A01,k,k," then X and Y in 10 columns and H in 7, 2 decimals each.
std::string spotpickerPointLine(int32_t k, double X, double Y, double H);
inline constexpr const char* kSpotpickerEndLine = "A99,";

// Called with the number of the cell about to be searched (from 1) and the number of cells.
using CellProgress = std::function<void(int32_t cell, int32_t cells)>;

// Writes "Spotpicker.sim" of the cloud (whole, replacing the old file) and returns the
// number of points written. A run-time fault (see extractionGrid; more than
// kCellCapacity points in one cell: Subscript) is thrown before anything is written: the
// file of the run before stays as it was.
int32_t ExtractSpotHeights(const std::filesystem::path& siteFolder, std::string_view workName,
                           const std::vector<contour::SpotHeight>& cloud, double c, const CellProgress& progress = {});

}  // namespace zv::spotpicker
