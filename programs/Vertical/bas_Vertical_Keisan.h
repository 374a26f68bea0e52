#pragma once
// Trigonometric heights along the routes of "VerticalData.dat": for every observation the
// two-difference (curvature and refraction) and the height difference from vertical angle,
// slope distance, instrument and target height; the closure of a route between two known
// points spread in proportion to the cumulative slope distance; the height book
// "Vertical.txt", the table "Vertical.csv" and the closure of every route for the result
// list. No widget is touched: a data error is thrown for the window to show.
//
// Method: each height difference D sin a + i - f + z with the two-difference z = D^2 (1 -
// k) / (2R) (D the slope distance, R = 6 370 000 m, k = 0.133); a route's misclosure
// between its two known heights spread in proportion to the cumulative slope distance.
//
// Validity: routes of up to 100 rows (the closing row included) between two points of
// known height, sights of up to a few kilometres.
//
// Accuracy: heights and corrections rounded to the millimetre; z takes the slope distance
// for the horizontal one (a relative difference of sin^2 a, under 0.8 percent below 5
// degrees) and the mean refraction coefficient, whose real spread (0.1 to 0.2) is about 5
// mm on a 1 km sight.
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
