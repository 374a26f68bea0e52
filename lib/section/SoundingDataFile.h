#pragma once
// The sounding observation file "K_SinsenData.dat" of a river job, which the sounding
// entry window writes block by block: a header (banner, work, river, separator), then per
// pair of water-edge piles a block of tagged lines (station, conditions, the two piles,
// the observed rows), consecutive blocks split by one separator line, and at the end a
// separator and the end line. Every block line is seven comma-separated items, the last
// one empty.
#include <filesystem>
#include <string>
#include <vector>

namespace zv::section {

inline constexpr const char* kSoundingDataFile = "K_SinsenData.dat";

// "LeE," and 56 hyphens; "End,,,,,,,,*** DATA END ***".
std::string soundingSeparator();
std::string soundingEndLine();

// The banner, work, river and separator lines that begin the file.
std::vector<std::string> soundingDataHeader(const std::string& workName, const std::string& riverName);

// One observed row as the entry grid holds it (the number cells as the grid shows them).
struct SoundingRow {
    std::string name, distance, backSight, foreSight, code;
};

enum class SoundingDirection { Left, Right };

// One block as the entry window holds it. The pile texts are read for their leading
// number (a text without one is 0).
struct SoundingBlock {
    std::string station, date, model, instrument, observer, weather, wind;
    std::string leftDistance, leftElevation, rightDistance, rightElevation;
    SoundingDirection direction = SoundingDirection::Left;
    std::vector<SoundingRow> rows;
};

// The lines of a block, without separators. The rows end at the first row whose name,
// distance and sights are all blank (a code alone does not make a row); the "Le3," line
// comes only before a first row.
std::vector<std::string> formatSoundingBlock(const SoundingBlock& block);

// The river name of an existing file: its third line from the seventh character on, as it
// stands. FileNotFound when the file is missing; fewer than three lines raise
// RuntimeError naming the line.
std::string readSoundingRiverName(const std::filesystem::path& siteFolder);

// Ends the site's file with a separator and the end line (created when missing). A file
// that then holds fewer than five lines has no block and is deleted. True when the file
// remains.
bool finishSoundingData(const std::filesystem::path& siteFolder);

// Removes the end line and every line after it, so that blocks can be added after the
// separator that closed the last block. A missing file is left missing. The file is
// rewritten whole.
void stripSoundingEndLine(const std::filesystem::path& siteFolder);

// Moves an observation file that cannot be read aside under a free name
// ("K_SinsenData.dat.1", ".2", ...) so that a new file can be started without losing it.
// The new name, or an empty path when there was no file.
std::filesystem::path setSoundingDataAside(const std::filesystem::path& siteFolder);

}  // namespace zv::section
