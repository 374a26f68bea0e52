#pragma once
// The tables of contents that precede the bound books of a control-point survey: the
// empty form "T_Mokuzi.txt" (filled in by hand), the contents of the observation
// handbook "T_SyuboMokuzi.txt" and of the observation record book "T_KiboMokuzi.txt".
// A page lists 99 stations in three ruled columns of 33 rows: the grade mark (the
// circled grade for a new point, empty for a known point), the station name and the
// page on which it begins in its book. Stations come in the specified order of
// "T_KiboData.dat"; stations of the book's page list that the order leaves out follow
// in page-list order.
#include "control/files/RecordBookFiles.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zv::control::bas_T_Mokuzi {

enum ContentsKind { Form = 1, Handbook = 2, RecordBook = 3 };

inline constexpr int kRows = 33;
inline constexpr int kEntriesPerPage = 99;
inline constexpr int kLinesPerPage = 77;

// The output file of a kind ("T_Mokuzi.txt", ...), and the page list it reads ("" for
// the form).
std::string outputFile(int kind);
std::string pageListFile(int kind);

// "①" to "④" for grade codes 1 to 4, two blanks for any other.
std::string gradeMark(int gradeCode);

struct Entry {
    std::string mark;  // 2 columns
    std::string name;
    int page = 0;      // 0: no page (the mark is not shown either)
};

// The entries of a table: the names of `order` each with the mark and page of the first
// page-list entry of that name (none when missing), then the page-list entries whose
// names are not listed yet, in list order. Known points get an empty mark.
std::vector<Entry> ContentsEntries(const std::vector<std::string>& order, const std::vector<PageListEntry>& pageList,
                                   const std::vector<std::string>& knownPoints, int gradeCode);

// The pages of `entries`, 99 to a page; no entries give no page. `kind` picks the title.
std::vector<std::string> ContentsPages(int kind, const std::vector<Entry>& entries);

// Writes the table of `kind` (the caller has checked that "T_KiboData.dat" exists for
// kinds 2 and 3), rewriting the output file whole; the form is one page of blank
// entries. Sets gs().AbortFlag to 0 at its start. A missing "T_KititenData.dat",
// "T_KiboData.dat" or page list, more than 100 known points or 30000 page-list entries
// throw RuntimeError (AbortFlag 1), and nothing is written.
void WriteContents(const std::filesystem::path& siteFolder, int kind, int gradeCode);

}  // namespace zv::control::bas_T_Mokuzi
