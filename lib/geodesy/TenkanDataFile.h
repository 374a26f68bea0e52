#pragma once
// The data files of the point-to-point distance surveys (boundary points, land-width
// stakes, condition points, IP points, centre points). One file per kind in the site
// folder: five header lines written once per file, then row lines appended by each
// write, and an end line when the entry window closes. The builders take the texts the
// grid shows and return lines without line ends; the window appends them.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zv::geodesy::tenkan_data {

// What belongs to one kind of data (TenkanKind 1 to 5).
struct KindInfo {
    const char* caption;    // window caption
    const char* fileName;   // data file in the site folder
    const char* title;      // title of the closing question
    const char* question;   // the closing question
    const char* banner;     // first header line
};

// The kind's texts; nullptr for a kind outside 1 to 5.
const KindInfo* Kind(int kind);

// The precision classes as written after a row with a distance.
inline constexpr const char* ClassFlat = "平地";
inline constexpr const char* ClassMountain = "山地";

// The five header lines: banner, work name, route name, mean height and mean geoid
// height (each in 8 columns with 3 decimals). The kind must be 1 to 5.
std::vector<std::string> HeaderLines(int kind, std::string_view workName, std::string_view routeName,
                                     double meanHeight, double meanGeoid);

// One grid row as displayed: the name and the distance cell ("" when empty).
struct Row {
    std::string name, distance;
};

// The lines of the rows with a name (rows with a blank name are skipped), numbered on
// from `number`, which goes up by one per line. A row whose distance reads above 0.0001
// gets the class after it (41 bytes); a row whose distance is empty, zero, negative
// (-10 = not measurable) or 0.0001 ends with a comma (34 bytes).
std::vector<std::string> RowLines(const std::vector<Row>& rows, std::string_view classText, int& number);

// The end line: the number in 5 columns and ",,,** DATA END **".
std::string EndLine(int number);

// What the header of an existing file holds.
struct Header {
    std::string routeName;
    double meanHeight = 0;
    double meanGeoid = 0;
};
// Reads the header of an existing data file: the route name from the third line (after
// "路線名 ： ", trimmed) and the numbers of the fourth and fifth lines. Throws
// zv::text::RuntimeError when the file is missing; a file shorter than its header, a header
// line without its label or a mean that is no plain number is refused naming the line.
Header ReadHeader(const std::filesystem::path& file);

// One point row of a data file as the calculation reads it: the name, the distance to
// the next point as typed ("-10.0" = not measurable, "" or 0 = the last point of its
// route) and the class ("平地", "山地" or "").
struct PointRow {
    std::string name, distance, classText;
};
struct Data {
    Header header;
    std::vector<PointRow> rows;  // up to the end row, which is not kept
};
// Reads a whole data file: the header, then one row per line up to the end row (the
// row without a name, "** DATA END **"). A file without its end row, a row cut short
// (before its distance, or after its number) or a distance with letters after it is
// refused naming file and line; FileNotFound when the file is missing.
Data ReadData(const std::filesystem::path& file);

// Makes a data file ready for more rows: drops its end row and every line after it
// (the end row holds "** DATA END **" from its ninth character). When no more than 4
// lines would remain (the header is not whole), deletes the file instead. Returns the
// number of lines kept (0 after a deletion). A missing file is left alone (returns 0).
// The file is rewritten atomically: a failure throws zv::text::RuntimeError and keeps it.
int CutAtEndRow(const std::filesystem::path& file);

}  // namespace zv::geodesy::tenkan_data
