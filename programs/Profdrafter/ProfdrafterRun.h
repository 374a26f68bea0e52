#pragma once
// The start button's run of the longitudinal drawing: takes the scales from the two list
// texts and saves them, reads the intermediate file, draws every sheet and writes
// "Roadprofile.dxf" through the primitive list.
#include "dxf/bas_DXFmk1.h"
#include "ProfileSimaFile.h"

#include <string>

namespace zv::profdrafter {

// Whether the site holds the centreline results the curve band is drawn from.
bool centrelineExists();
// The box that says the curve band cannot be drawn without the centreline results.
void WarnNoCentreline();

// A failure shows the common error box (AbortFlag 1), writes no drawing (an older one
// stays) and leaves no list; the scales are saved first, also when the drawing then
// fails. With the curve band asked for but no centreline results, the warning is shown
// and the band stays empty. `totalRangeText` is the chainage range as the window shows
// it (two decimals). True when the drawing was written; the success box is the caller's.
bool Convert(const std::string& verticalScaleText, const std::string& horizontalScaleText,
             const RouteMeasures& measures, const std::string& totalRangeText, dxf::bas_DXFmk1::Progress& progress);

}  // namespace zv::profdrafter
