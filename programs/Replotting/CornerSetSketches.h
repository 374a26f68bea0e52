#pragma once
// The fixed sketches of the two corner-set windows: the road bands, their centre lines
// dashed, the four block corners with their cut in red and the labels of the picked
// points, radii, widths and cut lengths. The window lays its boxes beside the labels, so
// that the user sees which length belongs to which corner.
namespace zv::ui {
class PictureBox;
}

namespace zv::replotting::corner_sketch {

// The sketches are drawn in twips of a picture of this size, the units the window places
// its boxes in.
inline constexpr int Width = 5520;
inline constexpr int Height = 2220;

// Two curved roads about P1 (left) and P2 (right) crossing at the top: corner 1 at the
// top between the outer edges, 2 on P1's side, 3 below the crossing, 4 on P2's side.
void DrawTwoCurves(ui::PictureBox& picture);

// A straight road from P2 (upper left) to P1 (lower right) crossing a curved road about
// P3 (lower right): corner 1 at the left, 2 below the crossing, 3 at the right, 4 at the top.
void DrawStraightAndCurve(ui::PictureBox& picture);

}  // namespace zv::replotting::corner_sketch
