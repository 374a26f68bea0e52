#pragma once
// The check-route files "T_KouteiData.dat" (height check) and "T_SuiheiData.dat"
// (horizontal check): a banner, the work name and the grade, then per route a route row
// (number and type), one row per point and an end row with a blank name, and the end line
// "** DATA END **". Row numbers run through the whole block. The entry windows write the
// rows; the checks read the routes.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zv::control {

inline constexpr const char* kHeightRouteFile = "T_KouteiData.dat";
inline constexpr const char* kHorizontalRouteFile = "T_SuiheiData.dat";

enum class RouteFileKind { Height, Horizontal };

// The three header lines.
std::vector<std::string> routeFileHeader(RouteFileKind kind, std::string_view workName, int gradeCode);
// "    1,    1,点検路線 , 1, 結合路線": the row number and route number right-aligned in 5
// (a longer text keeps its first 5 characters) and the type text.
std::string routeRow(int lineNo, int routeNo, std::string_view typeText);
// "    2, K1        ,": the name trimmed and fitted to 10 columns.
std::string routePointRow(int lineNo, std::string_view name);
std::string routeEndRow(int lineNo);
std::string routeFileEndLine(int lineNo);
// The grades a route file can name, as the entry windows' boxes spell them (public
// control points 1 to 4, cadastral 20 to 26).
struct RouteGrade {
    int code;
    const char* name;   // "１級 基準点測量"
    bool cadastral;
};
const std::vector<RouteGrade>& routeGrades();
// The name of `code`; empty for a code that names no grade.
std::string routeGradeName(int code);
// The grade of the two boxes' texts: a public name in the first, a cadastral one in the
// second (which wins when both match); 0 when neither names a grade.
int routeGradeOf(std::string_view publicText, std::string_view cadastralText);

// The route types of a file kind, in the order the windows offer them.
struct RouteType {
    int code;
    const char* caption;    // "１．結合路線"
    const char* fileText;   // "1, 結合路線"
    const char* guidance;   // what to pick, in which order
};
const std::vector<RouteType>& routeTypes(RouteFileKind kind);

// The rows of one route from row number `lineNo` on: its route row, a row per non-blank
// name up to the first blank one, and the end row (always written, so a full route still
// ends where the reader expects it). `lineNo` comes back as the next row number.
std::vector<std::string> routeRows(int& lineNo, int routeNo, std::string_view typeText,
                                   const std::vector<std::string>& names);
// Appends `lines` in one write (CP932, CR LF), creating the file when missing; a file
// whose last line lacks its end gets one first. Throws RuntimeError when it cannot be
// written.
void appendRouteLines(const std::filesystem::path& file, const std::vector<std::string>& lines);

// A typed route number: the leading number of the text, halves to the even integer
// ("2.5" is 2, "3.5" is 4, no digits 0). Throws RuntimeError Overflow past 16 bits.
int routeNumberOf(std::string_view text);

struct CheckRoute {
    int number = 0;
    int type = 0;
    std::vector<std::string> points;  // trimmed, in route order
};
struct RouteFile {
    int grade = 0;
    std::vector<CheckRoute> routes;
    bool overflow = false;  // more than `maxRoutes` routes: the routes read stop there
};
// Reads the routes up to the end line. Throws RuntimeError FileNotFound for a missing
// file, InputPastEnd when it ends without its end line, TypeMismatch or Overflow for a
// number that is none.
RouteFile readRouteFile(const std::filesystem::path& file, int maxRoutes = 2000);

}  // namespace zv::control
