#pragma once
// The inverse calculation between points of the point file, without its window: the
// result texts, the lines of "GyakuTrvST.txt" and the two range calculations.
//
// Method, validity and accuracy: those of calc/sub_Gyaku (distance and direction angle to
// rounding, far below the printed digits).
#include "AppendedReport.h"
#include "HeldPoint.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace zv::site {
class TrvFile;
}

namespace zv::zorvatrine::plane::GyakuTrvST {

constexpr const char* ReportName = "GyakuTrvST.txt";

// Calculation kinds.
constexpr int Single = 1;            // 単独
constexpr int RadialByPoint = 2;     // 放射（点番指定）
constexpr int RadialByRange = 3;     // 放射（範囲指定）
constexpr int ChainByPoint = 4;      // 連続（点番指定）
constexpr int ChainByRange = 5;      // 連続（範囲指定）

// The distance and direction boxes: 3 decimals give S in 13 columns and the direction
// in whole seconds; 6 decimals give S in 17 columns and seconds with 6 decimals.
struct ResultTexts {
    std::string S;
    std::string T;
};
ResultTexts resultTexts(double S, double T, int decimals);

const ReportHeading& heading(int kind);

// Lines of the report.
std::string pointLine(const HeldPoint& p);
std::string starredBaseLine(const HeldPoint& p);
std::string sightLine(const HeldPoint& p, double S, double T);
std::string distanceLine(double S, double T);

// The report of one window: its file, page state and whether the base line of the
// current radial or continuous series is written.
struct Report {
    std::filesystem::path file;
    ReportState state;
    int16_t SeriesOpen = 0;

    // Appends the entry of the pair base -> sight for `kind`. Rounds both points'
    // coordinates to 3 decimals in place first (later displays and entries use the
    // rounded values), and computes S and T from the rounded coordinates.
    void writeEntry(int kind, HeldPoint& base, HeldPoint& sight);
};

// Radial by ranges: for each registered base (from baseFrom to baseTo, counting down
// when baseFrom is not below baseTo) a new series, and an entry for every registered
// sight (ascending from the smaller to the larger sight number, the base itself left
// out) whose distance is at most `radius`. Throws zv::text::RuntimeError (a number outside the
// point file's range); entries written before stay.
void radialRange(zv::site::TrvFile& points, Report& report, int32_t baseFrom, int32_t baseTo, int32_t sightFrom,
                 int32_t sightTo, double radius, HeldPoint& base, HeldPoint& sight);

// Continuous by range, from `first` towards `last` (first != last): each registered
// base before `last` is paired with the next registered point in the direction of
// travel; the whole run is one chain. Throws zv::text::RuntimeError as radialRange.
void chainRange(zv::site::TrvFile& points, Report& report, int32_t first, int32_t last, HeldPoint& base,
                HeldPoint& sight);

}  // namespace zv::zorvatrine::plane::GyakuTrvST
