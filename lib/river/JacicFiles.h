#pragma once
// The JACIC river survey exchange files, as river-bed data are given to other systems and
// taken back from them. Four CP932 files, lines ended CR LF, items separated by single
// commas, nothing quoted, no line ending in a comma, no title or end line:
//   "JACIC_Jyudan基礎.csv"        line 1 river code, water-system name, river name; then
//                                one row of 12 items a station (longitudinal base data);
//   "JACIC_Oudan.csv"            per station a header row of 16 items, its n point rows
//                                (code, distance, height) and its structure rows;
//   "JACIC_Jyudan構造物左岸.csv"  line 1 the three names and "左岸", then one row a
//   "JACIC_Jyudan構造物右岸.csv"  structure: station, bank marker, distance, height.
// Measured values have exactly three decimals (half away from zero) without blanks or
// digit groups; dates are yyyymmdd.
#include "river/RiverStructureFile.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zv::river::jacic {

inline constexpr const char* kBaseFile = "JACIC_Jyudan基礎.csv";
inline constexpr const char* kSectionFile = "JACIC_Oudan.csv";
inline constexpr const char* kLeftBankFile = "JACIC_Jyudan構造物左岸.csv";
inline constexpr const char* kRightBankFile = "JACIC_Jyudan構造物右岸.csv";

// A measured value: the plain 3-decimal number text at `width` columns (10; 12 for the
// two bank added distances of the base rows), leading blanks removed. A text wider than
// the width keeps its first `width` characters where they lose only zeros after the point
// (1234567.5 at 10 gives "1234567.50"); a value the cut would turn into another number,
// or of 2^31 or more, is refused (RuntimeError Overflow) naming `subject` (the station)
// and the `field`, so that no file of the export is written.
std::string measuredValue(double value, int width, std::string_view subject, std::string_view field);
// A value of a river structure: the plain 3-decimal number text, whole (never cut).
std::string structureValue(double value);
// A number of piers in its shortest plain form: 3 gives "3", 2.5 gives "2.5".
std::string pierCount(double value);
// The date yyyy.mm.dd as yyyymmdd: its characters 1 to 4, 6 to 7 and 9 to 10.
std::string CompactDate(std::string_view date);

// Whether a text can stand as one item of these files: no comma, no double quote.
bool isPlainItem(std::string_view text);

// The three names every file carries.
struct RiverNames {
    std::string code;          // ten-digit river code
    std::string waterSystem;   // empty when not given
    std::string river;
};

// Line 1 of the base file: code, water-system name, river name.
std::string baseFileFirstLine(const RiverNames& names);
// Line 1 of a bank file: the three names and "左岸" or "右岸".
std::string bankFileFirstLine(const RiverNames& names, bool leftBank);

// A row of the base file.
struct BaseRow {
    std::string station;
    double distance = 0;             // from the previous station along the thalweg
    double leftPile = 0, rightPile = 0;
    double leftLevee = 0, rightLevee = 0;
    double lowestBed = 0, meanBed = 0;
    std::string surveyDate;          // yyyy.mm.dd
    double leftBankAdded = 0, rightBankAdded = 0;
    double planHighWater = 0;
};
std::string WriteBaseRow(const BaseRow& row);

// The header row of a station in the cross-section file.
struct SectionHeader {
    std::string station;
    double distance = 0;
    double leftPile = 0, rightPile = 0;
    double leftWaterEdge = 0, rightWaterEdge = 0;
    int pointCount = 0;
    double leftLeveeToe = 0, leftInland = 0;
    double rightLeveeToe = 0, rightInland = 0;
    int structureFlag = 0;
    std::string surveyDate;          // yyyy.mm.dd
    RiverNames names;
};
std::string WriteSectionHeader(const SectionHeader& header);
// A point row of the station `station` (named in a refusal): the code as its plain number
// text, distance and height.
std::string WriteSectionPoint(std::string_view station, std::string_view code, double distance, double height);

// The structure row of the cross-section file after the station's points (the station
// name, then the kind's values: bridge pier width and piers; weir height, crest height,
// width and the two slopes; drop structure drop and width; submersible bridge pier width,
// pier height, girder depth, girder length and piers). Empty for a structure of another kind.
std::string structureSectionRow(const std::string& station, const RiverStructure& s);
// The row of a bank file: station, the bank's marker (trimmed), the distance from it and
// the structure's height on that bank (ground height for bridges, crest height for weirs
// and drop structures). Empty for a structure of another kind.
std::string structureBankRow(const std::string& station, const RiverStructure& s, bool leftBank);

// ---- Reading the base and cross-section files back ----------------------------------
// They come from other systems: CP932 or UTF-8, lines ended CR LF or LF, the last line
// break perhaps missing, blanks around items allowed. Dates yyyymmdd are read as
// yyyy.mm.dd. A line that cannot be read raises RuntimeError naming the file and the line.

inline constexpr int kMaxSectionPoints = 1000;

// A row of the base file: 9 to 12 items (items 10 to 12 missing read as 0);
// more items, or a number item that is not a number, raise RuntimeError (without a line:
// the readers add it).
BaseRow ParseBaseRow(std::string_view line);

struct BaseFile {
    RiverNames names;              // line 1
    std::vector<BaseRow> rows;     // one a station, blank lines passed over
};
BaseFile readBaseFile(const std::filesystem::path& file);

struct SectionPointRow {
    std::string code;              // trimmed; a number
    double distance = 0;
    double height = 0;
};
struct SectionStation {
    SectionHeader header;          // its first 13 items; the names after them are not read
    std::vector<SectionPointRow> points;
};
// Every station of the cross-section file with its points; the structure row after the
// points of a station with a structure flag is passed over. A point count above
// kMaxSectionPoints, a point code that is not a number or a file that ends inside a
// station is refused.
std::vector<SectionStation> readSectionFile(const std::filesystem::path& file);

// A data row of a bank file: the structure (station) name, the bank's marker, the
// distance from that marker and the structure's height on that bank.
struct BankRow {
    std::string structure;
    std::string marker;
    double distance = 0;
    double height = 0;
};
// The data rows of a bank file after its names line, blank lines passed over. A row of
// other than four items, or a distance or height that is not a number, is refused with
// its line.
std::vector<BankRow> readBankFile(const std::filesystem::path& file);

// The first item of a file's first line (the river code of a base file, the first
// station of a cross-section file), trimmed; empty for an empty file.
std::string firstItem(const std::filesystem::path& file);
// The first item of the base file's second line: its first station, trimmed.
std::string baseFirstStation(const std::filesystem::path& file);

}  // namespace zv::river::jacic
