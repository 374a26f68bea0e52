#pragma once
// The route files of the traverse: "I_KouteiData.dat" (the routes along which approximate
// heights are carried) and "PolywalkData.dat" (the routes of the traverse calculation).
// A block is the banner line, the work line "作業名 ： ...", then per route a header row
// (row number, route number, "路線 ", type code and text), one row per station and an
// end-of-route row with a blank name; the editor's 終了 appends the end row
// "    n,,,,** DATA END **", which readers take as a route number 0.
#include <filesystem>
#include <string>
#include <vector>

namespace zv::polywalk {

inline constexpr int kHeightRouteMode = 101;
inline constexpr int kTraverseRouteMode = 102;
inline constexpr const char* kHeightRouteFile = "I_KouteiData.dat";
inline constexpr const char* kTraverseRouteFile = "PolywalkData.dat";

// The file and the banner line of an editor mode (101 or 102).
const char* routeFileName(int mode);
std::string routeBanner(int mode);
// The text a route type (1 to 6) is written with: "1, 結合トラバース" ...
std::string routeTypeText(int type);

// The rows of one route: header, stations, end-of-route row; `lineNo` is the number of
// the first row and is advanced past the last.
std::vector<std::string> routeRows(int& lineNo, int routeNo, int type, const std::vector<std::string>& stations);
// The end row of the file.
std::string routeFileEndRow(int lineNo);

struct TraverseRoute {
    int number = 0;
    int type = 0;
    std::vector<std::string> stations;  // as written (10 columns)
};
// The routes of a route file up to its end row (or a route number 0). Throws RuntimeError
// FileNotFound for a missing file and InputPastEnd for a file cut before its end row.
std::vector<TraverseRoute> readTraverseRoutes(const std::filesystem::path& file);

}  // namespace zv::polywalk
