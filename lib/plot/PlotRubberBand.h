#pragma once
// The red rubber band of the plot picture: the pick line that follows the pointer from
// the last picked point and the zoom rectangle. It lives on the overlay of the picture
// box (the not-XOR pen draws there and drawing a figure again takes it away), never on
// the picture itself, so erasing it restores the plot exactly.
//
// Erasing removes a figure only when that very figure is on the overlay, and a figure
// without extent is not drawn at all: a line that was never shown cannot be "erased"
// into a stray line, and a pick without a move leaves nothing behind.
namespace zv::ui {
class PictureBox;
}

namespace zv::plot::rubber_band {

enum class Figure { Line, Box };

// Draws the red figure on the overlay (the picture's draw mode becomes not-XOR pen).
void draw(ui::PictureBox& picture, Figure figure, double x1, double y1, double x2, double y2);
// Takes the red figure away when it is on the overlay; otherwise nothing.
void erase(ui::PictureBox& picture, Figure figure, double x1, double y1, double x2, double y2);
// Takes every red figure off the overlay: the pick line and the trail of lines left from
// each picked point to the next.
void eraseAll(ui::PictureBox& picture);
// Whether the red figure is on the overlay.
bool shown(const ui::PictureBox& picture, Figure figure, double x1, double y1, double x2, double y2);

}  // namespace zv::plot::rubber_band
