#pragma once
// The reports of the calculation kinds: one text file per kind in the site folder,
// written only by appending, one entry per registration. The state's counters of the
// kind say on which page the next entry goes and how many entries that page holds
// already. A page opens with an empty line (first page only), the page header (page
// numbers never wrap), the kind's title line, an empty line, the column heading and the
// unit line; a full page is closed by a line holding a form feed alone. Every entry is
// followed by two empty lines.
//
// The lines of an entry are built from point cells: the point number right-aligned in
// 6 columns, "  ( ", the name cut or padded to 10 columns, " )", X and Y in 13 columns
// with 3 decimals whatever the window shows. Two cells on a line start at columns 10
// and 60.
#include "site/TrvFile.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zv::text {
class TextWriter;
}

namespace zv::prepcalc {

struct PrepcalcState;

namespace CalcReport {

extern const char* const StandardHeading;
extern const char* const StandardUnits;

struct PageHead {
    std::string title;
    std::string heading = StandardHeading;
    std::string units = StandardUnits;
};

// Appends the entry `lines` to the report of `kind` in the current site's folder
// (created when missing), starting a new page when the current one holds
// `entriesPerPage` entries. Raises RuntimeError on a fault; the counters of the kind
// are then left as they were and nothing is written.
void AppendEntry(PrepcalcState& state, int kind, int entriesPerPage, const PageHead& head,
                 const std::vector<std::string>& lines);

// The page header of the kind reports: an empty line on the first page, the "Page" and
// datum lines (page numbers never wrap); pageNo moves on by one.
void PageHeader(text::TextWriter& out, int16_t& pageNo);

// The record of point `number` read again from the current site's point file (a point
// number outside the file raises RuntimeError).
site::TrvRecord ReadPoint(int32_t number);

// The point cell of a stored point, and of a computed point that was not registered
// (blank number and name).
std::string PointCell(const site::TrvRecord& point);
std::string UnregisteredCell(double X, double Y);
// 9 blanks, the left cell, 2 blanks and the right cell.
std::string TwoCells(const std::string& left, const std::string& right);
// 52 blanks, the label (such as "[交点]"), a blank and the cell, which so starts at
// column 60.
std::string ResultLine(std::string_view label, const std::string& cell);
// A packed degrees-minutes-seconds field in 15 columns: the signed degrees right-aligned
// in 5, "°", minutes in 2, "′", whole seconds in 2, "″".
std::string AngleText(std::string_view packedField);
// An angle in decimal degrees rounded to whole seconds (60 seconds carried): the degrees
// right-aligned in 5, "°", minutes in 2, "′", seconds in 2, "″" (15 columns); and the
// angle column of the traverse report: the same parts with blanks for the marks (11).
std::string HmsText(double degrees);
std::string HmsColumn(double degrees);
// A width or distance by its sign: |value| in `width` columns with 3 decimals.
std::string Metres(double value, int width);

}  // namespace CalcReport
}  // namespace zv::prepcalc
