#pragma once
// The files of the eccentric correction:
//  - "T_HensinData.dat", the entry data: a banner and the work name, then per observation
//    point a block of names (observation point, zero-direction point, main point and the
//    sighted points), every line numbered on from the one before, and the end line. The
//    numbers of the eccentric elements are not stored: the calculation takes them from
//    the reduced observations.
//  - "T_HensinKyori.sav", one line per block: the observation point as a 10-column field
//    and the eccentric distance ("NAME      ,1.5"); the distance step resets it to " ,".
//  - "T_HensinHyoko.sav", one line per block: the observation point in quotes and the
//    height of its main point ("\"NAME      \",12.345").
// The observation point stands for its main point in the adjustments and books that read
// the last two files.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zv::control {

inline constexpr const char* kEccentricDataFile = "T_HensinData.dat";
inline constexpr const char* kEccentricDistanceFile = "T_HensinKyori.sav";
inline constexpr const char* kEccentricHeightFile = "T_HensinHyoko.sav";
inline constexpr int kMaxSightedPerEntry = 7;     // sighted rows of one block in the entry window
inline constexpr int kMaxSightedPerBlock = 100;   // lines of one block a reader accepts

// One block: names trimmed; sighted[0] is the zero-direction point.
struct EccentricBlock {
    std::string observation, zeroDirection, main;
    std::vector<std::string> sighted;
};

// The banner and the work-name line written before the first block of an entry.
std::vector<std::string> eccentricDataBanner(std::string_view workName);
// The lines of one block, numbered from `lineNo`, which is advanced past them. The
// sighted names are written up to the first empty one; names are fitted to 10 columns.
std::vector<std::string> eccentricDataBlock(int& lineNo, const EccentricBlock& block);
// "    9,,,,,,** DATA END **"
std::string eccentricDataEndLine(int lineNo);
// Appends lines to "T_HensinData.dat" (created when missing). Throws RuntimeError.
void appendEccentricData(const std::filesystem::path& siteFolder, const std::vector<std::string>& lines);

// The blocks up to the first whose observation point is blank (the end line), or up to
// the end of the file where it ends between two blocks (an entry window closed from the
// menu writes no end line). Throws RuntimeError FileNotFound for a missing file,
// Subscript for a block of more than kMaxSightedPerBlock sighted lines; a file that ends
// inside the two header lines or inside a block, and a line cut before its name, are
// refused naming the file and line.
std::vector<EccentricBlock> readEccentricData(const std::filesystem::path& siteFolder);

struct EccentricDistance {
    std::string observation;  // trimmed
    double e = 0;
};
struct EccentricHeight {
    std::string observation;  // trimmed
    double H = 0;
};

// Rewrites "T_HensinKyori.sav" whole (atomically), one line per entry in order.
void writeEccentricDistances(const std::filesystem::path& siteFolder, const std::vector<EccentricDistance>& entries);
// The distance step's reset: the one line " ," (no eccentric point).
void resetEccentricDistances(const std::filesystem::path& siteFolder);
// Two items a line; lines with a blank name (the reset line) are left out. A missing
// file gives none. Throws RuntimeError for a file that cannot be read; a line without
// its distance or with one that is no plain number is refused naming file and line.
std::vector<EccentricDistance> readEccentricDistances(const std::filesystem::path& siteFolder);

// Rewrites "T_HensinHyoko.sav" whole (atomically), one line per entry in order.
void writeEccentricHeights(const std::filesystem::path& siteFolder, const std::vector<EccentricHeight>& entries);
// A name and a number a line; a missing file gives none. A name without its height, a
// height that is not a plain finite number and a name with control bytes are refused
// naming the file and line.
std::vector<EccentricHeight> readEccentricHeights(const std::filesystem::path& siteFolder);

}  // namespace zv::control
