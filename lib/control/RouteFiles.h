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
