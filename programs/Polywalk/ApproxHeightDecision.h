#pragma once
// Whether a traverse needs approximate heights: only in a plane system whose known
// points carry heights. Otherwise the step is skipped, and "I_Kyori.sav" tells the later
// steps why (100: arbitrary system with heights; 101: no heights, scale factor 1).
#include <filesystem>
#include <string>

namespace zv::polywalk {

inline constexpr const char* kApproxHeightTitle = "概算標高の計算";
inline constexpr const char* kApproxHeightSkipped =
    "概算標高の計算\n\n1.座標系が任意座標系である。\n2.既知点データに標高がない。\n\n上記理由により概算標高の計算は省略します。";

struct ApproxHeightDecision {
    int areaNo = 0;          // the system of the known-point file
    double heightSum = 0;    // the sum of the known points' absolute heights
    bool computeHeights() const { return areaNo != 0 && heightSum >= 0.0001; }
    // The state a skipped step leaves in "I_Kyori.sav".
    int skippedState() const;
};

// Reads "T_KititenData.dat". Throws RuntimeError for a missing or damaged file.
ApproxHeightDecision decideApproxHeights(const std::filesystem::path& siteFolder);

}  // namespace zv::polywalk
