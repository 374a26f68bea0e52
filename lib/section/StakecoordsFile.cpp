#include "section/StakecoordsFile.h"

#include "text/Files.h"
#include "text/LegacyText.h"

namespace zv::section {

std::vector<StakePoint> readStakePoints(const std::filesystem::path& siteFolder) {
    std::vector<StakePoint> points;
    for (const auto& line : text::readLines(text::sitePath(siteFolder, kStakecoordsFile))) {
        auto in = text::ItemReader::fromText(line);
        if (in.eof() || in.item() != "A01") continue;
        StakePoint p;
        p.number = in.item();
        p.name = in.item();
        p.X = in.number();
        p.Y = in.number();
        p.H = in.number();
        points.push_back(std::move(p));
    }
    return points;
}

}  // namespace zv::section
