/*
 * Puts red lines and boxes on the picture's overlay and takes them off again by drawing the same
 * figure a second time. The overlay itself is the only record of what is shown: draw searches it
 * so that a repeated call does not toggle a figure away, and erase searches it so that a figure
 * that is not there is left alone. Erasing therefore needs the same coordinates that were used for
 * drawing.
 */
#include "plot/PlotRubberBand.h"

#include "ui/Colors.h"
#include "ui/PictureBox.h"

#include <string>
#include <vector>

namespace zv::plot::rubber_band {

namespace {

ui::PictureBox::Primitive::Kind kindOf(Figure f) {
    return f == Figure::Line ? ui::PictureBox::Primitive::Kind::Line : ui::PictureBox::Primitive::Kind::Box;
}

void put(ui::PictureBox& picture, Figure figure, double x1, double y1, double x2, double y2) {
    picture.setDrawMode(ui::PictureBox::NotXorPen);
    picture.Line(x1, y1, x2, y2, ui::vbRed, figure == Figure::Line ? ui::PictureBox::LineKind::Line
                                                              : ui::PictureBox::LineKind::Box);
}

}  // namespace

namespace {

// The coordinates are compared exactly and in order, so a line drawn from (0, 0) to (100, 50) is
// not found as (100, 50) to (0, 0). The returned pointer refers into the overlay and holds only
// until the overlay changes.
const ui::PictureBox::Primitive* find(const ui::PictureBox& picture, Figure figure, double x1, double y1, double x2,
                                      double y2) {
    const auto kind = kindOf(figure);
    for (const auto& p : picture.overlay())
        if (p.kind == kind && p.color == ui::vbRed && p.x1 == x1 && p.y1 == y1 && p.x2 == x2 && p.y2 == y2) return &p;
    return nullptr;
}

}  // namespace

bool shown(const ui::PictureBox& picture, Figure figure, double x1, double y1, double x2, double y2) {
    return find(picture, figure, x1, y1, x2, y2) != nullptr;
}

void draw(ui::PictureBox& picture, Figure figure, double x1, double y1, double x2, double y2) {
    // Set ahead of both early returns, so the picture is left in not-XOR mode even when nothing is
    // drawn.
    picture.setDrawMode(ui::PictureBox::NotXorPen);
    if (x1 == x2 && y1 == y2) return;
    if (shown(picture, figure, x1, y1, x2, y2)) return;
    put(picture, figure, x1, y1, x2, y2);
}

void erase(ui::PictureBox& picture, Figure figure, double x1, double y1, double x2, double y2) {
    const ui::PictureBox::Primitive* p = find(picture, figure, x1, y1, x2, y2);
    if (!p) return;
    // Drawn again with the pen it was drawn with, the figure takes itself away; the
    // picture's pen is left as it was.
    const ui::PictureBox::Primitive was = *p;
    // The Line call below takes away the entry p points at, so only the copy is used from here on.
    const uint32_t fillColor = picture.FillColor();
    const int fillStyle = picture.FillStyle(), drawWidth = picture.DrawWidth(), drawMode = picture.DrawMode();
    const std::string fontName = picture.FontName();
    const double fontSize = picture.FontSize();
    const bool fontBold = picture.FontBold();
    picture.setFillColor(was.fillColor);
    picture.setFillStyle(was.fillStyle);
    picture.setDrawWidth(was.drawWidth);
    picture.setFontName(was.fontName);
    picture.setFontSize(was.fontSize);
    picture.setFontBold(was.fontBold);
    picture.setDrawMode(was.drawMode);
    picture.Line(x1, y1, x2, y2, ui::vbRed, figure == Figure::Line ? ui::PictureBox::LineKind::Line
                                                              : ui::PictureBox::LineKind::Box);
    picture.setFillColor(fillColor);
    picture.setFillStyle(fillStyle);
    picture.setDrawWidth(drawWidth);
    picture.setFontName(fontName);
    picture.setFontSize(fontSize);
    picture.setFontBold(fontBold);
    picture.setDrawMode(drawMode);
}

void eraseAll(ui::PictureBox& picture) {
    // The figures are copied first because each erase changes the overlay, which must not happen
    // while it is being walked.
    std::vector<ui::PictureBox::Primitive> red;
    for (const auto& p : picture.overlay())
        if (p.color == ui::vbRed &&
            (p.kind == ui::PictureBox::Primitive::Kind::Line || p.kind == ui::PictureBox::Primitive::Kind::Box))
            red.push_back(p);
    for (const auto& p : red)
        erase(picture, p.kind == ui::PictureBox::Primitive::Kind::Line ? Figure::Line : Figure::Box, p.x1, p.y1, p.x2,
              p.y2);
}

}  // namespace zv::plot::rubber_band
