#include "river/RiverProfileResults.h"

#include "calc/fun_Dbl_Format2.h"
#include "river/RivsectionKekkaFile.h"
#include "text/Cp932.h"
#include "text/Files.h"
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
    const auto lines = text::readTextLines(*file);
    std::vector<RiverProfileRow> rows;
    for (size_t i = 2; i < lines.size(); ++i) {
        if (text::trimmed(lines[i]).empty())
            continue;
        const auto items = commaItems(lines[i]);
        if (items.size() < 10)
            throw text::badLine(kFile, i + 1, "（項目が 10 個のはずが " + std::to_string(items.size()) + " 個です）");
        for (size_t c = 2; c < items.size() && c <= 13; ++c)
            if ((c == 2 || c >= 5) && text::spellsNonFinite(items[c]))
                throw text::badLine(kFile, i + 1, "（" + std::to_string(c + 1) + " 番目の項目「" + text::trimmed(items[c]) +
                                                      "」が数値ではありません）");
        RiverProfileRow row{text::trimmed(items[0]), text::Val(items[2]), text::Val(items[9]),
                            text::trimmed(items[2]).empty(), {}};
        for (size_t c = 5; c <= 13 && c < items.size(); ++c)
            row.lines[c - 5] = text::Val(items[c]);
        for (size_t c = 1; c <= 15 && c < items.size(); ++c)
            row.columns[c + 1] = text::Val(items[c]);
        rows.push_back(row);
    }
    return rows;
}

std::string riverProfileRow(const RiverProfileValues& row)
{
    std::string line = text::fitToWidth(row.marker, 10, 0) + ",";
    for (int i = 0; i < 15; ++i)
        line += calc::fun_Dbl_Format2::Dbl_Format2(row.values[i], i >= 1 && i <= 3 ? 10 : 8, 3) + ",";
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
