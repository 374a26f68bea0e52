#include "control/files/EccentricFiles.h"

#include "control/files/PointNames.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"

namespace zv::control {

namespace {

std::string n5(int n) { return text::padLeft(std::to_string(n), 5); }

// The third comma-separated item of a line, trimmed ("" when the line has fewer).
std::string thirdItem(const std::string& line) {
    size_t at = 0;
    for (int comma = 0; comma < 2; ++comma) {
        at = line.find(',', at);
        if (at == std::string::npos) return {};
        ++at;
    }
    const size_t end = line.find(',', at);
    return text::trimmed(line.substr(at, end == std::string::npos ? std::string::npos : end - at));
}

class LineSource {
public:
    explicit LineSource(std::vector<std::string> lines) : lines_(std::move(lines)) {}
    bool eof() const { return next_ >= lines_.size(); }
    const std::string& line() {
        if (eof()) throw text::RuntimeError::of(text::err::InputPastEnd);
        return lines_[next_++];
    }

private:
    std::vector<std::string> lines_;
    size_t next_ = 0;
};

}  // namespace

std::vector<std::string> eccentricDataBanner(std::string_view workName) {
    return {std::string(6, ' ') + "※※  偏心補正計算 データ作成  ※※      [ T_HensinData.dat ]",
            "作業名 ： " + std::string(workName)};
}

std::vector<std::string> eccentricDataBlock(int& lineNo, const EccentricBlock& block) {
    std::vector<std::string> lines;
    auto add = [&](const std::string& rest) { lines.push_back(n5(lineNo++) + rest); };
    add(",------------------------");
    add(",   観測点 =, " + TrimmedName10(block.observation) + ",");
    add(", 零方向点 =, " + TrimmedName10(block.zeroDirection) + ",");
    add(",   本  点 =, " + TrimmedName10(block.main) + ",");
    add(",           ,           ,");
    for (const auto& s : block.sighted) {
        if (text::trimmed(s).empty()) break;
        add(",   視準点 =, " + TrimmedName10(s) + ",");
    }
    add(",           ,           ,");
    return lines;
}

std::string eccentricDataEndLine(int lineNo) { return n5(lineNo) + ",,,,,,** DATA END **"; }

void appendEccentricData(const std::filesystem::path& siteFolder, const std::vector<std::string>& lines) {
    text::TextWriter out(text::sitePath(siteFolder, kEccentricDataFile), text::TextWriter::Mode::Append);
    for (const auto& l : lines) out.line(l);
    out.close();
}

std::vector<EccentricBlock> readEccentricData(const std::filesystem::path& siteFolder) {
    LineSource in(text::readLines(text::sitePath(siteFolder, kEccentricDataFile)));
    in.line();  // banner
    in.line();  // work name
    std::vector<EccentricBlock> blocks;
    while (!in.eof()) {
        // A block opens with its rule line; the end line (or a blank block) stands in its
        // place or in that of the observation point, and ends the data either way.
        const std::string& first = in.line();
        const size_t comma = first.find(',');
        const bool rule = comma != std::string::npos && text::trimmed(first.substr(comma + 1)).starts_with("-");
        if (rule && in.eof()) break;
        EccentricBlock b;
        b.observation = thirdItem(rule ? in.line() : first);
        if (b.observation.empty()) break;
        b.zeroDirection = thirdItem(in.line());
        b.main = thirdItem(in.line());
        in.line();  // separator
        for (;;) {
            if (in.eof()) break;  // a block cut short keeps the sighted points it has
            const std::string name = thirdItem(in.line());
            if (name.empty()) break;
            if (static_cast<int>(b.sighted.size()) >= kMaxSightedPerBlock) throw text::RuntimeError::of(text::err::Subscript);
            b.sighted.push_back(name);
        }
        blocks.push_back(std::move(b));
    }
    return blocks;
}

void writeEccentricDistances(const std::filesystem::path& siteFolder, const std::vector<EccentricDistance>& entries) {
    std::vector<std::string> lines;
    for (const auto& e : entries) lines.push_back(TrimmedName10(e.observation) + "," + text::plainNumber(e.e));
    text::atomicWriteLines(siteFolder / kEccentricDistanceFile, lines);
}

void resetEccentricDistances(const std::filesystem::path& siteFolder) {
    text::atomicWriteLines(siteFolder / kEccentricDistanceFile, {" ,"});
}

std::vector<EccentricDistance> readEccentricDistances(const std::filesystem::path& siteFolder) {
    std::vector<EccentricDistance> entries;
    const auto file = text::findFile(siteFolder, kEccentricDistanceFile);
    if (!file) return entries;
    const std::string fileName = file->filename().string();
    const std::vector<std::string> lines = text::readLines(*file);
    for (size_t at = 0; at < lines.size(); ++at) {
        const std::string& line = lines[at];
        const size_t comma = line.find(',');
        EccentricDistance e;
        e.observation = text::trimmed(line.substr(0, comma));
        if (e.observation.empty()) continue;
        // "NaN" or "1.#QNAN" would correct every direction of the block by 0.
        if (comma != std::string::npos) e.e = text::numberItem(line.substr(comma + 1), fileName, at + 1);
        entries.push_back(std::move(e));
    }
    return entries;
}

void writeEccentricHeights(const std::filesystem::path& siteFolder, const std::vector<EccentricHeight>& entries) {
    std::vector<std::string> lines;
    for (const auto& e : entries) lines.push_back(text::writeItems({TrimmedName10(e.observation), e.H}));
    text::atomicWriteLines(siteFolder / kEccentricHeightFile, lines);
}

std::vector<EccentricHeight> readEccentricHeights(const std::filesystem::path& siteFolder) {
    std::vector<EccentricHeight> entries;
    const auto file = text::findFile(siteFolder, kEccentricHeightFile);
    if (!file) return entries;
    auto in = text::RowReader::fromFile(*file);
    while (!in.atEnd()) {
        // A name and its height a line; a blank line is no entry.
        if (text::trimmed(in.peek()).empty()) {
            in.wholeLine();
            continue;
        }
        const text::LineItems items = in.row(2);
        entries.push_back({items.name(0), items.plainNumber(1)});
    }
    return entries;
}

}  // namespace zv::control
