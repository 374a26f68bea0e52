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
    auto rows = text::RowReader::fromFile(text::sitePath(siteFolder, kEccentricDataFile));
    rows.wholeLine("見出し");  // banner
    rows.wholeLine("見出し");  // work name
    // Each line of a block holds its number, a caption and the name (the third item); a
    // line cut before its name, and a file that ends before the end line, are refused.
    const auto name = [&] { return rows.row(3, "偏心データ").name(2); };
    std::vector<EccentricBlock> blocks;
    // An entry window closed from the menu writes no end line: the file may end between
    // two blocks, never inside one.
    while (!rows.atEnd()) {
        // A block opens with its rule line; the end line (or a blank block) stands in its
        // place or in that of the observation point, and ends the data either way.
        const text::LineItems first = rows.row(0, "偏心データ");
        const bool rule = first.size() == 2 && text::trimmed(first.raw(1)).starts_with("-");
        if (rule && rows.atEnd()) break;
        EccentricBlock b;
        b.observation = rule ? name() : first.require(3).name(2);
        if (b.observation.empty()) break;
        b.zeroDirection = name();
        b.main = name();
        rows.row(3, "偏心データ");  // separator
        for (;;) {
            const std::string sighted = name();
            if (sighted.empty()) break;
            if (static_cast<int>(b.sighted.size()) >= kMaxSightedPerBlock)
                throw text::limitReachedAt(rows.fileName(), rows.line(),
                                           "偏心データの視準点は 1 観測点 " + std::to_string(kMaxSightedPerBlock) + " 点まで");
            b.sighted.push_back(sighted);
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
    auto rows = text::RowReader::fromFile(*file);
    while (!rows.atEnd()) {
        // A name and its eccentric distance a line; a line without a name (the reset file's
        // " ,") is no entry.
        const text::LineItems items = rows.row();
        if (items.size() == 0 || text::trimmed(items.raw(0)).empty()) continue;
        EccentricDistance e;
        e.observation = items.name(0);
        // A distance cut off or "NaN" would correct every direction of the block by 0.
        e.e = items.plainNumber(1);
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
