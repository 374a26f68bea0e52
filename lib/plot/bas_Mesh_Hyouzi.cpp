#include "plot/bas_Mesh_Hyouzi.h"

#include "site/bas_Mesh_Sakusei.h"
#include "site/Globals.h"
#include "ui/Colors.h"
#include "ui/PictureBox.h"

namespace zv::plot::bas_Mesh_Hyouzi {

void DrawMesh(ui::PictureBox& picture, bool maximised, const PlotMap& map, int16_t orientation) {
    const double a = maximised ? 20 : 40;
    const double b = maximised ? 30 : 50;
    const uint32_t black = ui::RGB(0, 0, 0);
    for (const auto& node : site::bas_Mesh_Sakusei::readMesh(site::gs().GenbaFolder)) {
        const PicturePoint p = toPicture(map, orientation, node.X, node.Y);
        picture.Line(p.x - a, p.y, p.x + b, p.y, black);
        picture.Line(p.x, p.y - a, p.x, p.y + b, black);
    }
}

}  // namespace zv::plot::bas_Mesh_Hyouzi
