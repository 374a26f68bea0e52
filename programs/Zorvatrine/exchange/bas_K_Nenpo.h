#pragma once
// The river-bed annual report "K_Nenpo.csv": per distance marker one row of marker values
// from the station records "K_Data.sav", then blocks of up to 17 water levels (level, area,
// surface width, hydraulic depth) from the section characteristics "Sectprops_Nenpo.dat",
// 15 blocks to a page under a four-line page header. Laid out cell for cell so that each
// page pastes onto the base sheet of the template "K_Nenpo.xls". Markers of the two files
// are matched by position.
#include "text/Files.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace zv::river {
struct KDataRecord;
}

namespace zv::zorvatrine::exchange::bas_K_Nenpo {

inline constexpr const char* kCsvFile = "K_Nenpo.csv";
inline constexpr const char* kTemplateBook = "K_Nenpo.xls";
inline constexpr const char* kSiteBook = "河床年報.xls";
inline constexpr int kLevelsPerBlock = 17;
inline constexpr int kBlocksPerPage = 15;

// The header values the window collects.
struct NenpoHeader {
    std::string planningBody;
    std::string eraName;
    double yearMonth = 0;   // packed year.month: 1.05 is year 1, month 5
    std::string riverName;
};

struct YearMonth {
    int year = 0;
    int month = 0;
};
// The packed number split as degrees and minutes are: 3.1 is year 3, month 10.
YearMonth SplitYearMonth(double packed);

// Level, area, width and depth of up to 17 levels; empty texts for levels not read.
using LevelTable = std::array<std::array<std::string, 4>, kLevelsPerBlock>;

// The lines of one report with its page and block counters.
class NenpoWriter {
public:
    // The four page-header lines; begins a page.
    void PrintNenpoHeader(const std::string& planningBody, const std::string& eraName, int year, int month,
                          const std::string& riverName);
    // The marker row of a station with its thalweg, left-bank and right-bank intervals.
    void PrintMarkerRow(const zv::river::KDataRecord& r, double thalwegInterval, double leftInterval,
                        double rightInterval);
    // The four rows of a level block; `blockNo` counts the blocks of this marker (the
    // marker name stands in the first only).
    void PrintLevelRows(const std::string& markerName, int& blockNo, const LevelTable& levels);
    void line(const std::string& text) { lines_.push_back(text); }

    int NenpoPageCount = 0;    // pages begun
    int NenpoBlockCount = 0;   // level blocks since the last page header
    const std::vector<std::string>& lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
};

// The name of the result that is missing for a report ("河川横断" without station
// records, "断面特性" without section characteristics), or "".
std::string MissingResults(const std::filesystem::path& siteFolder);

// Every line of the report. Raises zv::text::RuntimeError when a file is missing or damaged, or
// when the section characteristics hold more markers than the station records.
std::vector<std::string> NenpoLines(const std::filesystem::path& siteFolder, const NenpoHeader& header,
                                    int& pageCount);

// Replaces the site's report with these lines, whole.
void WriteNenpoCsv(const std::filesystem::path& siteFolder, const std::vector<std::string>& lines);

// Replaces the site's report with these lines and the workbook with its fresh copy `book`,
// both or, on a full disk, neither: the surveyor's edited workbook is never lost to a run
// whose report did not reach the site.
void WriteNenpoWithBook(const std::filesystem::path& siteFolder, const std::vector<std::string>& lines,
                        const zv::text::FileBytes& book);

// Writes the report into the site folder (replaced whole) and returns its page count.
// Nothing is written when it raises.
int MakeNenpoCsv(const std::filesystem::path& siteFolder, const NenpoHeader& header);

}  // namespace zv::zorvatrine::exchange::bas_K_Nenpo
