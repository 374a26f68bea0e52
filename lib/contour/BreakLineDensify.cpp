/*
 * Fills break lines with interpolated height points at a fixed spacing and keeps them in a text
 * file in the site folder. Writing walks the break line records, looks up each point by number,
 * interpolates between consecutive usable points and replaces the stored file in one go. Reading
 * is a separate step that appends the stored points to a table the caller owns. Only the points in
 * between are stored, not the break line's own points.
 */
#include "contour/BreakLineDensify.h"

#include "calc/sub_Deg_Rad.h"
#include "calc/sub_Gyaku.h"
#include "calc/sub_Marume.h"
#include "contour/BreakLineFile.h"
#include "parcel/ParcelFile.h"
#include "site/TrvFile.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"

#include <cmath>
#include <optional>
#include <string>

namespace zv::contour {

namespace {

constexpr double kStep = 2.0;
constexpr double kShortest = 0.0001;
// Keeps the last interpolated point at least this far, before rounding, from the segment's end.
constexpr double kEndMargin = 0.1;
// A height below this, so also zero or a negative one, makes a point unusable for interpolation.
constexpr double kLowestHeight = 0.0001;

double rounded(double value) {
    const double r = calc::sub_Marume::Marume(value, 3);
    return r == 0 ? 0.0 : r;  // no "-0" in the file
}

// Both ends of a range count as inside; with no ranges at all, no number passes.
bool inRanges(int32_t number, const std::vector<SpotHeightRange>& ranges) {
    for (const auto& r : ranges)
        if (r.first <= number && number <= r.last) return true;
    return false;
}

}  // namespace

// Returns the points strictly between p and q, at multiples of kStep from p, with the height
// changing linearly. A length of 6.05 gives floor(5.95 / 2) = 2 points, at 2 and 4; the one at 6
// is dropped, being only 0.05 from q.
std::vector<HeightPoint> densifySegment(const HeightPoint& p, const HeightPoint& q) {
    std::vector<HeightPoint> out;
    const double dX = q.X - p.X, dY = q.Y - p.Y, dH = q.H - p.H;
    const auto inverse = calc::sub_Gyaku::Gyaku(dX, dY);
    const double s = inverse.S;
    // Must come before the gradient, which divides by s.
    if (s < kShortest) return out;
    const double alpha = calc::sub_Deg_Rad::Deg_Rad(inverse.T);
    const double gradient = dH / s;
    // Two points of a break line a continent apart (a coordinate of the point file far
    // beyond any site) would ask for more points than a count holds: a calculation fault,
    // never a conversion out of range.
    const double steps = std::floor((s - kEndMargin) / kStep);
    // Written negated so that a NaN, for which every comparison is false, also faults.
    if (!(steps < 2147483647.0))
        throw text::RuntimeError::of(text::err::Overflow);
    const auto n = static_cast<long>(steps);
    // Below a length of 0.1 the count is -1, and the loop simply does not run.
    for (long j = 1; j <= n; ++j) {
        const double d = kStep * static_cast<double>(j);
        out.push_back({rounded(p.X + d * std::cos(alpha)), rounded(p.Y + d * std::sin(alpha)),
                       rounded(p.H + d * gradient)});
    }
    return out;
}

std::vector<HeightPoint> densifyBreakLines(parcel::ParcelReader& lines, const std::vector<SpotHeightRange>& ranges,
                                           const std::function<site::TrvRecord(int32_t)>& readPoint) {
    if (ranges.size() > kDensifyRangeLimit)
        throw text::limitReached("標高点の範囲は " + std::to_string(kDensifyRangeLimit) + " 個まで",
                                 std::to_string(ranges.size()) + " 個あります");
    std::vector<HeightPoint> out;
    std::optional<HeightPoint> previous;
    parcel::ParcelRecord record;
    // The close the open line awaits ("" outside one): a file that ends before it was cut
    // inside that line, whose rest would be missing from the contours without a word.
    std::string awaited;
    while (lines.next(record)) {
        if (record.tag == "D00" || record.tag == "F00")
            awaited = record.tag == "D00" ? "D99" : "F99";
        else if (record.tag == awaited)
            awaited.clear();
        if (record.tag == "D00" || record.tag == "F00") {
            previous.reset();
        } else if (record.tag == "B01") {
            const auto number = static_cast<int32_t>(record.pointNumber(1));
            const site::TrvRecord point = readPoint(number);
            // An unusable point breaks the chain instead of being bridged: with A, B, C and B
            // refused, neither A-B, B-C nor A-C is interpolated.
            if (point.H < kLowestHeight || !inRanges(number, ranges)) {
                previous.reset();
                continue;
            }
            const HeightPoint here{point.X, point.Y, point.H};
            if (previous) {
                const auto points = densifySegment(*previous, here);
                out.insert(out.end(), points.begin(), points.end());
            }
            previous = here;
        }
    }
    if (!awaited.empty())
        throw text::badLine(record.file, record.line, "（結線（D00 から " + awaited + " まで）の途中でファイルが終わっています）");
    return out;
}

void writeDensifiedPoints(const std::filesystem::path& siteFolder, int32_t trvmax) {
    const std::filesystem::path output = text::sitePath(siteFolder, kDensifiedPointFile);
    if (!text::findFile(siteFolder, kBreakLineFile)) {
        // Without break lines, points left from an earlier run must not be read again.
        text::removeFile(output);
        return;
    }
    auto lines = openBreakLineFile(siteFolder);
    site::TrvFile file(site::trvFilePath(siteFolder), trvmax, false);
    const auto ranges = readSpotHeightRanges(siteFolder);
    const auto points = densifyBreakLines(lines, ranges, [&file](int32_t no) { return file.read(no); });
    std::vector<std::string> out;
    out.reserve(points.size());
    for (const auto& p : points)
        out.push_back(text::writeNumber(p.X) + "," + text::writeNumber(p.Y) + "," + text::writeNumber(p.H));
    // Reached only once every line has been processed, so a fault before this leaves the previous
    // file as it was.
    text::atomicWriteLines(output, out);
}

void readDensifiedPoints(const std::filesystem::path& siteFolder, std::vector<HeightPoint>& table, size_t capacity) {
    const auto file = text::findFile(siteFolder, kDensifiedPointFile);
    if (!file) return;
    // X, Y, H of one point a line.
    auto in = text::RowReader::fromFile(*file);
    while (!in.atEnd()) {
        const text::LineItems items = in.row(3);
        // Entries already in the table count too: with 8 present and a capacity of 10, the third
        // row faults, and the two before it stay in the table.
        if (table.size() >= capacity)
            throw text::limitReachedAt(in.fileName(), in.line(), "点は " + std::to_string(capacity) + " 点まで");
        HeightPoint p;
        p.X = items.plainNumber(0);
        p.Y = items.plainNumber(1);
        p.H = items.plainNumber(2);
        table.push_back(p);
    }
}

}  // namespace zv::contour
