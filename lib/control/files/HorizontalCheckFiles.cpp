#include "control/files/HorizontalCheckFiles.h"

#include "text/Files.h"
#include "text/LegacyText.h"

namespace zv::control {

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
    for (const auto& line : text::readLines(text::sitePath(siteFolder, kComputedNewPointFile))) {
        if (text::trimmed(line).empty()) continue;
        auto in = text::ItemReader::fromText(line);
        std::string name = text::trimmed(in.item());
        if (!name.empty()) names.push_back(std::move(name));
    }
    return names;
}

void writeOldRegulationFlag(const std::filesystem::path& siteFolder, int flag) {
    text::atomicWriteLines(text::sitePath(siteFolder, kOldRegulationFile), {text::printNumber(flag)});
}

void resetOldRegulationFlag(const std::filesystem::path& siteFolder) {
    text::atomicWriteLines(text::sitePath(siteFolder, kOldRegulationFile), {"0"});
}

int readOldRegulationFlag(const std::filesystem::path& siteFolder) {
    const auto file = text::findFile(siteFolder, kOldRegulationFile);
    if (!file) return 0;
    const auto lines = text::readLines(*file);
    if (lines.empty()) return 0;
    return text::CInt(text::Val(lines.front()));
}

}  // namespace zv::control
