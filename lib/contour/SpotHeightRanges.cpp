#include "contour/SpotHeightRanges.h"

#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

namespace zv::contour {

std::vector<SpotHeightRange> readSpotHeightRanges(const std::filesystem::path& siteFolder) {
    auto in = text::ItemReader::fromFile(text::sitePath(siteFolder, kSpotHeightRangeFile));
    for (int i = 0; i < 3; ++i) in.lineInput();
    std::vector<SpotHeightRange> ranges;
    while (!in.eof()) {
        in.item();  // sequence number
        SpotHeightRange r;
        r.first = static_cast<int32_t>(in.longInteger());
        in.item();  // "～"
        r.last = static_cast<int32_t>(in.longInteger());
        in.item();  // empty item
        if (r.first < 1) break;
        ranges.push_back(r);
    }
    return ranges;
}

int32_t countSpotHeights(const std::vector<SpotHeightRange>& ranges) {
    int64_t count = 0;
    for (const auto& r : ranges) count += int64_t(r.last) - r.first + 1;
    return static_cast<int32_t>(text::CLng(static_cast<double>(count)));
}

}  // namespace zv::contour
