#pragma once
// The pieces every plotting window builds alike: the buttons of its tool bar, the white
// drawing area with blue ink, and the two coordinate read-outs under it. What differs from
// window to window (which tools, where the area ends, where the read-outs stand) is passed in.
#include <functional>

class QComboBox;
class QLabel;
class QToolButton;
class QWidget;

namespace zv::ui {
class PictureBox;
}

namespace zv::plot {

// A tool-bar button: the glyph on its face, the tip naming the tool, `left` in twips.
QToolButton* plotToolButton(QWidget* bar, const char* name, const char* glyph, const char* tip, int left);

// "Picture1" across the window under the tool bar, `height` twips high.
ui::PictureBox* makePlotPicture(QWidget* form, int height);

// "lbl_X" and "lbl_Y" at the window's left edge, one under the other from `top` to `secondTop`.
void makeCoordinateReadouts(QWidget* form, int top, int secondTop, QLabel*& x, QLabel*& y);

// The plot's list of mesh pitches ("10m", "20m", ...) takes a pitch typed into it with
// Enter as the item it names (full-width digits as ASCII, the "m" may be left off) and
// runs `chosen` for it; anything else is refused naming the list, the mesh staying as it
// is. A typed text equal to an item, or the list's own prompt, is left to the list.
void takeTypedMeshPitch(QComboBox* pitches, QWidget* owner, std::function<void()> chosen);

}  // namespace zv::plot
