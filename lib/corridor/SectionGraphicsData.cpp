/*
 * Turns survey result files into point tables and works out the scale and frame for drawing them.
 * readProfile loads a whole profile, while findStation looks up one cross-section, reading river
 * and sounding files in sequence and route sections from a loaded list. Both collect points
 * through addPoint and leave a bounding box in Tables, from which fit can set the Mapping that
 * frameOf needs. Apart from the constant exaggeration list nothing is kept between calls, so the
 * caller carries the station name and last sequence number. Missing files and exceeded limits
 * raise RuntimeError; a station absent from the result file only gives found = false.
 */
#include "corridor/SectionGraphicsData.h"

#include "calc/sub_Marume.h"
#include "corridor/ResultHeads.h"
#include "river/KyorihyoFile.h"
#include "river/RivsectionKekkaFile.h"
#include "route/ProfileFiles.h"
#include "route/RoadsectionResults.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace zv::corridor::section_graphics {

namespace {

// Counts lines read, not points kept: skipped sight piles and the end line count too, so code 99
// must come by the 1000th line.
constexpr int kMaxStationLines = 1000;

// Zero stands for "no value" in these tables, so anything within 0.0001 of it, of either sign,
// counts as absent.
bool has(double v) { return std::fabs(v) > 0.0001; }

// A running bounding box. It must start reversed, minimum high and maximum low, so that the first
// point taken sets both sides.
struct Extent {
    double xmin, ymin, xmax, ymax;
    void take(double x, double y)
    {
        xmin = std::min(xmin, x);
        xmax = std::max(xmax, x);
        ymin = std::min(ymin, y);
        ymax = std::max(ymax, y);
    }
    void to(Tables& t) const
    {
        t.xmin = xmin;
        t.ymin = ymin;
        t.xmax = xmax;
        t.ymax = ymax;
    }
};

// Grows the three vectors together, so that index i - 1 means the same point in each. Columns 3 to
// 10 start at 0 and are filled afterwards by the callers that use them.
void addPoint(Tables& t, double x, double y, std::string text, int16_t flag = 0)
{
    std::array<double, 10> row{};
    row[0] = x;
    row[1] = y;
    t.dXY.push_back(row);
    t.texts.push_back(std::move(text));
    t.flags.push_back(flag);
}

// Must run before addPoint: with 5000 rows held the next one raises, so the 5000th is still
// accepted. Rows the caller skips do not count.
void countRow(const Tables& t)
{
    if (t.count() >= kMaxProfileRows)
        throw text::RuntimeError(text::err::Subscript, "縦断の結果ファイルの行が " + std::to_string(kMaxProfileRows) + " 点を超えています。");
}

std::string profileName(const std::string& name) { return text::trimmed(route::characters(name, 1, 10)); }

// The box of the line panel that clears each river profile column 2 .. 10.
constexpr int kBoxOfColumn[11] = {0, 0, 7, 8, 5, 6, 4, 9, 3, 2, 1};

std::filesystem::path resultPath(const std::filesystem::path& siteFolder, Mode mode)
{
    const auto file = text::findFile(siteFolder, resultFile(mode));
    if (!file)
        throw text::RuntimeError(text::err::FileNotFound, std::string(resultFile(mode)) + " がありません。");
    return *file;
}

// A number of the file that the drawing takes as a whole number (a sounding's sequence, a
// point code): one beyond the range of an int is refused naming the line, never cast.
int wholeNumberOf(double value, std::string_view fileName, int line)
{
    // Written as a negated range test so that NaN, which fails both comparisons, is refused too. A
    // fraction within the range is cut toward zero by the cast.
    if (!(value > -2147483648.0 && value < 2147483648.0))
        throw text::badLine(fileName, static_cast<std::size_t>(line), "（整数の範囲を超える数値があります）");
    return static_cast<int>(value);
}

// The point lines of one river or sounding station, its end line (code 99) included.
void readSectionPoints(river::SectionResultReader& file, Mode mode, Tables& t)
{
    // Reads on through code 99 even for a station nobody asked for, because the next header can
    // only be read once these lines are used up.
    Extent e{10000, 10000, -10000, -10000};
    double lowest = 10000;
    int ranges = 0;
    int lines = 0;
    for (;;) {
        if (++lines > kMaxStationLines)
            throw text::RuntimeError(text::err::Subscript, "測点 [ " + t.station + " ] の点が " + std::to_string(kMaxStationLines) +
                                                   " 行を超えています。");
        const river::SectionPointLine p = file.nextPoint(t.station);
        if (p.code == "99")
            break;
        // The sounding sections leave the sight piles out of the drawing.
        if (mode == kSounding && p.code == "53")
            continue;
        addPoint(t, p.distance, p.elevation, p.code);
        // Taken after addPoint, so k is the point's number counted from 1, as Tables numbers its
        // points.
        const int k = t.count();
        // Kept as read; checked here so that the pile test below may take it as an int.
        t.dXY.back()[2] = text::Val(p.code);
        (void)wholeNumberOf(t.dXY.back()[2], resultFile(mode), p.line);
        const bool left = p.code == "1" || (mode == kSounding && p.code == "12");
        const bool right = p.code == "18" || (mode == kSounding && p.code == "52");
        // The pile elevation is stored here as read, before the loop further down lowers or raises
        // the pile point in dXY. If a pile code occurs twice, the later point wins.
        if (left) {
            t.dLP = p.elevation;
            t.nLP = k;
        }
        if (right) {
            t.dRP = p.elevation;
            t.nRP = k;
        }
        // In a river section only the stretch opened by the first code 63 counts toward the lowest
        // bed. The counter rises before the test, so the first range point is included and the
        // second is not: 63 at 2.0, then 1.5, then 63 at 1.2 gives 1.5.
        if (mode == kRiverSection) {
            if (p.code == "63") {
                if (ranges == 0)
                    t.nHata1 = k;
                else if (ranges == 1)
                    t.nHata2 = k;
                ++ranges;
            }
            if (ranges == 1)
                lowest = std::min(lowest, p.elevation);
        } else {
            lowest = std::min(lowest, p.elevation);
        }
        e.take(p.distance, p.elevation);
    }
    e.to(t);
    // A pile stands on the ground at the height of the point before it (a run of piles
    // all take the height before the run); the extents keep the heights as read.
    const int n = t.count();
    // In a sounding section the last point keeps its height as read, even when it is a pile.
    const int last = mode == kSounding ? n - 1 : n;
    // Going forward matters: each pile copies a height that may already have been replaced.
    // Heights 2.0, pile 3.0, pile 3.5 become 2.0, 2.0, 2.0. The first point has none before it and
    // is left alone.
    for (int k = 2; k <= last; ++k) {
        const int code = static_cast<int>(t.value(k, 3));
        const bool pile = code == 1 || code == 12 || code == 18 || code == 52 || (mode == kRiverSection && code == 53);
        if (pile)
            t.dXY[static_cast<size_t>(k - 1)][1] = t.value(k - 1, 2);
    }
    t.lowestBed = calc::sub_Marume::Marume(lowest, 2);
    // Without points, or without both range points in a river section, the search has no valid
    // result, so 0 replaces whatever it left, including its starting value 10000.
    if (n == 0 || (mode == kRiverSection && (t.nHata1 == 0 || t.nHata2 == 0)))
        t.lowestBed = 0;
}

// Compares the full station name from the result file, not the 13-character key, and takes the
// first matching row.
double markerHighWater(const std::filesystem::path& siteFolder, const std::string& station)
{
    for (const river::MarkerRow& r : river::readMarkerTable(siteFolder))
        if (r.name == station)
            return r.PlanHWL;
    throw text::RuntimeError(text::err::InputPastEnd, "測点 [ " + station + " ] は、距離標データにありません。");
}

StationHit findRiverStation(const std::filesystem::path& siteFolder, Mode mode, const std::string& key, int lastSeq,
                            HighWater highWater)
{
    StationHit hit;
    const bool fromMarkers = mode == kRiverSection && highWater == HighWater::MarkerTable;
    // The marker table must be there even when the station is not found.
    if (fromMarkers && !text::findFile(siteFolder, river::kMarkerTableFile))
        throw text::RuntimeError(text::err::FileNotFound, std::string(river::kMarkerTableFile) + " がありません。");
    river::SectionResultReader file(siteFolder, resultFile(mode), mode == kSounding);
    while (const std::optional<river::SectionStationHeader> h = file.nextHeader()) {
        Tables t;
        t.station = h->name;
        t.date = h->surveyDate;
        t.seq = wholeNumberOf(h->leftPileHeight, resultFile(mode), h->line);
        // The points are read before the name is compared, so that the reader stands at the next
        // header when the station is passed over. A fault in an earlier station therefore raises
        // as well.
        readSectionPoints(file, mode, t);
        if (stationKey(t.station) != key)
            continue;
        // Lets the caller step through sections that share a name: with sequences 3 and 4 under
        // one name, lastSeq 3 gives the second section and lastSeq 4 the first.
        if (mode == kSounding && t.seq == lastSeq)
            continue;
        if (fromMarkers)
            t.hwl = markerHighWater(siteFolder, t.station);
        else if (mode == kRiverSection)
            t.hwl = h->fourth;
        hit.found = true;
        hit.tables = std::move(t);
        // The matched station has been read through its end line, so this header belongs to the
        // station after it. At the end of the file next stays empty.
        if (const std::optional<river::SectionStationHeader> n = file.nextHeader())
            hit.next = n->name;
        return hit;
    }
    return hit;
}

StationHit findRouteStation(const std::filesystem::path& siteFolder, const std::string& key)
{
    StationHit hit;
    const std::optional<route::RoadsectionResults> results = route::readRoadsectionResults(siteFolder);
    if (!results)
        throw text::RuntimeError(text::err::FileNotFound, std::string(route::kRoadsectionKekkaFile) + " がありません。");
    const auto& stations = results->stations;
    for (size_t s = 0; s < stations.size(); ++s) {
        const route::RoadsectionStation& st = stations[s];
        if (stationKey(st.name) != key)
            continue;
        Tables& t = hit.tables;
        t.station = st.name;
        t.groundHeight = st.ground;
        Extent e{10000, 10000, -10000, -10000};
        for (const route::RoadsectionPoint& p : st.points) {
            addPoint(t, p.offset, p.ground, p.code);
            const int k = t.count();
            // The second value marks a pile and the offset tells which kind: offset 0 with second
            // 12.5 is the centre, offset -3.2 with second 12.5 goes into piles, and second 0 is a
            // plain ground point.
            if (!has(p.offset) && has(p.second))
                t.centre = k;
            if (has(p.offset) && has(p.second)) {
                if (static_cast<int>(t.piles.size()) >= kMaxRoutePiles)
                    throw text::RuntimeError(text::err::Subscript, "測点 [ " + st.name + " ] の杭が " +
                                                           std::to_string(kMaxRoutePiles) + " 本を超えています。");
                t.piles.push_back(k);
            }
            e.take(p.offset, p.ground);
        }
        e.to(t);
        hit.found = true;
        if (s + 1 < stations.size())
            hit.next = stations[s + 1].name;
        return hit;
    }
    return hit;
}

}  // namespace

Mode modeOf(int16_t surveyKind, int16_t viewKind)
{
    if (surveyKind == 1 && viewKind == 1)
        return kRouteProfile;
    if (surveyKind == 1 && viewKind == 2)
        return kRouteSection;
    if (surveyKind == 2 && viewKind == 1)
        return kRiverProfile;
    if (surveyKind == 2 && viewKind == 2)
        return kRiverSection;
    if (surveyKind == 1 && viewKind == 3)
        return kIndiProfile;
    if (surveyKind == 3 && viewKind == 2)
        return kSounding;
    return kNoMode;
}

bool isProfile(Mode mode) { return mode == kRouteProfile || mode == kRiverProfile || mode == kIndiProfile; }

const char* resultFile(Mode mode)
{
    switch (mode) {
    case kRouteProfile: return route::kRoadprofileKekkaFile;
    case kRouteSection: return route::kRoadsectionKekkaFile;
    case kRiverProfile: return river::kRiverProfileFile;
    case kRiverSection: return river::kSectionResultFile;
    case kIndiProfile: return route::kIndiprofileKekkaFile;
    case kSounding: return kSoundingResultFile;
    default: return "";
    }
}

const char* kindName(Mode mode)
{
    switch (mode) {
    case kRouteProfile: return "縦断";
    case kRouteSection: return "横断";
    case kRiverProfile: return "河川縦断";
    case kRiverSection: return "河川横断";
    case kIndiProfile: return "間接縦断";
    case kSounding: return "深浅測量";
    default: return "";
    }
}

Tables readProfile(const std::filesystem::path& siteFolder, Mode mode, const LineBoxes& boxes)
{
    Tables t;
    // The starting values lie beyond the 900000 limits tested at the end, which is how an extent
    // that took nothing is recognised.
    Extent e{1000000, 1000000, -1000000, -1000000};
    if (mode == kRiverProfile) {
        // Called only for its exception: a missing file raises here, before the rows are read.
        resultPath(siteFolder, mode);
        for (const river::RiverProfileRow& r : river::readRiverProfileRows(siteFolder)) {
            if (r.thalwegBlank)
                continue;
            countRow(t);
            const std::string name = profileName(r.marker);
            addPoint(t, r.thalwegAdded, 0, name, name.empty() ? 2 : 1);
            auto& row = t.dXY.back();
            for (int c = 2; c <= 10; ++c) {
                double v = r.lines[static_cast<size_t>(c - 2)];
                // Box 0 overrides the others. Without it each column follows its own box, so
                // column 2 is shown only when box 7 is ticked and column 10 only when box 1 is.
                if (!boxes[0] && !boxes[static_cast<size_t>(kBoxOfColumn[c])])
                    v = 0;
                row[static_cast<size_t>(c - 1)] = v;
                // Blank and hidden values stay out of the height range, so switching a line off
                // can narrow it.
                if (has(v))
                    e.take(r.thalwegAdded, v);
            }
            // The distance counts even when the row has no line to show, so the width covers each
            // row kept.
            e.xmin = std::min(e.xmin, r.thalwegAdded);
            e.xmax = std::max(e.xmax, r.thalwegAdded);
        }
    } else {
        const auto results = route::readProfileResults(siteFolder, resultFile(mode));
        if (!results)
            throw text::RuntimeError(text::err::FileNotFound, std::string(resultFile(mode)) + " がありません。");
        for (const route::ProfileResultRow& r : results->rows) {
            if (r.addedBlank || !has(r.ground))
                continue;
            countRow(t);
            const std::string name = profileName(r.name);
            addPoint(t, r.added, r.ground, name, name.empty() ? 2 : 1);
            e.take(r.added, r.ground);
        }
    }
    // With no line shown, ymin is still 1000000 and ymax -1000000; both become 0, and fit then
    // refuses the rectangle for having no height.
    if (e.xmin > 900000)
        e.xmin = 0;
    if (e.ymin > 900000)
        e.ymin = 0;
    if (e.xmax < -900000)
        e.xmax = 0;
    if (e.ymax < -900000)
        e.ymax = 0;
    e.to(t);
    return t;
}

// Both the asked name and the file's name must pass through here before comparison. Names that
// differ only after the 13th character give the same key, and the first in the file is found.
std::string stationKey(std::string_view name) { return route::fitCharacters(name, 13); }

std::string firstStation(const std::filesystem::path& siteFolder, Mode mode)
{
    if (mode == kRouteSection) {
        const std::optional<route::RoadsectionResults> results = route::readRoadsectionResults(siteFolder);
        if (!results)
            throw text::RuntimeError(text::err::FileNotFound, std::string(route::kRoadsectionKekkaFile) + " がありません。");
        return results->stations.empty() ? std::string() : results->stations.front().name;
    }
    river::SectionResultReader file(siteFolder, resultFile(mode), mode == kSounding);
    const std::optional<river::SectionStationHeader> h = file.nextHeader();
    return h ? h->name : std::string();
}

StationHit findStation(const std::filesystem::path& siteFolder, Mode mode, std::string_view asked, int lastSeq,
                       HighWater highWater)
{
    const std::string key = stationKey(asked);
    // Route sections use neither lastSeq nor highWater.
    if (mode == kRouteSection)
        return findRouteStation(siteFolder, key);
    return findRiverStation(siteFolder, mode, key, lastSeq, highWater);
}

const std::vector<std::string>& exaggerationItems()
{
    static const std::vector<std::string> items = [] {
        std::vector<std::string> v;
        // One-digit items have a blank after the colon and the rest do not. exaggerationOf
        // compares the whole text, so spelling and order must stay in step with it.
        for (int n = 1; n <= 20; ++n)
            v.push_back(n < 10 ? "1 ： " + std::to_string(n) : "1 ：" + std::to_string(n));
        for (int n : {30, 40, 50})
            v.push_back("1 ：" + std::to_string(n));
        return v;
    }();
    return items;
}

int exaggerationOf(std::string_view text)
{
    if (text == kExaggerationPrompt)
        return 1;
    const auto& items = exaggerationItems();
    // Positions 0 to 19 give 1 to 20; from position 20 the steps are tens, so 20 gives (20 - 17) *
    // 10 = 30 and 22 gives 50.
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i] == text)
            return i < 20 ? static_cast<int>(i) + 1 : static_cast<int>(i - 17) * 10;
    return 0;
}

double Mapping::xOf(double px) const { return cx + text::checkedDiv(px - 4500, s); }
// The sign is reversed against xOf because picture y grows downwards, and E stretches heights
// only.
double Mapping::yOf(double py) const { return cy - text::checkedDiv(py - 3000, s * E); }

bool fit(Mapping& map, int E, double xmin, double ymin, double xmax, double ymax)
{
    const double w = xmax - xmin, h = ymax - ymin;
    // The negated comparisons also refuse NaN, and nothing is written to the mapping before this
    // test has passed.
    if (E == 0 || !(w > 0) || !(h > 0) || !std::isfinite(w) || !std::isfinite(h))
        return false;
    // The tighter direction decides. For 100 m by 10 m, E = 2 gives min(74, 220) = 74, limited by
    // the width; E = 10 gives min(74, 44) = 44, limited by the height.
    map.s = std::min(7400 / w, 4400 / h / E);
    map.E = E;
    map.cx = (xmin + xmax) / 2;
    map.cy = (ymin + ymax) / 2;
    return true;
}

Frame frameOf(const Mapping& map, bool zoom)
{
    const double left = zoom ? 400 : 200, right = zoom ? 8600 : 8800;
    const double bottom = zoom ? 5400 : 5600, top = zoom ? 600 : 400;
    Frame f;
    // All four sides are rounded down, so the left and bottom move outwards and the right and top
    // inwards. With s = 74 and cx = 50, picture 200 to 8800 is -8.1 to 108.1 m, which becomes -9
    // to 108 and nx = 117.
    f.ixL = std::floor(map.xOf(left));
    f.ixR = std::floor(map.xOf(right));
    f.iyB = std::floor(map.yOf(bottom));
    f.iyT = std::floor(map.yOf(top));
    // The picture positions are worked out again from the rounded metres, so the frame sides stand
    // exactly on whole metres and not on the margins.
    f.pxL = map.px(f.ixL);
    f.pxR = map.px(f.ixR);
    f.pyB = map.py(f.iyB);
    f.pyT = map.py(f.iyT);
    const double nx = f.ixR - f.ixL, ny = f.iyT - f.iyB;
    // The ticks are counted in whole metres: a river or route longer than 32.767 km has
    // more of them than a 16-bit count holds, and is drawn all the same. Only a frame no
    // survey reaches (a count past 32 bits, from a damaged file) stops at the frame.
    if (!(nx < 2147483647.0 && ny < 2147483647.0))
        throw text::RuntimeError::of(text::err::Overflow);
    f.nx = static_cast<int>(nx);
    f.ny = static_cast<int>(ny);
    return f;
}

bool multipleOf(double v, double step)
{
    // The sign is dropped first, so -30 with step 10 passes like 30, while 25 leaves 0.5 and
    // fails. The step must not be 0.
    const double q = std::fabs(v) / step;
    return q - std::floor(q) < 0.000001;
}

std::vector<std::array<double, 4>> waterLines(const Tables& t)
{
    std::vector<std::array<double, 4>> lines;
    std::optional<std::array<double, 2>> first;
    for (int i = 1; i <= t.count(); ++i) {
        // Column 3 holds a point code only in river and sounding sections; in a river profile it
        // is one of the drawn lines, so those tables do not belong here.
        if (t.value(i, 3) != 16)
            continue;
        if (!first) {
            first = std::array<double, 2>{t.x(i), t.value(i, 2)};
        } else {
            lines.push_back({(*first)[0], (*first)[1], t.x(i), t.value(i, 2)});
            // Clearing the held point makes the next one start a new pair: three points of code 16
            // give one line, and the third is dropped.
            first.reset();
        }
    }
    return lines;
}

}  // namespace zv::corridor::section_graphics
