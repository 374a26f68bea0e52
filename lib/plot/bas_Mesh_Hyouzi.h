#pragma once
// The grid of the plot: a black cross at every node of the site's "Mesh.sav".
#include "plot/PlotGeometry.h"

#include <cstdint>

namespace zv::ui {
class PictureBox;
}

namespace zv::plot::bas_Mesh_Hyouzi {

// Reads GenbaFolder & "Mesh.sav" (nothing drawn when it is missing or empty) and draws
// each node as two black lines, from 40 units before to 50 after the node (20 and 30
// when the plot window is maximised).
void DrawMesh(ui::PictureBox& picture, bool maximised, const PlotMap& map, int16_t orientation);

}  // namespace zv::plot::bas_Mesh_Hyouzi
