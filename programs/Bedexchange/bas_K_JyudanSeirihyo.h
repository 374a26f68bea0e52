#pragma once
// The longitudinal summary tables of a river survey, for the spreadsheet program:
// table (1) "K_JyudanSeirihyo1.csv", one row a distance marker of the longitudinal
// results "K_JyudanKekka.sav", 22 rows a page under eight heading lines; table (2)
// "K_JyudanSeirihyo2.csv", the river structures of both banks from the JACIC bank files
// side by side under six heading lines. No window: the summary-table window reports
// what this returns.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace zv::bedexchange {

inline constexpr const char* kSeirihyo1File = "K_JyudanSeirihyo1.csv";
inline constexpr const char* kSeirihyo2File = "K_JyudanSeirihyo2.csv";
inline constexpr int kSeirihyoPageRows = 22;

namespace bas_K_JyudanSeirihyo {

struct Result {
    // The result a missing input file belongs to ("河川横断" for "K_Data.sav",
    // "河川縦断" for "K_JyudanKekka.sav"); empty when both were there. Nothing is
    // written then.
    std::string missingResult;
    int16_t SeirihyoPageA = 0;   // pages of table (1)
    int16_t SeirihyoPageB = 0;   // pages of table (2)
};

// Reads the longitudinal results, both JACIC bank files and the era file, then writes
// both tables whole. Every input is read before either table is written, so a fault
// (a missing bank file or era file, an unreadable line, a right-bank file with fewer
// structures than the left) raises RuntimeError with neither table changed. AbortFlag
// is 1 after a stop, 0 otherwise.
Result WriteTables(const std::filesystem::path& siteFolder, double surveyMonth);

// The two tables as WriteTables makes them, written nowhere: for the summary-table run,
// which replaces its workbooks and tables together only when everything was made.
struct Tables {
    Result result;
    std::vector<std::string> table1, table2;
};
Tables MakeTables(const std::filesystem::path& siteFolder, double surveyMonth);

}  // namespace bas_K_JyudanSeirihyo

}  // namespace zv::bedexchange
