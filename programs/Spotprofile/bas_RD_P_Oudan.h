#pragma once
// The cross-section step of the spot-height profile: for each station, plus stake, BP, EP
// and main point of the centreline result file a section at right angles to the
// centreline, with ground heights estimated from the spot heights every pitch out to the
// half width on both sides, written as the route cross-section results
// "RoadsectionKekka.sav" in their narrower layout.
//
// Method: the section's points on the normal to the centreline at the station's direction,
// every pitch out to the half width; each ground height estimated from the spot heights by
// contour/sub_Radialobs_3ten2 (planes through three spot heights, the median of up to
// four).
//
// Validity: stations inside the spot-height cloud (a point with no spot heights around it
// within 30 m gets no height).
//
// Accuracy: that of sub_Radialobs_3ten2: exact for ground plane over each triangle, else
// the error of linear interpolation over the spot heights' spacing.
#include "bas_RD_P_Jyudan.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace zv::spotprofile::bas_RD_P_Oudan {

// The points of one side, the centre point counted, that the section buffer holds.
inline constexpr int kMaxPointsPerSide = 400;
// The spot heights one station may take from the cloud.
inline constexpr size_t kMaxLocalPoints = 10000;

// The integer part of half width / pitch, plus one: the centre and the points of one
// side. A quotient beyond the 16-bit range raises Overflow.
int32_t PointsPerSide(double halfWidth, double pitch);

// Rewrites the site's "RoadsectionKekka.sav": the work name, one block per section that
// has a centre height, and the end line. Each section lists a line: "○" or "計算に失敗".
// Errors as bas_RD_P_Jyudan::MakeProfileData; more than kMaxLocalPoints spot heights
// near one station raise Subscript.
void MakeSectionData(const std::filesystem::path& siteFolder, const std::string& workName,
                     const std::vector<contour::HeightPoint>& cloud, double halfWidth, double pitch,
                     StationNameState& names, std::vector<std::string>& list, const RecordProgress& progress = {});

}  // namespace zv::spotprofile::bas_RD_P_Oudan
