/*
 * Builds the longitudinal drawing in memory as text lines of a primitive list, sheet by sheet. For
 * each sheet, Drawer::run places the paper frame, fixes the sheet's reference positions with
 * sheetAt, then draws band boxes, titles, ground line and band values from those positions,
 * appending to one shared output list. DrawGroundProfile decides how far the sheet reaches; the
 * chainage it returns limits the band values and becomes the start of the next sheet. Chainages
 * and heights are in metres, positions on the sheet in millimetres. The free functions hold the
 * scale, sheet count and text spacing rules.
 */
#include "ProfileDrawing.h"

#include "calc/fun_Dbl_Format2.h"
#include "dxf/bas_DXFmk1.h"
#include "dxf/bas_Yousi_DXF_Const.h"
#include "route/AxialineResults.h"
#include "route/CurveBandFile.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <cmath>
#include <optional>

namespace zv::profdrafter {

namespace {

namespace set = bas_Profdrafter;
using Out = std::vector<std::string>;

std::string num(double v) { return text::plainNumber(text::checked(v)); }
std::string fixed(double v, int width, int decimals)
{
    // Trimming drops the blanks the fixed width may leave in front, so the text starts at its
    // insertion point.
    return text::trimmed(calc::fun_Dbl_Format2::Dbl_Format2(v, width, decimals));
}

// The characters of a UTF-8 text, each whole.
std::vector<std::string> characters(const std::string& s)
{
    std::vector<std::string> out;
    for (size_t k = 0; k < s.size();) {
        const auto c = static_cast<unsigned char>(s[k]);
        // The lead byte gives the length of the character: 縦 starts with 0xE7, below 0xF0, so
        // three bytes are taken.
        size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        // A character cut off at the end of the text takes the bytes that are left, so k never
        // passes the end.
        n = std::min(n, s.size() - k);
        out.push_back(s.substr(k, n));
        k += n;
    }
    return out;
}

// Main point kinds of the centreline.
constexpr int BP = 5, BC = 11, EC = 13, AnglePoint = 19;

// One main point of the centreline, with its line height already turned into a position on the
// sheet. lineUp depends on the current sheet's row and band, so the list is rebuilt before each
// curve line.
struct MainPoint {
    int kind = 0;
    double td = 0, lineUp = 0;
};

// Holds the state of one drawing run. It keeps references to the rows and the input and pointers
// into the rows, so both must outlive it unchanged. run() moves the output away, so one object
// serves one run.
class Drawer {
public:
    Drawer(const std::vector<ProfileRow>& rows, const DrawingInput& in) : rows_(rows), in_(in), s_(in.settings)
    {
        // Checked first because both scales are divisors in the position formulas below.
        if (s_.VerticalScale == 0 || s_.HorizontalScale == 0)
            throw text::RuntimeError::of(text::err::DivisionByZero);
        // The count is checked before it indexes the band table.
        const int count = s_.LayoutSettings[set::BandCount];
        if (count < 0 || count > set::BandEntries)
            throw text::limitReached("帯の数は 0 から " + std::to_string(set::BandEntries) + " まで",
                                     "帯数 " + std::to_string(count));
        // active_ maps the place in the drawn stack to the table index. With entries 0 and 2
        // switched on it holds {0, 2}, so entry 2 is drawn as k = 1, directly above entry 0, and
        // no gap is left for entry 1.
        for (int i = 0; i < count; ++i)
            if (s_.BandTable[i].on == 1)
                active_.push_back(i);
        // Rows of kind 1 are the stations; the other rows only shape the ground line. The rows are
        // expected in ascending chainage, since later loops stop at the first one beyond the
        // sheet.
        for (const auto& r : rows_)
            if (r.kind == 1)
                stations_.push_back(&r);
    }

    Out run()
    {
        const double L = in_.totalRange * 1000 / s_.HorizontalScale;
        // A drawing longer than the sheet count's millimetres holds comes of chainages far
        // beyond any route's, or of a horizontal scale far too large for the route: said
        // naming the range and the scale instead of the bare overflow.
        if (!(std::fabs(L) < 2147483647.0))
            throw text::RuntimeError(text::err::Overflow,
                                     text::RuntimeError::describe(text::err::Overflow) + "\n追加距離の範囲 " +
                                         fixed(in_.totalRange, 20, 2) + " m は横縮尺 1/" +
                                         std::to_string(s_.HorizontalScale) +
                                         " の図面の長さに収まりません。追加距離と縮尺を確かめてください。");
        // This count divides by the full band length G, while a sheet has only G less the lead-in
        // C for chainages and ends on a station, so more sheets may follow than are counted here.
        const int sheets = sheetCount(L, lay(set::G));
        double S = in_.smallestChainage;
        double rowUp = 0, across = 0;
        const double lastStation = stations_.empty() ? 0 : stations_.back()->td;
        // Without stations there is nothing to wait for, and the sheet count alone ends the loop.
        bool lastDrawn = stations_.empty();
        for (int i = 1;; ++i) {
            // The count is the least; sheets go on until the route's last station is drawn.
            if (i > sheets && lastDrawn)
                break;
            for (auto& l : dxf::bas_Yousi_DXF_Const::paperFrameLines(in_.sheet, rowUp, across))
                out_.push_back(std::move(l));
            // Must come before the drawing calls of the sheet, which take their positions from the
            // members it sets.
            sheetAt(rowUp, across);
            RD_ObiSakusei();
            DrawBandTitles();
            const double end = DrawGroundProfile(S);
            DrawBandValues(S, end);
            if (!lastDrawn && end >= lastStation)
                lastDrawn = true;
            // A sheet that drew no further station would be followed by the same sheet for ever.
            if (!lastDrawn && i > 1 && end <= S)
                throw text::RuntimeError(text::err::Overflow, stationBeyond(S));
            // The next sheet starts at the last station drawn here, so that station appears on
            // both sheets and the ground line carries on without a gap.
            S = end;
            // After the fifth sheet the next row starts 20 mm above the previous one, back at the
            // left. Within a row the sheets stand 20 mm apart.
            if (i % 5 == 0) {
                rowUp += in_.sheet.SheetHeight + 20;
                across = 0;
            } else {
                across += in_.sheet.SheetWidth + 20;
            }
        }
        return std::move(out_);
    }

private:
    double lay(int k) const { return s_.LayoutSettings[k]; }
    // Height in metres to millimetres above the datum line: with the datum at 10 and a vertical
    // scale of 100, a ground height of 12.5 lies 25 mm above it.
    double upOf(double z) const { return DLn_ + (z - s_.LayoutSettings[set::Datum]) / s_.VerticalScale * 1000; }
    // Chainage to millimetres from the sheet's first ordinate: at a horizontal scale of 500, 30 m
    // past S lies 60 mm to the right.
    double acrossOf(double td, double S) const { return e0_ + (td - S) / s_.HorizontalScale * 1000; }
    // k counts active bands from the bottom, not table entries. Each band takes its height D and
    // the gap F above it.
    double bandBottom(size_t k) const { return base_ + k * (lay(set::D) + lay(set::F)); }

    std::string stationBeyond(double S) const
    {
        // Names the first station past S, the one that could not be reached; the small tolerance
        // keeps the station at S itself from being named.
        for (const auto* st : stations_)
            if (st->td > S + 0.0001)
                return "測点「" + st->name + "」が前の測点から離れすぎて、帯長に入りません。" "縮尺か帯長を見直してください。";
        return {};
    }

    // Sets the reference positions of one sheet from its lower left corner; X0 runs up and Y0
    // across. The bands stack up from base_, and the datum line DLn_ lies on top of the stack, one
    // gap above the highest band. The title boxes stand to the left of the bands, and the first
    // ordinate e0_ is C inside them.
    void sheetAt(double X0, double Y0)
    {
        bandLeft_ = Y0 + in_.sheet.MarginLeft + lay(set::A);
        titleLeft_ = bandLeft_ - lay(set::F) - lay(set::E);
        base_ = X0 + in_.sheet.MarginBottom + lay(set::H);
        DLn_ = base_ + active_.size() * (lay(set::D) + lay(set::F));
        e0_ = bandLeft_ + lay(set::C);
        Y0_ = Y0;
    }

    void polyline(const char* layer, const std::vector<std::pair<double, double>>& vertices)
    {
        // A polyline of fewer than two vertices is no line in the drawing.
        if (vertices.size() < 2)
            return;
        out_.push_back(std::string("P,,,0,") + layer + ",");
        for (const auto& [a, u] : vertices)
            out_.push_back(num(a) + "," + num(u) + ",,,,");
    }
    // The text height is given in metres, the position in millimetres, which is why callers
    // multiply the height by 0.001 but use it unscaled in positions.
    void text(const std::string& t, double heightM, const char* angle, double across, double up)
    {
        out_.push_back("M," + t + "," + num(heightM) + "," + angle + "," + TextLayer + ",");
        out_.push_back(num(across) + "," + num(up) + ",,0,,");
    }
    // Takes up before across, the reverse of text(), and writes horizontally.
    void WriteText(double up, double across, const std::string& t, double heightM) { text(t, heightM, "0", across, up); }

    void RD_ObiSakusei()
    {
        const double D = lay(set::D), E = lay(set::E), G = lay(set::G);
        for (size_t k = 0; k < active_.size(); ++k) {
            const double n = bandBottom(k);
            polyline(BandLayer, {{titleLeft_, n}, {titleLeft_, n + D}, {titleLeft_ + E, n + D}, {titleLeft_ + E, n},
                                 {titleLeft_, n}});
        }
        for (size_t k = 0; k < active_.size(); ++k) {
            const double n = bandBottom(k);
            polyline(BandLayer, {{bandLeft_, n}, {bandLeft_, n + D}, {bandLeft_ + G, n + D}, {bandLeft_ + G, n},
                                 {bandLeft_, n}});
        }
        polyline(DatumLayer, {{Y0_ + in_.sheet.MarginLeft + 10, DLn_}, {bandLeft_ + G, DLn_}});
        const int datum = s_.LayoutSettings[set::Datum];
        const double h1 = s_.TextHeights[set::DatumText] * 0.001;
        text("DL=" + std::to_string(datum), h1, "0", bandLeft_ - 23, DLn_ + 1);
        // The remainder is taken with floor so that it stays between 0 and 9 below zero as well: a
        // datum of -3 gives r = 7 and v = -10, and the first tick is 0.
        const int r = datum - 10 * static_cast<int>(std::floor(datum / 10.0));
        int v = datum - r;
        // Starts at the multiple of ten at or below the datum, which itself gets no tick. With a
        // datum of 23 and a scale of 100, y starts 30 mm below the datum line and the first tick,
        // 30, lies 70 mm above it.
        double y = DLn_ - double(r) / s_.VerticalScale * 1000;
        // Ticks go on to the first multiple of ten above the highest ground, so the scale ends
        // higher than the ground line; the limit of 100 bounds the loop whatever the heights are.
        for (int tick = 0; tick < 100; ++tick) {
            y += 10.0 / s_.VerticalScale * 1000;
            v += 10;
            polyline(BandLayer, {{bandLeft_, y}, {bandLeft_ - lay(set::B), y}});
            text(std::to_string(v), h1, "0", bandLeft_ - 14, y + 1);
            if (v > in_.highestGround)
                break;
        }
        // y still holds the last tick, so the axis ends there.
        polyline(BandLayer, {{bandLeft_, y}, {bandLeft_, DLn_}});
        polyline(BandLayer, {{bandLeft_ - 20, DLn_ + 10}, {bandLeft_ - 20, DLn_ + 40}, {bandLeft_ - 35, DLn_ + 10},
                             {bandLeft_ - 20, DLn_ + 10}});
        const double h0 = s_.TextHeights[set::ScaleText];
        text("H=1:" + std::to_string(s_.HorizontalScale), h0 * 0.001, "0", bandLeft_ - 35, DLn_ + 9 - h0);
        text("V=1:" + std::to_string(s_.VerticalScale), h0 * 0.001, "90", bandLeft_ - 19 + h0, DLn_ + 17);
    }

    void DrawBandTitles()
    {
        const double h = s_.TextHeights[set::TitleText];
        const double D = lay(set::D), E = lay(set::E);
        for (size_t k = 0; k < active_.size(); ++k) {
            const auto& band = s_.BandTable[active_[k]];
            const auto chars = characters(band.title);
            const int n = static_cast<int>(chars.size());
            if (n == 0)
                continue;
            if (n > set::MaxTitleCharacters)
                throw text::RuntimeError(text::err::Subscript, "帯項目「" + band.title + "」は " +
                                                       std::to_string(set::MaxTitleCharacters) +
                                                       " 文字を超えています。");
            // Splits the title into lines: up to 4 characters stay on one, 5 become 2 and 3, 6
            // become 3 and 3, 7 become 3 and 4, 8 become 4 and 4. TitleSpacing assumes this same
            // split in its longest line, so the two must change together.
            const int first = n <= 4 ? n : n == 5 ? 2 : n <= 7 ? 3 : 4;
            const bool upward = s_.TitleOrientation == 0;
            // Turned text runs along the band's height, so the box sides swap roles.
            const auto sp = TitleSpacing(n, upward ? D : E, upward ? E : D, h);
            const double bottom = bandBottom(k), top = bottom + D;
            for (int c = 0; c < n; ++c) {
                const int line = c < first ? 1 : 2;
                // The place within the line, counted from 1 and starting again on the second line.
                const int j = (c < first ? c : c - first) + 1;
                if (upward)
                    text(chars[c], h * 0.001, "90", titleLeft_ + line * sp.offsetAcross + line * h,
                         bottom + j * sp.spacingAlong + (j - 1) * h);
                else
                    text(chars[c], h * 0.001, "0", titleLeft_ + j * sp.spacingAlong + (j - 1) * h,
                         top - line * sp.offsetAcross - line * h);
            }
        }
    }

    // Ordinates with the gap ticks, and the ground line; gives the chainage of the last
    // station drawn (S when none is).
    double DrawGroundProfile(double S)
    {
        double end = S;
        const double D = lay(set::D), F = lay(set::F);
        // The ordinates start C inside the band, so that much of its length is not available.
        const double room = lay(set::G) - lay(set::C);
        for (const auto& r : rows_) {
            if (r.td < S || r.kind != 1)
                continue;
            const double dx = (r.td - S) / s_.HorizontalScale * 1000;
            // The rows are in ascending order, so the first station without room ends the sheet.
            if (dx > room)
                break;
            const double x = e0_ + dx;
            double p = base_ + D;
            // Short ticks cross the gaps between neighbouring bands, one fewer than there are
            // bands; the ordinate itself starts at the datum line.
            for (size_t k = 1; k < active_.size(); ++k) {
                polyline(BandLayer, {{x, p}, {x, p + F}});
                p += D + F;
            }
            polyline(BandLayer, {{x, DLn_}, {x, upOf(r.ground)}});
            end = r.td;
        }
        std::vector<std::pair<double, double>> ground;
        for (const auto& r : rows_) {
            if (r.td < S)
                continue;
            // Ground points after the last station drawn are left to the next sheet, which begins
            // at that station.
            if (r.td > end)
                break;
            ground.emplace_back(acrossOf(r.td, S), upOf(r.ground));
        }
        polyline(GroundLayer, ground);
        return end;
    }

    // The first character of a band's title decides what is written into it, so changing a title
    // can change or empty the band. A band with another first character, or the curve band without
    // centreline results, keeps its box and title but gets no values.
    void DrawBandValues(double S, double end)
    {
        double lastStation = S;
        for (const auto* st : stations_)
            if (st->td <= end + 0.0001)
                lastStation = st->td;
        for (size_t k = 0; k < active_.size(); ++k) {
            const auto chars = characters(s_.BandTable[active_[k]].title);
            const std::string first = chars.empty() ? std::string() : chars[0];
            if (first == "曲") {
                if (in_.curveBand) {
                    DrawCurveDirection(k, S, end, lastStation);
                    DrawCurveElements(k, S, end);
                }
            } else if (first == "測" || first == "点" || first == "追" || first == "地") {
                DrawStationValues(k, first, S, end);
            }
        }
    }

    void DrawStationValues(size_t k, const std::string& first, double S, double end)
    {
        const double h = s_.TextHeights[set::ValueText];
        const double yb = bandBottom(k) + 1;
        double previous = 0;
        for (size_t i = 0; i < stations_.size(); ++i) {
            const auto& st = *stations_[i];
            if (st.td - S <= -0.0001)
                continue;
            if (st.td - end > 0.0001)
                break;
            // The text is turned upright, so half its height to the right centres it on the
            // ordinate.
            double x = acrossOf(st.td, S) + 0.5 * h;
            // Stations closer than a text height would overprint. With h = 3, texts due at 100 and
            // 101 go to 100 and 103.5; the moved position counts for the next one, so a crowded
            // run keeps shifting right.
            if (x - previous < h)
                x = previous + h + 0.5;
            std::string t;
            double shift = 0;
            if (first == "測") {
                t = st.name;
            } else if (first == "点") {
                // The index runs over the whole route, so the first station of a later sheet still
                // gets its distance from the station before it.
                const double d = i == 0 ? 0 : st.td - stations_[i - 1]->td;
                t = fixed(d, 8, s_.BandTable[4].decimals);
                shift = DigitShift(d, h);
            } else if (first == "追") {
                t = fixed(st.td, 8, s_.BandTable[5].decimals);
                shift = DigitShift(st.td, h);
            } else {
                t = fixed(st.ground, 8, s_.BandTable[6].decimals);
                shift = DigitShift(st.ground, h) + 0.75;
            }
            text(t, h * 0.001, "90", x, yb + shift);
            previous = x;
        }
    }

    void loadMainPoints(double centre, double upper, double lower)
    {
        mainPoints_.clear();
        // Read again for each sheet, because the line heights belong to the sheet's own row.
        for (const auto& r : route::readAxialineRecords(in_.siteFolder)) {
            if (r.Code < BP)
                continue;
            // Positive radii run near the top of the band, negative ones near the bottom, and a
            // radius of practically zero on the centre.
            const double up = std::fabs(r.R) < 0.0001 ? centre : r.R > 0 ? upper : lower;
            mainPoints_.push_back({r.Code, r.TD, up});
        }
    }

    // The level of the line between two main points, at a chainage between them (where a
    // sheet starts or ends): the line as the band draws it, leaving `a` and reaching `b`.
    // It leaves an EC and an angle point on the centre, for a straight follows them, and
    // reaches a BC and an angle point on the centre; from a BC to its EC it keeps the
    // curve's line, and elsewhere (a spiral) it runs straight from one point's line to the
    // other's. The line heights of an EC and the next BC are those of their curves, which
    // the straight between them never takes.
    static double interpolate(const MainPoint& a, const MainPoint& b, double td, double centre)
    {
        // Two points at one chainage would divide by zero. This also covers the first main point,
        // which is paired with a copy of itself.
        if (std::fabs(b.td - a.td) < 1e-9)
            return b.lineUp;
        const double from = a.kind == EC || a.kind == AnglePoint ? centre : a.lineUp;
        const double to = b.kind == BC || b.kind == AnglePoint ? centre : b.lineUp;
        // On a spiral from 50 at chainage 100 to 58 at chainage 140, chainage 110 gives 50 + 8 *
        // 10 / 40 = 52.
        return from + (to - from) * (td - a.td) / (b.td - a.td);
    }

    void DrawCurveDirection(size_t k, double S, double end, double lastStation)
    {
        const double D = lay(set::D);
        // The curve lines keep 1 mm clear of the band's edges.
        const double centre = bandBottom(k) + D / 2, upper = centre + D / 2 - 1, lower = centre - D / 2 + 1;
        loadMainPoints(centre, upper, lower);
        if (mainPoints_.empty())
            return;
        // The first point is doubled so that each real point has a predecessor for interpolate.
        std::vector<MainPoint> pts = {mainPoints_.front()};
        pts.insert(pts.end(), mainPoints_.begin(), mainPoints_.end());
        std::vector<std::pair<double, double>> v;
        int counter = 0;
        for (size_t m = 1; m < pts.size(); ++m) {
            const auto& p = pts[m];
            if (p.td < S)
                continue;
            // The next point lies on a later sheet: the line is ended at the sheet's last station,
            // at the level it has reached there.
            if (p.td > end) {
                const double y = p.kind == AnglePoint ? centre : interpolate(pts[m - 1], p, end, centre);
                v.emplace_back(acrossOf(lastStation, S), y);
                break;
            }
            const double x = acrossOf(p.td, S);
            if (p.kind == BP) {
                v.emplace_back(x, p.lineUp);
            } else {
                // The first point on a sheet needs the piece of line before it, so the line begins
                // at the first ordinate with the level it has at S. A BP starts the line itself
                // and needs none.
                if (counter == 0)
                    v.emplace_back(e0_, interpolate(pts[m - 1], p, S, centre));
                // A BC steps from the centre to the curve's side and an EC steps back, both at one
                // position; an angle point goes out and back as a single stroke. Other kinds add
                // one vertex, which gives the sloping line of a spiral.
                if (p.kind == BC) {
                    v.emplace_back(x, centre);
                    v.emplace_back(x, p.lineUp);
                } else if (p.kind == EC) {
                    v.emplace_back(x, p.lineUp);
                    v.emplace_back(x, centre);
                } else if (p.kind == AnglePoint) {
                    v.emplace_back(x, centre);
                    v.emplace_back(x, p.lineUp);
                    v.emplace_back(x, centre);
                } else {
                    v.emplace_back(x, p.lineUp);
                }
            }
            ++counter;
        }
        polyline(CurveLayer, v);
    }

    void DrawCurveElements(size_t k, double S, double end)
    {
        const double h = s_.TextHeights[set::CurveText];
        const double D = lay(set::D);
        // Distance between baselines for three rows of text with four equal gaps: D = 17 and h = 3
        // give (17 - 9) / 4 + 3 = 5.
        const double pitch = (D - 3 * h) / 4 + h;
        const double bottom = bandBottom(k), top = bottom + D;
        const int decimals = s_.BandTable[2].decimals;
        const int width = 5 + decimals;
        // Unlike fixed(), this keeps the full width, so the numbers hold their columns.
        auto n = [&](double v) { return calc::fun_Dbl_Format2::Dbl_Format2(v, width, decimals); };
        const double hM = h * 0.001;
        for (const auto& c : route::readCurveBand(in_.siteFolder)) {
            // The range is half open, so a curve lying exactly where two sheets meet is written
            // once, on the later sheet.
            if (!(S <= c.chainage && c.chainage < end))
                continue;
            const double x = acrossOf(c.chainage, S);
            // For a positive radius the rows move down 1 mm, as the curve line does from the top
            // edge.
            const double anchor = c.R > 0 ? top - 1 : top;
            if (c.kind == 1 || c.kind == 2) {
                WriteText(anchor - pitch, x - 7.5 * h, c.name, hM);
                WriteText(anchor - pitch, x + 0.75 * h, c.angleText, hM);
                WriteText(anchor - 2 * pitch, x - (c.kind == 1 ? 7.5 : 4.5) * h, "R=" + n(std::fabs(c.R)), hM);
                WriteText(anchor - 3 * pitch, x - 8.25 * h, "CL=" + n(c.CL), hM);
                if (c.kind == 1) {
                    WriteText(anchor - 2 * pitch, x + 0.75 * h, "TL=" + n(c.TL), hM);
                    WriteText(anchor - 3 * pitch, x + 0.75 * h, "SL=" + n(c.SL), hM);
                } else {
                    WriteText(anchor - 3 * pitch, x + 0.75 * h, "Lc=" + n(c.Lc), hM);
                    WriteText(anchor - 2 * pitch, x - 17.25 * h, "A1=" + n(c.A1), hM);
                    WriteText(anchor - 3 * pitch, x - 17.25 * h, "L1=" + n(c.L1), hM);
                    WriteText(anchor - 2 * pitch, x + 10.5 * h, "A2=" + n(c.A2), hM);
                    WriteText(anchor - 3 * pitch, x + 10.5 * h, "L2=" + n(c.L2), hM);
                }
            } else if (c.kind == 6) {
                // The two texts take the half of the band opposite the side used for that sign of
                // the radius. With D = 18 and h = 3, a positive radius puts the baselines 1 and 5
                // mm above the bottom, below the centre at 9; otherwise they lie 4 and 8 mm below
                // the top.
                if (c.R > 0) {
                    const double g = (D - 4 * h) / 6;
                    WriteText(bottom + 2 * g + h, x - 1.5 * h, c.name, hM);
                    WriteText(bottom + g, x - 3.75 * h, c.angleText, hM);
                } else {
                    const double g = h + (D - 4 * h) / 6;
                    WriteText(top - g, x - 1.5 * h, c.name, hM);
                    WriteText(top - 2 * g, x - 3.75 * h, c.angleText, hM);
                }
            }
        }
    }

    const std::vector<ProfileRow>& rows_;
    const DrawingInput& in_;
    const bas_Profdrafter::Settings& s_;
    std::vector<int> active_;
    std::vector<const ProfileRow*> stations_;
    std::vector<MainPoint> mainPoints_;
    Out out_;
    // Positions in millimetres, valid for the sheet last given to sheetAt.
    double bandLeft_ = 0, titleLeft_ = 0, base_ = 0, DLn_ = 0, e0_ = 0, Y0_ = 0;
};

}  // namespace

const std::vector<std::string>& scaleEntries()
{
    static const std::vector<std::string> entries = {"  1/10", "  1/50", " 1/100", " 1/200",
                                                     " 1/250", " 1/500", "1/1000"};
    return entries;
}

int16_t scaleOf(const std::string& entry)
{
    // The entries are padded to equal width, so the blanks go first; then dropping two characters
    // removes the "1/" from each.
    const std::string t = text::trimmed(entry);
    return text::CInt(text::Val(t.size() > 2 ? std::string_view(t).substr(2) : std::string_view()));
}

int sheetCount(double length, int bandLength)
{
    if (bandLength <= 0)
        throw text::RuntimeError::of(text::err::DivisionByZero);
    const double whole = std::floor(text::checked(length / bandLength));
    // The remainder is judged on the length rounded to whole millimetres, so a trifle adds no
    // sheet: for bands of 400, a length of 800.3 gives 2 and 850 gives 3.
    const long rounded = text::CLng(length);
    return static_cast<int>(whole) + (rounded % bandLength != 0 ? 1 : 0);
}

double DigitShift(double value, double valueTextHeight)
{
    // Only the number of digits matters: a chainage beyond 32 767 m has as many as one of
    // 1000 m, so the whole part is compared as it stands rather than through a 16-bit
    // integer that a route longer than 32.767 km would overflow.
    const double a = std::floor(text::checked(value));
    // Counts the digit places missing from four: 45.6 gives 2, which at a text height of 3 shifts
    // by 4.5. Below zero the sign takes a place, so -45.6 gives 1.
    int n = 0;
    if (a >= 1000)
        n = 0;
    else if (a >= 100)
        n = 1;
    else if (a >= 10)
        n = 2;
    else if (a >= 0)
        n = 3;
    else if (a >= -10)
        n = 2;
    else if (a >= -100)
        n = 1;
    return n * valueTextHeight * 0.75;
}

TitleSpacingResult TitleSpacing(int count, double along, double across, double h)
{
    // One line leaves equal margins on both sides and count + 1 equal gaps along it: 3 characters
    // of height 4 in a box of 20 by 10 give an offset of 3 and a spacing of 2.
    if (count <= 4)
        return {(across - h) / 2, (along - count * h) / (count + 1)};
    // Two lines leave three equal gaps across. The spacing follows the longer line, 3 characters
    // here and 4 below, so both lines use the same steps.
    if (count <= 6)
        return {(across - 2 * h) / 3, (along - 3 * h) / 4};
    return {(across - 2 * h) / 3, (along - 4 * h) / 5};
}

std::vector<std::string> drawingLines(const std::vector<ProfileRow>& rows, const DrawingInput& input)
{
    return Drawer(rows, input).run();
}

}  // namespace zv::profdrafter
