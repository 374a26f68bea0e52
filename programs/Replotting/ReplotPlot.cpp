/*
 * Prepares the data of the plot without touching its window: the point table, the extents to show
 * and the parcel labels. loadPointTable supplies entries in the form that namedPointsExtent reads
 * to fit the view, while zoomFactorWindow works from the current map and a dragged rectangle.
 * Nothing is kept between calls. An empty optional means that there is no new view to set, and
 * tooMany tells the caller that the table was refused.
 */
#include "ReplotPlot.h"

#include "calc/fun_Dbl_Format2.h"
#include "parcel/AreaRecords.h"
#include "site/TrvFile.h"
#include "text/Files.h"
#include "text/LegacyText.h"

#include <algorithm>
#include <cmath>

namespace zv::replotting {

PointTableLoad loadPointTable(const std::filesystem::path& siteFolder, int32_t trvmax,
                              const plot::PlotProgress& progress)
{
    PointTableLoad load;
    site::TrvFile file(site::trvFilePath(siteFolder), trvmax, false);
    // The size is tested before any record is read, so a refused table costs no loading and starts
    // no progress display.
    const int32_t last = file.lastNo();
    if (last > plot::kPlotCapacity) {
        load.tooMany = true;
        return load;
    }
    const bool showProgress = last > 1;
    if (showProgress && progress.begin) progress.begin(last);
    // The max keeps a negative last number from turning into a huge size_t.
    load.entries.reserve(static_cast<size_t>(std::max(last, 0)));
    for (int32_t n = 1; n <= last; ++n) {
        // Records count from 1 and the vector from 0: record n stands at index n - 1.
        load.entries.push_back(plot::pointFileEntry(n, file.read(n)));
        if (showProgress && progress.step) progress.step(n);
    }
    return load;
}

plot::PlotMessage tooManyPointsMessage()
{
    return {"座標データの読み込み",
            "座標データの点数が多すぎます。　表示できるのは　Max = 30000 点までです。\n\n座標点の表示を中止します。"};
}

plot::PlotMessage noPointsToFitMessage() { return {"座標データ", "座標が登録されていません。"}; }

std::optional<plot::PlotExtent> namedPointsExtent(const std::vector<plot::PlotEntry>& entries)
{
    std::optional<plot::PlotExtent> e;
    for (const auto& p : entries) {
        if (text::trimmed(p.name).empty() || std::abs(p.X) <= 1e-6 || std::abs(p.Y) <= 1e-6) continue;
        if (!e) {
            e = plot::PlotExtent{p.X, p.Y, p.X, p.Y};
            continue;
        }
        e->xMin = std::min(e->xMin, p.X);
        e->yMin = std::min(e->yMin, p.Y);
        e->xMax = std::max(e->xMax, p.X);
        e->yMax = std::max(e->yMax, p.Y);
    }
    if (e) {
        // The margin also gives a single point a real box: (100, 200) becomes 85 to 115 by 185 to
        // 215.
        e->xMin -= 15;
        e->yMin -= 15;
        e->xMax += 15;
        e->yMax += 15;
    }
    return e;
}

std::optional<plot::PlotExtent> zoomFactorWindow(const plot::PlotMap& map, int orientation, double x1, double y1,
                                                  double x2, double y2)
{
    const double w = std::abs(x2 - x1) / plot::kPlotWidth;
    const double h = std::abs(y2 - y1) / plot::kPlotHeight;
    const double r = w > h ? w : h;
    // A click without a drag is no rectangle: there is no factor to zoom by.
    if (w == 0 || h == 0 || map.s == 0) return std::nullopt;
    // Half the present view is 4500 / s and 3000 / s; dividing by r widens it. A rectangle 4500
    // wide and 2000 high has r = 0.5, which doubles the view.
    const double a = plot::kPlotWidth / 2 / map.s / r;
    const double b = plot::kPlotHeight / 2 / map.s / r;
    // Orientation 1 lays the picture's width along X; otherwise width and height change places.
    if (orientation == 1) return plot::PlotExtent{map.cx - a, map.cy - b, map.cx + a, map.cy + b};
    return plot::PlotExtent{map.cx - b, map.cy - a, map.cx + b, map.cy + a};
}

std::string areaLabelText(double area)
{
    // Cutting before formatting matters, since formatting to two decimals could round up.
    const double cut = std::floor(area * 100) * 0.01;
    return text::trimmed(calc::fun_Dbl_Format2::Dbl_Format2(cut, 15, 2)) + "㎡";
}

std::vector<ParcelLabel> parcelLabels(const std::filesystem::path& siteFolder)
{
    std::vector<ParcelLabel> labels;
    const auto file = text::findFile(siteFolder, parcel::AreaRecordFileName);
    if (!file) return labels;
    for (const auto& r : parcel::readAreaRecords(*file))
        labels.push_back({text::trimmed(r.name), text::trimmed(plot::firstChars(r.category, 13)),
                          areaLabelText(r.area), {r.centroidX, r.centroidY}});
    return labels;
}

}  // namespace zv::replotting
