#pragma once
// The lines of the entry data files that the entry windows append to in the site
// folder (CP932, CR LF). A block opens with a banner naming the file, the work-name line
// and header lines, then comma-separated lines whose first field is a number
// right-aligned in 5 columns. Pure text building, no widgets; the windows gather the
// cell texts and append what these functions return.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zv::site::entry {


// A number right-aligned in 5 columns: the first field of a numbered line.
std::string lineNumber(int number);
// "作業名 ： " and the work name.
std::string workNameLine(std::string_view workName);
// The coordinate system number right-aligned in 3 columns ("  9").
std::string systemText(int areaNo);
// "    0,AREA =," and the system text.
std::string systemLine(int areaNo);

// A data line of a name and two cell texts: the number; ", "; the name trimmed and
// fitted to 10 display columns, left-aligned (a full-width character crossing the edge
// is dropped); ","; each cell text right-aligned in 15 columns and followed by ",".
// 50 columns for texts that fit. A number text wider than its 15 columns keeps its
// leftmost ones only when they read as the same number; one whose cut would lose digits
// is refused (cellField), naming the row by `field2` / `field3`.
std::string dataLine(int number, std::string_view name, std::string_view cell2, std::string_view cell3,
                     std::string_view field2 = "Ｘ座標", std::string_view field3 = "Ｙ座標");
// A cell text right-aligned in `width` columns. A text wider than its field is cut to its
// leftmost columns; when the cut reads as another number (digits lost at the end), the
// row is refused (RuntimeError Overflow): "N 行目の点「name」の<field>が大きすぎて 15 桁の
// 欄に書けません。", before anything is written.
std::string cellField(std::string_view cell, int width, int number, std::string_view name, std::string_view field);

// The number of the first row that ends the data by the two-empty-rows rule: scanning
// r = 1 .. maxRows, the first r whose name and the name of row r + 1 are both empty after
// trimming; maxRows + 1 when there is none. `name(r)` is asked for r = 1 .. maxRows + 1
// (a row after the last is empty). A single empty row between named rows is data.
int endOfData(int maxRows, const std::function<std::string(int)>& name);

// One row of a grid with a name and two coordinate cells, as the grid shows them.
struct NamedRow {
    std::string name, cell2, cell3;
};

// The S・T calculation data file and one block of it.
inline constexpr const char* kStDataFile = "ST_Data.dat";
inline constexpr int kStRows = 200;
std::string stBanner();
// The block for `rows` (rows[0] is grid row 1; missing rows count as empty): banner,
// work name, system line, data lines 1 .. n − 1, closing line n, end line n + 1, where
// n is endOfData over at most 200 rows.
std::vector<std::string> stBlock(std::string_view workName, int areaNo, const std::vector<NamedRow>& rows);

// Appends lines (each ended by CR LF, in CP932) to `file`, creating it when missing.
// All lines go in one write at the end; throws zv::text::RuntimeError when the folder is
// missing or the file cannot be written.
void appendLines(const std::filesystem::path& file, const std::vector<std::string>& lines);

}  // namespace zv::site::entry
