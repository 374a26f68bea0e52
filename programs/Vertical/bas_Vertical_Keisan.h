#pragma once
// Trigonometric heights along the routes of "VerticalData.dat": for every observation the
// two-difference (curvature and refraction) and the height difference from vertical angle,
// slope distance, instrument and target height; the closure of a route between two known
// points spread in proportion to the cumulative slope distance; the height book
// "Vertical.txt", the table "Vertical.csv" and the closure of every route for the result
// list. No widget is touched: a data error is thrown for the window to show.
#include <filesystem>
#include <string>
#include <vector>

namespace zv::vertical::bas_Vertical_Keisan {

inline constexpr const char* kReport = "Vertical.txt";
inline constexpr const char* kTable = "Vertical.csv";
inline constexpr const char* kTitle = "高低計算";
inline constexpr double kRefraction = 0.133;
inline constexpr double kEarthRadius = 6370000.0;
inline constexpr int kObservationsPerPage = 20;
inline constexpr int kMaxRows = 100;  // the closing row included

// z = D²·(1 − k)/2R: 6.805337519623234e-08 per square metre of slope distance.
double twoDifference(double slopeDistance);

// One sight as the interactive window computes it (nothing rounded): horizontal distance,
// height difference without the two-difference, the two-difference. Raises Overflow where
// a value leaves the range of a double.
struct Sight {
    double horizontal = 0;
    double heightDifference = 0;
    double twoDifference = 0;
};
Sight sight(double packedAngle, double slopeDistance, double instrumentHeight, double targetHeight);

// A stop with the critical box "高低計算" to show.
struct DataStop {
    std::string text;
};

// The whole book calculation of the site; returns the lines of the result list and sets
// the site's work name from the data file. Throws DataStop or RuntimeError; the report and
// the table keep what was written for the routes before the failing one.
std::vector<std::string> Calculate(const std::filesystem::path& siteFolder);

}  // namespace zv::vertical::bas_Vertical_Keisan
