#pragma once
// The storage of a reservoir at every level of "ReservoirvolData.dat": the wetted area
// and surface width of every section of the section results, the storage between
// neighbouring sections by the average end area rule, summed over the reservoir. The
// simple method takes the whole distance between two sections; the general method only
// the part under water where one of the two is dry, found on the straight bed line
// between their lowest beds. The run stops at the first level without storage. Writes
// the book "ReservoirvolKeisan.txt", the summary "ReservoirvolSyukei.txt" and the curve
// "Reservoirvol_HV.dat" (level, storage, remark from the lowest level up, then ",,").
//
// Method: the average end area rule V = (A1 + A2) / 2 L between neighbouring sections,
// each mean rounded as the book prints it before it is multiplied. Validity: exact for a
// prism (equal sections); for sections of unlike size it gives more than the prismoidal
// volume, by L (sqrt A1 - sqrt A2)^2 / 6 for similar sections, so sections are taken
// close enough that their areas differ little. Accuracy: that of the rule and the
// printed rounding. Units: metres, m^2, m^3.
#include "hydraulics/LevelSweep.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace zv::hydraulics::bas_ReservoirvolKeisan {

inline constexpr const char* kBookFile = "ReservoirvolKeisan.txt";
inline constexpr const char* kSummaryFile = "ReservoirvolSyukei.txt";
inline constexpr const char* kCurveFile = "Reservoirvol_HV.dat";
// Section rows of one block on a page, and summary rows on a page.
inline constexpr int kBlockRows = 28;
inline constexpr int kSummaryRows = 45;

enum class Method { Simple = 1, General = 2 };

using Box = level_sweep::Box;
using Outcome = level_sweep::Outcome;

// The distance over which a pair of sections counts: L when both are wet (area above
// 0.0001) or with the simple method; with the general method 0 when both are dry, and
// the wet part of L where the water meets the bed line between the lowest beds
// zPrev and z when only one is wet (equal beds raise DivisionByZero).
double CalculationDistance(Method method, double L, double H, double Aprev, double A, double zPrev, double z);

// Runs over the site's level data and section results with `decimals` (1 to 3);
// `sections` (the count of stations) decides whether two level blocks share a page.
// `progress` gets the number of each level as it is reached. Fewer than two levels with
// storage stop the run with a box before it writes anything (an older curve is removed
// with it, as the books were): the lowest level of the curve is one level step below the
// last level with storage, which needs two of them.
Outcome Calculate(const std::filesystem::path& siteFolder, Method method, int decimals, int sections,
                  const std::function<void(int)>& progress = {});

}  // namespace zv::hydraulics::bas_ReservoirvolKeisan
