#include "plot/bas_PointplotterZukaku.h"

#include "plot/bas_GR_HouiHyouzi.h"
#include "plot/bas_Mesh_Hyouzi.h"
#include "ui/Colors.h"
#include "ui/PictureBox.h"

namespace zv::plot::bas_PointplotterZukaku {

void FitPlot(ui::PictureBox& picture, bool maximised, double xMin, double yMin, double xMax, double yMax,
             PlotMap& map, int16_t orientation) {
    picture.Scale(0, 0, kPlotWidth, kPlotHeight);
    picture.Cls();
    picture.setFillColor(ui::RGB(255, 255, 255));
    picture.setFillStyle(ui::PictureBox::FillTransparent);
    if (!fitMap({xMin, yMin, xMax, yMax}, orientation, map)) return;
    bas_Mesh_Hyouzi::DrawMesh(picture, maximised, map, orientation);
    bas_GR_HouiHyouzi::DrawNorthArrow(picture, orientation);
}

}  // namespace zv::plot::bas_PointplotterZukaku
