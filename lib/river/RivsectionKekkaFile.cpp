/*
 * Reads a section result file by its commas, handing out one line at a time. The constructor loads
 * all lines and takes the river name from the first; nextHeader and nextPoint then advance one
 * shared cursor through takeLine. The caller keeps the order: a header, points up to the one with
 * code 99, then the next header, until nextHeader returns nothing. Damaged lines are refused with
 * the file name and the line number counted from 1.
 */
#include "river/RivsectionKekkaFile.h"

#include "site/ItemParsing.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"

namespace zv::river {

namespace {

// The shared refusal of a damaged line, "<file> の N 行目を読めません。（what）", for the
// callers that throw it with their own error number.
std::string lineErrorOf(std::string_view fileName, int line, std::string_view what)
{
    // One closing period is dropped, because the text goes inside brackets. The period is several
    // bytes long, so it is compared as a string and not as a single char.
    std::string why(what);
    const std::string period = "。";
    if (why.size() >= period.size() && why.compare(why.size() - period.size(), period.size(), period) == 0)
        why.erase(why.size() - period.size());
    return text::badLine(fileName, static_cast<std::size_t>(line < 1 ? 1 : line), "（" + why + "）").description();
}

// The caller must have checked the item count first, since items[at] is not range-checked. The
// message counts items from 1, so index 2 is reported as item 3.
double numberAt(std::string_view fileName, const std::vector<std::string>& items, size_t at, int line)
{
    try {
        return site::itemToDouble(items[at]);
    } catch (const text::RuntimeError&) {
        throw text::badLine(fileName, static_cast<std::size_t>(line),
                            "（" + std::to_string(at + 1) + " 番目の項目「" + text::trimmed(items[at]) + "」が数値ではありません）");
    }
}

}  // namespace

std::vector<std::string> commaItems(std::string_view line)
{
    std::vector<std::string> items = text::lineItems(line);
    // A comma at the end of the line, before any line end, stands for one more empty item. That
    // makes "99,          ," three items, as nextPoint requires, and gives a header with an empty
    // date its sixth.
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

SectionResultReader::SectionResultReader(const std::filesystem::path& siteFolder, std::string_view fileName,
                                         bool pointNumbersRequired)
    : fileName_(fileName), pointNumbersRequired_(pointNumbersRequired)
{
    // Every line checked as text: a name with control bytes, or a line of megabytes, is
    // refused naming its line.
    lines_ = text::readTextLines(text::sitePath(siteFolder, fileName));
    if (lines_.empty())
        throw text::badLine(fileName_, 1, "（河川名の行がありません）");
    const std::vector<std::string> items = commaItems(lines_[0]);
    riverName_ = text::trimmed(items.empty() ? std::string() : items[0]);
    next_ = 1;
}

// An empty station means that a header line was expected, which only changes the message. The
// returned reference points into lines_.
const std::string& SectionResultReader::takeLine(std::string_view station)
{
    if (next_ >= lines_.size()) {
        // Named at the last line, where the file ends, as every reader names a cut file.
        const std::string where = station.empty() ? std::string("測点の行") : "測点 [ " + std::string(station) + " ] ";
        throw text::badLine(fileName_, lines_.empty() ? 1 : lines_.size(), "（" + where + "の途中でファイルが終わっています）");
    }
    return lines_[next_++];
}

std::optional<SectionStationHeader> SectionResultReader::nextHeader()
{
    const std::string& raw = takeLine({});
    const int line = lineNumber();
    const std::vector<std::string> items = commaItems(raw);
    // The end line starts with a comma, so its first item is empty and the stations end here. This
    // has to come before the count of six, which the end line does not meet. A blank line ends the
    // stations as well.
    if (items.empty() || text::trimmed(items[0]).empty())
        return std::nullopt;
    if (items.size() != 6)
        throw text::badLine(fileName_, static_cast<std::size_t>(line),
                            "（測点の行の項目が 6 個のはずが " + std::to_string(items.size()) + " 個です）");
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

// The closing 99 line comes back like any other point, so the caller has to look at the code to
// know that the station is finished.
SectionPointLine SectionResultReader::nextPoint(std::string_view station)
{
    const std::string& raw = takeLine(station);
    const int line = lineNumber();
    const std::vector<std::string> items = commaItems(raw);
    if (items.size() != 3)
        throw text::badLine(fileName_, static_cast<std::size_t>(line),
                            "（測点 [ " + std::string(station) + " ] の点の行の項目が 3 個のはずが " +
                                std::to_string(items.size()) + " 個です）");
    SectionPointLine p;
    p.line = line;
    p.code = text::trimmed(items[0]);
    // The 99 line is exempt even when numbers are required, because its number fields are normally
    // blank and plainNumberItem refuses a blank.
    if (pointNumbersRequired_ && p.code != "99") {
        p.distance = text::plainNumberItem(items[1], fileName_, static_cast<std::size_t>(line), 1);
        p.elevation = text::plainNumberItem(items[2], fileName_, static_cast<std::size_t>(line), 2);
    } else {
        p.distance = numberAt(fileName_, items, 1, line);
        p.elevation = numberAt(fileName_, items, 2, line);
    }
    return p;
}

}  // namespace zv::river
