#pragma once
// The record readers of the raw field-book formats: APA standard format (also the Nikon
// model), Topcon (the unpacked one-record-a-line file), Sokkia SDR7, Sokkia POWER SET
// (SD format) and Geodimeter 600. Each runs the record loop over the whole raw text:
// it fills the station model and hands every complete station over; a record the
// format does not allow at that point, a read past the end of the data inside a record
// group or a count the station model cannot hold raises RuntimeError (the conversion's
// data error, naming the station in hand).
#include "fieldbook/StationObservations.h"
#include "text/RuntimeError.h"

#include <filesystem>
#include <functional>
#include <string_view>

namespace zv::fieldbook {

// Called with every complete station; the reader goes on with the next record after it.
using StationDone = std::function<void(StationObservations&)>;

// A reader: the raw text (CP932 bytes), the station model it fills, what is done with
// a complete station, a flag it sets while a station is open (observations read, end
// record not yet met) and clears after each hand-over, and the book's file name, which
// names the book in the refusal of a damaged row (empty: a name of its own).
using RecordReader = std::function<void(std::string_view raw, StationObservations& station, const StationDone& done,
                                        bool& stationOpen, std::string_view fileName)>;

// The reader of an instrument model of the field-book windows; empty for another text.
RecordReader recordReaderFor(std::string_view model);

// Runs the model's reader over a raw file (a model outside the nine raises InvalidCall);
// a file that ends with a station still open (its end record missing) is refused naming
// its last line.
void readRawFile(std::string_view model, const std::filesystem::path& file, const StationDone& done);
// The refusal of a book `raw` of `fileName` that ends with a station still open.
text::RuntimeError stationLeftOpen(std::string_view fileName, std::string_view raw);

void readApaRecords(std::string_view raw, StationObservations& st, const StationDone& done, bool& open,
                    std::string_view fileName = {});
// `model` tells the GTS-6, whose re-measured last set may end its station at once.
// `fileName` names the book in a refusal of a damaged row (none: the line alone).
void readTopconRecords(std::string_view model, std::string_view raw, StationObservations& st, const StationDone& done,
                       bool& open, std::string_view fileName = {});
void readSdr7Records(std::string_view raw, StationObservations& st, const StationDone& done, bool& open,
                     std::string_view fileName = {});
void readPowerSetRecords(std::string_view raw, StationObservations& st, const StationDone& done, bool& open,
                         std::string_view fileName = {});
void readGeodimeterRecords(std::string_view raw, StationObservations& st, const StationDone& done, bool& open,
                           std::string_view fileName = {});

// At the start of a station's observations: blank the three re-measure marks and zero
// the distance slots 1 to 4 of directions 1 to 9 (direction 10 is left as it is).
void ClearStationMarks(StationObservations& st);

}  // namespace zv::fieldbook
