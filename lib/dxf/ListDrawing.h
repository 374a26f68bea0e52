#pragma once
// A drawing made through the primitive list, as the section drawing programs make theirs.
#include "dxf/bas_DXFmk1.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zv::dxf {

// `draw` gives the list's lines, the list is written, the drawing made from it and the
// list removed. The whole list is drawn in memory before any of it is written, so a
// refusal leaves neither a list (not one of an earlier run either) nor a new drawing.
// `draw` gives nothing when it refused and told the user why itself; a RuntimeError from
// it shows the common error box (AbortFlag 1). True when the drawing was written whole
// (AbortFlag 0). The drawing's coordinates are paper millimetres, its paper the sheet of
// gs().Drawing.Sheet.
using ListDrawer = std::function<std::optional<std::vector<std::string>>()>;
bool DrawThroughList(const std::string& outputName, const ListDrawer& draw, bas_DXFmk1::Progress& progress);

}  // namespace zv::dxf
