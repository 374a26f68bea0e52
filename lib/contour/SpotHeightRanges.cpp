#include "contour/SpotHeightRanges.h"

#include "calc/fun_Str_Format.h"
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

std::vector<std::string> spotHeightRangeLines(std::string_view workName, const std::vector<RangeRow>& rows) {
    using calc::fun_Str_Format::Str_Format;
    std::vector<std::string> lines = {
        "    ※※  等高線の作成　標高点データ選択  ※※   [ ContHyoukou.dat ]",
        "作業名 ： " + std::string(workName),
        "    0,       自, ～ ,      至,",
    };
    int written = 0;
    for (const auto& row : rows) {
        if (text::trimmed(row.first).empty()) continue;
        ++written;
        lines.push_back(Str_Format(std::to_string(written), 5, 1) + ", " + Str_Format(row.first, 8, 1) + ", ～ ," +
                        Str_Format(row.last, 8, 1) + ",");
    }
    lines.push_back(Str_Format(std::to_string(written + 1), 5, 1) + ",,,,,,,,,*** DATA END ***");
    return lines;
}

void writeSpotHeightRanges(const std::filesystem::path& siteFolder, std::string_view workName,
                           const std::vector<RangeRow>& rows) {
    text::atomicWriteLines(text::sitePath(siteFolder, kSpotHeightRangeFile), spotHeightRangeLines(workName, rows));
}

std::optional<std::string> checkSpotHeightRanges(const std::filesystem::path& siteFolder, int32_t lastRegistered) {
    auto in = text::ItemReader::fromFile(text::sitePath(siteFolder, kSpotHeightRangeFile));
    for (int i = 0; i < 3; ++i) in.lineInput();
    while (!in.eof()) {
        const long sequence = in.longInteger();
        const long first = in.longInteger();
        in.item();  // "～"
        const long last = in.longInteger();
        in.item();  // empty item
        const std::string row = "入力データ " + std::to_string(sequence) + " 行目  ";
        if (first > lastRegistered)
            return row + "自：" + std::to_string(first) + "番は、登録の範囲を超えています。";
        if (last < first) return row + "標高点データの使用範囲がおかしい ？\n\n自　≦　至";
    }
    return std::nullopt;
}

}  // namespace zv::contour
