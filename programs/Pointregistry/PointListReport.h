#pragma once
// The point list report "TrvList.txt": the registered points of a number range,
// filtered by kind, printed page after page and appended to what the report already
// holds. The page numbers run on through "TrvListPage.sav".
#include "site/TrvFile.h"
#include "text/LegacyText.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace zv::pointregistry {

constexpr const char* TrvListFileName = "TrvList.txt";
constexpr const char* TrvListPageFileName = "TrvListPage.sav";

// The kind boxes chk0 .. chk10 and the code each stands for; chk0 ("全　点") takes every
// registered code.
constexpr int KindCount = 11;
constexpr std::array<int16_t, KindCount> KindCodes = {0, 1, 10, 11, 12, 17, 20, 21, 22, 0, 18};

struct ListRequest {
    int32_t first = 1;                 // as typed; below 1 reads as 1
    int32_t last = 0;                  // as typed; cut back to the last registered number
    int decimals = 3;                  // 3 or 6
    bool withHeight = true;            // "X , Y , H" (true) or "X , Y"
    std::string comment;               // the kind comment of the head ("" = none)
    std::array<bool, KindCount> kinds{};
};

// Whether any kind box is ticked.
bool anyKind(const ListRequest& request);
// Whether a registered point of `code` is printed under the ticked kinds.
bool kindWanted(const ListRequest& request, int16_t code);

// The state of the report between runs: whether it holds a page already (the next page
// then opens with a form-feed line). The page number is the program's PageNo.
struct ListReportState {
    bool hasPage = false;
};

// Prints one list: a page head, then a row for each registered record of the range that
// the kinds select, a new page before the 43rd row of a page. `lastNo` is the last
// registered number the program holds; `progress`, when given, gets the count of
// records read (1 .. e - s + 1) when the range has more than one record.
// Returns the number of rows printed.
// `file` is the point file of `capacity`.
int printList(const std::filesystem::path& file, int32_t capacity, text::TextWriter& out, const ListRequest& request,
              int32_t lastNo, int16_t areaNo, ListReportState& state,
              const std::function<void(int32_t)>& progress = {});

// The page number kept in the site's page file, or nothing when the file is missing.
// A file without a number reads as 0.
std::optional<int16_t> readListPage(const std::filesystem::path& siteFolder);
// Rewrites the page file with `pageNo`.
void writeListPage(const std::filesystem::path& siteFolder, int16_t pageNo);

}  // namespace zv::pointregistry
