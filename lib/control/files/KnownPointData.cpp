#include "control/files/KnownPointData.h"

#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/TextChecks.h"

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
    file.areaNo = text::CInt(text::numberItem(zone.item(), kKnownPointDataFile, 4));
    {
        // The scale factor line: its third comma-separated item.
        const std::string line = in.lineInput();
        size_t at = 0;
        for (int comma = 0; comma < 2 && at != std::string::npos; ++comma) {
            at = line.find(',', at);
            if (at != std::string::npos) ++at;
        }
        if (at != std::string::npos)
            file.meanScaleFactor = text::numberItem(line.substr(at, line.find(',', at) - at), kKnownPointDataFile, 5);
    }
    for (int i = 0; i < 2; ++i) in.lineInput();  // the two heads
    file.rows = readRows(in);
    return file;
}

}  // namespace zv::control
