/*
 * Paints the splash picture and the toolbar icons with QPainter, so no image files are needed.
 * toolbarIcon picks a helper by button number and runs it once per scale, and the helper draws in
 * 24-unit coordinates whatever the real pixel size. The helpers start from the pen set by
 * toolbarIcon and leave the painter changed, which works because each pixmap has a painter of its
 * own. Both public functions use QPixmap and so need the application object to exist first.
 */
#include "Pictures.h"

#include "ui/Fonts.h"
#include "ui/SuiteIcon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>

namespace zv::zorvatrine {

namespace {

// Side of the square the helpers draw in, in logical units; coordinates beyond it are cut off at
// the pixmap's edge.
constexpr int IconSize = 24;

QPixmap blank(int w, int h)
{
    // A new QPixmap has undefined content, so it is filled before anything is drawn on it.
    QPixmap pixmap(w, h);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// Button 1: colour swatches.
void drawPalette(QPainter& p)
{
    const QColor colours[] = {QColor(0xFF, 0xC0, 0xC0), QColor(0xC0, 0xFF, 0xC0), QColor(0xC0, 0xC0, 0xFF),
                              QColor(0xFF, 0xFF, 0xC0)};
    // The remainder gives the column and the quotient the row: i = 2 lands at x 3, y 12, and i = 3
    // at x 12, y 12.
    for (int i = 0; i < 4; ++i) {
        p.setBrush(colours[i]);
        p.drawRect(3 + (i % 2) * 9, 3 + (i / 2) * 9, 8, 8);
    }
}

// Button 2: a folder of sites.
void drawFolder(QPainter& p)
{
    p.setBrush(QColor(0xF0, 0xC8, 0x50));
    QPolygonF tab({QPointF(2, 6), QPointF(9, 6), QPointF(11, 8), QPointF(21, 8), QPointF(21, 19), QPointF(2, 19)});
    p.drawPolygon(tab);
    // The front panel is painted after the body, so it covers the lower part and leaves the tab
    // visible.
    p.setBrush(QColor(0xFF, 0xE0, 0x80));
    p.drawRect(2, 10, 19, 9);
}

// Button 3: a field book and the arrow of the import.
void drawFieldBook(QPainter& p)
{
    p.setBrush(QColor(0x40, 0x90, 0x60));
    p.drawRect(2, 3, 11, 16);
    p.setPen(QPen(Qt::white, 1));
    // Gives three text lines, at y 7, 11 and 15.
    for (int y = 7; y <= 15; y += 4)
        p.drawLine(4, y, 11, y);
    p.setPen(QPen(QColor(0xC0, 0x20, 0x20), 2));
    p.drawLine(14, 11, 21, 11);
    p.drawLine(18, 8, 21, 11);
    p.drawLine(18, 14, 21, 11);
}

// Button 4: construction lines and a circle of the preparation calculations.
void drawConstruction(QPainter& p)
{
    p.setPen(QPen(QColor(0x20, 0x40, 0xA0), 1.5));
    p.drawLine(2, 20, 21, 4);
    p.drawLine(2, 6, 21, 18);
    // Without this the ring could be filled and hide the crossing lines.
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(12, 12), 6, 6);
    p.setBrush(QColor(0xC0, 0x20, 0x20));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(12, 12), 2, 2);
}

// Button 5: the point file as a table.
void drawTable(QPainter& p)
{
    p.setBrush(Qt::white);
    p.drawRect(2, 3, 19, 17);
    // The sheet's outline is already drawn in the caller's dark pen; only the grid lines are blue.
    p.setPen(QPen(QColor(0x40, 0x60, 0xA0), 1));
    for (int y = 7; y < 20; y += 4)
        p.drawLine(2, y, 21, y);
    p.drawLine(8, 3, 8, 20);
}

// Button 6: points plotted with their marks.
void drawPoints(QPainter& p)
{
    p.setPen(QPen(QColor(0x70, 0x70, 0x70), 1, Qt::DashLine));
    p.drawPolyline(QPolygonF({QPointF(4, 18), QPointF(9, 6), QPointF(16, 14), QPointF(20, 5)}));
    p.setPen(QPen(QColor(0xC0, 0x20, 0x20), 1.5));
    // These are the corners of the dashed line above, repeated; change both lists together or the
    // crosses leave the line.
    for (const QPointF& c : {QPointF(4, 18), QPointF(9, 6), QPointF(16, 14), QPointF(20, 5)}) {
        p.drawLine(c + QPointF(-2, 0), c + QPointF(2, 0));
        p.drawLine(c + QPointF(0, -2), c + QPointF(0, 2));
    }
}

// Button 7: a drawing sheet with "DXF".
void drawDxf(QPainter& p)
{
    p.setBrush(Qt::white);
    p.drawRect(2, 2, 19, 19);
    p.setPen(QColor(0x20, 0x60, 0x20));
    QFont font = p.font();
    // The size is in logical units, so the painter's scale doubles the letters along with the
    // sheet.
    font.setPixelSize(8);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRectF(2, 2, 19, 19), Qt::AlignCenter, QStringLiteral("DXF"));
}

}  // namespace

QPixmap startPicture()
{
    const int w = 480, h = 300;
    QPixmap pixmap(w, h);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor(0x20, 0x40, 0x80));
    sky.setColorAt(1, QColor(0xC0, 0xD8, 0xF0));
    p.fillRect(0, 0, w, h, sky);
    // Contour lines of a hill.
    p.setPen(QPen(QColor(255, 255, 255, 90), 1.5));
    p.setBrush(Qt::NoBrush);
    // The radii grow from 40 by 18 to 180 by 78. The outer ellipses pass the right and lower edges
    // and are clipped there.
    for (int i = 0; i < 6; ++i)
        p.drawEllipse(QPointF(360, 250), 40.0 + i * 28, 18.0 + i * 12);
    p.drawPixmap(30, 40, zv::ui::suiteIconPixmap(120));
    p.setPen(Qt::white);
    p.setFont(zv::ui::japaneseFont(30, false, true));
    p.drawText(QRect(170, 60, 300, 60), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Zorvatrine"));
    p.setFont(zv::ui::japaneseFont(14));
    p.drawText(QRect(172, 120, 300, 40), Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromUtf8("測量計算システム"));
    p.setFont(zv::ui::japaneseFont(10));
    p.drawText(QRect(20, h - 40, w - 40, 30), Qt::AlignRight | Qt::AlignVCenter,
               QString::fromUtf8("基準点・一般・路線・河川・用地測量"));
    return pixmap;
}

QIcon toolbarIcon(int button)
{
    QIcon icon;
    // Renders at 24 and 48 pixels, so QIcon has a sharp pixmap for high-density screens too.
    for (int scale : {1, 2}) {
        QPixmap pixmap = blank(IconSize * scale, IconSize * scale);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(scale, scale);
        p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1));
        switch (button) {
        case 1: drawPalette(p); break;
        case 2: drawFolder(p); break;
        case 3: drawFieldBook(p); break;
        case 4: drawConstruction(p); break;
        case 5: drawTable(p); break;
        case 6: drawPoints(p); break;
        case 7: drawDxf(p); break;
        // An unknown button number yields an icon of two transparent pixmaps, not a null icon.
        default: break;
        }
        // Painting must be finished before the icon takes its copy of the pixmap.
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace zv::zorvatrine
