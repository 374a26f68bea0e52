#pragma once
// The lines one write of the manual entry window appends to "Radialobs_Data.dat", from
// the texts of its fields and grid: the title lines when a new file is begun, the station
// line, the column line, one sight line per grid row up to the first row without a name,
// and the end line. No window.
#include <cstdint>
#include <string>
#include <vector>

namespace zv::radialobs {

struct RadialobsState;

// One grid row as the cells show their texts.
struct EntryRow {
    std::string name, h, alpha, f, S, memo;
};

struct EntryStation {
    std::string workName;
    std::string title;
    std::string station;           // as typed
    std::string instrumentHeight;  // as typed (not a number: 0)
    std::vector<EntryRow> rows;
};

// The lines of one station. `appendFlag` 0 begins a new file (title lines, counter 1) and
// is then 1; every line takes the counter's value and raises it.
std::vector<std::string> entryStationLines(const EntryStation& entry, RadialobsState& state, int16_t& appendFlag);

// Appends the lines to the site's data file (created when missing).
void appendToDataFile(const std::vector<std::string>& lines);

}  // namespace zv::radialobs
