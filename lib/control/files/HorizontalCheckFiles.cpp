/*
 * Keeps two small site files: a list of point names, one to a line, and a single number used as a
 * flag. The list is built as path and bytes first and written in a second step, so a caller can
 * also take the content without writing it. The two readers differ in what they accept: the flag
 * file may be missing, while the name list is opened without such a test.
 */
#include "control/files/HorizontalCheckFiles.h"

#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/TextChecks.h"

namespace zv::control {

// Writes nothing itself. Names keep their order and duplicates; " P1 " becomes "P1,", and a blank
// name becomes a lone comma, which readComputedNewPoints passes over.
text::FileBytes computedNewPointsFile(const std::filesystem::path& siteFolder, const std::vector<std::string>& names) {
    std::vector<std::string> lines;
    lines.reserve(names.size());
    for (const auto& n : names) lines.push_back(text::trimmed(n) + ",");
    return {text::sitePath(siteFolder, kComputedNewPointFile), text::linesBytes(lines)};
}

void writeComputedNewPoints(const std::filesystem::path& siteFolder, const std::vector<std::string>& names) {
    const text::FileBytes f = computedNewPointsFile(siteFolder, names);
    text::atomicWrite(f.file, f.bytes);
}

std::vector<std::string> readComputedNewPoints(const std::filesystem::path& siteFolder) {
    std::vector<std::string> names;
    auto rows = text::RowReader::fromFile(text::sitePath(siteFolder, kComputedNewPointFile));
    while (!rows.atEnd()) {
        const text::LineItems items = rows.row();
        if (items.size() == 0) continue;
        std::string name = items.name(0);
        if (!name.empty()) names.push_back(std::move(name));
    }
    return names;
}

void writeOldRegulationFlag(const std::filesystem::path& siteFolder, int flag) {
    text::atomicWriteLines(text::sitePath(siteFolder, kOldRegulationFile), {text::printNumber(flag)});
}

// The file is rewritten with 0, not removed; readOldRegulationFlag gives 0 in both cases.
void resetOldRegulationFlag(const std::filesystem::path& siteFolder) {
    text::atomicWriteLines(text::sitePath(siteFolder, kOldRegulationFile), {"0"});
}

int readOldRegulationFlag(const std::filesystem::path& siteFolder) {
    const auto file = text::findFile(siteFolder, kOldRegulationFile);
    if (!file) return 0;
    // One value on its one line, "0" or "1"; an empty file or line is 0, a value beyond
    // the integer's range is refused naming file and line.
    auto in = text::RowReader::fromFile(*file);
    if (in.atEnd()) return 0;
    const text::LineItems items = in.row();
    return text::trimmed(items.raw(0)).empty() ? 0 : items.integer(0);
}

}  // namespace zv::control
