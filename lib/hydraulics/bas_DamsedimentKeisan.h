#pragma once
// The sediment storage of an erosion-control dam at every level of "DamsedimentData.dat"
// (water levels at the dam, the first and most downstream section). For each level a
// planned bed line rises upstream from the dam at the slope 1/n; each section is measured
// below that line (area, wetted perimeter, width), and neighbouring sections give the
// storage by average end areas, the retained amount (a layer t thick along the wetted
// bed) and the storage surface. Per level the regulation amount is a share r of the
// storage, the effect of an impermeable dam is retained + regulation and of a permeable
// dam storage + regulation, over the effective height above the base level one level
// step below the last level with storage. The run stops at the first level without
// storage. Writes the book "DamsedimentKeisan.txt", the summary "DamsedimentSyukei.txt"
// and the curve "Damsediment_HV.dat" (effective height, the two effects, remark; from
// the base level up, then ",,,"). The books' page counter counts on without wrapping.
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

namespace zv::hydraulics::bas_DamsedimentKeisan {

inline constexpr const char* kBookFile = "DamsedimentKeisan.txt";
inline constexpr const char* kSummaryFile = "DamsedimentSyukei.txt";
inline constexpr const char* kCurveFile = "Damsediment_HV.dat";
inline constexpr const char* kTitle = "砂防ダム貯砂量計算";
// Section rows of one block on a page, and summary rows on a page.
inline constexpr int kBlockRows = 28;
inline constexpr int kSummaryRows = 40;

using Box = level_sweep::Box;
using Outcome = level_sweep::Outcome;

// n: the denominator of the planned bed slope 1/n (not below 0.01); t: the thickness of
// the retained layer in metres; r: the regulation share as a fraction. `sections` (the
// count of stations) decides whether two level blocks share a page; `progress` gets the
// number of each level as it is reached.
// Fewer than two levels with storage give no base level: the run then stops with a box
// before it writes anything, and an older curve is removed with it, as the books were.
// A section without two area-range points, or a fault, stops the run with the books as
// far as they came and the curve holding only its end line.
Outcome Calculate(const std::filesystem::path& siteFolder, double n, double t, double r, int sections,
                  const std::function<void(int)>& progress = {});

}  // namespace zv::hydraulics::bas_DamsedimentKeisan
