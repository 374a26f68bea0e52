#pragma once
// The routing of a point picked in the main window's plot to the open calculation
// window, by PlotTool (which window) and InputRow (how far the user has got in it). The
// receiving window's controls are reached by their names (txtNo1, txtName1, lblCment,
// List1, ...), so one routine serves every window that bears them; a control a window
// does not have is passed over.
//   100 line entry, 125 coordinate area data: the list windows (PickedNo/PickedName =
//       AreaPickList/AreaPickNames, rows 1 .. 500)
//   113 straight-road corner cut, 114 curve pitch, 117 straight and curved road,
//   118 two curved roads, 124 triangle division: step windows of fixed points
//   116 deleting and 126 renaming a point; 120 to 123 area division (rows 2 .. 501)
#include <cstdint>
#include <functional>
#include <string>

class QWidget;

namespace zv::replotting::bas_L_PrepcalcData {

// Whether picks for `plotTool` are routed here (the measuring tools 115 and 119 are not).
bool routesTo(int16_t plotTool);

// Hands point `number` named `name` (as the plot holds it) to `window`, the open window
// of PlotTool. `erasePickLine` takes the main window's pick line away.
void RoutePick(QWidget* window, int32_t number, const std::string& name, const std::function<void()>& erasePickLine);

}  // namespace zv::replotting::bas_L_PrepcalcData
