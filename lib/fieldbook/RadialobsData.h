#pragma once
// The radial observation data file "Radialobs_Data.dat": four title lines (banner, work
// name, book title, "    0,"), then one block per instrument station: the station
// line, the column line, one sight line per sight (the first is the backsight) and an
// end line whose sight fields are blank. Fields are separated by commas and never
// quoted, so the writers never put a comma (or a double quote, which would start a
// quoted item) into a text field: they write the full-width sign in its place.
//
// The manual entry and the field-book conversion write it; the radial calculation and
// its window read it.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv::fieldbook {

inline constexpr const char* kRadialobsDataFile = "Radialobs_Data.dat";

// The four title lines of a new file.
std::vector<std::string> radialobsTitleLines(std::string_view workName, std::string_view title);
// The characters a typed work name may have: its line ("作業名 ： " and the name) stays
// within the line length the readers of the file take (65536 bytes of UTF-8, at most
// three bytes a character the file can hold).
inline constexpr int kRadialobsWorkNameMaxChars = (65536 - 14) / 3;

// A station line: the name as given (the caller pads or cuts it), the instrument height
// with 3 decimals right-aligned in 10, and the number of sights right-aligned in 10, or
// nothing when `sightCount` is empty (the manual entry leaves it so).
std::string radialobsStationLine(int lineNo, std::string_view name, double instrumentHeight,
                                 std::optional<int> sightCount = std::nullopt);
std::string radialobsColumnLine(int lineNo);
// A sight line from the texts of its fields: the name and the memo padded or cut to 10
// display columns, the horizontal angle, elevation angle, target height and slope
// distance right-aligned in 10, 10, 9 and 10 characters; a longer number text is cut where
// the cut loses only zeros after the point and refused naming the sight otherwise.
std::string radialobsSightLine(int lineNo, std::string_view name, std::string_view horizontal,
                               std::string_view elevation, std::string_view target, std::string_view slope,
                               std::string_view memo);
std::string radialobsEndLine(int lineNo);

// A text made safe for an unquoted field: "," and '"' become their full-width signs.
std::string radialobsFieldText(std::string_view text);

// One sight as the calculation reads it (angles packed degrees.minutes-seconds).
struct RadialSight {
    std::string name;   // blanks trimmed
    double h = 0;       // horizontal angle, packed
    double alpha = 0;   // elevation angle, packed
    double f = 0;       // target height
    double S = 0;       // slope distance
    std::string memo;
};

struct RadialStationBlock {
    std::string name;          // blanks trimmed
    double i = 0;              // instrument height
    int sightCount = 0;        // as written on the station line (0 when left empty)
    RadialSight backsight;     // the first sight line; a blank name when the block has none
    std::vector<RadialSight> sights;
    int lines = 0;             // lines of the block, station line to end line
};

struct RadialobsData {
    std::string title;         // the third line from its ninth character on
    std::vector<RadialStationBlock> stations;
    int lineCount = 0;         // lines of the file
};

// The book title: the third line of the file from its ninth character on ("" when the
// file has fewer lines), and the number of lines of the file. FileNotFound when missing;
// a line that is not text, or a title of more than 1000 bytes, is refused naming the
// file and line.
struct RadialobsDataHead {
    std::string title;
    int lineCount = 0;
};
RadialobsDataHead readRadialobsDataHead(const std::filesystem::path& siteFolder);

// The whole file, each row from its own line. A sight's empty numeric fields read as 0; a
// row short of its items, a number that is not a plain finite number (the instrument
// height is required), a name with control bytes and a file that ends before its first
// station line or inside a block are refused naming file and line; blank lines after the
// last end line are passed over.
RadialobsData readRadialobsData(const std::filesystem::path& siteFolder);

}  // namespace zv::fieldbook
