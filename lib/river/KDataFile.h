#pragma once
// The station file "K_Data.sav" of a river job: one fixed 216-byte record per station,
// record n (from 1) at byte (n - 1) x 216. The fields follow one another without gaps,
// numbers little-endian (64-bit floats, one 16-bit integer), the two texts CP932 padded
// with blanks; 214 bytes of fields, then 2 bytes that nobody reads. The cross-section
// calculation writes the records of the marker values, the station-record pass
// (bas_K_DataSeiri) completes them from the section results, and the mean bed height
// calculation adds MeanBed.
#include "text/Files.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zv::river {

inline constexpr const char* kStationRecordFile = "K_Data.sav";
inline constexpr int kKDataRecordLength = 216;

struct KDataRecord {
    std::string StationName;        // 10 bytes
    double ThalwegTD = 0;           // thalweg added distance of the marker
    double LeftCrossDist = 0;       // left-bank crossing distance
    double LeftPileHead = 0;
    double LeftPileGround = 0;
    double RightPileHead = 0;
    double PileSpacing = 0;         // pile interval, or the right pile's distance on the section
    double LeftBankTD = 0;
    double RightBankTD = 0;
    double SectionWidth = 0;        // whole metres of the section's extent
    double LeftLeveeHeight = 0;     // code 55
    double RightLeveeHeight = 0;    // code 56
    double PlanLeveeHeight = 0;
    double PlanHWL = 0;
    double PlanDischarge = 0;
    double Roughness = 0;
    double LowestBed = 0;           // between the two area-range points, 2 decimals
    double PlanBed = 0;
    int16_t StructFlag = 0;         // 0 none, 1 pier, 2 weir, 3 drop structure, 4 submersible bridge
    std::string SurveyDate;         // 10 bytes, yyyy.mm.dd
    double LeftWaterEdge = 0;       // code 12
    double RightWaterEdge = 0;      // code 52
    double LeftLeveeToe = 0;        // code 24
    double RightLeveeToe = 0;       // code 25
    double LeftInland = 0;          // code 28
    double RightInland = 0;         // code 51
    double MeanBed = 0;             // mean bed height at the planned high water level
};

// Decodes a record from its first 214 bytes (what follows is not read). Fewer bytes
// raise RuntimeError InputPastEnd.
KDataRecord decodeKDataRecord(std::string_view bytes);
// The 216 bytes of a record: texts cut to 10 bytes without splitting a character, the two
// reserved bytes zero.
std::string encodeKDataRecord(const KDataRecord& record);

// The station file of a site held whole: records are read and set by number and the
// file is written back whole (atomically), so a failure never leaves half a record.
class KDataFile {
public:
    // Reads the site's file; a missing file is an empty one. A length that is not a
    // whole number of records raises RuntimeError InputPastEnd naming the file.
    explicit KDataFile(const std::filesystem::path& siteFolder);

    // Number of records in the file.
    int count() const { return static_cast<int>(records_.size()); }
    // Record n (from 1). A record beyond the end of the file reads as an empty record
    // (names blank, numbers 0), as emptyKDataRecord gives it.
    KDataRecord get(int n) const;
    // Sets record n (from 1); records between the old end and n are added empty.
    void put(int n, const KDataRecord& record);
    // Writes the records back to the site folder (atomic whole-file replacement).
    void save() const;

    const std::vector<KDataRecord>& records() const { return records_; }

private:
    std::filesystem::path folder_;
    std::vector<KDataRecord> records_;
};

// The site's station file holding these records, for a replacement together with other
// outputs (text::atomicWriteAll).
text::FileBytes kDataRecordsFile(const std::filesystem::path& siteFolder, const std::vector<KDataRecord>& records);
// Replaces the site's station file with these records, whole (atomically); records it
// held beyond them are gone.
void writeKDataRecords(const std::filesystem::path& siteFolder, const std::vector<KDataRecord>& records);

// An empty station record: both texts ten blanks, every number and the structure flag 0.
KDataRecord emptyKDataRecord();

// Every record of the site's station file; FileNotFound when it is missing.
std::vector<KDataRecord> readKDataRecords(const std::filesystem::path& siteFolder);

}  // namespace zv::river
