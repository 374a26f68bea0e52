/*
 * Draws a fixed north arrow from constant picture coordinates, in one of two directions chosen by
 * the orientation.
 */
#include "plot/bas_GR_HouiHyouzi.h"

#include "ui/Colors.h"
#include "ui/PictureBox.h"

namespace zv::plot::bas_GR_HouiHyouzi {

void DrawNorthArrow(ui::PictureBox& picture, int16_t orientation) {
    constexpr uint32_t darkRed = 0xC0;
    // These fill settings stay on the picture after the call.
    picture.setFillColor(ui::RGB(255, 255, 255));
    picture.setFillStyle(ui::PictureBox::FillTransparent);
    if (orientation == 1) {
        picture.Line(8400, 200, 8900, 200, darkRed);
        picture.Line(8900, 200, 8750, 150, darkRed);
        picture.Line(8750, 150, 8650, 250, darkRed);
        picture.Line(8500, 100, 8500, 300, darkRed);
        picture.Circle(8500, 200, 50, darkRed);
    } else {
        // The shaft runs from 600 to 100, which is upward because vertical values grow downward
        // here.
        picture.Line(8900, 600, 8900, 100, darkRed);
        picture.Line(8900, 100, 8850, 250, darkRed);
        picture.Line(8850, 250, 8950, 350, darkRed);
        picture.Line(8800, 500, 9000, 500, darkRed);
        picture.Circle(8900, 500, 50, darkRed);
    }
}

}  // namespace zv::plot::bas_GR_HouiHyouzi
