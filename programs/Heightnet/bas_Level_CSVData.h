#pragma once
// Routes from a CSV export of the observation result workbook: every route of the file
// becomes a route block of Level_Data.dat. The data kind of the editor tab the import
// is started from (1 to 3) decides which fields are written.
//
// The CSV file: its first 5 lines are titles; every further line holds its 16 fields
// (a line of empty cells only, and the end point's values line, may be empty).
// A route line has its route name in column 5 (as "(12)") and 0 or nothing in column 16,
// the year of the observations in column 4. A point line has its name in column 5 and a
// non-zero column 16; the line after it holds its values: observer (1), month and day
// m.dd (4), distance km (6), first and second run m (8, 9; the second with the opposite
// sign), rod correction mm (11), latitude DDMM.m (13), old date (14), old height
// difference (15). A point whose values are all zero is the end point of its route.
#include <string>
#include <vector>

namespace zv::heightnet {
struct HeightnetState;
}

namespace zv::heightnet::bas_Level_CSVData {

struct CsvRoutes {
    std::vector<std::string> lines;  // the route blocks, numbered on from the first line number
    double csvYear = 0;              // column 4 of the first route line
};

// Reads the CSV file and builds its route blocks without writing anything. Throws
// zv::text::RuntimeError: FileNotFound for a missing file; TypeMismatch naming the file and
// line for a number field that is not a number, a line cut short of its 16 fields, a file
// that ends right after a point line and an observation date (the route's year with the
// point's month and day) or, where the kind writes it, an old date that the levelling
// data's reader would refuse (control::levelDateHeld).
CsvRoutes readCsvRoutes(const std::string& path, int kind, int firstLineNo);

// The route name of a route cell: "(12)" gives "12"; a cell without the half-width
// parentheses gives its trimmed text.
std::string routeNameOfCell(const std::string& cell);

// The import: AbortFlag := 0; reads the file, then appends all its route blocks to
// Level_Data.dat in the site folder and advances lineNo by the lines written; shows
// "ＣＳＶデータより観測データが作成されました。". A failure shows the common error box
// (AbortFlag 1) and appends nothing, so no half route is left in the data.
// `afterEndLine`: the data are closed data the editor goes on with: their end line goes
// in the same replacement that adds the routes.
void ImportCsv(int& lineNo, const std::string& path, int kind, HeightnetState& state, bool afterEndLine = false);

}  // namespace zv::heightnet::bas_Level_CSVData
