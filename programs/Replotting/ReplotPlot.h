#pragma once
// What the land readjustment plot shows, without the window: the point table loaded from
// the site's point file, the extent "全体表示" fits, the view a zoom rectangle gives after
// "拡大"/"縮小", and the parcel labels of the site's area records.
#include "plot/PlotData.h"
#include "plot/PlotGeometry.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zv::replotting {

// The point table: entry i is record i of the point file, 1 to the last registered
// number, empty records (code 99) included. More than the plot's 30000 entries is refused
// (`tooMany`) and nothing is loaded.
struct PointTableLoad {
    std::vector<plot::PlotEntry> entries;
    bool tooMany = false;
};
PointTableLoad loadPointTable(const std::filesystem::path& siteFolder, int32_t trvmax,
                              const plot::PlotProgress& progress = {});

// The box of "座標データの読み込み" that refuses more than 30000 points.
plot::PlotMessage tooManyPointsMessage();
// "座標データ": "座標が登録されていません。" (nothing loaded to fit).
plot::PlotMessage noPointsToFitMessage();

// The extent of every entry with a name and both coordinates away from zero (beyond
// 1e-6), widened by 15 m on each side; nothing when no entry counts.
std::optional<plot::PlotExtent> namedPointsExtent(const std::vector<plot::PlotEntry>& entries);

// The view after "拡大" or "縮小" and a rectangle (x1, y1)-(x2, y2) in picture units, any
// corner order: the view keeps its centre and widens by the factor picture/rectangle
// (the larger of the rectangle's width over 9000 and height over 6000). A rectangle
// without width or height gives nothing (the view stays).
std::optional<plot::PlotExtent> zoomFactorWindow(const plot::PlotMap& map, int orientation, double x1, double y1,
                                                  double x2, double y2);

// A parcel label: the name, the land category (its first 13 characters) and the area cut
// down to 0.01 m² with "㎡", at the parcel's centroid.
struct ParcelLabel {
    std::string name;
    std::string category;
    std::string area;
    plot::PlotCoord at;
};
// "123.45㎡" for 123.456789: whole hundredths, never rounded up.
std::string areaLabelText(double area);
// The labels of the site's "Area.sav" (found in any case; none when it is missing).
std::vector<ParcelLabel> parcelLabels(const std::filesystem::path& siteFolder);

}  // namespace zv::replotting
