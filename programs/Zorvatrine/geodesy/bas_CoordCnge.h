#pragma once
// The datum conversion through the outside converter: the conversion input file
// "CoordData.in" the converter reads (made from the point file or from typed points), and
// the converter's result file (*.out), whose points are registered into the point file
// with point code 31. Nothing here converts a coordinate: the converter does. No widgets.
#include "site/TrvFile.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zv::zorvatrine::geodesy::bas_CoordCnge {

inline constexpr const char* InputFileName = "CoordData.in";

// The main program's paths of the conversion, empty at its start and kept while it runs
// (also after the driver window closes): the input file written last and the converter's
// result file chosen last. Tests empty them with resetPaths().
struct Paths {
    std::string input;
    std::string result;
};
Paths& paths();
void resetPaths();
inline constexpr int16_t ConvertedPointCode = 31;

// The five head lines of the input file. `title` is line 1.
std::string pointFileTitle(const std::string& writtenFileName);
inline constexpr const char* TypedTitle = "#日本測地系 → 世界測地系 座標変換データ作成  [ CoordData.in ]";
inline constexpr const char* PointFileColumns = "#     X(m)        Y(m)      点名";
inline constexpr const char* TypedPlaneColumns = "#       X(m)          Y(m)      点名";
inline constexpr const char* TypedLatLonColumns = "#       緯度          経度      点名";
std::vector<std::string> headLines(const std::string& title, const std::string& workName, int areaNo,
                                   const std::string& columns);

// The converter reads its fields between blanks and gives the name back as the last of
// them: a name with a blank inside would come back as its last part, and a Y text filling
// its 14 columns would run on from X as one field. Such a line is refused (RuntimeError
// TypeMismatch) naming the point, before the file is written.
// A point line from the point file (point `number`): X and Y in 12 columns with 3
// decimals, 4 blanks, the trimmed name.
std::string pointFileLine(double X, double Y, const std::string& name, long number);
// A typed plane line (grid row `row`): the cell texts right-aligned in 14 (cut to 14), 4
// blanks, the name in 10 columns.
std::string typedPlaneLine(const std::string& xText, const std::string& yText, const std::string& name, int row);
// A typed latitude/longitude line (grid row `row`): the packed values as ddmmss.ssss in 14
// columns with 4 decimals, 4 blanks, the name in 10 columns.
std::string typedLatLonLine(double packedLatitude, double packedLongitude, const std::string& name, int row);

// The registered points of the point file between two numbers (code other than 99);
// none while the file's header says nothing is registered.
zv::site::PointsInRange countRange(const std::filesystem::path& siteFolder, int32_t capacity, int32_t from,
                                   int32_t to);

// Writes the input file `output` anew from the registered points `from` to `to` of the
// site's point file; returns the number of point lines written. Raises RuntimeError when
// the point file cannot be read or the file cannot be written (nothing is left half
// written).
int32_t WriteFromPointFile(const std::filesystem::path& siteFolder, int32_t capacity,
                           const std::filesystem::path& output, const std::string& workName, int areaNo,
                           int32_t from, int32_t to);

// The point lines of a result file: lines 1 to 11 passed over, then the comment lines
// beginning with "#" (at most 100; the hundredth is a point line), then every line to the
// end. Raises RuntimeError FileNotFound when the file is missing. The file's name and the
// line of the first point line name a damaged line in a refusal.
struct ResultLines {
    std::string fileName;
    std::size_t firstLine = 1;
    std::vector<std::string> lines;
};
ResultLines readResultLines(const std::filesystem::path& file);

// One point of a result line, line `lineNumber` of `fileName`: the last three
// blank-separated tokens are X, Y and the name (anything before them is passed over). The
// name gets `prefix` in front (none when empty) and is fitted to 10 columns; X and Y are
// rounded to `decimals`. A line of fewer than three tokens, an X or Y that is no number or
// beyond the range of one, and a name with a control byte are refused naming the file and
// the line (RuntimeError 13).
struct ConvertedPoint {
    std::string name;
    double X = 0, Y = 0;
};
ConvertedPoint parseResultLine(const std::string& line, const std::string& prefix, int decimals,
                               std::string_view fileName, std::size_t lineNumber);

// Registers the points of the result lines at `first`, first + 1, ... up to the last
// usable number (capacity - 1); blank lines are passed over. Every line is read before
// anything is written, so a line that cannot give a point is refused naming it and leaves
// the point file as it was. Returns the last number written (first - 1 when none).
int32_t RegisterResult(const std::filesystem::path& siteFolder, int32_t capacity, const ResultLines& result,
                       int32_t first, const std::string& prefix, int decimals);

}  // namespace zv::zorvatrine::geodesy::bas_CoordCnge
