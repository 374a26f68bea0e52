#pragma once
// The measuring picks of the land readjustment plot: with the distance window open
// (PlotTool 115) the first pick is kept (PickedNo row 1, InputRow 1) and every later one
// measures from the kept point, read with the picked one from the point file.
#include <cstdint>

namespace zv::replotting {
class frmL_Kyori;
}

namespace zv::replotting::bas_L_Keisan {

void MeasurePick(frmL_Kyori* window, int32_t number);

}  // namespace zv::replotting::bas_L_Keisan
