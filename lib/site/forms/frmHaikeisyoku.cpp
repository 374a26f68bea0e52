/*
 * Builds a grid of coloured buttons from a constant table and turns a click into a new frame
 * colour. The click stores the colour in gs(), and ApplyColour then takes it from there for the
 * frame and for the settings file, so the store has to come first. Columns and rows count from 1
 * in the methods and from 0 in the arrays.
 */
#include "site/forms/frmHaikeisyoku.h"

#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "site/ProgramSettings.h"
#include "ui/Colors.h"
#include "ui/MdiFrame.h"

#include <QPushButton>

namespace zv::site::forms {

namespace {

// Rows from light to dark; columns greys, reds, oranges, yellows, greens, cyans, blues,
// magentas. Values 0x00BBGGRR.
constexpr uint32_t Swatches[6][8] = {
    {0xFFFFFF, 0xC0C0FF, 0xC0E0FF, 0xC0FFFF, 0xC0FFC0, 0xFFFFC0, 0xFFC0C0, 0xFFC0FF},
    {0xE0E0E0, 0x8080FF, 0x80C0FF, 0x80FFFF, 0x80FF80, 0xFFFF80, 0xFF8080, 0xFF80FF},
    {0xC0C0C0, 0x0000FF, 0x0080FF, 0x00FFFF, 0x00FF00, 0xFFFF00, 0xFF0000, 0xFF00FF},
    {0x808080, 0x0000C0, 0x0040C0, 0x00C0C0, 0x00C000, 0xC0C000, 0xC00000, 0xC000C0},
    {0x404040, 0x000080, 0x004080, 0x008080, 0x008000, 0x808000, 0x800000, 0x800080},
    {0x000000, 0x000040, 0x404080, 0x004040, 0x004000, 0x404000, 0x400000, 0x400040},
};

}  // namespace

// The table is indexed row first, while the arguments come column first: column 2, row 3 reads
// Swatches[2][1], which is 0x0000FF, pure red in this byte order.
uint32_t frmHaikeisyoku::swatchColour(int column, int row) { return Swatches[row - 1][column - 1]; }

frmHaikeisyoku::frmHaikeisyoku(ui::MdiFrame* frame, QWidget* parent) : ui::Form(parent), frame_(frame)
{
    setObjectName("frmHaikeisyoku");
    setCaption("背景色");
    setBackColor(0xC0C0C0);
    // The last column ends at 45 + 345 * 8 = 2805 twips and the last row at 45 + 240 * 6 = 1485,
    // inside the 3015 x 1935 given in Form_Load.
    for (int c = 1; c <= 8; ++c) {
        for (int r = 1; r <= 6; ++r) {
            const std::string name = "SS" + std::to_string(c) + std::to_string(r);
            // The 8 × 6 swatches fill what the window's title bar leaves of its size.
            auto* swatch = ui::makeButton(this, name, "", {45 + 345 * (c - 1), 45 + 240 * (r - 1), 345, 240});
            // Most styles paint no background for a flat button, so the automatic fill is needed
            // for the colour to show.
            swatch->setFlat(true);
            swatch->setAutoFillBackground(true);
            ui::setBackColor(swatch, swatchColour(c, r));
            connect(swatch, &QPushButton::clicked, this, [this, c, r] { SS_Click(c, r); });
            swatches_[c - 1][r - 1] = swatch;
        }
    }
}

QPushButton* frmHaikeisyoku::SS(int column, int row) const { return swatches_[column - 1][row - 1]; }

void frmHaikeisyoku::Form_Load()
{
    Move(0, 0, 3015, 1935);
}

void frmHaikeisyoku::SS_Click(int column, int row)
{
    gs().FormColor = static_cast<int32_t>(swatchColour(column, row));
    ApplyColour();
}

void frmHaikeisyoku::ApplyColour()
{
    // Without a frame the colour is still stored and written.
    if (frame_)
        frame_->setBackColor(static_cast<uint32_t>(gs().FormColor));
    try {
        writeColor(gs().FormColor);
    } catch (...) {
        bas_GenbaKanri::ShowError();
    }
    // Runs after a failed write as well: the window closes, and the frame keeps the colour already
    // given to it.
    unload();
}

}  // namespace zv::site::forms
