#include "PointSearch.h"

#include "calc/fun_Dbl_Format.h"
#include "calc/sub_Gyaku.h"
#include "PointFileOps.h"
#include "site/Globals.h"
#include "site/sub_PageSokutiPrint.h"
#include "text/Cp932.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace zv::pointregistry {

using calc::fun_Dbl_Format::Dbl_Format;

std::vector<SearchPoint> readSearchTable(const std::filesystem::path& file, int32_t capacity, int32_t lastNo,
                                         const std::function<void(int32_t)>& progress)
{
    std::vector<SearchPoint> table;
    table.reserve(static_cast<size_t>(std::clamp(lastNo, 0, capacity)));
    forEachRecord(file, capacity, 1, lastNo, [&](int32_t i, const site::TrvRecord& r) {
        if (progress)
            progress(i);
        if (!r.empty())
            table.push_back({i, r.Name, r.X, r.Y, r.H, r.Code});
    });
    return table;
}

bool withinMillimetre(double a, double b) { return std::fabs(a - b) < CoordinateTolerance - CoordinateSlack; }

bool beyondMillimetre(double a, double b) { return std::fabs(a - b) > CoordinateTolerance + CoordinateSlack; }

std::vector<size_t> prefixMatches(const std::vector<SearchPoint>& table, std::string_view prefix)
{
    // Comparing the first characters of the name with a whole-character text is a byte
    // prefix test in UTF-8.
    std::vector<size_t> found;
    for (size_t j = 0; j < table.size(); ++j)
        if (std::string_view(table[j].name).starts_with(prefix))
            found.push_back(j);
    return found;
}

namespace {

[[noreturn]] void tooManyPairs()
{
    throw text::limitReached("同じ点の組は " + std::to_string(MaxPairPositions / 2) + " 組まで");
}

// Keeps each position once, at its first place in the pair list.
std::vector<size_t> firstPlaces(const std::vector<size_t>& pairs, size_t tableSize)
{
    std::vector<bool> seen(tableSize, false);
    std::vector<size_t> order;
    for (size_t p : pairs) {
        if (seen[p])
            continue;
        seen[p] = true;
        order.push_back(p);
    }
    return order;
}

}  // namespace

std::vector<size_t> equalNameMatches(const std::vector<SearchPoint>& table, const std::function<void(size_t)>& progress)
{
    // Equal names form groups; the pair list of t rising and u rising within t names each
    // group's members in rising order, the groups in the order of their first member.
    std::unordered_map<std::string_view, std::vector<size_t>> groups;
    groups.reserve(table.size());
    for (size_t t = 0; t < table.size(); ++t)
        groups[table[t].name].push_back(t);

    size_t positions = 0;
    std::vector<bool> done(table.size(), false);
    std::vector<size_t> order;
    for (size_t t = 0; t < table.size(); ++t) {
        if (progress)
            progress(t + 1);
        if (done[t])
            continue;
        const auto& members = groups[table[t].name];
        if (members.size() < 2)
            continue;
        const size_t k = members.size();
        positions += k * (k - 1);
        if (positions > MaxPairPositions)
            tooManyPairs();
        for (size_t m : members) {
            done[m] = true;
            order.push_back(m);
        }
    }
    return order;
}

namespace {

// Cells of twice the tolerance: points closer than the tolerance lie in the same or a
// neighbouring cell, whatever the rounding of the division.
constexpr double CellSize = 2 * CoordinateTolerance;
constexpr int64_t FarCell = int64_t{1} << 60;   // the cell of values no cell index can hold

int64_t cellOf(double v)
{
    const double c = std::floor(v / CellSize);
    if (!(std::fabs(c) < 1e17))
        return FarCell;   // infinite, NaN or beyond any plane coordinate: one cell for all
    return static_cast<int64_t>(c);
}

struct CellKey {
    int64_t x, y;
    bool operator==(const CellKey&) const = default;
};

struct CellHash {
    size_t operator()(const CellKey& k) const noexcept
    {
        return std::hash<int64_t>()(k.x * 1000003 + k.y);
    }
};

bool sameCoordinates(const SearchPoint& a, const SearchPoint& b)
{
    return withinMillimetre(a.X, b.X) && withinMillimetre(a.Y, b.Y);
}

}  // namespace

std::vector<size_t> equalCoordinateMatches(const std::vector<SearchPoint>& table,
                                           const std::function<void(size_t)>& progress)
{
    std::unordered_map<CellKey, std::vector<size_t>, CellHash> cells;
    cells.reserve(table.size());
    for (size_t t = 0; t < table.size(); ++t)
        cells[{cellOf(table[t].X), cellOf(table[t].Y)}].push_back(t);

    std::vector<size_t> pairs;
    std::vector<size_t> partners;
    for (size_t t = 0; t < table.size(); ++t) {
        if (progress)
            progress(t + 1);
        const int64_t cx = cellOf(table[t].X), cy = cellOf(table[t].Y);
        partners.clear();
        for (int64_t dx = -1; dx <= 1; ++dx) {
            for (int64_t dy = -1; dy <= 1; ++dy) {
                const auto it = cells.find({cx + dx, cy + dy});
                if (it == cells.end())
                    continue;
                // Each cell lists its points in rising order: skip those up to t.
                const auto& members = it->second;
                for (auto m = std::upper_bound(members.begin(), members.end(), t); m != members.end(); ++m)
                    if (sameCoordinates(table[t], table[*m]))
                        partners.push_back(*m);
            }
        }
        std::sort(partners.begin(), partners.end());
        for (size_t u : partners) {
            if (pairs.size() + 2 > MaxPairPositions)
                tooManyPairs();
            pairs.push_back(t);
            pairs.push_back(u);
        }
    }
    return firstPlaces(pairs, table.size());
}

std::string foundLine(int found) { return " ( " + std::to_string(found) + " ) 点見つかりました。"; }

namespace {

class SearchPrinter {
public:
    SearchPrinter(text::TextWriter& out, SearchMode mode, const std::string& searchText, int decimals)
        : out_(out), mode_(mode), searchText_(searchText), decimals_(decimals)
    {
    }

    void pageHeader()
    {
        site::sub_PageSokutiPrint::PageSokutiPrint(out_);
        out_.line(text::Space(44) + "座 標 フ ァ イ ル 検 索 リ ス ト");
        out_.line();
        const std::string area = rightAligned(site::gs().AreaNo, 2);
        if (mode_ == SearchMode::EqualNames) {
            out_.line(text::Space(15) + "座標系 : " + area + text::Space(51) + "検索条件 : 同一点名");
        } else {
            std::string condition;
            if (mode_ == SearchMode::NamePrefix)
                condition = "文字列[ " + searchText_ + " ]";
            else if (mode_ == SearchMode::EqualCoordinates)
                condition = "同一座標";
            out_.line(text::Space(25) + "座標系 : " + area + text::Space(41) + "検索条件 : " + condition);
        }
        out_.line();
        if (mode_ == SearchMode::EqualNames) {
            out_.line(text::Space(15) + "No" + text::Space(7) + "点 名" + text::Space(16) + "Ｘ座標" + text::Space(9) + "Ｙ座標" +
                      text::Space(8) + "標　高" + text::Space(8) + "辺長差" + text::Space(5) + "標高差");
            out_.line(text::Space(48) + "m" + text::Space(14) + "m" + text::Space(12) + "m" + "\u3000" + text::Space(3) +
                      "\u3000\u3000\u3000\u3000" + "m" + text::Space(10) + "m");
        } else {
            out_.line(text::Space(25) + "No" + text::Space(7) + "点 名" + text::Space(18) + "Ｘ座標" + text::Space(11) + "Ｙ座標" +
                      text::Space(9) + "標　高");
            out_.line(text::Space(60) + "m" + text::Space(16) + "m" + text::Space(13) + "m");
        }
        lineCount_ = 0;
    }

    // Adds a found point: its list line, and its report row with the separators or the
    // distance line before it. `first` is true for the first point of a group search.
    std::string found(const SearchPoint& point, bool first)
    {
        if (first)
            previous_ = point;
        std::string listLine = rightAligned(point.no, 6) + "|" + text::fun_Str_Format::Str_Format(point.name, 15, 0) + "|" +
                               Dbl_Format(point.X, 13, decimals_) + "|" + Dbl_Format(point.Y, 13, decimals_) + "|" +
                               Dbl_Format(point.H, 12, decimals_) + "|" + rightAligned(point.code, 2);

        switch (mode_) {
        case SearchMode::NamePrefix:
            if (lineCount_ > 41)
                newPage();
            break;
        case SearchMode::EqualNames:
            if (trimmed(point.name) == trimmed(previous_.name)) {
                const double S = calc::sub_Gyaku::Gyaku(point.X - previous_.X, point.Y - previous_.Y).S;
                const double dH = point.H - previous_.H;
                if (!first)
                    out_.line(text::Space(85) + Dbl_Format(S, 9, 3) + text::Space(2) + Dbl_Format(dH, 9, 3));
                lineCount_ += 1;
            } else {
                out_.line();
                out_.line();
                lineCount_ += 2;
                if (lineCount_ > 41)
                    newPage();
            }
            break;
        case SearchMode::EqualCoordinates:
            if (beyondMillimetre(previous_.X, point.X) && beyondMillimetre(previous_.Y, point.Y)) {
                out_.line();
                lineCount_ += 1;
                if (lineCount_ > 41)
                    newPage();
            }
            break;
        case SearchMode::None:
            break;
        }

        const std::string number = rightAligned(point.no, 6);
        const std::string name = text::fun_Str_Format::Str_Format(point.name, 15, 0);
        const std::string X = Dbl_Format(point.X, 13, decimals_);
        const std::string Y = Dbl_Format(point.Y, 13, decimals_);
        const std::string H = Dbl_Format(point.H, 12, decimals_);
        if (mode_ == SearchMode::EqualNames)
            out_.line(text::Space(11) + number + text::Space(7) + name + X + text::Space(2) + Y + text::Space(1) + H);
        else
            out_.line(text::Space(21) + number + text::Space(7) + name + text::Space(2) + X + text::Space(4) + Y + text::Space(2) + H);
        previous_ = point;
        lineCount_ += 1;
        return listLine;
    }

private:
    void newPage()
    {
        out_.line("\f");
        pageHeader();
    }

    text::TextWriter& out_;
    SearchMode mode_;
    std::string searchText_;
    int decimals_;
    int lineCount_ = 0;
    SearchPoint previous_;
};

}  // namespace

SearchResult runSearch(const std::vector<SearchPoint>& table, SearchMode mode, const std::string& searchText,
                       int decimals, text::TextWriter& report, const std::function<void(size_t)>& progress)
{
    SearchPrinter printer(report, mode, searchText, decimals);
    printer.pageHeader();

    std::vector<size_t> order;
    switch (mode) {
    case SearchMode::NamePrefix:
        order = prefixMatches(table, searchText);
        break;
    case SearchMode::EqualNames:
        order = equalNameMatches(table, progress);
        break;
    case SearchMode::EqualCoordinates:
        order = equalCoordinateMatches(table, progress);
        break;
    case SearchMode::None:
        break;
    }

    SearchResult result;
    result.listLines.reserve(order.size());
    for (size_t i = 0; i < order.size(); ++i)
        result.listLines.push_back(printer.found(table[order[i]], i == 0));
    result.found = static_cast<int>(order.size());
    return result;
}

}  // namespace zv::pointregistry
