#pragma once
// Heron areas without their windows: the data file "HeronData.dat" (the lines its entry
// window appends and its reader) and the calculation that writes the calculation book
// "Heron.txt" and the summary table "HeronSyukei.txt".
//
// The data file: a banner and the work name once per opening of the entry window, then per
// group a head "    0, name      ,", one line a triangle (row number, mark in 6 columns,
// the sides a, b, c in 10 columns each, a trailing comma) and a group end whose sides are
// empty; the file closes with a line holding "** DATA END **".
//
// Each side is rounded to the chosen decimals before use; the area by Heron's formula is
// rounded too, and the group sums and the grand total add the rounded areas.
//
// Method: Heron's formula, sqrt(s (s - a)(s - b)(s - c)) with s half the perimeter, on the
// rounded sides.
//
// Validity: sides that make a triangle (a side longer than the sum of the other two has no
// area).
//
// Accuracy: the area of the rounded sides to rounding, except for a needle-shaped
// triangle, where the factors (s - a) lose digits; the sums add the rounded areas, so a
// total may differ from the unrounded sum by up to half a unit of the last decimal a
// triangle.
#include "text/RuntimeError.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv::zorvatrine::plane::HeronKeisan {

constexpr const char* DataFileName = "HeronData.dat";
constexpr const char* ReportFileName = "Heron.txt";
constexpr const char* SummaryFileName = "HeronSyukei.txt";
constexpr const char* Title = "ヘロン面積計算";
constexpr int MaxRows = 200;
constexpr int MarkWidth = 6;
constexpr int SideWidth = 10;
constexpr int GroupNameWidth = 10;
// Rows of triangles on a page of the calculation book; summary rows on a page of the table.
constexpr int RowsPerPage = 40;
constexpr int SummaryRowsPerPage = 42;
// A half perimeter that exceeds a side by less than this closes no triangle.
constexpr double Limit = 0.0001;

// ---- the data file

std::string BannerLine();
// One grid row as its cells show it: the mark and the three sides.
struct Row {
    std::string mark, a, b, c;
};
// The lines of one group: its head, the rows up to the first row whose mark is empty after
// trimming (at most MaxRows), and its end line. `k` becomes the number on the end line:
// the first row not written (MaxRows + 1 when every row was written).
std::vector<std::string> GroupLines(std::string_view groupName, const std::vector<Row>& rows, int& k);
// The closing line after the group whose end carried `k` (0 when no group was written).
std::string DataEndLine(int k);

// A triangle record as the file holds it: the mark and the side texts, trimmed.
struct Triangle {
    std::string mark, a, b, c;
};
struct Group {
    std::string name;
    std::vector<Triangle> triangles;
    bool closed = true;   // false when the file ends before the group's end line
};
// Reads the groups of the file in file order up to the data end. Blank lines are passed
// over; a missing file raises FileNotFound. A record with fewer fields than its layout, a
// side that is neither empty nor a plain number and a file that ends inside a group are
// refused naming the file and line. The side texts are kept as they stand (see SideValue).
std::vector<Group> ReadDataFile(const std::filesystem::path& file);

// A side field as the calculation reads it: blank is 0; anything but a number raises
// TypeMismatch.
double SideValue(std::string_view text);

// ---- the calculation

// The triangle that stopped a calculation: its group and mark.
struct TriangleError {
    std::string group, mark;
};
// The text of its "データエラー" box.
std::string TriangleErrorText(const TriangleError& error);

struct Outcome {
    // The lines of the two reports as far as they were computed; "\f" stands for a line
    // holding only a form feed.
    std::vector<std::string> report, summary;
    std::optional<TriangleError> error;       // a record that closes no triangle
    std::optional<zv::text::RuntimeError> fault;    // a side that is no number, a group cut short
    double total = 0;                         // the grand total (complete runs only)
    int16_t pageNo = 1;                       // the page counter after the last page head
};

// The reports of the groups at `decimals` (1 to 3), the book's pages numbered from
// `firstPage`. A group ends at its end record (an empty mark and blank sides). Stops at
// the first record that closes no triangle or cannot be read, keeping the lines before it.
Outcome Calculate(const std::vector<Group>& groups, int decimals, int16_t firstPage = 1);

// Reads the data file of `folder`, calculates and writes both reports anew (each as far
// as the calculation went). Raises RuntimeError when the data file cannot be read (then
// no report is written) or a report cannot be written.
Outcome Run(const std::filesystem::path& folder, int decimals);

}  // namespace zv::zorvatrine::plane::HeronKeisan
