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

// A whole number of the 16-bit range at least `least`, or nothing.
bool wholeAtLeast(double value, int least, int16_t& out)
{
    if (!(value >= least && value <= 32767.0) || std::floor(value) != value)
        return false;
    out = static_cast<int16_t>(value);
    return true;
}

}  // namespace

Counters readCounters(const std::filesystem::path& siteFolder)
{
    Counters counters;
    counters.fill({1, 0});
    const auto file = text::findFile(siteFolder, SavFileName);
    if (!file)
        return counters;
    const std::vector<std::string> lines = text::readLines(*file);
    for (int k = 1; k <= KindCount && static_cast<std::size_t>(k) <= lines.size(); ++k) {
        const std::string& line = lines[static_cast<std::size_t>(k - 1)];
        const auto comma = line.find(',');
        if (comma == std::string::npos)
            continue;
        int16_t page = 0, entries = 0;
        try {
            // Each half must be a plain number on its own: "2," or "2,3x" is a damaged
            // line, not page 2, and starts over like the others.
            const std::string name = file->filename().string();
            const std::size_t at = static_cast<std::size_t>(k);
            if (wholeAtLeast(text::plainNumberItem(line.substr(0, comma), name, at, 0), 1, page) &&
                wholeAtLeast(text::plainNumberItem(line.substr(comma + 1), name, at, 1), 0, entries))
                counters[at] = {page, entries};
        } catch (const text::RuntimeError&) {
            // An empty half, text, or a number beyond any range: the kind starts over like
            // one without a line.
        }
    }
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
