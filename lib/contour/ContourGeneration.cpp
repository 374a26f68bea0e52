/*
 * Computes contour lines from spot heights in two ways that share their last two steps.
 * gridContours estimates heights at the nodes of a square grid and works along the grid segments;
 * netContours joins each point to its nearest neighbour in each quadrant and works along those
 * edges. In both, levelCrossings interpolates where the contour levels cut a segment, and
 * linkContourPoints then chains the crossings of equal level into lines. The lines refer to the
 * crossings by number, so the point list must keep its order once it has been linked.
 */
#include "contour/ContourGeneration.h"

#include "calc/fun_Dbl_Format.h"
#include "calc/sub_Deg_Rad.h"
#include "calc/sub_Gyaku.h"
#include "calc/sub_Marume.h"
#include "contour/PointGrid.h"
#include "contour/sub_Radialobs_3ten2.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

namespace zv::contour {

namespace {

// Heights in metres closer than this count as equal; the grid also takes a node below it as having
// no height.
constexpr double kLevelTolerance = 0.0001;
// Half the side of the first, small square a grid node's height is sought in.
constexpr double kNearSquare = 10.0;

// Both callbacks are optional: one that is not set is skipped, so the calculations can report
// without asking.
void stage(const ContourProgress& progress, std::string_view caption, int64_t max)
{
    if (progress.stage)
        progress.stage(caption, max);
}

void step(const ContourProgress& progress, int64_t value)
{
    if (progress.step)
        progress.step(value);
}

// A value as it reads back from the free-format text the methods keep their work in.
double throughText(double value) { return text::Val(text::writeNumber(value)); }

// The unused points of each level, found by cell: a line looks only at the cells around
// its end, not at every point.
class LevelBuckets {
public:
    // Holds a reference to `points`, so the vector must outlive this object and stay unchanged
    // while it is in use. The lower bound on the cell size keeps cellOf from dividing by zero.
    LevelBuckets(const std::vector<LevelPoint>& points, double cell) : points_(points), cell_(std::max(cell, 1e-6))
    {
        for (size_t i = 0; i < points.size(); ++i)
            cells_[key(levelKey(points[i].level), cellOf(points[i].X), cellOf(points[i].Y))].push_back(
                static_cast<int32_t>(i));
    }

    // The nearest unused point of `level` strictly closer than `reach` to (X, Y) (the
    // lowest index on a tie), or -1.
    int32_t nearest(double level, double X, double Y, double reach, const std::vector<char>& used,
                    double& distance) const
    {
        const int64_t lk = levelKey(level);
        const int64_t cx = cellOf(X), cy = cellOf(Y);
        // Cells to search on each side so that nothing within reach is missed. linkContourPoints
        // makes the cell as wide as its reach, which gives 1 and a block of 3 by 3 cells.
        const int64_t span = static_cast<int64_t>(std::ceil(reach / cell_));
        int32_t best = -1;
        double bestDistance = 0;
        // Levels that agree within the tolerance can round to neighbouring keys: 12.50049 gives
        // 12500 and 12.50051 gives 12501. The keys on both sides are therefore searched too, and
        // the level itself is compared point by point.
        for (int64_t dl = -1; dl <= 1; ++dl)
            for (int64_t ix = cx - span; ix <= cx + span; ++ix)
                for (int64_t iy = cy - span; iy <= cy + span; ++iy) {
                    const auto it = cells_.find(key(lk + dl, ix, iy));
                    if (it == cells_.end())
                        continue;
                    for (const int32_t i : it->second) {
                        const LevelPoint& p = points_[static_cast<size_t>(i)];
                        if (used[static_cast<size_t>(i)] || std::fabs(p.level - level) >= kLevelTolerance)
                            continue;
                        const double d = calc::sub_Gyaku::Gyaku(p.X - X, p.Y - Y).S;
                        if (d >= reach)
                            continue;
                        // The index settles a tie, so the result does not depend on the order in
                        // which the cells are visited.
                        if (best < 0 || d < bestDistance || (d == bestDistance && i < best)) {
                            best = i;
                            bestDistance = d;
                        }
                    }
                }
        distance = bestDistance;
        return best;
    }

private:
    static int64_t levelKey(double level) { return std::llround(level * 1000.0); }
    int64_t cellOf(double v) const { return static_cast<int64_t>(std::floor(v / cell_)); }
    // Mixes the three numbers into one hash value, so two different cells can share a key. The
    // search allows for that: nearest compares level and distance before it accepts a point.
    static uint64_t key(int64_t level, int64_t x, int64_t y)
    {
        uint64_t h = static_cast<uint64_t>(level) * 0x9E3779B97F4A7C15ull;
        h ^= static_cast<uint64_t>(x) + 0x632BE59BD9B4E019ull + (h << 6) + (h >> 2);
        h ^= static_cast<uint64_t>(y) + 0x85EBCA77C2B2AE63ull + (h << 6) + (h >> 2);
        return h;
    }

    const std::vector<LevelPoint>& points_;
    double cell_;
    std::unordered_map<uint64_t, std::vector<int32_t>> cells_;
};

}  // namespace

void levelCrossings(const HeightPoint& low, const HeightPoint& high, double length, double interval, EdgeKind kind,
                    std::vector<LevelPoint>& out)
{
    const double hL = low.H;
    const double hU = high.H;
    // The small addition keeps a height such as 12.99999999999, short of 13 only through
    // arithmetic, from dropping to 12.
    double c = std::floor(hL + 1e-10);
    for (int i = 0; i < 10 && hL - c >= kLevelTolerance; ++i)
        c += interval;
    const double T = calc::sub_Deg_Rad::Deg_Rad(calc::sub_Gyaku::Gyaku(high.X - low.X, high.Y - low.Y).T);
    const double cosT = std::cos(T);
    const double sinT = std::sin(T);
    double X = 0, Y = 0;
    // A low end that lies on a level is itself the crossing. This case also needs no division,
    // which matters when both heights are equal.
    if (std::fabs(hL - c) < kLevelTolerance) {
        X = low.X;
        Y = low.Y;
    } else if (std::fabs(hU - c) < kLevelTolerance || c > hU) {
        // A level met only at the high end is left out here; a segment that has this point as its
        // low end puts it in.
        return;
    } else {
        const double d = text::checked((c - hL) / (hU - hL) * length);
        X = low.X + d * cosT;
        Y = low.Y + d * sinT;
    }
    out.push_back({X, Y, c});
    for (;;) {
        c += interval;
        if (std::fabs(hU - c) < kLevelTolerance || c >= hU)
            break;
        // Both forms are the same quantity with the operations in a different order. They can
        // differ in the last bits, so merging them could shift the crossings of one kind.
        const double stepLength = kind == EdgeKind::GridSegment ? text::checked(length * interval / (hU - hL))
                                                                : text::checked(interval / (hU - hL) * length);
        // Each crossing is reached from the one before it, not measured again from the low end.
        X += stepLength * cosT;
        Y += stepLength * sinT;
        out.push_back({X, Y, c});
    }
}

// Greedy chaining: the first unused point opens a line, and the nearest unused point of its level
// within reach extends it until there is none. A line grows from one end only, so the order of
// `points` decides where lines begin and how they run.
std::vector<ContourLine> linkContourPoints(const std::vector<LevelPoint>& points, LinkRule rule,
                                           const ContourProgress& progress)
{
    std::vector<ContourLine> lines;
    const LevelBuckets buckets(points, std::max(rule.reach, 0.01));
    std::vector<char> used(points.size(), 0);
    stage(progress, "SIMA_Formatデータ 作成中", static_cast<int64_t>(points.size()));
    for (size_t j = 0; j < points.size(); ++j) {
        step(progress, static_cast<int64_t>(j) + 1);
        // Levels of zero or below open no line, so their points stay in the list unlinked.
        if (used[j] || points[j].level <= kLevelTolerance)
            continue;
        ContourLine line;
        line.level = points[j].level;
        used[j] = 1;
        // Lines store point numbers counted from 1, one more than the index; writeContourList
        // subtracts it again.
        line.points.push_back(static_cast<int32_t>(j) + 1);
        double X = points[j].X, Y = points[j].Y;
        for (;;) {
            double distance = 0;
            const int32_t next = buckets.nearest(line.level, X, Y, rule.reach, used, distance);
            if (next < 0)
                break;
            // Marked before the duplicate test, because a point left unused there would be
            // returned by the next search again and again. A duplicate is used up without joining
            // the line, and the line's end stays where it was.
            used[static_cast<size_t>(next)] = 1;
            if (distance < rule.duplicate)
                continue;
            if (line.points.size() >= kLinePointCapacity)
                throw text::limitReached("1 本の等高線の点は " + std::to_string(kLinePointCapacity) + " 点まで",
                                         "標高 " + text::trimmed(calc::fun_Dbl_Format::Dbl_Format(line.level, 10, 3)) + " の線");
            line.points.push_back(next + 1);
            X = points[static_cast<size_t>(next)].X;
            Y = points[static_cast<size_t>(next)].Y;
        }
        // Chains of one or two points are dropped. Their points remain used, so no later line
        // picks them up.
        if (line.points.size() >= 3) {
            lines.push_back(std::move(line));
            // The line that brings the count to 32767 raises, so a result holds at most 32766
            // lines.
            if (lines.size() >= 32767)
                throw text::RuntimeError::of(text::err::Overflow);
        }
    }
    return lines;
}

// For positive coordinates the nodes lie inside the extent of the points: the first is the
// multiple of the spacing above the minimum, the last the one at or below the maximum. X from 103
// to 187 with spacing 10 gives nodes from 110 to 180, so 8 of them. X from 101 to 108 gives 110
// and 100, so a count of 0.
ContourGridSpec contourGridOver(const std::vector<HeightPoint>& points, double spacing)
{
    double minX = 1000000, minY = 1000000, maxX = -1000000, maxY = -1000000;
    for (const auto& p : points) {
        minX = std::min(minX, p.X);
        minY = std::min(minY, p.Y);
        maxX = std::max(maxX, p.X);
        maxY = std::max(maxY, p.Y);
    }
    const double p = spacing;
    ContourGridSpec grid;
    grid.X0 = std::floor(text::checked((p + minX) / p)) * p;
    grid.Y0 = std::floor(text::checked((p + minY) / p)) * p;
    const double X1 = std::trunc(text::checked(maxX / p)) * p;
    const double Y1 = std::trunc(text::checked(maxY / p)) * p;
    // Spot heights spread wider than the 16-bit count of nodes holds at this spacing
    // (a point far off, or a spacing far too small) are said with their extent and the
    // spacing, so that the surveyor finds the point or the setting that makes it.
    const double nX = (X1 - grid.X0) / p, nY = (Y1 - grid.Y0) / p;
    // Written as a negated test so that a NaN, for which both comparisons are false, is refused as
    // well.
    if (!(std::fabs(nX) < 32767.5 && std::fabs(nY) < 32767.5))
        throw text::RuntimeError(text::err::Overflow,
                                 text::RuntimeError::describe(text::err::Overflow) + "\n標高点の範囲 X " +
                                     text::plainNumber(minX) + " ～ " + text::plainNumber(maxX) + " m、Y " +
                                     text::plainNumber(minY) + " ～ " + text::plainNumber(maxY) + " m は間隔 " +
                                     text::plainNumber(p) +
                                     " m の格子の点数に収まりません。標高点の座標と格子の間隔を確かめてください。");
    grid.nX = text::CInt(nX) + 1;
    grid.nY = text::CInt(nY) + 1;
    return grid;
}

ContourResult gridContours(const std::vector<HeightPoint>& points, double interval, double spacing,
                           const ContourProgress& progress)
{
    const double p = spacing;
    const ContourGridSpec grid = contourGridOver(points, p);
    // An extent that holds no node can give a count below zero, which must not reach the vector
    // sizes below.
    const int32_t nX = std::max(grid.nX, 0);
    const int32_t nY = std::max(grid.nY, 0);
    if (nX == 0 && nY == 0)
        throw text::RuntimeError::of(text::err::InputPastEnd);   // not one node to read

    // Node coordinates and heights as the work file holds them. Each node is estimated
    // once: its row and its column see the same points within 30 m of it.
    std::vector<double> nodeX(static_cast<size_t>(nX)), nodeY(static_cast<size_t>(nY));
    for (int32_t k = 0; k < nX; ++k)
        nodeX[static_cast<size_t>(k)] = throughText(k * p + grid.X0);
    for (int32_t j = 0; j < nY; ++j)
        nodeY[static_cast<size_t>(j)] = throughText(j * p + grid.Y0);

    std::vector<double> px, py;
    px.reserve(points.size());
    py.reserve(points.size());
    for (const auto& q : points) {
        px.push_back(q.X);
        py.push_back(q.Y);
    }
    const PointGrid index(px, py, sub_Radialobs_3ten2::kWindowHalf / 3);
    std::vector<int32_t> found;
    std::vector<const HeightPoint*> window;
    auto nodeHeight = [&](double X, double Y) {
        // Most nodes settle on the points of a small square around them; the whole
        // window is looked at only where a sector reaches farther.
        bool settled = false;
        double h = 0;
        for (const double w : {kNearSquare, sub_Radialobs_3ten2::kWindowHalf}) {
            index.query(X - w, X + w, Y - w, Y + w, found);
            window.clear();
            for (const int32_t i : found)
                window.push_back(&points[static_cast<size_t>(i)]);
            // heightWithin tells through `settled` whether its square was enough. The full window
            // is the last one tried, so its height is taken as it comes.
            h = w < sub_Radialobs_3ten2::kWindowHalf ? sub_Radialobs_3ten2::heightWithin(window, X, Y, w, settled)
                                                     : sub_Radialobs_3ten2::heightFromWindow(window, X, Y);
            if (settled)
                break;
        }
        return throughText(calc::sub_Marume::Marume(h, 2));
    };

    // The crossings come row by row, then column by column. Rows are estimated one at a
    // time: a column's segment between two rows is interpolated as soon as both are
    // known and kept with its column, so only two rows of heights are ever held.
    ContourResult result;
    std::vector<std::vector<LevelPoint>> columns(static_cast<size_t>(nX));
    size_t total = 0;
    auto segment = [&](double X1, double Y1, double H1, double X2, double Y2, double H2,
                       std::vector<LevelPoint>& out) {
        // Equal heights have no level strictly between them and would make the interpolation
        // divide by zero; a node without a height gives nothing to interpolate.
        if (H1 < kLevelTolerance || H2 < kLevelTolerance || H1 == H2)
            return;
        const size_t before = out.size();
        // levelCrossings expects the lower end first, so a falling segment is handed over turned
        // round.
        if (H1 < H2)
            levelCrossings({X1, Y1, H1}, {X2, Y2, H2}, p, interval, EdgeKind::GridSegment, out);
        else
            levelCrossings({X2, Y2, H2}, {X1, Y1, H1}, p, interval, EdgeKind::GridSegment, out);
        // Counts row and column crossings together, because those of the columns reach
        // result.points only after the last row.
        total += out.size() - before;
        if (total > kGridCrossingCapacity)
            throw text::limitReached("方眼と等高線の交点は " + std::to_string(kGridCrossingCapacity) + " 点まで");
    };
    std::vector<double> previous(static_cast<size_t>(nX)), current(static_cast<size_t>(nX));
    stage(progress, "Ｘ軸方眼 作成中", nY);
    for (int32_t j = 0; j < nY; ++j) {
        step(progress, j + 1);
        const double Y = j * p + grid.Y0;
        // Heights are estimated at the computed node position, while the crossings below start
        // from the coordinates read back from text.
        for (int32_t k = 0; k < nX; ++k)
            current[static_cast<size_t>(k)] = nodeHeight(k * p + grid.X0, Y);
        const double y = nodeY[static_cast<size_t>(j)];
        for (int32_t k = 0; k + 1 < nX; ++k)
            segment(nodeX[static_cast<size_t>(k)], y, current[static_cast<size_t>(k)], nodeX[static_cast<size_t>(k) + 1],
                    y, current[static_cast<size_t>(k) + 1], result.points);
        if (j > 0)
            for (int32_t k = 0; k < nX; ++k)
                segment(nodeX[static_cast<size_t>(k)], nodeY[static_cast<size_t>(j) - 1], previous[static_cast<size_t>(k)],
                        nodeX[static_cast<size_t>(k)], y, current[static_cast<size_t>(k)], columns[static_cast<size_t>(k)]);
        // The row just finished becomes the near side of the next column segments. The other
        // buffer is overwritten in full on the next pass, so it needs no clearing.
        std::swap(previous, current);
    }
    stage(progress, "Ｙ軸方眼 作成中", nX);
    result.points.reserve(total);
    for (int32_t k = 0; k < nX; ++k) {
        step(progress, k + 1);
        auto& column = columns[static_cast<size_t>(k)];
        // Columns go in after all the rows, and this order counts: linking opens its lines in
        // point order. The swap that follows frees each column as soon as it has been copied.
        result.points.insert(result.points.end(), column.begin(), column.end());
        std::vector<LevelPoint>().swap(column);
    }

    // The diagonal of a grid cell, the greatest distance between two crossings on the border of
    // one cell. The extra centimetre is there because the reach itself is excluded: for spacing 10
    // it is 14.14 + 0.01. The duplicate distance 0 drops nothing, not even points at the same
    // place.
    const double R = std::sqrt(2 * p * p);
    result.lines = linkContourPoints(result.points, {R + 0.01, 0}, progress);
    return result;
}

ContourResult netContours(const std::vector<HeightPoint>& points, double interval, double range,
                          const ContourProgress& progress)
{
    const double r = range;
    const size_t n = points.size();
    std::vector<double> px, py;
    px.reserve(n);
    py.reserve(n);
    for (const auto& q : points) {
        px.push_back(q.X);
        py.push_back(q.Y);
    }
    const PointGrid index(px, py, r / 3);

    // Each point's nearest neighbour in each quadrant of its search square.
    std::vector<std::pair<int32_t, int32_t>> found;
    std::vector<int32_t> window;
    stage(progress, "辺長 検索中", static_cast<int64_t>(n));
    for (size_t i = 0; i < n; ++i) {
        step(progress, static_cast<int64_t>(i) + 1);
        const HeightPoint& p = points[i];
        index.query(p.X - r, p.X + r, p.Y - r, p.Y + r, window);
        if (window.size() > kNetWindowCapacity)
            throw text::limitReached("1 点の探索範囲の標高点は " + std::to_string(kNetWindowCapacity) + " 点まで",
                                     "探索範囲に " + std::to_string(window.size()) + " 点あります");
        // The starting value is also a limit: a neighbour 10000 m away or farther is not kept. On
        // equal distances the one met first stays.
        double best[4] = {10000.0, 10000.0, 10000.0, 10000.0};
        int32_t kept[4] = {-1, -1, -1, -1};
        for (const int32_t j : window) {
            const HeightPoint& q = points[static_cast<size_t>(j)];
            const auto g = calc::sub_Gyaku::Gyaku(q.X - p.X, q.Y - p.Y);
            // Skips the point itself, which its own square contains, and others at practically the
            // same place, from which no useful direction follows.
            if (g.S < 0.001)
                continue;
            int quadrant = -1;
            if (g.T > 0 && g.T < 90)
                quadrant = 0;
            else if (g.T > 90 && g.T < 180)
                quadrant = 1;
            else if (g.T > 180 && g.T < 270)
                quadrant = 2;
            else if (g.T > 270 && g.T < 360)
                quadrant = 3;
            // The quadrant is still -1 when the bearing lies exactly on an axis; such a neighbour
            // is not taken.
            if (quadrant >= 0 && g.S < best[quadrant]) {
                best[quadrant] = g.S;
                kept[quadrant] = j;
            }
        }
        for (const int32_t j : kept)
            if (j >= 0)
                found.emplace_back(static_cast<int32_t>(i), j);
    }

    // Each edge once: a pair found from both of its ends keeps the first finding.
    stage(progress, "辺長 整理中", static_cast<int64_t>(found.size()));
    std::vector<std::pair<int32_t, int32_t>> edges;
    std::unordered_set<uint64_t> seen;
    // The key depends on the order of the two ends. After the pair 3, 7 is stored, the finding 7,
    // 3 is recognised by asking for the key of 3, 7.
    auto pairKey = [](int32_t a, int32_t b) { return (static_cast<uint64_t>(a) << 32) | static_cast<uint32_t>(b); };
    for (size_t i = 0; i < found.size(); ++i) {
        step(progress, static_cast<int64_t>(i) + 1);
        const auto [a, b] = found[i];
        if (seen.count(pairKey(b, a)))
            continue;
        seen.insert(pairKey(a, b));
        edges.emplace_back(a, b);
    }

    stage(progress, "辺長 内挿中", static_cast<int64_t>(edges.size()));
    std::vector<LevelPoint> crossings;
    for (size_t i = 0; i < edges.size(); ++i) {
        step(progress, static_cast<int64_t>(i) + 1);
        const HeightPoint& a = points[static_cast<size_t>(edges[i].first)];
        const HeightPoint& b = points[static_cast<size_t>(edges[i].second)];
        // With equal heights b becomes the low end. At interval 1, an edge level at 12 then gives
        // one crossing, at b, and an edge level at 12.3 gives none, because the first level, 13,
        // is above it.
        const HeightPoint& low = a.H < b.H ? a : b;
        const HeightPoint& high = a.H < b.H ? b : a;
        const double D = calc::sub_Gyaku::Gyaku(high.X - low.X, high.Y - low.Y).S;
        levelCrossings(low, high, D, interval, EdgeKind::NetEdge, crossings);
        if (crossings.size() > kNetPointCapacity)
            throw text::limitReached("網と等高線の交点は " + std::to_string(kNetPointCapacity) + " 点まで");
    }

    // Ascending X, the first found first on equal X; then as the ordered work file reads back.
    stage(progress, "等高線データ 整理中", static_cast<int64_t>(crossings.size()));
    std::vector<size_t> order(crossings.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // The comparison uses the values before they go through text. Since linking starts from the
    // first unused point, lines open at their smallest X.
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t x, size_t y) { return crossings[x].X < crossings[y].X; });
    ContourResult result;
    result.points.reserve(crossings.size());
    for (size_t k = 0; k < order.size(); ++k) {
        step(progress, static_cast<int64_t>(k) + 1);
        const LevelPoint& c = crossings[order[k]];
        result.points.push_back({throughText(c.X), throughText(c.Y), throughText(c.level)});
    }

    // Edges that meet at a spot height lying on a level can each give a crossing there; the
    // duplicate distance of 0.1 m lets one of them into the line and uses up the others. The reach
    // of 10.1 m is fixed and does not follow `range`.
    result.lines = linkContourPoints(result.points, {10.0 + 0.1, 0.1}, progress);
    return result;
}

}  // namespace zv::contour
