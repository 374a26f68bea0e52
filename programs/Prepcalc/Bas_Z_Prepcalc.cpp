/*
 * Keeps the report page number and entry count of each kind in a file of the site folder and
 * carries them to and from the program state. Loading goes through a strict reader, saving through
 * an atomic write of all kinds at once. Kinds count from 1, so slot 0 of the arrays is never
 * stored.
 */
#include "Bas_Z_Prepcalc.h"

#include "site/Globals.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"

#include <cmath>
#include <string>
#include <vector>

namespace zv::prepcalc::Bas_Z_Prepcalc {

namespace {

constexpr std::string_view kCounters = "報告書の頁と件数";

// Item `index` of the row as a whole number of the 16-bit range at least `least`.
int16_t wholeAtLeast(const text::LineItems& row, std::size_t index, int least)
{
    // Written as a negated range test, so that a NaN fails too. 1.5 fails the floor comparison and
    // 40000 the upper limit, so the cast below cannot overflow.
    const double value = row.plainNumber(index);
    if (!(value >= least && value <= 32767.0) || std::floor(value) != value)
        throw row.error("（" + std::to_string(index + 1) + " 番目の項目「" + row.text(index) + "」は " +
                        std::to_string(least) + " 以上の整数のはずです）");
    return static_cast<int16_t>(value);
}

}  // namespace

Counters readCounters(const std::filesystem::path& siteFolder)
{
    Counters counters;
    // A site without the file starts each kind at page 1 with no entries.
    counters.fill({1, 0});
    const auto file = text::findFile(siteFolder, SavFileName);
    if (!file)
        return counters;
    // One line a kind, each read from that line only: a damaged line is refused where it
    // stands rather than restarting the kind's page numbers without a word.
    auto in = text::RowReader::fromFile(*file);
    for (int k = 1; k <= KindCount; ++k) {
        const text::LineItems row = in.row(2, kCounters);
        if (row.size() > 2)
            throw row.error("（項目が 2 個のはずが " + std::to_string(row.size()) + " 個です）");
        counters[static_cast<std::size_t>(k)] = {wholeAtLeast(row, 0, 1), wholeAtLeast(row, 1, 0)};
    }
    // Empty lines after the last kind are accepted; other text there is refused.
    while (!in.atEnd())
        if (!text::trimmed(in.wholeLine()).empty())
            throw in.error("（" + std::string(kCounters) + "は " + std::to_string(KindCount) + " 行までです）");
    return counters;
}

void writeCounters(const std::filesystem::path& siteFolder, const Counters& counters)
{
    std::vector<std::string> lines;
    for (int k = 1; k <= KindCount; ++k) {
        const auto& [page, entries] = counters[static_cast<std::size_t>(k)];
        lines.push_back(std::to_string(page) + "," + std::to_string(entries));
    }
    text::atomicWriteLines(text::sitePath(siteFolder, SavFileName), lines);
}

void LoadReportPages(PrepcalcState& state)
{
    // The reset comes first, so a file that is refused does not leave the previous site's numbers
    // in the state.
    state.resetReportCounters();
    const Counters counters = readCounters(site::gs().GenbaFolder);
    for (int k = 1; k <= KindCount; ++k) {
        state.ReportPage[static_cast<std::size_t>(k)] = counters[static_cast<std::size_t>(k)].first;
        state.ReportEntries[static_cast<std::size_t>(k)] = counters[static_cast<std::size_t>(k)].second;
    }
}

void SaveReportPages(const PrepcalcState& state)
{
    Counters counters;
    counters.fill({1, 0});
    for (int k = 1; k <= KindCount; ++k)
        counters[static_cast<std::size_t>(k)] = {state.ReportPage[static_cast<std::size_t>(k)],
                                                 state.ReportEntries[static_cast<std::size_t>(k)]};
    writeCounters(site::gs().GenbaFolder, counters);
}

}  // namespace zv::prepcalc::Bas_Z_Prepcalc
