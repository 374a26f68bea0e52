#include "SpotExtraction.h"

#include "calc/sub_Gyaku.h"
#include "exchange/SimaFile.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <cmath>
#include <limits>

namespace zv::spotpicker {

namespace {
// The cells a grid may count.
constexpr int kMaxCells = std::numeric_limits<int16_t>::max();
}  // namespace

double cellSize(std::string_view density, std::string_view scale) { return text::Val(density) * text::Val(scale) * 0.01; }

ExtractionGrid extractionGrid(const std::vector<contour::SpotHeight>& cloud, double c)
{
    double Xmin = 1000000, Ymin = 1000000, Xmax = -1000000, Ymax = -1000000;
    for (const contour::SpotHeight& p : cloud) {
        if (p.X < Xmin)
            Xmin = p.X;
        if (p.X > Xmax)
            Xmax = p.X;
        if (p.Y < Ymin)
            Ymin = p.Y;
        if (p.Y > Ymax)
            Ymax = p.Y;
    }
    ExtractionGrid grid;
    grid.c = c;
    grid.Xlo = std::floor(text::checkedDiv(Xmin, c)) * c;
    grid.Ylo = std::floor(text::checkedDiv(Ymin, c)) * c;
    const double Xhi = std::ceil(text::checkedDiv(Xmax, c)) * c;
    const double Yhi = std::ceil(text::checkedDiv(Ymax, c)) * c;
    const double nx = text::checkedDiv(Xhi - grid.Xlo, c);
    const double ny = text::checkedDiv(Yhi - grid.Ylo, c);
    // A cloud spread wider than the 16-bit count of cells holds at this cell size (points
    // far off, or a cell far too small for the cloud) is said with its extent and the
    // cell, so that the surveyor finds the point or the setting that makes it.
    if (!cloud.empty() && !(nx <= kMaxCells && ny <= kMaxCells && nx * ny <= kMaxCells))
        throw text::RuntimeError(text::err::Overflow,
                                 text::RuntimeError::describe(text::err::Overflow) + "\n標高点の範囲 X " +
                                     text::plainNumber(Xmin) + " ～ " + text::plainNumber(Xmax) + " m、Y " +
                                     text::plainNumber(Ymin) + " ～ " + text::plainNumber(Ymax) + " m は一辺 " +
                                     text::plainNumber(c) + " m の区画では " + std::to_string(kMaxCells) +
                                     " 区画を超えます。標高点の座標と抽出の密度・縮尺を確かめてください。");
    grid.nx = text::CInt(nx);
    grid.ny = text::CInt(ny);
    const int32_t cells = int32_t{grid.nx} * int32_t{grid.ny};
    if (cells > std::numeric_limits<int16_t>::max() || cells < std::numeric_limits<int16_t>::min())
        throw text::RuntimeError::of(text::err::Overflow);
    return grid;
}

bool inCell(const ExtractionGrid& grid, int i, int j, double X, double Y)
{
    const double x0 = grid.Xlo + grid.c * (i - 1);
    const double x1 = grid.Xlo + grid.c * i;
    const double y0 = grid.Ylo + grid.c * (j - 1);
    const double y1 = grid.Ylo + grid.c * j;
    const bool inX = (x0 < X || (i == 1 && X == x0)) && X <= x1;
    const bool inY = (y0 < Y || (j == 1 && Y == y0)) && Y <= y1;
    return inX && inY;
}

std::vector<std::string> spotpickerHeadLines(std::string_view workName)
{
    return {"G00,01," + text::trimmed(workName) + ",", "Z00,** 標高点抽出 座標データ **,", "A00,"};
}

std::string spotpickerPointLine(int32_t k, double X, double Y, double H)
{
    exchange::SimaPointWidths w;
    w.number = 0;
    w.name = 0;
    w.nameLead = "";
    w.xy = 10;
    w.h = 7;
    w.decimals = 2;
    return exchange::simaPointLine(k, std::to_string(k), X, Y, H, w);
}

int32_t ExtractSpotHeights(const std::filesystem::path& siteFolder, std::string_view workName,
                           const std::vector<contour::SpotHeight>& cloud, double c, const CellProgress& progress)
{
    const ExtractionGrid grid = extractionGrid(cloud, c);
    const std::filesystem::path out = text::sitePath(siteFolder, kSpotpickerFile);
    std::vector<std::string> lines = spotpickerHeadLines(workName);
    // The file is written only once every cell was searched: a fault half way leaves
    // the file of the run before whole, never one cut short at the cell that failed.
    int32_t k = 1;
    int32_t cell = 0;
    std::vector<const contour::SpotHeight*> members;
    for (int i = 1; i <= grid.nx; ++i) {
        for (int j = 1; j <= grid.ny; ++j) {
            if (progress)
                progress(++cell, grid.cells());
            members.clear();
            for (const contour::SpotHeight& p : cloud) {
                if (!inCell(grid, i, j, p.X, p.Y))
                    continue;
                if (members.size() >= kCellCapacity)
                    throw text::limitReached("1 区画の標高点は " + std::to_string(kCellCapacity) + " 点まで",
                                             "区画 " + std::to_string(i) + ", " + std::to_string(j));
                members.push_back(&p);
            }
            if (members.empty())
                continue;
            // The point nearest the cell's centre; of equally near ones the first.
            const double cx = grid.Xlo + grid.c * (i - 1) + grid.c / 2;
            const double cy = grid.Ylo + grid.c * (j - 1) + grid.c / 2;
            const contour::SpotHeight* kept = nullptr;
            double best = std::numeric_limits<double>::infinity();
            for (const contour::SpotHeight* p : members) {
                const double s = calc::sub_Gyaku::Gyaku(p->X - cx, p->Y - cy).S;
                if (s < best) {
                    best = s;
                    kept = p;
                }
            }
            lines.push_back(spotpickerPointLine(k, kept->X, kept->Y, kept->H));
            ++k;
        }
    }
    lines.push_back(kSpotpickerEndLine);
    text::atomicWriteLines(out, lines);
    return k - 1;
}

}  // namespace zv::spotpicker
