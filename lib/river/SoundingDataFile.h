#pragma once
// The sounding observation file "K_SinsenData.dat" of a river job, which the sounding
// entry window writes block by block: a header (banner, work, river, separator), then per
// pair of water-edge piles a block of tagged lines (station, conditions, the two piles,
// the observed rows), consecutive blocks split by one separator line, and at the end a
// separator and the end line. Every block line is seven comma-separated items, the last
// one empty.
#include "route/SectionObservationFile.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zv::river {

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

// One observed row as the sounding calculation reads it.
struct SoundingObservedRow {
    std::string label;            // "LP", "RP", "L1WP", "R2WP", "P", "W", "H" ...
    double distance = 0;          // measured along the section line
    double backSight = 0;
    double foreSight = 0;         // the depth on a "W" row
    int code = 0;
};

// One block of the file as the sounding calculation reads it: the station header and the
// two piles, then the rows (at most kMaxSoundingRows; further rows of the block are
// skipped). A block written without rows comes with none.
struct SoundingObservedBlock {
    std::size_t lineNo = 0;       // the line of its conditions ("Le2"), from 1
    std::string station, date, model, instrument, observer, weather, wind;
    double leftDistance = 0, leftElevation = 0, rightDistance = 0, rightElevation = 0;
    std::vector<SoundingObservedRow> rows;
};

inline constexpr std::size_t kMaxSoundingRows = 1000;

// Walks the site's observation file block by block, so that the blocks before a damaged
// one are still computed. The header is read when the reader is made: a missing file
// raises FileNotFound, fewer than three lines InputPastEnd naming the line, a line that
// is not text TypeMismatch naming it.
class SoundingDataReader {
public:
    explicit SoundingDataReader(const std::filesystem::path& siteFolder);

    // The river name: the third line from its seventh character, trimmed.
    const std::string& riverName() const { return river_; }

    // The next block; nothing at the end line. A number item that is not a number raises
    // TypeMismatch naming the line; a file that ends inside a block or before its end line
    // raises InputPastEnd; rows without the station lines before them raise TypeMismatch.
    std::optional<SoundingObservedBlock> next();

private:
    const route::ObservationLine& take();
    int code(const route::ObservationLine& line, std::size_t i) const;

    route::ObservationFile file_;
    std::string river_;
    std::size_t next_ = 3;
    SoundingObservedBlock head_;  // the station lines stay for a block that lacks its own
};

}  // namespace zv::river
