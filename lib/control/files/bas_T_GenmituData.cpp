/*
 * Writes the sectioned text file of the rigorous net calculation, either whole from the site's
 * other files or piece by piece from typed rows, and reads it back. WriteRigorousData collects its
 * lines in memory and stores them at the end. In the entry part one line counter runs through
 * headLines, sectionLines and endLines in that order, and appendLines adds the lines to the file.
 * The banner texts tie both writers to readRigorousData, which learns from them what the following
 * rows are, so a changed banner must change in both parts.
 */
#include "control/files/bas_T_GenmituData.h"

#include "calc/FittedNumber.h"
#include "calc/fun_Dbl_Format.h"
#include "calc/fun_Dbl_Format2.h"
#include "calc/sub_Hms.h"
#include "calc/sub_Hr.h"
#include "control/files/CountLimits.h"
#include "control/files/EccentricFiles.h"
#include "control/files/HorizontalCheckFiles.h"
#include "control/files/KnownPointData.h"
#include "control/files/PointNames.h"
#include "control/files/ReducedObservations.h"
#include "site/Globals.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace zv::control::bas_T_GenmituData {

namespace {

constexpr int kMaxRecords = 30000;
constexpr int kMaxKnownPoints = 100;
constexpr int kMaxEccentricHeights = 100;

const char* const kKnownBanner = "-----[ 既知点データ ]";
const char* const kNewBanner = "-----[ 新点データ ]";
const char* const kDistanceBanner = "-----[ 測距データ ]";
const char* const kFixedBanner = "-----[ 固定データ ]";
const char* const kAngleBanner = "-----[ 測角データ ]";
const char* const kHeightBanner = "-----[ 高低データ ]";

std::string name11(const std::string& s) { return " " + TrimmedName10(s); }
std::string F2(double v, int w, int d) { return calc::fun_Dbl_Format2::Dbl_Format2(v, w, d); }
// Whose a number is, when its column cannot hold it (calc::fittedNumber refuses it rather
// than cut it to other digits).
std::string rigorousPoint(const std::string& name) { return "点「" + text::trimmed(name) + "」"; }
std::string rigorousLine(const std::string& from, const std::string& to) {
    return "点「" + text::trimmed(from) + "」から「" + text::trimmed(to) + "」";
}
bool inUse(const ReducedObservation& r) { return r.Mark != "*"; }

// Holds the output in memory and counts its numbered lines. free() does not advance the number, so
// after the two heading lines the first numbered line is still 1. Nothing reaches the disk until
// all() is passed to the write.
class Lines {
public:
    // The next numbered line: its number and the rest.
    void numbered(const std::string& rest) { lines_.push_back(text::padLeft(std::to_string(next_++), 5) + rest); }
    void free(const std::string& line) { lines_.push_back(line); }
    const std::vector<std::string>& all() const { return lines_; }

private:
    std::vector<std::string> lines_;
    int next_ = 1;
};

}  // namespace

// Reads and checks its inputs first, then builds the sections in file order. A failed read, a
// count past its limit or a number too wide for its column throws before the write at the end, so
// the existing file stays as it was. g.AreaNo is set as soon as the known points pass their check
// and keeps that value even if a later step throws.
void WriteRigorousData(const std::filesystem::path& siteFolder, const Accuracies& acc, const FixedDirection& fixed) {
    auto& g = site::gs();
    // The coordinate system comes from the known-point file before it is written.
    const KnownPointDataFile known = readKnownPointDataFile(siteFolder);
    if (static_cast<int>(known.rows.size()) > kMaxKnownPoints)
        throw text::limitReached("既知点は " + std::to_string(kMaxKnownPoints) + " 点まで",
                                 "既知点データに " + std::to_string(known.rows.size()) + " 点あります");
    g.AreaNo = static_cast<int16_t>(known.areaNo);
    const std::vector<ReducedObservation> records = readReducedObservations(siteFolder);
    requireCount(records.size(), kMaxRecords, reducedRecords(), "件");
    const std::vector<EccentricHeight> eccentric = readEccentricHeights(siteFolder);
    requireCount(eccentric.size(), kMaxEccentricHeights, eccentricHeights(), "点");
    const std::vector<std::string> computed = readComputedNewPoints(siteFolder);

    const size_t N = records.size();
    std::vector<std::string> station(N), sighted(N);
    for (size_t i = 0; i < N; ++i) {
        station[i] = TrimmedName10(records[i].StationName);
        sighted[i] = TrimmedName10(records[i].SightedName);
    }
    std::set<std::string> knownNames;
    for (const auto& k : known.rows) knownNames.insert(TrimmedName10(k.name));
    auto isKnown = [&](const std::string& n) { return knownNames.count(n) != 0; };

    Lines out;
    out.free("                    ※※  厳密網データ作成  ※※           [ GenmituData.dat ]");
    out.free("作業名 ： " + g.WorkName);
    out.numbered(",");
    out.numbered("," + text::padLeft(std::to_string(g.AreaNo), 6) + "," + calc::fun_Dbl_Format::Dbl_Format(acc.mt, 6, 2) +
                 "," + calc::fun_Dbl_Format::Dbl_Format(acc.ms, 6, 2) + "," +
                 calc::fun_Dbl_Format::Dbl_Format(acc.gamma, 6, 2) + ",");
    out.numbered("," + text::Space(64) + kKnownBanner);
    // The second name field stays blank, which puts X, Y and height at items 3 to 5, where the
    // reader takes them.
    for (const auto& k : known.rows)
        out.numbered("," + name11(k.name) + ",           ," +
                     calc::fittedNumber(k.X, 14, 3, rigorousPoint(k.name), "Ｘ座標") + "," +
                     calc::fittedNumber(k.Y, 14, 3, rigorousPoint(k.name), "Ｙ座標") + "," +
                     calc::fittedNumber(k.H, 9, 3, rigorousPoint(k.name), "標高") + ",");

    // New points in the order of the computed list, each once, from its first record in use.
    out.numbered(std::string(",           ,           ,              ,              ,         ,") + kNewBanner);
    std::set<std::string> written;
    for (const auto& name : computed) {
        if (name == "**") continue;
        const std::string n = TrimmedName10(name);
        if (isKnown(n) || written.count(n)) continue;
        // The search passes over excluded records to the first one in use; a computed name without
        // such a record gets no row.
        for (size_t i = 0; i < N; ++i) {
            if (station[i] != n || !inUse(records[i])) continue;
            double H = records[i].StationH;
            for (const auto& e : eccentric)
                if (TrimmedName10(e.observation) == n) {
                    H = e.H;
                    break;
                }
            out.numbered("," + name11(name) + ",           ," +
                         calc::fittedNumber(records[i].StationX, 14, 3, rigorousPoint(name), "Ｘ座標") + "," +
                         calc::fittedNumber(records[i].StationY, 14, 3, rigorousPoint(name), "Ｙ座標") + "," +
                         calc::fittedNumber(H, 9, 3, rigorousPoint(name), "標高") + ",");
            written.insert(n);
            break;
        }
    }

    // Distances: one row per measured line, the first direction in file order.
    out.numbered(std::string(",           ,           ,              ,              ,         ,") + kDistanceBanner);
    std::set<std::pair<std::string, std::string>> lines;
    for (size_t i = 0; i < N; ++i) {
        const ReducedObservation& r = records[i];
        // Values up to 0.0001 count as not measured, and a line between two known points is left
        // out.
        if (r.SlopeDistance <= 0.0001 || !inUse(r) || (isKnown(station[i]) && isKnown(sighted[i]))) continue;
        if (lines.count({sighted[i], station[i]})) continue;
        lines.insert({station[i], sighted[i]});
        const double d = r.ReducedDistance > 0.0001 ? r.ReducedDistance : r.EllipsoidDistance;
        out.numbered("," + name11(station[i]) + "," + name11(sighted[i]) + "," +
                     calc::fittedNumber(d, 14, 3, rigorousLine(station[i], sighted[i]), "距離") + ",");
    }

    out.numbered(std::string(",           ,           ,              ,") + kFixedBanner);
    if (!text::trimmed(fixed.station).empty())
        out.numbered("," + name11(fixed.station) + "," + name11(fixed.sighted) + "," + F2(fixed.direction, 14, 6) + ",");

    // Angle groups: each station's directions from the first one, in file order.
    out.numbered(std::string(",           ,           ,              ,") + kAngleBanner);
    auto direction = [&](size_t i) {
        const ReducedObservation& r = records[i];
        // Converted to degrees one by one, because packed degrees, minutes and seconds do not
        // carry when added: 10.3040 plus 0.0030 would give 10.3070, while 10°30'40" plus 30" is
        // 10°31'10".
        return calc::sub_Hr::Hr(r.HorizontalAngle).degrees + calc::sub_Hr::Hr(r.StationEccentricCorrection).degrees +
               calc::sub_Hr::Hr(r.SightedEccentricCorrection).degrees;
    };
    const std::string angleSeparator = ",           ,           ,              ,";
    size_t i = 0;  // 0-based position of the next record to read
    // One pass opens at most one group. With stations A, A, A, B, B, all in use, record 0 is the
    // reference for records 1 and 2; record 3 ends that group without being consumed and becomes
    // the next reference, with record 4 under it.
    for (;;) {
        // A candidate reference; the last record never opens a group.
        if (i + 1 >= N) break;
        const size_t cand = i++;
        if (!inUse(records[cand])) continue;
        const std::string S = station[cand];
        if (station[i] != S && !inUse(records[i])) continue;
        const double D0 = direction(cand);
        // The reference direction is written as 0 and carries the station name; the rows below it
        // leave that field blank.
        out.numbered("," + name11(S) + "," + name11(sighted[cand]) + "," + F2(0, 14, 6) + ",");
        bool ended = false;
        for (;;) {
            // Passed over before the station is compared, so an excluded record does not split a
            // group.
            if (i < N && !inUse(records[i])) {
                ++i;
                continue;
            }
            if (i >= N || station[i] != S) {
                out.numbered(angleSeparator);
                break;
            }
            double a = direction(i) - D0;
            // A direction of 20 degrees against a reference of 350 gives -330, which becomes 30.
            if (a < 0) a += 360;
            out.numbered("," + text::Space(11) + "," + name11(sighted[i]) + "," + F2(calc::sub_Hms::PackWholeSeconds(a), 14, 6) + ",");
            ++i;
            // A last record in use closes the group here. When excluded records end the list, the
            // branch above writes the separator instead and the test at the top of the outer loop
            // stops the run.
            if (i >= N) {
                out.numbered(angleSeparator);
                ended = true;
                break;
            }
        }
        if (ended) break;
    }

    // Height groups.
    out.numbered(std::string(",           ,           ,              ,") + kHeightBanner);
    const std::string heightSeparator = ",           ,           ,              ,         ,         ,         ,";
    // The first record from one point to the other in file order, excluded ones included, or null.
    // It searches station and not tab, so names starred below are still found.
    auto firstSight = [&](const std::string& from, const std::string& to) -> const ReducedObservation* {
        for (size_t k = 0; k < N; ++k)
            if (station[k] == from && sighted[k] == to) return &records[k];
        return nullptr;
    };
    // Gives 0, printed as a blank column, unless r has a reduced distance. If r then lacks an
    // ellipsoid distance, the first record from `from` to `to` supplies it; the callers pass the
    // opposite direction of r there.
    auto ellipsoidOf = [&](const ReducedObservation& r, const std::string& from, const std::string& to) {
        double d = 0;
        if (std::fabs(r.ReducedDistance) > 0.0001) {
            d = r.EllipsoidDistance;
            if (d < 0.0001)
                if (const ReducedObservation* o = firstSight(from, to)) d = o->EllipsoidDistance;
        }
        return d;
    };
    // A working copy: records between two known points are starred in it as the loop reaches them,
    // so the neighbour tests no longer see them as part of the station.
    std::vector<std::string> tab = station;
    int group = 0;
    bool first = false;
    for (size_t k = 0; k < N; ++k) {
        const std::string S = tab[k], T = sighted[k];
        bool toEnd = true;
        if (isKnown(S) && isKnown(T)) {
            tab[k] = std::string(10, '*');
            // Such a record in the middle of a station's run cuts the run in two. For known K
            // sighting A, known L and B, a separator follows the row of A, and the row of B shows
            // K again because tab[k - 1] is starred by then.
            if (k > 0 && tab[k - 1] == S && k + 1 < N && tab[k + 1] == S) {
                out.numbered(heightSeparator);
                first = false;
                toEnd = false;
            }
        } else if (inUse(records[k])) {
            const ReducedObservation& r = records[k];
            const double inst = std::fabs(r.ReducedInstrumentHeight) > 0.0001 ? r.ReducedInstrumentHeight : r.InstrumentHeight;
            double dist = ellipsoidOf(r, T, S);
            double target = 0;
            // The target height comes from the first record of the opposite sight and is 0 without
            // one. With one, the distance is taken from that record too and replaces the value
            // above.
            if (const ReducedObservation* rev = firstSight(T, S)) {
                target = std::fabs(rev->ReducedTargetHeight) > 0.0001 ? rev->ReducedTargetHeight : rev->TargetHeight;
                dist = ellipsoidOf(*rev, S, T);
            }
            // The station is named on the first row of its run; `first` is true once that row is
            // out.
            const bool blank = k > 0 && tab[k - 1] == S && first;
            const std::string sighting = rigorousLine(S, T);
            out.numbered("," + (blank ? text::Space(11) : name11(S)) + "," + name11(T) + "," +
                         calc::fittedNumber(r.VerticalAngle, 14, 4, sighting, "高低角") + "," +
                         calc::fittedNumber(target, 9, 3, sighting, "目標高") + "," +
                         calc::fittedNumber(inst, 9, 3, sighting, "器械高") + "," +
                         (dist < 0.0001 ? text::Space(9) : calc::fittedNumber(dist, 9, 3, sighting, "距離")) + ",");
            first = true;
            ++group;
        }
        // At the end of a station's run a separator is written if rows went out since the last
        // reset, so a station with none leaves no stray separator.
        if (toEnd && (k + 1 >= N || tab[k + 1] != S) && group != 0) {
            out.numbered(heightSeparator);
            first = false;
            group = 0;
        }
    }
    out.numbered(",           ,           ,              ,         ,    ,** DATA END **,");
    text::atomicWriteLines(text::sitePath(siteFolder, kDataFile), out.all());
}

namespace {

enum class Section { None, Known, Fresh, Distance, Fixed, Angle, Height };

// The items of a section's row: its number, the station, the sighted point and the
// section's values. A row shorter than that is refused; a blank value column reads 0.
size_t rowItems(Section section)
{
    switch (section) {
    case Section::Known:
    case Section::Fresh: return 6;
    case Section::Height: return 7;
    default: return 4;
    }
}

}  // namespace

// Goes line by line: a banner switches the section, and rowItems and the switch below decide how
// the next rows are read. The one normal way out is the end line; running out of lines throws.
RigorousData readRigorousData(const std::filesystem::path& siteFolder) {
    auto in = text::RowReader::fromFile(text::sitePath(siteFolder, kDataFile));
    if (in.empty()) throw in.emptyFile();
    RigorousData d;
    d.title = in.wholeLine();
    d.workNameLine = in.wholeLine();
    in.wholeLine();
    const text::LineItems head = in.row(5, "見出し");
    d.areaNo = head.integer(1);
    d.accuracies = {head.plainNumberOr(2, 0), head.plainNumberOr(3, 0), head.plainNumberOr(4, 0)};
    Section section = Section::None;
    while (!in.atEnd()) {
        const std::string_view line = in.peekText();
        if (line.find("DATA END") != std::string::npos) return d;
        // Every banner opens with the same dashes: a data row is searched for them once.
        const bool banner = line.find("-----[ ") != std::string::npos;
        if (banner && line.find(kKnownBanner) != std::string::npos) section = Section::Known;
        else if (banner && line.find(kNewBanner) != std::string::npos) section = Section::Fresh;
        else if (banner && line.find(kDistanceBanner) != std::string::npos) section = Section::Distance;
        else if (banner && line.find(kFixedBanner) != std::string::npos) section = Section::Fixed;
        else if (banner && line.find(kAngleBanner) != std::string::npos) section = Section::Angle;
        else if (banner && line.find(kHeightBanner) != std::string::npos) section = Section::Height;
        else if (line.find_first_not_of(' ') != std::string::npos && section != Section::None) {   // not blank
            const text::LineItems it = in.row(rowItems(section));
            const std::string a = it.name(1), b = it.name(2);
            auto value = [&](size_t k) { return it.plainNumberOr(k, 0); };
            auto angle = [&](size_t k) { return text::packedAngleItem(value(k), it.raw(k), it.fileName(), it.lineNumber(), k); };
            switch (section) {
            case Section::None: break;
            case Section::Known:
            case Section::Fresh:
                // A row without a first name is dropped here, as in the distances and the fixed
                // directions.
                if (!a.empty())
                    (section == Section::Known ? d.known : d.fresh).push_back({a, b, value(3), value(4), value(5)});
                break;
            case Section::Distance:
                if (!a.empty()) d.distances.push_back({a, b, value(3)});
                break;
            case Section::Fixed:
                if (!a.empty()) d.fixed.push_back({false, a, b, angle(3)});
                break;
            case Section::Angle:
                // Rows with both names blank are kept, flagged by the first member, since they
                // mark where a group ends. A blank station with a sighted point is a further
                // direction of the same station.
                d.angles.push_back({a.empty() && b.empty(), a, b, angle(3)});
                break;
            case Section::Height:
                d.heights.push_back({a.empty() && b.empty(), a, b, angle(3), value(4), value(5), value(6)});
                break;
            }
            continue;
        }
        // Banners, blank lines and lines before the first banner are consumed here; a data row has
        // already been taken by in.row.
        in.wholeLine();
    }
    throw in.endsInside("「** DATA END **」までのデータ");
}

}  // namespace zv::control::bas_T_GenmituData

namespace zv::control::bas_T_GenmituData::entry {

namespace {

const char* const kEntryTitleLine = "                    ※※  厳密網データ作成  ※※           [ GenmituData.dat ]";
const char* const kEntryBlank7 = ",           ,           ,              ,              ,         ,";
const char* const kEntryBlank5 = ",           ,           ,              ,";
// Indexed by the section's number. The first entry is empty because headLines writes the
// known-point banner.
const char* const kEntryBanners[] = {"", "-----[ 新点データ ]", "-----[ 測距データ ]", "-----[ 固定データ ]",
                                     "-----[ 測角データ ]", "-----[ 高低データ ]"};

// Cell `c` (1-based) of a row, empty when the row is shorter.
std::string entryCell(const std::vector<std::string>& row, size_t c) { return c <= row.size() ? row[c - 1] : std::string(); }

bool entryBlank(const std::vector<std::string>& row, size_t c) { return text::trimmed(entryCell(row, c)).empty(); }

// A point field: one blank and the trimmed text in 10 display columns.
std::string entryPoint(const std::vector<std::string>& row, size_t c) {
    return " " + text::fun_Str_Format::Str_Format(text::trimmed(entryCell(row, c)), 10, 0);
}

// A number field: the text right-aligned in `width`, its leftmost characters when longer.
std::string entryNumber(const std::string& s, int width) { return text::padLeft(text::trimmed(s), width); }

std::string entryNumbered(int& lineNo, const std::string& rest) { return text::padLeft(std::to_string(lineNo++), 5) + rest; }

// Angles and heights are read in groups: a single row without a sighted point parts two
// stations, two in a row end the section.
bool groupedSection(Section s) { return s == Section::Angle || s == Section::Height; }

std::string rowLine(Section s, const std::vector<std::string>& row, int& lineNo) {
    std::string rest = "," + entryPoint(row, 1) + "," + entryPoint(row, 2) + "," + entryNumber(entryCell(row, 3), 14) + ",";
    switch (s) {
    case Section::Known:
    case Section::Fresh:
        rest += entryNumber(entryCell(row, 4), 14) + "," + entryNumber(entryCell(row, 5), 9) + ",";
        break;
    case Section::Height:
        rest += entryNumber(entryCell(row, 4), 9) + "," + entryNumber(entryCell(row, 5), 9) + "," +
                entryNumber(entryCell(row, 6), 9) + ",";
        break;
    default: break;
    }
    return entryNumbered(lineNo, rest);
}

}  // namespace

// Writes the numbers 1 to 3 as fixed text and sets the counter to 4, so it comes before the other
// line makers.
std::vector<std::string> headLines(const Head& head, int& lineNo) {
    std::vector<std::string> out{kEntryTitleLine, "作業名 ： " + head.workName, "    1,",
                                 "    2," + entryNumber(head.zone, 6) + "," + entryNumber(head.mt, 6) + "," +
                                     entryNumber(head.ms, 6) + "," + entryNumber(head.gamma, 6) + ",",
                                 "    3," + std::string(64, ' ') + "-----[ 既知点データ ]"};
    lineNo = 4;
    return out;
}

// Rows past these limits are not written; firstUnwrittenRow is how a caller can learn of them.
int maxRows(Section section) {
    switch (section) {
    case Section::Known: return 100;
    case Section::Fresh: return 500;
    case Section::Distance: return 600;
    case Section::Fixed: return 100;
    case Section::Angle: return 1000;
    case Section::Height: return 2700;
    }
    return 0;
}

// Counts the rows up to the section's end. In a grouped section with sighted points A, B, blank,
// C, blank, blank the result is 4: the blank in row 3 is followed by C and stays as a separator,
// while the one in row 5 is followed by another blank. Past the last row an empty one stands in,
// so a blank last row ends the section too.
int writtenRows(Section section, const Rows& rows) {
    const int limit = std::min<int>(maxRows(section), static_cast<int>(rows.size()));
    static const std::vector<std::string> none;
    for (int i = 0; i < limit; ++i) {
        const auto& row = rows[static_cast<size_t>(i)];
        if (groupedSection(section)) {
            const auto& next = static_cast<size_t>(i) + 1 < rows.size() ? rows[static_cast<size_t>(i) + 1] : none;
            if (entryBlank(row, 2) && entryBlank(next, 2)) return i;
        } else if (entryBlank(row, 1)) {
            return i;
        }
    }
    return limit;
}

// Looks for typed text from the first row that sectionLines would leave out, and gives its row
// number from 1, or 0 when there is none.
int firstUnwrittenRow(Section section, const Rows& rows) {
    for (size_t i = static_cast<size_t>(writtenRows(section, rows)); i < rows.size(); ++i)
        for (size_t c = 1; c <= rows[i].size(); ++c)
            if (!entryBlank(rows[i], c)) return static_cast<int>(i) + 1;
    return 0;
}

std::vector<std::string> sectionLines(Section section, const Rows& rows, int& lineNo) {
    std::vector<std::string> out;
    // Each header is shaped like an empty row of the section before it.
    const bool wide = section == Section::Fresh || section == Section::Distance;
    if (section != Section::Known)
        out.push_back(entryNumbered(lineNo, std::string(wide ? kEntryBlank7 : kEntryBlank5) + kEntryBanners[static_cast<int>(section)]));
    const int n = writtenRows(section, rows);
    for (int i = 0; i < n; ++i) out.push_back(rowLine(section, rows[static_cast<size_t>(i)], lineNo));
    // The rows stop before the closing blank pair, so the separator of the last angle group is
    // added here. For the heights, endLines begins with it.
    if (section == Section::Angle) out.push_back(entryNumbered(lineNo, kEntryBlank5));
    return out;
}

std::vector<std::string> endLines(int& lineNo) {
    std::vector<std::string> out;
    out.push_back(entryNumbered(lineNo, ",           ,           ,              ,         ,         ,         ,"));
    out.push_back(entryNumbered(lineNo, ",           ,           ,              ,         ,    ,** DATA END **,"));
    return out;
}

// Checks the two name columns of the rows to be written. A comma in a name would split it into two
// items and shift the values after it: A,1 would be read as A and 1. The row and column returned
// count from 1.
BadCell unsafeNameCell(Section section, const Rows& rows) {
    const int n = writtenRows(section, rows);
    for (int i = 0; i < n; ++i)
        for (int c = 1; c <= 2; ++c)
            if (entryCell(rows[static_cast<size_t>(i)], static_cast<size_t>(c)).find_first_of(",\"") != std::string::npos)
                return {i + 1, c};
    return {};
}

// Each call adds to the end of the file, so the head must go first and the end lines last; lines
// after DATA END are not read.
void appendLines(const std::filesystem::path& siteFolder, const std::vector<std::string>& lines) {
    text::TextWriter out(text::sitePath(siteFolder, kDataFile), text::TextWriter::Mode::Append);
    for (const auto& l : lines) out.line(l);
    out.close();
}

}  // namespace zv::control::bas_T_GenmituData::entry
