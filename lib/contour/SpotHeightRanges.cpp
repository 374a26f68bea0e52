#include "contour/SpotHeightRanges.h"

#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"

namespace zv::contour {

namespace {

// The rows of the range file after its three heading lines, each "number, first, ～,
// last," on its own line, up to the end row (its first point blank) or the file's end
// (the end row is not required). A row cut short and a point number that is no whole
// number are refused naming the file and line; a blank last point reads 0. `take` gets
// the sequence number, first and last point.
template <class Take>
void readRangeRows(const std::filesystem::path& siteFolder, Take take) {
    auto in = text::RowReader::fromFile(text::sitePath(siteFolder, kSpotHeightRangeFile));
    for (int i = 0; i < 3; ++i) in.wholeLine("見出し");
    while (!in.atEnd()) {
        const text::LineItems row = in.inputRow(5, "標高点データの範囲");
        if (text::trimmed(row.raw(1)).empty()) return;   // the end row
        const long last = text::trimmed(row.raw(3)).empty() ? 0 : row.longInteger(3);
        if (!take(row.longInteger(0), row.longInteger(1), last)) return;
    }
}

}  // namespace

std::vector<SpotHeightRange> readSpotHeightRanges(const std::filesystem::path& siteFolder) {
    std::vector<SpotHeightRange> ranges;
    readRangeRows(siteFolder, [&ranges](long, long first, long last) {
        if (first < 1) return false;
        ranges.push_back({static_cast<int32_t>(first), static_cast<int32_t>(last)});
        return true;
    });
    return ranges;
}

int32_t countSpotHeights(const std::vector<SpotHeightRange>& ranges) {
    int64_t count = 0;
    for (const auto& r : ranges) count += int64_t(r.last) - r.first + 1;
    return static_cast<int32_t>(text::CLng(static_cast<double>(count)));
}

std::vector<std::string> spotHeightRangeLines(std::string_view workName, const std::vector<RangeRow>& rows) {
    std::vector<std::string> lines = {
        "    ※※  等高線の作成　標高点データ選択  ※※   [ ContHyoukou.dat ]",
        "作業名 ： " + std::string(workName),
        "    0,       自, ～ ,      至,",
    };
    int written = 0;
    for (const auto& row : rows) {
        if (text::trimmed(row.first).empty()) continue;
        ++written;
        lines.push_back(text::fun_Str_Format::Str_Format(std::to_string(written), 5, 1) + ", " + text::fun_Str_Format::Str_Format(row.first, 8, 1) + ", ～ ," +
                        text::fun_Str_Format::Str_Format(row.last, 8, 1) + ",");
    }
    lines.push_back(text::fun_Str_Format::Str_Format(std::to_string(written + 1), 5, 1) + ",,,,,,,,,*** DATA END ***");
    return lines;
}

void writeSpotHeightRanges(const std::filesystem::path& siteFolder, std::string_view workName,
                           const std::vector<RangeRow>& rows) {
    text::atomicWriteLines(text::sitePath(siteFolder, kSpotHeightRangeFile), spotHeightRangeLines(workName, rows));
}

std::optional<std::string> checkSpotHeightRanges(const std::filesystem::path& siteFolder, int32_t lastRegistered) {
    std::optional<std::string> fault;
    readRangeRows(siteFolder, [&](long sequence, long first, long last) {
        const std::string row = "入力データ " + std::to_string(sequence) + " 行目  ";
        if (first > lastRegistered)
            fault = row + "自：" + std::to_string(first) + "番は、登録の範囲を超えています。";
        else if (last < first)
            fault = row + "標高点データの使用範囲がおかしい ？\n\n自　≦　至";
        return !fault;
    });
    return fault;
}

}  // namespace zv::contour
