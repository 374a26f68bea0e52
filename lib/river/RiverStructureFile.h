#pragma once
// The river structure attribute data "J_KouzoubutuData.dat" of a river job: the bridges,
// weirs, drop structures and submersible bridges that stand at cross-section stations,
// which the JACIC export writes after the points of the station named like them.
// CP932 text, CR LF, only ever appended to:
//   - a banner of four lines, once at the start of a new file (title, "作業名 ： " work
//     name, "河川名 ： " river name, "    0,");
//   - per structure a heading line and a data line, each opened by a running row number
//     right-aligned in five columns. The data line: number, kind ("  1 "), name (16
//     columns), left marker (10), distance from it (8), right marker (10), distance (8),
//     then the kind's values (8 columns, 3 decimals; numbers of piers as whole numbers),
//     every field followed by a comma.
// The user may correct the file in the viewer, so it is read by its commas.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace zv::river {

inline constexpr const char* kRiverStructureFile = "J_KouzoubutuData.dat";
// A file may describe at most this many structures.
inline constexpr int kMaxRiverStructures = 200;

// Structure kinds: the flag of the distance-marker table and the kind of the file.
enum StructureKind : int16_t { Bridge = 1, Weir = 2, DropStructure = 3, SubmersibleBridge = 4 };

// The values of each kind, in file order:
//   bridge:             left-bank ground height, right-bank ground height, pier width, piers
//   weir:               crest height, crest width, weir width, upstream slope, downstream
//                       slope (the n of 1 : n), weir height
//   drop structure:     crest height, width, drop
//   submersible bridge: girder depth, girder length, left-bank ground height, right-bank
//                       ground height, pier width, pier height, piers
struct RiverStructure {
    int16_t kind = 0;
    std::string name;            // read back trimmed
    std::string leftMarker;      // distance marker on the left bank the structure is measured from
    double leftDistance = 0;     // distance from it along the bank (m)
    std::string rightMarker;
    double rightDistance = 0;
    std::array<double, 7> values{};
    int line = 0;                // line of the data line in the file (from 1), when read
};

// Number of values of a kind: 4, 6, 3, 7; 0 for any other kind.
int structureValueCount(int kind);
// Index of the number of piers among the kind's values, -1 when it has none.
int pierCountIndex(int kind);

// The four banner lines of a new file.
std::vector<std::string> riverStructureBanner(const std::string& workName, const std::string& riverName);
// The heading line of a structure of `kind` (1 to 4) with row number `rowNo`.
std::string riverStructureHeading(int rowNo, int kind);
// The data line with row number `rowNo`. The name is trimmed and fitted to 16 columns, the
// markers are taken as typed, fitted to 10 columns and then padded to 10 characters.
// A value whose 3-decimal text is wider than its 8 columns is written whole (the field
// grows) rather than cut, so no digit is lost; readers go by the commas.
std::string riverStructureDataLine(int rowNo, const RiverStructure& s);

// Appends one structure (its heading line with rowNo + 1 and its data line with rowNo + 2)
// to the site's file at once; the file is created when missing. With a `banner` the file
// starts anew: the banner and the structure replace an earlier file whole (a failure
// leaves it as it was). Returns the row number of the data line.
int appendRiverStructure(const std::filesystem::path& siteFolder, const std::vector<std::string>& banner, int rowNo,
                         const RiverStructure& s);

// The river name of the site's file: its third line from the seventh character on,
// trimmed. FileNotFound when missing; a file of fewer than three lines gives "".
std::string readRiverStructureRiverName(const std::filesystem::path& siteFolder);

// The structures of the site's file, in file order: the banner is passed over, then each
// structure is a heading line and a data line read by its commas (number, kind, name,
// markers and distances, the kind's values; what follows is not read). A data line of
// another kind than 1 to 4 holds no values. Blank lines at the end are passed over.
// FileNotFound when missing. RuntimeError naming the line: a banner of fewer than four
// lines, a structure without its data line, a data line too short for its kind or with
// a number item that is not a number, more than kMaxRiverStructures structures.
std::vector<RiverStructure> readRiverStructures(const std::filesystem::path& siteFolder);

}  // namespace zv::river
