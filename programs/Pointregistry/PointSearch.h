#pragma once
// The point search: the registered points whose name begins with a text, the groups of
// points of equal names, the groups of points of equal plane coordinates. The points
// found go to the entry window's list and into the report "TrvKensakuList.txt"; for
// equal names the report tells how far apart the points of a group lie.
//
// Both group searches find the same points in the same order as comparing every pair
// (t rising, u rising within t, each point kept at its first place), but in time
// proportional to the points and pairs found, so that a full site is searched at once.
#include "site/TrvFile.h"
#include "text/LegacyText.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zv::pointregistry {

constexpr const char* TrvKensakuListFileName = "TrvKensakuList.txt";

// A pair list holds at most this many positions (two per pair); a search that finds more
// pairs fails with RuntimeError Subscript.
constexpr size_t MaxPairPositions = 100000;
// Two points have equal coordinates when X and Y each differ by less than a millimetre.
// Differences are taken to the millimetre as typed: points exactly 1 mm apart are never
// equal, whatever binary rounding the subtraction of two large coordinates leaves
// (0.001 less a few 1e-10); CoordinateSlack absorbs that rounding.
constexpr double CoordinateTolerance = 0.001;
constexpr double CoordinateSlack = 1e-9;
// |a - b| < 1 mm, and |a - b| > 1 mm, to the millimetre as typed.
bool withinMillimetre(double a, double b);
bool beyondMillimetre(double a, double b);

enum class SearchMode { None = 0, NamePrefix = 1, EqualNames = 2, EqualCoordinates = 3 };

// One registered point of the search table.
struct SearchPoint {
    int32_t no = 0;        // record number
    std::string name;      // the 15-column name as stored
    double X = 0, Y = 0, H = 0;
    int16_t code = 0;
};

// The registered records 1 .. lastNo of the point file `file` of `capacity`, in record
// order; `progress` gets each record number.
std::vector<SearchPoint> readSearchTable(const std::filesystem::path& file, int32_t capacity, int32_t lastNo,
                                         const std::function<void(int32_t)>& progress = {});

// Table positions (from 0) in the order they are printed.
std::vector<size_t> prefixMatches(const std::vector<SearchPoint>& table, std::string_view prefix);
std::vector<size_t> equalNameMatches(const std::vector<SearchPoint>& table,
                                     const std::function<void(size_t)>& progress = {});
std::vector<size_t> equalCoordinateMatches(const std::vector<SearchPoint>& table,
                                           const std::function<void(size_t)>& progress = {});

struct SearchResult {
    std::vector<std::string> listLines;   // one per point found, for the entry window's list
    int found = 0;
};

// Runs one search and writes its report (page heads with the program's PageNo and the
// site's AreaNo): the page head, then each point found. With SearchMode::None only the
// page head is written. `searchText` is the trimmed prefix (name prefix only); `progress`
// gets the table position being compared, from 1.
SearchResult runSearch(const std::vector<SearchPoint>& table, SearchMode mode, const std::string& searchText,
                       int decimals, text::TextWriter& report, const std::function<void(size_t)>& progress = {});

// The count line of the entry window's list: " ( 5 ) 点見つかりました。".
std::string foundLine(int found);

}  // namespace zv::pointregistry
