#pragma once
// The field-book conversion: the station completion (reduction of the sets, the
// station's handbook pages, data rows and result lines), the observation handbook
// printing, the instrument list, and the driver that runs a reader's record loop over
// a raw field-book file and writes the observation data file, the handbook and the
// small files the run keeps: T_SyuboPage.sav (next handbook page), T_KisyuKikai.sav
// (instruments), T_SyuboDay.sav (observation dates), T_SyuboMokuzi.sav (contents).
// Nothing here shows a window: the run window shows what the driver returns.
#include "control/observations/StationObservations.h"

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zv::control::bas_T_Syubo {

inline constexpr const char* kHandbookFile = "T_Syubo.txt";
inline constexpr const char* kCheckHandbookFile = "T_TenkenSyubo.txt";
inline constexpr const char* kKnownPointHandbookFile = "KitiTrv_Syubo.txt";
inline constexpr const char* kPageFile = "T_SyuboPage.sav";
inline constexpr const char* kInstrumentFile = "T_KisyuKikai.sav";
inline constexpr const char* kDayFile = "T_SyuboDay.sav";
inline constexpr const char* kContentsFile = "T_SyuboMokuzi.sav";
inline constexpr const char* kCheckComparisonFile = "T_Tenken.sav";
inline constexpr const char* kCheckContentsMarker = "0,点検測量,";

// The handbook of a conversion mode (0 known-point check, 1 main, 2 check survey).
std::string handbookFileName(int syuboMode);
// The raw record file a mode reads for a model ("Fc_TrvData.dat", "Sk_TrvTenkenData.dat",
// ...); empty for a model outside the list.
std::string rawInputFileName(int syuboMode, const std::string& model);

// Adds a pair to the instrument list unless the list is full, both texts are blank or
// the same pair (compared trimmed) is there already.
void AddInstrument(const std::string& name, const std::string& number, std::vector<InstrumentPair>& list);

// Handbook printing (lines go to run.handbook).
void PrintPageHeader(ConversionRun& run);
void PrintStationHeader(const fieldbook::StationObservations& st, ConversionRun& run);
void NewPageSameStation(ConversionRun& run);
void PrintAngleTableHeader(ConversionRun& run);
void PrintVerticalTableHeader(ConversionRun& run);

// Completes the station the reader has filled: reduces it, prints its handbook pages,
// writes its data rows and result lines, then clears its marks and results. Throws
// RuntimeError Subscript for a station with no set, more than 3 sets or more than 9
// directions (the conversion's data error).
void CompleteStation(fieldbook::StationObservations& st, ConversionRun& run);

// A check station that cannot be compared with the main observation: the box the run
// window shows (its title and text). The run then ends like a data error, without the
// data-error box and lines.
struct CheckSurveyRejected : std::runtime_error {
    CheckSurveyRejected(std::string boxTitle, std::string boxText);
    std::string title, text;
};

// Compares a completed check station (reduced: MeanHz, Elevation, MeanDist) with the
// same station of the main observation data file T_KansokuData.dat of run.siteFolder,
// found by its name and first sighted point: adds the 点検結果 page to the handbook and
// one line of 11 quoted texts per direction to run.comparisonLines (T_Tenken.sav).
// Throws CheckSurveyRejected when the station is not there, its direction count
// differs, or the main observation cannot be read (the common error box).
void CompareCheckSurvey(const fieldbook::StationObservations& st, ConversionRun& run);

// A field-book reader: runs the record loop over the raw text (CP932 bytes), filling
// `station` and calling CompleteStation for every complete station; it sets
// run.StationPending while a station is being filled and throws RuntimeError for a
// record it cannot read.
using RecordLoop = std::function<void(std::string_view raw, fieldbook::StationObservations& station, ConversionRun& run)>;

struct ConversionOptions {
    std::filesystem::path siteFolder;
    int syuboMode = 1;
    bool addedRun = false;       // false: new run (outputs rewritten, data header written)
    std::string workName;
    std::string model;
    int startPage = 1;
    // The run window's run: the check-survey comparison of an earlier run is replaced
    // (check survey) or removed (other modes) together with the outputs, not added to.
    bool comparisonReplaced = false;
};

struct ConversionResult {
    bool ok = false;
    bool clearList = false;                // a new run empties the window's list first
    std::string errorStation;              // the station named by a data error
    std::string errorMessage;              // the box text ("" when ok)
    std::string errorTitle;                // its title when not the run window's own
    std::vector<std::string> listLines;    // lines to add to the window's list
    int nextPage = 1;
};

// Runs a conversion: the set-up, the record loop of `loop` (no loop: data error), the
// completion lines and files. A data error (a RuntimeError of the loop or the
// completion, a missing raw file, a missing contents file for a new check-survey run,
// a last station without its end record) and a check station the comparison rejects
// stop the run: no output is written, every file of the site stays as it was, the
// result's list lines show the stations completed before the stop and its next page is
// the start page. The outputs of a run that goes through are replaced together; a full
// disk throws RuntimeError DiskFull and leaves every one of them as it was.
ConversionResult ConvertFieldBook(const ConversionOptions& options, const RecordLoop& loop);

// The contents lines before the check-survey section, each rewritten as its first
// field, ",", its trimmed second field, ",".
std::vector<std::string> DropCheckContents(const std::vector<std::string>& contents);
// DropCheckContents of the site's contents file, each entry before the check-survey
// section read row by row: a page that is not a whole number, a row without its name, a
// name with control bytes or of more than 1000 bytes is refused naming the file and
// the line (a missing file: FileNotFound). Blank lines are passed over.
std::vector<std::string> readContentsBeforeCheck(const std::filesystem::path& siteFolder);

// The next handbook page stored by the last main-observation run (1 when none).
int readNextPage(const std::filesystem::path& siteFolder);
// The instrument list stored by the last main-observation run (at most 6 pairs).
std::vector<InstrumentPair> readInstrumentList(const std::filesystem::path& siteFolder);
// The observation dates of the main observation, one per station in file order: the
// station name (trimmed) and its date, trimmed and cut to 9 characters (at most `limit`
// entries; none when the file is missing). The rest of a line is passed over.
struct ObservationDate {
    std::string station, date;
};
std::vector<ObservationDate> readObservationDates(const std::filesystem::path& siteFolder, int limit = 700);

// One line of the check-survey comparison "T_Tenken.sav": station, target, then the
// check value, adopted value and difference of the distance, the horizontal angle and
// the vertical angle, as the conversion printed them.
struct CheckComparison {
    std::string station, target;
    std::string distanceCheck, distanceAdopted, distanceDifference;
    std::string horizontalCheck, horizontalAdopted, horizontalDifference;
    std::string verticalCheck, verticalAdopted, verticalDifference;
};
inline constexpr int kMaxCheckComparisons = 100;
// Every non-blank line in order (missing items read as empty); a missing file gives none.
// Throws RuntimeError Subscript past 100 lines.
std::vector<CheckComparison> readCheckComparisons(const std::filesystem::path& siteFolder);

}  // namespace zv::control::bas_T_Syubo

namespace zv::control::bas_T_Syubo {

// The reader of a model's raw records (fieldbook/FieldBookReaders.h), handing each
// complete station to CompleteStation; empty for a text outside the nine models (the
// conversion then ends in its data error).
RecordLoop recordLoopFor(const std::string& model);

}  // namespace zv::control::bas_T_Syubo
