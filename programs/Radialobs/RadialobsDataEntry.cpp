/*
 * Turns one hand-entered station into numbered text lines and appends such lines to the site's
 * data file. Building and writing are separate calls, and the building already moves the counter
 * and the append flag on, so lines that are built but not written leave a gap in the numbering.
 */
#include "RadialobsDataEntry.h"

#include "fieldbook/RadialobsData.h"
#include "RadialobsState.h"
#include "site/Globals.h"
#include "text/Cp932.h"
#include "text/LegacyText.h"

#include <cstdint>
#include <filesystem>

namespace zv::radialobs {

namespace {

// Left-aligned in `count` characters (not display columns), as the station field takes
// a name typed without the Enter key.
std::string leftInCharacters(const std::string& s, size_t count)
{
    size_t at = 0, n = 0;
    while (at < s.size() && n < count) {
        ++at;
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so a cut never falls inside one.
        // "K1" gets eight blanks, and a name of twelve characters loses two.
        while (at < s.size() && (static_cast<unsigned char>(s[at]) & 0xC0) == 0x80)
            ++at;
        ++n;
    }
    return s.substr(0, at) + std::string(count - n, ' ');
}

}  // namespace

std::vector<std::string> entryStationLines(const EntryStation& entry, RadialobsState& state, int16_t& appendFlag)
{
    std::vector<std::string> lines;
    if (appendFlag == 0) {
        // The title lines take no number, so the station line of a new file is number 1.
        lines = fieldbook::radialobsTitleLines(entry.workName, entry.title);
        state.LineCounter = 1;
        appendFlag = 1;
    }
    // The argument is built before the call, so a line carries the current counter and the next
    // line the raised one.
    auto add = [&](std::string line) {
        lines.push_back(std::move(line));
        ++state.LineCounter;
    };
    add(fieldbook::radialobsStationLine(state.LineCounter, leftInCharacters(entry.station, 10),
                                        text::Val(entry.instrumentHeight)));
    add(fieldbook::radialobsColumnLine(state.LineCounter));
    for (const EntryRow& row : entry.rows) {
        if (text::trimmed(row.name).empty())
            break;
        add(fieldbook::radialobsSightLine(state.LineCounter, text::trimmed(row.name), row.h, row.alpha, row.f, row.S,
                                          text::trimmed(row.memo)));
    }
    add(fieldbook::radialobsEndLine(state.LineCounter));
    return lines;
}

void appendToDataFile(const std::vector<std::string>& lines)
{
    text::TextWriter out(std::filesystem::path(site::gs().GenbaFolder) / fieldbook::kRadialobsDataFile,
                         text::TextWriter::Mode::Append);
    for (const auto& l : lines)
        out.line(l);
    out.close();
}

}  // namespace zv::radialobs
