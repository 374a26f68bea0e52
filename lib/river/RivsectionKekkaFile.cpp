#include "river/RivsectionKekkaFile.h"

#include "site/ItemParsing.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"

namespace zv::section {

namespace {

std::string lineErrorOf(std::string_view fileName, int line, std::string_view what)
{
    return std::string(fileName) + " の " + std::to_string(line) + " 行目: " + std::string(what);
}

double numberAt(std::string_view fileName, const std::vector<std::string>& items, size_t at, int line)
{
    try {
        return site::itemToDouble(items[at]);
    } catch (const RuntimeError& e) {
        throw RuntimeError(e.number(), lineErrorOf(fileName, line, "数値でない項目 [ " + text::trimmed(items[at]) + " ] があります。"));
    }
}

}  // namespace

std::vector<std::string> commaItems(std::string_view line)
{
    std::vector<std::string> items = text::lineItems(line);
    const auto last = line.find_last_not_of("\r\n");
    if (last != std::string_view::npos && line[last] == ',')
        items.emplace_back();
    return items;
}

std::string sectionResultLineError(int line, std::string_view what)
{
    return lineErrorOf(kSectionResultFile, line, what);
}

std::string SectionResultReader::lineError(int line, std::string_view what) const
{
    return lineErrorOf(fileName_, line, what);
}

SectionResultReader::SectionResultReader(const std::filesystem::path& siteFolder, std::string_view fileName)
    : fileName_(fileName)
{
    // Every line checked as text: a name with control bytes, or a line of megabytes, is
    // refused naming its line.
    lines_ = text::readTextLines(text::sitePath(siteFolder, fileName));
    if (lines_.empty())
        throw RuntimeError(err::InputPastEnd, lineError(1, "河川名の行がありません。"));
    const std::vector<std::string> items = commaItems(lines_[0]);
    riverName_ = text::trimmed(items.empty() ? std::string() : items[0]);
    next_ = 1;
}

const std::string& SectionResultReader::takeLine(std::string_view station)
{
    if (next_ >= lines_.size()) {
        const std::string where = station.empty() ? std::string() : "測点 [ " + std::string(station) + " ] の途中で";
        throw RuntimeError(err::InputPastEnd, lineError(static_cast<int>(next_ + 1),
                                                                     where + "ファイルが終わっています。"));
    }
    return lines_[next_++];
}

std::optional<SectionStationHeader> SectionResultReader::nextHeader()
{
    const std::string& raw = takeLine({});
    const int line = lineNumber();
    const std::vector<std::string> items = commaItems(raw);
    if (items.empty() || text::trimmed(items[0]).empty())
        return std::nullopt;
    if (items.size() != 6)
        throw RuntimeError(err::TypeMismatch,
                           lineError(line, "測点の行は 6 項目のはずが " + std::to_string(items.size()) + " 項目です。"));
    SectionStationHeader h;
    h.line = line;
    h.name = text::trimmed(items[0]);
    if (h.name.size() > text::LineItems::kMaxNameBytes)
        throw text::badLine(fileName_, static_cast<std::size_t>(line), "（測点名が長すぎます）");
    h.addedDistance = numberAt(fileName_, items, 1, line);
    h.leftPileHeight = numberAt(fileName_, items, 2, line);
    h.rightPileHeight = numberAt(fileName_, items, 3, line);
    h.fourth = numberAt(fileName_, items, 4, line);
    h.surveyDate = text::trimmed(items[5]);
    return h;
}

SectionPointLine SectionResultReader::nextPoint(std::string_view station)
{
    const std::string& raw = takeLine(station);
    const int line = lineNumber();
    const std::vector<std::string> items = commaItems(raw);
    if (items.size() != 3)
        throw RuntimeError(err::TypeMismatch, lineError(line, "測点 [ " + std::string(station) +
                                                                               " ] の点の行は 3 項目のはずが " +
                                                                               std::to_string(items.size()) + " 項目です。"));
    SectionPointLine p;
    p.line = line;
    p.code = text::trimmed(items[0]);
    p.distance = numberAt(fileName_, items, 1, line);
    p.elevation = numberAt(fileName_, items, 2, line);
    return p;
}

}  // namespace zv::section
