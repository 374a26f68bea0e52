#pragma once
// The small files around the observation record book:
//  - "T_KiboData.dat", the specified station order: three heading lines, one line per
//    station ("    1, T1        ,"), the end line ("    4,,** DATA END **"). Ranges are
//    expanded before it is written, so it never holds a range marker. The user may edit
//    it in the viewer; readers take the second item of each line after the heading.
//  - the page lists "T_KiboMokuzi.sav" (record book) and "T_SyuboMokuzi.sav"
//    (observation handbook): one line per station, the page on which it begins, ",", the
//    station name as 10 columns, ",". Page 0 is an entry without a page (the handbook's
//    check-survey line "0,点検測量,").
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zv::control {

inline constexpr const char* kOrderDataFile = "T_KiboData.dat";
inline constexpr const char* kRecordBookPageList = "T_KiboMokuzi.sav";
inline constexpr int kOrderHeadingLines = 3;
inline constexpr int kMaxPageListEntries = 30000;

// The lines of the order file for `names` in book order (names fitted to 10 columns).
std::vector<std::string> orderDataLines(std::string_view workName, const std::vector<std::string>& names);
// Rewrites "T_KiboData.dat" whole (atomically). Throws RuntimeError PathFileAccess.
void writeOrderData(const std::filesystem::path& siteFolder, std::string_view workName,
                    const std::vector<std::string>& names);
// The station names of the order file, trimmed, in file order, up to the first line
// whose second item is blank, the end line "** DATA END **". Throws RuntimeError
// FileNotFound when the file is missing; a file that ends inside its heading or before
// its end line, and a line without a name that is not the end line, are refused naming
// the file and line.
std::vector<std::string> readOrderData(const std::filesystem::path& siteFolder);

struct PageListEntry {
    int page = 0;      // 0: no page
    std::string name;  // trimmed
};
// One line of a page list: "3,P-12      ,".
std::string pageListLine(int page, std::string_view name);
// Every entry of a page list file ("T_KiboMokuzi.sav" or "T_SyuboMokuzi.sav"), in file
// order; empty lines are passed over, the rest of a line after its name is ignored.
// Throws RuntimeError FileNotFound for a missing file, Subscript for a 30001st entry; a
// page that is no whole number or beyond a 16-bit integer and a line without its name
// are refused naming the file and line.
std::vector<PageListEntry> readPageList(const std::filesystem::path& file);

}  // namespace zv::control
