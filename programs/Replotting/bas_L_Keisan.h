#pragma once
// The measuring picks of the land readjustment plot, the points read from the point file
// as it holds them now.
//   - Distance window open (PlotTool 115): the first pick is kept (PickedNo row 1,
//     InputRow 1) and every later one measures from the kept point.
//   - Area window open (PlotTool 119): the corners gather in rows 2 .. InputRow; picking
//     the first corner again shows the polygon's area, erases the pick line and empties
//     the polygon. The 500th corner drops the polygon with " Data Over Flow  Max=500点".
//
// Method, validity and accuracy: those of lib/plot/PlotMeasure (distance and direction by
// calc/sub_Gyaku; the area by calc/sub_Z_Area's shoelace formula on the corners rounded
// to the site's decimals, to rounding; a polygon that crosses itself gives the difference
// of its loops); up to 500 corners.
#include <cstdint>
#include <functional>

namespace zv::replotting {
class frmL_Area;
class frmL_Kyori;
}

namespace zv::replotting::bas_L_Keisan {

void MeasurePick(frmL_Kyori* window, int32_t number);
void MeasurePick(frmL_Area* window, int32_t number, const std::function<void()>& erasePickLine);

}  // namespace zv::replotting::bas_L_Keisan
