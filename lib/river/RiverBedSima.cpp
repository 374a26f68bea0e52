/*
 * Builds the river-bed SIMA file as a list of lines and writes it in a separate step.
 * makeRiverBedSima starts with the header lines, then addProfileItems appends one block per chosen
 * longitudinal item, and addSections appends the cross-sections in the chosen form. Both append to
 * the same RiverBedSima; one that finds its result file absent names it in `missing` and returns.
 * The lines are then incomplete, so a caller has to look at `missing` before handing them to
 * writeRiverBedSima, which does not know of it.
 */
#include "river/RiverBedSima.h"

#include "exchange/SimaFile.h"
#include "exchange/SimaSectionRecords.h"
#include "river/bas_K_DataSeiri.h"
#include "river/KDataFile.h"
#include "river/RiverProfileResults.h"
#include "river/RivsectionKekkaFile.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <cmath>
#include <optional>

namespace zv::river {

namespace {

using exchange::SimaSectionLayout;
constexpr SimaSectionLayout kRiver = SimaSectionLayout::River;

struct Item {
    const char* caption;
    int column;
};
// The position in this table is the item number used by RiverBedSimaChoice::items, the captions
// and riverBedSimaColumn, so reordering rows changes what a stored choice means. The second value
// indexes RiverProfileRow::columns, which counts from 1: item 4 takes columns[10], the lowest bed.
constexpr std::array<Item, kRiverBedSimaItems + 1> kItems = {{{"全て", 0},
                                                              {"計画築堤高", 14},
                                                              {"計画高水位", 13},
                                                              {"計画河床高", 12},
                                                              {"最低河床高", 10},
                                                              {"右岸堤防高", 9},
                                                              {"左岸堤防高", 8},
                                                              {"右岸提内地盤高", 7},
                                                              {"左岸提内地盤高", 6},
                                                              {"平均河床高", 11},
                                                              {"右岸杭頭高", 16},
                                                              {"左岸杭頭高", 15},
                                                              {"右岸距離標追加距離", 5},
                                                              {"左岸距離標追加距離", 4}}};

// Tells whether the line after a ground line (code "2") is its pile. "2" itself is not in the
// list, so of two ground lines in a row the first becomes a plain point and the second is tried
// again with the line that follows it.
bool isPileCode(const std::string& code)
{
    return code == "1" || code == "12" || code == "18" || code == "52" || code == "53";
}

// The name field of a section point: its code, none for code 0.
std::string pointName(const std::string& code) { return code == "0" ? std::string() : code; }

void addProfileItems(const std::filesystem::path& siteFolder, const RiverBedSimaChoice& choice, RiverBedSima& out)
{
    // Also marks whether the results have been loaded. They are read at the first chosen item and
    // kept for the others; with no item chosen the file is not looked for, and its absence is not
    // reported.
    std::optional<std::string> riverLine;
    std::vector<RiverProfileRow> rows;
    for (int i = 1; i <= kRiverBedSimaItems; ++i) {
        if (!choice.items[static_cast<size_t>(i)])
            continue;
        if (!riverLine) {
            const auto file = text::findFile(siteFolder, kRiverProfileFile);
            if (!file) {
                out.missing = "河川縦断";
                return;
            }
            const auto lines = text::readLines(*file);
            // An empty file still sets riverLine, to an empty string, so the load is not repeated
            // for the next item.
            riverLine = lines.empty() ? std::string() : lines.front();
            rows = readRiverProfileRows(siteFolder);
        }
        out.lines.push_back(exchange::simaRiverProfileComment(*riverLine));
        out.lines.push_back(exchange::simaH00Line(kItems[static_cast<size_t>(i)].caption));
        for (const RiverProfileRow& row : rows) {
            const int kind = row.marker.empty() ? 2 : 1;
            const double v = row.columns[static_cast<size_t>(kItems[static_cast<size_t>(i)].column)];
            // Zero stands for no value, as the row reader gives 0 for blank or absent columns.
            // 0.00005 becomes empty, while 0.0001 and -0.5 are kept.
            const std::optional<double> value = std::fabs(v) < 0.0001 ? std::nullopt : std::optional<double>(v);
            // A row with a marker keeps its line even without a value; a row without a marker has
            // nothing left to tell and is dropped.
            if (!value && kind == 2)
                continue;
            out.lines.push_back(exchange::simaH01Line(kRiver, row.marker, row.thalwegAdded, value, std::nullopt, kind));
        }
        out.lines.push_back(exchange::SimaH99Line);
    }
}

void addSections(const std::filesystem::path& siteFolder, RiverSectionForm form, RiverBedSima& out)
{
    if (!text::findFile(siteFolder, kSectionResultFile)) {
        out.missing = "河川横断";
        return;
    }
    // The pile grounds as the station file holds them after the rebuild that every
    // conversion of the river data ends with, so that the file does not depend on whether
    // one has run since the station file was written.
    KDataFile records(siteFolder);
    {
        // The completed records go into the copy in memory only; save is not called, so the
        // station file stays as it is. When the completion stops, the records read from the file
        // are used.
        const bas_K_DataSeiri::Completion c = bas_K_DataSeiri::completedRecords(siteFolder);
        if (!c.stop)
            for (size_t i = 0; i < c.records.size(); ++i)
                records.put(static_cast<int>(i) + 1, c.records[i]);
    }
    SectionResultReader reader(siteFolder);
    const bool sections = form == RiverSectionForm::Sections;
    if (sections) {
        out.lines.push_back(exchange::SimaRiverSectionComment);
        out.lines.push_back(exchange::simaI00Line(text::trimmed(reader.riverName())));
    }
    // Counts section headers and serves as the station record number: the third header takes its
    // pile ground from record 3. This relies on both files listing the stations in the same order.
    // Past the last record, get gives a blank one and the ground is 0.
    int k = 0;
    while (const auto header = reader.nextHeader()) {
        if (header->name.empty())
            break;
        ++k;
        if (sections) {
            out.lines.push_back(exchange::simaI01Line(kRiver, header->name, header->addedDistance,
                                                      records.get(k).LeftPileGround, header->leftPileHeight));
        } else {
            out.lines.push_back(exchange::SimaRiverSectionProfileComment);
            out.lines.push_back(exchange::simaH00Line(header->name));
        }
        // Holds one line read ahead. For codes 2, 30, 99 the first pass reads 2 and 30, writes 2
        // and keeps 30 here; the second takes 30 without reading, and the third reads 99. It is
        // emptied once taken, or the same point would repeat for ever.
        std::optional<SectionPointLine> pending;
        for (;;) {
            SectionPointLine p = pending ? *pending : reader.nextPoint(header->name);
            pending.reset();
            // Tested on lines held in `pending` too, so a section whose last point is a lone
            // ground line still ends here. In the profile form each section closes its own block;
            // the section form closes once, after the last section.
            if (p.code == "99") {
                if (!sections)
                    out.lines.push_back(exchange::SimaH99Line);
                break;
            }
            if (p.code == "2") {
                // Ground and pile share one position: the distance comes from the ground line, and
                // the pile line gives its code and elevation.
                SectionPointLine pile = reader.nextPoint(header->name);
                if (isPileCode(pile.code)) {
                    if (sections) {
                        for (const auto& line : exchange::simaPileLines(kRiver, "2", p.distance, p.elevation, pile.code,
                                                                        pile.elevation, "2"))
                            out.lines.push_back(line);
                    } else {
                        out.lines.push_back(
                            exchange::simaH01Line(kRiver, pile.code, p.distance, p.elevation, pile.elevation, 1));
                    }
                    continue;
                }
                // A ground line without its pile is a point of its own; the line after it
                // is read as the next point, so neither is lost.
                pending = pile;
            }
            if (sections)
                out.lines.push_back(exchange::simaI02Line(kRiver, pointName(p.code), p.distance, p.elevation));
            else
                out.lines.push_back(exchange::simaH01Line(kRiver, pointName(p.code), p.distance, p.elevation, std::nullopt, 1));
        }
    }
    if (sections)
        out.lines.push_back(exchange::SimaI99Line);
}

}  // namespace

const std::array<const char*, kRiverBedSimaItems + 1>& riverBedSimaCaptions()
{
    // Built once, on the first call, from kItems, so the captions cannot drift from the item
    // numbers.
    static const std::array<const char*, kRiverBedSimaItems + 1> captions = [] {
        std::array<const char*, kRiverBedSimaItems + 1> c{};
        for (size_t i = 0; i < kItems.size(); ++i)
            c[i] = kItems[i].caption;
        return c;
    }();
    return captions;
}

// at() throws std::out_of_range for an item outside 0 to 13; a negative number becomes a huge
// index and throws as well.
int riverBedSimaColumn(int item) { return kItems.at(static_cast<size_t>(item)).column; }

bool RiverBedSimaChoice::empty() const
{
    // Starts at 1: a choice with only index 0 set counts as empty, just as addProfileItems writes
    // nothing for it.
    for (int i = 1; i <= kRiverBedSimaItems; ++i)
        if (items[static_cast<size_t>(i)])
            return false;
    return sections == RiverSectionForm::None;
}

RiverBedSima makeRiverBedSima(const std::filesystem::path& siteFolder, const std::string& workName,
                              const RiverBedSimaChoice& choice)
{
    RiverBedSima out;
    out.lines = exchange::simaHeaderLines(exchange::SimaRiverSectionKind, exchange::SimaSectionKindCode, workName);
    addProfileItems(siteFolder, choice, out);
    // `missing` holds one name, so the sections are not tried once the longitudinal results are
    // lacking.
    if (out.missing.empty() && choice.sections != RiverSectionForm::None)
        addSections(siteFolder, choice.sections, out);
    return out;
}

void writeRiverBedSima(const std::filesystem::path& siteFolder, const std::vector<std::string>& lines)
{
    text::atomicWriteLines(text::sitePath(siteFolder, kRiverBedSimaFile), lines);
}

}  // namespace zv::river
