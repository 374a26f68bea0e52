#include "river/RiverProfileResults.h"

#include "calc/FittedNumber.h"
#include "calc/fun_Dbl_Format2.h"
#include "river/RivsectionKekkaFile.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"

namespace zv::river {

std::optional<std::string> readRiverProfileName(const std::filesystem::path& siteFolder)
{
    const auto file = text::findFile(siteFolder, kRiverProfileFile);
    if (!file)
        return std::nullopt;
    return text::firstItemOfFile(*file);
}

std::vector<RiverProfileRow> readRiverProfileRows(const std::filesystem::path& siteFolder)
{
    constexpr const char* kFile = kRiverProfileFile;
    const auto file = text::findFile(siteFolder, kFile);
    if (!file)
        throw text::RuntimeError(text::err::FileNotFound, std::string(kFile) + " がありません。");
    // Every line checked as text: control bytes or a line of megabytes are refused naming it.
    auto lines = text::RowReader::fromFile(*file);
    // The river-name line and the column titles come first, read as whole lines.
    for (int head = 0; head < 2 && !lines.atEnd(); ++head)
        lines.wholeLine();
    std::vector<RiverProfileRow> rows;
    while (!lines.atEnd()) {
        if (text::trimmed(lines.peek()).empty()) {
            lines.wholeLine();
            continue;
        }
        // Counted as the writer ends every item with a comma. The ten items up to the
        // lowest bed are the shortest row and the lowest bed must be a number; the columns
        // after it may stop short (read 0), and another blank number reads 0 (a blank
        // thalweg distance is said by thalwegBlank).
        const text::LineItems items = lines.inputRow(10);
        for (size_t c = 1; c < items.size() && c <= 15; ++c)
            if (text::spellsNonFinite(items.raw(c)))
                throw items.error("（" + std::to_string(c + 1) + " 番目の項目「" + text::trimmed(items.raw(c)) +
                                  "」が数値ではありません）");
        RiverProfileRow row;
        row.marker = items.name(0);
        row.thalwegBlank = text::trimmed(items.raw(2)).empty();
        for (size_t c = 1; c <= 15; ++c)
            row.columns[c + 1] = c == 9 ? text::plainNumberItem(items.raw(c), kFile, items.lineNumber(), c)
                                        : items.plainNumberOr(c, 0);
        row.thalwegAdded = row.columns[3];
        row.lowestBed = row.columns[10];
        for (size_t c = 5; c <= 13; ++c)
            row.lines[c - 5] = row.columns[c + 1];
        rows.push_back(row);
    }
    return rows;
}

std::string riverProfileRow(const RiverProfileValues& row)
{
    // The field names as the heading gives them, after the marker's.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> items = commaItems(kRiverProfileHeading);
        for (std::string& item : items)
            item = text::trimmed(item);
        return items;
    }();
    const std::string who = "距離標「" + text::trimmed(row.marker) + "」";
    if (row.marker.find(',') != std::string::npos)
        throw text::RuntimeError(text::err::InvalidCall, who + "の名前にカンマがあり、書けません。");
    std::string line = text::fun_Str_Format::Str_Format(row.marker, 10, 0) + ",";
    for (int i = 0; i < 15; ++i) {
        // A number its field would cut into another number is refused; one that loses
        // only zeros after its point keeps the field's width, as before.
        const int width = i >= 1 && i <= 3 ? 10 : 8;
        line += text::padLeft(calc::fittedNumberText(calc::fun_Dbl_Format2::Dbl_Format2(row.values[i], 24, 3), width,
                                                     who, names[static_cast<size_t>(i) + 1]),
                              width) +
                ",";
    }
    return line;
}

void writeRiverProfile(const std::filesystem::path& siteFolder, const std::string& riverLine,
                       const std::vector<RiverProfileValues>& rows)
{
    text::TextWriter out(text::sitePath(siteFolder, kRiverProfileFile));
    out.line(riverLine);
    out.line(kRiverProfileHeading);
    for (const RiverProfileValues& row : rows)
        out.line(riverProfileRow(row));
    out.close();
}

}  // namespace zv::river
