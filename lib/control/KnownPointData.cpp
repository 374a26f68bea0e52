#include "control/KnownPointData.h"

#include "text/Files.h"
#include "text/LegacyText.h"

namespace zv::control {

std::vector<KnownPointRow> readKnownPointRows(const std::filesystem::path& siteFolder) {
    auto in = text::ItemReader::fromFile(text::sitePath(siteFolder, kKnownPointDataFile));
    for (int i = 0; i < kKnownPointHeaderLines; ++i) in.lineInput();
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

}  // namespace zv::control
