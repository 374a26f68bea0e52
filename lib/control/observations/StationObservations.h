#pragma once
// The state of one conversion run (its counters, instrument list and the text of its
// output files, written when it ends); the station model itself is the field-book
// readers' (fieldbook/StationObservations.h).
#include "fieldbook/StationObservations.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zv::control {

// The instrument list of a run: up to 6 (name, number) pairs of 10 characters.
struct InstrumentPair {
    std::string name, number;
};
inline constexpr int kMaxInstruments = 6;

// One conversion run: what the completion and the handbook printing share, and the
// lines each output file receives (written by the conversion when it ends, also after
// a data error, so that completed stations stay).
struct ConversionRun {
    int SyuboMode = 1;          // 0 known-point check, 1 main observation, 2 check survey
    std::string HTModel;        // instrument model text
    int PageNo = 1;             // number of the next handbook page
    int RowNumber = 1;          // number of the next data-file row
    std::vector<InstrumentPair> InstrumentList;
    // The site folder (a check survey compares each station with its main observation).
    std::filesystem::path siteFolder;
    // The raw book's file name, which names the book in the refusal of a damaged row.
    std::string rawFileName;

    // Set by a reader when it starts filling a station, cleared by the completion: a
    // station still pending when the raw data ends lacked its end record.
    bool StationPending = false;

    std::vector<std::string> dataRows;       // observation data file
    std::vector<std::string> handbook;       // handbook lines ("\f" = a form-feed line)
    std::vector<std::string> dayLines;       // T_SyuboDay.sav (main observation)
    std::vector<std::string> contentsLines;  // T_SyuboMokuzi.sav
    std::vector<std::string> listLines;      // the run window's result list
    std::vector<std::string> comparisonLines;  // T_Tenken.sav (check survey)
};

}  // namespace zv::control
