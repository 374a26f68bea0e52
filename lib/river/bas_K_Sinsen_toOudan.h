#pragma once
// The merge of the sounding results "K_SinsenKekka.sav" into the section results
// "RivsectionKekka.sav": the sounded bed points of each sounding block go into the station
// of the same name, right after the section point that is the block's first point (its
// left-end water-edge pile), the block's two piles themselves not repeated. Every station
// is rewritten in the widths of the merge; the section results are replaced whole together
// with the emptying of the merge marker "Rivsection.sav", so the two never disagree.
#include <filesystem>
#include <string>
#include <vector>

namespace zv::river::bas_K_Sinsen_toOudan {

inline constexpr const char* kMarkerFile = "Rivsection.sav";

// The number of sounding blocks of the lines of a sounding results file (its first line
// the river name). A block without its "99" line within 2000 lines raises RuntimeError.
int countSoundingBlocks(const std::vector<std::string>& sounding);

// The section results lines with every sounding block spliced in, block after block, and
// the end line ",,,,,,,,,** END **". A station or block line that cannot be read raises
// RuntimeError naming the file and the line.
std::vector<std::string> mergeSoundings(const std::vector<std::string>& section,
                                        const std::vector<std::string>& sounding);

enum class MergeResult { Merged, NoBlocks };

// Merges the site's files: with no sounding block nothing is touched (NoBlocks); else the
// section results are replaced and then the marker holds one empty quoted text. A failure
// raises RuntimeError with the section results and the marker as they were.
MergeResult K_Sinsen_toOudan(const std::filesystem::path& siteFolder);

}  // namespace zv::river::bas_K_Sinsen_toOudan
