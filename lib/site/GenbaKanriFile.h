#pragma once
// The site identity file "GenbaKanri.sav": 18 items, one a line, CR LF; texts in double
// quotes, numbers bare. Every program reads items 1 to 5 at start, the site list 1 to 6,
// the change command and the accuracy-table title block all 18.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace zv::site {

constexpr const char* GenbaKanriFileName = "GenbaKanri.sav";
constexpr int GenbaInfoItems = 18;

// The in-memory copy of a site's identity file, items in file order.
struct GenbaInfo {
    std::string CreationDate;     // 1  "yyyy/mm/dd" as entered, trimmed
    std::string Remarks;          // 2  cut to 26 columns, trimmed
    int32_t Trvmax = 0;           // 3  point-file capacity, 1 .. 99999
    int16_t AreaNo = 0;           // 4  0 local, 1 .. 19 plane rectangular system
    std::string WorkName;         // 5  cut to 50 columns, trimmed, never blank
    std::string Administrator;    // 6  cut to 6 columns, trimmed
    std::string District;         // 7  24 columns once the details were confirmed, else ""
    std::string Purpose;          // 8  34 columns
    std::string PlanningBody;     // 9  24 columns
    std::string WorkingBody;      // 10 24 columns
    std::string CrewChief;        // 11 14 columns
    std::string ChiefEngineer;    // 12 24 columns
    std::string PeriodFromYear;   // 13 4 characters, right-aligned, blanks when never entered
    std::string PeriodFromMonth;  // 14 2
    std::string PeriodFromDay;    // 15 2
    std::string PeriodToYear;     // 16 4
    std::string PeriodToMonth;    // 17 2
    std::string PeriodToDay;      // 18 2
};

// The identity file of `folder` (a site folder ending with "/"), found in any case.
std::filesystem::path genbaKanriPath(const std::filesystem::path& folder);

// Reads the first `items` items (1 .. 18) of the identity file of `folder`; the others
// keep their defaults. Text items are trimmed. Throws zv::text::RuntimeError: FileNotFound (53)
// when missing, PathFileAccess (75) for a folder in its place; a file that is empty,
// ends before the items, holds a line of two items, or a capacity or system number that
// is no plain number of its size is refused (13) naming the file and the line.
GenbaInfo readGenbaInfo(const std::filesystem::path& folder, int items = GenbaInfoItems);

// Rewrites the identity file of `folder` with all 18 items, replacing it atomically (a
// failure leaves the old file and throws RuntimeError). Texts are written as they stand
// (the caller fits them to their widths), except that a double quote inside a text is
// written as an apostrophe, so that every item reads back as one.
void writeGenbaInfo(const std::filesystem::path& folder, const GenbaInfo& info);

// The 18 lines of the file as written (without line ends), for tests and previews.
std::vector<std::string> genbaInfoLines(const GenbaInfo& info);

}  // namespace zv::site
