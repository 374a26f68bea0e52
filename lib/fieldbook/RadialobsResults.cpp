/*
 * Turns radial points into quoted comma records and back, for the computed points and for the
 * instrument stations. Both readers share one parsing loop. The direct writers and the functions
 * that only hand back bytes take their lines from the same formatter, so the two routes give the
 * same records.
 */
#include "fieldbook/RadialobsResults.h"

#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/TextChecks.h"

#include <cmath>

namespace zv::fieldbook {

std::vector<RadialPoint> readPointRecords(const std::filesystem::path& file) {
    auto in = text::RowReader::fromFile(file);
    std::vector<RadialPoint> points;
    while (!in.atEnd()) {
        // The name as written (its blanks kept), X, Y and H of one point a line.
        const text::LineItems items = in.row(4);
        // Called only for its check, the result being dropped; the raw item is stored instead, so
        // the padding of a name survives reading and rewriting.
        items.name(0);   // an endless name is refused
        points.push_back({items.raw(0), items.plainNumber(1), items.plainNumber(2), items.plainNumber(3)});
    }
    return points;
}

std::vector<RadialPoint> readRadialobsResults(const std::filesystem::path& siteFolder) {
    return readPointRecords(text::sitePath(siteFolder, kRadialobsResultFile));
}

std::vector<RadialPoint> readRadialobsStations(const std::filesystem::path& siteFolder) {
    return readPointRecords(text::sitePath(siteFolder, kRadialobsStationFile));
}

std::string radialobsRecord(const RadialPoint& p) { return text::writeItems({p.name, p.X, p.Y, p.H}); }

namespace {

// Keeps the order of the points and drops no duplicates; an empty list gives no lines.
std::vector<std::string> pointLines(const std::vector<RadialPoint>& points)
{
    std::vector<std::string> lines;
    lines.reserve(points.size());
    for (const auto& p : points)
        lines.push_back(radialobsRecord(p));
    return lines;
}

void writePoints(const std::filesystem::path& file, const std::vector<RadialPoint>& points)
{
    text::atomicWriteLines(file, pointLines(points));
}

}  // namespace

void writeRadialobsResults(const std::filesystem::path& siteFolder, const std::vector<RadialPoint>& points)
{
    writePoints(siteFolder / kRadialobsResultFile, points);
}

void writeRadialobsStations(const std::filesystem::path& siteFolder, const std::vector<RadialPoint>& stations)
{
    writePoints(siteFolder / kRadialobsStationFile, stations);
}

// Writes nothing itself: the caller gets path and bytes and must do the replacement.
text::FileBytes radialobsResultsFile(const std::filesystem::path& siteFolder, const std::vector<RadialPoint>& points)
{
    return {siteFolder / kRadialobsResultFile, text::linesBytes(pointLines(points))};
}

text::FileBytes radialobsStationsFile(const std::filesystem::path& siteFolder, const std::vector<RadialPoint>& stations)
{
    return {siteFolder / kRadialobsStationFile, text::linesBytes(pointLines(stations))};
}

// A tolerance, not equality, absorbs rounding from the text form: 8888.88805 counts as the mark,
// 8888.889 (0.001 away) is a real height, and NaN gives false.
bool isRadialobsNoHeight(double H) { return std::abs(H - kRadialobsNoHeight) < 0.0001; }

}  // namespace zv::fieldbook
