#include "route/SectionObservationFile.h"

#include "route/ProfileFiles.h"
#include "site/ItemParsing.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"

namespace zv::section {

const std::string& ObservationLine::item(std::size_t i) const
{
    static const std::string kEmpty;
    return i < items.size() ? items[i] : kEmpty;
}

double ObservationFile::number(const ObservationLine& line, std::size_t i) const
{
    try {
        return site::itemToDouble(line.item(i));
    } catch (const RuntimeError& e) {
        if (e.number() == err::TypeMismatch)
            throw text::badLine(fileName, line.lineNo, "（数値でない項目があります）");
        throw;
    }
}

void ObservationFile::endedEarly() const
{
    throw RuntimeError(err::InputPastEnd,
                       RuntimeError::describe(err::InputPastEnd) + " (" + fileName + " がブロックの途中で終わっています)");
}

bool isObservationSeparator(std::string_view line) { return characters(line, 5, 10) == "----------"; }

std::optional<ObservationFile> readObservationFile(const std::filesystem::path& siteFolder, std::string_view name)
{
    const auto file = text::findFile(siteFolder, name);
    if (!file)
        return std::nullopt;
    ObservationFile f;
    f.fileName = std::string(name);
    const std::vector<std::string> lines = text::readTextLines(*file);
    f.lines.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        ObservationLine l;
        l.lineNo = i + 1;
        l.text = lines[i];
        std::vector<std::string> items = text::lineItems(lines[i]);
        for (auto& it : items)
            it = text::trimmed(it);
        if (!items.empty()) {
            l.kind = items.front();
            items.erase(items.begin());
        }
        l.items = std::move(items);
        f.lines.push_back(std::move(l));
    }
    return f;
}

}  // namespace zv::section
