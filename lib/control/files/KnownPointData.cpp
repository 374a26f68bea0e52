#include "control/files/KnownPointData.h"

#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/TextChecks.h"

namespace zv::control {

namespace {

// The point rows that follow the heads: the number, the name, X, Y, H and the geoid
// height, a blank cell reading 0; whatever follows the sixth item is passed over. A
// blank line is no row.
std::vector<KnownPointRow> readRows(text::RowReader& in) {
    std::vector<KnownPointRow> rows;
    while (!in.atEnd()) {
        if (text::trimmed(in.peek()).empty()) {
            in.wholeLine();
            continue;
        }
        const text::LineItems items = in.row(6);
        KnownPointRow row;
        row.number = items.raw(0);
        row.name = items.name(1);
        row.X = items.plainNumberOr(2, 0);
        row.Y = items.plainNumberOr(3, 0);
        row.H = items.plainNumberOr(4, 0);
        row.geoidHeight = items.plainNumberOr(5, 0);
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace

std::vector<KnownPointRow> readKnownPointRows(const std::filesystem::path& siteFolder) {
    auto in = text::RowReader::fromFile(text::sitePath(siteFolder, kKnownPointDataFile));
    if (in.empty()) throw in.emptyFile();
    for (int i = 0; i < kKnownPointHeaderLines; ++i) in.wholeLine("見出し");
    return readRows(in);
}

KnownPointDataFile readKnownPointDataFile(const std::filesystem::path& siteFolder) {
    auto in = text::RowReader::fromFile(text::sitePath(siteFolder, kKnownPointDataFile));
    if (in.empty()) throw in.emptyFile();
    KnownPointDataFile file;
    in.wholeLine("見出し");
    file.workNameLine = in.wholeLine("見出し");
    in.wholeLine("見出し");
    file.areaNo = in.row(3, "見出し").integer(2);
    // The scale factor line: its third item (a line without one keeps the default).
    if (const text::LineItems scale = in.row(0, "見出し"); scale.size() > 2)
        file.meanScaleFactor = scale.plainNumberOr(2, 0);
    for (int i = 0; i < 2; ++i) in.wholeLine("見出し");  // the two heads
    file.rows = readRows(in);
    return file;
}

}  // namespace zv::control
