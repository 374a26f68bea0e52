#include "control/files/RecordBookFiles.h"

#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"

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
    for (const auto& name : names) lines.push_back(number5(n++) + ", " + text::fun_Str_Format::Str_Format(name, 10, 0) + ",");
    lines.push_back(number5(n) + ",,** DATA END **");
    return lines;
}

void writeOrderData(const std::filesystem::path& siteFolder, std::string_view workName,
                    const std::vector<std::string>& names) {
    text::atomicWriteLines(text::sitePath(siteFolder, kOrderDataFile), orderDataLines(workName, names));
}

std::vector<std::string> readOrderData(const std::filesystem::path& siteFolder) {
    auto rows = text::RowReader::fromFile(text::sitePath(siteFolder, kOrderDataFile));
    for (int k = 0; k < kOrderHeadingLines; ++k) rows.wholeLine("見出し");
    std::vector<std::string> names;
    // Station lines up to the end line "    n,,** DATA END **"; a line without a name that
    // is not the end line is a station line cut short, and a file that ends before the
    // end line has lost its last stations.
    for (;;) {
        if (!rows.atEnd() && text::trimmed(rows.peek()).empty()) {
            rows.wholeLine();
            continue;
        }
        const text::LineItems items = rows.row(0, "観測順序");
        const std::string name = items.size() > 1 ? items.name(1) : std::string();
        if (name.empty()) {
            if (items.raw(2).find("DATA END") == std::string::npos) throw items.error("（測点名がありません）");
            break;
        }
        names.push_back(name);
    }
    return names;
}

std::string pageListLine(int page, std::string_view name) {
    return std::to_string(page) + "," + text::fun_Str_Format::Str_Format(name, 10, 0) + ",";
}

std::vector<PageListEntry> readPageList(const std::filesystem::path& file) {
    std::vector<PageListEntry> entries;
    const std::string fileName = file.filename().string();
    const std::vector<std::string> lines = text::readTextLines(file);
    for (size_t at = 0; at < lines.size(); ++at) {
        const std::string& line = lines[at];
        if (text::trimmed(line).empty()) continue;
        if (entries.size() == static_cast<size_t>(kMaxPageListEntries))
            throw text::limitReachedAt(fileName, at + 1, "目次の行は " + std::to_string(kMaxPageListEntries) + " 行まで");
        const text::LineItems in(line, fileName, at + 1);
        // The page and the name the page begins with: a line cut before its name has lost it.
        PageListEntry e;
        e.page = in.integer(0);
        e.name = in.name(1);
        if (e.name.empty()) throw in.error("（名前がありません）");
        entries.push_back(std::move(e));
    }
    return entries;
}

}  // namespace zv::control
