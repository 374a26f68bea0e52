#include "control/LinefitterFiles.h"

#include "text/Files.h"
#include "text/LegacyText.h"

namespace zv::control {

std::vector<LinefitterRow> readLinefitterRows(const std::filesystem::path& siteFolder) {
    auto in = text::ItemReader::fromFile(text::sitePath(siteFolder, kLinefitterDataFile));
    for (int i = 0; i < 3; ++i) in.lineInput();
    std::vector<LinefitterRow> rows;
    while (!in.eof()) {
        LinefitterRow row;
        row.sequence = in.item();
        row.pointNumber = static_cast<int16_t>(in.integer());
        row.name = in.item();
        in.lineInput();  // the empty fourth field and anything after it
        rows.push_back(std::move(row));
    }
    return rows;
}

FittedLine readFittedLine(const std::filesystem::path& siteFolder) {
    auto in = text::ItemReader::fromFile(text::sitePath(siteFolder, kLinefitterLineFile));
    FittedLine line;
    line.X1 = in.number();
    line.Y1 = in.number();
    line.X2 = in.number();
    line.Y2 = in.number();
    return line;
}

}  // namespace zv::control
