#pragma once
// The cross-section summary table of a river survey, for the spreadsheet program:
// "RivsectionSeirihyo.csv", one row a station record of "K_Data.sav" in record order,
// 22 rows a page under five heading lines that name the river, the office and the survey
// month. No window: the summary-table window reports what this returns.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace zv::bedexchange {

inline constexpr const char* kRivsectionSeirihyoFile = "RivsectionSeirihyo.csv";

namespace bas_RivsectionSeirihyo {

struct Result {
    // "河川横断" when the station file is missing; nothing is written then.
    std::string missingResult;
    int16_t SeirihyoPageA = 0;   // pages of the table
};

// Reads the station file and the era file, then writes the table whole: a fault (a
// missing era file, a damaged station file) raises RuntimeError with the table
// unchanged. AbortFlag is 1 after a stop, 0 otherwise.
Result WriteTable(const std::filesystem::path& siteFolder, const std::string& office, double surveyMonth,
                  const std::string& river);

// The table as WriteTable makes it, written nowhere.
struct Table {
    Result result;
    std::vector<std::string> lines;
};
Table MakeTable(const std::filesystem::path& siteFolder, const std::string& office, double surveyMonth,
                const std::string& river);

}  // namespace bas_RivsectionSeirihyo

}  // namespace zv::bedexchange
