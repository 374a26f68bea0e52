#include "bas_PointdrafterRun.h"

#include "calc/fun_Dbl_Format.h"
#include "dxf/bas_DXF_Const.h"
#include "dxf/bas_Pointdrafter.h"
#include "dxf/ListDrawing.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Cp932.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/DialogService.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

namespace zv::pointdrafter::bas_PointdrafterRun {

namespace {

namespace sheet = dxf::bas_DXF_DataSakusei;

// Display columns first .. last (from 1) of a CP932 line, back as UTF-8. The list lines
// are built from whole characters, so a field never starts inside one. A line of ASCII
// is its own CP932 and UTF-8 text.
std::string columns(const std::string& cp932, size_t first, size_t last, bool ascii)
{
    if (cp932.size() < first)
        return {};
    std::string field = cp932.substr(first - 1, last - first + 1);
    return ascii ? field : text::fromCp932(field);
}

// The leading number of a field: digit-group blanks skipped, reading stops at "|". Val
// skips blanks anywhere; without them most fields are the plain decimals it reads at once.
double number(const std::string& cp932, size_t first, size_t last, bool ascii)
{
    std::string field = columns(cp932, first, last, ascii);
    field.erase(std::remove(field.begin(), field.end(), ' '), field.end());
    return text::checked(text::Val(field));
}

}  // namespace

ChosenPoint readChosenLine(const std::string& line)
{
    ChosenPoint c;
    // Most lines are ASCII (a full site's point names are), which needs no conversion.
    const bool ascii = std::all_of(line.begin(), line.end(), [](char ch) { return static_cast<unsigned char>(ch) < 0x80; });
    const std::string bytes = ascii ? line : text::toCp932(line);
    c.point.name = text::trimmed(columns(bytes, 7, 21, ascii));
    if (c.point.name.empty())
        return c;
    c.isPoint = true;
    c.point.kind = "*";
    c.point.X = number(bytes, 23, 37, ascii);
    c.point.Y = number(bytes, 39, 53, ascii);
    c.point.H = number(bytes, 55, 66, ascii);
    return c;
}

std::string pointFileLine(int32_t number, const site::TrvRecord& record)
{
    using calc::fun_Dbl_Format::Dbl_Format;
    return text::fun_Str_Format::Str_Format(std::to_string(number), 5, 1) + "|" + text::fun_Str_Format::Str_Format(record.Name, 15, 0) + "|" +
           Dbl_Format(record.X, 15, 3) + "|" + Dbl_Format(record.Y, 15, 3) + "|" + Dbl_Format(record.H, 12, 3);
}

ChosenPoints readChosenLines(const std::vector<std::string>& lines)
{
    ChosenPoints chosen;
    chosen.points.reserve(lines.size());
    for (const auto& line : lines) {
        const ChosenPoint c = readChosenLine(line);
        if (!c.isPoint)
            continue;
        const auto& p = c.point;
        if (chosen.points.empty()) {
            chosen.minX = chosen.maxX = p.X;
            chosen.minY = chosen.maxY = p.Y;
        }
        chosen.minX = std::min(chosen.minX, p.X);
        chosen.maxX = std::max(chosen.maxX, p.X);
        chosen.minY = std::min(chosen.minY, p.Y);
        chosen.maxY = std::max(chosen.maxY, p.Y);
        chosen.points.push_back(p);
    }
    return chosen;
}

SheetRectangles sheetRectangles(const ChosenPoints& chosen)
{
    const auto& d = site::gs().Drawing;
    const double N = d.ScaleDenominator;
    const auto& paper = d.Paper;
    const double Xc = (chosen.minX + chosen.maxX) / 2, Yc = (chosen.minY + chosen.maxY) / 2;
    SheetRectangles r{};
    r.X1 = Xc - paper.Height * N / 2000;
    r.X2 = Xc + paper.Height * N / 2000;
    r.Y1 = Yc - paper.Width * N / 2000;
    r.Y2 = Yc + paper.Width * N / 2000;
    const bool inner = paper.InnerFrame == 1;
    r.iX1 = r.X1 + (inner ? paper.MarginBottom * N / 1000 : 0);
    r.iY1 = r.Y1 + (inner ? paper.MarginLeft * N / 1000 : 0);
    r.iX2 = r.X2 - (inner ? paper.MarginTop * N / 1000 : 0);
    r.iY2 = r.Y2 - (inner ? paper.MarginRight * N / 1000 : 0);
    return r;
}

Outcome Convert(const std::vector<std::string>& chosenLines, const std::string& scaleText, const Items& items,
                dxf::bas_DXFmk1::Progress& progress)
{
    auto& g = site::gs();
    auto& d = g.Drawing;
    g.AbortFlag = 0;
    d.Paper.DrawFlag = items.sheet ? 1 : 0;
    d.Mesh.DrawFlag = items.grid ? 1 : 0;
    d.Mark.DrawFlag = items.marks ? 1 : 0;
    d.Name.DrawFlag = items.names ? 1 : 0;
    d.Height.DrawFlag = items.heights ? 1 : 0;
    try {
        ChosenPoints chosen = readChosenLines(chosenLines);
        const auto refuse = [&](const char* message) {
            ui::MsgBox(message, ui::Icon::Exclamation, ui::Buttons::OK, Title);
            g.AbortFlag = 1;
        };
        if (text::trimmed(scaleText).empty()) {
            refuse(NoScale);
            return Outcome::ScaleRefused;
        }
        if (chosen.points.empty()) {
            refuse(NoPoint);
            return Outcome::Refused;
        }
        if (!(items.sheet || items.grid || items.marks || items.names || items.heights)) {
            refuse(NoItem);
            return Outcome::Refused;
        }
        if (!dxf::bas_Pointdrafter::CheckDrawingValues())
            return Outcome::Refused;

        // The settings are stored by a run that starts, not by one that was refused.
        dxf::bas_DXF_Const::SaveScale();
        dxf::bas_Pointdrafter::SavePaperSettings();
        dxf::bas_Pointdrafter::SaveMeshSettings();
        dxf::bas_Pointdrafter::SaveMarkSettings();
        dxf::bas_Pointdrafter::SaveNameSettings();
        dxf::bas_Pointdrafter::SaveHeightSettings();

        const SheetRectangles r = sheetRectangles(chosen);
        const double u = d.ScaleDenominator / 1000.0;
        // The drawing, its list and the side files the drawing steps leave (the frame's
        // and the points' SIMA files, the grid files) are made apart from the site and
        // brought into it together once the drawing is whole: a run that stops leaves
        // every one of them as the run before left it.
        dxf::DrawingOutputs outputs(g.GenbaFolder);
        {
            const dxf::DrawingOutputs::Into into(outputs);
            // A step that fails shows its error box and sets AbortFlag; the steps after it
            // do not run, for they would only add boxes of their own (a full disk).
            const auto step = [&g](const std::function<void()>& work) {
                if (g.AbortFlag == 0)
                    work();
            };
            if (items.sheet) {
                step([&] { sheet::WriteFrame(r.X1, r.Y1, r.X2, r.Y2, r.iX1, r.iY1, r.iX2, r.iY2); });
                step([&] {
                    double a = 0, b = 0;
                    sheet::PaperSize(a, b);
                    // PaperSize gives metres per unit of the denominator.
                    sheet::WriteNorthArrow(r.iX2 - a * 1000 * u, r.iY2 - b * 1000 * u, 0);
                });
            }
            if (items.grid) {
                if (items.sheet)
                    step([&] { sheet::ComputeMesh(r.iX1, r.iY1, r.iX2, r.iY2); });
                else
                    step([&] { sheet::WriteMesh(chosen.minX, chosen.minY, chosen.maxX, chosen.maxY); });
            }
            // The points, most of the drawing, go to the writer from their numbers.
            std::unique_ptr<dxf::bas_DXFmk1::GivenRows> points;
            step([&] { points = sheet::DrawnPoints(std::move(chosen.points)); });
            if (g.AbortFlag != 0)
                return Outcome::Failed;
            // The sheet the frame stands for, at the drawing's scale, is the page a CAD
            // program plots; in the drawing the east (Y) runs along x and the north (X)
            // along y.
            dxf::bas_DXFmk1::GroundSheet sheet;
            sheet.width = d.Paper.Width;
            sheet.height = d.Paper.Height;
            sheet.denominator = d.ScaleDenominator;
            sheet.left = r.Y1;
            sheet.bottom = r.X1;
            dxf::bas_DXFmk1::WriteDxf(OutputFile, progress, dxf::bas_DXFmk1::Units::GroundMetres, std::nullopt, sheet,
                                      points.get());
            if (g.AbortFlag != 0)
                return Outcome::Failed;
        }
        outputs.commit();
        // A list an earlier run left in the site goes with the run that went through.
        dxf::bas_DXFmk1::DeleteList();
        return g.AbortFlag == 0 ? Outcome::Drawn : Outcome::Failed;
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        g.AbortFlag = 1;
        return Outcome::Failed;
    }
}

}  // namespace zv::pointdrafter::bas_PointdrafterRun
