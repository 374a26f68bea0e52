#pragma once
// The state the windows of the contour program share, owned by the frame and handed to
// every window: the method of the current job and the SIMA dialect of its result files,
// and the settings of the contour drawing with the swatch whose colour is being picked.
#include "contour/ContourDxfSettings.h"

#include <cstdint>

namespace zv::verazov {

inline constexpr int16_t GridMethod = 11;
inline constexpr int16_t TriangleMethod = 12;

struct VerazovState {
    int16_t ContourMethod = 0;   // 11 grid, 12 triangle, 0 none
    int16_t SimaDialect = 0;     // 11 or 12; 0 after an "終了"
    contour::ContourDxfSettings Dxf;   // reloaded from the site whenever the DXF window opens
    int16_t SwatchIndex = 0;     // 0 grid .. 5 height texts
};

}  // namespace zv::verazov
