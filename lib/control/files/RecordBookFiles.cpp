#include "control/files/RecordBookFiles.h"

#include "text/Cp932.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <cstdio>

namespace zv::control {

namespace {

std::string number5(int n) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%5d", n);
    return buffer;
}

}  // namespace

std::vector<std::string> orderDataLines(std::string_view workName, const std::vector<std::string>& names) {
    std::vector<std::string> lines{"      ※※  観測記簿出力データ作成  ※※   [ T_KiboData.dat ]",
                                   "作業名 ： " + std::string(workName), "    0,"};
    int n = 1;
    for (const auto& name : names) lines.push_back(number5(n++) + ", " + text::fitToWidth(name, 10, 0) + ",");
    lines.push_back(number5(n) + ",,** DATA END **");
    return lines;
}

void writeOrderData(const std::filesystem::path& siteFolder, std::string_view workName,
                    const std::vector<std::string>& names) {
    text::atomicWriteLines(text::sitePath(siteFolder, kOrderDataFile), orderDataLines(workName, names));
}

std::vector<std::string> readOrderData(const std::filesystem::path& siteFolder) {
    const auto lines = text::readLines(text::sitePath(siteFolder, kOrderDataFile));
    if (lines.size() < static_cast<size_t>(kOrderHeadingLines)) throw text::RuntimeError::of(text::err::InputPastEnd);
    std::vector<std::string> names;
    for (size_t k = kOrderHeadingLines; k < lines.size(); ++k) {
        const auto items = text::lineItems(lines[k]);
        const std::string name = items.size() > 1 ? text::trimmed(items[1]) : std::string();
        if (name.empty()) break;
        names.push_back(name);
    }
    return names;
}

std::string pageListLine(int page, std::string_view name) {
    return std::to_string(page) + "," + text::fitToWidth(name, 10, 0) + ",";
}

std::vector<PageListEntry> readPageList(const std::filesystem::path& file) {
    std::vector<PageListEntry> entries;
    for (const auto& line : text::readLines(file)) {
        if (text::trimmed(line).empty()) continue;
        if (entries.size() == static_cast<size_t>(kMaxPageListEntries)) throw text::RuntimeError::of(text::err::Subscript);
        auto in = text::ItemReader::fromText(line);
        PageListEntry e;
        e.page = in.integer();
        e.name = in.eof() ? std::string() : text::trimmed(in.item());
        entries.push_back(std::move(e));
    }
    return entries;
}

}  // namespace zv::control
