/*
 * Turns the surveyed river cross-sections of a SIMA text into drawing rows, one sheet per section,
 * and hands them over as a list to be drawn. Convert stores the chosen scales and titles, gathers
 * the high-water levels and calls drawingLines, which reads the sections in file order. For each
 * section it works out the ranges, builds a SheetSection as the mapping from survey metres to
 * paper, then adds frame and grid, ground line, water level and title block. The sections, the
 * levels and the sheet positions advance together, so the reading order must not change. A section
 * without its two area-range points ends the whole drawing with no rows.
 */
#include "RiverDrawing.h"

#include "calc/fun_Dbl_Format2.h"
#include "dxf/bas_Yousi_DXF_Const.h"
#include "dxf/ListDrawing.h"
#include "dxf/sub_MoziSift.h"
#include "exchange/SimaSectionRecords.h"
#include "river/bas_K_SuiiSen.h"
#include "river/KyorihyoFile.h"
#include "RiverSimaFile.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"
#include "ui/DialogService.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zv::rivdrafter {

namespace {

using bas_Rivdrafter::Settings;

// Coordinates and computed text heights are written through here, so a value that fails the check
// stops the drawing instead of reaching a row.
std::string num(double v) { return text::plainNumber(text::checked(v)); }
std::string at(double across, double up, const char* tail) { return num(across) + "," + num(up) + tail; }
std::string height3(double v) { return calc::fun_Dbl_Format2::Dbl_Format2(v, 8, 3); }
// The result is 16 bits wide, so a range end must lie within -32768 to 32767. drawingLines catches
// the overflow error around rangesOf to name the station.
int16_t whole(double v) { return text::CInt(text::checked(v)); }

using Point = exchange::SimaSectionPoint;

struct Section {
    std::string station;   // as the item reader gives it, with its padding
    std::string date;
    std::vector<Point> points;
    bool last = false;     // its points ended with I99
};

// A section from its I01 row (station, added distance, left and right pile, the fourth
// number, date) and its I02 points.
Section readSection(text::RowReader& in)
{
    exchange::SimaSectionStation st = exchange::readSimaSectionStation(in, 7);
    // Moving the points empties only that member, so st.last can still be read after it.
    return {st.head.raw(1), st.head.raw(6), std::move(st.points), st.last};
}

// One section on its sheet: the layout values and the mapping of section points to paper.
class SheetSection {
public:
    // Keeps a reference to the settings but a copy of the ranges, so the settings must outlive
    // this object. Xs and Ys are the sheet's lower left corner in the whole drawing.
    SheetSection(const Settings& s, const site::SheetSettings& sheet, const SectionRanges& r, double Xs, double Ys)
        : s_(s), r_(r), downstream_(text::trimmed(s.ViewSide) == bas_Rivdrafter::Downstream)
    {
        // Paper length per metre of survey: at 1:100 a metre takes 10 units, at 1:500 it takes 2.
        // The two steps differ when the scales do, and they must be set before y1 and the half
        // width, which use them.
        hStep_ = text::checkedDiv(1000, s.HeightScale);
        dStep_ = text::checkedDiv(1000, s.DistanceScale);
        y0 = Ys + sheet.MarginBottom + s.FrameOffset;
        xc = Xs + sheet.SheetWidth * 0.5;
        y1 = (r.Etop - r.Ebot) * hStep_ + y0;
        // The frame is centred on the sheet whatever the distance range is, so the sheet's middle
        // is not distance zero.
        const double half = (r.Dright - r.Dleft) * 0.5 * dStep_;
        xL = xc - half;
        xR = xc + half;
    }

    // Across and up on paper of a section point.
    std::array<double, 2> ToSheet(double e, double d) const
    {
        const double up = (e - r_.Ebot) * hStep_ + y0;
        // Distances grow to the right in the downstream view and to the left otherwise. With Dleft
        // 0, Dright 100 and a step of 2, distance 30 lies 60 right of xL in the first case and 60
        // left of xR in the second.
        const double across = downstream_ ? (d - r_.Dleft) * dStep_ + xL : xR - (d - r_.Dleft) * dStep_;
        return {across, up};
    }

    // Draws the frame if it is switched on, then height ticks on both sides and distance ticks
    // along the bottom. The ticks are drawn even without the frame.
    void DrawFrameAndGrid(std::vector<std::string>& out) const
    {
        if (s_.FrameOn == 1) {
            out.push_back("P,,,5,S-SUV-TTL 寸法枠,");
            out.push_back(at(xL, y1, ",,,,"));
            out.push_back(at(xL, y0, ",,,,"));
            out.push_back(at(xR, y0, ",,,,"));
            out.push_back(at(xR, y1, ",,,,"));
        }
        // Any setting other than Outside counts as inside, so an empty or unknown value still
        // gives a drawing.
        const bool inside = text::trimmed(s_.VTickSide) != bas_Rivdrafter::Outside;
        double y = y0;
        // Both ends are included, one tick per metre. Heights divisible by 5 get the long tick and
        // a label; this holds below zero too, since -5 % 5 is 0.
        for (int e = r_.Ebot; e <= r_.Etop; ++e) {
            const bool five = e % 5 == 0;
            const double L = five ? s_.VTickLong : s_.VTickShort;
            if (five)
                DrawHeightLabels(out, e, y, inside);
            out.push_back("L,,,5,S-SUV-TTL 方眼線,");
            out.push_back(at(xL, y, ",,,,"));
            out.push_back(at(inside ? xL + L : xL - L, y, ",,,,"));
            out.push_back("L,,,5,S-SUV-TTL 方眼線,");
            out.push_back(at(xR, y, ",,,,"));
            out.push_back(at(inside ? xR - L : xR + L, y, ",,,,"));
            y += hStep_;
        }
        const int pitch = s_.GridPitch;
        // Every fifth tick is long, except at pitch 50, where every second one is: pitch 10 gives
        // long ticks at 50 and 100, pitch 50 at 100 and 200.
        const int longEvery = pitch == 50 ? 100 : 5 * pitch;
        // Must come before the loop, because the remainder by zero there would be undefined
        // behaviour instead of an error that can be caught.
        if (pitch == 0)
            throw text::RuntimeError::of(text::err::DivisionByZero);
        const bool below = text::trimmed(s_.HTickSide) != bas_Rivdrafter::Above;
        // The walk goes over the paper from left to right, so in the upstream view it starts at
        // the greatest distance and counts down. This matches ToSheet, and the two must be changed
        // together.
        const int first = downstream_ ? r_.Dleft : r_.Dright;
        const int last = downstream_ ? r_.Dright : r_.Dleft;
        const int step = downstream_ ? 1 : -1;
        double x = xL;
        // x moves in the loop header, so it also advances for metres that are skipped with
        // continue. The start is skipped and the end is never reached, which leaves the frame's
        // two corners without ticks.
        for (int d = first; d != last; d += step, x += dStep_) {
            if (d == first)
                continue;
            double L = 0;
            if (d % longEvery == 0) {
                L = s_.HTickLong;
                DrawDistanceLabel(out, d, x, below);
            } else if (d % pitch == 0) {
                L = s_.HTickShort;
            } else {
                continue;
            }
            out.push_back("L,,,5,S-SUV-TTL 方眼線,");
            out.push_back(at(x, y0, ",,,,"));
            out.push_back(at(x, below ? y0 - L : y0 + L, ",,,,"));
        }
    }

    // Adds one polyline through all points in file order, then a second pass for codes, pile
    // heights and water surface. The passes stay apart because the rows that follow the polyline's
    // head are its vertices.
    void DrawGroundLine(std::vector<std::string>& out, const std::vector<Point>& points) const
    {
        const double bar = s_.TonboWidth / 2;
        out.push_back("P,,,0,S-SUV-BGD 地盤線,");
        for (const auto& p : points) {
            const auto [a, u] = ToSheet(p.height, p.offset);
            out.push_back(at(a, u, ",,,,"));
            if (p.code == "1" || p.code == "18") {
                // The pile head's bar, drawn within the line.
                out.push_back(at(a - bar, u, ",,,,"));
                // The way back to the pile's centre matters: without it the next ground segment
                // would start from the end of the bar.
                out.push_back(at(a + bar, u, ",,,,"));
                out.push_back(at(a, u, ",,,,"));
            }
        }
        // Points with code 16 are taken in pairs: the first is remembered, the second draws the
        // line and clears it. Four such points give two separate lines, and an unpaired last one
        // draws nothing.
        const Point* surfaceStart = nullptr;
        for (const auto& p : points) {
            const auto [a, u] = ToSheet(p.height, p.offset);
            if (!p.code.empty() && p.code != "1" && p.code != "2" && p.code != "18") {
                out.push_back("M," + p.code + ",0.0008,0,S-SUV-HTXT ｺｰﾄﾞ番号,");
                out.push_back(at(a, u, ",,3,,"));
            }
            if (p.code == "1" || p.code == "18") {
                const std::string label = text::trimmed(height3(p.height));
                // Code 1 has its label on the right in the downstream view and on the left in the
                // upstream view; code 18 is the reverse. On the left the text width is taken off
                // as well, so that the text ends 1 unit before the pile.
                const auto ext = dxf::sub_MoziSift::MoziSift(label, s_.MarkerTextHeight);
                // The label stands on the river side of its pile.
                const bool right = (p.code == "1") == downstream_;
                out.push_back("M," + label + "," + num(ext.heightM) + ",0,S-SUV-HTXT 距離標値,");
                out.push_back(at(right ? a + 1 : a - ext.width - 1, u + 1, ",,0,,"));
            }
            if (p.code == "16") {
                if (!surfaceStart) {
                    surfaceStart = &p;
                } else {
                    const auto from = ToSheet(surfaceStart->height, surfaceStart->offset);
                    out.push_back("L,,,5,S-SUV-TTL 水面,");
                    out.push_back(at(from[0], from[1], ",,,,"));
                    out.push_back(at(a, u, ",,,,"));
                    surfaceStart = nullptr;
                }
            }
        }
    }

    // False when the section lacks its two area-range points.
    bool DrawWaterLevel(std::vector<std::string>& out, double W, const std::vector<Point>& points) const
    {
        // Positions count from 1, so that 0 can mean not found. The search stops at the second
        // point with code 63, and later ones are ignored.
        int i1 = 0, i2 = 0;
        for (size_t k = 0; k < points.size() && i2 == 0; ++k)
            if (points[k].code == "63")
                (i1 == 0 ? i1 : i2) = static_cast<int>(k) + 1;
        if (i2 == 0)
            return false;
        std::vector<std::array<double, 2>> de;
        for (const auto& p : points)
            de.push_back({p.offset, p.height});
        const auto stretches = river::bas_K_SuiiSen::K_SuiiSen(de, i1, i2, W, 0);
        // Follows the widest stretch, whose middle carries the label. Stretches of 2 to 6 and 10
        // to 20 put it at distance 15; of equal widths the first one wins.
        double best = 0, m = 0;
        for (const auto& st : stretches) {
            const auto from = ToSheet(W, st.left);
            const auto to = ToSheet(W, st.right);
            out.push_back("L,,,1,S-SUV-TTL H.W.L線,");
            out.push_back(at(from[0], from[1], ",,,,"));
            out.push_back(at(to[0], to[1], ",,,,"));
            if (st.right - st.left > best) {
                best = st.right - st.left;
                m = st.left + (st.right - st.left) * 0.5;
            }
        }
        // A level of practically zero gets no label, though its lines have been added above.
        if (std::fabs(W) > 0.0001) {
            std::string label = height3(W);
            switch (s_.WaterLabelKind) {
            case 1: label = "P.H.W.L = " + text::trimmed(label); break;
            case 2: label = "H.W.L = " + text::trimmed(label); break;
            case 3: label = "EL = " + text::trimmed(label); break;
            default: break;
            }
            const auto ext = dxf::sub_MoziSift::MoziSift(label, s_.WaterTextHeight);
            const auto p = ToSheet(W, m);
            out.push_back("M," + label + "," + num(ext.heightM) + ",0,S-SUV-HTXT H.W.L値,");
            out.push_back(at(p[0] - ext.halfWidth, p[1] + 1.5, ",,1,,"));
        }
        return true;
    }

    // Edges of the frame on paper, with xc as the sheet's middle. They are set once in the
    // constructor, and drawingLines passes xc on so that the titles line up with the frame.
    double y0 = 0, y1 = 0, xc = 0, xL = 0, xR = 0;

private:
    // Writes the same label at both sides, half a text height below the tick so that it is centred
    // on it. It keeps clear of the long tick by 1.2, and where it stands left of the tick its own
    // width is taken off too.
    void DrawHeightLabels(std::vector<std::string>& out, int e, double y, bool inside) const
    {
        const std::string label = std::to_string(e);
        const auto ext = dxf::sub_MoziSift::MoziSift(label, s_.DimTextHeight);
        const double up = y - s_.DimTextHeight / 2;
        const double left = inside ? xL + s_.VTickLong + 1.2 : xL - s_.VTickLong - ext.width - 1.2;
        const double right = inside ? xR - s_.VTickLong - ext.width - 1.2 : xR + s_.VTickLong + 1.2;
        for (const double across : {left, right}) {
            out.push_back("M," + label + "," + num(ext.heightM) + ",0,S-SUV-HTXT 方眼値,");
            out.push_back(at(across, up, ",,5,,"));
        }
    }

    // Centres the label on its tick. Below the frame the text height is taken off as well, so that
    // the text does not run into the tick.
    void DrawDistanceLabel(std::vector<std::string>& out, int d, double x, bool below) const
    {
        const std::string label = std::to_string(d);
        const auto ext = dxf::sub_MoziSift::MoziSift(label, s_.DimTextHeight);
        const double up = below ? y0 - s_.HTickLong - s_.DimTextHeight - 1.2 : y0 + s_.HTickLong + 1.2;
        out.push_back("M," + label + "," + num(ext.heightM) + ",0,S-SUV-HTXT 方眼値,");
        out.push_back(at(x - ext.halfWidth, up, ",,5,,"));
    }

    const Settings& s_;
    SectionRanges r_;
    bool downstream_;
    double hStep_ = 0, dStep_ = 0;
};

// Takes the height in millimetres and writes it in metres, so 3.5 becomes 0.0035.
void text0(std::vector<std::string>& out, const std::string& label, double height, const char* layer, double across,
           double up)
{
    out.push_back("M," + label + "," + num(height * 0.001) + ",0,S-SUV-HTXT " + layer + ",");
    out.push_back(at(across, up, ",,0,,"));
}

void DrawTitleBlock(std::vector<std::string>& out, const Settings& s, const site::SheetSettings& sheet,
                    const Section& sec, double xc, double Ys, double Xs)
{
    using dxf::sub_MoziSift::MoziSift;
    text0(out, text::trimmed(s.DrawingTitle), s.TitleTextHeight, "図面タイトル",
          xc - MoziSift(s.DrawingTitle, s.TitleTextHeight).halfWidth, Ys + sheet.MarginBottom + s.TitleOffset);
    // The station name is centred and the other two texts hang on its half width: the river name
    // ends 4 before it, the date starts 5 after it. A longer station name pushes both outwards.
    const double ws = MoziSift(sec.station, s.StationTextHeight).halfWidth;
    const double yst = Ys + sheet.MarginBottom + s.FrameOffset + s.StationOffset;
    text0(out, sec.station, s.StationTextHeight, "測点名", xc - ws, yst);
    text0(out, s.RiverName, s.StationTextHeight, "河川名",
          xc - ws - MoziSift(s.RiverName, s.StationTextHeight).width - 4, yst);
    text0(out, sec.date, s.DateTextHeight, "観測日", xc + ws + 5, yst);
    const double xe = Xs + sheet.SheetWidth - sheet.MarginRight - 5;
    const std::string h = "H = 1:" + std::to_string(s.DistanceScale);
    const std::string v = "V = 1:" + std::to_string(s.HeightScale);
    // Both scale texts are aligned at their right end by taking off their width. The V line stands
    // above the H line, with a gap of 2 between them at any text height.
    text0(out, h, s.ScaleTextHeight, "縮尺", xe - MoziSift(h, s.ScaleTextHeight).width,
          Ys + sheet.SheetHeight - sheet.MarginTop - 7 - 2 * s.ScaleTextHeight);
    text0(out, v, s.ScaleTextHeight, "縮尺", xe - MoziSift(v, s.ScaleTextHeight).width,
          Ys + sheet.SheetHeight - sheet.MarginTop - 5 - s.ScaleTextHeight);
}

}  // namespace

const std::vector<std::string>& scaleEntries()
{
    // Each entry is padded on the left to six characters, so a comparison with one has to allow
    // for the spaces. The list is built once and the returned reference stays valid.
    static const std::vector<std::string> entries = {"  1/10", "  1/50", " 1/100", " 1/200",  " 1/250", " 1/300",
                                                     " 1/400", " 1/500", " 1/600", " 1/800",  "1/1000", "1/2000",
                                                     "1/2500", "1/3000", "1/4000", "1/5000"};
    return entries;
}

// Gives whole-metre ends for the sheet: heights to the metre, distances to multiples of 10, or of
// 50 at pitch 50. Empty input raises the overflow error, and drawingLines tells that case apart by
// looking at the points.
SectionRanges rangesOf(const std::vector<double>& distances, const std::vector<double>& heights, const Settings& s)
{
    if (distances.empty() || heights.empty())
        throw text::RuntimeError::of(text::err::Overflow);
    const auto [dMin, dMax] = std::minmax_element(distances.begin(), distances.end());
    const auto [eMin, eMax] = std::minmax_element(heights.begin(), heights.end());
    SectionRanges r;
    // The bottom is rounded down, the top to the nearest metre with halves going up: 12.3 less 2
    // gives 10, and 18.2 plus 1 gives 19.
    r.Ebot = whole(std::floor(*eMin - s.RangeBelow));
    r.Etop = whole(std::floor(*eMax + s.RangeAbove + 0.5));
    const double u = s.GridPitch == 50 ? 50 : 10;
    const double ql = (*dMin - s.RangeSide) / u;
    // For a start at or below zero, trunc less one always goes a step further out: with a margin
    // of 5, -12 gives -1.7 and so -20, while -15 gives exactly -2 and so -30. A positive start is
    // rounded down: 27 gives 2.2 and so 20.
    r.Dleft = whole(*dMin > 0 ? std::floor(ql) * u : (std::trunc(ql) - 1) * u);
    const double qr = (*dMax + s.RangeSide) / u;
    // A positive end goes to the next multiple even when it is on one already: with a margin of 5,
    // 143 gives 150 and 145 gives 160.
    r.Dright = whole(*dMax > 0 ? (std::floor(qr) + 1) * u : std::trunc(qr) * u);
    return r;
}

std::string noRangeMessage(const std::string& station)
{
    return "距離標名 ： " + station + "\r\n\r\n河積範囲が２ヶ有りません。\r\n作図を中止します。";
}

// Builds the rows for at most sectionCount sections and stops earlier at the section marked as
// last. The levels belong to the sections by position, the first level to the first section.
Drawing drawingLines(const std::string& simaText, int sectionCount, const std::vector<double>& highWaterLevels,
                     const Settings& s, const site::SheetSettings& sheet, std::string_view fileName)
{
    // Everything before the first section (the head lines) is passed over.
    text::RowReader in = text::RowReader::fromText(simaText, fileName);
    exchange::skipToSimaSections(in);
    Drawing drawing;
    auto& out = drawing.lines;
    double Xs = 0, Ys = 0, R = 0;
    for (int i = 1; i <= sectionCount; ++i) {
        // Ys comes before Xs here and in DrawTitleBlock, but after it in the SheetSection
        // constructor. All are doubles, so a swap would compile unnoticed.
        for (auto& l : dxf::bas_Yousi_DXF_Const::paperFrameLines(sheet, Ys, Xs))
            out.push_back(std::move(l));
        const Section sec = readSection(in);
        // Checked only once a section has really been read, so a table shorter than sectionCount
        // does no harm if the file ends its sections earlier.
        if (i > static_cast<int>(highWaterLevels.size()))
            throw text::limitReached(std::string("計画高水位は ") + river::kMarkerTableFile + " の " +
                                         std::to_string(highWaterLevels.size()) + " 断面まで",
                                     "断面 " + std::to_string(i) + " の計画高水位がありません");
        const double W = highWaterLevels[static_cast<size_t>(i - 1)];
        std::vector<double> ds, es;
        for (const auto& p : sec.points) {
            ds.push_back(p.offset);
            es.push_back(p.height);
        }
        // A section whose distances or heights go beyond what the sheet's ranges hold is no
        // river's: said naming its station instead of the bare overflow.
        SectionRanges ranges;
        try {
            ranges = rangesOf(ds, es, s);
        } catch (const text::RuntimeError& e) {
            // Other errors, and the overflow that stands for a section without points, go on
            // unchanged, since the message about distances and heights would not fit them.
            if (e.number() != text::err::Overflow || sec.points.empty())
                throw;
            throw text::RuntimeError(e.number(), e.description() + "\n距離標名 [ " + text::trimmed(sec.station) +
                                                     " ] の横断の距離か標高が図面の範囲を超えています。"
                                                     "横断測量の結果を確かめてください。");
        }
        const SheetSection sheetSection(s, sheet, ranges, Xs, Ys);
        sheetSection.DrawFrameAndGrid(out);
        sheetSection.DrawGroundLine(out, sec.points);
        if (!sheetSection.DrawWaterLevel(out, W, sec.points)) {
            // Drops the finished sheets of earlier sections too, so the caller gets either a full
            // drawing or a station name with no rows.
            drawing.lines.clear();
            drawing.stationWithoutRange = sec.station;
            return drawing;
        }
        DrawTitleBlock(out, s, sheet, sec, sheetSection.xc, Ys, Xs);
        if (sec.last)
            break;
        // Five sheets stand side by side with a gap of 20, then a new row starts above. With a
        // width of 420 the second sheet begins at 440, and the sixth is back at 0, one sheet
        // height plus 20 up.
        if (i % 5 != 0) {
            Xs += sheet.SheetWidth + 20;
        } else {
            R += sheet.SheetHeight + 20;
            Ys = R;
            Xs = 0;
        }
    }
    return drawing;
}

bool Convert(int16_t heightScale, int16_t distanceScale, const std::string& title, const std::string& riverName,
             int sectionCount, dxf::bas_DXFmk1::Progress& progress)
{
    return dxf::DrawThroughList(
        OutputFile,
        [&]() -> std::optional<std::vector<std::string>> {
            auto& g = site::gs();
            auto& s = bas_Rivdrafter::settings();
            // s refers to the shared settings, so the values stored here are the ones drawingLines
            // uses below. They are stored before the files are looked for and stay changed even if
            // the drawing then fails.
            s.HeightScale = heightScale;
            s.DistanceScale = distanceScale;
            s.DrawingTitle = title;
            s.RiverName = riverName;
            bas_Rivdrafter::SaveScaleSettings();
            const auto simaFile = text::findFile(g.GenbaFolder, SimaFileName);
            if (!simaFile)
                throw text::fileNotFound(SimaFileName);
            std::vector<double> levels;
            // Keeps the table's row order, on which the pairing of levels with sections rests.
            for (const auto& row : river::readMarkerTable(g.GenbaFolder))
                levels.push_back(row.PlanHWL);
            auto drawing = drawingLines(text::fromCp932OrUtf8(text::readBytes(*simaFile)), sectionCount, levels, s,
                                        g.Drawing.Sheet, simaFile->filename().string());
            if (drawing.stationWithoutRange) {
                // The user is told and the abort flag is set before the empty result goes back, so
                // no rows are handed on for this case.
                ui::MsgBox(noRangeMessage(*drawing.stationWithoutRange), ui::Icon::Critical, ui::Buttons::OK,
                           DoneTitle);
                g.AbortFlag = 1;
                return std::nullopt;
            }
            return std::move(drawing.lines);
        },
        progress);
}

}  // namespace zv::rivdrafter
