#pragma once
// The observation data file of the control-point system and its two variants:
// "T_KansokuData.dat" (main observation), "T_TenkenData.dat" (check survey) and
// "KitiTrv_Data.dat" (check observation of known points). CP932 text, CR LF: a banner
// line, the work-name line and the column line, then rows of 79 display columns, each
// field ended by a comma:
//   number(5) "," " " station(10) "," instrument height(6) "," " " sight(10) ","
//   horizontal(10) "," vertical(10) "," target height(8) "," distance(10) ","
// A station row carries the station name and instrument height, the further sightings
// leave columns 7-24 blank, and a closing row (only the number) ends each station.
// Angles are packed d.mmss. The manual entry window and the field-book conversion
// write it; the reductions and the check-survey comparison read it.
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace zv::control {

inline constexpr const char* kObservationDataFile = "T_KansokuData.dat";
inline constexpr const char* kCheckSurveyDataFile = "T_TenkenData.dat";
inline constexpr const char* kKnownPointCheckDataFile = "KitiTrv_Data.dat";
inline constexpr const char* kObservationColumnLine =
    "    0, 測点名     器械高  視準点         水平角     高低角   目標高     斜距離";

// Who wrote the block: the banner line differs.
enum class ObservationBanner { Manual, MainConversion, CheckSurvey, KnownPointCheck };

std::string observationBanner(ObservationBanner kind);
// The three header lines of a block.
std::vector<std::string> observationHeader(ObservationBanner kind, const std::string& workName);
// The data file of a conversion mode (0 known-point check, 1 main, 2 check survey).
std::string observationDataFileName(int syuboMode);

// The row that ends a station: the number and empty fields in their columns.
std::string observationClosingRow(int number);
// A data row from field texts: the station name and the sighted point are fitted to 10
// columns (cut at a character boundary), the numbers right-aligned in their fields
// (a longer text keeps its leftmost characters). An empty station gives a sighting row.
std::string observationRow(int number, const std::string& station, const std::string& instrumentHeight,
                           const std::string& sight, const std::string& horizontal, const std::string& vertical,
                           const std::string& targetHeight, const std::string& distance);

// One row of the manual entry grid: the cell texts of its seven columns.
struct ManualObservationRow {
    std::string station, instrumentHeight, sight, horizontal, vertical, targetHeight, distance;
};
inline constexpr int kManualEntryRows = 500;

// The rows the manual entry writes for a grid (up to 500 rows), numbered from `counter`,
// which is advanced past the last number used. A row without a sighted point closes the
// station; two such rows in a row end the input. The last station is always closed,
// also when every grid row holds a sighting.
std::vector<std::string> manualObservationRows(const std::vector<ManualObservationRow>& grid, int& counter);

// Appends `lines` to the data file `fileName` of the site folder (created when missing).
void appendObservationLines(const std::filesystem::path& siteFolder, const std::string& fileName,
                            const std::vector<std::string>& lines);

// A row as the readers see it: fields split at the commas and trimmed; an empty or
// non-numeric numeric field reads as 0.
struct ObservationRow {
    enum class Kind { Station, Sighting, Closing };
    Kind kind = Kind::Closing;
    int number = 0;
    std::string station;        // empty on sighting and closing rows
    double instrumentHeight = 0;
    std::string sight;          // empty on closing rows
    double horizontal = 0;      // packed d.mmss
    double vertical = 0;        // packed ±d.mmss
    double targetHeight = 0;
    double distance = 0;        // 0 = no distance
    std::size_t line = 0;       // the row's line in its file (from 1), for a refusal
};

// Every row after the header lines of the file (the banner, work-name and column lines
// of each block are skipped wherever they stand). Throws RuntimeError FileNotFound when
// the file is missing, TypeMismatch for a row with fewer than eight fields.
std::vector<ObservationRow> readObservationData(const std::filesystem::path& file);

// As readObservationData, for a file that opens with its `headerLines` header lines (the
// banner, the work name and the column titles): a file that ends before them, an empty
// one too, is refused as cut (TypeMismatch naming the file and its last line), never
// read as a survey without observations.
std::vector<ObservationRow> readObservationData(const std::filesystem::path& file, std::size_t headerLines);

}  // namespace zv::control
