#include "control/KnownPointData.h"

#include "text/Files.h"
#include "text/LegacyText.h"

namespace zv::control {

namespace {

std::vector<KnownPointRow> readRows(text::ItemReader& in) {
    std::vector<KnownPointRow> rows;
    while (!in.eof()) {
        KnownPointRow row;
        row.number = in.item();
        row.name = in.item();
        row.X = in.number();
        row.Y = in.number();
        row.H = in.number();
        row.geoidHeight = in.number();
        in.lineInput();  // whatever follows the sixth item
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace

std::vector<KnownPointRow> readKnownPointRows(const std::filesystem::path& siteFolder) {
    auto in = text::ItemReader::fromFile(text::sitePath(siteFolder, kKnownPointDataFile));
    for (int i = 0; i < kKnownPointHeaderLines; ++i) in.lineInput();
    return readRows(in);
}

KnownPointDataFile readKnownPointDataFile(const std::filesystem::path& siteFolder) {
    auto in = text::ItemReader::fromFile(text::sitePath(siteFolder, kKnownPointDataFile));
    KnownPointDataFile file;
    in.lineInput();
    file.workNameLine = in.lineInput();
    in.lineInput();
    auto zone = text::ItemReader::fromText(in.lineInput());
    zone.item();
    zone.item();
    file.areaNo = zone.integer();
    for (int i = 0; i < 3; ++i) in.lineInput();  // the scale factor line and the two heads
    file.rows = readRows(in);
    return file;
}

}  // namespace zv::control
