/*
 * Totals the known-point heights of a site and turns a total of practically zero into the state
 * that explains a skipped step.
 */
#include "ApproxHeightDecision.h"

#include "control/files/ApproxHeightFile.h"
#include "control/files/KnownPointData.h"

#include <cmath>

namespace zv::polywalk {

int ApproxHeightDecision::skippedState() const {
    return heightSum < 0.0001 ? control::ApproxHeightsNone : control::ApproxHeightsLocalSystem;
}

ApproxHeightDecision decideApproxHeights(const std::filesystem::path& siteFolder) {
    const control::KnownPointDataFile file = control::readKnownPointDataFile(siteFolder);
    ApproxHeightDecision d;
    d.areaNo = file.areaNo;
    // Absolute values keep heights of 12.5 and -12.5 from cancelling to 0, which would read as no
    // heights.
    for (const auto& row : file.rows) d.heightSum += std::fabs(row.H);
    return d;
}

}  // namespace zv::polywalk
