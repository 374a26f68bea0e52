#include "route/SectionObservationFile.h"

#include "route/ProfileFiles.h"
#include "site/ItemParsing.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RecordCodes.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"

namespace zv::route {

const std::string& ObservationLine::item(std::size_t i) const
{
    static const std::string kEmpty;
    return i < items.size() ? items[i] : kEmpty;
}

double ObservationFile::number(const ObservationLine& line, std::size_t i) const
{
    try {
        return site::itemToDouble(line.item(i));
    } catch (const text::RuntimeError& e) {
        if (e.number() == text::err::TypeMismatch)
            throw text::badLine(fileName, line.lineNo, "（数値でない項目があります）");
        // A number beyond the range of a double (1e309): named like every other damage.
        throw text::badLine(fileName, line.lineNo, "（" + std::to_string(i + 2) + " 番目の項目「" + line.item(i) +
                                                       "」が数値の範囲を超えています）");
    }
}

double ObservationFile::packedAngle(const ObservationLine& line, std::size_t i, double value) const
{
    // Item `i` follows the tag: the (i + 1)-th item of the line counted from 0.
    return text::packedAngleItem(value, line.item(i), fileName, line.lineNo, i + 1);
}

void ObservationFile::endedEarly() const
{
    throw text::RuntimeError(text::err::InputPastEnd,
                       text::RuntimeError::describe(text::err::InputPastEnd) + " (" + fileName + " がブロックの途中で終わっています)");
}

bool isObservationSeparator(std::string_view line) { return characters(line, 5, 10) == "----------"; }

namespace {

// The items a record of the cross-section layout holds at least, its tag counted: the
// station, conditions, instrument and point lines each have five fields after the tag
// (the hand-entry window and the converter write a trailing empty item besides); the
// opening lines of a setup only the tag. A tag the layout does not know is ignored by
// the calculations and not checked.
std::size_t crossSectionItems(std::string_view kind)
{
    static constexpr std::string_view kFull[] = {"Tr1", "Le1", "Xy1", "Tr2", "Le2", "Tr4", "TrL", "TrR",
                                                 "TrS", "Le4", "LeL", "LeR", "Xy3", "XyL", "XyR"};
    for (const std::string_view k : kFull)
        if (kind == k)
            return 6;
    return 0;
}

}  // namespace

std::optional<ObservationFile> readObservationFile(const std::filesystem::path& siteFolder, std::string_view name,
                                                   ObservationLayout layout)
{
    const auto file = text::findFile(siteFolder, name);
    if (!file)
        return std::nullopt;
    ObservationFile f;
    f.fileName = std::string(name);
    text::RowReader rows = text::RowReader::fromFile(*file);
    f.lines.reserve(rows.lineCount());
    bool ended = false;
    while (!rows.atEnd()) {
        ObservationLine l;
        l.text = rows.peek();
        const text::LineItems row = rows.row();
        l.lineNo = rows.line();
        std::vector<std::string> items = row.items();
        for (auto& it : items)
            it = text::trimmed(it);
        if (!items.empty()) {
            l.kind = items.front();
            items.erase(items.begin());
        }
        // Every line below the three heading lines is a record: a blank one would be read
        // as a shot at 0 m, 0 m, or end a block of soundings early.
        if (l.lineNo > 3 && text::trimmed(l.text).empty())
            throw row.error("（空の行があります）");
        // Each record's items come from its own line: a record cut short is refused
        // where it stands, never read with blanks (zeros) for the items it lost. The
        // three header lines are free text.
        if (layout == ObservationLayout::CrossSection && l.lineNo > 3) {
            // A record of a known kind whose comma became a blank or another character
            // would pass for a kind the calculations ignore: its shot lost.
            const auto known = [](std::string_view k) {
                return crossSectionItems(k) > 0 || k == "Tr3" || k == "Le3" || k == "Xy2" || k == "End";
            };
            (void)text::recordCode(l.text, known, rows.fileName(), l.lineNo);
            if (const std::size_t need = crossSectionItems(l.kind); text::inputItemCount(l.text) < need)
                throw row.error("（項目が " + std::to_string(need) + " 個のはずが " +
                                std::to_string(text::inputItemCount(l.text)) + " 個です）");
            ended = ended || l.kind == "End";
        }
        l.items = std::move(items);
        f.lines.push_back(std::move(l));
    }
    // The layout closes with its end line; a file cut before it lost stations or rows.
    if (layout == ObservationLayout::CrossSection && !ended) {
        if (rows.empty())
            throw rows.emptyFile();
        throw rows.endsInside("観測データ");
    }
    return f;
}

}  // namespace zv::route
