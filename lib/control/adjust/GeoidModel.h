#pragma once
// The geoid model grid: loading a published model text file and interpolating in it.
// Nothing here shows a message; a model that cannot be read throws zv::text::RuntimeError,
// and sub_Geoid turns that into the model error box.
//
// The national grid has 2101 rows (15°N to 50°N, 1′ apart) and 1601 columns (120°E
// to 160°E, 1.5′ apart); row 1 is the southernmost, column 1 the westernmost. A node
// without data holds -9999. The grid size is a property of the grid so that a small
// grid in the same file layout can be read as well.
//
// Model file layout: 28 header lines (skipped), then one line per row from the
// northernmost (row `rows`) down to row 1; each line holds the row's values from west
// to east in fields of 11 characters, value c in characters 11c-10 .. 11c.
//
// Method: bilinear interpolation in the cell of the position (Interpolate); exact on the
// nodes, linear along the grid lines. Accuracy: that of the model and its 1' x 1.5' cell;
// the interpolation adds only rounding. Validity: positions inside the grid, short of its
// last row and column, whose four nodes hold data; anywhere else NoData. Units: geoid
// heights in metres, positions in degrees (packed d.mmss where the name says so).
#include <cstddef>
#include <filesystem>
#include <string_view>
#include <vector>

namespace zv::control::geoid {

constexpr int ModelRows = 2101;
constexpr int ModelColumns = 1601;
constexpr int HeaderLines = 28;
constexpr int FieldWidth = 11;
constexpr double NoData = -9999.0;

// Grid nodes, indexed (row, column) from 1. A new grid holds zeros everywhere, so
// interpolating in a grid that was never loaded gives 0.
class GeoidGrid {
public:
    GeoidGrid() : GeoidGrid(ModelRows, ModelColumns) {}
    GeoidGrid(int rows, int columns)
        : rows_(rows), columns_(columns), nodes_(static_cast<size_t>(rows) * static_cast<size_t>(columns), 0.0)
    {
    }

    int rows() const { return rows_; }
    int columns() const { return columns_; }

    double& operator()(int row, int column) { return nodes_[index(row, column)]; }
    double operator()(int row, int column) const { return nodes_[index(row, column)]; }
    // The nodes of one row, west to east.
    double* rowData(int row) { return nodes_.data() + index(row, 1); }

private:
    size_t index(int row, int column) const
    {
        return static_cast<size_t>(row - 1) * static_cast<size_t>(columns_) + static_cast<size_t>(column - 1);
    }

    int rows_;
    int columns_;
    std::vector<double> nodes_;
};

// Reads a model file into the grid (the grid's size says how many rows and fields to
// read). Throws RuntimeError: FileNotFound when the file is missing; a file with too few
// lines, a row short of its fields or a field that is not a number is refused (13)
// naming the file and the line. The rows read before the failure keep their new
// values; the others are left as they were.
void ReadModel(const std::filesystem::path& file, GeoidGrid& grid);
// The same on the bytes of a model file, `fileName` named in the refusals.
void ParseModel(std::string_view bytes, GeoidGrid& grid, std::string_view fileName = {});

// A packed degree-minute-second value (35.0430 = 35°04′30″) in decimal degrees,
// sign kept.
double DmsToDeg(double packed);

// The value at a position in decimal degrees, for a grid whose node (1, 1) lies at
// (originLon, originLat): bilinear between the four nodes of the cell, linear along a
// grid line, the node itself on a node (a position within 1e-5 of a cell from a line
// counts as on it). The nodes of the last row and column hold values like any other and
// are used by every position inside the grid, however close to them: a position less than
// 1e-5 of a cell short of the last row or column takes the values along it. NoData
// outside the grid, for a position exactly on or beyond its last row or column (the model
// files have no cell past them), and wherever a node used holds NoData.
double Interpolate(double lon, double lat, double originLon, double originLat, const GeoidGrid& grid);

// The value at a position given in packed degree-minute-second form, in a grid whose
// first node lies at 120°E, 15°N.
double GeoidHeight(const GeoidGrid& grid, double lon, double lat);

}  // namespace zv::control::geoid
