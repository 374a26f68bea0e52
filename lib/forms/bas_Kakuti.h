#pragma once
// The rubber-band pick line of the plot (PickLine, PickLineShown of the program-wide
// state). It is drawn with the inverting pen, so drawing it once more removes it.
namespace zv::ui {
class PictureBox;
}

namespace zv::forms {
class frmGR_Kakuti;
}

namespace zv::forms::bas_Kakuti {

// When the line is shown, draws it once more in red with the picture's current draw
// mode, which takes it away; then the copy pen (13) and PickLineShown := 0.
void ErasePickLine(ui::PictureBox& picture);
void ErasePickLine(frmGR_Kakuti& plot);

}  // namespace zv::forms::bas_Kakuti
