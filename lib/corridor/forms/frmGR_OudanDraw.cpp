// The drawing of the section graphics window: frame, ticks, grid and numbers, the lines
// and marks of each mode, the labels inside the picture, the high-water and water-surface
// lines.
#include "calc/fun_Dbl_Format2.h"
#include "corridor/forms/frmGR_Oudan.h"
#include "river/bas_K_SuiiSen.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/PictureBox.h"

#include <QCheckBox>
#include <QLabel>

#include <algorithm>
#include <cmath>

namespace zv::corridor::forms {

namespace sg = corridor::section_graphics;

namespace {

constexpr uint32_t kBlack = ui::RGB(0, 0, 0);
constexpr uint32_t kGrid = ui::RGB(255, 255, 0);
constexpr uint32_t kGround = ui::RGB(0, 0, 255);
// Indexed by column - 2, so column 2 takes the first colour and column 10 the last. The eighth and
// ninth repeat the first two.
constexpr uint32_t kProfileLines[9] = {ui::RGB(0, 0, 255),   ui::RGB(0, 255, 0),     ui::RGB(0, 255, 255),
                                       ui::RGB(255, 0, 0),   ui::RGB(255, 0, 255),   ui::RGB(255, 255, 0),
                                       ui::RGB(128, 128, 128), ui::RGB(0, 0, 255), ui::RGB(0, 255, 0)};
constexpr uint32_t kPost = ui::RGB(0, 0, 225);
constexpr uint32_t kNames = ui::RGB(0, 128, 0);
constexpr uint32_t kCentre = ui::RGB(255, 0, 0);
constexpr uint32_t kWater = ui::RGB(0, 225, 225);
constexpr uint32_t kHighWater = ui::RGB(225, 0, 0);

// Tells a value from an empty entry: 0.001 counts as a value, 0.00005 and 0 as none. A height of
// exactly 0 is therefore left out as well.
bool has(double v) { return std::fabs(v) > 0.0001; }

// A whole number as it is printed: a blank in place of the sign when not negative.
std::string wholeText(double v)
{
    // Rounds first, since the number is a sum of doubles: 12 becomes " 12" and -3 becomes "-3", so
    // the sign's column is always taken.
    const long long n = std::llround(v);
    return n < 0 ? std::to_string(n) : " " + std::to_string(n);
}

// Distances in picture units. Height numbers use a for the left side and b for the right, distance
// numbers only a; shown false means the number is not printed.
struct Offsets {
    bool shown = true;
    double a = 0, b = 0;
};

// Height numbers: where the left one starts (frame + a) and the right one (frame - b).
Offsets heightOffsets(double h, bool maximised, bool route)
{
    // The route variant gets only multiples of 10 here, so h > 990 begins at 1000 and h >= 91 at
    // 100: the bounds part the numbers by their digits. A height of 120 in a normal window starts
    // 150 right of the left frame line and 510 left of the right one.
    if (route) {
        if (h > 990)
            return maximised ? Offsets{true, 150, 420} : Offsets{true, 130, 610};
        if (h >= 91)
            return maximised ? Offsets{true, 150, 370} : Offsets{true, 150, 510};
        if (h >= 1)
            return maximised ? Offsets{true, 150, 310} : Offsets{true, 150, 430};
        if (h == 0)
            return maximised ? Offsets{true, 200, 260} : Offsets{true, 220, 350};
        return maximised ? Offsets{true, 180, 330} : Offsets{true, 200, 450};
    }
    if (h >= 1000)
        return maximised ? Offsets{true, 150, 350} : Offsets{true, 130, 610};
    if (h >= 100)
        return maximised ? Offsets{true, 150, 320} : Offsets{true, 150, 510};
    if (h >= 1)
        return maximised ? Offsets{true, 150, 280} : Offsets{true, 150, 430};
    if (h == 0)
        return maximised ? Offsets{true, 200, 240} : Offsets{true, 220, 350};
    if (h >= -99)
        return maximised ? Offsets{true, 180, 290} : Offsets{true, 200, 450};
    if (h >= -999)
        return maximised ? Offsets{true, 180, 330} : Offsets{true, 200, 550};
    // Heights below -999 are not printed.
    return {false, 0, 0};
}

// Distance numbers start at the distance's place less c.
Offsets distanceOffset(double d, bool maximised, bool route)
{
    // The font keeps its size while the 9000 units stretch over the window, so a number covers
    // fewer units when maximised and needs a smaller shift to stay centred on its tick.
    if (route) {
        if (d > 990)
            return {true, maximised ? 130.0 : 220.0, 0};
        if (d >= 91)
            return {true, maximised ? 110.0 : 190.0, 0};
        if (d >= 1)
            return {true, maximised ? 80.0 : 120.0, 0};
        if (d == 0)
            return {true, maximised ? 50.0 : 90.0, 0};
        if (d >= -90)
            return {true, maximised ? 80.0 : 120.0, 0};
        if (d >= -990)
            return {true, maximised ? 110.0 : 160.0, 0};
        return {true, 50, 0};
    }
    if (d >= 1000)
        return {true, maximised ? 100.0 : 220.0, 0};
    if (d >= 100)
        return {true, maximised ? 80.0 : 190.0, 0};
    if (d >= 1)
        return {true, maximised ? 50.0 : 120.0, 0};
    if (d == 0)
        return {true, maximised ? 30.0 : 90.0, 0};
    if (d >= -99)
        return {true, maximised ? 60.0 : 120.0, 0};
    if (d >= -999)
        return {true, maximised ? 90.0 : 160.0, 0};
    return {false, 0, 0};
}

}  // namespace

// The text colour stays set after the call, which is why Redraw puts it back to black at its end.
void frmGR_Oudan::printAt(double left, double top, const std::string& text, uint32_t color)
{
    Picture1->setForeColor(color);
    Picture1->setCurrentX(left);
    Picture1->setCurrentY(top);
    Picture1->Print(text);
}

void frmGR_Oudan::Redraw()
{
    // Before the first display there is no scale: nothing to draw.
    if (!map.set())
        return;
    ClearPicture();
    Picture1->Scale(0, 0, 9000, 6000);
    // Starting from the same row each time keeps the station names from changing places at every
    // redraw.
    labelToggle_ = 0;
    // A fault while drawing ends the drawing where it stands; what was drawn stays.
    try {
        const double top = Picture1->ScaleTop();
        const std::string title = section() ? text::trimmed(ReqSokuten) : std::string("縦　断　面　図");
        placeLabel(lblSokuten, 0, top + 500, title);
        // The width is known only once the text is set, so the title is placed first and centred
        // afterwards. A width of 1400 gives 4500 - 700 = 3800, and the date then starts at 6160.
        moveLabel(lblSokuten, 4500 - labelWidth(lblSokuten) / 2, top + 500);
        if (DispMode == sg::kRiverSection || DispMode == sg::kSounding)
            placeLabel(lblDate, labelPosition(lblSokuten).x() + 2360, top + 550, tables.date);
        // One frame serves all the drawing steps below, so ticks, numbers and marks agree.
        // DrawFrameAndLabels comes first because DrawPoints places its message by a label set
        // there.
        const sg::Frame f = sg::frameOf(map, ZoomFlag == 1);
        DrawFrameAndLabels(f);
        DrawPoints(f);
        if (DispMode == sg::kRiverSection)
            DrawHighWater(f);
        if (DispMode == sg::kRiverSection || DispMode == sg::kSounding)
            ReadWaterPoints();
    } catch (const text::RuntimeError&) {
    }
    // Stands after the catch, so the pen is black again also when the drawing broke off.
    Picture1->setForeColor(kBlack);
}

// The frame has a left, a lower and a right side; the top stays open.
void frmGR_Oudan::DrawFrameAndLabels(const sg::Frame& f)
{
    Picture1->Line(f.pxL, f.pyT, f.pxL, f.pyB, kBlack);
    Picture1->Line(f.pxL, f.pyB, f.pxR, f.pyB, kBlack);
    Picture1->Line(f.pxR, f.pyB, f.pxR, f.pyT, kBlack);
    placeLabel(lblDL, f.pxL, f.pyB + 50, "DL= " + calc::fun_Dbl_Format2::Dbl_Format2(f.iyB, 7, 2));
    // The text starts at the middle of the frame but at least 1300 right of its left side, to keep
    // off the datum text: sides at 1000 and 3000 give 2300, not 2000. The cap of 5800 keeps it
    // inside the 6000 units of height.
    if (DispMode == sg::kRiverSection || DispMode == sg::kSounding)
        placeLabel(lblSaisin, std::max((f.pxL + f.pxR) / 2, f.pxL + 1300), std::min(f.pyB + 50, 5800.0),
                   "最低河床高 = " + calc::fun_Dbl_Format2::Dbl_Format2(tables.lowestBed, 7, 2));
    const bool grid = Check1->isChecked();
    for (int k = 1; k <= f.ny; ++k) {
        const double h = f.iyB + k;
        const double py = map.py(h);
        // The tick length shows the round metres: 20 gets 150, 25 gets 100 and 23 gets 60.
        const double len = sg::multipleOf(h, 10) ? 150 : sg::multipleOf(h, 5) ? 100 : 60;
        Picture1->Line(f.pxL, py, f.pxL + len, py, kBlack);
        Picture1->Line(f.pxR, py, f.pxR - len, py, kBlack);
        // The grid line runs between the ends of the two ticks, so it does not paint over them.
        if (grid)
            Picture1->Line(f.pxL + len, py, f.pxR - len, py, kGrid);
    }
    // Stops one metre short of the right side, where the frame line itself stands.
    for (int k = 1; k <= f.nx - 1; ++k) {
        const double d = f.ixL + k;
        const double px = map.px(d);
        double len = section() ? 60 : 0;
        if (DispMode == sg::kRiverProfile) {
            if (sg::multipleOf(d, 50))
                len = 100;
            if (sg::multipleOf(d, 100))
                len = 150;
        } else {
            // The tests go from fine to coarse and the later one wins. A distance of 100 goes from
            // 60 to 100, 150 and, outside the route variant, 180; in reverse order it would end at
            // 100.
            if (sg::multipleOf(d, 5))
                len = 100;
            if (sg::multipleOf(d, 10))
                len = 150;
            // The route variant keeps the tick of the tens at whole hundreds.
            if (sg::multipleOf(d, 100) && !RouteVariant())
                len = 180;
        }
        // Profiles have no tick at plain metres; their grid line then starts right at the lower
        // frame line.
        if (len > 0)
            Picture1->Line(px, f.pyB, px, f.pyB - len, kBlack);
        if (grid)
            Picture1->Line(px, f.pyB - len, px, f.pyT, kGrid);
    }
    DrawHeightLabels(f);
    DrawDistanceLabels(f);
}

void frmGR_Oudan::DrawHeightLabels(const sg::Frame& f)
{
    const bool max = maximised();
    // Above 250 m of height the numbers would crowd, so they go to every 50 m, except in the route
    // variant.
    const double step = RouteVariant() || f.ny <= 250 ? 10 : 50;
    // Lifts the text by about half a line so that it stands beside its tick and not below it.
    const double dy = max ? 50 : (RouteVariant() ? 80 : 70);
    for (int k = 1; k <= f.ny; ++k) {
        const double h = f.iyB + k;
        if (!sg::multipleOf(h, step))
            continue;
        const Offsets o = heightOffsets(h, max, RouteVariant());
        if (!o.shown)
            continue;
        const double top = map.py(h) - dy;
        printAt(f.pxL + o.a, top, wholeText(h), kBlack);
        printAt(f.pxR - o.b, top, wholeText(h), kBlack);
    }
}

void frmGR_Oudan::DrawDistanceLabels(const sg::Frame& f)
{
    const bool max = maximised();
    // This 10 remains for cross-sections of the route variant. The others go by the distance at
    // the right end, not by the width: from -20 over 300 m the end is 280, which gives steps of
    // 50.
    double step = 10;
    if (DispMode == sg::kRouteProfile || DispMode == sg::kIndiProfile)
        step = 50;
    else if (DispMode == sg::kRiverProfile)
        step = 1000;
    else if (!RouteVariant())
        step = f.ixL + f.nx <= 250 ? 10 : f.ixL + f.nx <= 500 ? 50 : 100;
    // The row of numbers stands inside the frame, just above the lower line and clear of the
    // ticks.
    const double top = f.pyB - (RouteVariant() ? (max ? 280 : 320) : (max ? 300 : 380));
    for (int k = 1; k <= f.nx - 1; ++k) {
        const double d = f.ixL + k;
        if (!sg::multipleOf(d, step))
            continue;
        const Offsets o = distanceOffset(d, max, RouteVariant());
        if (o.shown)
            printAt(map.px(d) - o.a, top, wholeText(d), kBlack);
    }
}

// Rows are counted from 1. Column 2 holds the ground height that marks and piles stand on, and
// column 3 the point code. With one column for cross-sections, their marks are drawn once.
void frmGR_Oudan::DrawPoints(const sg::Frame& f)
{
    // The river profile draws its nine lines, columns 2 to 10; the others the ground.
    const int last = DispMode == sg::kRiverProfile ? 10 : 2;
    for (int column = 2; column <= last; ++column) {
        const uint32_t color = DispMode == sg::kRiverProfile ? kProfileLines[column - 2] : kGround;
        int prev = 1;
        for (int i = 1; i <= tables.count(); ++i) {
            // A segment needs a value at both ends. As prev moves on over empty entries too, 5.2,
            // 0, 5.4 leaves a gap instead of a line from the first to the third.
            if (i != prev && has(tables.value(prev, column)) && has(tables.value(i, column)))
                Picture1->Line(map.px(tables.x(prev)), map.py(tables.value(prev, column)), map.px(tables.x(i)),
                               map.py(tables.value(i, column)), color);
            const double px = map.px(tables.x(i));
            const double py = map.py(tables.value(i, 2));
            if (!section()) {
                DrawStationMark(i, column, f);
            } else if (DispMode == sg::kRouteSection) {
                if (i == tables.centre) {
                    // The centre line leaves the ground point free, stopping 50 above it and
                    // starting again 60 below.
                    Picture1->Line(px, py - 250, px, py - 50, kCentre);
                    Picture1->Line(px, py + 60, px, py + 250, kCentre);
                    // Under the station title, also where the title's font is taller than the step.
                    const double underTitle = Picture1->toUserY(lblSokuten->geometry().bottom() + 1);
                    placeLabel(lblGH, 4500, std::max(labelPosition(lblSokuten).y() + 250, underTitle),
                               "GH = " + calc::fun_Dbl_Format2::Dbl_Format2(tables.groundHeight, 7, 2));
                }
                if (std::find(tables.piles.begin(), tables.piles.end(), i) != tables.piles.end())
                    DrawPile(px, py);
                DrawCodeLabel(i);
            } else {
                if (DispMode == sg::kRiverSection && i > 1) {
                    // The line at the first limit is drawn one step late, from prev: with nHata1 =
                    // 4 it appears while i is 5 and stands on point 4.
                    if (tables.nHata1 > 0 && i == tables.nHata1 + 1)
                        Picture1->Line(map.px(tables.x(prev)), map.py(tables.value(prev, 2)), map.px(tables.x(prev)),
                                       f.pyT, kWater);
                    // A limit of 0 means none and equals no row, so no line is drawn for it.
                    if (i == tables.nHata2)
                        Picture1->Line(px, py, px, f.pyT, kWater);
                }
                const int code = static_cast<int>(tables.value(i, 3));
                if (code == 1 || code == 12 || code == 18 || code == 52 || code == 53) {
                    DrawPile(px, py);
                    const double top = (py - 80) - (maximised() ? 100 : 150);
                    // The distance label hangs on the pile mark: a row named by nLP or nRP gets it
                    // only if its code is one of those tested above.
                    if (i == tables.nLP)
                        placeLabel(lblLP, px + 50, top, calc::fun_Dbl_Format2::Dbl_Format2(tables.dLP, 8, 3));
                    if (i == tables.nRP) {
                        placeLabel(lblRP, 0, top, calc::fun_Dbl_Format2::Dbl_Format2(tables.dRP, 8, 3));
                        // The right label has to end 50 units before its pile, so it is set first
                        // and moved back by its measured width.
                        moveLabel(lblRP, px - labelWidth(lblRP) - 50, top);
                    }
                }
                DrawCodeLabel(i);
            }
            // Must run for every point, since the segment and the limit line of the next one start
            // from prev.
            prev = i;
        }
    }
    if (DispMode == sg::kRiverSection && (tables.nHata1 == 0 || tables.nHata2 == 0))
        placeLabel(lblHataMsg, labelPosition(lblSaisin).x() + 2200, f.pyB + 50, "河積範囲位置 ２ヶ無し");
}

void frmGR_Oudan::DrawStationMark(int i, int column, const sg::Frame& f)
{
    // The flags and texts are vectors counted from 0, the rows from 1, hence i - 1.
    if (!has(tables.value(i, column)) || tables.flags[static_cast<size_t>(i - 1)] != 1)
        return;
    const double px = map.px(tables.x(i));
    Picture1->Line(px, map.py(tables.value(i, column)), px, f.pyB, kPost);
    // Names take turns at 500 and 700 above the lower line, so that close neighbours do not print
    // over each other.
    printAt(px + 20, f.pyB - (labelToggle_ == 0 ? 500 : 700), tables.texts[static_cast<size_t>(i - 1)], kNames);
    labelToggle_ = 1 - labelToggle_;
}

// A post of 80 units on the ground point with a crossbar of 120 on top, the same size at every
// zoom.
void frmGR_Oudan::DrawPile(double px, double py)
{
    Picture1->Line(px, py, px, py - 80, kPost);
    Picture1->Line(px - 60, py - 80, px + 60, py - 80, kPost);
}

void frmGR_Oudan::DrawCodeLabel(int i)
{
    Picture1->setFontSize(8);
    const std::string code = text::trimmed(tables.texts[static_cast<size_t>(i - 1)]);
    const double px = map.px(tables.x(i));
    const double py = map.py(tables.value(i, 2));
    const bool max = maximised();
    // River sections and soundings leave out codes 0, 2 and 63 and name the piles of 1 and 18; any
    // other code is printed as it is. The route sections print every text that is not blank.
    if (DispMode != sg::kRouteSection) {
        if (code.empty() || code == "0" || code == "2" || code == "63")
            return;
        if (code == "1") {
            printAt(px + 80, py - (max ? 300 : 400), "左岸杭", kBlack);
            return;
        }
        // This name goes to the left of its pile and the other to the right, so both stay on the
        // side of the section between them.
        if (code == "18") {
            printAt(max ? px - 340 : px - 550, py - (max ? 300 : 400), "右岸杭", kBlack);
            return;
        }
    }
    if (!code.empty())
        printAt(px, py + 40, code, kNames);
}

void frmGR_Oudan::DrawHighWater(const sg::Frame&)
{
    if (tables.nHata1 == 0 || tables.nHata2 == 0)
        return;
    const double H = tables.hwl;
    // The standard drawing takes a level of 0 for no level; the route variant draws it.
    if (!RouteVariant() && !has(H))
        return;
    std::vector<std::array<double, 2>> points;
    for (int i = 1; i <= tables.count(); ++i)
        points.push_back({tables.x(i), tables.value(i, 2)});
    // The level may meet the ground several times, so the water line comes back in pieces, each
    // with its left and right end in metres.
    const auto W = river::bas_K_SuiiSen::K_SuiiSen(points, tables.nHata1, tables.nHata2, H, tables.lowestBed);
    for (const auto& w : W)
        Picture1->Line(map.px(w.left), map.py(H), map.px(w.right), map.py(H), kHighWater);
    // Without a piece there is no front or back to place the label by.
    if (W.empty())
        return;
    const double top = map.py(H) - (maximised() ? 100 : 150);
    placeLabel(lblPHWL, 0, top, "H.W.L= " + text::trimmed(calc::fun_Dbl_Format2::Dbl_Format2(H, 8, 3)));
    // Centred between the left end of the first piece and the right end of the last: 2 and 10 give
    // 6 m, less half the label's width.
    moveLabel(lblPHWL, map.px((W.front().left + W.back().right) / 2) - labelWidth(lblPHWL) / 2, top);
}

void frmGR_Oudan::ReadWaterPoints()
{
    // Each entry holds the two ends of a line in metres, as distance and height, distance and
    // height.
    for (const auto& w : sg::waterLines(tables))
        Picture1->Line(map.px(w[0]), map.py(w[1]), map.px(w[2]), map.py(w[3]), kWater);
}

}  // namespace zv::corridor::forms
