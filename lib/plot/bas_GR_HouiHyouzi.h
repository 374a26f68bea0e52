#pragma once
// The north arrow near the top-right corner of the plot picture.
#include <cstdint>

namespace zv::ui {
class PictureBox;
}

namespace zv::plot::bas_GR_HouiHyouzi {

// Four dark-red lines and a circle of radius 50: pointing up in orientation 2 (and any
// value but 1), to the right in orientation 1.
void DrawNorthArrow(ui::PictureBox& picture, int16_t orientation);

}  // namespace zv::plot::bas_GR_HouiHyouzi
