/*
 * Builds the pages of the record book in memory and then writes them to disk with their page list.
 * WriteRecordBook reads and counts the site files, MakeRecordBook hands them to a BookMaker, and
 * that splits the records into runs of one station and prints each run in blocks of up to four
 * directions. Names are matched by key() throughout, and a sighting from A to B finds its opposite
 * through an index on the pair B, A. The printing steps share the Direction objects of a station,
 * and the vertical block has to run before the distance block because it leaves a flag there.
 */
#include "control/books/bas_T_Kibo.h"

#include "calc/fun_Dbl_Format.h"
#include "calc/sub_Hr.h"
#include "calc/sub_Str_Hms.h"
#include "calc/sub_Str_Koudo.h"
#include "control/files/CountLimits.h"
#include "control/files/KnownPointData.h"
#include "control/files/KnownPointFiles.h"
#include "control/files/PointNames.h"
#include "control/files/RecordBookFiles.h"
#include "site/Globals.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <set>

namespace zv::control::bas_T_Kibo {

namespace {

// Threshold below which a value counts as zero: a slope distance under it is taken as not
// measured, and a correction or reduced height under it is not printed.
constexpr double e = 0.000001;

// Names are compared as their 10 columns, text::Space at either end not counting.
std::string key(const std::string& s) { return Name10(text::trimmed(s)); }
std::string num(double v, int width, int decimals) { return calc::fun_Dbl_Format::Dbl_Format(v, width, decimals); }
// The records hold angles in a packed form, so each one goes through Hr before it is added,
// subtracted or compared. Everything in Direction is already converted.
double degrees(double packed) { return calc::sub_Hr::Hr(packed).degrees; }
std::string hms(double deg) { return calc::sub_Str_Hms::Str_Hms(deg); }
std::string koudo(double deg) { return calc::sub_Str_Koudo::Str_Koudo(deg); }

// A cell that marks "no correction": 7 text::Space and a full-width backslash.
const std::string kNone = text::Space(7) + "＼";
const std::string kRelation = "B ＝ P ＝ C";
const std::string kEccentricRelation = "B ＝ P ≠ C";
// Takes 11 columns in code page 932, as the two relations above do, so the text that follows on
// the same line keeps its column whichever of the three is chosen.
const std::string kNoRelation = "  　   　  ";

// One direction of the station being printed, angles in decimal degrees.
struct Direction {
    // Points into the records of the BookInputs, as opposite does; both stay valid only while that
    // vector is left unchanged.
    const ReducedObservation* rec = nullptr;
    const ReducedObservation* opposite = nullptr;  // the sighted point's record back, if any
    double h = 0, es = 0, et = 0;                   // horizontal angle and eccentric corrections
    double alpha1 = 0, corrected1 = 0;              // α'1 and α1
    double alpha2 = 0, corrected2 = 0;              // α'2 and α2 of the opposite observation
    bool hasDistance = false;
    // Set by the mark "*". The direction still gets its column, but the zero reduction, the
    // corrected angle and the plane distance are not applied to it.
    bool excluded = false;
    bool knownPair = false;
    // Written by printVertical when it prints a mean of α'1 and α'2, and read by printDistance,
    // which then leaves the corrected angles out.
    bool meanGiven = false;
};

// A row: its label, then the cells separated by `gap` text::Space.
std::string row(const std::string& label, const std::vector<std::string>& cells, int gap) {
    // The gap goes between cells only. Cell width plus gap makes 18 columns in nearly every row
    // (10 + 8, 9 + 9 or 16 + 2), which keeps the four directions under each other. Changing a
    // cell's width means changing its gap, and the blank that replaces it, by the same amount.
    std::string line = label;
    for (size_t k = 0; k < cells.size(); ++k) {
        if (k > 0) line += text::Space(gap);
        line += cells[k];
    }
    return line;
}

std::string label(int lead, const std::string& text, int trail) { return text::Space(lead) + text + text::Space(trail); }

// Good for one book: it keeps a reference to the inputs, which must outlive it, and make() moves
// the finished book out.
class BookMaker {
public:
    // Both lookups are prepared here, so that the printing can ask for a known point or an
    // opposite sighting without searching the records again.
    BookMaker(const BookInputs& in, int firstPage) : in_(in), page_(firstPage) {
        for (const auto& k : in.knownPoints) known_.insert(key(k));
        for (size_t i = 0; i < in.records.size(); ++i) {
            const auto& r = in.records[i];
            // With several records of the same station and sighted point the first one is kept,
            // and it serves as the opposite of every sighting in the other direction.
            opposite_.try_emplace({key(r.StationName), key(r.SightedName)}, &r);
        }
    }

    Book make() {
        book_.lines.emplace_back();
        for (const auto& [first, count] : stationRuns()) printStation(first, count);
        // page_ has been advanced once per printed page, so it now holds the number after the last
        // one: a book of three pages starting at 1 gives 4.
        book_.nextPage = page_;
        return std::move(book_);
    }

private:
    // The runs of consecutive records of one station, in book order.
    std::vector<std::pair<size_t, size_t>> stationRuns() const {
        // Each run is a start index and a length of at least 1. Only neighbouring records are
        // joined: stations A, A, B, A give (0,2), (2,1) and (3,1), so A is printed as two separate
        // blocks.
        std::vector<std::pair<size_t, size_t>> runs;
        const auto& r = in_.records;
        for (size_t i = 0; i < r.size();) {
            size_t j = i + 1;
            while (j < r.size() && key(r[j].StationName) == key(r[i].StationName)) ++j;
            runs.emplace_back(i, j - i);
            i = j;
        }
        if (in_.order == HandbookOrder) return runs;
        std::vector<std::pair<size_t, size_t>> ordered;
        // The names lead here: a name without records adds nothing, a name with several runs
        // brings them in record order, a name given twice prints its runs twice, and a run whose
        // station is not named stays out of the book.
        for (const auto& name : in_.orderNames)
            for (const auto& run : runs)
                if (key(r[run.first].StationName) == key(name)) ordered.push_back(run);
        return ordered;
    }

    bool isKnown(const std::string& name) const { return known_.count(key(name)) > 0; }

    // Needs count to be at least 1, since the first direction supplies the zero reduction;
    // stationRuns gives no empty run. All directions are collected before a page is printed,
    // because the relations in the station block depend on the whole station.
    void printStation(size_t first, size_t count) {
        const ReducedObservation& head = in_.records[first];
        std::vector<Direction> dirs;
        double eccentricSum = 0, distanceSum = 0;
        for (size_t i = first; i < first + count; ++i) {
            const ReducedObservation& r = in_.records[i];
            Direction d;
            d.rec = &r;
            d.h = degrees(r.HorizontalAngle);
            d.es = degrees(r.StationEccentricCorrection);
            d.et = degrees(r.SightedEccentricCorrection);
            d.alpha1 = degrees(r.VerticalAngle);
            d.corrected1 = degrees(r.HeightVerticalAngle);
            d.hasDistance = r.SlopeDistance >= e;
            d.excluded = r.Mark == "*";
            d.knownPair = isKnown(r.StationName) && isKnown(r.SightedName);
            // The pair is looked up in reverse: for a sighting from A to B this finds the record
            // made at B towards A. Without one, opposite stays null and the cells that need it are
            // left blank.
            if (auto it = opposite_.find({key(r.SightedName), key(r.StationName)}); it != opposite_.end()) {
                d.opposite = it->second;
                d.alpha2 = degrees(d.opposite->VerticalAngle);
                d.corrected2 = degrees(d.opposite->HeightVerticalAngle);
            }
            // Absolute values are added so that corrections of opposite sign, such as +0.002 and
            // -0.002, do not cancel and hide the eccentricity.
            eccentricSum += std::abs(d.es);
            distanceSum += r.SlopeDistance;
            dirs.push_back(d);
        }
        // The zero-direction reduction of the station: its first direction reads zero.
        const double z = -(dirs.front().et + dirs.front().es);
        // The limit of 0.0001 degree is 0.36 second, applied to the sum over all directions and
        // not to each one. Only the station corrections count here; those of the sighted points do
        // not.
        const std::string relation = eccentricSum > 0.0001 ? kEccentricRelation : kRelation;
        // One direction alone forms no horizontal angle, so there is no relation to state. The
        // distance relation is blanked in the same way when nothing was measured.
        const std::string hRelation = dirs.size() == 1 ? kNoRelation : relation;
        const std::string dRelation = distanceSum < 0.0001 ? kNoRelation : relation;
        const bool known = isKnown(head.StationName);

        // Entered before page_ is advanced and outside the page loop, so a run has one entry with
        // its first page, however many pages follow.
        book_.pageList.push_back(pageListLine(page_, Name10(head.StationName)));
        // Nine directions give three pages with 4, 4 and 1 columns, each page repeating the
        // station block.
        for (size_t at = 0; at < dirs.size(); at += kColumnsPerPage) {
            std::vector<Direction*> cols;
            // Pointers, not copies: the flag set while printing the vertical block must reach the
            // distance block. They stay valid because dirs no longer grows.
            for (size_t k = at; k < dirs.size() && k < at + kColumnsPerPage; ++k) cols.push_back(&dirs[k]);
            auto& out = book_.lines;
            char pageText[16];
            std::snprintf(pageText, sizeof pageText, "%4d", page_++);
            out.push_back(text::Space(100) + "Page" + pageText);
            out.push_back(text::Space(50) + "基準点測量  観測記簿" + text::Space(28) + (in_.areaNo != 0 ? "世界測地系" : ""));
            out.push_back(text::Space(21) + Name10(head.StationName) + " 測点" + text::Space(66) + "m");
            // X and Y are printed only for a known station, while the height below is printed for
            // every station.
            out.push_back(text::Space(89) + "Ｘ =" + (known ? num(head.StationX, 13, 3) : ""));
            out.push_back(label(16, "水平角に関する偏心 :", 3) + hRelation + text::Space(39) + "Ｙ =" +
                          (known ? num(head.StationY, 13, 3) : ""));
            out.push_back(label(16, "高低角に関する偏心 :", 3) + relation + text::Space(39) + "Ｈ =" + num(head.StationH, 13, 3));
            out.push_back(label(16, "距  離に関する偏心 :", 3) + dRelation + text::Space(33) + "ｼﾞｵｲﾄﾞ高 =" +
                          (std::abs(head.StationGeoidHeight) < 0.0001 ? "" : num(head.StationGeoidHeight, 13, 3)));
            out.push_back(text::Space(79) + "平均ｼﾞｵｲﾄﾞ高 =" + (in_.areaNo == 0 ? "" : num(in_.meanGeoidHeight, 13, 3)));
            out.push_back(text::Space(79) + "平均縮尺係数 =" + num(in_.meanScaleFactor, 13, 6));
            out.emplace_back();
            printNames(cols);
            out.emplace_back();
            printEccentric(cols);
            // Gets the number of directions of the station, not of this page. A fifth direction
            // standing alone on the second page is therefore still reduced, with the z taken from
            // the first page's first direction.
            printHorizontal(cols, z, dirs.size());
            // Has to come before printDistance, which reads the meanGiven flags set here.
            printVertical(cols);
            printDistance(cols);
            // The form feed is a line of its own and closes every page, the last one included.
            out.push_back("\f");
        }
    }

    void printNames(const std::vector<Direction*>& cols) {
        std::vector<std::string> cells;
        for (auto* d : cols) cells.push_back(Name10(d->rec->SightedName));
        book_.lines.push_back(row(label(16, "測 点 名", 14), cells, 8));
    }

    void printEccentric(const std::vector<Direction*>& cols) {
        std::string line = label(19, "（偏心距離）", 6);
        for (auto* d : cols) {
            // The first listed line whose name matches the sighted point is taken; the station
            // being printed plays no part in the match.
            const EccentricDistance* listed = nullptr;
            for (const auto& x : in_.eccentric)
                if (key(x.observation) == key(d->rec->SightedName)) {
                    listed = &x;
                    break;
                }
            // Both forms are 12 columns wide, and the 6 blanks behind them bring the column to the
            // usual 18.
            line += listed ? "P≠C(" + num(listed->e, 6, 3) + ")" + text::Space(6) : "P＝C( ---- )" + text::Space(6);
        }
        book_.lines.push_back(line);
    }

    template <class F>
    std::vector<std::string> cells(const std::vector<Direction*>& cols, F cell) {
        std::vector<std::string> out;
        // The cell function receives the Direction itself and may change it; the mean row relies
        // on this.
        for (auto* d : cols) out.push_back(cell(*d));
        return out;
    }

    void printHorizontal(const std::vector<Direction*>& cols, double z, size_t n) {
        auto& out = book_.lines;
        out.emplace_back();
        out.push_back(text::Space(44) + "水      平      角");
        out.emplace_back();
        out.push_back(AngleUnitRow(static_cast<int>(cols.size())));
        if (n == 1) {
            // A single direction has nothing to reduce: the labels stand alone.
            out.push_back(label(16, "平    均    値", 8));
            out.push_back(label(16, "観 測 の 偏 心", 9));
            out.push_back(label(16, "目 標 の 偏 心", 9));
            out.push_back(label(16, "帰    零    数", 9));
            out.push_back(label(16, "中心 の 観測角", 8));
            return;
        }
        // Shows the "no correction" mark in place of a zero angle. Cells of both kinds must have
        // the same width for the row to stay aligned.
        auto correction = [](double v) { return std::abs(v) < e ? kNone : koudo(v); };
        out.push_back(row(label(16, "平    均    値", 8), cells(cols, [](const Direction& d) { return hms(d.h); }), 8));
        out.push_back(row(label(16, "観 測 の 偏 心", 9), cells(cols, [&](const Direction& d) { return correction(d.es); }), 9));
        out.push_back(row(label(16, "目 標 の 偏 心", 9), cells(cols, [&](const Direction& d) { return correction(d.et); }), 9));
        out.push_back(row(label(16, "帰    零    数", 9),
                          cells(cols, [&](const Direction& d) { return d.excluded ? kNone : correction(z); }), 9));
        // The reduced angle is h + es + et + z. With h = 0, es = 0.002 and et = 0.001 in the first
        // direction, z is -0.003 and the sum is 0; the same z then shifts the others. An excluded
        // direction shows its h unchanged.
        out.push_back(row(label(16, "中心 の 観測角", 8),
                          cells(cols, [&](const Direction& d) { return hms(d.excluded ? d.h : d.h + d.es + d.et + z); }), 8));
    }

    void printVertical(const std::vector<Direction*>& cols) {
        auto& out = book_.lines;
        const std::string empty10 = text::Space(10), empty9 = text::Space(9), empty16 = text::Space(16);
        // The reduced height in parentheses takes 9 columns, or 9 blanks when it is zero or its
        // observation is excluded, so the plain height behind it never moves.
        auto paren = [&](double v, bool dropped) { return std::abs(v) < e || dropped ? empty9 : "(" + num(v, 7, 3) + ")"; };
        // Cells that quote the other end need a record from there, and they are shown only where
        // this direction also has a distance.
        auto twoWay = [](const Direction& d) { return d.hasDistance && d.opposite; };
        out.emplace_back();
        out.push_back(text::Space(44) + "高      低      角");
        out.emplace_back();
        out.push_back(MetreUnitRow(static_cast<int>(cols.size())));
        // The height of the sighted point is taken from the opposite record, where that point is
        // the station.
        out.push_back(row(label(16, "標          高", 8),
                          cells(cols, [&](const Direction& d) { return twoWay(d) ? num(d.opposite->StationH, 10, 3) : empty10; }), 8));
        out.push_back(row(label(16, "器  械  高  i1", 2), cells(cols, [&](const Direction& d) {
                              if (d.knownPair) return empty16;
                              return paren(d.rec->ReducedInstrumentHeight, d.excluded) + num(d.rec->InstrumentHeight, 7, 3);
                          }),
                          2));
        out.push_back(row(label(20, "〃      i2", 8), cells(cols, [&](const Direction& d) {
                              return twoWay(d) ? num(d.opposite->InstrumentHeight, 10, 3) : empty10;
                          }),
                          8));
        // f1 is the target over this station, which was sighted from the other end. It therefore
        // comes from the opposite record, and that record's own mark decides whether the reduced
        // height is dropped.
        out.push_back(row(label(16, "目  標  高  f1", 2), cells(cols, [&](const Direction& d) {
                              if (d.knownPair || !d.opposite) return empty16;
                              return paren(d.opposite->ReducedTargetHeight, d.opposite->Mark == "*") +
                                     num(d.opposite->TargetHeight, 7, 3);
                          }),
                          2));
        // f2 is the target this station sighted, so its own record is enough and no opposite is
        // needed.
        out.push_back(row(label(20, "〃      f2", 8), cells(cols, [&](const Direction& d) {
                              return d.hasDistance ? num(d.rec->TargetHeight, 10, 3) : empty10;
                          }),
                          8));
        out.push_back(AngleUnitRow(static_cast<int>(cols.size())));
        out.push_back(row(label(16, "高 低 角  α'1", 9),
                          cells(cols, [&](const Direction& d) { return d.knownPair ? empty9 : koudo(d.alpha1); }), 9));
        out.push_back(row(label(19, "〃     α'2", 9),
                          cells(cols, [&](const Direction& d) { return twoWay(d) ? koudo(d.alpha2) : empty9; }), 9));
        // The comparison is exact: heights of 1.500 and 1.501 give no mean, and the distance block
        // then shows the corrected angles for that direction instead.
        out.push_back(row(label(17, "平        均", 10), cells(cols, [&](Direction& d) {
                              if (!twoWay(d)) return empty9;
                              // The mean needs the same heights at both ends: the target over
                              // the station and the instrument over the sighted point.
                              if (d.opposite->TargetHeight != d.rec->InstrumentHeight ||
                                  d.opposite->InstrumentHeight != d.rec->TargetHeight)
                                  return empty9;
                              d.meanGiven = true;
                              // The angle back has the opposite sign, so the mean is half the
                              // difference: 2.0 and -2.1 degrees give 2.05.
                              return koudo((d.alpha1 - d.alpha2) * 0.5);
                          }),
                          9));
    }

    // Relies on meanGiven as printVertical left it for the same columns. Directions without a
    // distance get blanks throughout.
    void printDistance(const std::vector<Direction*>& cols) {
        auto& out = book_.lines;
        const std::string empty10 = text::Space(10), empty9 = text::Space(9);
        // The corrections serve to bring angles of unequal heights together, so they are printed
        // only where the vertical block gave no mean.
        auto needsCorrected = [](const Direction& d) { return d.hasDistance && !d.meanGiven; };
        auto both = [&](const Direction& d) { return needsCorrected(d) && d.opposite; };
        auto metres = [&](const Direction& d, double v) { return d.hasDistance ? num(v, 10, 3) : empty10; };
        out.emplace_back();
        out.push_back(text::Space(44) + "距              離");
        out.emplace_back();
        out.push_back(MetreUnitRow(static_cast<int>(cols.size())));
        out.push_back(row(label(16, "器  械  高   g", 8),
                          cells(cols, [&](const Direction& d) { return metres(d, d.rec->InstrumentHeight); }), 8));
        out.push_back(row(label(16, "反 射 鏡 高  m", 8),
                          cells(cols, [&](const Direction& d) { return metres(d, d.rec->TargetHeight); }), 8));
        out.push_back(AngleUnitRow(static_cast<int>(cols.size())));
        // dα1 stands where dα2 stands below it: the correction that turns α'1 into α1.
        out.push_back(row(label(16, "補 正 数  dα1", 9), cells(cols, [&](const Direction& d) {
                              return needsCorrected(d) ? koudo(d.corrected1 - d.alpha1) + " " : empty10;
                          }),
                          8));
        // The cell is one column wider than an angle and the gap one narrower, which keeps the
        // spacing of 18 columns.
        out.push_back(row(label(19, "〃     dα2", 9), cells(cols, [&](const Direction& d) {
                              return both(d) ? koudo(d.corrected2 - d.alpha2) + " " : empty10;
                          }),
                          8));
        out.emplace_back();
        out.push_back(row(label(16, "α'1+dα1= α1", 9),
                          cells(cols, [&](const Direction& d) { return needsCorrected(d) ? koudo(d.corrected1) : empty9; }), 9));
        out.push_back(row(label(16, "α'2+dα2= α2", 9),
                          cells(cols, [&](const Direction& d) { return both(d) ? koudo(d.corrected2) : empty9; }), 9));
        // The label shows a sum, but the code subtracts because α2 is seen from the other end: 1.5
        // and -1.3 degrees give 1.4.
        out.push_back(row(label(16, "(α1+α2) / 2", 10), cells(cols, [&](const Direction& d) {
                              return both(d) ? koudo((d.corrected1 - d.corrected2) * 0.5) : empty9;
                          }),
                          9));
        out.push_back(MetreUnitRow(static_cast<int>(cols.size())));
        out.push_back(row(label(16, "測 定 距 離  D", 8),
                          cells(cols, [&](const Direction& d) { return metres(d, d.rec->SlopeDistance); }), 8));
        out.push_back(row(label(14, "基準面上の距離 S", 8),
                          cells(cols, [&](const Direction& d) { return metres(d, d.rec->EllipsoidDistance); }), 8));
        // A row without a label beneath S, filled only where the record holds both a slope
        // distance and a reduced distance.
        out.push_back(row(text::Space(38), cells(cols, [&](const Direction& d) {
                              return d.rec->SlopeDistance > e && d.rec->ReducedDistance > e ? num(d.rec->ReducedDistance, 10, 3)
                                                                                             : empty10;
                          }),
                          8));
        out.push_back(row(label(16, "座標上の距離 s", 8), cells(cols, [&](const Direction& d) {
                              return d.excluded ? empty10 : metres(d, d.rec->PlaneDistance);
                          }),
                          8));
    }

    // A reference, not a copy: opposite_ and the Direction objects point into its records.
    const BookInputs& in_;
    // Number of the next page to print; it is advanced where the page heading is written.
    int page_;
    Book book_;
    std::set<std::string> known_;
    // Keyed by station and sighted point, in that order.
    std::map<std::pair<std::string, std::string>, const ReducedObservation*> opposite_;
};

}  // namespace

// Three full-width signs with two blanks take 8 columns, and 10 blanks bring the next group 18
// columns on. In MetreUnitRow 1 + 17 does the same.
std::string AngleUnitRow(int columns) {
    if (columns < 1 || columns > 4) return {};
    std::string line = text::Space(42);
    for (int k = 0; k < columns; ++k) line += (k > 0 ? text::Space(10) : "") + "° ′ ″";
    return line;
}

std::string MetreUnitRow(int columns) {
    if (columns < 1 || columns > 4) return {};
    std::string line = text::Space(44);
    for (int k = 0; k < columns; ++k) line += (k > 0 ? text::Space(17) : "") + "m";
    return line;
}

Book MakeRecordBook(const BookInputs& in, int firstPage) { return BookMaker(in, firstPage).make(); }

// Every input is read and the whole book made before the first write, so an error on the way
// leaves the existing files as they were.
void WriteRecordBook(const std::filesystem::path& siteFolder, OrderMode order) {
    auto& g = site::gs();
    g.AbortFlag = 0;
    g.PageNo = 1;
    try {
        BookInputs in;
        in.order = order;
        // An absent file leaves the records empty. The book then holds its single leading blank
        // line and the page list nothing.
        if (text::findFile(siteFolder, kReducedObservationFile)) in.records = readReducedObservations(siteFolder);
        requireCount(in.records.size(), kMaxRecords, reducedRecords(), "件");
        if (order == SpecifiedOrder) in.orderNames = readOrderData(siteFolder);
        const KnownPointDataFile known = readKnownPointDataFile(siteFolder);
        requireCount(known.rows.size(), kMaxKnownPoints, knownPoints(), "点");
        for (const auto& r : known.rows) in.knownPoints.push_back(r.name);
        in.meanScaleFactor = known.meanScaleFactor;
        in.areaNo = known.areaNo;
        g.AreaNo = static_cast<int16_t>(known.areaNo);
        in.meanGeoidHeight = ReadKnownPointGeoid(text::sitePath(siteFolder, kMeanGeoidFile));
        // Tested here so that a missing file stops the run instead of passing for a site without
        // eccentric distances.
        if (!text::findFile(siteFolder, kEccentricDistanceFile)) throw text::fileNotFound(kEccentricDistanceFile);
        in.eccentric = readEccentricDistances(siteFolder);
        requireCount(in.eccentric.size(), kMaxEccentricLines, eccentricDistances(), "行");

        const Book book = MakeRecordBook(in, 1);
        // The page list goes with its book: the contents pages never show the pages of
        // another book than the one beside them.
        text::atomicWriteAll({{text::sitePath(siteFolder, kBookFile), text::linesBytes(book.lines)},
                              {text::sitePath(siteFolder, kRecordBookPageList), text::linesBytes(book.pageList)}});
        // Reached only after both files are written; after an error PageNo keeps the 1 set above.
        // In handbook order each page holds at least one record, so 29999 records lead to 30000 at
        // most, which fits 16 bits.
        g.PageNo = static_cast<int16_t>(book.nextPage);
    } catch (const text::RuntimeError&) {
        // The flag tells later steps that read gs() of the failure, while the rethrown error
        // carries the reason to the caller.
        g.AbortFlag = 1;
        throw;
    }
}

}  // namespace zv::control::bas_T_Kibo
