#pragma once
// The water-edge pile table "K_MizugiwaSeika.txt": for every station of the section
// results the left-bank marker pile, the left and right water-edge piles and the
// right-bank marker pile (distance and height), one line per water-edge pile of a bank
// in order of distance.
#include <filesystem>
#include <optional>
#include <string>

namespace zv::river::bas_K_MizugiwaSeika {

inline constexpr const char* kFileName = "K_MizugiwaSeika.txt";
// A new page starts before a station when the page holds more lines than this.
inline constexpr int kLinesPerPage = 44;

struct Message {
    std::string title;
    std::string text;
};

// Writes the table of the site's section results. A pile found in the results is listed
// whatever its values, a pile at distance 0 included; a group with no pile is blank.
// PageNo starts at 1; AbortFlag is 0 at the start and 1 when the table could not be
// written, the message (critical box) naming why: the missing section results, or a
// line that cannot be read.
std::optional<Message> K_MizugiwaSeika(const std::filesystem::path& siteFolder);

}  // namespace zv::river::bas_K_MizugiwaSeika
