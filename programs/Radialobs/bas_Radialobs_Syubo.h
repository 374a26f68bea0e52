#pragma once
// The field-book conversion of the radial observation program: one pass over the raw
// file of the chosen instrument model (lib/fieldbook/RadialFieldBook.h) that, for every
// station, appends it to "Radialobs_Data.dat", prints it into the control-point style
// book "Radialobs_Syubo.txt" and keeps it for the general style book
// "Radialobs_Syubo2.txt", which is paginated after the last station; the page counter
// file "Radialobs_SyuboPage.sav" closes a successful run. No window: the settings
// window shows what the run returns.
#include "text/RuntimeError.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zv::fieldbook {
struct RadialFieldStation;
}

namespace zv::radialobs::bas_Radialobs_Syubo {

inline constexpr const char* kSyuboFile = "Radialobs_Syubo.txt";
inline constexpr const char* kSyubo2File = "Radialobs_Syubo2.txt";
inline constexpr const char* kPageFile = "Radialobs_SyuboPage.sav";
inline constexpr const char* kErrorTitle = "観測データファイル作成";

struct ConversionOptions {
    std::filesystem::path siteFolder;
    std::string model;         // HTModel
    std::string workName;
    std::string title;         // SyuboTitle
    bool append = false;       // DataAppendFlag 1: add to the data file, continue the pages
    int page1 = 1;             // first page of the control-point style book
    int page2 = 1;             // first page of the general style book
};

struct ConversionResult {
    bool ok = false;
    bool clearList = false;               // the window's list is emptied before the lines
    std::string errorMessage;             // the data-error box text ("" when ok)
    std::vector<std::string> listLines;   // lines added to the window's list
    int page1 = 1, page2 = 1;             // next free page of each book (on success)
    // The data file and the control-point book took the stations completed (also before
    // a data error in the raw data): what the run wrote is to be kept.
    bool wrote = false;
    // A file that could not be written (a full disk, a folder that may not be written):
    // its common error box is the one thing to show, and nothing of the run is kept.
    std::optional<text::RuntimeError> fault;
};

// Runs a conversion. `dataLineNo` is the running number of the data-file lines for the
// program run: a new run starts it at 1, an added run continues it. A data error (no
// raw file, a model outside the list, a record the grammar cannot place, a sight
// number outside 1..1000, a page number beyond 32767) ends the run: the data file and
// the control-point book keep the stations completed before it (both untouched when
// the raw file could not be read), the general book and the page file are not written.
// A file that cannot be written ends it too, with `fault` set.
ConversionResult ConvertFieldBook(const ConversionOptions& options, int& dataLineNo);

// Clears the read-only mark of both field books and deletes them and the calculation
// books that an earlier run left; a file that cannot be removed is passed over.
void DeleteBooks(const std::filesystem::path& siteFolder);

// "Radialobs_SyuboPage.sav": the title and the next page of each book, as three
// comma-separated items. FileNotFound when missing; a page that is no number reads 0.
struct PageCounters {
    std::string title;
    int page1 = 1, page2 = 1;
};
PageCounters readPageFile(const std::filesystem::path& siteFolder);

}  // namespace zv::radialobs::bas_Radialobs_Syubo
