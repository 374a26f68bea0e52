/*
 * Turns the intermediate SIMA text into primitive list lines for the DXF step. Convert stores the
 * chosen scales, reads the site's file and calls drawingLines, which walks sheets, columns and
 * rows and reads one station from the text for each cell it fills. The reader only moves forward,
 * so the order of the cells decides which station stands where. In the drawing functions X runs up
 * the sheet and Y across it, and each point is written across first, then up.
 */
#include "SectionDrawing.h"

#include "calc/fun_Dbl_Format2.h"
#include "dxf/bas_Yousi_DXF_Const.h"
#include "dxf/ListDrawing.h"
#include "dxf/sub_MoziSift.h"
#include "exchange/SimaSectionRecords.h"
#include "SectionSimaFile.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"

#include <algorithm>
#include <cmath>

namespace zv::sectdrafter {

namespace {

using bas_Sectdrafter::Settings;

std::string num(double v) { return text::plainNumber(text::checked(v)); }
// The tail brings its own leading commas. Callers hold the pair as X (up) and Y (across), so they
// pass Y first.
std::string at(double across, double up, const char* tail) { return num(across) + "," + num(up) + tail; }
std::string fixed(double v, int width, int decimals)
{
    return text::trimmed(calc::fun_Dbl_Format2::Dbl_Format2(v, width, decimals));
}

using SectionPoint = exchange::SimaSectionPoint;

struct Station {
    std::string name;
    double gh = 0, th = 0;
    std::vector<SectionPoint> points;
    bool last = false;   // its points ended with I99
};

// One station from its I01 row (name, added distance, ground and formation heights) and
// its I02 points.
Station readStation(text::RowReader& in)
{
    exchange::SimaSectionStation st = exchange::readSimaSectionStation(in, 5, MaxSectionPoints);
    // item 2, the added distance: not drawn
    return {st.head.name(1), st.head.plainNumber(3), st.head.plainNumber(4), std::move(st.points), st.last};
}

// `halfColumn`: half the width of the sheet column the section stands in, centred on Y.
void drawSection(std::vector<std::string>& out, double X, double Y, double halfColumn, const Station& st,
                 const Settings& s)
{
    // Paper millimetres per metre of ground: 1/100 gives 10, so a point 2.5 m from the centre
    // stands 25 mm from Y. A scale of 0 raises an error here.
    const double dScale = text::checkedDiv(1000, s.DistanceScale);
    const double hScale = text::checkedDiv(1000, s.HeightScale);
    out.push_back("L,,,0,S-SUV-BMK 中心線,");
    out.push_back(at(Y, X + 10, ",,,,"));
    out.push_back(at(Y, X - 10, ",,,,"));
    // A station without points has no ground line to draw: an empty polyline would be
    // a damaged entity in the drawing.
    if (!st.points.empty()) {
        out.push_back("P,,,0,S-SUV-BGD 地盤線,");
        // Heights are drawn relative to the station's ground height, which therefore lies exactly
        // on X. At 1/100 with ground 12.6, a point at 13.1 comes 5 mm above X.
        for (const auto& p : st.points)
            out.push_back(at(Y + p.offset * dScale, X + (p.height - st.gh) * hScale, ",,,,"));
    }
    for (const auto& p : st.points) {
        const std::string code = text::trimmed(p.code);
        if (code.empty() || code == "中心杭")
            continue;
        out.push_back("M," + code + ",0.001,0,S-SUV-HTXT ｺｰﾄﾞ番号,");
        out.push_back(at(Y + p.offset * dScale, X + (p.height - st.gh) * hScale, ",,3,,"));
    }
    const double dl = DatumLevel(st.gh, s.HeightScale);
    // The datum is never above the ground height, so the line lies on or below X: ground 12.34 at
    // 1/100 has datum 10 and is drawn 23.4 mm below X.
    const double dlUp = X + (dl - st.gh) * hScale;
    // The stubs' outer ends (and the label over the left one) stay inside the section's
    // own column: an offset wider than half the column would put them on the next
    // section's column, or the first column's off the sheet.
    const double offset = std::min<double>(s.DatumOffset, halfColumn);
    // Text heights are held in mm but written in metres: 5 gives 0.005.
    out.push_back("M,DL=" + fixed(dl, 7, 1) + "," + num(s.DatumTextHeight * 0.001) + ",0,S-SUV-HTXT ＤＬ値,");
    out.push_back(at(Y - offset, dlUp + 1, ",,0,,"));
    out.push_back("L,,,0,S-SUV-BMK ＤＬ線,");
    out.push_back(at(Y - offset, dlUp, ",,,,"));
    // Both stubs run from their outer end towards the centre. With an offset of 95 and a length of
    // 50, they cover -95 to -45 and 95 to 45 around Y.
    out.push_back(at(Y - offset + s.DatumLength, dlUp, ",,,,"));
    out.push_back("L,,,0,S-SUV-BMK ＤＬ線,");
    out.push_back(at(Y + offset, dlUp, ",,,,"));
    out.push_back(at(Y + offset - s.DatumLength, dlUp, ",,,,"));
}

void drawStationLabels(std::vector<std::string>& out, double X, double Y, const Station& st, const Settings& s)
{
    const auto extent = dxf::sub_MoziSift::MoziSift(st.name, s.StationTextHeight);
    out.push_back("M," + st.name + "," + num(extent.heightM) + ",0,S-SUV-HTXT 測点名,");
    // The text starts at the point given, so half its width is taken off to centre the name on Y.
    out.push_back(at(Y - extent.halfWidth, X + s.StationLabelOffset, ",,0,,"));
    const double hM = s.GroundTextHeight * 0.001;
    // Reference height for the GH and FH lines. With label offset 90 and text height 3, TH stands
    // at X+84, GH at X+79.5 and FH at X+75. Without TH, c is X+88.5, so GH moves up into the TH
    // place at X+84 and FH follows at X+79.5.
    double c = 0;
    if (s.PileHeadLabel == 1) {
        c = X + s.StationLabelOffset - s.GroundTextHeight - 3;
        out.push_back("M,TH=" + fixed(st.th, 8, 3) + "," + num(hM) + ",0,S-SUV-HTXT GH,");
        out.push_back(at(Y, c, ",,0,,"));
    } else {
        c = X + s.StationLabelOffset - 1.5;
    }
    out.push_back("M,GH=" + fixed(st.gh, 8, 2) + "," + num(hM) + ",0,S-SUV-HTXT GH,");
    out.push_back(at(Y, c - s.GroundTextHeight - 1.5, ",,0,,"));
    // The FH label is written without a value; the height read into th appears in the TH line
    // alone.
    out.push_back("M,FH=," + num(hM) + ",0,S-SUV-HTXT GH,");
    out.push_back(at(Y, c - 2 * s.GroundTextHeight - 3, ",,0,,"));
}

}  // namespace

const std::vector<std::string>& scaleEntries()
{
    static const std::vector<std::string> entries = {"  1/10", "  1/50", " 1/100", " 1/200",
                                                     " 1/250", " 1/500", "1/1000"};
    return entries;
}

double DatumLevel(double groundHeight, int heightScale)
{
    double step = 0;
    switch (heightScale) {
    case 10: step = 0.5; break;
    case 50: step = 2.5; break;
    case 100: step = 5; break;
    case 200: step = 10; break;
    case 250: step = 25; break;
    case 500: step = 25; break;
    case 1000: step = 50; break;
    default: break;
    }
    // floor, not truncation, keeps the level at or below a negative ground height: -3.2 / 5 is
    // -0.64, which truncation would turn into 0. A step still at 0 makes the division raise an
    // error.
    return step * std::floor(text::checkedDiv(groundHeight, step));
}

int sheetCount(int sections, int rows, int columns)
{
    const int cells = rows * columns;
    if (cells <= 0)
        throw text::RuntimeError::of(text::err::DivisionByZero);
    // A remainder needs one more sheet: with 6 cells, 12 sections take 2 sheets and 13 take 3. No
    // sections give 0 sheets.
    return sections / cells + (sections % cells != 0 ? 1 : 0);
}

std::vector<std::string> drawingLines(const std::string& simaText, int sectionCount, const Settings& s,
                                      const site::SheetSettings& sheet, std::string_view fileName)
{
    // Each value is checked by itself, because two negative ones have a positive product that
    // sheetCount would accept.
    if (s.SectionRows <= 0 || s.SectionColumns <= 0)
        throw text::RuntimeError::of(text::err::DivisionByZero);
    const int sheets = sheetCount(sectionCount, s.SectionRows, s.SectionColumns);
    // Sections stand m apart, with the same distance left to both margins, hence rows + 1. A
    // usable height of 277 with 3 rows gives 69.25, cut to 69.
    const double m = std::floor(double(sheet.SheetHeight - sheet.MarginBottom - sheet.MarginTop) / (s.SectionRows + 1));
    // Half a column's width, since each section is centred in its column. A usable width of 390
    // with 2 columns gives 97, so the centres lie 97 and 291 from the left margin.
    const double u = std::floor(double(sheet.SheetWidth - sheet.MarginLeft - sheet.MarginRight) / (2 * s.SectionColumns));
    // Any name other than the road layout's is drawn in river order.
    const bool road = text::trimmed(s.LayoutName) == bas_Sectdrafter::RoadLayout;

    // Everything before the first station (the head lines) is passed over.
    text::RowReader in = text::RowReader::fromText(simaText, fileName);
    exchange::skipToSimaSections(in);

    std::vector<std::string> out;
    double rowOrigin = 0, originX = 0, originY = 0;
    for (int sh = 1; sh <= sheets; ++sh) {
        for (const auto& l : dxf::bas_Yousi_DXF_Const::paperFrameLines(sheet, originX, originY))
            out.push_back(l);
        double Y = sheet.MarginLeft + originY + u;
        for (int col = 1; col <= s.SectionColumns; ++col) {
            double X = road ? sheet.MarginBottom + originX + m : sheet.SheetHeight + originX - sheet.MarginTop - m;
            for (int row = 1; row <= s.SectionRows; ++row) {
                const Station st = readStation(in);
                drawSection(out, X, Y, u, st, s);
                drawStationLabels(out, X, Y, st, s);
                // I99 ends the drawing even in mid-sheet, and the remaining cells stay empty.
                // sectionCount only sets how many sheets may be started, so it must match the
                // stations in the text.
                if (st.last)
                    return out;
                X += road ? m : -m;
            }
            Y += 2 * u;
        }
        // Sheets are laid out five to a row, 20 apart. After the fifth, the next row starts one
        // sheet height plus 20 further up, back at 0 across: with sheets 300 high, sheet 6 has
        // originX 320 and originY 0.
        if (sh % 5 == 0) {
            rowOrigin += sheet.SheetHeight + 20;
            originX = rowOrigin;
            originY = 0;
        } else {
            originX = rowOrigin;
            originY += sheet.SheetWidth + 20;
        }
    }
    return out;
}

bool Convert(const std::string& heightScaleText, const std::string& distanceScaleText, int sectionCount,
             dxf::bas_DXFmk1::Progress& progress)
{
    return dxf::DrawThroughList(
        OutputFile,
        [&]() -> std::optional<std::vector<std::string>> {
            auto& g = site::gs();
            auto& s = bas_Sectdrafter::settings();
            // The scales go into the shared settings first, because saving writes from there and
            // drawingLines reads them from there. They stay saved even if the drawing fails
            // afterwards.
            s.HeightScale = scaleOf(heightScaleText);
            s.DistanceScale = scaleOf(distanceScaleText);
            bas_Sectdrafter::SaveScaleSettings();
            const auto simaFile = text::findFile(g.GenbaFolder, SimaFileName);
            if (!simaFile)
                throw text::fileNotFound(SimaFileName);
            return drawingLines(text::fromCp932OrUtf8(text::readBytes(*simaFile)), sectionCount, s, g.Drawing.Sheet,
                                simaFile->filename().string());
        },
        progress);
}

}  // namespace zv::sectdrafter
