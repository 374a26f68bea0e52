#pragma once
// The calculation book of the levelling network adjustment, "Level_Keisan.txt": the run
// composes its four parts (the input and the closures, the double runs route by route, the
// tables of the whole network, the heights along the routes) page by page, and the book is
// written as the parts joined, its pages numbered anew from 1.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace zv::control::level_book {

inline constexpr const char* kBookFile = "Level_Keisan.txt";
inline constexpr const char* kFormFeed = "\f";

// The page-number line that heads every page: "Page" and the number in four columns at
// column 101.
std::string pageLine(int pageNo);

// One part of the book with its page headers; the page number is shared by the parts
// composed side by side and wraps from 9999 to 0.
struct Part {
    std::vector<std::string>& lines;
    int& pageNo;
    void add(std::string line) { lines.push_back(std::move(line)); }
    void blank(int n = 1)
    {
        for (int i = 0; i < n; ++i)
            lines.emplace_back();
    }
    void pageHeader()
    {
        add(pageLine(pageNo));
        blank();
        pageNo = pageNo >= 9999 ? 0 : pageNo + 1;
    }
    void formFeed() { add(kFormFeed); }
};

// The parts joined in the order given, every page-header line (its last eight characters
// beginning with "Page") renumbered from 1.
std::vector<std::string> JoinBooks(const std::vector<const std::vector<std::string>*>& parts);

// Writes the joined parts as Level_Keisan.txt in the site folder, whole (replacing a
// read-only one), and marks it read-only.
void writeCalculationBook(const std::filesystem::path& siteFolder,
                          const std::vector<const std::vector<std::string>*>& parts);

}  // namespace zv::control::level_book
